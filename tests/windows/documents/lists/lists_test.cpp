// The document lists on a real account set: paging, filter and find, commands on the highlighted
// row, change notices and printing through the registry.

#include "core/foundation/deflayouts.h"
#include "core/foundation/inifile.h"
#include "data/quanxian.h"
#include "listfixture.h"
#include "support/operatorinput.h"
#include "windows/documents/listcount.h"
#include "windows/documents/listforms.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Drives the document list windows as an operator would, through their controls and commands, and
// checks the SQL they build, the rows they show and what ends up in the database. Documents are
// written through the data module first; Open then creates a window, runs its start-up and loads
// the first page. Messages, questions and input boxes are answered from the queues in ui, so
// answers must be set before the command that asks. Changes made elsewhere reach an open list as
// notices, which the tests send out with Broadcast or pass straight to ExecuteCmd.
class Lists : public ListFixture {};

// One document more than two full pages: 101 rows at 50 a page make 3 pages, the last holding a
// single row.
TEST_F(Lists, PagesOf101RowsAndThePageStatements) {
  for (int i = 0; i < 101; ++i) AddXsd();
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  EXPECT_EQ(w->fRecordCount, 101);
  EXPECT_EQ(w->fPagesCount, 3);
  EXPECT_EQ(w->CdsZb->RecordCount(), 50);
  EXPECT_EQ(w->StatusText(50), u"共101条. 50条/页.共3页第1页.当前页：50条"_s);
  EXPECT_EQ(w->RichEdit1->toPlainText(), u"共101条. 50条/页.共3页第1页.当前页：50条"_s);
  // Page 3 starts at (3 - 1) * 50 + 1 = 101 and is asked for up to 150, although only one row is
  // left. The database simply returns fewer.
  EXPECT_EQ(w->PageSql(3), w->Zbzd.GetSql() + u" from xsdzbst  order by DJBH DESC rows 101 to 150"_s);
  EXPECT_EQ(w->CountSqlPlain(), u"select count(*) as jls from xsdzbst "_s);
  // The first row is the highest number.
  EXPECT_EQ(w->CurrentValue(u"djbh"_s).toString(), First(u"select max(djbh) from xsdzb"_s).toString());
  w->LastPage();
  EXPECT_EQ(w->fCurrentPage, 3);
  EXPECT_EQ(w->CdsZb->RecordCount(), 1);
  EXPECT_EQ(w->RichEdit1->toPlainText(), u"共101条. 50条/页.共3页第3页.当前页：1条"_s);
  // On the last page the command gives the message and stays where it is.
  w->NextPage();
  EXPECT_EQ(ui.LastText(), u"当前已是最后一页!"_s);
  // The answers are used up in order: "x" is refused by the first GotoPage, and "2" serves the
  // second.
  ui.inputAnswers = {u"x"_s, u"2"_s};
  w->GotoPage();
  EXPECT_EQ(ui.LastText(), u"输入的值应该为1到总页数之间!"_s);
  w->GotoPage();
  EXPECT_EQ(w->fCurrentPage, 2);
  w->FirstPage();
  w->PriorPage();
  EXPECT_EQ(ui.LastText(), u"当前已是第一页!"_s);
  // After -1 is refused, 60 rows a page spread the 101 documents over 2 pages, with a full 60 on
  // the first.
  ui.inputAnswers = {u"-1"_s, u"60"_s};
  w->ChangePageSize();
  EXPECT_EQ(ui.LastText(), u"输入的值应该为大于0的整数!"_s);
  w->ChangePageSize();
  EXPECT_EQ(w->fPagesCount, 2);
  EXPECT_EQ(w->CdsZb->RecordCount(), 60);
  EXPECT_EQ(ui.Texts(u"input"_s).last(),
            u"请输入每页欲显示记录数。视电脑配置情况，建议取值1000以下。此值不宜过大，以免造成载入缓慢。"_s);
  // Title click: ascending on another column, then back.
  w->DbGrdEhZb->TitleClicked(u"DJBH"_s, 0);
  // The list starts out descending by DJBH, so one click on that title turns the order round and
  // brings the lowest number to the top.
  EXPECT_EQ(w->Zbzd.SortValue, u"asc"_s);
  EXPECT_EQ(w->CurrentValue(u"djbh"_s).toString(), First(u"select min(djbh) from xsdzb"_s).toString());
}

