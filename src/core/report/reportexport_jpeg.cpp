/*
 * Draws each page into an RGB image, compresses it in memory with libjpeg and writes it to a
 * numbered file of its own. Pages are handled one after another, so only one image is held at a
 * time and the first failure ends the export. libjpeg reports fatal errors through a callback,
 * which jumps back into the encoder and turns them into an ordinary false with a message.
 */
#include "core/report/reportexport.h"

#include "core/fileio/safefile.h"
#include "core/report/reportpaint.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

using namespace Qt::StringLiterals;

namespace {

// mgr must stay the first member: libjpeg only knows a pointer to it, and the callback casts that
// pointer back to the whole struct.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which ends the process. It must not return, since libjpeg
// cannot go on after a fatal error.
void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Compresses an RGB888 image. Only plain data lives in this frame, so the error jump skips no
// destructor.
bool EncodeJpeg(const QImage& rgb, int quality, int dpi, unsigned char** out, unsigned long* outSize, char* message) {
  // The caller passes a null buffer and size 0, so libjpeg allocates the output itself; the caller
  // frees it with std::free.
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.message[0] = 0;
  // Set before the first call that can raise an error. A jump lands here with a nonzero value, and
  // the message is copied out because err ends with this frame.
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, outSize);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // Needs the colour space set above, and resets quality and density, so those have to follow it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  cinfo.density_unit = 1;  // dots per inch
  cinfo.X_density = static_cast<UINT16>(dpi);
  cinfo.Y_density = static_cast<UINT16>(dpi);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Rows are fetched one by one because QImage pads each to a multiple of four bytes. Writing a
    // row advances next_scanline.
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

QImage RenderPage(const TRptDocPage& page, int dpi) {
  const double pxPerMm = dpi / 25.4;
  // A 210 x 297 mm page at 96 dpi gives 794 x 1123 pixels. The minimum of 1 avoids a null image
  // for a page without size.
  QImage image(std::max(1, qRound(page.width * pxPerMm)), std::max(1, qRound(page.height * pxPerMm)),
               QImage::Format_RGB888);
  const int dotsPerMeter = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  // A new QImage has undefined content, so the paper colour must be laid down before painting.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintRptPage(painter, page, pxPerMm);
  painter.end();
  return image;
}

}  // namespace

QStringList RptJpegPageNames(const QString& path, int pageCount) {
  const QFileInfo info(path);
  const QString suffix = info.suffix().isEmpty() ? u"jpg"_s : info.suffix();
  // Only the last suffix is split off: "a.b.jpg" gives a.b_1.jpg, and a plain "a" gives a_1.jpg.
  const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
  QStringList names;
  for (int i = 1; i <= pageCount; ++i) names.append(info.dir().filePath(u"%1_%2.%3"_s.arg(base).arg(i).arg(suffix)));
  return names;
}

bool ExportRptJpeg(const TRptDocument& doc, const QString& path, QString* error, int dpi, int quality,
                   QStringList* written) {
  if (written) written->clear();
  if (doc.PageCount() == 0) {
    if (error) *error = u"没有要导出的页"_s;
    return false;
  }
  const QStringList names = RptJpegPageNames(path, doc.PageCount());
  for (int i = 0; i < doc.PageCount(); ++i) {
    const QImage image = RenderPage(doc.pages[static_cast<size_t>(i)], dpi);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!EncodeJpeg(image, quality, dpi, &bytes, &size, message)) {
      std::free(bytes);
      if (error) *error = u"无法生成 JPEG 图像：%1"_s.arg(QString::fromLocal8Bit(message));
      return false;
    }
    QString why;
    const bool ok = SafeWriteFile(names[i],
                                  QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)), &why);
    // The QByteArray made its own copy, so the buffer is released here for both outcomes.
    std::free(bytes);
    if (!ok) {
      if (error) *error = u"无法写入文件 %1：%2"_s.arg(names[i], why);
      return false;
    }
    // Added only after a successful write, so when a later page fails the list names the files
    // already written, which stay on disk.
    if (written) written->append(names[i]);
  }
  return true;
}
