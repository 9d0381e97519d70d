/*
 * Checks the lookup frames for goods and for partners: the SELECT text, the limits on the row
 * count and, against a database, what is found, shown and stored. ChuShiHua() comes before
 * SetUi(), and names, paths or a changed table are set before SetUi(); after that a call of
 * ShiShiTiShi(text) fills Cds1, which DbGrd1 displays. A lookup that finds nothing still returns
 * true, while one that cannot run returns false and leaves a message. The row counts expected in
 * the database tests follow from the rows inserted in SetUp().
 */
#include "widgets/foundation/frashishitishi.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/inifile.h"
#include "core/foundation/queryservice.h"
#include "support/dmfixture.h"
#include "support/scriptedoperatorui.h"
#include "widgets/grid/datagrid.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both lists follow the column order of the frame's layout. Hidden columns are selected as well:
// ID is in the goods list although the grid does not show it.
const QString kGoodsSelect = u"select SPMC,XHGG,DW,JJ,SJ,BZ,LBBH,JM,ID,KCS"_s;
const QString kPartnerSelect = u"select DWMC,KHH,ZH,SH,LXR,LXDH,LXDZ,DZYX,BZ,LBBH,JM,ID,CZ,YSYE,YFYE"_s;

TEST(ShiShiTiShi, QueryTextForGoodsAndForPartnerWithQuote) {
  TFrmSangPinShiShiTiShi goods;
  ASSERT_TRUE(goods.ChuShiHua());
  goods.sName = u"SpSsTsTest"_s;
  // A folder that is not there, so that no stored layout can change the columns expected below.
  goods.fConfigPath = QDir::tempPath() + u"/no-such-folder-ssts/"_s;
  ASSERT_TRUE(goods.SetUi());
  // One like term per searched field, joined by or: three for goods, two for partners. Each term
  // carries its own escape clause, because escape applies to a single like.
  EXPECT_EQ(
      ShiShiTiShiSql(goods.Lbzd, goods.Stm, goods.fdNames, u"ab"_s, 10),
      kGoodsSelect +
          u" from spzl where spmc like '%ab%' escape '\\' or xhgg like '%ab%' escape '\\' or jm like '%ab%' escape '\\'  rows 1 to 10"_s);

  TFrmWangLaiDanWeiShiShiTiShi partner;
  ASSERT_TRUE(partner.ChuShiHua());
  partner.fConfigPath = goods.fConfigPath;
  ASSERT_TRUE(partner.SetUi());
  // The quote in o'k is doubled inside the SQL literal; a single one would end the literal after
  // the o.
  EXPECT_EQ(ShiShiTiShiSql(partner.Lbzd, partner.Stm, partner.fdNames, u"o'k"_s, 25),
            kPartnerSelect +
                u" from wldwzl where dwmc like '%o''k%' escape '\\' or jm like '%o''k%' escape '\\'  rows 1 to 25"_s);
}

TEST(ShiShiTiShi, RowLimitIsCutToOneToHundred) {
  // Covers both sides of each limit: values below 1 become 1 and values above 100 become 100.
  const struct { int in, out; } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {10, 10}, {100, 100}, {101, 100}, {5000, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(ClampShiShiTiShiHs(c.in), c.out) << c.in;
    // The SQL builder clamps the number itself, so a caller that passes -5 still gets rows 1 to 1.
    // An empty column set will do, as only the end of the text is compared.
    EXPECT_TRUE(ShiShiTiShiSql(TCols_zv(), u"spzl"_s, {u"spmc"_s}, u"a"_s, c.in)
                    .endsWith(u" rows 1 to "_s + QString::number(c.out)));
  }
  QTemporaryDir dir;
  const QString ini = dir.filePath(u"Set.Ini"_s);
  EXPECT_EQ(ReadShiShiTiShiHs(ini), 10);  // no file: the default
  const struct {
    const char* text;
    int rows;
  } files[] = {{"0", 1}, {"-3", 1}, {"15", 15}, {"250", 100}, {"abc", 10}};
  // Reading clamps too, but only numbers: 0 and -3 give 1, while abc is no number and gives the
  // default 10. Each round overwrites the same key.
  for (const auto& f : files) {
    IniFile file(ini);
    file.WriteString(u"sys"_s, u"ShiShiTiShiHangSu"_s, QString::fromLatin1(f.text));
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadShiShiTiShiHs(ini), f.rows) << f.text;
  }
}

