// The master-data lists and entry windows driven as an operator: clicks on rows, buttons and titles,
// typing; what each command acts on is checked in the database.

#include "core/dataset/clientdataset.h"
#include "core/foundation/inifile.h"
#include "core/xls/xlsreader.h"
#include "core/xls/xlswriter.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "support/mdfixture.h"
#include "support/operatorinput.h"
#include "widgets/foundation/colinfoset.h"
#include "widgets/foundation/mystringgrid2.h"
#include "widgets/grid/datagrid.h"
#include "windows/masterdata/excelimport.h"
#include "windows/masterdata/fenleixuanze.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/masterdata/jibenziliaoxinxi.h"
#include "windows/masterdata/masterdataforms.h"

#include <QDateEdit>
#include <QLabel>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Drives the shown list windows by clicks and typing and checks that each command acts on the row
// the operator sees highlighted. OpenList() shows and loads a list, the op helpers send the input,
// and the database or the grid is then read to see what happened. A button that opens a window
// blocks until it closes, so AnswerModals() has to be set up before the click. Saved changes reach
// the list through Broadcast(). The derived fixture further down does the same for entry windows
// opened without a list.
class ListOperatorTest : public MdFixture {
 protected:
  // The base fixture is set up first; the registration then lets the list buttons open their entry
  // windows.
  void SetUp() override {
    MdFixture::SetUp();
    RegisterMasterDataForms();
  }
  // The window is given a fixed size before it is shown, so that the rows and buttons to be
  // clicked have room on it.
  template <typename T>
  std::unique_ptr<T> OpenList() {
    auto w = std::make_unique<T>();
    w->ChuShiZhi();
    w->resize(1200, 700);
    ShowAndLoad(*w);
    EXPECT_TRUE(w->Loaded());
    return w;
  }
  // Finds a row by its displayed text, because row positions change with sorting and reloading.
  // The first match wins, and -1 means no row shows the value.
  static int RowOf(TFrmJiBenZiLiaoGuanLiBase& w, const QString& field, const QString& value) {
    const int col = w.DbGrd1->IndexOfField(field);
    for (int r = 0; r < w.DbGrd1->RowCount(); ++r)
      if (w.DbGrd1->CellText(r, col) == value) return r;
    return -1;
  }
  // The grid's highlighted row is the dataset's record.
  static void ExpectOneCursor(TFrmJiBenZiLiaoGuanLiBase& w, const char* after) {
    ASSERT_GT(w.Cds1->RecordCount(), 0) << after;
    EXPECT_EQ(w.DbGrd1->CurrentRow(), w.Cds1->RecNo() - 1) << after;
    EXPECT_EQ(w.DbGrd1->SelectedRows(), QList<int>{w.Cds1->RecNo() - 1}) << after;
  }
};

TEST_F(ListOperatorTest, CommandsActOnTheHighlightedRowAfterAnAdd) {
  Exec(u"insert into ygzl (id, ygxm) values ('E1', '张三')"_s);
  Exec(u"insert into ygzl (id, ygxm) values ('E2', '李四')"_s);
  auto w = OpenList<TFrmYuanGonZiLiaoGuanLi>();
  // Puts the cursor on another row first, so that the move to the new record can be seen.
  op::ClickRow(w->DbGrd1, RowOf(*w, u"YGXM"_s, u"张三"_s));
  AnswerModals([](QDialog* d) {
    auto* entry = qobject_cast<TFrmYuanGonZiLiaoXinXi*>(d);
    ASSERT_NE(entry, nullptr);
    // The window must close after the save, or the click on btnAdd would not return.
    entry->chkAfterSaveAdd->setChecked(false);
    op::Type(entry->EdtYgxm, u"王五"_s);
    op::Click(entry->btnSave);
  });
  op::Click(w->btnAdd);
  Broadcast();
  ASSERT_EQ(Count(u"select count(*) from ygzl where ygxm = '王五'"_s), 1);
  ExpectOneCursor(*w, "add");
  // After the notice the cursor stands on the added row, not on the one clicked before.
  EXPECT_EQ(w->DbGrd1->CurrentRow(), RowOf(*w, u"YGXM"_s, u"王五"_s));

  // The operator clicks 张三 again and deletes: 张三 goes, named in the question; 王五 stays.
  op::ClickRow(w->DbGrd1, RowOf(*w, u"YGXM"_s, u"张三"_s));
  ui.yesNoAnswers = {kIdYes};
  // Emptied so that shown[0] below is the question asked by the delete.
  ui.Clear();
  op::Click(w->btnDelete);
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown[0].text, u"此操作将彻底删除本记录！\n员工姓名：张三"_s);
  EXPECT_EQ(Count(u"select count(*) from ygzl where ygxm = '张三'"_s), 0);
  EXPECT_EQ(Count(u"select count(*) from ygzl where ygxm = '王五'"_s), 1);
  Broadcast();
  ExpectOneCursor(*w, "delete");
}

