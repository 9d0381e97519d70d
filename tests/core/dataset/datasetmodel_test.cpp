/*
 * Checks that a table model mirrors a ClientDataSet: reads follow the dataset's index, filter and
 * open state, and writes end up posted in its rows. The tests change one side and look at the
 * other. A QAbstractItemModelTester in fatal mode stays attached to each model meanwhile, so row
 * signals that disagree with the row count abort the run.
 */
#include "core/dataset/datasetmodel.h"

#include "dataset_fixture.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The third row has a NULL DJ, which the display, edit and sort checks rely on.
DataPacket Rows() {
  DataPacket p;
  p.AddField(u"ID"_s, FieldType::Integer, 0, 0, true);
  p.AddField(u"SPMC"_s, FieldType::String, 40);
  p.AddField(u"DJ"_s, FieldType::Decimal, 0, 4);
  p.rows = {{IntV(1), u"甲"_s, DecV("1.5")}, {IntV(2), u"乙"_s, DecV("3")}, {IntV(3), u"丙"_s, QVariant()}};
  return p;
}

TEST(DatasetModelTest, ReadsThroughTheDatasetInViewOrder) {
  ClientDataSet ds;
  ds.SetData(Rows());
  DatasetModel model(&ds);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(model.rowCount(), 3);
  ASSERT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"SPMC"_s);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, DatasetModel::FieldNameRole).toString(), u"DJ"_s);
  EXPECT_EQ(model.headerData(0, Qt::Vertical).toInt(), 1);
  EXPECT_EQ(model.data(model.index(0, 2), DatasetModel::FieldNameRole).toString(), u"DJ"_s);

  // The lookup ignores case. The format shapes only the display text, 1.5 to 1.50, while EditRole
  // still returns the Decimal itself.
  ds.FieldByName(u"dj"_s).DisplayFormat = u"0.00"_s;
  EXPECT_EQ(model.data(model.index(0, 2)).toString(), u"1.50"_s);
  const QVariant raw = model.data(model.index(0, 2), Qt::EditRole);
  EXPECT_EQ(raw.metaType(), QMetaType::fromType<Decimal>());
  EXPECT_EQ(raw.value<Decimal>(), Dec("1.5"));
  EXPECT_FALSE(model.data(model.index(2, 2), Qt::EditRole).isValid());
  EXPECT_EQ(model.data(model.index(2, 2)).toString(), QString());
  // Without the second constructor argument the model is read-only, so it offers no edit flag and
  // refuses the write.
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.setData(model.index(0, 1), u"x"_s));

  // Rows follow the index and the filter.
  ds.AddIndex(u"sortedna"_s, u"DJ"_s, u"DJ"_s);
  // This index puts the largest DJ first: 3, 1.5, NULL, so the IDs read 2, 1, 3. Filtering out ID
  // 2 then leaves ID 1 on top.
  ds.SetIndexName(u"sortedna"_s);
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), u"2"_s);
  ds.SetFilter(u"ID <> 2"_s);
  ds.SetFiltered(true);
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), u"1"_s);
  ds.Close();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), 0);
  ds.SetData(Rows());
  EXPECT_EQ(model.rowCount(), 2);  // the filter stays in force
}

TEST(DatasetModelTest, EditableModelWritesThroughEditAndPost) {
  ClientDataSet ds;
  ds.SetData(Rows());
  DatasetModel model(&ds, true);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  EXPECT_TRUE(model.flags(model.index(1, 2)) & Qt::ItemIsEditable);
  // The text is converted to the field's Decimal and posted at once, hence the Browse state
  // afterwards.
  EXPECT_TRUE(model.setData(model.index(1, 2), u"7.25"_s));
  EXPECT_EQ(ds.State(), DataSetState::Browse);
  EXPECT_EQ(ds.Data().rows[1][2].value<Decimal>(), Dec("7.25"));
  EXPECT_GE(changed.count(), 1);
  EXPECT_FALSE(model.setData(model.index(1, 2), u"abc"_s));
  EXPECT_EQ(ds.Data().rows[1][2].value<Decimal>(), Dec("7.25"));
  // A read-only field overrides an editable model.
  ds.FieldByName(u"ID"_s).ReadOnly = true;
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.setData(model.index(0, 0), 5));

  // Appends and deletes arrive as row inserts and removals.
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  ds.Append();
  // The lock set above must be lifted before the new row can get its ID.
  ds.FieldByName(u"ID"_s).ReadOnly = false;
  ds.FieldByName(u"ID"_s).SetAsInteger(4);
  ds.Post();
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(model.rowCount(), 4);
  ds.First();
  ds.Delete();
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.data(model.index(0, 1)).toString(), u"乙"_s);
  // An edit in progress shows in the model.
  ds.Edit();
  ds.FieldByName(u"SPMC"_s).SetAsString(u"改"_s);
  EXPECT_EQ(model.data(model.index(0, 1)).toString(), u"改"_s);
  ds.Cancel();
  EXPECT_EQ(model.data(model.index(0, 1)).toString(), u"乙"_s);
}

TEST(DatasetModelTest, OutlivesItsDataset) {
  // Held by pointer so the dataset can be destroyed while the model still exists; the model must
  // then reset once and act as empty.
  auto ds = std::make_unique<ClientDataSet>();
  ds->SetData(Rows());
  DatasetModel model(ds.get());
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  ds.reset();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), 0);
  EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
}

}  // namespace
