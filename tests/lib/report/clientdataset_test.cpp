/*
 * Prints a document template from client datasets registered with a report engine under a name and
 * a list of field titles. The tests fill a detail dataset, prepare the template and read the
 * resulting text primitives back, checking row order, totals and the closed dataset.
 */
#include "report_fixture.h"

#include "foundation/core/decimal.h"
#include "lib/report/reportclientdataset.h"

#include <gtest/gtest.h>

namespace {

// The amounts are appended out of order. By value they sort as 1.25, 2.50, 10, while as text 10
// would come before 2.50; their sum is 13.75.
void MakeDetails(ClientDataSet& cds) {
  cds.FieldDefs = {{u"SPMC"_qs, FieldType::String, 50}, {u"JE"_qs, FieldType::Decimal, 0, 2}};
  cds.CreateDataSet();
  const struct { const char* name; const char* je; } rows[] = {{"乙", "2.50"}, {"甲", "1.25"}, {"丙", "10"}};
  for (const auto& r : rows) {
    cds.Append();
    cds.FieldByName(u"SPMC"_qs).SetAsString(QString::fromUtf8(r.name));
    cds.FieldByName(u"JE"_qs).SetAsDecimal(*Decimal::Parse(QString::fromUtf8(r.je)));
    cds.Post();
  }
}

}  // namespace

TEST(RptClientDataSet, DocumentPrintsFromClientDataSetsInTheirViewOrder) {
  ClientDataSet cb;
  MakeDetails(cb);
  cb.SetIndexFieldNames(u"JE"_qs);
  // Parks the cursor on record 3, so the check at the end can tell whether printing moved it.
  cb.Last();
  TRptEngine engine;
  FillDocumentData(engine, 0, 2);
  AddClientDataSet(engine.DataSets(), u"从表"_qs, cb, {u"SPMC=商品名称"_qs, u"JE=金额"_qs});
  QString error;
  ASSERT_TRUE(engine.Prepare(MakeDocumentTemplate(), &error)) << error.toStdString();
  const TRptDocument& doc = engine.Document();
  QStringList names;
  for (const auto* p : PrimsOf(doc, u"DetName"_qs)) names.append(p->text);
  EXPECT_EQ(names, (QStringList{u"甲"_qs, u"乙"_qs, u"丙"_qs}));
  EXPECT_EQ(PrimsOf(doc, u"Total"_qs)[0]->text, u"合计：13.75"_qs);
  EXPECT_EQ(PrimsOf(doc, u"TotalDaXie"_qs)[0]->text, u"壹拾叁元柒角伍分整"_qs);
  // The dataset's own cursor is left where it was.
  EXPECT_EQ(cb.RecNo(), 3);
}

TEST(RptClientDataSet, ClosedDataSetPrintsNoRows) {
  ClientDataSet cb;
  MakeDetails(cb);
  cb.Close();
  TRptEngine engine;
  FillDocumentData(engine, 0, 0);
  AddClientDataSet(engine.DataSets(), u"从表"_qs, cb, {u"SPMC=商品名称"_qs, u"JE=金额"_qs});
  QString error;
  ASSERT_TRUE(engine.Prepare(MakeDocumentTemplate(), &error));
  EXPECT_TRUE(PrimsOf(engine.Document(), u"DetName"_qs).empty());
  // With no rows the total still prints, as a formatted zero.
  EXPECT_EQ(PrimsOf(engine.Document(), u"Total"_qs)[0]->text, u"合计：0.00"_qs);
}