TEST_F(ListOperatorTest, HighlightFollowsEveryReload) {
  // Eight goods at five a page give a second page of three rows.
  for (int i = 0; i < 8; ++i)
    Exec(u"insert into spzl (id, spmc, xhgg, jj) values ('G%1', '商品%1', 'x', %2)"_s.arg(i).arg(i + 1));
  IniWriteString(u"fRecordInAPage"_s, u"SpzlGlSname"_s, u"5"_s, ZtInfo.IniFile);
  auto w = OpenList<TFrmSangPinZiLiaoGuanLi>();
  ExpectOneCursor(*w, "open");
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  // The steps build on each other: the sort stays for the page change, and the find starts from
  // page two.
  const Step steps[] = {
      {"title click", [&] { op::ClickTitle(w->DbGrd1, w->DbGrd1->IndexOfField(u"JJ"_s)); }},
      {"next page", [&] { op::Click(w->btnNext); }},
      {"find",
       [&] {
         w->Cbb1->setCurrentIndex(w->Cbb1->findText(u"商品名称"_s));
         op::Type(w->Edt1, u"商品"_s);
         op::Click(w->btnFind);
       }},
      {"close find", [&] { op::Click(w->btnCloseFind); }},
  };
  for (const Step& s : steps) {
    // Index 2 exists before every step; on page two, with 8 - 5 = 3 rows, it is the last one.
    op::ClickRow(w->DbGrd1, 2);
    ASSERT_EQ(w->Cds1->RecNo(), 3) << s.name;
    s.act();
    ExpectOneCursor(*w, s.name);
    // A click after it moves the record too.
    op::ClickRow(w->DbGrd1, 1);
    EXPECT_EQ(w->Cds1->RecNo(), 2) << s.name;
  }
}

