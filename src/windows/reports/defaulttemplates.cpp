#include "windows/reports/defaulttemplates.h"

#include "core/report/reportengine.h"
#include "windows/reports/footersums.h"

#include <QHash>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kRowH = 6;  // mm, one table row
constexpr double kFieldLineH = 5.5;  // mm, one line of master fields
constexpr double kTableFont = 9;  // points, table cells
constexpr double kSmallestTableFont = 7;  // points, the least a wide table is set in
constexpr double kFieldFont = 9;  // points, master fields
constexpr double kMmPerLayoutPx = 25.4 / 96;  // a layout width in pixels on paper

// What a column holds at most in ordinary use, for its width.
enum class ValueKind { Amount, Quantity, Integer, Date, DateTime, Number, Name, LongText, Text, YesNo };

struct Column {
  QString field;
  QString caption;
  QString ref;  // expression reading the value
  TSuJuLeiXin_zv type;
  int decimals;
  ValueKind kind;
  double layoutWidth;  // mm, from the window's default layout
  double width = 0;
};

bool IsQuantity(const TColInfo_zv& c) {
  static const QStringList fields = {u"SL"_s, u"BDS"_s, u"ZSL"_s, u"QCS"_s, u"RKS"_s, u"CKS"_s, u"JCS"_s, u"KCS"_s};
  return fields.contains(c.DbZdm.toUpper()) || c.CxXsm.contains(u"数量") || c.CxXsm.endsWith(u'数');
}

ValueKind KindOf(const TColInfo_zv& c) {
  switch (c.Sjlx) {
    case sjlxXs: return IsQuantity(c) ? ValueKind::Quantity : ValueKind::Amount;
    case sjlxZs: return ValueKind::Integer;
    case sjlxRq: return ValueKind::Date;
    case sjlxRqsj: return ValueKind::DateTime;
    case sjlxLj: return ValueKind::YesNo;
    case sjlxWb: break;
  }
  const QString& cap = c.CxXsm;
  if (c.DbZdm.compare(u"DJBH"_s, Qt::CaseInsensitive) == 0) return ValueKind::Number;
  if (cap.contains(u"名称") || (cap.endsWith(u"单位") && cap != u"单位")) return ValueKind::Name;
  if (cap.contains(u"地址") || cap.contains(u"备注")) return ValueKind::LongText;
  return ValueKind::Text;
}

// Visible columns of the set; each reads its value through its alias, or through the field name
// where two columns share a caption.
std::vector<Column> Columns(TLbzdSetProcedure fill, const QString& dataSet) {
  TCols_zv cols;
  fill(cols);
  QHash<QString, int> captions;
  for (const TColInfo_zv& c : cols.ColInfos)
    if (c.XSFS != lxsBiYin) ++captions[c.CxXsm.toLower()];
  std::vector<Column> out;
  for (const TColInfo_zv& c : cols.ColInfos) {
    if (c.XSFS == lxsBiYin) continue;
    const bool unique = captions.value(c.CxXsm.toLower()) == 1;
    const QString ref = unique ? dataSet + u".\""_s + c.CxXsm + u'"' : dataSet + u'.' + c.DbZdm;
    out.push_back({c.DbZdm, c.CxXsm, ref, c.Sjlx, c.XSWS, KindOf(c), c.Lk * kMmPerLayoutPx});
  }
  return out;
}

bool IsNumber(const Column& c) { return c.type == sjlxXs || c.type == sjlxZs; }
// Texts that wrap in their cell and make the row taller instead of being cut.
bool Wraps(const Column& c) {
  return c.kind == ValueKind::Name || c.kind == ValueKind::LongText || c.kind == ValueKind::Text ||
         c.kind == ValueKind::Number || c.kind == ValueKind::DateTime;
}

QString NumberPattern(int decimals) { return decimals > 0 ? u"0."_s + QString(decimals, u'0') : u"0"_s; }

