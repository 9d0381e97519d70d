// Every command of a document list pressed the way an operator does: its tool-bar button (and the
// grid's context-menu entry of the same command) clicked on a row clicked in the grid, keys where the
// list takes keys. Each command must leave its own mark on the database, the grid or the window it
// opens, so that a command wired to another one's handler fails here.

#include "listfixture.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "windows/documents/listforms.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/masterdata/masterdataforms.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Clicks a check box or radio button on its indicator (its middle may lie past the caption).
void Tick(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

class ListButtons : public ListFixture {
 protected:
  std::unique_ptr<TFrmXiaoSouDanGuanLi> w;
  QString open, audited;  // a document not audited and an audited one
  QStringList modals;  // classes of the modal windows opened, in order
  std::function<void(QDialog*)> onModal;
  QString picked;  // what the pick list showed as its current record

  void SetUp() override {
    ListFixture::SetUp();
    if (HasFatalFailure()) return;
    RegisterMasterDataForms();
    RegisterFakeEntry(u"TFrmXiaoSouDanXinXi"_s);
    RegisterFakePrint(u"TFrmXiaoSouDanDaYin"_s, MbXzDy);
    AnswerModals([this](QDialog* d) {
      modals << QString::fromLatin1(d->metaObject()->className());
      if (onModal) onModal(d);
    });
  }

  // Two documents on a list just opened: `open` (not audited) and `audited`; false when that failed.
  bool Fresh() {
    ready = false;
    FreshList();
    return ready;
  }
  void FreshList() {
    w.reset();
    Exec(u"delete from xsdcb"_s);
    Exec(u"delete from xsdzb"_s);
    open = AddXsd();
    audited = AddXsd(u"P2"_s);
    QString err;
    ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, audited, u"xsdzb"_s, Notice(Cmd::RecordModified, u"xsdzbst"_s), 1, {}))
        << err.toStdString();
    while (dm->fCmdList.CmdCount() > 0) dm->fCmdList.DelFirstCommand();
    w = std::make_unique<TFrmXiaoSouDanGuanLi>();
    w->ChuShiZhi();
    w->resize(1200, 700);
    ShowAndLoad(*w);
    ASSERT_TRUE(w->Loaded());
    ASSERT_EQ(w->CdsZb->RecordCount(), 2);
    ui.Clear();
    modals.clear();
    opened.clear();
    onModal = nullptr;
    FakeDaYin::Printed = 0;
    FakeDaYin::ZbXml.clear();
    ready = true;
  }
  bool ready = false;

  // Clicks the grid row of a document.
  void Select(const QString& lsh) {
    const int row = RowOf(*w, lsh);
    ASSERT_GE(row, 0) << lsh.toStdString();
    op::ClickRow(w->DbGrdEhZb, row);
    ASSERT_EQ(w->CurrentValue(u"lsh"_s).toString(), lsh);
  }

  // Right-clicks the current row and clicks the entry of the context menu.
  void ChooseFromMenu(const QString& text) {
    QTableView* v = w->DbGrdEhZb->View();
    const QRect r = v->visualRect(v->currentIndex());
    QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), v->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(v->viewport(), &e);
    ASSERT_SOON(w->PopupGrid->isVisible());
    QAction* act = nullptr;
    for (QAction* a : w->PopupGrid->actions())
      if (a->text() == text) act = a;
    ASSERT_NE(act, nullptr) << text.toStdString();
    QTest::mouseClick(w->PopupGrid, Qt::LeftButton, {}, w->PopupGrid->actionGeometry(act).center());
    EXPECT_SOON(!w->PopupGrid->isVisible());
  }

  int Ysh(const QString& lsh) { return Count(u"select ysh from xsdzb where lsh = '"_s + lsh + u"'"_s); }
  int Docs() { return Count(u"select count(*) from xsdzb"_s); }
  QString GridYsh(const QString& lsh) {
    const int row = RowOf(*w, lsh);
    return row < 0 ? QString() : w->CdsZb->ValueAt(row, w->CdsZb->FieldByName(u"ysh"_s).Index()).toString();
  }
};