// An empty list has 0 pages but stands on page 1. Commands that need a highlighted row must stop
// with the message before opening any window or dialog.
TEST_F(Lists, NoRowsRefusesEveryCommandButAddAndNeverAsksForRowsBeforeTheFirst) {
  RegisterFakeEntry(u"TFrmXiaoSouDanXinXi"_s);
  AnswerModals([](QDialog*) {});
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  EXPECT_EQ(w->RichEdit1->toPlainText(), u"共0条. 50条/页.共0页第1页.当前页：0条"_s);
  const std::function<void()> commands[] = {
      [&] { w->ViewDanJu(); },       [&] { w->ModifyDanJu(); }, [&] { w->DeleteDanJu(); }, [&] { w->AuditDanJu(true); },
      [&] { w->AuditDanJu(false); }, [&] { w->PrintDanJu(); },  [&] { w->ExportExcel(); }};
  for (const auto& c : commands) {
    ui.Clear();
    c();
    EXPECT_EQ(ui.LastText(), u"当前没有可供操作的记录！"_s);
  }
  EXPECT_TRUE(opened.empty());
  // Going to the last page must not mean going to page 0, whose rows would begin at (0 - 1) * 50 +
  // 1 = -49.
  for (auto c : {&TFenYeCore::NextPage, &TFenYeCore::LastPage}) {
    ui.Clear();
    (w.get()->*c)();
    EXPECT_EQ(ui.LastText(), u"当前已是最后一页!"_s);
    EXPECT_EQ(w->fCurrentPage, 1);
  }
  ui.Clear();
  // A new document needs no highlighted row, so this command opens its entry window even here,
  // without a message.
  w->AddDanJu();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Lists, PageSizeFromIniBelowOneGivesFifty) {
  for (const QString& v : {u"0"_s, u"-5"_s}) {
    // The value is written before the window is created, because the page size is taken over while
    // it opens.
    IniWriteString(u"fRecordInAPage"_s, u"XsdGlSname"_s, v, ZtInfo.IniFile);
    auto w = Open<TFrmXiaoSouDanGuanLi>();
    EXPECT_EQ(w->fRecordInAPage, 50);
  }
}

TEST_F(Lists, FilterFragmentsAndTheirRows) {
  AddXsd(u"P1"_s, u"2024-3-5"_s);
  AddXsd(u"P2"_s, u"2024-3-4"_s);
  AddXsd(u"P2"_s, u"2024-2-1"_s);
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  ui.Clear();
  // Nothing is ticked yet, so the filter is refused and no condition comes into force.
  w->DoFilter();
  EXPECT_EQ(ui.LastText(), u"至少有一个查找条件！"_s);
  EXPECT_FALSE(w->FindActive());

  // The cases build on one another: each changes a few controls and inherits the rest. The second,
  // for instance, switches a radio button and relies on ChkShZt still being ticked, so they cannot
  // be reordered or run singly.
  struct Case {
    std::function<void()> set;
    QString condition;
    // Out of three documents, one of P1 and two of P2. "Not equal to O'Neil" gives all 3, because
    // the comparison takes the whole name and P2 is called O'Neil商行.
    int rows;
  } cases[] = {
      {[&] { w->ChkShZt->setChecked(true); }, u" where  (ysh = 1)"_s, 0},
      {[&] { w->RbWsh->setChecked(true); }, u" where  (ysh = 0)"_s, 3},
      {[&] {
         w->ChkShZt->setChecked(false);
         w->ChkJkZt->setChecked(true);
       },
       u" where  (yjq =0)"_s, 3},
      {[&] {
         // The earlier block has to be unticked, or its fragment would remain in the condition.
         w->ChkJkZt->setChecked(false);
         w->ChkWldw->setChecked(true);
         w->EdtWldw->setText(u"O'Neil"_s);
       },
       u" where (wldw  like '%O''Neil%' escape '\\')"_s, 2},
      {[&] { w->CbbWldwGx->setCurrentText(u"不等于"_s); }, u" where (wldw  <> 'O''Neil')"_s, 3},
      {[&] {
         w->CbbWldwGx->setCurrentText(u"等于"_s);
         w->EdtWldw->setText(u"O'Neil商行"_s);
         w->ChkYwrq->setChecked(true);
         // The preset sets the range to 2024-3-1 up to 2024-3-5. Of P2's two documents it keeps
         // that of 2024-3-4 and drops that of 2024-2-1.
         w->CbbRiQiDuan->setCurrentText(u"本月"_s);  // today is 2024-03-05
       },
       u" where (wldw  = 'O''Neil商行') and  (ywrq between '2024-3-1' and '2024-3-5')"_s, 1},
      {[&] {
         // With the partner block off, the March documents of both partners count, which gives 2.
         w->ChkWldw->setChecked(false);
         w->ChkJsr->setChecked(true);
         w->CbbJsrGx->setCurrentText(u"不包含"_s);
         w->EdtJsr->setText(u"无此人"_s);
       },
       u" where (jsr  not like '%无此人%' escape '\\') and  (ywrq between '2024-3-1' and '2024-3-5')"_s, 2},
  };
  for (const Case& c : cases) {
    c.set();
    const auto cond = w->FilterCondition();
    // No value would mean that the filter was refused; dereferencing it below needs this check
    // first.
    ASSERT_TRUE(cond);
    EXPECT_EQ(*cond, c.condition);
    w->DoFilter();
    EXPECT_EQ(w->fSqlTiaoJian, c.condition);
    EXPECT_EQ(w->fRecordCount, c.rows) << c.condition.toStdString();
    EXPECT_TRUE(w->FindActive());
    EXPECT_TRUE(w->btnCloseFind->isVisibleTo(w.get()));
  }
  // Closing the find drops the condition and reloads, so all 3 documents are back and the button
  // to close it disappears.
  w->CloseFind();
  EXPECT_EQ(w->fRecordCount, 3);
  EXPECT_FALSE(w->btnCloseFind->isVisibleTo(w.get()));
}

