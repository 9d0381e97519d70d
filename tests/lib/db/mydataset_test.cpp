/*
 * Checks a dataset that fetches through a provider from a live Firebird connection into a client
 * dataset. SetUp() commits two rows, and the tests set a command text, open, read fields and close
 * again before changing the query. They also cover data loaded from XML, a failing query, and a
 * client dataset supplied by the caller.
 */
#include "lib/db/mydataset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MyDataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    con_.Create(dir_.filePath(u"dymb.mdb"_qs));
    fb::Transaction tr(con_);
    tr.Execute(u"create table dymb (bh integer not null primary key, mbm varchar(50), mblx integer)"_qs);
    tr.Commit();
    fb::Transaction tr2(con_);
    tr2.Execute(u"insert into dymb values (1, '销售单', 10)"_qs);
    tr2.Execute(u"insert into dymb values (2, '采购单', 20)"_qs);
    tr2.Commit();
  }
  QTemporaryDir dir_;
  fb::Connection con_;
};

TEST_F(MyDataSetTest, QueryThroughTheProviderAndReattachOnClose) {
  TMyDataSet q(con_);
  q.SetCommandText(u"select bh, mbm from dymb order by bh"_qs);
  q.Open();
  q.First();
  EXPECT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.FieldByName(u"MBM"_qs).AsString(), u"销售单"_qs);
  EXPECT_TRUE(q.Locate(u"mbm"_qs, u"采购单"_qs));
  EXPECT_EQ(q.FieldByName(u"bh"_qs).AsInteger(), 2);

  // Loaded from XML, then closed: the next open fetches through the provider again.
  DataPacket other = q.Data();
  other.rows.removeLast();
  q.SetXmlData(other.ToXml());
  EXPECT_EQ(q.RecordCount(), 1);
  // The XML data held only bh 1. Getting bh 2 after this close shows that the row came from the
  // database.
  q.Close();
  q.SetCommandText(u"select bh, mbm from dymb where mblx = 20"_qs);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName(u"bh"_qs).AsInteger(), 2);

  q.Close();
  q.SetCommandText(u"select nothing from dymb"_qs);
  try {
    q.Open();
    FAIL();
  } catch (const fb::Error& e) {
    // Firebird folds unquoted names to upper case, so the message carries NOTHING and not the
    // spelling of the query.
    EXPECT_TRUE(e.Text().contains(u"NOTHING"_qs)) << e.Text().toStdString();
  }
  EXPECT_FALSE(q.Cds()->Active());
}

TEST_F(MyDataSetTest, ReplacedClientDatasetFetchesToo) {
  TMyDataSet q(con_);
  ClientDataSet mine;
  q.SetCds(&mine);
  q.SetCommandText(u"select count(*) n from dymb"_qs);
  q.Open();
  EXPECT_EQ(mine.FieldByName(u"N"_qs).AsInteger(), 2);
  // mine is declared after q and so is destroyed first; q has to let go of it before that.
  q.SetCds(nullptr);
  EXPECT_NE(q.Cds(), &mine);
}

}  // namespace