TEST(ShiShiTiShi, WithoutAQueryServiceTheLookupFailsWithItsMessage) {
  // The test means something only while no query service is registered, so it stops here if one
  // is.
  ASSERT_EQ(QueryService(), nullptr);
  ScriptedOperatorUi ui;
  ScopedOperatorUi scoped(&ui);
  TFrmSangPinShiShiTiShi fra;
  fra.fConfigPath = QDir::tempPath() + u"/no-such-folder-ssts/"_s;
  ASSERT_TRUE(fra.ChuShiHua());
  ASSERT_TRUE(fra.SetUi());
  EXPECT_FALSE(fra.ShiShiTiShi(u"ab"_s));
  EXPECT_EQ(ui.LastText(), u"实时提示失败！"_s);
}

// An account set with goods and partners, the frames owned by a small window.
class ShiShiTiShiDb : public DmFixture {
 protected:
  // Xtsz is shared by all tests and some of them change the limit. The old value is taken when the
  // fixture object is built, before SetUp() runs, and TearDown() puts it back.
  int savedRows = Xtsz.ShiShiTiShiHs;

  void SetUp() override {
    DmFixture::SetUp();
    // A fatal failure in the base SetUp() returns only from that function, so without this check
    // the inserts would run on a fixture that is not ready.
    if (HasFatalFailure()) return;
    // The number is padded to two digits, giving ids 01 to 15 and names 商品ab01 to 商品ab15. The text
    // ab0 therefore matches 01 to 09, nine rows.
    for (int i = 1; i <= 15; ++i) {
      Exec(u"insert into spzl(id, spmc, xhgg, dw, jj, sj) values ('%1', '商品ab%1', 'X%1', '个', 1.5, 2.25)"_s.arg(
          i, 2, 10, QLatin1Char('0')));
    }
    // Goods 20 matches none of the texts searched for. Goods 21 is found by ab only through its jm
    // value xab, and by 助记 through its name.
    Exec(u"insert into spzl(id, spmc, xhgg, dw, jm) values ('20', '别的', 'Y', '个', 'zz')"_s);
    Exec(u"insert into spzl(id, spmc, xhgg, dw, jm) values ('21', '助记码找到', 'Y', '个', 'xab')"_s);
    // The two partners differ in the quote: 商行 finds both, o'k only p1.
    Exec(u"insert into wldwzl(id, dwmc) values ('p1', 'o''k 商行')"_s);
    Exec(u"insert into wldwzl(id, dwmc) values ('p2', 'ok 商行')"_s);
  }
  void TearDown() override {
    Xtsz.ShiShiTiShiHs = savedRows;
    DmFixture::TearDown();
  }
};

TEST_F(ShiShiTiShiDb, ListsAtMostTheRowLimitOfMatchingGoods) {
  Xtsz.ShiShiTiShiHs = 10;
  TFrmSangPinShiShiTiShi fra;
  fra.sName = u"SpSsTs"_s;
  ASSERT_TRUE(fra.ChuShiHua());
  ASSERT_TRUE(fra.SetUi());
  ASSERT_TRUE(fra.ShiShiTiShi(u"ab"_s)) << ui.LastText().toStdString();
  EXPECT_EQ(fra.Cds1->RecordCount(), 10);
  EXPECT_EQ(fra.DbGrd1->RowCount(), 10);
  // Decimals show as the layout says; the shown columns are the layout's.
  EXPECT_EQ(fra.Cds1->FieldByName(u"JJ"_s).DisplayFormat, u"0.00"_s);
  EXPECT_EQ(fra.Cds1->FieldByName(u"SJ"_s).DisplayText(), u"2.25"_s);
  EXPECT_TRUE(fra.DbGrd1->ColumnVisible(fra.DbGrd1->IndexOfField(u"SPMC"_s)));
  EXPECT_FALSE(fra.DbGrd1->ColumnVisible(fra.DbGrd1->IndexOfField(u"ID"_s)));

  // The limit is read at the time of the lookup: the same frame returns more rows without another
  // SetUi().
  Xtsz.ShiShiTiShiHs = 100;
  ASSERT_TRUE(fra.ShiShiTiShi(u"ab"_s));
  EXPECT_EQ(fra.Cds1->RecordCount(), 16);  // the 15 by name and one by its mnemonic
  ASSERT_TRUE(fra.ShiShiTiShi(u"助记"_s));
  ASSERT_EQ(fra.Cds1->RecordCount(), 1);
  EXPECT_EQ(fra.Cds1->FieldByName(u"ID"_s).AsString(), u"21"_s);

  // Down and Up move the list's current row.
  ASSERT_TRUE(fra.ShiShiTiShi(u"ab0"_s));
  ASSERT_EQ(fra.Cds1->RecordCount(), 9);
  // From record 1, two steps down and one up lead to record 2. RecNo() counts from 1 and
  // CurrentRow() from 0, hence 2 and 1.
  fra.Next();
  fra.Next();
  fra.prior();
  EXPECT_EQ(fra.Cds1->RecNo(), 2);
  EXPECT_EQ(fra.DbGrd1->CurrentRow(), 1);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ShiShiTiShiDb, PartnerTextWithQuoteIsSearchedLiterally) {
  TFrmWangLaiDanWeiShiShiTiShi fra;
  fra.sName = u"WldwSsTs"_s;
  ASSERT_TRUE(fra.ChuShiHua());
  ASSERT_TRUE(fra.SetUi());
  ASSERT_TRUE(fra.ShiShiTiShi(u"o'k"_s)) << ui.LastText().toStdString();
  ASSERT_EQ(fra.Cds1->RecordCount(), 1);
  EXPECT_EQ(fra.Cds1->FieldByName(u"ID"_s).AsString(), u"p1"_s);
  // The quotes are doubled, so the whole text is one search string that no name contains. The
  // lookup succeeds with no rows; if the first quote ended the literal, 1=1 would list all
  // partners.
  ASSERT_TRUE(fra.ShiShiTiShi(u"' or 1=1 or dwmc like '"_s));
  EXPECT_EQ(fra.Cds1->RecordCount(), 0);
}

