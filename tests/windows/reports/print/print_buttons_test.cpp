// A print window's tool bar pressed the way an operator does: each button (and the export menu's
// entry, the zoom box) checked for its own effect on the preview, the printer, the file written or the
// designer that opens.

#include "printfixture.h"

#include "core/dataset/clientdataset.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "widgets/report/designer.h"
#include "widgets/report/reportpreview.h"
#include "windows/reports/frmdayinbase.h"

#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class PrintButtons : public PrintFixture {
 protected:
  std::unique_ptr<TFrmDanJuDaYin> w;

  bool Fresh() {
    const TPrintWindowDef& def = *FindPrintWindowDef(u"TFrmXiaoSouDanDaYin"_s);
    w = std::make_unique<TFrmDanJuDaYin>(def);
    w->CdsZb->SetData(SamplePacket(def.ZbzdSetPro, 1));
    w->CdsZb->Open();
    w->CdsCb->SetData(SamplePacket(def.CbzdSetPro, 1));
    w->CdsCb->Open();
    w->MuBanMin = u"K1"_s;
    w->MuBanFile = WriteFile(u"t.fr3"_s, TextTemplate(u"第一版"_s));
    w->show();
    ui.Clear();
    modalShown = 0;
    return w->isVisible() && Texts().contains(u"第一版"_s);
  }
  QStringList Texts() {
    QStringList out;
    for (const TRptDocPage& p : w->Engine().Document().pages)
      for (const TRptPrimitive& prim : p.primitives)
        if (prim.kind == TRptPrimKind::Text) out << prim.text;
    return out;
  }
  // Clicks `entry` of the menu the next click pops up (it runs its own loop).
  static void ChooseInNextMenu(const QString& entry) {
    QTimer::singleShot(0, [entry] {
      QMenu* menu = nullptr;
      if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
                           waits::kTimeoutMs)) {
        ADD_FAILURE() << "no menu popped up";
        return;
      }
      for (QAction* a : menu->actions())
        if (a->text() == entry) {
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
          return;
        }
      ADD_FAILURE() << "no menu entry " << entry.toStdString();
      menu->close();
    });
  }
};

TEST_F(PrintButtons, EveryToolBarButton) {
  const QString html = root.File(u"out.html"_s);
  const std::vector<op::ButtonCommand> commands = {
      // The template changed on disk: 重显报表 shows it again from the file.
      {"BtnChongXian", u"重显报表", [this] { WriteFile(u"t.fr3"_s, TextTemplate(u"第二版"_s)); },
       [this] {
         EXPECT_TRUE(Texts().contains(u"第二版"_s));
         EXPECT_TRUE(printers.jobs.empty());
       }},
      {"BtnDaYin", u"打印", nullptr,
       [this] {
         EXPECT_EQ(printers.dialogsShown, 1);
         ASSERT_EQ(printers.jobs.size(), 1u);
         EXPECT_TRUE(w->HasPrinted);
         EXPECT_FALSE(w->isVisible());
       }},
      {"BtnSheJiMuBan", u"设计模板",
       [this] {
         modal.push_back([](QDialog* d) {
           EXPECT_NE(dynamic_cast<TRptDesigner*>(d), nullptr) << d->metaObject()->className();
           return int(QDialog::Rejected);
         });
       },
       [this] {
         EXPECT_EQ(modalShown, 1);
         EXPECT_TRUE(printers.jobs.empty());
       }},
      {"BtnDaoChuWenJian", u"导出文件",
       [this, html] {
         ui.fileAnswers = {html};
         ChooseInNextMenu(u"保存HTML网页格式"_s);
       },
       [this, html] {
         EXPECT_GT(QFileInfo(html).size(), 0);
         EXPECT_TRUE(printers.jobs.empty());
         EXPECT_EQ(modalShown, 0);
       }},
  };
  for (const op::ButtonCommand& c : commands) {
    SCOPED_TRACE(c.button);
    printers.jobs.clear();
    printers.dialogsShown = 0;
    if (!Fresh()) {
      ADD_FAILURE() << "the print window did not show its template";
      continue;
    }
    if (c.prepare) c.prepare();
    ASSERT_NO_FATAL_FAILURE(op::Press(w.get(), c.button, QString::fromUtf16(c.caption)));
    c.check();
    QFile::remove(html);
  }
}

// The zoom box by keys: Down picks the next scale and the preview takes it.
TEST_F(PrintButtons, ZoomBoxByKeys) {
  ASSERT_TRUE(Fresh());
  auto* zoom = w->findChild<QComboBox*>(u"CbbXianShiBiLi"_s);
  ASSERT_NE(zoom, nullptr);
  ASSERT_EQ(zoom->currentText(), u"100%"_s);
  zoom->setFocus();
  QTest::keyClick(zoom, Qt::Key_Down);
  EXPECT_EQ(zoom->currentText(), u"150%"_s);
  EXPECT_DOUBLE_EQ(w->Preview()->Zoom(), 1.5);
  QTest::keyClick(zoom, Qt::Key_Up);
  QTest::keyClick(zoom, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(w->Preview()->Zoom(), 0.75);
}

}  // namespace
