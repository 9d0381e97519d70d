// The bottom bar of every entry-window family pressed the way an operator does: each command clicked
// on a document filled by typing, and its effect on the database and the window checked, so that a
// button wired to another one's handler fails here. Enter in a header field is pressed too.

#include "core/dataset/clientdataset.h"
#include "core/foundation/inifile.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "tradefixture.h"
#include "widgets/foundation/printseam.h"
#include "windows/masterdata/jibenziliaoguanli.h"

using namespace Qt::StringLiterals;

namespace {

// The fakes below are created through the form registry by the window under test, so a test holds
// no pointer to them. They report through these statics, which outlive the dialogs and also carry
// over from one test to the next: reset what you are going to check just before the click.
struct PrintLog {
  static inline int printed = 0;
  static inline QString leiXin, zbXml;
};

// Stands in for the template chooser and gives the same answer however the dialog was closed:
// MbXzDy with a fixed template name and path. What the window asked for is kept in
// PrintLog::leiXin, to be compared with its DanJuMuBanName.
class FakeChooser : public QDialog, public IDanJuMuBanXuanZe {
 public:
  using QDialog::QDialog;
  void SetMuBanLeiXin(const QString& t) override { PrintLog::leiXin = t; }
  TMuBanXuanZeJieGuo XuanZeJieGuo() const override { return MbXzDy; }
  QString MuBanMin() const override { return u"默认模板"_s; }
  QString MubanFileName() const override { return u"/tmp/mb.xml"_s; }
};

// Takes the place of a family's print dialog. ZhiJieDaYin counts the call and prints nothing, and
// SetData keeps its first argument so that a test can parse the XML and see which document was
// handed over.
class FakePrint : public QDialog, public IDanJuDaYin {
 public:
  using QDialog::QDialog;
  void SetMuBan(const QString&, const QString&, const QString&) override {}
  void SetData(const QString& zb, const QString&) override { PrintLog::zbXml = zb; }
  void ZhiJieDaYin() override { ++PrintLog::printed; }
};

// One family: the window class and how an operator fills a document it saves.
struct Family {
  const char16_t* cls;
  std::function<void(TFrmDanJuXinXiBase*)> fill;
};

// A bottom-bar command and what it must do to a filled document.
struct Command {
  const char* button;
  const char16_t* caption;
  bool continueAdding;  // "保存后不关闭继续添加新记录" ticked before the click
  int saved;  // documents stored afterwards
  // The cancel row carries -1 here, a value that is not compared, because the flag is read only
  // when a document was saved.
  int ysh;  // the stored document's audit flag
  int printed;
  bool staysOpen;
};

class EntryButtons : public TradeFixture {
 protected:
  // Names of the modal dialogs in the order they opened, gathered by the handler installed in
  // SetUp.
  QStringList modals;
  // Runs while the click that opened the dialog is still waiting for it to close. Set it back to
  // nullptr after that click when it captures locals by reference, or a later dialog would run it
  // on dead variables.
  std::function<void(QDialog*)> onModal;

