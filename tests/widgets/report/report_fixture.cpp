/*
 * Builds the sales document that the report tests share, supplies matching data and picks printed
 * results out of a prepared document. Template and data meet only by name: bands name a dataset,
 * expressions use dataset and alias names, and FillDocumentData must register the same names
 * before the engine prepares the template. Renaming one side without the other breaks the link.
 */
#include "report_fixture.h"

#include "core/foundation/decimal.h"

using namespace Qt::StringLiterals;

// Places the text at the top of the band, no taller than 6 mm or the band itself, so the band's
// height has to be set beforehand. The band takes ownership; the returned pointer lets the caller
// go on setting format or alignment.
TRptText* AddText(TRptBand& band, const QString& name, const QString& text, double left, double width) {
  auto t = std::make_unique<TRptText>();
  t->SetName(name);
  t->SetText(text);
  t->SetGeometry(left, 0, width, std::min(band.Height(), 6.0));
  return band.Add(std::move(t));
}

// Bands are added in the order the tests expect from BandOrder. Column offsets in the header and
// detail bands match, so 15 and 95 mm have to be changed in both.
TRptTemplate MakeDocumentTemplate(const DocHeights& h) {
  TRptTemplate t;
  t.SetName(u"销售出库单"_s);
  AddText(t.AddBand(TRptBandType::ReportTitle, u"ReportTitle1"_s, h.title), u"Title"_s,
          u"[系统设置.\"公司名称\"]销售出库单"_s, 0, 190);
  AddText(t.AddBand(TRptBandType::PageHeader, u"PageHeader1"_s, h.pageHeader), u"Head"_s,
          u"单号：[主表.\"单据编号\"]"_s, 0, 100);
  TRptBand& col = t.AddBand(TRptBandType::ColumnHeader, u"ColumnHeader1"_s, h.columnHeader);
  AddText(col, u"ColNo"_s, u"序号"_s, 0, 15);
  AddText(col, u"ColName"_s, u"商品名称"_s, 15, 80);
  AddText(col, u"ColAmount"_s, u"金额"_s, 95, 30);
  TRptBand& master = t.AddBand(TRptBandType::MasterData, u"MasterData1"_s, h.master);
  master.SetDataSet(u"主表"_s);
  AddText(master, u"Customer"_s, u"客户：[主表.\"往来单位\"]"_s, 0, 100);
  TRptBand& detail = t.AddBand(TRptBandType::DetailData, u"DetailData1"_s, h.detail);
  detail.SetDataSet(u"从表"_s);
  AddText(detail, u"DetNo"_s, u"[Line#]"_s, 0, 15);
  AddText(detail, u"DetName"_s, u"[从表.\"商品名称\"]"_s, 15, 80);
  TRptText* amount = AddText(detail, u"DetAmount"_s, u"[从表.\"金额\"]"_s, 95, 30);
  amount->SetDisplayFormat(TRptFormatKind::Number, u"#,##0.00"_s);
  amount->SetHAlign(TRptHAlign::Right);
  // A second detail band on its own dataset, so filler rows can be counted or hidden without
  // touching the real details or their sum.
  TRptBand& blank = t.AddBand(TRptBandType::DetailData, u"BlankRows"_s, h.blank);
  blank.SetDataSet(u"空行"_s);
  AddText(blank, u"BlankNo"_s, u"[空行.\"序号\"]"_s, 0, 15);
  TRptBand& sum = t.AddBand(TRptBandType::Summary, u"Summary1"_s, h.summary);
  // The number format applies to the bracketed value alone; the words before it stay as written.
  AddText(sum, u"Total"_s, u"合计：[SUM(从表.\"金额\")]"_s, 0, 100)
      ->SetDisplayFormat(TRptFormatKind::Number, u"0.00"_s);
  AddText(sum, u"TotalDaXie"_s, u"[f数字转大写金额(SUM(从表.\"金额\"))]"_s, 100, 90);
  AddText(t.AddBand(TRptBandType::PageFooter, u"PageFooter1"_s, h.pageFooter), u"PageNo"_s,
          u"第[Page#]页 共[TotalPages#]页"_s, 0, 100);
  return t;
}

// A count of 0 still registers the dataset, but empty, so its band finds its data and prints no
// rows.
void FillDocumentData(TRptEngine& engine, int details, int blanks) {
  auto sys = std::make_shared<TMemoryDataSource>(QStringList{u"GSM"_s, u"GSDZ"_s});
  sys->AppendRow({u"示例公司"_s, u"北京"_s});
  engine.DataSets().Add(u"系统设置"_s, sys).SetAliases({u"GSM=公司名称"_s, u"GSDZ=公司地址"_s});
  auto zb = std::make_shared<TMemoryDataSource>(QStringList{u"DJBH"_s, u"WLDW"_s});
  zb->AppendRow({u"XS-0001"_s, u"甲公司"_s});
  engine.DataSets().Add(u"主表"_s, zb).SetAliases({u"DJBH=单据编号"_s, u"WLDW=往来单位"_s});
  auto cb = std::make_shared<TMemoryDataSource>(QStringList{u"SPMC"_s, u"JE"_s});
  // The amount equals the row number, so n details add up to n * (n + 1) / 2, for example 820 for
  // 40.
  for (int i = 1; i <= details; ++i) cb->AppendRow({u"商品%1"_s.arg(i), QVariant::fromValue(Decimal::FromInt(i))});
  engine.DataSets().Add(u"从表"_s, cb).SetAliases({u"SPMC=商品名称"_s, u"JE=金额"_s});
  auto kh = std::make_shared<TMemoryDataSource>(QStringList{u"xh"_s});
  for (int i = 1; i <= blanks; ++i) kh->AppendRow({details + i});
  engine.DataSets().Add(u"空行"_s, kh).SetAliases({u"xh=序号"_s});
  RegisterStandardRptFunctions(engine.Functions());
}

// The pointers refer into doc, which must outlive them and stay unchanged. Matching goes by the
// object's name, such as DetNo, not by its band; without a match the list is empty, so check
// before indexing.
std::vector<const TRptPrimitive*> PrimsOf(const TRptDocument& doc, const QString& objectName) {
  std::vector<const TRptPrimitive*> out;
  for (const auto& p : doc.pages) {
    for (const auto& prim : p.primitives) {
      if (prim.objectName == objectName) out.push_back(&prim);
    }
  }
  return out;
}

// Gives one entry per printing, so a detail band with three rows appears three times.
QStringList BandOrder(const TRptDocPage& page) {
  QStringList names;
  for (const auto& b : page.bands) names.append(b.bandName);
  return names;
}
