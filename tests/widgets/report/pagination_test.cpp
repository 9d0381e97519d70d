/*
 * Prepares small sales documents, groups and stretched rows, and checks what the engine put on
 * each page. A test builds or adjusts a template, fills an engine with datasets, calls Prepare and
 * then reads the resulting document through BandOrder and PrimsOf. Most expected numbers follow
 * from the fixture's band heights in millimetres and from amounts equal to the row number, so
 * changing a default height or the generated data shifts page breaks, positions and sums here.
 */
#include "report_fixture.h"

#include "core/foundation/decimal.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs a new engine over the fixture data and returns the document by value, so it outlives the
// engine. A failed Prepare is recorded with its reason through EXPECT, because gtest's ASSERT
// macros cannot be used in a function that returns a value; the caller then goes on with whatever
// document there is.
TRptDocument Prepare(const TRptTemplate& t, int details, int blanks) {
  TRptEngine engine;
  FillDocumentData(engine, details, blanks);
  QString error;
  EXPECT_TRUE(engine.Prepare(t, &error)) << error.toStdString();
  return engine.Document();
}

QStringList Repeat(const QString& s, int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l.append(s);
  return l;
}

QStringList Texts(const std::vector<const TRptPrimitive*>& prims) {
  QStringList l;
  for (const auto* p : prims) l.append(p->text);
  return l;
}

}  // namespace

TEST(RptPagination, OnePageDocumentPrintsBandsInOrderWithBlankRows) {
  const TRptDocument doc = Prepare(MakeDocumentTemplate(), 3, 7);
  ASSERT_EQ(doc.PageCount(), 1);
  EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warnings.join(u'\n').toStdString();
  // The complete order is compared, so an extra, missing or misplaced band fails as well. The
  // blank rows form a detail band of their own that prints after the real details and before the
  // summary.
  const QStringList expected = QStringList{u"ReportTitle1"_s, u"PageHeader1"_s, u"ColumnHeader1"_s, u"MasterData1"_s} +
                               Repeat(u"DetailData1"_s, 3) + Repeat(u"BlankRows"_s, 7) +
                               QStringList{u"Summary1"_s, u"PageFooter1"_s};
  EXPECT_EQ(BandOrder(doc.pages[0]), expected);
  EXPECT_EQ(PrimsOf(doc, u"Title"_s)[0]->text, u"示例公司销售出库单"_s);
  EXPECT_EQ(PrimsOf(doc, u"Customer"_s)[0]->text, u"客户：甲公司"_s);
  EXPECT_EQ(Texts(PrimsOf(doc, u"DetNo"_s)), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
  EXPECT_EQ(Texts(PrimsOf(doc, u"DetAmount"_s)), (QStringList{u"1.00"_s, u"2.00"_s, u"3.00"_s}));
  // Blank rows continue the numbering of the details: FillDocumentData stores details + i, here 3
  // + 1 up to 3 + 7.
  EXPECT_EQ(Texts(PrimsOf(doc, u"BlankNo"_s)), (QStringList{u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}));
  EXPECT_EQ(PrimsOf(doc, u"Total"_s)[0]->text, u"合计：6.00"_s);
  EXPECT_EQ(PrimsOf(doc, u"TotalDaXie"_s)[0]->text, u"陆元整"_s);
  EXPECT_EQ(PrimsOf(doc, u"PageNo"_s)[0]->text, u"第1页 共1页"_s);

  // Bands stack from the top margin; primitives remember their band row.
  const auto det = PrimsOf(doc, u"DetName"_s);
  ASSERT_EQ(det.size(), 3u);
  // The sum is top margin, title, page header, column header and master row, which puts the first
  // detail at 60 mm. The next one starts one 7 mm band lower, at 67 mm.
  EXPECT_DOUBLE_EQ(det[0]->rect.top(), 10 + 20 + 10 + 8 + 12);
  EXPECT_DOUBLE_EQ(det[1]->rect.top(), det[0]->rect.top() + 7);
  // Left margin plus the object's own offset inside the band, so primitives hold page coordinates
  // and not band coordinates.
  EXPECT_DOUBLE_EQ(det[0]->rect.left(), 10 + 15);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(det[i]->row, i);
    EXPECT_EQ(det[i]->dataSet, u"从表"_s);
    EXPECT_EQ(det[i]->bandType, TRptBandType::DetailData);
  }
  // A band that prints no dataset row carries -1, which keeps it apart from row 0 of a data band.
  EXPECT_EQ(PrimsOf(doc, u"Title"_s)[0]->row, -1);
  // The page footer sits at the bottom of the page.
  EXPECT_DOUBLE_EQ(PrimsOf(doc, u"PageNo"_s)[0]->rect.top(), 297 - 10 - 10);
}

