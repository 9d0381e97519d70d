/*
 * Prepares a document template with detail rows drawn from a ClientDataSet and checks the text it
 * yields. MakeDetails fills the set, AddClientDataSet offers it to the engine under a dataset name
 * with field=title pairs, and Prepare must run before Document is read.
 */
#include "report_fixture.h"

#include "core/foundation/decimal.h"
#include "core/report/reportclientdataset.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void MakeDetails(ClientDataSet& cds) {
  cds.FieldDefs = {{u"SPMC"_s, FieldType::String, 50}, {u"JE"_s, FieldType::Decimal, 0, 2}};
  cds.CreateDataSet();
  // Amounts are out of order on purpose: sorted as numbers they run 1.25, 2.50, 10, while as text
  // 10 would come before 2.50.
  const struct {
    const char* name;
    const char* je;
  } rows[] = {{"乙", "2.50"}, {"甲", "1.25"}, {"丙", "10"}};
  for (const auto& r : rows) {
    cds.Append();
    cds.FieldByName(u"SPMC"_s).SetAsString(QString::fromUtf8(r.name));
    cds.FieldByName(u"JE"_s).SetAsDecimal(*Decimal::Parse(QString::fromUtf8(r.je)));
    cds.Post();
  }
}

}  // namespace

TEST(RptClientDataSet, DocumentPrintsFromClientDataSetsInTheirViewOrder) {
  ClientDataSet cb;
  MakeDetails(cb);
  cb.SetIndexFieldNames(u"JE"_s);
  // Parks the cursor on the third record, so a print that moved it without restoring it would show
  // in RecNo.
  cb.Last();
  TRptEngine engine;
  FillDocumentData(engine, 0, 2);
  AddClientDataSet(engine.DataSets(), u"从表"_s, cb, {u"SPMC=商品名称"_s, u"JE=金额"_s});
  QString error;
  ASSERT_TRUE(engine.Prepare(MakeDocumentTemplate(), &error)) << error.toStdString();
  const TRptDocument& doc = engine.Document();
  QStringList names;
  for (const auto* p : PrimsOf(doc, u"DetName"_s)) names.append(p->text);
  EXPECT_EQ(names, (QStringList{u"甲"_s, u"乙"_s, u"丙"_s}));
  EXPECT_EQ(PrimsOf(doc, u"Total"_s)[0]->text, u"合计：13.75"_s);
  EXPECT_EQ(PrimsOf(doc, u"TotalDaXie"_s)[0]->text, u"壹拾叁元柒角伍分整"_s);
  // The dataset's own cursor is left where it was.
  EXPECT_EQ(cb.RecNo(), 3);
}

TEST(RptClientDataSet, ClosedDataSetPrintsNoRows) {
  ClientDataSet cb;
  MakeDetails(cb);
  cb.Close();
  TRptEngine engine;
  FillDocumentData(engine, 0, 0);
  AddClientDataSet(engine.DataSets(), u"从表"_s, cb, {u"SPMC=商品名称"_s, u"JE=金额"_s});
  QString error;
  ASSERT_TRUE(engine.Prepare(MakeDocumentTemplate(), &error));
  EXPECT_TRUE(PrimsOf(engine.Document(), u"DetName"_s).empty());
  // With no rows the total still prints, as a formatted zero.
  EXPECT_EQ(PrimsOf(engine.Document(), u"Total"_s)[0]->text, u"合计：0.00"_s);
}
