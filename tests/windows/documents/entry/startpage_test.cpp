// The warehouse and assembly entry windows opened from the start page, as a dialog and as a tab.

#include "core/foundation/inifile.h"
#include "entryfixture.h"
#include "windows/documents/sangpincaizhuangdan.h"
#include "windows/shell/frmtuxincandan.h"
#include "windows/shell/frmzucuangkou.h"

#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class StartPageEntryTest : public EntryFixture {
 protected:
  // fAutoStart is cleared before the window is shown, and the start-up is then run by hand through
  // ChuShiHuaApp(). CurrentUser is changed after that, which is why the test calls
  // UpdateMenuState() before it looks at a button.
  void SetUp() override {
    EntryFixture::SetUp();
    NeedCloseConfirm = false;
    win = std::make_unique<TFrmZuCuangKou>();
    win->fAutoStart = false;
    win->show();
    win->ChuShiHuaApp();
    CurrentUser.QuanXian = QString(115, u'1');
  }
  // The main window goes first, while the environment set up by the base fixture still exists.
  void TearDown() override {
    win.reset();
    EntryFixture::TearDown();
  }
  // A button has the same index as its entry in StartPageTable(). The kind is compared as well as
  // the class name, so entries of another kind are passed over; null means no match.
  QToolButton* ButtonOf(const QString& cls) {
    const auto& t = StartPageTable();
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i].ClassName == cls && t[i].Kind == TStartButtonKind::Entry) return win->StartPage()->Button(int(i));
    return nullptr;
  }
  std::unique_ptr<TFrmZuCuangKou> win;
};

TEST_F(StartPageEntryTest, EachWindowOpensAsDialogOrTabAsItsSectionSays) {
  const char16_t* classes[][2] = {{u"TFrmSangPinCuKuDanXinXi", u"SpCkdXxSname"},
                                  {u"TFrmSangPinRuKuDanXinXi", u"SpRkdXxSname"},
                                  {u"TFrmCangKuPanDianDanXinXi", u"CkPddXxSname"},
                                  {u"TFrmSangPinCaiZhuangDanXinXi", u"SpCzdXxSname"}};
  for (const auto& c : classes) {
    const QString cls = QString::fromUtf16(c[0]), section = QString::fromUtf16(c[1]);
    SCOPED_TRACE(cls.toStdString());
    QToolButton* b = ButtonOf(cls);
    ASSERT_NE(b, nullptr);
    win->UpdateMenuState();
    EXPECT_TRUE(b->isEnabled());

    // Default: a modal dialog in add mode with a new number.
    QString seenClass, seenNumber;
    // Queued before the click, because the click does not return while the modal dialog is open.
    // The callback runs inside the dialog's event loop, and its close() lets the click finish.
    QTimer::singleShot(0, [&] {
      if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, waits::kTimeoutMs))
        ADD_FAILURE() << "no modal entry window within 10 s";
      auto* d = qobject_cast<TFrmDanJuXinXiBase*>(QApplication::activeModalWidget());
      if (!d) return;
      EXPECT_SOON(d->Loaded());
      seenClass = QString::fromLatin1(d->metaObject()->className());
      // Class and number are copied out here, since the dialog has closed by the time they are
      // compared. If no entry window came up, both stay empty and the checks after the click fail.
      seenNumber = d->fDjBhEdt ? d->fDjBhEdt->text() : QString();
      EXPECT_EQ(d->DanJuXianShiFangShi, XsMode::Add);
      EXPECT_TRUE(d->RBtnDhkck->isChecked());
      d->close();
    });
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(seenClass, cls);
    EXPECT_FALSE(seenNumber.isEmpty());

    // "IsShowModal" off: a tab of the main window.
    IniWriteBool(u"IsShowModal"_s, section, false, ZtInfo.IniFile);
    // The same button is clicked again without a restart, so the changed setting must take effect
    // at the next click.
    QTest::mouseClick(b, Qt::LeftButton);
    // Looks through the child forms anew at each poll, as the tab may appear or vanish later than
    // the click or close.
    auto tabOf = [&]() -> TFrmDanJuXinXiBase* {
      for (QWidget* w : win->ChildForms())
        if (QString::fromLatin1(w->metaObject()->className()) == cls) return qobject_cast<TFrmDanJuXinXiBase*>(w);
      return nullptr;
    };
    ASSERT_SOON(tabOf() && tabOf()->Loaded());
    QPointer<TFrmDanJuXinXiBase> tab = tabOf();
    // The radio buttons show the mode in use: this one for a tab, RBtnDhkck for the dialog above.
    EXPECT_TRUE(tab->RBtnBqck->isChecked());
    tab->close();
    EXPECT_SOON(tabOf() == nullptr);
  }
}

}  // namespace
