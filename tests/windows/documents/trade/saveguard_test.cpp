// What a save keeps as the operator typed it or refuses with a reason: a document changed by another
// window meanwhile, the placeholders' texts typed into a new document, a pasted text too long for
// its column.

#include "data/quanxian.h"
#include "support/operatorinput.h"
#include "tradefixture.h"
#include "widgets/foundation/formregistry.h"
#include "windows/documents/danjuguanli.h"
#include "windows/documents/listforms.h"

#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The main window's tabs as the list reaches them: each entry window created, initialised and shown
// as a child window of an MDI area, as the main window does.
class TabHost : public IFormHost {
 public:
  QMdiArea area;
  std::vector<QPointer<QWidget>> shown;
  TabHost() {
    area.resize(1100, 700);
    area.show();
  }
  QWidget* ShowMdiForm(const QString& className, int, const TFormArgs& args) override {
    QWidget* w = FormRegistry::Create(className, args);
    auto* f = qobject_cast<TFrmBase*>(w);
    if (!f) {
      delete w;
      return nullptr;
    }
    f->ChuShiZhi();
    AddMdiChild(w);
    return w;
  }
  void AddMdiChild(QWidget* form) override {
    if (auto* f = qobject_cast<TFrmBase*>(form)) f->fIsMdiChild = true;
    form->setWindowFlags(Qt::Widget);
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    shown.push_back(form);
  }
};

class SaveGuard : public TradeFixture {
 protected:
  TabHost host;

  void SetUp() override {
    TradeFixture::SetUp();
    RegisterListForms();
    SetFormHost(&host);
  }
  void TearDown() override {
    SetFormHost(nullptr);
    TradeFixture::TearDown();
  }

  // An unaudited sales-out document of one row of 2 x 12.5.
  QString SaveSale() {
    TGouXiaoDoc d;
    d.zTbName = u"xsdzb"_s;
    d.cTbName = u"xsdcb"_s;
    d.wldwid = u"P1"_s;
    d.jsrid = d.lryid = CurrentUser.ID;
    d.ywrq = QDate(2024, 3, 5);
    d.djlx = 4;
    d.rows.push_back({u"SP1"_s, D("12.5"), D("2"), D("25"), {}});
    d.djje = D("25");
    QString err, lsh;
    EXPECT_TRUE(dm->dmDjbcA(GouXiaoSaveSql(d), {}, kQxWuXu, TCommandInfo{}, u"xsdzbst"_s, err, lsh))
        << err.toStdString();
    return lsh;
  }

  // The operator picks the window's tab.
  void Activate(QWidget* w) {
    for (QMdiSubWindow* sub : host.area.subWindowList())
      if (sub->widget() == w) host.area.setActiveSubWindow(sub);
    QApplication::processEvents();
  }

  // The list's "修改" clicked on its current row: the entry window it opens as a tab, once loaded.
  TFrmGouXiaoDanJuXinXiBase* ModifyFromList(TFrmDanJuGuanLiBase& list) {
    const size_t before = host.shown.size();
    if (list.DanJuXinXiSname.isEmpty()) return nullptr;
    op::Click(list.btnModify);
    if (!QTest::qWaitFor([&] { return host.shown.size() > before; }, 5000)) return nullptr;
    auto* w = qobject_cast<TFrmGouXiaoDanJuXinXiBase*>(host.shown.back().data());
    if (w && !QTest::qWaitFor([w] { return w->Loaded(); }, 10000)) return nullptr;
    return w;
  }
};

