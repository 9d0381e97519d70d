/*
 * Builds the default print templates in code from the column sets and window definitions.
 * MakeDefaultTemplate picks a layout: a document with a block of master fields and an optional
 * detail table, or a report with one table and a totals row. In both, the orientation is settled
 * from the column count before the usable width is measured, and column widths are spread before
 * any cell is placed. DefaultTemplateRows runs this for each print window and packs the serialized
 * results as table rows.
 */
#include "reports/defaulttemplates.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double kRowH = 6;  // mm, one table row
constexpr double kMinColW = 16;  // mm a column needs before the page turns landscape
constexpr double kFieldLineH = 5.5;  // mm, one line of master fields

struct Column {
  QString field;
  QString caption;
  QString ref;  // expression reading the value
  TSuJuLeiXin_zv type;
  int decimals;
  // Stays 0 until SpreadWidths runs, so cells must not be placed before that.
  double width = 0;
};

// Visible columns of the set; each reads its value through its alias, or through the field name
// where two columns share a caption.
std::vector<Column> Columns(TLbzdSetProcedure fill, const QString& dataSet) {
  TCols_zv cols;
  fill(cols);
  // Captions are counted in lower case and without hidden columns, so a hidden twin does not make
  // a visible caption ambiguous.
  QHash<QString, int> captions;
  for (const TColInfo_zv& c : cols.ColInfos)
    if (c.XSFS != lxsBiYin) ++captions[c.CxXsm.toLower()];
  std::vector<Column> out;
  for (const TColInfo_zv& c : cols.ColInfos) {
    if (c.XSFS == lxsBiYin) continue;
    // With two visible columns captioned "Note" and "NOTE" the count is 2, and both are read by
    // field name, as in 主表.DbZdm. A caption that occurs once is read as 主表."Note".
    const bool unique = captions.value(c.CxXsm.toLower()) == 1;
    const QString ref = unique ? dataSet + u".\""_s + c.CxXsm + u'"' : dataSet + u'.' + c.DbZdm;
    out.push_back({c.DbZdm, c.CxXsm, ref, c.Sjlx, c.XSWS});
  }
  return out;
}

bool IsNumber(const Column& c) { return c.type == sjlxXs || c.type == sjlxZs; }
// Summed in a report's footer: every decimal column except prices.
bool IsSummed(const Column& c) { return c.type == sjlxXs && !c.caption.contains(u'价'); }

// 2 decimals give "0.00"; 0 or a negative count gives "0".
QString NumberPattern(int decimals) { return decimals > 0 ? u"0."_s + QString(decimals, u'0') : u"0"_s; }

// Places text objects on bands. Use one Builder for a whole template: its counter runs across all
// bands, which keeps the names Memo1, Memo2 and so on unique.
class Builder {
 public:
  explicit Builder(TRptTemplate& tpl) : tpl_(tpl) {}

  TRptText* Text(TRptBand& band, double left, double top, double width, double height, const QString& text) {
    auto t = std::make_unique<TRptText>();
    t->SetName(u"Memo"_s + QString::number(++objects_));
    t->SetGeometry(left, top, width, height);
    t->SetText(text);
    t->SetWordWrap(false);
    // The band takes ownership; the returned pointer is only for further styling while the band
    // keeps the object.
    return band.Add(std::move(t));
  }
  // A table cell: fills the height of its band and has a frame on all four sides, so neighbouring
  // cells form a grid.
  TRptText* Cell(TRptBand& band, double left, double width, const QString& text) {
    TRptText* t = Text(band, left, 0, width, band.Height(), text);
    t->SetFrame({true, true, true, true});
    return t;
  }

 private:
  TRptTemplate& tpl_;
  int objects_ = 0;
};

TRptFont Font(double size, bool bold = false) {
  TRptFont f;
  f.size = size;
  f.bold = bold;
  return f;
}

// Widths over `total` mm: text columns get half as much again as numbers, dates a little more.
double Weight(const Column& c) { return c.type == sjlxRq || c.type == sjlxRqsj ? 1.7 : IsNumber(c) ? 1.0 : 1.5; }