// Widths in em of the widest ordinary values (the default face: digits 0.55 em, "-" 0.32, "." 0.27,
// Chinese characters 1 em): amounts to -9999999.99, quantities to -999999.99, document numbers of
// 20 characters, names of 30 characters on two lines, dates and times on two lines; other texts
// wrap in whatever width the layout gives them (on one line, as master fields: 20 characters, or 30
// for addresses and remarks).
constexpr double kDigitEm = 0.56, kMinusEm = 0.33, kPointEm = 0.27;
double FigureEm(int integerDigits, int decimals) {
  return kMinusEm + integerDigits * kDigitEm + (decimals > 0 ? kPointEm + decimals * kDigitEm : 0);
}
double ValueEm(const Column& c, bool oneLine) {
  const int d = std::max(c.decimals, 0);
  switch (c.kind) {
    case ValueKind::Amount: return FigureEm(7, d);
    case ValueKind::Quantity: return FigureEm(6, d);
    case ValueKind::Integer: return FigureEm(4, 0);
    case ValueKind::Date: return 8 * kDigitEm + 2 * kMinusEm;
    case ValueKind::DateTime: return oneLine ? 14 * kDigitEm + 4 * kMinusEm + 0.3 : 8 * kDigitEm + 2 * kMinusEm;
    case ValueKind::Number: return 20 * 0.6;
    case ValueKind::Name: return oneLine ? 30 : 15;
    case ValueKind::LongText: return oneLine ? 30 : 0;
    case ValueKind::Text: return oneLine ? 20 * 0.6 : 0;
    case ValueKind::YesNo: return 1;
  }
  return 0;
}
// Characters of a caption in em (Chinese ones 1 em, others about half).
double CaptionEm(const QString& caption) {
  double em = 0;
  for (QChar ch : caption) em += ch.unicode() >= 0x2E80 ? 1.0 : 0.6;
  return em;
}
double EmToMm(double em, double points) { return em * points / 72 * 25.4; }
// Cell width for `em` of text at `points`: the engine's padding and the share of a cell it fills.
double CellMm(double em, double points) { return EmToMm(em, points) / 0.96 + 2 * kRptTextPadding + 0.2; }

// Least width a column takes at `points`: its widest value and its caption.
double MinWidth(const Column& c, double points) {
  return std::max(CellMm(ValueEm(c, false), points), CellMm(CaptionEm(c.caption), points));
}

class Builder {
 public:
  explicit Builder(TRptTemplate& tpl) : tpl_(tpl) {}