TEST_F(ShiShiTiShiDb, WildcardsAreSearchedLiterally) {
  // In the database w1 holds a_b\c with one backslash and w2 holds axb\\c with two. Taken as
  // wildcards, 0% and a_b would match both rows instead of one.
  Exec(u"insert into wldwzl(id, dwmc) values ('w1', '100%棉 a_b\\c')"_s);
  Exec(u"insert into wldwzl(id, dwmc) values ('w2', '1000棉 axb\\\\c')"_s);
  TFrmWangLaiDanWeiShiShiTiShi fra;
  fra.sName = u"WldwSsTs"_s;
  ASSERT_TRUE(fra.ChuShiHua());
  ASSERT_TRUE(fra.SetUi());
  const struct {
    const char16_t* typed;
    int rows;
  } cases[] = {{u"%", 1}, {u"0%", 1}, {u"a_b", 1}, {u"_", 1}, {u"b\\c", 1}, {u"棉", 2}};
  // A lone % read as a wildcard would also count the two partners from SetUp(). The last case, 棉,
  // shows that both rows can be found at all.
  for (const auto& c : cases) {
    ASSERT_TRUE(fra.ShiShiTiShi(QString::fromUtf16(c.typed))) << ui.LastText().toStdString();
    EXPECT_EQ(fra.Cds1->RecordCount(), c.rows) << QString::fromUtf16(c.typed).toStdString();
  }
}

TEST_F(ShiShiTiShiDb, FailedLookupIsReported) {
  TFrmSangPinShiShiTiShi fra;
  ASSERT_TRUE(fra.ChuShiHua());
  // The query service is there this time and the statement itself fails, yet the operator gets the
  // same message as without a service.
  fra.Stm = u"no_such_table"_s;
  ASSERT_TRUE(fra.SetUi());
  EXPECT_FALSE(fra.ShiShiTiShi(u"ab"_s));
  EXPECT_EQ(ui.LastText(), u"实时提示失败！"_s);
}

TEST_F(ShiShiTiShiDb, LayoutFileIsSavedOnDestructionAndReadBack) {
  const QString file = ZtInfo.Path + u"SpSsTs_db1.db"_s;
  {
    // The layout is written by the destructor, so the frame lives in a block of its own and the
    // file is looked for after it.
    TFrmSangPinShiShiTiShi fra;
    fra.sName = u"SpSsTs"_s;
    ASSERT_TRUE(fra.ChuShiHua());
    ASSERT_TRUE(fra.SetUi());
    fra.DbGrd1->SetColumnWidth(fra.DbGrd1->IndexOfField(u"XHGG"_s), 133);
  }
  ASSERT_TRUE(QFile::exists(file));
  TFrmSangPinShiShiTiShi again;
  // The file name contains sName, so this frame must use the same one to find the stored width.
  again.sName = u"SpSsTs"_s;
  ASSERT_TRUE(again.ChuShiHua());
  ASSERT_TRUE(again.SetUi());
  EXPECT_EQ(again.DbGrd1->ColumnWidth(again.DbGrd1->IndexOfField(u"XHGG"_s)), 133);
  // A frame that never got its layout leaves the file alone.
  const QByteArray before = ReadFileBytes(file);
  {
    TFrmSangPinShiShiTiShi unset;
    unset.sName = u"SpSsTs"_s;
  }
  EXPECT_EQ(ReadFileBytes(file), before);
}