TEST_F(ListOperatorTest, FindTakesTheColumnByFieldAfterColumnSettings) {
  // 台 is the unit of the first record and part of the name of the second. A search in either
  // column finds one row, so the condition text is what shows that the right column was used.
  Exec(u"insert into spzl (id, spmc, xhgg, dw, jj) values ('1', '扳手', 'a', '台', 3)"_s);
  Exec(u"insert into spzl (id, spmc, xhgg, dw, jj) values ('2', '台灯', 'b', '个', 12)"_s);
  auto w = OpenList<TFrmSangPinZiLiaoGuanLi>();
  QStringList offered;
  for (int i = 0; i < w->Cbb1->count(); ++i) offered << w->Cbb1->itemText(i);
  // The category key and the id are not offered for a search.
  EXPECT_FALSE(offered.contains(u"类别编号"_s));
  EXPECT_FALSE(offered.contains(u"ID"_s));
  EXPECT_TRUE(offered.contains(u"进价"_s));

  // The operator moves 进价 to the top in the column settings.
  AnswerModals([](QDialog* d) {
    auto* dlg = qobject_cast<TFrmColInfoSet*>(d);
    ASSERT_NE(dlg, nullptr);
    QTableWidget* g = dlg->StrGrd1;
    for (int r = 0; r < g->rowCount(); ++r)
      if (g->item(r, 1)->text() == u"进价"_s) g->selectRow(r);
    auto* up = dlg->findChild<QPushButton*>(u"btnUp"_s);
    // Five steps are enough to bring 进价 to the first place, which the check of DisplayOrder()
    // confirms.
    for (int i = 0; i < 5; ++i) op::Click(up);
    op::Click(dlg->findChild<QPushButton*>(u"btnSave"_s));
  });
  op::Click(w->btnSet);
  // DisplayOrder() gives column indexes by position on screen, so value(0) is the leftmost column.
  EXPECT_EQ(w->DbGrd1->ColumnField(w->DbGrd1->DisplayOrder().value(0)), u"JJ"_s);
  EXPECT_EQ(w->Cbb1->itemText(0), u"进价"_s);

  struct Case {
    QString caption, relation, value, condition;
    int found;
  };
  const Case cases[] = {
      {u"进价"_s, u">"_s, u"10"_s, u"JJ > 10"_s, 1},
      {u"单位"_s, u"包含"_s, u"台"_s, u"DW like '%台%'"_s, 1},
      {u"商品名称"_s, u"包含"_s, u"台"_s, u"SPMC like '%台%'"_s, 1},
  };
  for (const Case& c : cases) {
    // The column is chosen first because the relations offered in Cbb2 are read only after that
    // choice.
    w->Cbb1->setCurrentIndex(w->Cbb1->findText(c.caption));
    QStringList relations;
    for (int i = 0; i < w->Cbb2->count(); ++i) relations << w->Cbb2->itemText(i);
    ASSERT_TRUE(relations.contains(c.relation)) << c.caption.toStdString() << relations.join(u' ').toStdString();
    w->Cbb2->setCurrentIndex(w->Cbb2->findText(c.relation));
    op::Type(w->Edt1, c.value);
    ASSERT_TRUE(w->FindCondition().has_value());
    // Only the start is compared, since a "like" condition goes on with its escape clause.
    EXPECT_TRUE(w->FindCondition()->startsWith(c.condition)) << w->FindCondition()->toStdString();
    op::Click(w->btnFind);
    EXPECT_EQ(w->fRecordCount, c.found) << c.caption.toStdString();
  }
}

TEST_F(ListOperatorTest, NewSettingsChangeOnlyTheDecimals) {
  Exec(u"insert into spzl (id, spmc, xhgg, jj) values ('1', '扳手', 'a', 3.14159)"_s);
  auto w = OpenList<TFrmSangPinZiLiaoGuanLi>();
  // The operator hides 备注, widens 进价 and switches to multi-field sort by 进价.
  const int bz = w->DbGrd1->IndexOfField(u"BZ"_s);
  const int jj = w->DbGrd1->IndexOfField(u"JJ"_s);
  w->DbGrd1->SetColumnVisible(bz, false);
  // The odd width of 177 is looked for again in the saved layout below.
  w->DbGrd1->View()->horizontalHeader()->resizeSection(jj, 177);
  w->Lbzd.SortType = MuiltFieldSort;
  w->Lbzd.SortFields = {u"JJ"_s};
  w->Lbzd.SortValues = {u"asc"_s};
  w->Lbzd.ColInfos[w->Lbzd.IndexOfDbZdm(u"BZ"_s)].XSFS = lxsYinCang;
  w->Lbzd.ColInfos[w->Lbzd.IndexOfDbZdm(u"JJ"_s)].Dqfs = taLeftJustify;
  // Kept to prove later that the displayed text did change.
  const QString before = w->DbGrd1->CellText(0, jj);

  // Saved as the settings window saves: the row re-read into notice 1138.
  const int places = Xtsz.DanJiaXiaoSu == 4 ? 3 : 4;
  TCommandInfo cmd;
  cmd.MessageID = Cmd::SettingsChanged;
  QString err;
  // Both statements go in one call, which replaces the settings row; the select then reads the new
  // row into the notice.
  ASSERT_TRUE(
      dm->dmExcSql({u"delete from xtsz"_s, u"insert into xtsz(djxsw, slxsw, jexsw) values (%1, 2, 2)"_s.arg(places)},
                   {u"select * from xtsz"_s}, kQxWuXu, cmd, err))
      << err.toStdString();
  Broadcast();
  // The number of places was picked to differ from the current one, so the notice has something to
  // change.
  ASSERT_EQ(Xtsz.DanJiaXiaoSu, places);

  // With four places 3.14159 is shown as 3.1416, with three as 3.142.
  const QString expected = FormatDecimal(Xtsz.DanJiaXiaoSu, *Decimal::Parse(u"3.14159"_s));
  EXPECT_NE(before, expected);
  EXPECT_EQ(w->DbGrd1->CellText(0, jj), expected);
  EXPECT_EQ(w->Lbzd.SortType, MuiltFieldSort);
  EXPECT_EQ(w->Lbzd.ColInfos[w->Lbzd.IndexOfDbZdm(u"JJ"_s)].XSWS, Xtsz.DanJiaXiaoSu);
  // Closing writes the layout file, so the file is read only after this.
  w->close();
  // The layout written on closing is the operator's.
  TCols_zv saved;
  // The default columns are filled in first, and the saved settings are then laid over them.
  DefColsSangPinLb(saved);
  saved.SetFromFile(ZtInfo.Path + u"SpzlGlSname_db1.db"_s);
  EXPECT_EQ(saved.ColInfos[saved.IndexOfDbZdm(u"BZ"_s)].XSFS, lxsYinCang);
  EXPECT_EQ(saved.ColInfos[saved.IndexOfDbZdm(u"JJ"_s)].Lk, 177);
  EXPECT_EQ(saved.ColInfos[saved.IndexOfDbZdm(u"JJ"_s)].Dqfs, taLeftJustify);
}

