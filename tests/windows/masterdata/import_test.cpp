// Excel import over workbooks made by an independent writer (fixtures/make_fixtures.py).

#include "core/foundation/deflayouts.h"
#include "core/xls/xlsvalue.h"
#include "core/xls/xlswriter.h"
#include "data/quanxian.h"
#include "support/mdfixture.h"
#include "widgets/foundation/mystringgrid2.h"
#include "windows/masterdata/excelimport.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kFixtures = QString::fromUtf8(MD_FIXTURE_DIR) + u"/"_s;

TEST(XlsCellSql, ConversionByColumnType) {
  const XlsValue empty;
  struct Case {
    XlsValue v;
    TSuJuLeiXin_zv type;
    int decimals;
    std::optional<QString> sql;
  };
  const Case cases[] = {
      {XlsValue::OfText(u" O'Brien "_s), sjlxWb, -1, u"'O''Brien'"_s},
      {XlsValue::Of(XlsValueType::Number, 13912345678.0), sjlxWb, -1, u"'13912345678'"_s},
      {empty, sjlxWb, -1, u"''"_s},
      {XlsValue::Of(XlsValueType::Number, 3.14159), sjlxXs, 2, u"3.14"_s},
      {XlsValue::OfText(u"199.995"_s), sjlxXs, 2, u"200.00"_s},
      {XlsValue::OfText(u"十元"_s), sjlxXs, 2, std::nullopt},
      {XlsValue::OfText(u"1;delete from spzl"_s), sjlxXs, 2, std::nullopt},
      {empty, sjlxXs, 2, u"0.00"_s},
      {XlsValue::Of(XlsValueType::Integer, 42), sjlxZs, -1, u"42"_s},
      {XlsValue::Of(XlsValueType::Number, 4.5), sjlxZs, -1, std::nullopt},
      {empty, sjlxZs, -1, u"0"_s},
      {XlsValue::Of(XlsValueType::Number, 45352), sjlxRq, -1, u"'2024-3-1'"_s},
      {XlsValue::OfText(u"2024-03-01 08:09:10"_s), sjlxRqsj, -1, u"'2024-3-1 08:09:10'"_s},
      {XlsValue::OfText(u"不是日期"_s), sjlxRq, -1, std::nullopt},
      {empty, sjlxRq, -1, u"null"_s},
      {XlsValue::OfText(u"是"_s), sjlxLj, -1, u"1"_s},
      {XlsValue::OfText(u"maybe"_s), sjlxLj, -1, std::nullopt},
      {empty, sjlxLj, -1, u"0"_s},
  };
  for (const Case& c : cases) EXPECT_EQ(XlsCellSql(c.v, c.type, c.decimals), c.sql) << c.v.text.toStdString();
}

class ImportTest : public MdFixture {
 protected:
  std::unique_ptr<TFrmExcelImport> Dialog() {
    auto w = std::make_unique<TFrmExcelImport>();
    DefColsSangPinLb(w->Lbzd);
    w->TbName = u"spzl"_s;
    w->StName = u"spzl"_s;
    w->CmdFormHwnd = 77;
    w->FillGrid();
    return w;
  }
};

TEST_F(ImportTest, GridHasOneRowPerImportableColumnAndDefaultMapping) {
  auto w = Dialog();
  EXPECT_EQ(w->StrGrd1->RowCount(), 8);  // caption row + seven importable columns
  EXPECT_EQ(w->StrGrd1->Cells(1, 1), u"商品名称"_s);
  EXPECT_EQ(w->StrGrd1->Cells(1, 7), u"助记码"_s);
  ASSERT_TRUE(w->OpenWorkbook(kFixtures + u"goods.xls"_s));
  EXPECT_EQ(w->CbbTable->count(), 2);
  EXPECT_EQ(w->CbbTable->itemText(0), u"商品"_s);
  EXPECT_EQ(w->StrGrd1->Cells(2, 4), u"进价"_s);
  // A sheet without the fields: refused before anything is written.
  w->CbbTable->setCurrentIndex(1);
  w->btn2Click();
  EXPECT_EQ(ui.LastText(), u"第1个映射字段在Excel文件中不存在！"_s);
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 0);
}

