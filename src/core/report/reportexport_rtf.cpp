/*
 * Turns a report document into an RTF file made of table rows. BuildRptGrid lays the document out
 * as rows and columns; the rows of each page are then walked, and each row collects cell
 * definitions and cell contents side by side. Fonts and colours get their numbers from a shared
 * RtfTables while the body is built, so the header that lists them can only be made afterwards.
 * The finished bytes go to disk in one SafeWriteFile call.
 */
#include "core/report/reportexport.h"

#include "core/fileio/safefile.h"
#include "core/report/reportexport_grid.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

// RTF is 7-bit: other characters go as \uN? with N the signed 16-bit UTF-16 unit.
QByteArray RtfText(const QString& text) {
  QByteArray out;
  for (int i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i].unicode();
    if (ch == u'\r') continue;
    if (ch == u'\n') {
      out += "\\line ";
    } else if (ch == u'\\' || ch == u'{' || ch == u'}') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch == u'\t') {
      out += "\\tab ";
    } else if (ch >= 0x20 && ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (ch >= 0x80) {
      out += "\\u" + QByteArray::number(static_cast<int16_t>(ch)) + '?';
    }
  }
  return out;
}

// Hands out font and colour numbers on first use and repeats the same number for the same value.
// The vectors keep the order of the numbers, which the maps, sorted by key, lose; Header relies on
// that order.
class RtfTables {
 public:
  int Font(const QString& family) {
    auto it = fonts_.find(family);
    if (it != fonts_.end()) return it->second;
    const int index = static_cast<int>(fonts_.size());
    fonts_.emplace(family, index);
    fontOrder_.push_back(family);
    return index;
  }
  // Colour table entries count from 1; 0 is the automatic colour.
  int Color(const QColor& c) {
    // rgb() ignores alpha, so colours that differ only in transparency share an entry.
    const QRgb key = c.rgb();
    auto it = colors_.find(key);
    if (it != colors_.end()) return it->second;
    const int index = static_cast<int>(colors_.size()) + 1;
    colors_.emplace(key, index);
    colorOrder_.push_back(c);
    return index;
  }
  QByteArray Header() const {
    QByteArray out = "{\\fonttbl";
    for (size_t i = 0; i < fontOrder_.size(); ++i)
      out += "{\\f" + QByteArray::number(static_cast<int>(i)) + "\\fnil\\fcharset134 " + RtfText(fontOrder_[i]) + ";}";
    // The bare semicolon is entry 0, which is why Color starts at 1.
    out += "}\n{\\colortbl;";
    for (const QColor& c : colorOrder_)
      out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
             QByteArray::number(c.blue()) + ';';
    out += "}\n";
    return out;
  }

 private:
  std::map<QString, int> fonts_;
  std::vector<QString> fontOrder_;
  std::map<QRgb, int> colors_;
  std::vector<QColor> colorOrder_;
};

QByteArray Border(const char* side, bool on, const TRptFrame& f, RtfTables& tables) {
  if (!on) return {};
  return QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw" + QByteArray::number(std::max(1, RptMmToTwips(f.width))) +
         "\\brdrcf" + QByteArray::number(tables.Color(f.color));
}

// Properties must come before \cellx, which closes the definition. Its number is the cell's right
// edge measured from the table's left, not a width. A null p gives a cell without frame or fill.
QByteArray CellDefinition(const TRptPrimitive* p, bool mergeFirst, bool mergeNext, int rightTwips, RtfTables& tables) {
  QByteArray out;
  if (mergeFirst) out += "\\clvmgf";
  if (mergeNext) out += "\\clvmrg";
  if (p) {
    if (p->kind == TRptPrimKind::Text) {
      out += p->valign == TRptVAlign::Top      ? "\\clvertalt"
             : p->valign == TRptVAlign::Center ? "\\clvertalc"
                                               : "\\clvertalb";
    } else {
      out += "\\clvertalc";
    }
    out += Border("l", p->frame.left, p->frame, tables);
    out += Border("t", p->frame.top, p->frame, tables);
    out += Border("r", p->frame.right, p->frame, tables);
    out += Border("b", p->frame.bottom, p->frame, tables);
    if (p->fill.isValid()) out += "\\clcbpat" + QByteArray::number(tables.Color(p->fill));
  }
  out += "\\cellx" + QByteArray::number(rightTwips);
  return out;
}