// Shares out the width by weight, rounded down to 0.1 mm, and gives the last column what is left
// so that the sum is exactly total. For 190 mm and weights 1.0, 1.5 and 1.7 the columns get 45.2,
// 67.8 and 77.0 mm. With no columns the loop does not run, so the zero weight is never divided by.
void SpreadWidths(std::vector<Column>& cols, double total) {
  double weight = 0;
  for (const Column& c : cols) weight += Weight(c);
  double left = total;
  for (size_t i = 0; i < cols.size(); ++i) {
    const double w = Weight(cols[i]) * total / weight;
    cols[i].width = i + 1 == cols.size() ? left : std::floor(w * 10) / 10;
    left -= cols[i].width;
  }
}

// Compares the minimum width of the columns with the printable portrait width. With 190 mm
// available, 11 columns need 176 mm and stay portrait, while 12 need 192 mm and turn the page.
// Must be called before Usable, whose result the rest of the layout is built on.
void SetOrientation(TRptTemplate& tpl, size_t columnCount) {
  TRptPageSetup& p = tpl.Page();
  const double portrait = p.paperWidth - p.marginLeft - p.marginRight;
  if (static_cast<double>(columnCount) * kMinColW > portrait) p.orientation = TRptOrientation::Landscape;
}

double Usable(const TRptTemplate& tpl) {
  const TRptPageSetup& p = tpl.Page();
  return p.PageWidth() - p.marginLeft - p.marginRight;
}

// The expression is passed apart from the column so that the totals row can print a SUM with the
// same width, font and number format as the values above it.
void ValueCell(Builder& b, TRptBand& band, double left, const Column& c, const QString& ref) {
  TRptText* t = b.Cell(band, left, c.width, u'[' + ref + u']');
  // Columns under 20 mm drop from 9 to 8 points, here and in HeaderRow.
  t->SetFont(Font(c.width < 20 ? 8 : 9));
  if (IsNumber(c)) {
    t->SetHAlign(TRptHAlign::Right);
    // A negative decimal count means no fixed format, so the value is printed without one.
    if (c.type == sjlxXs && c.decimals >= 0) t->SetDisplayFormat(TRptFormatKind::Number, NumberPattern(c.decimals));
  } else if (c.type == sjlxRq) {
    t->SetHAlign(TRptHAlign::Center);
  }
}

void HeaderRow(Builder& b, TRptBand& band, const std::vector<Column>& cols) {
  double x = 0;
  for (const Column& c : cols) {
    TRptText* t = b.Cell(band, x, c.width, c.caption);
    t->SetFont(Font(c.width < 20 ? 8 : 9, true));
    t->SetHAlign(TRptHAlign::Center);
    x += c.width;
  }
}

void PageFooter(Builder& b, TRptTemplate& tpl) {
  TRptBand& f = tpl.AddBand(TRptBandType::PageFooter, u"PageFooter1"_s, 7);
  TRptText* t = b.Text(f, 0, 1, Usable(tpl), 5, u"第 [Page#] 页 共 [TotalPages#] 页"_s);
  t->SetHAlign(TRptHAlign::Center);
}