// A row's command: run on a given document by the button and by the context menu.
struct RowCommand {
  const char* button;
  const char16_t* caption;
  const char16_t* menu;  // nullptr: the command has no menu entry
  bool onAudited;  // the command acts on the audited document, else on the open one
  std::function<void()> prepare;
  std::function<void(const QString& lsh)> check;
};

TEST_F(ListButtons, EveryRowCommandByItsButtonAndItsMenuEntry) {
  const QString exportFile = root.File(u"out/list.xls"_s);
  QDir().mkpath(root.File(u"out"_s));
  const std::vector<RowCommand> commands = {
      {"btnView", u"查看", u"查看单据", false, nullptr,
       [this](const QString& lsh) {
         ASSERT_EQ(this->opened.size(), 1u);
         EXPECT_EQ(this->opened[0].ClassName, u"TFrmXiaoSouDanXinXi"_s);
         EXPECT_EQ(this->opened[0].Mode, XsMode::View);
         EXPECT_EQ(this->opened[0].Lsh, lsh);
         EXPECT_EQ(this->opened[0].CmdFormHwnd, this->w->Handle());
         EXPECT_TRUE(this->opened[0].fIsShowModal);
         EXPECT_EQ(this->Docs(), 2);
       }},
      {"btnAdd", u"添加", u"添加单据", false, nullptr,
       [this](const QString&) {
         ASSERT_EQ(this->opened.size(), 1u);
         EXPECT_EQ(this->opened[0].Mode, XsMode::Add);
         EXPECT_TRUE(this->opened[0].Lsh.isEmpty());
       }},
      {"btnModify", u"修改", u"修改单据", false, nullptr,
       [this](const QString& lsh) {
         ASSERT_EQ(this->opened.size(), 1u);
         EXPECT_EQ(this->opened[0].Mode, XsMode::Modify);
         EXPECT_EQ(this->opened[0].Lsh, lsh);
       }},
      // Modify of an audited document is refused before a window opens.
      {"btnModify", u"修改", u"修改单据", true, nullptr,
       [this](const QString&) {
         EXPECT_TRUE(this->opened.empty());
         EXPECT_EQ(this->ui.Texts(u"info"_s), QStringList{u"单据已审核，如需修改请先反审本单！"_s});
       }},
      {"btnDelete", u"删除", u"删除单据", false, [this] { this->ui.yesNoAnswers = {kIdYes}; },
       [this](const QString& lsh) {
         EXPECT_EQ(this->ui.Texts(u"ask"_s), QStringList{u"此操作将彻底从数据库中删除本单据，不可恢复！！！"_s});
         EXPECT_EQ(this->ui.Texts(u"info"_s), QStringList{u"单据删除成功！"_s});
         EXPECT_EQ(this->Count(u"select count(*) from xsdzb where lsh = '"_s + lsh + u"'"_s), 0);
         EXPECT_EQ(this->Count(u"select count(*) from xsdcb where lsh = '"_s + lsh + u"'"_s), 0);
         EXPECT_EQ(this->Docs(), 1);
         this->Broadcast();
         EXPECT_EQ(RowOf(*w, lsh), -1);
         EXPECT_EQ(this->w->fRecordCount, 1);
       }},
      // No to the question deletes nothing.
      {"btnDelete", u"删除", u"删除单据", false, [this] { this->ui.yesNoAnswers = {kIdNo}; },
       [this](const QString&) {
         EXPECT_EQ(this->ui.Texts(u"ask"_s).size(), 1);
         EXPECT_TRUE(this->ui.Texts(u"info"_s).isEmpty());
         EXPECT_EQ(this->Docs(), 2);
       }},
      {"btnAudit", u"审核", u"审核单据", false, nullptr,
       [this](const QString& lsh) {
         EXPECT_EQ(this->ui.Texts(u"info"_s), QStringList{u"单据审核成功！"_s});
         EXPECT_EQ(this->Ysh(lsh), 1);
         this->Broadcast();
         EXPECT_EQ(this->GridYsh(lsh), u"1"_s) << "the notice changes the row";
         EXPECT_EQ(this->Docs(), 2);
       }},
      {"btnUnAudit", u"反审", u"反审单据", true, nullptr,
       [this](const QString& lsh) {
         EXPECT_EQ(this->ui.Texts(u"info"_s), QStringList{u"单据反审成功！"_s});
         EXPECT_EQ(this->Ysh(lsh), 0);
         this->Broadcast();
         EXPECT_EQ(this->GridYsh(lsh), u"0"_s);
       }},
      {"btnPrint", u"打印", u"打印单据", true, nullptr,
       [this](const QString& lsh) {
         EXPECT_EQ(this->modals.value(0), u"FakeChooser"_s);
         EXPECT_EQ(FakeChooser::LeiXin, u"XsdMb"_s);
         ASSERT_EQ(FakeDaYin::Printed, 1);
         EXPECT_EQ(FakeDaYin::MuBanLeiXin, u"XsdMb"_s);
         const DataPacket zb = DataPacket::FromXml(FakeDaYin::ZbXml);
         ASSERT_EQ(zb.RowCount(), 1);
         EXPECT_EQ(zb.rows[0].value(zb.FieldIndex(u"lsh"_s)).toString(), lsh);
         EXPECT_EQ(DataPacket::FromXml(FakeDaYin::CbXml).RowCount(), 1);
         EXPECT_TRUE(this->ui.shown.empty());
       }},
      // An unaudited document is refused after the template was chosen.
      {"btnPrint", u"打印", u"打印单据", false, nullptr,
       [this](const QString&) {
         EXPECT_EQ(this->modals, QStringList{u"FakeChooser"_s});
         EXPECT_EQ(FakeDaYin::Printed, 0);
         EXPECT_EQ(this->ui.Texts(u"info"_s), QStringList{u"此单据未审核，不能打印！"_s});
       }},
      {"btnExport", u"导出Excel", nullptr, false, [this, exportFile] { this->ui.fileAnswers = {exportFile}; },
       [this, exportFile](const QString&) {
         EXPECT_GT(QFileInfo(exportFile).size(), 0);
         EXPECT_TRUE(this->modals.isEmpty());
         EXPECT_TRUE(this->opened.empty());
       }},
  };
  for (const RowCommand& c : commands) {
    for (const bool byMenu : {false, true}) {
      if (byMenu && !c.menu) continue;
      SCOPED_TRACE(std::string(c.button) + (c.onAudited ? " on the audited document" : " on the open document") +
                   (byMenu ? " by the menu" : " by the button"));
      if (!Fresh()) continue;
      const QString lsh = c.onAudited ? audited : open;
      Select(lsh);
      if (c.prepare) c.prepare();
      if (byMenu) ChooseFromMenu(QString::fromUtf16(c.menu));
      else op::Press(w.get(), c.button, QString::fromUtf16(c.caption));
      c.check(lsh);
      QFile::remove(exportFile);
    }
  }
}

