/*
 * Checks the path from a column set to what the user sees: FormatCds turns column types into
 * display formats, SetCdsSortIndex turns the sort state into a dataset index, and a grid over the
 * dataset shows both. The tests share three small rows whose values are chosen so that rounding,
 * signs and order can be told apart.
 */
#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/listhelpers.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datasetmodel.h"
#include "widgets/grid/datagrid.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// xsws is the number of decimal places for a sjlxXs column: 2 leads to the format "0.00", and the
// default -1 to "0.", which has no decimals.
TColInfo_zv Col(const QString& f, TSuJuLeiXin_zv t, int xsws = -1) {
  TColInfo_zv c;
  c.DbZdm = f;
  c.CxXsm = f;
  c.Sjlx = t;
  c.XSWS = xsws;
  return c;
}

// Goods rows: name, price, date, date-time, count.
void Fill(ClientDataSet& cds) {
  // The natural order b, A, c matches none of the orders expected in the sort cases, so a sort
  // that did nothing would fail them.
  cds.FieldDefs = {{u"SPMC"_s, FieldType::String, 20},  {u"DJ"_s, FieldType::Decimal, 0, 4},
                   {u"YWRQ"_s, FieldType::Date},        {u"LRSJ"_s, FieldType::DateTime},
                   {u"SL"_s, FieldType::Decimal, 0, 4}, {u"XH"_s, FieldType::Integer}};
  cds.CreateDataSet();
  const struct {
    const char16_t* name;
    const char* dj;
    int day;
    const char* sl;
  } rows[] = {{u"b", "2.665", 3, "1"}, {u"A", "-0.5", 1, "2"}, {u"c", "10", 2, "-3.25"}};
  int xh = 1;
  for (const auto& r : rows) {
    cds.Append();
    cds.FieldByName(u"SPMC"_s).SetAsString(QString::fromUtf16(r.name));
    cds.FieldByName(u"DJ"_s).SetAsDecimal(*Decimal::Parse(QString::fromLatin1(r.dj)));
    cds.FieldByName(u"YWRQ"_s).SetAsDate(QDate(2024, 5, r.day));
    cds.FieldByName(u"LRSJ"_s).SetAsDateTime(QDateTime(QDate(2024, 5, r.day), QTime(8, 9, 10)));
    cds.FieldByName(u"SL"_s).SetAsDecimal(*Decimal::Parse(QString::fromLatin1(r.sl)));
    cds.FieldByName(u"XH"_s).SetAsInteger(xh++);
    cds.Post();
  }
  // Posting leaves the cursor on the last row; callers start from the first.
  cds.First();
}

// Lists the rows in the order of the current index, and leaves the cursor at the end.
QStringList Names(ClientDataSet& cds) {
  QStringList out;
  for (cds.First(); !cds.Eof(); cds.Next()) out << cds.FieldByName(u"SPMC"_s).AsString();
  return out;
}
}  // namespace

TEST(FormatCds, FormatsByColumnTypeIgnoringCase) {
  ClientDataSet cds;
  Fill(cds);
  TCols_zv s;
  // Some names are in lower case while the dataset's fields are in upper case, so matching must
  // ignore case.
  s.ColInfos = {Col(u"spmc"_s, sjlxWb),   Col(u"dj"_s, sjlxXs, 2),  Col(u"ywrq"_s, sjlxRq),
                Col(u"LRSJ"_s, sjlxRqsj), Col(u"SL"_s, sjlxXs, -1), Col(u"XH"_s, sjlxZs)};
  FormatCds(s, cds);
  EXPECT_EQ(cds.FieldByName(u"DJ"_s).DisplayFormat, u"0.00"_s);
  EXPECT_EQ(cds.FieldByName(u"YWRQ"_s).DisplayFormat, u"yyyy-mm-dd"_s);
  EXPECT_EQ(cds.FieldByName(u"LRSJ"_s).DisplayFormat, u"yyyy-mm-dd hh:nn:ss"_s);
  EXPECT_EQ(cds.FieldByName(u"SL"_s).DisplayFormat, u"0."_s);
  EXPECT_EQ(cds.FieldByName(u"SPMC"_s).DisplayFormat, QString());
  EXPECT_EQ(cds.FieldByName(u"XH"_s).DisplayFormat, QString());
  cds.First();
  // The first row's price 2.665 rounds half away from zero, to 2.67.
  EXPECT_EQ(cds.FieldByName(u"DJ"_s).DisplayText(), u"2.67"_s);
  EXPECT_EQ(cds.FieldByName(u"LRSJ"_s).DisplayText(), u"2024-05-03 08:09:10"_s);
}

