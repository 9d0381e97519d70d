#pragma once
// The cell grid the row-based exports (HTML, RTF, .xls, XML spreadsheet) write: the left and right
// edges of every text and picture over the whole document give the columns, their tops and bottoms
// give each page's rows; pages follow one another downwards. Rows without any object (the gaps
// between bands) are kept, so the sheet keeps the printed spacing. Lines and plain rectangles have
// no cell of their own.

#include "core/report/reportdocument.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <vector>

struct TRptGridCell {
  const TRptPrimitive* prim = nullptr;  // Text or Picture
  QString text;  // the text, with texts of objects that share its cell appended
  int row = 0, col = 0;  // absolute row (all pages), column
  int rowSpan = 1, colSpan = 1;
};

struct TRptGrid {
  std::vector<double> colEdges;  // mm from the page's left edge; columns + 1 values
  std::vector<double> rowHeights;  // mm, every page's rows one after another
  std::vector<int> pageFirstRow;  // first row of each page
  std::vector<double> pageTop;  // mm from the page top where each page's first row starts
  std::vector<TRptGridCell> cells;  // by row, then column

  int ColumnCount() const { return colEdges.empty() ? 0 : static_cast<int>(colEdges.size()) - 1; }
  int RowCount() const { return static_cast<int>(rowHeights.size()); }
  double ColumnWidth(int col) const {
    return colEdges[static_cast<size_t>(col) + 1] - colEdges[static_cast<size_t>(col)];
  }
  // Page that holds `row`.
  int PageOfRow(int row) const;
  // Cells starting in `row`, in column order.
  std::vector<const TRptGridCell*> CellsOfRow(int row) const;
};

TRptGrid BuildRptGrid(const TRptDocument& doc);

// A cell that holds one number as printed ("1,234.50", "-3"): its value and the Excel format code
// that prints it so ("#,##0.00", "0"). Cells of texts, of numbers printed with words around them
// and of several objects have none.
struct TRptCellNumber {
  Decimal value;
  QString format;
};
std::optional<TRptCellNumber> RptCellNumber(const TRptGridCell& cell);

// PNG bytes of a picture.
QByteArray RptPngBytes(const QImage& image);
// "#rrggbb"
QString RptHexColor(const QColor& color);
// `text` without the control characters XML cannot hold (all below U+0020 but tab and line breaks).
QString RptXmlSafe(const QString& text);

// Unit conversions for the writers.
inline double RptMmToPt(double mm) { return mm * 72.0 / 25.4; }
inline double RptMmToPx(double mm) { return mm * 96.0 / 25.4; }
inline int RptMmToTwips(double mm) { return static_cast<int>(mm * 1440.0 / 25.4 + 0.5); }