// The commands that need no row, and the list's own controls.
TEST_F(ListButtons, ListCommandsFindFilterAndPanel) {
  const std::vector<op::ButtonCommand> commands = {
      // A document saved elsewhere without a notice shows after 刷新.
      {"btnRefresh", u"刷新", [this] { this->AddXsd(); },
       [this] {
         EXPECT_EQ(this->w->fRecordCount, 3);
         EXPECT_EQ(this->w->CdsZb->RecordCount(), 3);
         EXPECT_TRUE(this->ui.shown.empty());
         EXPECT_TRUE(this->modals.isEmpty());
         EXPECT_EQ(this->Docs(), 3);
       }},
      {"btnSet", u"设置", nullptr, [this] { EXPECT_EQ(this->modals, QStringList{u"TFrmColInfoSet"_s}); }},
      {"btnSort", u"单列排序", nullptr, [this] { EXPECT_EQ(this->modals, QStringList{u"TFrmPaiXuSeZhi"_s}); }},
      {"btnPanel", u"<", nullptr,
       [this] {
         EXPECT_TRUE(this->w->PnlLeft->isHidden());
         EXPECT_EQ(this->w->btnPanel->text(), u">"_s);
         op::Click(this->w->btnPanel);
         EXPECT_FALSE(this->w->PnlLeft->isHidden());
         EXPECT_EQ(this->w->btnPanel->text(), u"<"_s);
       }},
      // Quick find by the number of the open document.
      {"btnFind", u"查找",
       [this] {
         this->w->cbb1->setCurrentText(u"单据编号"_s);
         op::Type(this->w->Edt1,
                  this->First(u"select djbh from xsdzb where lsh = '"_s + this->open + u"'"_s).toString());
       },
       [this] {
         EXPECT_EQ(this->w->CdsZb->RecordCount(), 1);
         EXPECT_EQ(RowOf(*w, this->open), 0);
         EXPECT_TRUE(this->w->btnCloseFind->isVisible());
       }},
      // 关闭查找 after a find brings every row back and hides itself.
      {"btnCloseFind", u"关闭查找",
       [this] {
         op::Type(this->w->Edt1, u"no such number"_s);
         op::Click(this->w->btnFind);
         ASSERT_EQ(this->w->CdsZb->RecordCount(), 0);
       },
       [this] {
         EXPECT_EQ(this->w->CdsZb->RecordCount(), 2);
         EXPECT_FALSE(this->w->btnCloseFind->isVisible());
       }},
      // The left panel: 审核状态 ticked with 已审核 leaves the audited document.
      {"btnFilter", u"查找", [this] { Tick(this->w->ChkShZt); },
       [this] {
         EXPECT_EQ(this->w->CdsZb->RecordCount(), 1);
         EXPECT_EQ(RowOf(*w, this->audited), 0);
         EXPECT_TRUE(this->w->btnCloseFind->isVisible());
         Tick(this->w->RbWsh);
         op::Click(this->w->btnFilter);
         EXPECT_EQ(this->w->CdsZb->RecordCount(), 1);
         EXPECT_EQ(RowOf(*w, this->open), 0);
       }},
      // Nothing ticked: the filter refuses.
      {"btnFilter", u"查找", nullptr,
       [this] {
         EXPECT_EQ(this->ui.Texts(u"info"_s), QStringList{u"至少有一个查找条件！"_s});
         EXPECT_EQ(this->w->CdsZb->RecordCount(), 2);
       }},
      // 》 of 往来单位 picks from the partner list: the picked name goes into the edit.
      {"btnWldw", u"》",
       [this] {
         Tick(this->w->ChkWldw);
         this->onModal = [this](QDialog* d) {
           auto* list = qobject_cast<TFrmJiBenZiLiaoGuanLiBase*>(d);
           ASSERT_NE(list, nullptr);
           ASSERT_TRUE(list->btnSelect->isVisible());
           this->picked = list->CurrentValue(u"dwmc"_s).toString();
           op::Click(list->btnSelect);
         };
       },
       [this] {
         EXPECT_EQ(this->modals, QStringList{u"TFrmWangLaiDanWeiGuanLi"_s});
         EXPECT_FALSE(this->picked.isEmpty());
         EXPECT_EQ(this->w->EdtWldw->text(), this->picked);
       }},
      {"btnJsr", u"》",
       [this] {
         Tick(this->w->ChkJsr);
         this->onModal = [this](QDialog* d) {
           auto* list = qobject_cast<TFrmJiBenZiLiaoGuanLiBase*>(d);
           ASSERT_NE(list, nullptr);
           this->picked = list->CurrentValue(u"ygxm"_s).toString();
           op::Click(list->btnSelect);
         };
       },
       [this] {
         EXPECT_EQ(this->modals, QStringList{u"TFrmYuanGonZiLiaoGuanLi"_s});
         EXPECT_EQ(this->w->EdtJsr->text(), u"默认员工"_s);
       }},
  };
  for (const op::ButtonCommand& c : commands) {
    SCOPED_TRACE(c.button);
    if (!Fresh()) continue;
    picked.clear();
    if (c.prepare) c.prepare();
    ui.Clear();
    op::Press(w.get(), c.button, QString::fromUtf16(c.caption));
    c.check();
  }
}

