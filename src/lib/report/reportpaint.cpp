/*
 * Draws report pages with QPainter and exports them to PDF through the same drawing routine.
 * PaintRptPage scales each primitive from millimetres to device units and paints in list order, so
 * later ones cover earlier ones. ExportRptPdf calls it once per page at 600 dpi on a QPdfWriter
 * that writes into a SafeFileWriter, and commits the file only after painting has ended.
 */
#include "lib/report/reportpaint.h"

#include "lib/fileio/safefile.h"
#include "lib/report/reportengine.h"

#include <QPageSize>
#include <QPdfWriter>

QFont RptQFont(const TRptFont& font, double pointSize) {
  QFont f;
  f.setFamilies(RptFontFamilies(font.family));
  // Qt refuses point sizes of zero or less, hence the floor.
  f.setPointSizeF(std::max(0.1, pointSize));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStyleStrategy(QFont::PreferOutline);
  // Unhinted outlines keep glyph widths nearly proportional across scales, so lines break alike on
  // screen and in the PDF.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

namespace {

void PaintFrame(QPainter& p, const QRectF& r, const TRptFrame& f, double pxPerMm) {
  if (!f.Any()) return;
  QPen pen(f.color);
  // At least half a device unit, so thin frames do not vanish at small scales.
  pen.setWidthF(std::max(0.5, f.width * pxPerMm));
  // Square caps reach past the line ends by half the pen width and close the corners where two
  // sides meet.
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  if (f.left) p.drawLine(r.topLeft(), r.bottomLeft());
  if (f.top) p.drawLine(r.topLeft(), r.topRight());
  if (f.right) p.drawLine(r.topRight(), r.bottomRight());
  if (f.bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
}

int TextFlags(const TRptPrimitive& t) {
  int flags = 0;
  switch (t.halign) {
    case TRptHAlign::Left: flags |= Qt::AlignLeft; break;
    case TRptHAlign::Center: flags |= Qt::AlignHCenter; break;
    case TRptHAlign::Right: flags |= Qt::AlignRight; break;
  }
  switch (t.valign) {
    case TRptVAlign::Top: flags |= Qt::AlignTop; break;
    case TRptVAlign::Center: flags |= Qt::AlignVCenter; break;
    case TRptVAlign::Bottom: flags |= Qt::AlignBottom; break;
  }
  if (t.wordWrap) flags |= Qt::TextWordWrap;
  return flags;
}

}  // namespace

void PaintRptPage(QPainter& p, const TRptDocPage& page, double pxPerMm, QPointF origin) {
  // Paired with the restore at the end, so the caller's pen, font and render hints survive.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double dpiY = p.device() ? p.device()->logicalDpiY() : 96.0;
  auto toPx = [&](const QRectF& mm) {
    return QRectF(origin.x() + mm.x() * pxPerMm, origin.y() + mm.y() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm);
  };
  for (const TRptPrimitive& prim : page.primitives) {
    const QRectF r = toPx(prim.rect);
    switch (prim.kind) {
      case TRptPrimKind::Line: {
        QPen pen(prim.lineColor);
        pen.setWidthF(std::max(0.5, prim.lineWidth * pxPerMm));
        p.setPen(pen);
        // The line is the diagonal of its rectangle, so zero height gives a horizontal line and
        // zero width a vertical one.
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
      }
      case TRptPrimKind::Rect:
        if (prim.fill.isValid()) p.fillRect(r, prim.fill);
        PaintFrame(p, r, prim.frame, pxPerMm);
        break;
      case TRptPrimKind::Picture:
        if (prim.fill.isValid()) p.fillRect(r, prim.fill);
        if (!prim.image.isNull()) {
          QRectF target = r;
          if (prim.keepAspect) {
            const QSizeF s = QSizeF(prim.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            // The fitted image is centred: 400 x 200 in a 100 x 100 box becomes 100 x 50, with 25
            // free above and below.
            target = QRectF(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2, s.width(), s.height());
          }
          p.drawImage(target, prim.image);
        }
        PaintFrame(p, r, prim.frame, pxPerMm);
        break;
      case TRptPrimKind::Text: {
        if (prim.fill.isValid()) p.fillRect(r, prim.fill);
        if (!prim.text.isEmpty()) {
          // Point size that gives the template's size in mm at this scale.
          const double px = prim.font.size / 72.0 * 25.4 * pxPerMm;
          // Undoes the device's own point scaling. A 9 pt font at 600 dpi is 75 px high, and 75 *
          // 72 / 600 is 9 again, while a 96 dpi device at the same pxPerMm needs 56.25.
          p.setFont(RptQFont(prim.font, px * 72.0 / dpiY));
          p.setPen(prim.font.color.isValid() ? prim.font.color : QColor(Qt::black));
          const double pad = kRptTextPadding * pxPerMm;
          p.drawText(r.adjusted(pad, 0, -pad, 0), TextFlags(prim), prim.text);
        }
        // The frame comes after fill and text so that neither covers it.
        PaintFrame(p, r, prim.frame, pxPerMm);
        break;
      }
    }
  }
  p.restore();
}

bool ExportRptPdf(const TRptDocument& doc, const QString& path, QString* error, const QString& title) {
  SafeFileWriter file(path);
  if (!file.Open()) {
    if (error) *error = QStringLiteral("无法写入文件 %1：%2").arg(path, file.errorString());
    return false;
  }
  constexpr int kResolution = 600;
  {
    // Declared in an inner scope so that painter and writer are gone before Commit, with the PDF
    // completely written.
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setTitle(title);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const double pxPerMm = kResolution / 25.4;
    QPainter painter;
    for (int i = 0; i < doc.PageCount(); ++i) {
      const TRptDocPage& page = doc.pages[static_cast<size_t>(i)];
      // The size applies to the page started next, so it is set before begin or newPage. Pages may
      // differ in size.
      writer.setPageSize(QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      if (i == 0) {
        if (!painter.begin(&writer)) {
          if (error) *error = QStringLiteral("无法生成 PDF 文件 %1").arg(path);
          file.Cancel();
          return false;
        }
      } else {
        writer.newPage();
      }
      PaintRptPage(painter, page, pxPerMm);
    }
    if (doc.PageCount() == 0) {
      // An empty report still gives a valid file with one blank page.
      painter.begin(&writer);
    }
    painter.end();
  }
  if (!file.Commit()) {
    if (error) *error = QStringLiteral("无法写入文件 %1：%2").arg(path, file.errorString());
    return false;
  }
  return true;
}
