#pragma once
// Exports of the intermediate document. Each writes to the name it is given and replaces an existing
// file only when the new one is complete; false with a reason in `error` otherwise.

#include "core/report/reportdocument.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class TRptExportFormat { Xls, Xml, Pdf, Jpeg, Html, Rtf };

// One entry of the print window's export menu, in menu order.
struct TRptExportEntry {
  TRptExportFormat format;
  QString caption;
  QString filter;  // file dialog filter
  QString suffix;  // without the dot
  bool visible;  // the PDF entry is kept but not shown
};
const std::vector<TRptExportEntry>& RptExportMenu();
const TRptExportEntry& RptExportEntry(TRptExportFormat format);

// Pictures, one per page, through libjpeg: "dir/name.jpg" gives dir/name_1.jpg, dir/name_2.jpg, ...
// `dpi` sets the pixel size (page mm / 25.4 * dpi). The written names go to `written`.
bool ExportRptJpeg(const TRptDocument& doc, const QString& path, QString* error, int dpi = 96, int quality = 90,
                   QStringList* written = nullptr);
// Names ExportRptJpeg writes for `pageCount` pages.
QStringList RptJpegPageNames(const QString& path, int pageCount);

// One HTML file: a table of fixed column widths per page, left aligned, pictures embedded as PNG data.
bool ExportRptHtml(const TRptDocument& doc, const QString& path, QString* error, const QString& title = {});
// RTF laid out as printed: a table per page, page headers and footers as ordinary text on every
// page, pictures as PNG.
bool ExportRptRtf(const TRptDocument& doc, const QString& path, QString* error);
// BIFF8 workbook, one sheet: a page break before every page after the first, empty rows kept.
bool ExportRptXls(const TRptDocument& doc, const QString& path, QString* error, const QString& sheetName = {});
// XML Spreadsheet 2003, one sheet, with the same page breaks and empty rows.
bool ExportRptXml(const TRptDocument& doc, const QString& path, QString* error, const QString& sheetName = {});

bool ExportRptDocument(const TRptDocument& doc, TRptExportFormat format, const QString& path, QString* error,
                       const QString& title = {});

// Asks the operator for the file (IOperatorUi::GetSaveFileName, preset to `suggestedName`), adds the
// format's suffix when the name has none, and exports. Cancelled: false with `error` empty.
bool ExportRptWithDialog(const TRptDocument& doc, TRptExportFormat format, const QString& suggestedName, QString* error,
                         QString* writtenPath = nullptr, const QString& title = {});
