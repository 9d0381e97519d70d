#pragma once
// Pagination: a template plus the caller's named datasets give the intermediate document.
//
// Band order on a page: report title (first page), page headers, column headers, then the data
// (each master band's rows, with its group headers and footers and, after each master row, its
// detail bands' rows), the summary at the end, page footers at the bottom of every page. A band
// that does not fit below the last one goes to a new page; detail rows thus break across pages.

#include "core/report/reportdata.h"
#include "core/report/reportdocument.h"
#include "core/report/reportfunctions.h"
#include "core/report/reporttemplate.h"

#include <QString>
#include <memory>

class TRptEngine {
 public:
  TRptEngine();
  ~TRptEngine();
  TRptEngine(const TRptEngine&) = delete;
  TRptEngine& operator=(const TRptEngine&) = delete;

  TReportDataSets& DataSets() { return dataSets_; }
  TRptFunctionRegistry& Functions() { return functions_; }

  // Builds Document() from the template. False, with `error` naming the object, when an expression
  // does not parse; missing datasets and fields print empty and are listed in the document's warnings.
  bool Prepare(const TRptTemplate& tpl, QString* error);
  const TRptDocument& Document() const { return document_; }
  TRptDocument& Document() { return document_; }

 private:
  TReportDataSets dataSets_;
  TRptFunctionRegistry functions_;
  TRptDocument document_;
};

// Text height in mm that `text` needs in a box `width` mm wide with the given font and wrapping.
double RptMeasureTextHeight(const QString& text, const TRptFont& font, double width, bool wordWrap);
// Width in mm of the widest line of `text`, unwrapped.
double RptMeasureTextWidth(const QString& text, const TRptFont& font);
// The lines `text` takes in a box `width` mm wide: its own line breaks, and where `wordWrap` further
// breaks at word boundaries, or anywhere in a word longer than the box.
QStringList RptWrapLines(const QString& text, const TRptFont& font, double width, bool wordWrap);
// Horizontal padding inside text boxes, mm (preview and PDF draw with the same).
constexpr double kRptTextPadding = 0.5;
// Smallest font, in points, that a number too wide for its cell is shrunk to before it shows "#".
constexpr double kRptMinFontSize = 6;
// Fits a text primitive into its cell, once for every output: a number (a value, or a text that is
// one figure) too wide shrinks its font
// (down to kRptMinFontSize), and when it still does not fit the cell shows "#" marks instead of a
// shortened figure; another text takes the lines its cell holds, wrapped where the object wraps and
// the last cut at the end with "…". The full text stays in `text` for the row-based exports.
void RptFitText(TRptPrimitive& prim);