TRptTemplate MakeDanJu(const TPrintWindowDef& def) {
  TRptTemplate tpl;
  tpl.SetName(QString::fromUtf16(def.Title));
  Builder b(tpl);
  // Stays empty for documents without a detail table. The page then keeps its orientation and the
  // table bands below are skipped.
  std::vector<Column> detail;
  if (def.HasConBiao) detail = Columns(def.CbzdSetPro, u"从表"_s);
  SetOrientation(tpl, detail.size());
  const double width = Usable(tpl);

  std::vector<Column> master = Columns(def.ZbzdSetPro, u"主表"_s);
  // More than 200 mm of usable width leaves room for a fourth field on each line.
  const int perLine = width > 200 ? 4 : 3;
  // Division rounded up: 7 fields at 3 per line give (7 + 2) / 3 = 3 lines.
  const int lines = static_cast<int>((master.size() + perLine - 1) / perLine);
  // The height must follow the line count, since the fields start at 24 mm. Three lines end at
  // 40.5 mm inside a band of 43.5 mm.
  TRptBand& title = tpl.AddBand(TRptBandType::ReportTitle, u"ReportTitle1"_s, 25 + lines * kFieldLineH + 2);
  TRptText* t = b.Text(title, 0, 0, width, 7, u"[系统设置.\"公司名称\"]"_s);
  t->SetFont(Font(13, true));
  t->SetHAlign(TRptHAlign::Center);
  t = b.Text(title, 0, 7, width, 9, QString::fromUtf16(def.Title));
  t->SetFont(Font(16, true));
  t->SetHAlign(TRptHAlign::Center);
  t = b.Text(title, 0, 17, width, 5,
             u"地址：[系统设置.\"公司地址\"]  电话：[系统设置.\"电话\"]  传真：[系统设置.\"传真\"]"_s);
  t->SetHAlign(TRptHAlign::Center);
  t->SetFont(Font(8));
  const double cellW = width / perLine;
  for (size_t i = 0; i < master.size(); ++i) {
    const Column& c = master[i];
    // Remainder and integer quotient give column and line: with 3 per line, field index 4 lands in
    // the second column of the second line, at y = 29.5 mm.
    const double x = cellW * static_cast<double>(i % perLine);
    const double y = 24 + kFieldLineH * static_cast<double>(i / perLine);
    t = b.Text(title, x, y, cellW, kFieldLineH, c.caption + u"：["_s + c.ref + u']');
    if (c.type == sjlxXs && c.decimals >= 0) t->SetDisplayFormat(TRptFormatKind::Number, NumberPattern(c.decimals));
  }

  if (!detail.empty()) {
    SpreadWidths(detail, width);
    TRptBand& head = tpl.AddBand(TRptBandType::ColumnHeader, u"ColumnHeader1"_s, kRowH);
    HeaderRow(b, head, detail);
    // Cell positions are summed from the same widths as in HeaderRow, so values line up under
    // their captions.
    TRptBand& rows = tpl.AddBand(TRptBandType::MasterData, u"MasterData1"_s, kRowH);
    rows.SetDataSet(u"从表"_s);
    double x = 0;
    for (const Column& c : detail) {
      ValueCell(b, rows, x, c, c.ref);
      x += c.width;
    }
    // Blank rows: the same frames, numbered where the first column is the row number.
    TRptBand& blank = tpl.AddBand(TRptBandType::MasterData, u"MasterData2"_s, kRowH);
    blank.SetDataSet(u"空行"_s);
    x = 0;
    for (size_t i = 0; i < detail.size(); ++i) {
      const Column& c = detail[i];
      TRptText* cell = b.Cell(blank, x, c.width, QString());
      if (i == 0 && c.field.compare(u"XH"_s, Qt::CaseInsensitive) == 0) {
        cell->SetText(u"[空行.\"序号\"]"_s);
        cell->SetHAlign(TRptHAlign::Right);
      }
      x += c.width;
    }
  }

  TRptBand& sum = tpl.AddBand(TRptBandType::Summary, u"Summary1"_s, 14);
  // A document without a total field has a null JeField and gets no amount line.
  if (def.JeField) {
    const QString je = QString::fromUtf16(def.JeField);
    QString ref;
    int decimals = 2;
    // Matches by field name, not caption. A field that is hidden or absent from the master columns
    // leaves ref empty, and the amount line is dropped. Negative decimals become 0.
    for (const Column& c : master)
      if (c.field.compare(je, Qt::CaseInsensitive) == 0) ref = c.ref, decimals = std::max(c.decimals, 0);
    if (!ref.isEmpty()) {
      t = b.Text(sum, 0, 1, width * 0.4, 6, u"合计金额：["_s + ref + u']');
      t->SetDisplayFormat(TRptFormatKind::Number, NumberPattern(decimals));
      t->SetFont(Font(10, true));
      t = b.Text(sum, width * 0.4, 1, width * 0.6, 6, u"大写：[f数字转大写金额("_s + ref + u")]"_s);
      t->SetFont(Font(10, true));
    }
  }
  t = b.Text(sum, 0, 8, width / 2, 5, u"制单：[主表.\"制单人\"]"_s);
  // Not every document has a maker column; the line prints only what the columns hold.
  bool hasMaker = false;
  for (const Column& c : master) hasMaker |= c.caption == u"制单人";
  if (!hasMaker) t->SetText(u"签收："_s);
  t = b.Text(sum, width / 2, 8, width / 2, 5, u"打印日期：[Date]"_s);
  t->SetHAlign(TRptHAlign::Right);
  PageFooter(b, tpl);
  return tpl;
}