  void SetUp() override {
    TradeFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // rest would run on a half-built fixture.
    if (HasFatalFailure()) return;
    Xtsz.QiYonShiShiTiShi = false;  // no lookup frame over the cells being typed
    RegisterForm<FakeChooser>(kDanJuMuBanXuanZeClass);
    AnswerModals([this](QDialog* d) {
      // FakeChooser declares no Q_OBJECT, so its meta object would give the name of QDialog. The
      // cast recognises it and records a fixed name instead.
      modals << (dynamic_cast<FakeChooser*>(d) ? u"chooser"_s : QString::fromLatin1(d->metaObject()->className()));
      if (onModal) onModal(d);
    });
  }
  // The registry is shared by the whole process. The fakes are taken out before the base fixture
  // ends, so a later test does not get them in place of the real dialogs.
  void TearDown() override {
    FormRegistry::Unregister(kDanJuMuBanXuanZeClass);
    for (const QString& c : printClasses_) FormRegistry::Unregister(c);
    TradeFixture::TearDown();
  }
  // Opens a window and puts FakePrint behind its print class. That class name is a member of the
  // window, so the registration has to follow Open, and printClasses_ keeps it to one per class
  // and test. The result may be null: check it before use.
  std::unique_ptr<TFrmDanJuXinXiBase> OpenFamily(const QString& cls, int mode, const QString& lsh = {}) {
    auto w = Open<TFrmDanJuXinXiBase>(cls, mode, lsh);
    if (w && !printClasses_.contains(w->DanJuDaYinClass)) {
      printClasses_ << w->DanJuDaYinClass;
      RegisterForm<FakePrint>(w->DanJuDaYinClass);
    }
    return w;
  }
  int Stored(const TFrmDanJuXinXiBase& w) {
    return Count(u"select count(*) from "_s + w.zStName);  // the view holds this family's documents only
  }
  // Clicks six pixels from the left edge, at half height, where the indicator is. The default
  // click position is the centre, which on a check box stretched by its layout can lie beyond the
  // part that reacts.
  static void Tick(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

 private:
  QStringList printClasses_;
};

// Runs each command on a new window of each family. Documents of earlier rounds stay in the
// database, so the checks work on the difference in the count and on the document number shown
// before the click.
TEST_F(EntryButtons, EveryFamilysBottomBarByItsButtons) {
  auto goods = [](TMyStringGrid2* g, int row, const QString& spmc, const QString& xhgg, const QString& dw,
                  const QString& sl = u"3"_s,
                  const QString& caption = u"数量"_s) { TypeRow(g, row, spmc, xhgg, dw, sl, caption); };
  auto partner = [](TFrmDanJuXinXiBase* w, const QString& name) {
    TypeText(w->findChild<QLineEdit*>(u"EdtWangLaiDanWei"_s), name);
  };
  auto grid = [](TFrmDanJuXinXiBase* w, const char* name) {
    return w->findChild<TMyStringGrid2*>(QString::fromLatin1(name));
  };
  const Family families[] = {
      // trade
      {u"TFrmXiaoSouDanXinXi",
       [&](TFrmDanJuXinXiBase* w) {
         partner(w, u"甲公司"_s);
         goods(grid(w, "StrGrd1"), 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"2"_s);
       }},
      {u"TFrmCaiGouRuKuDanXinXi",
       [&](TFrmDanJuXinXiBase* w) {
         partner(w, u"乙公司"_s);
         goods(grid(w, "StrGrd1"), 1, u"螺丝"_s, u"M6"_s, u"个"_s, u"10"_s);
       }},
      // income and expense
      {u"TFrmSouRuDanXinXi",
       [&](TFrmDanJuXinXiBase* w) {
         partner(w, u"甲公司"_s);
         op::Type(w->findChild<QLineEdit*>(u"EdtDanJuJinE"_s), u"50"_s);
       }},
      {u"TFrmZhiChuDanXinXi",
       [&](TFrmDanJuXinXiBase* w) {
         partner(w, u"乙公司"_s);
         op::Type(w->findChild<QLineEdit*>(u"EdtDanJuJinE"_s), u"20"_s);
       }},
      // warehouse
      {u"TFrmSangPinRuKuDanXinXi",
       [&](TFrmDanJuXinXiBase* w) { goods(grid(w, "StrGrd1"), 1, u"扳手"_s, u"8寸"_s, u"把"_s); }},
      {u"TFrmSangPinCuKuDanXinXi",
       [&](TFrmDanJuXinXiBase* w) { goods(grid(w, "StrGrd1"), 1, u"扳手"_s, u"8寸"_s, u"把"_s); }},
      {u"TFrmCangKuPanDianDanXinXi",
       [&](TFrmDanJuXinXiBase* w) {
         // The stocktaking grid is filled by its difference column, so the quantity is signed: -1
         // stands for one piece missing.
         goods(grid(w, "StrGrd1"), 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"-1"_s, u"损溢数量"_s);
       }},
      // assembly
      {u"TFrmSangPinCaiZhuangDanXinXi",
       [&](TFrmDanJuXinXiBase* w) {
         goods(grid(w, "StrGrd1"), 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
         goods(grid(w, "StrGrd2"), 1, u"螺丝"_s, u"M6"_s, u"个"_s, u"4"_s);
       }},
  };
  // One row is one click and its full expected outcome. For example, btn4 must store one document
  // with audit flag 1, print once and close, while btn3 with the continue box ticked stores and
  // audits too but leaves the window open.
  const Command commands[] = {
      {"btn1", u"保存", false, 1, 0, 0, false},
      {"btn3", u"保存/审核", false, 1, 1, 0, false},
      {"btn4", u"保存/审核/打印", false, 1, 1, 1, false},
      {"btn2", u"取消", false, 0, -1, 0, false},
      {"btn1", u"保存", true, 1, 0, 0, true},
      {"btn3", u"保存/审核", true, 1, 1, 0, true},
  };
  for (const Family& f : families) {
    const QString cls = QString::fromUtf16(f.cls);
    for (const Command& c : commands) {
      SCOPED_TRACE(cls.toStdString() + " " + c.button + (c.continueAdding ? " continuing" : ""));
      auto w = OpenFamily(cls, XsMode::Add);
      // A window that did not open ends this combination and the loop goes on with the next one.
      if (!w) continue;
      const int before = Stored(*w);
      // The click toggles, so it is made only when the state found differs from the state wanted.
      // The assertion after it stops the test if the click missed the box.
      if (w->chkAfterSaveAdd->isChecked() != c.continueAdding) Tick(w->chkAfterSaveAdd);
      ASSERT_EQ(w->chkAfterSaveAdd->isChecked(), c.continueAdding);
      f.fill(w.get());
      // Read before the click: a window that goes on adding replaces this text with the number of
      // its next document.
      const QString number = w->fDjBhEdt->text();
      // Cleared after filling, so that messages or dialogs raised by the typing do not count as
      // effects of the button.
      ui.Clear();
      modals.clear();
      PrintLog::printed = 0;
      PrintLog::leiXin.clear();
      auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->text(), QString::fromUtf16(c.caption));
      QTest::mouseClick(b, Qt::LeftButton);

      // With three documents of this family stored by earlier commands, the count goes from 3 to 4
      // on a save and stays at 3 on a cancel.
      EXPECT_EQ(Stored(*w) - before, c.saved) << ui.LastText().toStdString();
      EXPECT_EQ(Infos(), c.saved ? QStringList{u"保存成功！"_s} : QStringList{});
      // The document stored under the number the window showed.
      const QString where = u" where djbh = '"_s + number + u"'"_s;
      EXPECT_EQ(Count(u"select count(*) from "_s + w->zTbName + where), c.saved);
      if (c.saved) {
        EXPECT_EQ(First(u"select ysh from "_s + w->zTbName + where).toInt(), c.ysh);
      }
      EXPECT_EQ(PrintLog::printed, c.printed);
      if (c.printed) {
        EXPECT_EQ(PrintLog::leiXin, w->DanJuMuBanName);
        // The chooser is the one modal expected here; the print fake is called directly and must
        // not open as a dialog.
        EXPECT_EQ(modals, QStringList{u"chooser"_s});
      }
      if (c.staysOpen) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->fDjBhEdt->text().isEmpty());
        EXPECT_NE(w->fDjBhEdt->text(), number) << "the next document's number";
      } else {
        EXPECT_SOON(!w->isVisible());
      }
      // Moves the program's clock on, so that the next document is not entered at the same
      // instant.
      clock.AdvanceMs(10);
    }
  }
}