  TRptText* Text(TRptBand& band, double left, double top, double width, double height, const QString& text) {
    auto t = std::make_unique<TRptText>();
    t->SetName(u"Memo"_s + QString::number(++objects_));
    t->SetGeometry(left, top, width, height);
    t->SetText(text);
    t->SetWordWrap(false);
    return band.Add(std::move(t));
  }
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

double Usable(const TRptTemplate& tpl) {
  const TRptPageSetup& p = tpl.Page();
  return p.PageWidth() - p.marginLeft - p.marginRight;
}

// Column widths from the layout widths and the widest values: landscape when the widest values do
// not fit across portrait; on a page too narrow for the layout widths the columns give up their room
// beyond their values first, then the table's font gets smaller. Returns the table's font size.
double LayOutColumns(TRptTemplate& tpl, std::vector<Column>& cols) {
  if (cols.empty()) return kTableFont;
  auto total = [&](double points, bool layout) {
    double sum = 0;
    for (const Column& c : cols) sum += layout ? std::max(MinWidth(c, points), c.layoutWidth) : MinWidth(c, points);
    return sum;
  };
  if (total(kTableFont, false) > Usable(tpl) + 1e-6) tpl.Page().orientation = TRptOrientation::Landscape;
  const double usable = Usable(tpl);
  double points = kTableFont;
  while (points > kSmallestTableFont && total(points, false) > usable) points -= 0.5;
  const double least = total(points, false);
  const double wanted = total(points, true);
  for (Column& c : cols) {
    const double min = MinWidth(c, points);
    const double full = std::max(min, c.layoutWidth);
    if (least >= usable) c.width = min * usable / least;
    else if (wanted > usable) c.width = min + (full - min) * (usable - least) / (wanted - least);
    else c.width = full * usable / wanted;
  }
  // Whole tenths of a mm, the last column taking what is left.
  double left = usable;
  for (size_t i = 0; i < cols.size(); ++i) {
    cols[i].width = i + 1 == cols.size() ? left : std::floor(cols[i].width * 10) / 10;
    left -= cols[i].width;
  }
  return points;
}

// The value as the window's grid shows it: yes/no columns as a tick or nothing.
QString ValueText(const Column& c, const QString& ref) {
  if (c.kind == ValueKind::YesNo) return u"[IIF("_s + ref + u", '√', '')]"_s;
  return u'[' + ref + u']';
}

void ValueCell(Builder& b, TRptBand& band, double left, const Column& c, const QString& ref, double points,
               bool bold = false) {
  TRptText* t = b.Cell(band, left, c.width, ValueText(c, ref));
  t->SetFont(Font(points, bold));
  if (IsNumber(c)) {
    t->SetHAlign(TRptHAlign::Right);
    if (c.type == sjlxXs && c.decimals >= 0) t->SetDisplayFormat(TRptFormatKind::Number, NumberPattern(c.decimals));
  } else if (c.type == sjlxRq || c.kind == ValueKind::YesNo) {
    t->SetHAlign(TRptHAlign::Center);
  }
  if (Wraps(c)) {
    t->SetWordWrap(true);
    t->SetStretch(true);
  }
}

void HeaderRow(Builder& b, TRptBand& band, const std::vector<Column>& cols, double points) {
  double x = 0;
  for (const Column& c : cols) {
    TRptText* t = b.Cell(band, x, c.width, c.caption);
    t->SetFont(Font(points, true));
    t->SetHAlign(TRptHAlign::Center);
    t->SetWordWrap(true);
    t->SetStretch(true);
    x += c.width;
  }
}

void PageFooter(Builder& b, TRptTemplate& tpl) {
  TRptBand& f = tpl.AddBand(TRptBandType::PageFooter, u"PageFooter1"_s, 7);
  TRptText* t = b.Text(f, 0, 1, Usable(tpl), 5, u"第 [Page#] 页 共 [TotalPages#] 页"_s);
  t->SetHAlign(TRptHAlign::Center);
}

// Master fields flow in lines of `perLine` cells; a field whose widest value needs more takes as many
// cells as it needs, up to a whole line. Returns the number of lines.
int MasterFields(Builder& b, TRptBand& title, const std::vector<Column>& master, double width, int perLine,
                 double top) {
  const double cellW = width / perLine;
  int line = 0, cell = 0;
  for (const Column& c : master) {
    const double need = CellMm(CaptionEm(c.caption) + 1 + ValueEm(c, true), kFieldFont);
    const int span = std::clamp(static_cast<int>(std::ceil(need / cellW - 1e-9)), 1, perLine);
    if (cell + span > perLine) ++line, cell = 0;
    TRptText* t = b.Text(title, cellW * cell, top + kFieldLineH * line, cellW * span, kFieldLineH,
                         c.caption + u"："_s + ValueText(c, c.ref));
    t->SetFont(Font(kFieldFont));
    if (c.type == sjlxXs && c.decimals >= 0) t->SetDisplayFormat(TRptFormatKind::Number, NumberPattern(c.decimals));
    cell += span;
  }
  return master.empty() ? 0 : line + 1;
}

int MasterFieldLines(const std::vector<Column>& master, double width, int perLine) {
  TRptTemplate scratch;
  Builder b(scratch);
  TRptBand& band = scratch.AddBand(TRptBandType::ReportTitle, u"x"_s, 1);
  return MasterFields(b, band, master, width, perLine, 0);
}

TRptTemplate MakeDanJu(const TPrintWindowDef& def) {
  TRptTemplate tpl;
  tpl.SetName(QString::fromUtf16(def.Title));
  Builder b(tpl);
  std::vector<Column> detail;
  if (def.HasConBiao) detail = Columns(def.CbzdSetPro, u"从表"_s);
  const double points = LayOutColumns(tpl, detail);
  const double width = Usable(tpl);

  std::vector<Column> master = Columns(def.ZbzdSetPro, u"主表"_s);
  const int perLine = width > 200 ? 4 : 3;
  const int lines = MasterFieldLines(master, width, perLine);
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
  MasterFields(b, title, master, width, perLine, 24);

  if (!detail.empty()) {
    TRptBand& head = tpl.AddBand(TRptBandType::ColumnHeader, u"ColumnHeader1"_s, kRowH);
    HeaderRow(b, head, detail, points);
    TRptBand& rows = tpl.AddBand(TRptBandType::MasterData, u"MasterData1"_s, kRowH);
    rows.SetDataSet(u"从表"_s);
    double x = 0;
    for (const Column& c : detail) {
      ValueCell(b, rows, x, c, c.ref, points);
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
        cell->SetFont(Font(points));
      }
      x += c.width;
    }
  }