TEST_F(SaveGuard, OlderWindowCannotOverwriteANewerSave) {
  const QString lsh = SaveSale();
  auto list = std::make_unique<TFrmXiaoSouDanGuanLi>();
  list->ChuShiZhi();
  // The entry windows open as tabs, as "标签窗口" chose.
  IniWriteBool(u"IsShowModal"_s, list->DanJuXinXiSname, false, ZtInfo.IniFile);
  list->show();
  list->tmr1Timer();
  ASSERT_TRUE(list->Loaded());
  op::ClickRow(list->DbGrdEhZb, 0);
  TFrmGouXiaoDanJuXinXiBase* a = ModifyFromList(*list);
  TFrmGouXiaoDanJuXinXiBase* b = ModifyFromList(*list);
  ASSERT_TRUE(a && b && a != b);
  ASSERT_EQ(a->fLSH, lsh);
  ASSERT_EQ(b->fLSH, lsh);

  Activate(a);
  TypeCell(a->StrGrd1, a->StrGrd1->ColOfCaption(u"数量"_s), 1, u"5"_s);
  clock.AdvanceMs(5);
  ui.Clear();
  QTest::mouseClick(a->btn1, Qt::LeftButton);
  EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});

  Activate(b);
  TypeText(b->EdtBeiZu, u"只改了备注"_s);
  // Going to A's tab and back keeps B as typed: the document is read once, when the window opens.
  Activate(a);
  Activate(b);
  EXPECT_EQ(b->EdtBeiZu->text(), u"只改了备注"_s);
  EXPECT_EQ(b->windowTitle(), u"销售出库单信息 @ 修改"_s);
  ui.Clear();
  QTest::mouseClick(b->btn1, Qt::LeftButton);
  ASSERT_EQ(Infos().size(), 1);
  EXPECT_TRUE(Infos()[0].contains(u"此单据在本窗口打开后已被其他窗口或操作员修改"_s)) << Infos()[0].toStdString();
  EXPECT_TRUE(Infos()[0].contains(u"重新打开"_s));
  EXPECT_EQ(Dec(u"select sl from xsdcb where lsh = '"_s + lsh + u"'"_s), D("5"));
  EXPECT_EQ(Dec(u"select djje from xsdzb where lsh = '"_s + lsh + u"'"_s), D("62.5"));
  EXPECT_TRUE(First(u"select bz from xsdzb where lsh = '"_s + lsh + u"'"_s).toString().isEmpty());
  // B stays open with what was typed.
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(b->EdtBeiZu->text(), u"只改了备注"_s);

  // Opened again, the newer document saves.
  TFrmGouXiaoDanJuXinXiBase* c = ModifyFromList(*list);
  ASSERT_TRUE(c);
  Activate(c);
  TypeText(c->EdtBeiZu, u"只改了备注"_s);
  ui.Clear();
  QTest::mouseClick(c->btn1, Qt::LeftButton);
  EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
  EXPECT_EQ(First(u"select bz from xsdzb where lsh = '"_s + lsh + u"'"_s).toString(), u"只改了备注"_s);
  EXPECT_EQ(Dec(u"select sl from xsdcb where lsh = '"_s + lsh + u"'"_s), D("5"));
}

// The placeholders' texts typed into the fields of a new document are stored as typed.
TEST_F(SaveGuard, PlaceholderTextsTypedIntoANewDocumentAreStoredAsTyped) {
  auto w = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmXiaoSouDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->chkAfterSaveAdd->setChecked(false);
  TypeText(w->EdtWangLaiDanWei, u"甲公司"_s);
  TypeText(w->EdtBeiZu, u"||L|S|H||"_s);
  TypeText(w->EdtDinDanHao, u"||D|J|B|H||"_s);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  TypeCell(w->StrGrd1, w->StrGrd1->ColOfCaption(u"备注"_s), 1, u"a'||D|J|B|H||'b"_s);
  ui.Clear();
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
  const DataPacket p = Q(u"select lsh, djbh, bz, ddh from xsdzb"_s);
  ASSERT_EQ(p.RowCount(), 1);
  EXPECT_EQ(p.rows[0][2].toString(), u"||L|S|H||"_s);
  EXPECT_EQ(p.rows[0][3].toString(), u"||D|J|B|H||"_s);
  EXPECT_NE(p.rows[0][0].toString(), u"||L|S|H||"_s);
  EXPECT_TRUE(p.rows[0][1].toString().startsWith(u"XS"_s) || !p.rows[0][1].toString().contains(u'|'))
      << p.rows[0][1].toString().toStdString();
  EXPECT_EQ(First(u"select bz from xsdcb"_s).toString(), u"a'||D|J|B|H||'b"_s);
  EXPECT_EQ(First(u"select lsh from xsdcb"_s).toString(), p.rows[0][0].toString());
}

// A text pasted into a row's remark, longer than its column: the save is refused with the reason
// before anything is written, and the window keeps what was pasted. (The header edits take at most
// their column's length.)
TEST_F(SaveGuard, PastedTextTooLongIsRefusedAndKept) {
  auto w = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmXiaoSouDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->chkAfterSaveAdd->setChecked(false);
  TypeText(w->EdtWangLaiDanWei, u"甲公司"_s);
  TMyStringGrid2* g = w->StrGrd1;
  TypeRow(g, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  const QString pasted = QString(150, QChar(0x957F)) + QString(60, QChar(0x6587));
  QApplication::clipboard()->setText(pasted);
  const int bz = g->ColOfCaption(u"备注"_s);
  g->setFocus();
  g->FocusCell(bz, 1);
  g->SetEditorMode(true);
  ASSERT_TRUE(g->InplaceEditor());
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_V, Qt::ControlModifier);
  g->CommitEditor();
  ASSERT_EQ(g->GetCellValue(u"备注"_s, 1), pasted);
  ui.Clear();
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  ASSERT_EQ(Infos().size(), 1);
  EXPECT_TRUE(Infos()[0].contains(u"输入的文字太长，不能保存：“长长长"_s)) << Infos()[0].toStdString();
  EXPECT_TRUE(Infos()[0].contains(u"共有 210 个字，这一项最多只能保存 200 个字"_s)) << Infos()[0].toStdString();
  EXPECT_FALSE(Infos()[0].contains(u"truncation"_s, Qt::CaseInsensitive));
  EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 0);
  EXPECT_EQ(Count(u"select count(*) from xsdcb"_s), 0);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(g->GetCellValue(u"备注"_s, 1), pasted);
}

}  // namespace