// View mode: only 打印 and 取消; 打印 prints the audited document and leaves the window open. The two
// radio buttons write where the next opening goes.
TEST_F(EntryButtons, ViewModePrintsAndTheStartModeButtonsWriteTheirChoice) {
  // One family with a single grid and one with two. Each document is first saved and audited
  // through btn3, then opened again by its key in view mode.
  for (const char16_t* c : {u"TFrmSangPinRuKuDanXinXi", u"TFrmSangPinCaiZhuangDanXinXi"}) {
    const QString cls = QString::fromUtf16(c);
    SCOPED_TRACE(cls.toStdString());
    auto w = OpenFamily(cls, XsMode::Add);
    ASSERT_TRUE(w);
    // Unticked so that the window closes after the save instead of going on to a next document.
    // The key is then read from the closed window, which still exists until the reset below.
    if (w->chkAfterSaveAdd->isChecked()) Tick(w->chkAfterSaveAdd);
    TypeRow(w->findChild<TMyStringGrid2*>(u"StrGrd1"_s), 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
    // The first family has no StrGrd2; the lookup then gives null and the row is skipped.
    if (auto* g2 = w->findChild<TMyStringGrid2*>(u"StrGrd2"_s)) TypeRow(g2, 1, u"螺丝"_s, u"M6"_s, u"个"_s, u"2"_s);
    QTest::mouseClick(w->btn3, Qt::LeftButton);
    const QString lsh = w->fLSH;
    ASSERT_FALSE(lsh.isEmpty());
    w.reset();

    auto v = OpenFamily(cls, XsMode::View, lsh);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->btn1->isVisible());
    EXPECT_FALSE(v->btn3->isVisible());
    EXPECT_EQ(v->btn4->text(), u"打印"_s);
    PrintLog::printed = 0;
    ui.Clear();
    QTest::mouseClick(v->btn4, Qt::LeftButton);
    EXPECT_EQ(PrintLog::printed, 1);
    // Parses the XML handed to the print dialog back into a packet. One master row with the saved
    // key shows that the document in view was the one printed.
    const DataPacket zb = DataPacket::FromXml(PrintLog::zbXml);
    ASSERT_EQ(zb.RowCount(), 1);
    EXPECT_EQ(zb.rows[0].value(zb.FieldIndex(u"lsh"_s)).toString(), lsh);
    EXPECT_TRUE(v->isVisible());

    const QString section = v->sName;
    Tick(v->RBtnBqck);
    EXPECT_TRUE(v->RBtnBqck->isChecked());
    // The fallback is the opposite of the expected value, here and in the second read, so a key
    // that was never written fails the test as well.
    EXPECT_FALSE(IniReadBool(u"IsShowModal"_s, section, ZtInfo.IniFile, true));
    Tick(v->RBtnDhkck);
    EXPECT_TRUE(IniReadBool(u"IsShowModal"_s, section, ZtInfo.IniFile, false));

    QTest::mouseClick(v->btn2, Qt::LeftButton);
    EXPECT_SOON(!v->isVisible());
    clock.AdvanceMs(10);
  }
}