TEST_F(ImportTest, GoodsWorkbookIsImported) {
  auto w = Dialog();
  ASSERT_TRUE(w->OpenWorkbook(kFixtures + u"goods.xls"_s));
  w->btn2Click();
  EXPECT_EQ(ui.LastText(), u"Excel文件共有：3 条数据，其中导入失败：0 条。"_s);
  const DataPacket p = Q(u"select id, spmc, xhgg, dw, jj, sj, bz, jm from spzl order by id"_s);
  ASSERT_EQ(p.RowCount(), 3);
  // Ids: the date, then the clock's hhnnsszzz as a number plus the row.
  EXPECT_EQ(p.rows[0][0].toString(), u"20240305101112346"_s);
  EXPECT_EQ(p.rows[2][0].toString(), u"20240305101112348"_s);
  EXPECT_EQ(p.rows[0][1].toString(), u"螺丝刀"_s);
  EXPECT_EQ(p.rows[0][6].toString(), u"2024-03-01"_s);
  EXPECT_EQ(p.rows[0][4].value<Decimal>(), D("12.5"));
  EXPECT_EQ(p.rows[0][5].value<Decimal>(), D("18.75"));
  EXPECT_EQ(p.rows[1][1].toString(), u"O'Brien 扳手"_s);
  EXPECT_EQ(p.rows[1][2].toString(), u"8'' 活动"_s);
  EXPECT_EQ(p.rows[1][4].value<Decimal>(), D("3.14"));
  EXPECT_EQ(p.rows[2][4].value<Decimal>(), D("199.99"));
  // One notice for the whole run.
  ASSERT_EQ(dm->fCmdList.CmdCount(), 1);
  TCommandInfo c;
  dm->fCmdList.First(c);
  EXPECT_EQ(c.MessageID, Cmd::RecordsImported);
  EXPECT_EQ(c.Par1.toString(), u"spzl"_s);
  EXPECT_EQ(c.CtrlFormHandle, 77);
}

TEST_F(ImportTest, BadCellFailsItsRowOnly) {
  Exec(u"insert into spzl (id, spmc, xhgg) values ('20240305101112349', '占位', '')"_s);
  auto w = Dialog();
  ASSERT_TRUE(w->OpenWorkbook(kFixtures + u"goods_badcell.xls"_s));
  w->btn2Click();
  // Row 3 has a price that is no number; row 4's id is taken already: both fail, the rest go in.
  EXPECT_EQ(w->LastRowCount, 4);
  EXPECT_EQ(w->LastFailCount, 2);
  // The failed rows are named by their worksheet row (the caption row is row 1).
  EXPECT_EQ(ui.LastText(), u"Excel文件共有：4 条数据，其中导入失败：2 条。失败的行：4,5"_s);
  EXPECT_EQ(Count(u"select count(*) from spzl where spmc in ('锤子', '钳子')"_s), 2);
  EXPECT_EQ(Count(u"select count(*) from spzl where spmc in ('卷尺', '胶带')"_s), 0);
}

TEST_F(ImportTest, SheetWithCaptionsOnlyImportsNothing) {
  auto w = Dialog();
  ASSERT_TRUE(w->OpenWorkbook(kFixtures + u"goods_headeronly.xls"_s));
  w->btn2Click();
  EXPECT_EQ(w->LastRowCount, 0);
  EXPECT_EQ(w->LastFailCount, 0);
  EXPECT_EQ(ui.LastText(), u"Excel文件共有：0 条数据，其中导入失败：0 条。"_s);
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 0);
  EXPECT_EQ(dm->fCmdList.CmdCount(), 0);
}

TEST_F(ImportTest, RefusalsWriteNothing) {
  auto w = Dialog();
  w->btn2Click();
  EXPECT_EQ(ui.LastText(), u"请打开一个Excel文件！"_s);

  const QString notXls = root.File(u"note.xls"_s);
  WriteFileBytes(notXls, "just text, not a workbook");
  for (const QString& f : {notXls, root.File(u"missing.xls"_s)}) {
    ui.Clear();
    EXPECT_FALSE(w->OpenWorkbook(f));
    ASSERT_EQ(ui.Texts(u"error"_s).size(), 1);
    EXPECT_TRUE(ui.Texts(u"error"_s)[0].startsWith(u"打开Excel文件时失败，请检查文件是否存在，或者是否是加密文件！"_s));
  }
  EXPECT_TRUE(Log().contains(u"201202061010"_s));

  // Without the add right of goods nothing is written.
  ASSERT_TRUE(w->OpenWorkbook(kFixtures + u"goods.xls"_s));
  QString q(115, u'1');
  q[84 - 1] = u'0';
  CurrentUser.QuanXian = q;
  w->btn2Click();
  EXPECT_EQ(ui.LastText(), u"当前用户没有“"_s + QuanXianCaption(84) + u"”权限！"_s);
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 0);
}