TEST_F(Lists, FilterBlocksShownPerList) {
  auto stock = Open<TFrmSangPinCuKuDanGuanLi>();
  // The hidden block is the parent of the check box. isHidden asks for the widget's own setting
  // and does not depend on whether the window is on screen.
  EXPECT_TRUE(stock->ChkWldw->parentWidget()->isHidden());
  EXPECT_TRUE(stock->ChkJkZt->parentWidget()->isHidden());
  auto receipt = Open<TFrmSouKuanDanGuanLi>();
  EXPECT_FALSE(receipt->ChkWldw->parentWidget()->isHidden());
  EXPECT_TRUE(receipt->ChkJkZt->parentWidget()->isHidden());
  // A block that is not shown never enters the condition.
  stock->ChkJkZt->setChecked(true);
  // ChkShZt belongs to a block that this list does show, so its fragment must stand alone in the
  // result, without one from ChkJkZt.
  stock->ChkShZt->setChecked(true);
  EXPECT_EQ(stock->FilterCondition().value_or(QString()), u" where  (ysh = 1)"_s);
  stock->DoFilter();
  EXPECT_EQ(stock->fRecordCount, 0);
}

// Weeks begin on Sunday: for Tuesday 2024-3-5 the current week starts on 3-3. A preset with a
// number means the one period that far back, not the span since then, so 前3周 is 3-3 less 21 days,
// 2024-2-11 to 2-17. Current periods end today, past ones on their last day.
TEST_F(Lists, DatePresetsForFixedDays) {
  // The days are chosen for their edges: a plain weekday, the leap day at the end of February, and
  // a Sunday, on which the current week is a single day long.
  const QDate tuesday(2024, 3, 5), monthEnd(2024, 2, 29), sunday(2024, 3, 10);
  struct Case {
    QDate today;
    const char16_t* preset;
    QDate from, to;
  } cases[] = {
      {tuesday, u"今天", tuesday, tuesday},
      {tuesday, u"昨天", QDate(2024, 3, 4), QDate(2024, 3, 4)},
      {tuesday, u"前天", QDate(2024, 3, 3), QDate(2024, 3, 3)},
      {tuesday, u"本周", QDate(2024, 3, 3), tuesday},
      {tuesday, u"前1周", QDate(2024, 2, 25), QDate(2024, 3, 2)},
      {tuesday, u"前3周", QDate(2024, 2, 11), QDate(2024, 2, 17)},
      {tuesday, u"本月", QDate(2024, 3, 1), tuesday},
      {tuesday, u"前1月", QDate(2024, 2, 1), QDate(2024, 2, 29)},
      {tuesday, u"前3月", QDate(2023, 12, 1), QDate(2023, 12, 31)},
      {tuesday, u"今年", QDate(2024, 1, 1), tuesday},
      {tuesday, u"前2年", QDate(2022, 1, 1), QDate(2022, 12, 31)},
      {monthEnd, u"本月", QDate(2024, 2, 1), monthEnd},
      {monthEnd, u"前1月", QDate(2024, 1, 1), QDate(2024, 1, 31)},
      {monthEnd, u"前2月", QDate(2023, 12, 1), QDate(2023, 12, 31)},
      {monthEnd, u"本周", QDate(2024, 2, 25), monthEnd},
      {monthEnd, u"前1年", QDate(2023, 1, 1), QDate(2023, 12, 31)},
      {sunday, u"本周", sunday, sunday},
      {sunday, u"前1周", QDate(2024, 3, 3), QDate(2024, 3, 9)},
      {sunday, u"前2周", QDate(2024, 2, 25), QDate(2024, 3, 2)},
      {sunday, u"前3年", QDate(2021, 1, 1), QDate(2021, 12, 31)},
  };
  for (const Case& c : cases) {
    // The function is static and is given today's date, so the table runs without a window or the
    // clock.
    const auto [from, to] = TFrmDanJuGuanLiBase::RiQiDuan(QString::fromUtf16(c.preset), c.today);
    EXPECT_EQ(from, c.from) << QString::fromUtf16(c.preset).toStdString() << " " << c.today.toString().toStdString();
    EXPECT_EQ(to, c.to) << QString::fromUtf16(c.preset).toStdString() << " " << c.today.toString().toStdString();
  }
  // The window applies the preset from the clock.
  clock.Set(QDateTime(sunday, QTime(9, 0)));
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  EXPECT_EQ(w->DtpQr->date(), QDate(2024, 3, 1));
  EXPECT_EQ(w->DtpZr->date(), sunday);
  // Choosing another preset moves both date boxes at once, before any filter is run.
  w->CbbRiQiDuan->setCurrentText(u"前1周"_s);
  EXPECT_EQ(w->DtpQr->date(), QDate(2024, 3, 3));
  EXPECT_EQ(w->DtpZr->date(), QDate(2024, 3, 9));
}