// Enter in a header field moves on to the next control and saves nothing.
TEST_F(EntryButtons, EnterInTheRemarkMovesOnAndSavesNothing) {
  for (const char16_t* c :
       {u"TFrmXiaoSouDanXinXi", u"TFrmSouRuDanXinXi", u"TFrmSangPinRuKuDanXinXi", u"TFrmSangPinCaiZhuangDanXinXi"}) {
    const QString cls = QString::fromUtf16(c);
    SCOPED_TRACE(cls.toStdString());
    auto w = OpenFamily(cls, XsMode::Add);
    ASSERT_TRUE(w);
    auto* remark = w->findChild<QLineEdit*>(u"EdtBeiZu"_s);
    ASSERT_NE(remark, nullptr);
    remark->setFocus();
    // Focus may arrive late, depending on the window system. Without the wait, the key could be
    // sent before the edit has it and the focus check afterwards would prove nothing.
    ASSERT_SOON(QApplication::focusWidget() == remark);
    const int before = Stored(*w);
    ui.Clear();
    QTest::keyClick(remark, Qt::Key_Return);
    EXPECT_SOON(QApplication::focusWidget() != remark);
    EXPECT_SETTLED();
    // Counted after the focus has moved and the window has settled, so a save triggered by the key
    // with a short delay would still show up.
    EXPECT_EQ(Stored(*w), before);
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText().toStdString();
    EXPECT_TRUE(w->isVisible());
  }
}

// The header's pick buttons of each family open their list in pick mode; the record picked there by
// a click on 选择 lands in the edit.
TEST_F(EntryButtons, HeaderPickButtonsOfEveryFamily) {
  // The employee picked below is added here; the partner P2 has to come with the fixture's data.
  Exec(u"insert into ygzl(id, ygxm) values ('E9', '李四')"_s);
  struct Pick {
    const char16_t* cls;
    const char* button;
    const char16_t* list;
    const char16_t* id;  // the record picked
    const char* edit;
    const char16_t* expected;
  };
  const Pick picks[] = {
      {u"TFrmXiaoSouDanXinXi", "btn5", u"TFrmYuanGonZiLiaoGuanLi", u"E9", "EdtJinSouRen", u"李四"},
      {u"TFrmXiaoSouDanXinXi", "btn6", u"TFrmWangLaiDanWeiGuanLi", u"P2", "EdtWangLaiDanWei", u"乙公司"},
      {u"TFrmSouRuDanXinXi", "btnJinSouRen", u"TFrmYuanGonZiLiaoGuanLi", u"E9", "EdtJinSouRen", u"李四"},
      {u"TFrmSouRuDanXinXi", "btnWangLaiDanWei", u"TFrmWangLaiDanWeiGuanLi", u"P2", "EdtWangLaiDanWei", u"乙公司"},
      {u"TFrmSangPinRuKuDanXinXi", "btnJinSouRen", u"TFrmYuanGonZiLiaoGuanLi", u"E9", "EdtJinSouRen", u"李四"},
      {u"TFrmSangPinCaiZhuangDanXinXi", "btnJinSouRen", u"TFrmYuanGonZiLiaoGuanLi", u"E9", "EdtJinSouRen", u"李四"},
  };
  for (const Pick& p : picks) {
    SCOPED_TRACE(QString::fromUtf16(p.cls).toStdString() + " " + p.button);
    auto w = OpenFamily(QString::fromUtf16(p.cls), XsMode::Add);
    ASSERT_TRUE(w);
    modals.clear();
    // Called from within the mouse click further down, which returns once the list has closed. An
    // assertion failing in here leaves just the lambda; the comparisons after the click still run
    // and report the missing pick.
    onModal = [&p](QDialog* d) {
      auto* list = qobject_cast<TFrmJiBenZiLiaoGuanLiBase*>(d);
      ASSERT_NE(list, nullptr);
      ASSERT_TRUE(list->btnSelect->isVisible());
      // The select button takes the current record, so the cursor has to be on the wanted id
      // before the click.
      ASSERT_TRUE(list->Cds1->Locate(u"id"_s, QString::fromUtf16(p.id)));
      op::Click(list->btnSelect);
    };
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(p.button));
    ASSERT_NE(b, nullptr);
    // A hidden or disabled button would swallow the click, and the failure would then look like a
    // wrong list.
    ASSERT_TRUE(b->isVisible() && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
    onModal = nullptr;
    EXPECT_EQ(modals, QStringList{QString::fromUtf16(p.list)});
    auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(p.edit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf16(p.expected));
  }
}

}  // namespace
