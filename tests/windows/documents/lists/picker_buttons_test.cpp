// The record pick dialog pressed the way an operator does: every tool-bar button and the find panel
// clicked, rows picked with the mouse (plain, Ctrl and Shift clicks, double click), each with its own
// effect on the selection handed back, the grid or the window it opens.

#include "listfixture.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "windows/documents/jiluxuanze.h"

#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Clicks on rows, then 确定: the documents that come back.
struct PickCase {
  const char* name;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;  // index into docs, modifiers
  std::vector<int> picked;  // indexes into docs, in row order
};

class PickerButtons : public ListFixture {
 protected:
  QStringList docs;  // audited sales documents of 甲公司, amounts 10, 20, 30
  QStringList modals;
  std::unique_ptr<TFrmYinSouDanJuXuanZe> w;

  void SetUp() override {
    ListFixture::SetUp();
    if (HasFatalFailure()) return;
    for (const char* je : {"10", "20", "30"}) {
      const QString amount = QString::fromLatin1(je);
      const QString lsh = AddDoc(TradeSql(u"xsdzb"_s, 4, u"P1"_s, u"2024-3-5"_s, amount),
                                 {u"insert into xsdcb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, 1, 'G1', 1, "_s +
                                  amount + u", "_s + amount + u")"_s});
      QString err;
      ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, u"xsdzb"_s, Notice(Cmd::RecordModified, u"xsdzbst"_s), 1, {}))
          << err.toStdString();
      docs << lsh;
    }
    while (dm->fCmdList.CmdCount() > 0) dm->fCmdList.DelFirstCommand();
    RegisterFakeEntry(u"TFrmXiaoSouDanXinXi"_s);
    AnswerModals([this](QDialog* d) { modals << QString::fromLatin1(d->metaObject()->className()); });
  }
  bool Fresh() {
    w = std::make_unique<TFrmYinSouDanJuXuanZe>();
    w->XianZhiTiaoJian = TFrmJiLuXuanZeBase::PartnerRestriction(u"甲公司"_s);
    w->fIsShowModal = true;
    w->ChuShiZhi();
    w->resize(1000, 600);
    ShowAndLoad(*w);
    modals.clear();
    opened.clear();
    ui.Clear();
    return w->Loaded() && w->CdsZb->RecordCount() == 3;
  }
  int RowOfLsh(const QString& lsh) const {
    for (int r = 0; r < w->CdsZb->RecordCount(); ++r)
      if (w->RowValues(r).value(u"LSH"_s).toString() == lsh) return r;
    return -1;
  }
  QPoint CellCenter(int row) const {
    QTableView* v = w->DbGrdEhZb->View();
    return v->visualRect(v->model()->index(row, w->DbGrdEhZb->IndexOfField(u"DJBH"_s))).center();
  }
  void ClickRow(const QString& lsh, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(w->DbGrdEhZb->View()->viewport(), Qt::LeftButton, mods, CellCenter(RowOfLsh(lsh)));
  }
  QStringList PickedLsh() const {
    QStringList out;
    for (const QVariantMap& r : w->SelectedRecords()) out << r.value(u"LSH"_s).toString();
    return out;
  }
  void ExpectPicks(const std::vector<PickCase>& cases) {
    for (const PickCase& c : cases) {
      SCOPED_TRACE(c.name);
      if (!Fresh()) {
        ADD_FAILURE() << "the picker did not load its three documents";
        continue;
      }
      for (const auto& [doc, mods] : c.clicks) ClickRow(docs[doc], mods);
      op::Click(w->btnOk);
      QStringList expected;
      for (int i : c.picked) expected << docs[i];
      EXPECT_EQ(PickedLsh(), expected);
    }
  }
};