TEST_F(Lists, QuickFindTakesTheColumnByFieldAndChecksItsValue) {
  AddXsd(u"P1"_s);
  AddXsd(u"P2"_s);
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  // Always-hidden columns (LSH, WLDWID, ...) are not offered, so positions differ from the set's.
  EXPECT_EQ(w->cbb1->findText(u"LSH"_s), -1);
  EXPECT_EQ(w->cbb1->itemText(0), u"单据编号"_s);
  // A caption that is not found gives index -1, which the ASSERT reports. It leaves only the
  // lambda, so the test itself carries on.
  auto choose = [&](const QString& caption) {
    w->cbb1->setCurrentIndex(w->cbb1->findText(caption));
    ASSERT_GE(w->cbb1->currentIndex(), 0) << caption.toStdString();
  };
  choose(u"往来单位"_s);
  // The relation offered first depends on the column's type: "contains" for text, "=" for the
  // amount further down.
  EXPECT_EQ(w->cbb2->currentText(), u"包含"_s);
  w->Edt1->setText(u"O'Neil"_s);
  w->DoFind();
  EXPECT_EQ(w->fSqlTiaoJian, u" where  WLDW like '%O''Neil%' escape '\\'"_s);
  EXPECT_EQ(w->fRecordCount, 1);
  EXPECT_TRUE(w->btnCloseFind->isVisibleTo(w.get()));

  choose(u"单据金额"_s);
  EXPECT_EQ(w->cbb2->currentText(), u"="_s);
  // A number goes into the statement without quotes, so any text that is not purely a number has
  // to be refused, such as the one with "or". The last value is well formed and refused all the
  // same.
  for (const QString& bad : {u"10 or 1=1"_s, u"abc"_s, u"-9987567899"_s}) {
    ui.Clear();
    w->Edt1->setText(bad);
    w->DoFind();
    EXPECT_EQ(ui.LastText(), u"请输入正确的“数字”"_s) << bad.toStdString();
    // A refused input leaves the condition of the last successful find in force.
    EXPECT_EQ(w->fSqlTiaoJian, u" where  WLDW like '%O''Neil%' escape '\\'"_s);
  }
  // The blanks are trimmed in the box itself, whereas the statement gets the number in its short
  // form, 10.5. Both documents have the amount 10 and are found.
  w->Edt1->setText(u" 10.50 "_s);
  w->cbb2->setCurrentText(u"<"_s);
  w->DoFind();
  EXPECT_EQ(w->fSqlTiaoJian, u" where  DJJE < 10.5"_s);
  EXPECT_EQ(w->Edt1->text(), u"10.50"_s);
  EXPECT_EQ(w->fRecordCount, 2);

  choose(u"已审核"_s);
  // A yes/no column has nothing to type: the relation carries the value, and "=假" becomes 0.
  EXPECT_FALSE(w->Edt1->isEnabled());
  w->cbb2->setCurrentText(u"=假"_s);
  w->DoFind();
  EXPECT_EQ(w->fSqlTiaoJian, u" where YSH = 0"_s);

  choose(u"业务日期"_s);
  // For a date column the date box takes the place of the text box.
  EXPECT_TRUE(w->dtp1->isVisibleTo(w.get()));
  EXPECT_FALSE(w->Edt1->isVisibleTo(w.get()));
  w->dtp1->setDateTime(QDateTime(QDate(2024, 3, 5), QTime()));
  w->DoFind();
  // This literal has leading zeros, unlike the ones the filter panel writes, such as '2024-3-5'.
  EXPECT_EQ(w->fSqlTiaoJian, u" where  YWRQ = '2024-03-05'"_s);
  EXPECT_EQ(w->fRecordCount, 2);
}

// The typed partner is trimmed, as the reports' panels do: blanks around it find what it names.
TEST_F(Lists, TypedPartnerIsTrimmedBeforeItIsCompared) {
  AddXsd(u"P1"_s);
  AddXsd(u"P2"_s);
  AddXsd(u"P2"_s);
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  // On the box itself: a check box takes clicks on its box and text only.
  QTest::mouseClick(w->ChkWldw, Qt::LeftButton, {}, QPoint(6, w->ChkWldw->height() / 2));
  // All the cases below rest on this tick, so the test stops here if the click missed the box.
  ASSERT_TRUE(w->ChkWldw->isChecked());
  const struct {
    const char16_t* relation;
    const char16_t* typed;
    // One document belongs to 甲公司 and two to the other partner. If the blanks were kept, the four
    // cases would give 0, 3, 0 and 3 rows instead of 1, 2, 1 and 2.
    int rows;
  } cases[] = {
      {u"包含", u" 甲", 1},
      {u"不包含", u"甲 ", 2},
      {u"等于", u"  甲公司 ", 1},
      {u"不等于", u" 甲公司", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.relation).toStdString());
    w->CbbWldwGx->setCurrentText(QString::fromUtf16(c.relation));
    op::Type(w->EdtWldw, QString::fromUtf16(c.typed));
    op::Click(w->btnFilter);
    EXPECT_EQ(w->fRecordCount, c.rows) << w->fSqlTiaoJian.toStdString();
  }
}

TEST_F(Lists, AFailedLoadKeepsThePreviousCondition) {
  AddXsd(u"P1"_s);
  AddXsd(u"P2"_s);
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  w->ChkWldw->setChecked(true);
  w->EdtWldw->setText(u"甲"_s);
  w->DoFilter();
  ASSERT_EQ(w->fRecordCount, 1);
  // This is the condition to which the window has to return after the failed read.
  const QString good = w->fSqlTiaoJian;
  // A layout column the view does not have makes every read fail.
  TColInfo_zv bad;
  bad.DbZdm = u"NOSUCH"_s;
  bad.CxXsm = u"无此列"_s;
  // The column is added to the layout, from which the select list is built, and to the find box,
  // so that it can also be chosen for the condition.
  w->Zbzd.ColInfos.push_back(bad);
  w->cbb1->addItem(bad.CxXsm, bad.DbZdm);
  w->cbb1->setCurrentIndex(w->cbb1->count() - 1);
  w->Edt1->setText(u"x"_s);
  // By the time the read fails, the new condition has been built. It must not stay behind, or
  // paging would go on with a condition whose rows were never shown.
  w->DoFind();
  EXPECT_EQ(w->fSqlTiaoJian, good);
  EXPECT_TRUE(w->btnCloseFind->isVisibleTo(w.get()));
  // The layout is repaired first, since any read would fail until then. The reload then gives 1
  // row, which proves that the old filter is still applied and not the whole list of 2.
  w->Zbzd.ColInfos.pop_back();
  EXPECT_TRUE(w->LoadPage(1));
  EXPECT_EQ(w->fRecordCount, 1);
  w->CloseFind();
  EXPECT_EQ(w->fRecordCount, 2);
}