TEST_F(ListOperatorTest, ExportedTitlesCarryNoSortMark) {
  Exec(u"insert into spzl (id, spmc, xhgg, jj, bz) values ('1', '扳手', 'a', 3, '')"_s);
  auto w = OpenList<TFrmSangPinZiLiaoGuanLi>();
  op::ClickTitle(w->DbGrd1, w->DbGrd1->IndexOfField(u"JJ"_s));
  // Makes sure the sort mark is really in the grid title; without it the check of the exported
  // titles would prove nothing.
  ASSERT_TRUE(w->DbGrd1->ColumnTitle(w->DbGrd1->IndexOfField(u"JJ"_s)).contains(u"↓"_s));
  const QString file = root.File(u"goods.xls"_s);
  // Answers the file prompt, so it has to be set before the click on btnExport.
  ui.fileAnswers = {file};
  op::Click(w->btnExport);
  XlsReader r;
  ASSERT_TRUE(r.Open(file)) << r.ErrorText().toStdString();
  QStringList titles;
  // Row 0 of the exported sheet holds the column titles.
  for (int c = 0; c < r.ColumnCount(); ++c) titles << r.Cell(0, c).AsText();
  EXPECT_TRUE(titles.contains(u"进价"_s)) << titles.join(u' ').toStdString();
  EXPECT_TRUE(titles.contains(u"商品名称"_s)) << titles.join(u' ').toStdString();
  for (const QString& t : titles) EXPECT_FALSE(t.contains(u"↑"_s) || t.contains(u"↓"_s)) << t.toStdString();
}

// Adds a way to open an entry window by itself and to ask the database how long a column is.
class EntryOperatorTest : public ListOperatorTest {
 protected:
  // Reads the length from Firebird's system tables, which store unquoted names in upper case,
  // hence toUpper(). The figure is in characters and not bytes, so it can be compared with
  // QLineEdit::maxLength().
  int ColumnLength(const QString& table, const QString& field) {
    return Count(
        u"select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f on "
        u"f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' and "
        u"rf.rdb$field_name = '%2'"_s.arg(table.toUpper(), field.toUpper()));
  }
  // The mode and id are set before loading, as the window fills its fields from them. The box for
  // adding another record is left as the window sets it.
  template <typename T>
  std::unique_ptr<T> OpenEntry(int mode, const QString& id = QString()) {
    auto w = std::make_unique<T>();
    w->ChuShiZhi();
    w->DanJuXianShiFangShi = mode;
    w->IDValue = id;
    w->CurentLbPath = u"(所有)"_s;
    ShowAndLoad(*w);
    return w;
  }
};

