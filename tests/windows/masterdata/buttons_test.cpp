// Every command of a master-data list pressed the way an operator does: its tool-bar button, the
// grid's and the category tree's context-menu entries, on a row clicked in the grid. Each must leave
// its own mark on the database, the grid or the window it opens.

#include "core/dataset/clientdataset.h"
#include "support/mdfixture.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/masterdata/jibenziliaoxinxi.h"
#include "windows/masterdata/masterdataforms.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

class MdListButtons : public MdFixture {
 protected:
  std::unique_ptr<TFrmSangPinZiLiaoGuanLi> w;
  // The modal windows opened: class, and for entry windows their mode and record.
  struct Opened {
    QString cls;
    int mode = 0;
    QString id;
  };
  std::vector<Opened> opened;
  std::function<void(QDialog*)> onModal;

  void SetUp() override {
    MdFixture::SetUp();
    if (HasFatalFailure()) return;
    RegisterMasterDataForms();
    AnswerModals([this](QDialog* d) {
      Opened o;
      o.cls = QString::fromLatin1(d->metaObject()->className());
      if (auto* e = qobject_cast<TFrmJiBenZiLiaoXinXiBase*>(d)) {
        o.mode = e->DanJuXianShiFangShi;
        o.id = e->IDValue;
      }
      opened.push_back(o);
      if (onModal) onModal(d);
    });
  }
  bool Fresh(bool pickMode = false) {
    w.reset();
    Exec(u"delete from spzl"_s);
    Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('SP1', '扳手', '8寸', '把')"_s);
    Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('SP2', '螺丝', 'M6', '个')"_s);
    w = std::make_unique<TFrmSangPinZiLiaoGuanLi>();
    w->fIsShowModal = pickMode;
    w->ChuShiZhi();
    w->resize(1200, 700);
    ShowAndLoad(*w);
    opened.clear();
    onModal = nullptr;
    ui.Clear();
    return w->Loaded() && w->Cds1->RecordCount() == 2;
  }
  int RowOfId(const QString& id) const {
    const int col = w->DbGrd1->IndexOfField(u"ID"_s);
    for (int r = 0; r < w->DbGrd1->RowCount(); ++r)
      if (w->DbGrd1->CellText(r, col) == id) return r;
    return -1;
  }
  // Right-clicks `target` at `at` and clicks the entry `text` of the menu that pops up.
  void ChooseFromMenu(QWidget* target, QPoint at, const QString& text) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    QMenu* menu = nullptr;
    ASSERT_SOON((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAction* act = nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == text) act = a;
    ASSERT_NE(act, nullptr) << text.toStdString();
    ASSERT_TRUE(act->isEnabled()) << text.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(act).center());
    EXPECT_SOON(QApplication::activePopupWidget() == nullptr);
  }
};