// Keys and mouse in the grid: Enter in the find value searches, a double click views, a title click sorts.
TEST_F(ListButtons, EnterInTheFindValueDoubleClickAndTitleClick) {
  ASSERT_TRUE(Fresh());
  w->cbb1->setCurrentText(u"单据编号"_s);
  op::Type(w->Edt1, First(u"select djbh from xsdzb where lsh = '"_s + audited + u"'"_s).toString());
  // Enter searches once, as a click on 查找 does (the list reloads as often), also after 查找 was
  // clicked and so could have become the window's default button.
  auto loadsOf = [&](const std::function<void()>& act) {
    QSignalSpy loads(w->CdsZb, &ClientDataSet::ResetDone);
    act();
    return loads.count();
  };
  auto enter = [&] {
    w->Edt1->setFocus();
    QTest::keyClick(w->Edt1, Qt::Key_Return);
  };
  const int firstEnter = loadsOf(enter);
  const int perSearch = loadsOf([&] { op::Click(w->btnFind); });
  ASSERT_GT(perSearch, 0);
  EXPECT_EQ(firstEnter, perSearch);
  EXPECT_EQ(loadsOf(enter), perSearch);
  EXPECT_EQ(w->CdsZb->RecordCount(), 1);
  EXPECT_EQ(RowOf(*w, audited), 0);
  op::Click(w->btnCloseFind);

  QTableView* v = w->DbGrdEhZb->View();
  const int row = RowOf(*w, open);
  const QRect r = v->visualRect(v->model()->index(row, w->DbGrdEhZb->IndexOfField(u"DJBH"_s)));
  // A double click as the window system delivers it: press and release, then the second press as a
  // double click (QTest's double click alone skips the first click).
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].Mode, XsMode::View);
  EXPECT_EQ(opened[0].Lsh, open);

  // The list opens newest number first; a click on 单据编号 sorts it ascending.
  const int col = w->DbGrdEhZb->IndexOfField(u"DJBH"_s);
  ASSERT_GE(col, 0);
  const QString lowest = First(u"select min(djbh) from xsdzb"_s).toString();
  op::ClickRow(w->DbGrdEhZb, 0);
  EXPECT_NE(w->CurrentValue(u"djbh"_s).toString(), lowest);
  op::ClickTitle(w->DbGrdEhZb, col);
  EXPECT_EQ(w->Zbzd.SortValue.toLower(), u"asc"_s);
  EXPECT_EQ(w->CurrentValue(u"djbh"_s).toString(), lowest);
}