// Every edit takes as much as its column holds, so a longer text stored by the import survives a save.
TEST_F(EntryOperatorTest, EditsTakeTheirColumnsLength) {
  struct Edit {
    const char* name;
    const char* field;
  };
  auto check = [&](QWidget& w, const QString& table, std::initializer_list<Edit> edits) {
    for (const Edit& e : edits) {
      // The edits are looked up by object name; a missing one ends this check and is named in the
      // failure.
      auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(e.name));
      ASSERT_NE(edit, nullptr) << e.name;
      // QLineEdit cuts text to maxLength() even when it is set by code. A smaller limit would
      // shorten a stored value on loading, and the next save would write the short one back.
      EXPECT_EQ(edit->maxLength(), ColumnLength(table, QString::fromLatin1(e.field))) << e.name;
    }
  };
  auto goods = OpenEntry<TFrmSangPinZiLiaoXinXi>(XsMode::Add);
  check(*goods, u"spzl"_s,
        {{"EdtSpmc", "spmc"}, {"EdtXhgg", "xhgg"}, {"EdtDw", "dw"}, {"EdtBz", "bz"}, {"EdtJm", "jm"}});
  auto partner = OpenEntry<TFrmWangLaiDanWeiXinXi>(XsMode::Add);
  check(*partner, u"wldwzl"_s,
        {{"EdtDwmc", "dwmc"},
         {"EdtKhh", "khh"},
         {"EdtZh", "zh"},
         {"EdtSh", "sh"},
         {"EdtLxr", "lxr"},
         {"EdtLxdh", "lxdh"},
         {"EdtCz", "cz"},
         {"EdtLxdz", "lxdz"},
         {"EdtDzyx", "dzyx"},
         {"EdtBz", "bz"},
         {"EdtJm", "jm"}});
  auto employee = OpenEntry<TFrmYuanGonZiLiaoXinXi>(XsMode::Add);
  check(*employee, u"ygzl"_s,
        {{"EdtYgxm", "ygxm"},
         {"EdtSfzh", "sfzh"},
         {"EdtSjhm", "sjhm"},
         {"EdtDzyj", "dzyj"},
         {"EdtBz", "bz"},
         {"EdtJm", "jm"}});

  // The long name goes in by SQL and only the unit is edited, so any loss in the name comes from
  // loading and saving it.
  const QString longName = QString(60, u'长');
  Exec(u"insert into spzl (id, spmc, xhgg) values ('L1', '%1', 'x')"_s.arg(longName));
  auto mod = OpenEntry<TFrmSangPinZiLiaoXinXi>(XsMode::Modify, u"L1"_s);
  op::Type(mod->EdtDw, u"把"_s);
  op::Click(mod->btnSave);
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_EQ(First(u"select spmc from spzl where id = 'L1'"_s).toString(), longName);
  EXPECT_EQ(First(u"select dw from spzl where id = 'L1'"_s).toString(), u"把"_s);
}

TEST_F(EntryOperatorTest, ImportRefusesRowsWithoutTheirName) {
  XlsWorkbook book;
  XlsSheet& sheet = book.AddSheet(u"员工"_s);
  const QStringList captions{u"员工姓名"_s, u"性别"_s,     u"出生日期"_s, u"入企日期"_s, u"身份证号"_s,
                             u"手机号码"_s, u"电子邮件"_s, u"备注"_s,     u"助记码"_s};
  for (int c = 0; c < captions.size(); ++c) sheet.SetText(0, c, captions[c]);
  // A good name, none, blanks only, and another good name.
  const QStringList names{u"赵六"_s, u""_s, u"   "_s, u"钱七"_s};
  for (int r = 0; r < names.size(); ++r) {
    // The empty name gets no cell at all while the blanks are written as text, so both kinds of
    // missing name are covered.
    if (!names[r].isEmpty()) sheet.SetText(r + 1, 0, names[r]);
    // The remark gives the nameless rows some content, so they count as data and not as empty
    // rows.
    sheet.SetText(r + 1, 7, u"备注%1"_s.arg(r));
  }
  const QString file = root.File(u"staff.xls"_s);
  ASSERT_TRUE(book.Save(file));

  auto w = OpenList<TFrmYuanGonZiLiaoGuanLi>();
  AnswerModals([&](QDialog* d) {
    auto* dlg = qobject_cast<TFrmExcelImport*>(d);
    ASSERT_NE(dlg, nullptr);
    // Queued before btn1, which asks for the workbook; btn2 then runs the import.
    ui.fileAnswers = {file};
    op::Click(dlg->btn1);
    op::Click(dlg->btn2);
  });
  op::Click(w->btnImport);
  // Rows are named as in the worksheet, where the captions are row 1. The names at indexes 1 and 2
  // therefore stand in rows 3 and 4.
  EXPECT_EQ(ui.LastText(), u"Excel文件共有：4 条数据，其中导入失败：2 条。失败的行：3,4"_s);
  EXPECT_EQ(Count(u"select count(*) from ygzl where ygxm in ('赵六', '钱七')"_s), 2);
  EXPECT_EQ(Count(u"select count(*) from ygzl where ygxm is null or trim(ygxm) = ''"_s), 0);
}