// The frame in a window with its owning edit and another control.
struct Owned {
  // The window is the parent of the edit, the button and the frame and deletes them, so the plain
  // pointers need no clean-up.
  QWidget window;
  QLineEdit* edit;
  QPushButton* other;
  TFrmWangLaiDanWeiShiShiTiShi* fra;
  Owned() {
    auto* layout = new QVBoxLayout(&window);
    edit = new QLineEdit(&window);
    other = new QPushButton(u"其它"_s, &window);
    layout->addWidget(edit);
    layout->addWidget(other);
    // The frame is not added to the layout, which leaves its geometry free for the setGeometry()
    // call in a test.
    fra = new TFrmWangLaiDanWeiShiShiTiShi(&window);
    fra->ChuShiHua();
    fra->SetUi();
    // Names the control that may take the focus without the frame hiding itself.
    fra->SetOwnered(edit);
    window.resize(700, 300);
    window.show();
    window.activateWindow();
    // Focus changes take effect only in an active window, so the constructor waits for that. It
    // uses EXPECT because ASSERT returns from the function and cannot stand in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

TEST_F(ShiShiTiShiDb, LeavingForTheOwningEditKeepsFrameOpenOtherwiseItHides) {
  Owned w;
  ASSERT_TRUE(w.fra->ShiShiTiShi(u"商行"_s));
  w.fra->show();
  // The frame counts as focused when the grid's inner view has the focus.
  w.fra->DbGrd1->View()->setFocus();
  ASSERT_TRUE(w.fra->IsFocused());
  w.edit->setFocus();
  EXPECT_TRUE(w.fra->isVisible());
  EXPECT_FALSE(w.fra->IsFocused());
  w.fra->DbGrd1->View()->setFocus();
  w.other->setFocus();
  EXPECT_FALSE(w.fra->isVisible());
  // The list follows the width the entry window gives the frame.
  w.fra->show();
  w.fra->setGeometry(0, 30, 400, 170);
  // In a frame of 400 x 170 the list leaves 1 pixel free at the left, right and bottom (1 + 398 =
  // 399, 14 + 155 = 169) and 14 at the top.
  EXPECT_EQ(w.fra->DbGrd1->geometry(), QRect(1, 14, 398, 155));
  EXPECT_EQ(w.fra->Btn1->geometry().right(), 397);
  // "×" hides it too.
  w.fra->show();
  w.fra->Btn1->click();
  EXPECT_FALSE(w.fra->isVisible());
}

TEST_F(ShiShiTiShiDb, EnterAndDoubleClickTakeTheRow) {
  Owned w;
  ASSERT_TRUE(w.fra->ShiShiTiShi(u"商行"_s));
  ASSERT_EQ(w.fra->Cds1->RecordCount(), 2);
  w.fra->show();
  QSignalSpy taken(w.fra, &TFraShiShiTiShiBase::EnterPressed);
  QTableView* view = w.fra->DbGrd1->View();
  // The view's double click, as a mouse gives it on the second row.
  emit view->doubleClicked(view->model()->index(1, w.fra->DbGrd1->IndexOfField(u"DWMC"_s)));
  ASSERT_EQ(taken.count(), 1);
  // The double click also moves the dataset: model row 1 is record 2, so the chosen row can be
  // read from Cds1.
  EXPECT_EQ(w.fra->Cds1->RecNo(), 2);
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(taken.count(), 2);
}

TEST_F(ShiShiTiShiDb, ColumnSettingsRebuildTheGridWhenSaved) {
  // Takes the place of the column dialog that btn13 opens, so no window has to be operated. It
  // counts its calls and answers with save.
  struct Scripted : TFrmSangPinShiShiTiShi {
    bool save = false;
    int runs = 0;
    bool RunColumnDialog(TCols_zv& cols) override {
      ++runs;
      // BZ is hidden in cols whatever is returned. The first click, with save false, must leave
      // the grid as it was; only the second may apply the change.
      cols.ColInfos[static_cast<size_t>(cols.IndexOfDbZdm(u"BZ"_s))].XSFS = lxsYinCang;
      return save;
    }
  } fra;
  ASSERT_TRUE(fra.ChuShiHua());
  ASSERT_TRUE(fra.SetUi());
  const int bz = fra.DbGrd1->IndexOfField(u"BZ"_s);
  ASSERT_TRUE(fra.DbGrd1->ColumnVisible(bz));
  fra.btn13->click();
  EXPECT_EQ(fra.runs, 1);
  EXPECT_TRUE(fra.DbGrd1->ColumnVisible(fra.DbGrd1->IndexOfField(u"BZ"_s)));
  fra.save = true;
  fra.btn13->click();
  // The index is looked up again after the click, because a rebuilt grid need not keep its column
  // numbers.
  EXPECT_FALSE(fra.DbGrd1->ColumnVisible(fra.DbGrd1->IndexOfField(u"BZ"_s)));
}

}  // namespace