// The rows go in through one transaction: a trigger notes the transaction of every row that stays.
// The refused row in the middle (its id taken) is undone together with its trigger's note.
TEST_F(ImportTest, RowsShareOneTransactionAndARefusedRowIsUndoneAlone) {
  Exec(u"insert into spzl (id, spmc, xhgg) values ('20240305101112349', '占位', '')"_s);
  Exec(u"create table imp_tx (spmc varchar(100), tx bigint)"_s);
  Exec(
      u"create trigger imp_tx_bi for spzl before insert as begin "
      "insert into imp_tx values (new.spmc, current_transaction); end"_s);
  const int before = Count(u"select count(*) from imp_tx"_s);
  auto w = Dialog();
  ASSERT_TRUE(w->OpenWorkbook(kFixtures + u"goods_badcell.xls"_s));
  w->btn2Click();
  EXPECT_EQ(w->LastFailCount, 2);
  EXPECT_EQ(Count(u"select count(*) from imp_tx"_s) - before, 2);
  EXPECT_EQ(Count(u"select count(*) from imp_tx where spmc in ('锤子', '钳子')"_s), 2);
  EXPECT_EQ(Count(u"select count(distinct tx) from imp_tx where spmc in ('锤子', '钳子')"_s), 1);
  EXPECT_EQ(Count(u"select count(*) from imp_tx where spmc = '胶带'"_s), 0);
  EXPECT_EQ(dm->fCmdList.CmdCount(), 1);
}

// A transaction that cannot commit writes no row, and every row is reported as not imported.
TEST_F(ImportTest, FailedCommitCountsEveryRowFailed) {
  Exec(u"create exception imp_no 'refused'"_s);
  Exec(
      u"create trigger imp_commit on transaction commit as begin "
      "if (exists(select 1 from spzl where spmc = '螺丝刀')) then exception imp_no; end"_s);
  auto w = Dialog();
  ASSERT_TRUE(w->OpenWorkbook(kFixtures + u"goods.xls"_s));
  w->btn2Click();
  EXPECT_EQ(w->LastFailCount, 3);
  EXPECT_EQ(ui.LastText(), u"Excel文件共有：3 条数据，其中导入失败：3 条。失败的行：2,3,4"_s);
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 0);
  EXPECT_EQ(dm->fCmdList.CmdCount(), 0);
}

}  // namespace

// A cell longer than its column fails its row with the reason shown, before any statement of the
// row runs; the other rows go in, a text of exactly the column's length whole.
TEST_F(ImportTest, CellLongerThanItsColumnFailsItsRowWithTheReason) {
  const QString file = root.File(u"long.xls"_s);
  {
    XlsWorkbook book;
    XlsSheet& s = book.AddSheet(u"商品"_s);
    const QStringList head{u"商品名称"_s, u"型号规格"_s, u"单位"_s, u"进价"_s, u"售价"_s, u"备注"_s, u"助记码"_s};
    for (int c = 0; c < head.size(); ++c) s.SetText(0, c, head[c]);
    const QStringList rows[] = {
        {u"锤子"_s, u"1kg"_s, u"把"_s, u"20"_s, u"30"_s, QString(200, QChar(0x5907)), u"cz"_s},
        {u"钳子"_s, u"6寸"_s, u"把"_s, u"8"_s, u"12"_s, QString(201, QChar(0x957F)), u"qz"_s},
        {QString(101, QChar(0x540D)), u"5m"_s, u"个"_s, u"2"_s, u"4"_s, QString(), u"jc"_s},
    };
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < rows[r].size(); ++c) s.SetText(r + 1, c, rows[r][c]);
    QString err;
    ASSERT_TRUE(book.Save(file, &err)) << err.toStdString();
  }
  auto w = Dialog();
  w->show();
  ASSERT_TRUE(w->OpenWorkbook(file));
  QTest::mouseClick(w->btn2, Qt::LeftButton);
  EXPECT_EQ(w->LastFailCount, 2);
  EXPECT_EQ(ui.LastText(),
            u"Excel文件共有：3 条数据，其中导入失败：2 条。失败的行：3,4\r\n第3行：输入的文字太长，不能保存："
            "“长长长长长长长长长长长长…”共有 201 个字，这一项最多只能保存 200 个字，请删减后再保存！"_s);
  EXPECT_EQ(First(u"select char_length(bz) from spzl where spmc = '锤子'"_s).toInt(), 200);
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 1);
  EXPECT_FALSE(Log().contains(u"truncation"_s, Qt::CaseInsensitive));
}
