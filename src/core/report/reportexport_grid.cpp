#include "core/report/reportexport_grid.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Edges closer than this are one edge: objects placed by hand rarely line up exactly.
constexpr double kEdgeTolerance = 0.3;  // mm
// An empty row lower than this is the spacing below a text inside its band, not an empty line: it
// joins the row above.
constexpr double kThinGap = 3.0;  // mm
// Taller empty rows are cut into rows of at most this height: spreadsheets cap a row at 409 pt.
constexpr double kMaxEmptyRow = 100.0;  // mm

std::vector<double> Cluster(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::vector<double> out;
  for (double v : values) {
    if (out.empty() || v - out.back() > kEdgeTolerance) out.push_back(v);
  }
  return out;
}

// Index of the edge nearest to `v`.
int Nearest(const std::vector<double>& edges, double v) {
  auto it = std::lower_bound(edges.begin(), edges.end(), v);
  if (it == edges.end()) return static_cast<int>(edges.size()) - 1;
  int i = static_cast<int>(it - edges.begin());
  if (i > 0 && v - edges[static_cast<size_t>(i) - 1] < *it - v) --i;
  return i;
}

bool IsCellObject(const TRptPrimitive& p) {
  if (p.rect.width() <= 0 || p.rect.height() <= 0) return false;
  if (p.kind == TRptPrimKind::Picture) return true;
  if (p.kind != TRptPrimKind::Text) return false;
  return !p.text.isEmpty() || p.frame.Any() || p.fill.isValid();
}

}  // namespace

int TRptGrid::PageOfRow(int row) const {
  auto it = std::upper_bound(pageFirstRow.begin(), pageFirstRow.end(), row);
  return std::max(0, static_cast<int>(it - pageFirstRow.begin()) - 1);
}

std::vector<const TRptGridCell*> TRptGrid::CellsOfRow(int row) const {
  std::vector<const TRptGridCell*> out;
  auto it = std::lower_bound(cells.begin(), cells.end(), row, [](const TRptGridCell& c, int r) { return c.row < r; });
  for (; it != cells.end() && it->row == row; ++it) out.push_back(&*it);
  return out;
}