TEST_F(Lists, CommandsActOnTheHighlightedRow) {
  // The document acted on is the middle one, so a command that wrongly took the first or last row
  // would show up in either sort order.
  const QString a = AddXsd(), b = AddXsd(), c = AddXsd();
  RegisterFakeEntry(u"TFrmXiaoSouDanXinXi"_s);
  std::vector<std::pair<int, QString>> seen;
  // The mode and key are noted while the window is open, because the window no longer exists after
  // the command returns.
  AnswerModals([&](QDialog* d) {
    if (auto* f = qobject_cast<FakeXinXi*>(d)) seen.push_back({f->Mode, f->Lsh});
  });
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  // The row is looked up by key, as its position depends on the sort order.
  const int rowB = RowOf(*w, b);
  w->DbGrdEhZb->SetCurrentRow(rowB);
  w->ViewDanJu();
  w->ModifyDanJu();
  w->AddDanJu();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (std::pair<int, QString>{XsMode::View, b}));
  EXPECT_EQ(seen[1], (std::pair<int, QString>{XsMode::Modify, b}));
  // A new document must not carry over the key of the highlighted row.
  EXPECT_EQ(seen[2], (std::pair<int, QString>{XsMode::Add, QString()}));
  // The entry window is given the handle of the list that opened it, by which a later notice can
  // be traced back to this list.
  EXPECT_EQ(opened.back().CmdFormHwnd, w->Handle());

  w->AuditDanJu(true);
  EXPECT_EQ(ui.LastText(), u"单据审核成功！"_s);
  EXPECT_EQ(Count(u"select ysh from xsdzb where lsh = '"_s + b + u"'"_s), 1);
  EXPECT_EQ(Count(u"select count(*) from xsdzb where ysh = 1"_s), 1);
  // The audit books the goods out: the document's single row has quantity 1, so the stock falls
  // from 1000 to 999. The reversal further down must restore 1000.
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D("999"));
  Broadcast();
  EXPECT_EQ(w->CurrentValue(u"lsh"_s).toString(), b);
  EXPECT_EQ(w->CurrentValue(u"ysh"_s).toInt(), 1);
  ui.Clear();
  w->ModifyDanJu();
  EXPECT_EQ(ui.LastText(), u"单据已审核，如需修改请先反审本单！"_s);
  // Still three windows in all, so the audited document was refused before an entry window opened.
  EXPECT_EQ(seen.size(), 3u);
  w->AuditDanJu(false);
  EXPECT_EQ(ui.LastText(), u"单据反审成功！"_s);
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D("1000"));

  // Delete only on an explicit Yes.
  for (int answer : {kIdNo, 2, 0}) {
    ui.yesNoAnswers = {answer};
    w->DeleteDanJu();
    EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 3) << answer;
  }
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text, u"此操作将彻底从数据库中删除本单据，不可恢复！！！"_s);
  EXPECT_TRUE(ui.shown.back().defaultNo);  // Enter answers No
  ui.yesNoAnswers = {kIdYes};
  w->DeleteDanJu();
  EXPECT_EQ(ui.LastText(), u"单据删除成功！"_s);
  EXPECT_EQ(Count(u"select count(*) from xsdzb where lsh = '"_s + b + u"'"_s), 0);
  EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 2);
  Broadcast();
  EXPECT_EQ(w->fRecordCount, 2);
  EXPECT_EQ(RowOf(*w, b), -1);
  EXPECT_EQ(w->RichEdit1->toPlainText(), u"共2条. 50条/页.共1页第1页.当前页：2条"_s);
  Q_UNUSED(a)
  Q_UNUSED(c)
}