// Entry windows are as tall as their fields; date edits read yyyy-MM-dd and Tab / Enter leave them.
TEST_F(EntryOperatorTest, EmployeeEntryLayoutAndDateKeys) {
  auto w = OpenEntry<TFrmYuanGonZiLiaoXinXi>(XsMode::Add);
  // Both edges are converted to window coordinates so that they can be subtracted.
  const int fieldsBottom = w->EdtLb->mapTo(w.get(), QPoint(0, w->EdtLb->height())).y();
  const int buttonsTop = w->btnSave->mapTo(w.get(), QPoint(0, 0)).y();
  EXPECT_LT(buttonsTop - fieldsBottom, 60) << "empty band between the fields and the buttons";
  EXPECT_LE(w->height(), w->sizeHint().height() + 10);

  w->DtpCsrq->setDate(QDate(2026, 12, 31));
  EXPECT_EQ(w->DtpCsrq->text(), u"2026-12-31"_s);
  EXPECT_EQ(w->DtpRqrq->displayFormat(), u"yyyy-MM-dd"_s);
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QWidget* from;
    QWidget* to;
  };
  // Return and keypad Enter must move on just as Tab does, and Shift with Tab must go back.
  const Key keys[] = {
      {Qt::Key_Tab, Qt::NoModifier, w->DtpCsrq, w->DtpRqrq},
      {Qt::Key_Return, Qt::NoModifier, w->DtpCsrq, w->DtpRqrq},
      {Qt::Key_Enter, Qt::KeypadModifier, w->DtpRqrq, w->EdtSfzh},
      {Qt::Key_Backtab, Qt::ShiftModifier, w->DtpRqrq, w->DtpCsrq},
  };
  for (const Key& k : keys) {
    k.from->setFocus(Qt::TabFocusReason);
    // A date edit may hold the focus itself or through its inner editor, so either one counts.
    ASSERT_SOON(QApplication::focusWidget() == k.from || k.from->isAncestorOf(QApplication::focusWidget()));
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the widget that really has the focus, as it would from a keyboard.
    QTest::keyClick(focus, k.key, k.mods);
    QWidget* now = QApplication::focusWidget();
    EXPECT_TRUE(now == k.to || k.to->isAncestorOf(now))
        << k.from->objectName().toStdString() << " -> " << (now ? now->objectName().toStdString() : "none");
  }
  EXPECT_TRUE(w->isVisible());  // Enter in a date edit does not save or close
  // The one row is the fixture's own employee, so none of the keys saved the new entry.
  EXPECT_EQ(Count(u"select count(*) from ygzl"_s), 1);
}

TEST_F(EntryOperatorTest, CategoryPickerDropsItsProgressTextOnceLoaded) {
  Exec(u"insert into spfl (lbbh, lbmc, flbh, cc) values ('A', '五金', null, 1)"_s);
  TfrmFenLeiXuanZe dlg;
  dlg.FlTb = u"spfl"_s;
  ShowAndLoad(dlg);
  // The single top-level item is the root, and the category from the table hangs below it.
  ASSERT_EQ(dlg.TreeView1->topLevelItemCount(), 1);
  EXPECT_EQ(dlg.TreeView1->topLevelItem(0)->childCount(), 1);
  // The dialog is on screen here, so a false result means that the label itself was hidden.
  EXPECT_FALSE(dlg.lblProgress->isVisible());
}

}  // namespace