TEST(SetCdsSortIndex, SortStateBecomesTheIndex) {
  ClientDataSet cds;
  Fill(cds);
  // The direction "up" is expected to sort downward: the dates 3, 2 and 1 May give b, c, A. For
  // the quantities 1, 2 and -3.25, "Desc" gives A, b, c.
  struct Case {
    TSortType type;
    QString field, value;
    QStringList fields, values;
    QStringList order;
  } cases[] = {
      {SingleFieldSort, u"spmc"_s, u"DESC"_s, {}, {}, {u"c"_s, u"b"_s, u"A"_s}},
      {SingleFieldSort, u"DJ"_s, u"ASC"_s, {}, {}, {u"A"_s, u"b"_s, u"c"_s}},  // ASC is ascending
      {SingleFieldSort, u"YWRQ"_s, u"up"_s, {}, {}, {u"b"_s, u"c"_s, u"A"_s}},
      {MuiltFieldSort, QString(), QString(), {u"sl"_s}, {u"Desc"_s}, {u"A"_s, u"b"_s, u"c"_s}},
      {MuiltFieldSort, QString(), QString(), {u"SL"_s, u"DJ"_s}, {u"asc"_s, u"desc"_s}, {u"c"_s, u"b"_s, u"A"_s}},
  };
  // The cases run on one dataset, so each one after the first also checks that the earlier index
  // under the same name is replaced.
  for (const auto& c : cases) {
    TCols_zv s;
    s.SortType = c.type;
    s.SortField = c.field;
    s.SortValue = c.value;
    s.SortFields = c.fields;
    s.SortValues = c.values;
    EXPECT_TRUE(SetCdsSortIndex(cds, s));
    EXPECT_EQ(cds.IndexName(), u"sortedna"_s);
    EXPECT_EQ(Names(cds), c.order) << c.field.toStdString() << c.fields.join(u',').toStdString();
  }
  // No sort field: no index, natural order.
  TCols_zv none;
  EXPECT_TRUE(SetCdsSortIndex(cds, none));
  EXPECT_EQ(cds.IndexName(), QString());
  EXPECT_FALSE(cds.IndexNames().contains(u"sortedna"_s));
  EXPECT_EQ(Names(cds), (QStringList{u"b"_s, u"A"_s, u"c"_s}));
  // A field the dataset lacks is refused and leaves no index.
  none.SortField = u"GONE"_s;
  EXPECT_FALSE(SetCdsSortIndex(cds, none));
  EXPECT_EQ(cds.IndexName(), QString());
}

TEST(GridOverDataset, FormattedCellsSortMarksAndFooter) {
  ClientDataSet cds;
  Fill(cds);
  TCols_zv s;
  s.ColInfos = {Col(u"SPMC"_s, sjlxWb), Col(u"DJ"_s, sjlxXs, 2), Col(u"SL"_s, sjlxXs, 2)};
  s.SortField = u"dj"_s;
  s.SortValue = u"asc"_s;
  FormatCds(s, cds);
  SetCdsSortIndex(cds, s);
  DatasetModel model(&cds);
  DataGrid g;
  FillDbgrdCol(s, &g);
  g.SetDataModel(&model);
  SetSortArrows(&g, s);
  ASSERT_EQ(g.RowCount(), 3);
  // The down arrow marks an ascending sort: the prices -0.5, 2.665 and 10 put A on top.
  EXPECT_EQ(g.ColumnTitle(1), u"DJ↓"_s);
  EXPECT_EQ(g.CellText(0, 0), u"A"_s);
  EXPECT_EQ(g.CellText(0, 1), u"-0.50"_s);
  g.SetFooterSum(2, 2);
  // 1 + 2 - 3.25 = -0.25, shown with two places.
  EXPECT_EQ(g.FooterText(2), u"-0.25"_s);
  // A title click re-sorts through the column set.
  ToggleSortField(&g, 1, s);
  // The toggle changes the column set; the rows move when the index is rebuilt from it. The price
  // now sorts descending, so c with 10 comes first, and the grid follows without being given its
  // model again.
  SetCdsSortIndex(cds, s);
  EXPECT_EQ(g.CellText(0, 0), u"c"_s);
}