TEST_F(Lists, AuditFailureShowsTheReasonAndRightsAreChecked) {
  const QString xs = AddXsd();
  // A receipt without rows cannot be audited.
  AddDoc(
      u"insert into skdzb(lsh, djbh, wldwid, jsrid, lryid, dzje, ywrq) values (||L|S|H||, ||D|J|B|H||, "
      u"'P1', '1', '1', 0, '2024-3-5')"_s,
      {}, u"skdzbst"_s);
  auto sk = Open<TFrmSouKuanDanGuanLi>();
  // The audit below acts on the highlighted row, so the receipt has to be in the list first.
  ASSERT_EQ(sk->fRecordCount, 1);
  sk->AuditDanJu(true);
  EXPECT_EQ(ui.LastText(), u"单据审核失败！此单据没有详单！"_s);

  // An operator without the audit and delete rights of sales-out documents.
  QString qx = CurrentUser.QuanXian;
  // The positions in the rights string count from 1 and the characters of a QString from 0, hence
  // the - 1.
  qx[QxPos::Document(2, QxPos::Audit) - 1] = u'0';
  qx[QxPos::Document(2, QxPos::Delete) - 1] = u'0';
  // The rights are changed both in the database and in the logged-in user, so the two agree
  // wherever the check reads them.
  Exec(u"update ygzl set qx = '"_s + qx + u"' where id = '"_s + CurrentUser.ID + u"'"_s);
  CurrentUser.QuanXian = qx;
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  w->AuditDanJu(true);
  EXPECT_EQ(ui.LastText(), u"当前用户没有“销售出库单审核”权限！"_s);
  // Yes is answered in advance, so a document that survives owes it to the missing right and not
  // to the answer.
  ui.yesNoAnswers = {kIdYes};
  w->DeleteDanJu();
  EXPECT_EQ(ui.LastText(), u"当前用户没有“销售出库单删除”权限！"_s);
  EXPECT_EQ(Count(u"select count(*) from xsdzb where lsh = '"_s + xs + u"' and ysh = 0"_s), 1);
}

TEST_F(Lists, NoticesUpdateRowsInPlace) {
  const QString a = AddXsd(), b = AddXsd();
  RegisterFakeEntry(u"TFrmXiaoSouDanXinXi"_s);
  // The fake entry window saves a new document as the real one does, with the list's handle.
  AnswerModals([&](QDialog* d) {
    auto* f = qobject_cast<FakeXinXi*>(d);
    // The handler is called for any modal dialog. Others, and entry windows opened to view or
    // modify, are left alone.
    if (!f || f->Mode != XsMode::Add) return;
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordAdded;
    // The view is spelled with a capital here and in lower case elsewhere; the lists still have to
    // recognise it as their own.
    cmd.Par1 = u"Xsdzbst"_s;
    // With this handle the list that opened the window can tell its own new document from one
    // added elsewhere, and move its highlight there.
    cmd.CtrlFormHandle = f->CmdFormHwnd;
    QString err, lsh;
    clock.AdvanceMs(3);
    ASSERT_TRUE(dm->dmDjbcA({TradeSql(u"xsdzb"_s, 4, u"P1"_s, u"2024-3-5"_s)},
                            {u"select * from xsdzbst where lsh = '||L|S|H||'"_s}, TDjQx::Of(QxPos::XiaoSouDan).DjTjQx,
                            cmd, u"xsdzbst"_s, err, lsh));
  });
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  auto other = Open<TFrmXiaoSouDanGuanLi>();
  // A row other than the new one is highlighted, so a highlight that jumps in the second list
  // would be noticed.
  other->DbGrdEhZb->SetCurrentRow(RowOf(*other, a));
  w->AddDanJu();
  Broadcast();
  EXPECT_EQ(w->fRecordCount, 3);
  EXPECT_EQ(w->CdsZb->RecordCount(), 3);
  EXPECT_EQ(other->fRecordCount, 3);
  // The list that opened the window shows the new row; another list stays where it was.
  const QString added = First(u"select max(lsh) from xsdzb"_s).toString();
  EXPECT_EQ(w->CurrentValue(u"lsh"_s).toString(), added);
  EXPECT_EQ(w->DbGrdEhZb->CurrentRow(), RowOf(*w, added));
  EXPECT_EQ(other->CurrentValue(u"lsh"_s).toString(), a);
  EXPECT_EQ(other->DbGrdEhZb->CurrentRow(), RowOf(*other, a));

  // While a filter is in force nothing is appended.
  other->ChkShZt->setChecked(true);
  other->RbWsh->setChecked(true);
  // The new document would even match this filter, being unaudited, but the filtered list stays at
  // 3 while the unfiltered one goes to 4.
  other->DoFilter();
  ASSERT_EQ(other->fRecordCount, 3);
  w->AddDanJu();
  Broadcast();
  EXPECT_EQ(w->fRecordCount, 4);
  EXPECT_EQ(other->fRecordCount, 3);
  EXPECT_EQ(other->CdsZb->RecordCount(), 3);

  // An audit from one list updates the audited column in every list; a delete removes the row.
  w->DbGrdEhZb->SetCurrentRow(RowOf(*w, b));
  w->AuditDanJu(true);
  Broadcast();
  EXPECT_EQ(other->CdsZb->Lookup(u"lsh"_s, b, u"ysh"_s).toInt(), 1);
  EXPECT_EQ(w->CdsZb->Lookup(u"lsh"_s, b, u"ysh"_s).toInt(), 1);
  // The audit is taken back so that the delete works on an unaudited document.
  w->AuditDanJu(false);
  ui.yesNoAnswers = {kIdYes};
  w->DeleteDanJu();
  Broadcast();
  EXPECT_EQ(w->fRecordCount, 3);
  // Unlike an addition, a delete also takes effect under a filter: this list falls from 3 to 2,
  // the other from 4 to 3.
  EXPECT_EQ(other->fRecordCount, 2);
  EXPECT_EQ(RowOf(*other, b), -1);
  // Another view's notice changes nothing.
  TCommandInfo foreign;
  foreign.MessageID = Cmd::RecordDeleted;
  foreign.Par1 = u"xsthdzbst"_s;
  // The key is one that this list does show, so nothing but the view's name keeps the row from
  // being removed.
  foreign.Par2 = a;
  w->ExecuteCmd(foreign);
  EXPECT_NE(RowOf(*w, a), -1);
}

