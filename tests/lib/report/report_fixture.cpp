/*
 * Builds a sample sales document template, fills an engine with in-memory rows to match, and reads
 * results back out of a laid-out document. The bracketed expressions in the template find their
 * data through the dataset names and column aliases that FillDocumentData registers, so a rename
 * on one side needs the same rename on the other. The two readers at the end only walk the
 * finished pages and change nothing.
 */
#include "report_fixture.h"

#include "foundation/core/decimal.h"

// The text sits at the top of the band and is at most 6 high, so a band of height 4 gets a text of
// 4 and one of 10 a text of 6. The band owns the object; the returned pointer is only for further
// setup.
TRptText* AddText(TRptBand& band, const QString& name, const QString& text, double left, double width) {
  auto t = std::make_unique<TRptText>();
  t->SetName(name);
  t->SetText(text);
  t->SetGeometry(left, 0, width, std::min(band.Height(), 6.0));
  return band.Add(std::move(t));
}

TRptTemplate MakeDocumentTemplate(const DocHeights& h) {
  TRptTemplate t;
  t.SetName(u"销售出库单"_qs);
  AddText(t.AddBand(TRptBandType::ReportTitle, u"ReportTitle1"_qs, h.title), u"Title"_qs, u"[系统设置.\"公司名称\"]销售出库单"_qs, 0, 190);
  AddText(t.AddBand(TRptBandType::PageHeader, u"PageHeader1"_qs, h.pageHeader), u"Head"_qs, u"单号：[主表.\"单据编号\"]"_qs, 0, 100);
  TRptBand& col = t.AddBand(TRptBandType::ColumnHeader, u"ColumnHeader1"_qs, h.columnHeader);
  AddText(col, u"ColNo"_qs, u"序号"_qs, 0, 15);
  AddText(col, u"ColName"_qs, u"商品名称"_qs, 15, 80);
  AddText(col, u"ColAmount"_qs, u"金额"_qs, 95, 30);
  TRptBand& master = t.AddBand(TRptBandType::MasterData, u"MasterData1"_qs, h.master);
  master.SetDataSet(u"主表"_qs);
  AddText(master, u"Customer"_qs, u"客户：[主表.\"往来单位\"]"_qs, 0, 100);
  TRptBand& detail = t.AddBand(TRptBandType::DetailData, u"DetailData1"_qs, h.detail);
  detail.SetDataSet(u"从表"_qs);
  AddText(detail, u"DetNo"_qs, u"[Line#]"_qs, 0, 15);
  AddText(detail, u"DetName"_qs, u"[从表.\"商品名称\"]"_qs, 15, 80);
  TRptText* amount = AddText(detail, u"DetAmount"_qs, u"[从表.\"金额\"]"_qs, 95, 30);
  amount->SetDisplayFormat(TRptFormatKind::Number, u"#,##0.00"_qs);
  amount->SetHAlign(TRptHAlign::Right);
  // The filler rows are a second detail band with a dataset of their own, so their number follows
  // 空行, while the totals below name only 从表.
  TRptBand& blank = t.AddBand(TRptBandType::DetailData, u"BlankRows"_qs, h.blank);
  blank.SetDataSet(u"空行"_qs);
  AddText(blank, u"BlankNo"_qs, u"[空行.\"序号\"]"_qs, 0, 15);
  TRptBand& sum = t.AddBand(TRptBandType::Summary, u"Summary1"_qs, h.summary);
  AddText(sum, u"Total"_qs, u"合计：[SUM(从表.\"金额\")]"_qs, 0, 100)->SetDisplayFormat(TRptFormatKind::Number, u"0.00"_qs);
  AddText(sum, u"TotalDaXie"_qs, u"[f数字转大写金额(SUM(从表.\"金额\"))]"_qs, 100, 90);
  AddText(t.AddBand(TRptBandType::PageFooter, u"PageFooter1"_qs, h.pageFooter), u"PageNo"_qs,
          u"第[Page#]页 共[TotalPages#]页"_qs, 0, 100);
  return t;
}

// The amounts run from 1 to details, so 3 details total 6. A count of zero still registers its
// dataset, just without rows.
void FillDocumentData(TRptEngine& engine, int details, int blanks) {
  auto sys = std::make_shared<TMemoryDataSource>(QStringList{u"GSM"_qs, u"GSDZ"_qs});
  sys->AppendRow({u"示例公司"_qs, u"北京"_qs});
  engine.DataSets().Add(u"系统设置"_qs, sys).SetAliases({u"GSM=公司名称"_qs, u"GSDZ=公司地址"_qs});
  auto zb = std::make_shared<TMemoryDataSource>(QStringList{u"DJBH"_qs, u"WLDW"_qs});
  zb->AppendRow({u"XS-0001"_qs, u"甲公司"_qs});
  engine.DataSets().Add(u"主表"_qs, zb).SetAliases({u"DJBH=单据编号"_qs, u"WLDW=往来单位"_qs});
  auto cb = std::make_shared<TMemoryDataSource>(QStringList{u"SPMC"_qs, u"JE"_qs});
  for (int i = 1; i <= details; ++i)
    cb->AppendRow({u"商品%1"_qs.arg(i), QVariant::fromValue(Decimal::FromInt(i))});
  engine.DataSets().Add(u"从表"_qs, cb).SetAliases({u"SPMC=商品名称"_qs, u"JE=金额"_qs});
  auto kh = std::make_shared<TMemoryDataSource>(QStringList{u"xh"_qs});
  // Numbering continues after the details: 3 details and 2 blanks give 4 and 5.
  for (int i = 1; i <= blanks; ++i) kh->AppendRow({details + i});
  engine.DataSets().Add(u"空行"_qs, kh).SetAliases({u"xh=序号"_qs});
  RegisterStandardRptFunctions(engine.Functions());
}

// The pointers lead into doc.pages, so the document must outlive the result and stay unchanged
// while it is used.
std::vector<const TRptPrimitive*> PrimsOf(const TRptDocument& doc, const QString& objectName) {
  std::vector<const TRptPrimitive*> out;
  for (const auto& p : doc.pages) {
    for (const auto& prim : p.primitives) {
      if (prim.objectName == objectName) out.push_back(&prim);
    }
  }
  return out;
}

QStringList BandOrder(const TRptDocPage& page) {
  QStringList names;
  for (const auto& b : page.bands) names.append(b.bandName);
  return names;
}