TRptTemplate MakeBaoBiao(const TPrintWindowDef& def) {
  TRptTemplate tpl;
  tpl.SetName(QString::fromUtf16(def.Title));
  Builder b(tpl);
  std::vector<Column> cols = Columns(def.ZbzdSetPro, u"主表"_s);
  SetOrientation(tpl, cols.size());
  const double width = Usable(tpl);
  SpreadWidths(cols, width);

  TRptBand& title = tpl.AddBand(TRptBandType::ReportTitle, u"ReportTitle1"_s, 24);
  TRptText* t = b.Text(title, 0, 0, width, 7, u"[系统设置.\"公司名称\"]"_s);
  t->SetFont(Font(12, true));
  t->SetHAlign(TRptHAlign::Center);
  t = b.Text(title, 0, 7, width, 9, QString::fromUtf16(def.Title));
  t->SetFont(Font(16, true));
  t->SetHAlign(TRptHAlign::Center);
  QStringList parts;
  bool whole = false;
  // A field named ZonTiaoJian holds the conditions as one text. If it is present, that text alone
  // is printed; otherwise each field is printed with its alias.
  for (const TTiaoJianField& f : *def.TiaoJian) whole |= QString::fromUtf16(f.Name) == u"ZonTiaoJian";
  if (whole) {
    parts << u"查询条件：[统计条件.\"查询条件\"]"_s;
  } else {
    for (const TTiaoJianField& f : *def.TiaoJian)
      parts << QString::fromUtf16(f.Alias) + u"：[统计条件.\""_s + QString::fromUtf16(f.Alias) + u"\"]"_s;
  }
  t = b.Text(title, 0, 17, width, 6, parts.join(u"  "_s));
  // The condition text can be longer than one line, so it wraps and the object may grow, unlike
  // the other texts made by Builder.
  t->SetWordWrap(true);
  t->SetStretch(true);
  t->SetFont(Font(9));

  TRptBand& head = tpl.AddBand(TRptBandType::ColumnHeader, u"ColumnHeader1"_s, kRowH + 1);
  HeaderRow(b, head, cols);
  TRptBand& rows = tpl.AddBand(TRptBandType::MasterData, u"MasterData1"_s, kRowH);
  rows.SetDataSet(u"主表"_s);
  double x = 0;
  for (const Column& c : cols) {
    ValueCell(b, rows, x, c, c.ref);
    x += c.width;
  }
  TRptBand& sum = tpl.AddBand(TRptBandType::Summary, u"Summary1"_s, kRowH);
  x = 0;
  for (size_t i = 0; i < cols.size(); ++i) {
    const Column& c = cols[i];
    if (IsSummed(c)) {
      // The aggregate names the band it sums over, so this must stay equal to the name given to
      // the data band above.
      ValueCell(b, sum, x, c, u"SUM(<"_s + c.ref + u">, MasterData1)"_s);
    } else {
      // Columns that are not summed still get a framed cell to keep the grid closed; the word for
      // the total goes into the first column only.
      TRptText* cell = b.Cell(sum, x, c.width, i == 0 ? u"合计"_s : QString());
      cell->SetFont(Font(9, true));
      cell->SetHAlign(TRptHAlign::Center);
    }
    x += c.width;
  }
  PageFooter(b, tpl);
  return tpl;
}

}  // namespace

TRptTemplate MakeDefaultTemplate(const TPrintWindowDef& def) {
  return def.Kind == TPrintKind::DanJu ? MakeDanJu(def) : MakeBaoBiao(def);
}

std::vector<TDefaultTemplateRow> DefaultTemplateRows() {
  std::vector<TDefaultTemplateRow> out;
  // The number becomes the last three digits of the key, so the first definition gets
  // 20000101000000001. Keys depend on the order of PrintWindowDefs: inserting a definition in the
  // middle shifts the keys after it.
  int n = 0;
  for (const TPrintWindowDef& def : PrintWindowDefs()) {
    ++n;
    TDefaultTemplateRow r;
    r.bh = u"20000101000000"_s + QString::number(n).rightJustified(3, u'0');
    r.mblx = def.Type();
    r.mbm = u"默认样式"_s;
    r.xgsj = u"2000-1-1 00:00:00"_s;
    r.mb = MakeDefaultTemplate(def).SaveToBytes();
    r.fileName = u"mb/"_s + def.Type() + u".fr3"_s;
    out.push_back(std::move(r));
  }
  return out;
}