TRptGrid BuildRptGrid(const TRptDocument& doc) {
  TRptGrid grid;
  std::vector<std::vector<const TRptPrimitive*>> items(doc.pages.size());
  std::vector<double> xs;
  for (size_t p = 0; p < doc.pages.size(); ++p) {
    for (const TRptPrimitive& prim : doc.pages[p].primitives) {
      if (!IsCellObject(prim)) continue;
      items[p].push_back(&prim);
      xs.push_back(prim.rect.left());
      xs.push_back(prim.rect.right());
    }
  }
  grid.colEdges = Cluster(xs);
  if (grid.colEdges.size() < 2) grid.colEdges = {0, doc.pages.empty() ? 190.0 : doc.pages.front().width};
  const int cols = grid.ColumnCount();

  for (size_t p = 0; p < doc.pages.size(); ++p) {
    std::vector<const TRptPrimitive*>& list = items[p];
    std::stable_sort(list.begin(), list.end(), [](const TRptPrimitive* a, const TRptPrimitive* b) {
      if (a->rect.top() != b->rect.top()) return a->rect.top() < b->rect.top();
      return a->rect.left() < b->rect.left();
    });
    const int firstRow = grid.RowCount();
    grid.pageFirstRow.push_back(firstRow);
    std::vector<double> ys;
    for (const TRptPrimitive* prim : list) {
      ys.push_back(prim->rect.top());
      ys.push_back(prim->rect.bottom());
    }
    std::vector<double> rowEdges = Cluster(ys);
    if (rowEdges.size() < 2) {
      // A page without cells still takes a row, so that its page break stays.
      grid.pageTop.push_back(0);
      grid.rowHeights.push_back(5);
      continue;
    }
    grid.pageTop.push_back(rowEdges.front());
    const int rows = static_cast<int>(rowEdges.size()) - 1;
    const size_t firstCell = grid.cells.size();

    // Occupancy: index of the cell covering (r, c) in grid.cells, -1 when free.
    std::vector<int> owner(static_cast<size_t>(rows) * static_cast<size_t>(cols), -1);
    auto at = [&](int r, int c) -> int& {
      return owner[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)];
    };
    for (const TRptPrimitive* prim : list) {
      const int c1 = std::min(Nearest(grid.colEdges, prim->rect.left()), cols - 1);
      const int c2 = std::max(c1 + 1, Nearest(grid.colEdges, prim->rect.right()));
      const int r1 = std::min(Nearest(rowEdges, prim->rect.top()), rows - 1);
      const int r2 = std::max(r1 + 1, Nearest(rowEdges, prim->rect.bottom()));
      if (at(r1, c1) >= 0) {
        // Overlapping objects: the later text joins the cell already there.
        TRptGridCell& cell = grid.cells[static_cast<size_t>(at(r1, c1))];
        if (prim->kind == TRptPrimKind::Text && !prim->text.isEmpty())
          cell.text = cell.text.isEmpty() ? prim->text : cell.text + u' ' + prim->text;
        continue;
      }
      // Shrink the span to the free area right and below the top left cell.
      int cEnd = c1 + 1;
      while (cEnd < c2 && at(r1, cEnd) < 0) ++cEnd;
      int rEnd = r1 + 1;
      while (rEnd < r2) {
        bool free = true;
        for (int c = c1; c < cEnd && free; ++c) free = at(rEnd, c) < 0;
        if (!free) break;
        ++rEnd;
      }
      TRptGridCell cell;
      cell.prim = prim;
      cell.text = prim->kind == TRptPrimKind::Text ? prim->text : QString();
      cell.row = firstRow + r1;
      cell.col = c1;
      cell.rowSpan = rEnd - r1;
      cell.colSpan = cEnd - c1;
      const int index = static_cast<int>(grid.cells.size());
      grid.cells.push_back(cell);
      for (int r = r1; r < rEnd; ++r) {
        for (int c = c1; c < cEnd; ++c) at(r, c) = index;
      }
    }

    // Row heights, thin empty rows joined to the row above; newRow maps the page's rows.
    std::vector<int> newRow(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
      const double height = rowEdges[static_cast<size_t>(r) + 1] - rowEdges[static_cast<size_t>(r)];
      bool empty = true;
      for (int c = 0; c < cols && empty; ++c) empty = at(r, c) < 0;
      if (empty && r > 0 && height < kThinGap) {
        grid.rowHeights.back() += height;
      } else if (empty && height > kMaxEmptyRow) {
        const int parts = static_cast<int>(std::ceil(height / kMaxEmptyRow));
        for (int i = 0; i < parts; ++i) grid.rowHeights.push_back(height / parts);
      } else {
        grid.rowHeights.push_back(height);
      }
      newRow[static_cast<size_t>(r)] = grid.RowCount() - 1;
    }
    for (size_t i = firstCell; i < grid.cells.size(); ++i) {
      TRptGridCell& cell = grid.cells[i];
      const int r1 = cell.row - firstRow;
      const int last = r1 + cell.rowSpan - 1;
      cell.row = newRow[static_cast<size_t>(r1)];
      cell.rowSpan = newRow[static_cast<size_t>(last)] - cell.row + 1;
    }
  }
  std::stable_sort(grid.cells.begin(), grid.cells.end(), [](const TRptGridCell& a, const TRptGridCell& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
  });
  return grid;
}

QByteArray RptPngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QString RptHexColor(const QColor& color) { return color.name(QColor::HexRgb); }

QString RptXmlSafe(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar ch : text) {
    if (ch.unicode() >= 0x20 || ch == u'\t' || ch == u'\n' || ch == u'\r') out += ch;
  }
  return out;
}

std::optional<TRptCellNumber> RptCellNumber(const TRptGridCell& cell) {
  if (!cell.prim || !cell.prim->number || cell.text != cell.prim->text) return std::nullopt;
  const QString printed = cell.text.trimmed();
  const bool grouped = printed.contains(u',');
  QString plain = printed;
  plain.remove(u',');
  const std::optional<Decimal> shown = Decimal::Parse(plain);
  if (!shown) return std::nullopt;
  const int dot = static_cast<int>(plain.indexOf(u'.'));
  const int places = dot < 0 ? 0 : static_cast<int>(plain.size()) - dot - 1;
  QString format = grouped ? u"#,##0"_s : u"0"_s;
  if (places > 0) format += u'.' + QString(places, u'0');
  // The printed value: the sheet shows and sums what the paper shows.
  return TRptCellNumber{*shown, format};
}