TEST_F(Lists, SettingsNoticeKeepsWidthsOrderAndHiddenColumns) {
  AddXsd();
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  const int djje = w->DbGrdEhZb->IndexOfField(u"DJJE"_s);
  const int bz = w->DbGrdEhZb->IndexOfField(u"BZ"_s);
  w->DbGrdEhZb->SetColumnWidth(djje, 177);
  w->DbGrdEhZb->SetColumnVisible(bz, false);
  // The column is hidden in the layout as well as in the grid, so that both agree when the notice
  // rebuilds the display.
  w->Zbzd.ColInfos[static_cast<size_t>(w->Zbzd.IndexOfDbZdm(u"BZ"_s))].XSFS = lxsYinCang;
  // MoveColumn works on display positions, while IndexOfField gives the column's fixed index.
  // DisplayOrder translates one into the other.
  w->DbGrdEhZb->MoveColumn(w->DbGrdEhZb->DisplayOrder().indexOf(djje), 0);
  Xtsz.JinEXiaoSu = 3;
  TCommandInfo settings;
  settings.MessageID = Cmd::SettingsChanged;
  w->ExecuteCmd(settings);
  // The amount 10 with three decimals shows that the new settings have arrived. The checks after
  // closing show that the layout has survived them.
  EXPECT_EQ(w->CdsZb->FieldByName(u"DJJE"_s).DisplayText(), u"10.000"_s);
  w->close();
  TCols_zv saved;
  DefColsXiaoSouDanZb(saved);
  // The defaults are loaded first and the file is read over them, as it was written on closing.
  saved.SetFromFile(ZtInfo.Path + u"XsdGlSname_db1.db"_s);
  // The saved order follows the display: the column moved to position 0 comes first, together with
  // its width.
  EXPECT_EQ(saved.ColInfos.front().DbZdm, u"DJJE"_s);
  EXPECT_EQ(saved.ColInfos.front().Lk, 177);
  EXPECT_EQ(saved.ColInfos[static_cast<size_t>(saved.IndexOfDbZdm(u"BZ"_s))].XSFS, lxsYinCang);
}

