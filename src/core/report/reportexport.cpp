/*
 * Holds the fixed table of export formats and hands a finished document to the writer of the
 * chosen one. The dialog route takes its caption, filter and suffix from that table, settles the
 * file name with the operator, then uses the same dispatch as a direct call. The table is built on
 * first use and is never changed, so references to its entries stay valid.
 */
#include "core/report/reportexport.h"

#include "core/foundation/operatorui.h"
#include "core/report/reportpaint.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

const std::vector<TRptExportEntry>& RptExportMenu() {
  static const std::vector<TRptExportEntry> menu = {
      {TRptExportFormat::Xls, u"保存Xls格式(需要安装Excel)"_s, u"Excel 文件 (*.xls)"_s, u"xls"_s, true},
      {TRptExportFormat::Xml, u"保存XML格式(无需安装Excel)"_s, u"Excel XML 文件 (*.xml)"_s, u"xml"_s, true},
      {TRptExportFormat::Pdf, u"保存PDF格式"_s, u"PDF 文件 (*.pdf)"_s, u"pdf"_s, false},
      {TRptExportFormat::Jpeg, u"保存JPG图像格式"_s, u"JPEG 图像 (*.jpg)"_s, u"jpg"_s, true},
      {TRptExportFormat::Html, u"保存HTML网页格式"_s, u"HTML 网页 (*.html *.htm)"_s, u"html"_s, true},
      {TRptExportFormat::Rtf, u"保存RTF富文本格式"_s, u"RTF 文件 (*.rtf)"_s, u"rtf"_s, true},
  };
  return menu;
}

const TRptExportEntry& RptExportEntry(TRptExportFormat format) {
  for (const TRptExportEntry& e : RptExportMenu()) {
    if (e.format == format) return e;
  }
  // Reached only for a value that has no table entry; Xls, the first one, is returned so that the
  // reference is still valid.
  return RptExportMenu().front();
}

bool ExportRptDocument(const TRptDocument& doc, TRptExportFormat format, const QString& path, QString* error,
                       const QString& title) {
  switch (format) {
    case TRptExportFormat::Xls: return ExportRptXls(doc, path, error, title);
    case TRptExportFormat::Xml: return ExportRptXml(doc, path, error, title);
    case TRptExportFormat::Pdf: return ExportRptPdf(doc, path, error, title);
    case TRptExportFormat::Jpeg: return ExportRptJpeg(doc, path, error);
    case TRptExportFormat::Html: return ExportRptHtml(doc, path, error, title);
    case TRptExportFormat::Rtf: return ExportRptRtf(doc, path, error);
  }
  return false;
}

bool ExportRptWithDialog(const TRptDocument& doc, TRptExportFormat format, const QString& suggestedName, QString* error,
                         QString* writtenPath, const QString& title) {
  // Cleared up front because backing out, in the file dialog or at the overwrite question, returns
  // false without a reason.
  if (error) error->clear();
  const TRptExportEntry& entry = RptExportEntry(format);
  QString path = OperatorUi()->GetSaveFileName(entry.caption, suggestedName, entry.filter);
  if (path.isEmpty()) return false;
  // Done before the existence check, so the question is about the final name: "daily" exported as
  // Pdf is checked as "daily.pdf".
  if (QFileInfo(path).suffix().isEmpty()) path += u'.' + entry.suffix;
  if (QFileInfo::exists(path) && AskYesNo(u"目标文件已存在，确认覆盖目标文件吗？"_s) != kIdYes) return false;
  if (writtenPath) *writtenPath = path;
  return ExportRptDocument(doc, format, path, error, title);
}