  TRptBand& sum = tpl.AddBand(TRptBandType::Summary, u"Summary1"_s, 14);
  if (def.JeField) {
    const QString je = QString::fromUtf16(def.JeField);
    QString ref;
    int decimals = 2;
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
  const double points = LayOutColumns(tpl, cols);
  const double width = Usable(tpl);

  TRptBand& title = tpl.AddBand(TRptBandType::ReportTitle, u"ReportTitle1"_s, 24);
  TRptText* t = b.Text(title, 0, 0, width, 7, u"[系统设置.\"公司名称\"]"_s);
  t->SetFont(Font(12, true));
  t->SetHAlign(TRptHAlign::Center);
  t = b.Text(title, 0, 7, width, 9, QString::fromUtf16(def.Title));
  t->SetFont(Font(16, true));
  t->SetHAlign(TRptHAlign::Center);
  QStringList parts;
  bool whole = false;
  for (const TTiaoJianField& f : *def.TiaoJian) whole |= QString::fromUtf16(f.Name) == u"ZonTiaoJian";
  if (whole) {
    parts << u"查询条件：[统计条件.\"查询条件\"]"_s;
  } else {
    for (const TTiaoJianField& f : *def.TiaoJian)
      parts << QString::fromUtf16(f.Alias) + u"：[统计条件.\""_s + QString::fromUtf16(f.Alias) + u"\"]"_s;
  }
  t = b.Text(title, 0, 17, width, 6, parts.join(u"  "_s));
  t->SetWordWrap(true);
  t->SetStretch(true);
  t->SetFont(Font(9));

  TRptBand& head = tpl.AddBand(TRptBandType::ColumnHeader, u"ColumnHeader1"_s, kRowH + 1);
  HeaderRow(b, head, cols, points);
  TRptBand& rows = tpl.AddBand(TRptBandType::MasterData, u"MasterData1"_s, kRowH);
  rows.SetDataSet(u"主表"_s);
  double x = 0;
  for (const Column& c : cols) {
    ValueCell(b, rows, x, c, c.ref, points);
    x += c.width;
  }
  // The summary row holds the window's own footer sums, with "合计" where the window shows it; a
  // report without footer sums prints none.
  const QStringList sums = ReportFooterSums(def.Type());
  if (!sums.isEmpty()) {
    TRptBand& sum = tpl.AddBand(TRptBandType::Summary, u"Summary1"_s, kRowH);
    x = 0;
    bool heJi = false;
    for (const Column& c : cols) {
      if (sums.contains(c.field, Qt::CaseInsensitive)) {
        ValueCell(b, sum, x, c, u"SUM(<"_s + c.ref + u">, MasterData1)"_s, points, true);
      } else {
        const bool here = !heJi && c.field.compare(u"PJJ"_s, Qt::CaseInsensitive) != 0;
        TRptText* cell = b.Cell(sum, x, c.width, here ? u"合计"_s : QString());
        cell->SetFont(Font(points, true));
        cell->SetHAlign(TRptHAlign::Center);
        heJi |= here;
      }
      x += c.width;
    }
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