QByteArray CellContent(const TRptGridCell* cell, RtfTables& tables) {
  QByteArray out = "\\pard\\intbl";
  // Free areas and the lower rows of a vertical merge still need their \cell, because a row must
  // have as many \cell marks as \cellx definitions.
  if (!cell) return out + "\\cell";
  const TRptPrimitive& p = *cell->prim;
  if (p.kind == TRptPrimKind::Picture) {
    out += "\\qc ";
    if (!p.image.isNull()) {
      QSizeF size = p.rect.size();
      // A 200 x 100 pixel image in a 40 x 40 mm box is shown at 40 x 20 mm.
      if (p.keepAspect) size = QSizeF(p.image.size()).scaled(size, Qt::KeepAspectRatio);
      out += "{\\pict\\pngblip\\picw" + QByteArray::number(p.image.width()) + "\\pich" +
             QByteArray::number(p.image.height()) + "\\picwgoal" + QByteArray::number(RptMmToTwips(size.width())) +
             "\\pichgoal" + QByteArray::number(RptMmToTwips(size.height())) + '\n' + RptPngBytes(p.image).toHex() + '}';
    }
    return out + "\\cell";
  }
  out += p.halign == TRptHAlign::Left ? "\\ql" : p.halign == TRptHAlign::Center ? "\\qc" : "\\qr";
  out += "\\f" + QByteArray::number(tables.Font(p.font.family)) + "\\fs" + QByteArray::number(qRound(p.font.size * 2));
  if (p.font.bold) out += "\\b";
  if (p.font.italic) out += "\\i";
  if (p.font.underline) out += "\\ul";
  if (p.font.color.isValid()) out += "\\cf" + QByteArray::number(tables.Color(p.font.color));
  // The space ends the last control word; without it a text that starts with 5 would turn \fs21
  // into \fs215.
  out += ' ' + RtfText(cell->text);
  // Character formatting ends with the cell's paragraph.
  out += "\\plain\\cell";
  return out;
}

}  // namespace

bool ExportRptRtf(const TRptDocument& doc, const QString& path, QString* error) {
  const TRptGrid grid = BuildRptGrid(doc);
  RtfTables tables;
  // Registered first so that it becomes font 0, the one \deff0 names.
  tables.Font(RptDefaultFontFamily());
  tables.Color(Qt::black);

  const double pageWidth = doc.pages.empty() ? 210 : doc.pages.front().width;
  const double pageHeight = doc.pages.empty() ? 297 : doc.pages.front().height;
  // The left margin takes up the first column edge, so cell positions below are given relative to
  // it. colEdges needs at least one entry, even for a document without pages.
  const double left = grid.colEdges.front();
  const double top = grid.pageTop.empty() ? 10 : grid.pageTop.front();
  const double right = std::max(0.0, pageWidth - grid.colEdges.back());
  auto twips = [&](double mm) { return QByteArray::number(RptMmToTwips(mm)); };

  QByteArray body;
  body += "\\paperw" + twips(pageWidth) + "\\paperh" + twips(pageHeight) + "\\margl" + twips(left) + "\\margr" +
          twips(right) + "\\margt" + twips(top) + "\\margb" + twips(std::min(top, 10.0));
  if (pageWidth > pageHeight) body += "\\landscape";
  body += "\n";
  for (size_t page = 0; page < grid.pageFirstRow.size(); ++page) {
    const int first = grid.pageFirstRow[page];
    const int end = page + 1 < grid.pageFirstRow.size() ? grid.pageFirstRow[page + 1] : grid.RowCount();
    if (page > 0) body += "\\pard\\plain\\page\n";
    // For each column: the cell spanning down into later rows, and the last row it covers.
    std::vector<const TRptGridCell*> spanning(static_cast<size_t>(grid.ColumnCount()), nullptr);
    for (int r = first; r < end; ++r) {
      const auto cells = grid.CellsOfRow(r);
      // Only the start column is set, and an entry stays until another cell starts there, so
      // whether it still reaches row r is tested below.
      for (const TRptGridCell* c : cells) spanning[static_cast<size_t>(c->col)] = c;
      // One RTF cell per grid cell (wide when it spans columns); free columns next to each other
      // form one empty cell.
      QByteArray defs, contents;
      for (int c = 0; c < grid.ColumnCount();) {
        const TRptGridCell* owner = spanning[static_cast<size_t>(c)];
        // A cell at row 3 with rowSpan 2 covers rows 3 and 4: 3 + 2 > 4 holds, 3 + 2 > 5 does not.
        if (owner && owner->row + owner->rowSpan > r) {
          const int endCol = owner->col + owner->colSpan;
          const bool firstRow = owner->row == r;
          // A vertical merge is repeated in each row it covers: the first row starts it and
          // carries the content, later rows continue it with an empty cell.
          defs += CellDefinition(owner->prim, firstRow && owner->rowSpan > 1, !firstRow,
                                 RptMmToTwips(grid.colEdges[static_cast<size_t>(endCol)] - left), tables);
          contents += CellContent(firstRow ? owner : nullptr, tables);
          c = endCol;
          continue;
        }
        int endCol = c + 1;
        while (endCol < grid.ColumnCount()) {
          const TRptGridCell* o = spanning[static_cast<size_t>(endCol)];
          if (o && o->row + o->rowSpan > r) break;
          ++endCol;
        }
        defs += CellDefinition(nullptr, false, false, RptMmToTwips(grid.colEdges[static_cast<size_t>(endCol)] - left),
                               tables);
        contents += CellContent(nullptr, tables);
        c = endCol;
      }
      // Exact row height (negative \trrh) keeps the printed spacing, empty rows included.
      body += "\\trowd\\trgaph0\\trleft0\\trrh-" + twips(grid.rowHeights[static_cast<size_t>(r)]) + defs + '\n' +
              contents + "\\row\n";
    }
  }

  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n";
  rtf += tables.Header();
  rtf += body;
  rtf += "\\pard\\plain\\par\n}\n";

  QString why;
  if (!SafeWriteFile(path, rtf, &why)) {
    if (error) *error = u"无法写入文件 %1：%2"_s.arg(path, why);
    return false;
  }
  return true;
}