// The page bar over five documents at two a page.
TEST_F(ListButtons, PageButtons) {
  ASSERT_TRUE(Fresh());
  for (int i = 0; i < 3; ++i) AddXsd();
  ui.inputAnswers = {u"2"_s};
  op::Press(w.get(), "btnPageSize", u"修改每页记录数"_s);
  ASSERT_EQ(w->fRecordInAPage, 2);
  ASSERT_EQ(w->fPagesCount, 3);
  struct Step {
    const char* button;
    const char16_t* caption;
    const char16_t* answer;  // for 到指定页
    int page;  // the page shown afterwards
    const char16_t* message;  // the refusal, if any
  };
  const Step steps[] = {
      {"btnPrior", u"上一页", nullptr, 1, u"当前已是第一页!"},
      {"btnFirst", u"到首页", nullptr, 1, u"当前已是第一页!"},
      {"btnNext", u"下一页", nullptr, 2, nullptr},
      {"btnLast", u"到尾页", nullptr, 3, nullptr},
      {"btnNext", u"下一页", nullptr, 3, u"当前已是最后一页!"},
      {"btnPrior", u"上一页", nullptr, 2, nullptr},
      {"btnFirst", u"到首页", nullptr, 1, nullptr},
      {"btnGoto", u"到指定页", u"3", 3, nullptr},
      {"btnGoto", u"到指定页", u"4", 3, u"输入的值应该为1到总页数之间!"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.button) + " to " + std::to_string(s.page));
    ui.Clear();
    if (s.answer) ui.inputAnswers = {QString::fromUtf16(s.answer)};
    op::Press(w.get(), s.button, QString::fromUtf16(s.caption));
    EXPECT_EQ(w->fCurrentPage, s.page);
    EXPECT_EQ(w->CdsZb->RecordCount(), s.page == 3 ? 1 : 2);
    EXPECT_EQ(ui.Texts(u"info"_s), s.message ? QStringList{QString::fromUtf16(s.message)} : QStringList{});
  }
}

}  // namespace
