/*
 * Opens a dataset bound to a database connection against a two-row table. SQL text set on it is
 * fetched at open, XML can take the place of those rows until the close, and the inner client
 * dataset can be swapped for one that the caller owns.
 */
#include "db/mydataset.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class MyDataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    con_.Create(dir_.filePath(u"dymb.mdb"_s));
    fb::Transaction tr(con_);
    tr.Execute(u"create table dymb (bh integer not null primary key, mbm varchar(50), mblx integer)"_s);
    tr.Commit();
    // The table is committed before a second transaction fills it, since Firebird makes a new
    // table usable for inserts after the commit.
    fb::Transaction tr2(con_);
    tr2.Execute(u"insert into dymb values (1, '销售单', 10)"_s);
    tr2.Execute(u"insert into dymb values (2, '采购单', 20)"_s);
    tr2.Commit();
  }
  // Declared before the connection and so destroyed after it.
  QTemporaryDir dir_;
  fb::Connection con_;
};

TEST_F(MyDataSetTest, QueryThroughTheProviderAndReattachOnClose) {
  TMyDataSet q(con_);
  q.SetCommandText(u"select bh, mbm from dymb order by bh"_s);
  q.Open();
  q.First();
  EXPECT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.FieldByName(u"MBM"_s).AsString(), u"销售单"_s);
  EXPECT_TRUE(q.Locate(u"mbm"_s, u"采购单"_s));
  EXPECT_EQ(q.FieldByName(u"bh"_s).AsInteger(), 2);

  // Loaded from XML, then closed: the next open fetches through the provider again.
  DataPacket other = q.Data();
  other.rows.removeLast();
  q.SetXmlData(other.ToXml());
  EXPECT_EQ(q.RecordCount(), 1);
  q.Close();
  q.SetCommandText(u"select bh, mbm from dymb where mblx = 20"_s);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName(u"bh"_s).AsInteger(), 2);

  q.Close();
  q.SetCommandText(u"select nothing from dymb"_s);
  try {
    q.Open();
    FAIL();
  } catch (const fb::Error& e) {
    EXPECT_TRUE(e.Text().contains(u"NOTHING"_s)) << e.Text().toStdString();
  }
  // A failed open must leave the inner dataset closed.
  EXPECT_FALSE(q.Cds()->Active());
}

TEST_F(MyDataSetTest, ReplacedClientDatasetFetchesToo) {
  TMyDataSet q(con_);
  ClientDataSet mine;
  q.SetCds(&mine);
  q.SetCommandText(u"select count(*) n from dymb"_s);
  q.Open();
  EXPECT_EQ(mine.FieldByName(u"N"_s).AsInteger(), 2);
  // The caller's dataset is declared after q and dies first, so it is detached here.
  q.SetCds(nullptr);
  EXPECT_NE(q.Cds(), &mine);
}

}  // namespace