// At first opening a default column holds a whole document number, date and time and an ordinary
// name in the program font; the widths the operator leaves in the layout file stay as they are.
TEST_F(Lists, DefaultColumnsHoldNumbersTimesAndNamesWhole) {
  // A name of ten characters is set before the window opens, so the column is measured against
  // real data as well as the fixed samples.
  Exec(u"update wldwzl set dwmc = '东城五金交电有限公司' where id = 'P1'"_s);
  AddXsd();
  const QString file = ZtInfo.Path + u"XsdGlSname_db1.db"_s;
  // Without the file the window has to start from the default widths, which are what is measured
  // here.
  QFile::remove(file);
  const QFontMetrics fm(QApplication::font());
  // Qt's item views leave the focus margin plus one pixel on both sides of the text. With a metric
  // of 2 that makes 2 * (2 + 1) = 6 pixels.
  const int margins = 2 * (QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  DataGrid* g = w->DbGrdEhZb;
  struct Case {
    const char16_t* field;
    QString text;
  };
  const Case cases[] = {
      {u"DJBH", u"XSD-2027010001"_s},
      {u"DJBH", w->CdsZb->FieldByName(u"DJBH"_s).DisplayText()},
      {u"LRSJ", u"2027-01-04 14:06:43"_s},
      {u"LRSJ", w->CdsZb->FieldByName(u"LRSJ"_s).DisplayText()},
      {u"SHSJ", u"2027-12-28 23:59:58"_s},
      {u"WLDW", w->CdsZb->FieldByName(u"WLDW"_s).DisplayText()},
      {u"JSR", u"欧阳明远"_s},
  };
  for (const Case& c : cases) {
    const QString field = QString::fromUtf16(c.field);
    EXPECT_GE(g->ColumnWidth(g->IndexOfField(field)), fm.horizontalAdvance(c.text) + margins)
        << field.toStdString() << " " << c.text.toStdString();
  }
  // An empty text would fit any width, so the name itself is checked too.
  EXPECT_EQ(w->CdsZb->FieldByName(u"WLDW"_s).DisplayText(), u"东城五金交电有限公司"_s);
  const int djbh = g->ColumnWidth(g->IndexOfField(u"DJBH"_s));
  w->close();
  // Reopened over the file the first closing wrote: the same widths, not scaled again.
  w = Open<TFrmXiaoSouDanGuanLi>();
  EXPECT_EQ(w->DbGrdEhZb->ColumnWidth(w->DbGrdEhZb->IndexOfField(u"DJBH"_s)), djbh);
  // 70 is less than the default width, so reopening must neither scale it nor widen it to fit the
  // text.
  w->DbGrdEhZb->SetColumnWidth(w->DbGrdEhZb->IndexOfField(u"DJBH"_s), 70);
  w->close();
  w = Open<TFrmXiaoSouDanGuanLi>();
  EXPECT_EQ(w->DbGrdEhZb->ColumnWidth(w->DbGrdEhZb->IndexOfField(u"DJBH"_s)), 70);
  // The default layout itself, which printing reads, keeps its width of 80.
  TCols_zv defaults;
  DefColsXiaoSouDanZb(defaults);
  // The widening for the program font happens in the window, on its own copy of the layout.
  EXPECT_EQ(defaults.ColInfos[static_cast<size_t>(defaults.IndexOfDbZdm(u"DJBH"_s))].Lk, 80);
}

TEST_F(Lists, PrintGoesThroughTheChooserAndThePrintWindow) {
  const QString lsh = AddXsd();
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  // Nothing registered: nothing happens.
  ui.Clear();
  // With neither chooser nor print window registered, the command ends without a message.
  w->PrintDanJu();
  EXPECT_TRUE(ui.shown.empty());
  RegisterFakePrint(u"TFrmXiaoSouDanDaYin"_s, MbXzDy);
  // The counter is static and outlives the windows and the tests, so it has to be reset here.
  FakeDaYin::Printed = 0;
  w->PrintDanJu();
  // The chooser has agreed to print, but the unaudited document is stopped before a print window
  // gets to work.
  EXPECT_EQ(ui.LastText(), u"此单据未审核，不能打印！"_s);
  EXPECT_EQ(FakeDaYin::Printed, 0);
  w->AuditDanJu(true);
  Broadcast();
  w->PrintDanJu();
  ASSERT_EQ(FakeDaYin::Printed, 1);
  EXPECT_EQ(FakeDaYin::MuBanLeiXin, u"XsdMb"_s);
  // The print window receives its data as XML text. Reading it back shows that the header and the
  // rows are those of the highlighted document, one of each.
  const DataPacket zb = DataPacket::FromXml(FakeDaYin::ZbXml);
  const DataPacket cb = DataPacket::FromXml(FakeDaYin::CbXml);
  ASSERT_EQ(zb.RowCount(), 1);
  EXPECT_EQ(zb.rows[0].value(zb.FieldIndex(u"lsh"_s)).toString(), lsh);
  EXPECT_EQ(cb.RowCount(), 1);
  // A chooser that was cancelled ends the command before the right is checked.
  RegisterFakePrint(u"TFrmXiaoSouDanDaYin"_s, MbXzQx);
  // The count stays at 1 because the chooser now reports a cancel, although the document is
  // audited and could be printed.
  w->PrintDanJu();
  EXPECT_EQ(FakeDaYin::Printed, 1);
}

TEST_F(Lists, EveryListIsRegisteredWithItsConstants) {
  RegisterListForms();
  EXPECT_EQ(DanJuGuanLiTable().size(), 12u);
  for (const TDanJuGuanLiInfo& info : DanJuGuanLiTable()) {
    const QString cls = QString::fromUtf16(info.ClassName);
    ASSERT_TRUE(FormRegistry::IsRegistered(cls)) << cls.toStdString();
    std::unique_ptr<QWidget> f(FormRegistry::Create(cls));
    auto* w = qobject_cast<TFrmDanJuGuanLiBase*>(f.get());
    ASSERT_TRUE(w) << cls.toStdString();
    // Open needs the type at compile time, and here only the class name is known, so its steps are
    // repeated by hand in the same order.
    w->ChuShiZhi();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf16(info.Caption));
    // The two rights lie in the same block of the rights string, printing 5 places after adding.
    // The caption check below proves that the block starts at the right place.
    EXPECT_EQ(w->DjDyQx - w->DjTjQx, 5);
    EXPECT_EQ(QuanXianCaption(w->DjTjQx).right(2), u"添加"_s) << cls.toStdString();
    w->show();
    w->tmr1Timer();
    EXPECT_TRUE(w->Loaded()) << cls.toStdString();
    EXPECT_EQ(w->fRecordCount, 0);
    w->close();
  }
}

TEST_F(Lists, TitleClicksUnderMultiColumnSortAndExport) {
  AddXsd(u"P1"_s, u"2024-3-1"_s);
  AddXsd(u"P2"_s, u"2024-3-2"_s);
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  w->Zbzd.SortType = MuiltFieldSort;
  w->Zbzd.SortFields = {u"YWRQ"_s};
  // SortValues runs parallel to SortFields: the direction at an index belongs to the field at the
  // same index.
  w->Zbzd.SortValues = {u"desc"_s};
  w->DbGrdEhZb->TitleClicked(u"DJJE"_s, 0);  // not a sort column: nothing changes
  EXPECT_EQ(w->Zbzd.SortValues, QStringList{u"desc"_s});
  w->DbGrdEhZb->TitleClicked(u"YWRQ"_s, 0);
  EXPECT_EQ(w->Zbzd.SortValues, QStringList{u"asc"_s});
  // The order now names YWRQ in place of DJBH, and the changed direction is already in the
  // statement used for the reload.
  EXPECT_TRUE(w->PageSql(1).endsWith(u" order by YWRQ asc rows 1 to 50"_s)) << w->PageSql(1).toStdString();
  EXPECT_EQ(w->CurrentValue(u"ywrq"_s).toDate(), QDate(2024, 3, 1));
  const QString file = root.File(u"out/list"_s);
  QDir().mkpath(root.File(u"out"_s));
  // The name is answered without an extension; the export adds .xls itself, which is why the file
  // is looked for under that name.
  ui.fileAnswers = {file};
  w->ExportExcel();
  EXPECT_GT(QFileInfo(file + u".xls"_s).size(), 0);
}

}  // namespace