TEST_F(MdListButtons, EveryToolBarCommandOnTheClickedRow) {
  const QString exportFile = root.File(u"out/goods.xls"_s);
  QDir().mkpath(root.File(u"out"_s));
  const std::vector<op::ButtonCommand> commands = {
      {"btnAdd", u"添加", nullptr,
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].cls, u"TFrmSangPinZiLiaoXinXi"_s);
         EXPECT_EQ(opened[0].mode, XsMode::Add);
       }},
      {"btnView", u"查看", nullptr,
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].mode, XsMode::View);
         EXPECT_EQ(opened[0].id, u"SP2"_s);
       }},
      {"btnModify", u"修改", nullptr,
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].mode, XsMode::Modify);
         EXPECT_EQ(opened[0].id, u"SP2"_s);
       }},
      {"btnDelete", u"删除", [this] { ui.yesNoAnswers = {kIdYes}; },
       [this] {
         ASSERT_FALSE(ui.Texts(u"ask"_s).isEmpty());
         EXPECT_TRUE(ui.Texts(u"ask"_s)[0].startsWith(u"此操作将彻底删除本记录！"_s));
         EXPECT_TRUE(ui.Texts(u"ask"_s)[0].contains(u"螺丝"_s));
         EXPECT_EQ(Count(u"select count(*) from spzl where id = 'SP2'"_s), 0);
         EXPECT_EQ(Count(u"select count(*) from spzl where id = 'SP1'"_s), 1);
         Broadcast();
         EXPECT_EQ(RowOfId(u"SP2"_s), -1);
       }},
      {"btnExport", u"导出Excel", [this, exportFile] { ui.fileAnswers = {exportFile}; },
       [this, exportFile] {
         EXPECT_GT(QFileInfo(exportFile).size(), 0);
         EXPECT_TRUE(opened.empty());
         EXPECT_EQ(Count(u"select count(*) from spzl"_s), 2);
       }},
      {"btnImport", u"Excel导入", nullptr,
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].cls, u"TFrmExcelImport"_s);
       }},
      {"btnSet", u"设置", nullptr,
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].cls, u"TFrmColInfoSet"_s);
       }},
      {"btnSort", u"单列排序", nullptr,
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].cls, u"TFrmPaiXuSeZhi"_s);
       }},
      {"btnTree", u"<", nullptr,
       [this] {
         EXPECT_FALSE(w->TreeView1->isVisible());
         EXPECT_EQ(w->btnTree->text(), u">"_s);
         EXPECT_FALSE(w->fIsLoadFenLeiSu);
       }},
      {"btnFind", u"查找",
       [this] {
         w->Cbb1->setCurrentIndex(w->Cbb1->findText(u"商品名称"_s));
         op::Type(w->Edt1, u"螺"_s);
       },
       [this] {
         EXPECT_EQ(w->Cds1->RecordCount(), 1);
         EXPECT_EQ(RowOfId(u"SP2"_s), 0);
         EXPECT_TRUE(w->btnCloseFind->isVisible());
       }},
      {"btnCloseFind", u"关闭查找",
       [this] {
         w->Cbb1->setCurrentIndex(w->Cbb1->findText(u"商品名称"_s));
         op::Type(w->Edt1, u"none"_s);
         op::Click(w->btnFind);
         ASSERT_EQ(w->Cds1->RecordCount(), 0);
       },
       [this] {
         EXPECT_EQ(w->Cds1->RecordCount(), 2);
         EXPECT_FALSE(w->btnCloseFind->isVisible());
       }},
  };
  for (const op::ButtonCommand& c : commands) {
    SCOPED_TRACE(c.button);
    if (!Fresh()) {
      ADD_FAILURE() << "the goods list did not load its two goods";
      continue;
    }
    EXPECT_FALSE(w->btnSelect->isVisible()) << "选择 only in pick mode";
    op::ClickRow(w->DbGrd1, RowOfId(u"SP2"_s));
    if (c.prepare) c.prepare();
    op::Press(w.get(), c.button, QString::fromUtf16(c.caption));
    c.check();
    QFile::remove(exportFile);
  }
}

// In pick mode 选择 hands back the clicked record and closes.
TEST_F(MdListButtons, PickModeSelectTakesTheClickedRecord) {
  ASSERT_TRUE(Fresh(true));
  op::ClickRow(w->DbGrd1, RowOfId(u"SP1"_s));
  op::Press(w.get(), "btnSelect", u"选择"_s);
  EXPECT_TRUE(w->HadSelect);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->CurrentValue(u"id"_s).toString(), u"SP1"_s);
}

// The grid's 空白添加 and the category tree's entries, by right click.
TEST_F(MdListButtons, ContextMenusOfTheGridAndTheTree) {
  ASSERT_TRUE(Fresh());
  QTableView* v = w->DbGrd1->View();
  ChooseFromMenu(v->viewport(), v->visualRect(v->model()->index(0, 0)).center(), u"空白添加"_s);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].mode, XsMode::Add);

  // 新建下级分类 on the root, then 新建同级分类, 修改分类名称 and 删除选中分类 on the new node.
  struct Entry {
    const char16_t* text;
    std::optional<QString> answer;  // typed into the name prompt
    QStringList names;  // the categories afterwards, by name
  };
  const Entry entries[] = {
      {u"新建下级分类", u"五金"_s, {u"五金"_s}},
      {u"新建同级分类", u"工具"_s, {u"五金"_s, u"工具"_s}},
      {u"修改分类名称", u"电工"_s, {u"五金"_s, u"电工"_s}},
      {u"删除选中分类", std::nullopt, {u"五金"_s}},
  };
  auto names = [this] {
    QStringList out;
    const DataPacket p = Q(u"select lbmc from spfl order by lbbh"_s);
    for (const auto& row : p.rows) out << row.value(0).toString();
    return out;
  };
  for (const Entry& e : entries) {
    const QString text = QString::fromUtf16(e.text);
    SCOPED_TRACE(text.toStdString());
    // The node acted on: the root first, then the newest category.
    QTreeWidgetItem* node = w->TreeView1->topLevelItem(0);
    if (node && node->childCount() > 0 && text != u"新建下级分类"_s) node = node->child(node->childCount() - 1);
    ASSERT_NE(node, nullptr);
    w->TreeView1->setCurrentItem(node);
    clock.AdvanceMs(10);  // a new category's key is a time stamp
    ui.Clear();
    if (e.answer) ui.inputAnswers = {*e.answer};
    ui.yesNoAnswers = {kIdYes};
    QWidget* vp = w->TreeView1->viewport();
    ChooseFromMenu(vp, w->TreeView1->visualItemRect(node).center(), text);
    Broadcast();
    EXPECT_EQ(names(), e.names) << ui.LastText().toStdString();
  }
}

}  // namespace