TEST(RptPagination, DetailRowsBreakAcrossPagesWithHeadersRepeated) {
  // Page 1 holds 38 mm of headers and 12 mm of master: (277 - 10 - 50) / 7 = 31 rows; page 2 holds 35.
  const TRptDocument doc = Prepare(MakeDocumentTemplate(), 70, 0);
  ASSERT_EQ(doc.PageCount(), 3);
  // The 217 mm left for details on page 1 are exactly 31 * 7, so a row that ends right at the
  // footer's edge must still count as fitting.
  const QStringList p1 = BandOrder(doc.pages[0]);
  EXPECT_EQ(p1.count(u"DetailData1"_s), 31);
  // Without title and master there are 277 - 10 - 18 = 249 mm, which gives 35 whole rows and an
  // unused rest of 4 mm. That leaves 70 - 31 - 35 = 4 rows for page 3.
  EXPECT_EQ(BandOrder(doc.pages[1]), QStringList({u"PageHeader1"_s, u"ColumnHeader1"_s}) +
                                         Repeat(u"DetailData1"_s, 35) + QStringList{u"PageFooter1"_s});
  EXPECT_EQ(BandOrder(doc.pages[2]), QStringList({u"PageHeader1"_s, u"ColumnHeader1"_s}) + Repeat(u"DetailData1"_s, 4) +
                                         QStringList({u"Summary1"_s, u"PageFooter1"_s}));
  EXPECT_EQ(Texts(PrimsOf(doc, u"Title"_s)).size(), 1);
  EXPECT_EQ(Texts(PrimsOf(doc, u"Head"_s)), Repeat(u"单号：XS-0001"_s, 3));
  // The first page must already show the final total of 3, although the later pages follow it.
  EXPECT_EQ(Texts(PrimsOf(doc, u"PageNo"_s)), (QStringList{u"第1页 共3页"_s, u"第2页 共3页"_s, u"第3页 共3页"_s}));
  // Rows continue where the previous page stopped; Line# runs on.
  const auto& page2 = doc.pages[1];
  const TRptBandInstance* first = nullptr;
  for (const auto& b : page2.bands) {
    if (b.bandName == u"DetailData1") {
      first = &b;
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  // Rows count from 0 and run on over pages, so index 31 is the 32nd record; Line# counts from 1
  // and prints 32 for it.
  EXPECT_EQ(first->row, 31);
  EXPECT_DOUBLE_EQ(first->top, 10 + 10 + 8);
  EXPECT_EQ(PrimsOf(doc, u"DetNo"_s)[31]->text, u"32"_s);
  // Amounts are 1 to 70, so the total is 70 * 71 / 2 = 2485 and covers all three pages.
  EXPECT_EQ(PrimsOf(doc, u"Total"_s)[0]->text, u"合计：2485.00"_s);
  // Nothing reaches into the page footer's room.
  for (const auto& page : doc.pages) {
    for (const auto& b : page.bands) {
      if (b.bandType != TRptBandType::PageFooter) {
        // The last row of page 1 ends exactly on the limit, 60 + 31 * 7 = 277 mm, so the small
        // tolerance absorbs floating-point rounding.
        EXPECT_LE(b.top + b.height, 297 - 10 - 10 + 1e-6) << b.bandName.toStdString();
      }
    }
  }
}

TEST(RptPagination, BlankRowsFillThePageAndTheSummaryMovesOn) {
  // 3 details + 28 blank rows take the first page's 31 rows exactly.
  const TRptDocument doc = Prepare(MakeDocumentTemplate(), 3, 28);
  ASSERT_EQ(doc.PageCount(), 2);
  const QStringList p1 = BandOrder(doc.pages[0]);
  EXPECT_EQ(p1.count(u"BlankRows"_s), 28);
  // The last entry is the page footer, so the one before it shows that no summary was squeezed in
  // after the blank rows.
  EXPECT_EQ(p1.at(p1.size() - 2), u"BlankRows"_s);
  EXPECT_EQ(BandOrder(doc.pages[1]),
            (QStringList{u"PageHeader1"_s, u"ColumnHeader1"_s, u"Summary1"_s, u"PageFooter1"_s}));
  EXPECT_EQ(PrimsOf(doc, u"BlankNo"_s).back()->text, u"31"_s);
  // One row fewer and the summary stays: 31 * 7 + 10 does not fit, 30 * 7 + 10 does.
  EXPECT_EQ(Prepare(MakeDocumentTemplate(), 3, 26).PageCount(), 1);
}

// A condition on a band drops the whole printing, while one on an object drops just that object
// and leaves its band in place. Both kinds are set on the template before Prepare.
TEST(RptPagination, VisibilityConditionsOnBandsAndObjects) {
  TRptTemplate t = MakeDocumentTemplate();
  t.FindBand(u"DetailData1"_s)->SetVisibleExpr(u"从表.\"金额\" <> 2"_s);
  // At most three detail rows can be counted, so the condition is false and the object must be
  // absent although its band prints.
  t.FindObject(u"TotalDaXie"_s)->SetVisibleExpr(u"COUNT(DetailData1) > 5"_s);
  t.FindObject(u"DetName"_s)->SetVisibleExpr(u"Line# = 1"_s);
  t.FindBand(u"BlankRows"_s)->SetVisibleExpr(u"False"_s);
  const TRptDocument doc = Prepare(t, 3, 7);
  EXPECT_EQ(Texts(PrimsOf(doc, u"DetAmount"_s)), (QStringList{u"1.00"_s, u"3.00"_s}));
  EXPECT_EQ(Texts(PrimsOf(doc, u"DetName"_s)), QStringList{u"商品1"_s});
  EXPECT_TRUE(PrimsOf(doc, u"BlankNo"_s).empty());
  EXPECT_EQ(BandOrder(doc.pages[0]).count(u"BlankRows"_s), 0);
  // Sums cover the printed rows only.
  EXPECT_EQ(PrimsOf(doc, u"Total"_s)[0]->text, u"合计：4.00"_s);
  EXPECT_TRUE(PrimsOf(doc, u"TotalDaXie"_s).empty());
}

// A dataset that a band refers to but that is gone is not an error: Prepare succeeds, the band
// prints no rows, a SUM over it gives 0.00, and a warning names the dataset.
TEST(RptPagination, DataSetRemovedBeforePrintingLeavesItsBandOut) {
  TRptEngine engine;
  FillDocumentData(engine, 3, 7);
  ASSERT_TRUE(engine.DataSets().Remove(u"从表"_s));
  EXPECT_EQ(engine.DataSets().Find(u"从表"_s), nullptr);
  QString error;
  ASSERT_TRUE(engine.Prepare(MakeDocumentTemplate(), &error));
  EXPECT_EQ(BandOrder(engine.Document().pages[0]).count(u"DetailData1"_s), 0);
  EXPECT_EQ(PrimsOf(engine.Document(), u"Total"_s)[0]->text, u"合计：0.00"_s);
  EXPECT_FALSE(engine.Document().warnings.filter(u"从表"_s).isEmpty());
}

// Builds its own template and data instead of the fixture's. A group is a run of neighbouring rows
// with the same condition value, and the footer of one group must come before the header of the
// next, with the last footer ahead of the summary. Just SUM and COUNT are used, which work here
// without RegisterStandardRptFunctions.
TEST(RptPagination, GroupsPrintHeadersFootersAndGroupSums) {
  auto rows = std::make_shared<TMemoryDataSource>(QStringList{u"FL"_s, u"JE"_s});
  const struct {
    const char* fl;
    int je;
  } data[] = {{"A", 1}, {"A", 2}, {"B", 5}, {"C", 7}, {"C", 8}};
  // Equal keys stand next to each other, giving groups of two, one and two rows.
  for (const auto& d : data) rows->AppendRow({QString::fromUtf8(d.fl), d.je});
  TRptTemplate t;
  TRptBand& gh = t.AddBand(TRptBandType::GroupHeader, u"GH"_s, 6);
  gh.SetCondition(u"主表.\"分类\""_s);
  AddText(gh, u"GroupName"_s, u"[主表.\"分类\"]"_s, 0, 50);
  TRptBand& md = t.AddBand(TRptBandType::MasterData, u"MD"_s, 6);
  md.SetDataSet(u"主表"_s);
  AddText(md, u"Amount"_s, u"[主表.\"金额\"]"_s, 0, 50);
  AddText(t.AddBand(TRptBandType::GroupFooter, u"GF"_s, 6), u"GroupSum"_s, u"[SUM(主表.\"金额\")]/[COUNT(MD)]"_s, 0,
          50);
  AddText(t.AddBand(TRptBandType::Summary, u"S"_s, 6), u"AllSum"_s, u"[SUM(主表.\"金额\", MD)]"_s, 0, 50);
  TRptEngine engine;
  engine.DataSets().Add(u"主表"_s, rows).SetAliases({u"FL=分类"_s, u"JE=金额"_s});
  QString error;
  ASSERT_TRUE(engine.Prepare(t, &error)) << error.toStdString();
  const TRptDocument& doc = engine.Document();
  EXPECT_EQ(BandOrder(doc.pages[0]), (QStringList{u"GH"_s, u"MD"_s, u"MD"_s, u"GF"_s, u"GH"_s, u"MD"_s, u"GF"_s,
                                                  u"GH"_s, u"MD"_s, u"MD"_s, u"GF"_s, u"S"_s}));
  EXPECT_EQ(Texts(PrimsOf(doc, u"GroupName"_s)), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
  // In a group footer both aggregates cover that group alone: A gives 1 + 2 over 2 rows, B gives 5
  // over 1, C gives 7 + 8 over 2.
  EXPECT_EQ(Texts(PrimsOf(doc, u"GroupSum"_s)), (QStringList{u"3/2"_s, u"5/1"_s, u"15/2"_s}));
  // The summary names the band MD in its SUM and gets all groups together, 3 + 5 + 15 = 23.
  EXPECT_EQ(PrimsOf(doc, u"AllSum"_s)[0]->text, u"23"_s);
}

TEST(RptPagination, StretchedTextGrowsItsBand) {
  TRptTemplate t;
  TRptBand& b = t.AddBand(TRptBandType::MasterData, u"MD"_s, 6);
  b.SetDataSet(u"从表"_s);
  TRptText* name = AddText(b, u"Name"_s, u"[从表.\"商品名称\"]"_s, 0, 20);
  name->SetStretch(true);
  auto rows = std::make_shared<TMemoryDataSource>(QStringList{u"SPMC"_s});
  rows->AppendRow({u"短"_s});
  // 42 wide characters in a 20 mm column must wrap onto several lines, while the short rows around
  // it keep the designed height of 6 mm.
  rows->AppendRow({QString(u"很长的商品名称"_s).repeated(6)});
  rows->AppendRow({u"短"_s});
  TRptEngine engine;
  engine.DataSets().Add(u"从表"_s, rows).SetAliases({u"SPMC=商品名称"_s});
  QString error;
  ASSERT_TRUE(engine.Prepare(t, &error));
  const auto& bands = engine.Document().pages[0].bands;
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_DOUBLE_EQ(bands[0].height, 6);
  EXPECT_GT(bands[1].height, 12);
  // The row after the stretched one must start at its grown bottom edge, or the two would overlap.
  EXPECT_DOUBLE_EQ(bands[2].top, bands[1].top + bands[1].height);
  EXPECT_DOUBLE_EQ(PrimsOf(engine.Document(), u"Name"_s)[1]->rect.height(), bands[1].height);
}

TEST(RptPagination, PagesTakeTheTemplatePaper) {
  TRptTemplate t = MakeDocumentTemplate();
  t.Page().SetCustomSize(241, 140);
  // Orientation is set next to each paper choice because the template is reused: landscape turns
  // the 210 x 297 sheet into a page of 297 x 210.
  t.Page().orientation = TRptOrientation::Portrait;
  const TRptDocument custom = Prepare(t, 3, 0);
  EXPECT_EQ(custom.pages[0].width, 241);
  EXPECT_EQ(custom.pages[0].height, 140);
  t.Page().SetPaper(u"A4"_s);
  t.Page().orientation = TRptOrientation::Landscape;
  // 30 rows are more than the first page can take, so the count below measures the room on the
  // page and not the amount of data.
  const TRptDocument land = Prepare(t, 30, 0);
  EXPECT_EQ(land.pages[0].width, 297);
  EXPECT_EQ(land.pages[0].height, 210);
  // 210 - 20 margins - 10 footer - 50 = 130 mm: 18 rows on the first page.
  EXPECT_EQ(BandOrder(land.pages[0]).count(u"DetailData1"_s), 18);
}

TEST(RptPagination, PageFooterSumsCoverTheirPage) {
  TRptTemplate t = MakeDocumentTemplate();
  // Placed at 100 mm, beside the page number that takes the first 100 mm of the footer.
  AddText(*t.FindBand(u"PageFooter1"_s), u"PageSum"_s, u"[SUM(从表.\"金额\")]/[COUNT(DetailData1)]"_s, 100, 90);
  const TRptDocument doc = Prepare(t, 40, 0);
  ASSERT_EQ(doc.PageCount(), 2);
  // Rows 1..31 on page 1, 32..40 on page 2.
  EXPECT_EQ(Texts(PrimsOf(doc, u"PageSum"_s)), (QStringList{u"496/31"_s, u"324/9"_s}));
}

// Saving and loading must lose nothing that affects printing, so both templates are prepared with
// the same 45 rows and compared primitive by primitive over two pages.
TEST(RptPagination, TemplateLoadedFromItsFilePrintsLikeTheOneBuiltInCode) {
  const TRptTemplate built = MakeDocumentTemplate();
  TRptTemplate loaded;
  QString error;
  ASSERT_TRUE(loaded.LoadFromBytes(built.SaveToBytes(), &error)) << error.toStdString();
  const TRptDocument a = Prepare(built, 45, 0), b = Prepare(loaded, 45, 0);
  ASSERT_EQ(a.PageCount(), b.PageCount());
  for (int i = 0; i < a.PageCount(); ++i) {
    // A fatal check, because the loop below indexes both lists with the same position.
    ASSERT_EQ(a.pages[i].primitives.size(), b.pages[i].primitives.size());
    for (size_t j = 0; j < a.pages[i].primitives.size(); ++j) {
      EXPECT_EQ(a.pages[i].primitives[j].text, b.pages[i].primitives[j].text);
      EXPECT_EQ(a.pages[i].primitives[j].rect, b.pages[i].primitives[j].rect);
    }
  }
}