TEST_F(PickerButtons, EveryToolBarCommandAndTheFind) {
  const std::vector<op::ButtonCommand> commands = {
      {"btnView", u"查看", [this] { ClickRow(docs[1]); },
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].ClassName, u"TFrmXiaoSouDanXinXi"_s);
         EXPECT_EQ(opened[0].Mode, XsMode::View);
         EXPECT_EQ(opened[0].Lsh, docs[1]);
         EXPECT_FALSE(w->HasSelected);
         EXPECT_TRUE(w->isVisible());
       }},
      {"btnSet", u"设置", nullptr,
       [this] {
         EXPECT_EQ(modals, QStringList{u"TFrmColInfoSet"_s});
         EXPECT_TRUE(w->isVisible());
       }},
      {"btnSort", u"单列排序", nullptr, [this] { EXPECT_EQ(modals, QStringList{u"TFrmPaiXuSeZhi"_s}); }},
      {"btnOk", u"确定", [this] { ClickRow(docs[2]); },
       [this] {
         EXPECT_TRUE(w->HasSelected);
         EXPECT_EQ(w->result(), QDialog::Accepted);
         EXPECT_FALSE(w->isVisible());
         EXPECT_EQ(PickedLsh(), QStringList{docs[2]});
       }},
      {"btnCancel", u"取消", [this] { ClickRow(docs[2]); },
       [this] {
         EXPECT_FALSE(w->HasSelected);
         EXPECT_FALSE(w->isVisible());
         EXPECT_EQ(w->result(), QDialog::Rejected);
       }},
      {"btnFind", u"查找",
       [this] {
         w->cbb1->setCurrentIndex(w->cbb1->findText(u"单据金额"_s));
         w->cbb2->setCurrentText(u">"_s);
         op::Type(w->Edt1, u"15"_s);
       },
       [this] {
         EXPECT_EQ(w->CdsZb->RecordCount(), 2);
         EXPECT_EQ(RowOfLsh(docs[0]), -1);
         EXPECT_TRUE(w->btnCloseFind->isVisible());
       }},
      {"btnCloseFind", u"关闭查找",
       [this] {
         op::Type(w->Edt1, u"none"_s);
         op::Click(w->btnFind);
         ASSERT_EQ(w->CdsZb->RecordCount(), 0);
       },
       [this] {
         EXPECT_EQ(w->CdsZb->RecordCount(), 3);
         EXPECT_FALSE(w->btnCloseFind->isVisible());
       }},
  };
  for (const op::ButtonCommand& c : commands) {
    SCOPED_TRACE(c.button);
    if (!Fresh()) {
      ADD_FAILURE() << "the picker did not load its three documents";
      continue;
    }
    if (c.prepare) c.prepare();
    op::Press(w.get(), c.button, QString::fromUtf16(c.caption));
    c.check();
  }
}

// Rows picked with the mouse come back in row order; a double click picks and closes.
TEST_F(PickerButtons, MousePicksPlainShiftAndDoubleClick) {
  // Rows show newest number first: docs[2], docs[1], docs[0].
  const std::vector<PickCase> cases = {
      {"plain clicks keep the last row", {{0, {}}, {2, {}}}, {2}},
      {"Shift takes the rows between", {{2, {}}, {0, Qt::ShiftModifier}}, {2, 1, 0}},
  };
  ExpectPicks(cases);

  ASSERT_TRUE(Fresh());
  // A double click as the window system delivers it: a click, then the second press as a double click.
  const QPoint p = CellCenter(RowOfLsh(docs[1]));
  QTest::mouseClick(w->DbGrdEhZb->View()->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(w->DbGrdEhZb->View()->viewport(), Qt::LeftButton, {}, p);
  EXPECT_TRUE(w->HasSelected);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(PickedLsh(), QStringList{docs[1]});
}

// Ctrl-click adds a row to the picked ones and a second Ctrl-click drops it again.
TEST_F(PickerButtons, CtrlClickAddsAndDropsRows) {
  const std::vector<PickCase> cases = {
      {"Ctrl adds a row", {{0, {}}, {2, Qt::ControlModifier}}, {2, 0}},
      {"Ctrl on a picked row drops it", {{0, {}}, {1, Qt::ControlModifier}, {0, Qt::ControlModifier}}, {1}},
  };
  ExpectPicks(cases);
}

}  // namespace
