// The template chooser: list, last template and printer, adding, renaming, deleting, refusals.

#include "printfixture.h"

#include "core/foundation/inifile.h"
#include "data/quanxian.h"
#include "widgets/grid/datagrid.h"
#include "windows/reports/frmdanjumubanxuanze.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Calls the template chooser's methods directly and checks the store, the window's list and the
// operator messages after each. Open() loads a chooser for one template type without showing it,
// Add() queues a file answer and then adds, and Select() moves dataset and grid together. Answers
// must be queued before the call that asks for them; an unanswered box counts as cancelled. The
// clock is set by hand because template keys come from it.
class Chooser : public PrintFixture {
 protected:
  QByteArray validTemplate;
  void SetUp() override {
    PrintFixture::SetUp();
    TRptTemplate tpl;
    tpl.AddBand(TRptBandType::ReportTitle, u"B1"_s, 10);
    validTemplate = tpl.SaveToBytes();
  }
  std::unique_ptr<TfrmDanJuMuBanXuanZe> Open(const QString& type) {
    auto c = std::make_unique<TfrmDanJuMuBanXuanZe>();
    // The type is set before LoadOnce(), which lists the templates of that type.
    c->MuBanLeiXin = type;
    c->LoadOnce();
    return c;
  }
  QStringList Names(const QString& type) {
    QStringList out;
    const DataPacket p = Templates(type);
    for (const DataRow& r : p.rows) out << r.value(1).toString();
    return out;
  }
  void Add(TfrmDanJuMuBanXuanZe& c, const QString& file) {
    ui.fileAnswers.push_back(file);
    c.JiaRuMuBan();
  }
  void Select(TfrmDanJuMuBanXuanZe& c, const QString& name) {
    ASSERT_TRUE(c.Cds1->Locate(u"mbm"_s, name));
    // RecNo counts from 1 and grid rows from 0, so record 2 is row 1.
    c.DbGrd1->SetCurrentRow(c.Cds1->RecNo() - 1);
  }
};

TEST_F(Chooser, AddingTheSameFileNumbersTheNamesAndStoresTheBytes) {
  const QString file = WriteFile(u"样式.fr3"_s, validTemplate);
  auto c = Open(u"TestMb"_s);
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"没有可用打印模板！"_s});
  for (int i = 0; i < 3; ++i) {
    // Each pass gets its own millisecond, giving three different keys; the first, at 10:11:12.100,
    // becomes 20240305101112100.
    clock.Set(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12, 100 + i)));
    Add(*c, file);
  }
  EXPECT_EQ(Names(u"TestMb"_s), (QStringList{u"样式"_s, u"样式(1)"_s, u"样式(2)"_s}));
  const DataPacket p = Templates(u"TestMb"_s);
  EXPECT_EQ(p.rows[0].value(0).toString(), u"20240305101112100"_s);
  // Column 3 holds the template itself; renumbering the name must leave these bytes alone.
  for (const DataRow& r : p.rows) EXPECT_TRUE(r.value(3).toByteArray() == validTemplate);
  EXPECT_EQ(c->Cds1->RecordCount(), 3);

  // Not a template: refused before anything is stored.
  Add(*c, WriteFile(u"坏.fr3"_s, "<html/>"));
  EXPECT_EQ(ui.LastText(), u"此文件不是合法的打印模板文件！"_s);
  EXPECT_EQ(Templates(u"TestMb"_s).RowCount(), 3);
}

TEST_F(Chooser, NamesAreCutToTheColumnBeforeTheSuffix) {
  const QString longName(60, u'长');
  struct Case {
    QString base;
    QStringList taken;
    QString expected;
  };
  // A name holds at most 50 characters, suffix included. When the 50-character cut is taken, the
  // base is cut again to 47 so that "(1)" still fits: 47 + 3 = 50. A suffix is used only if the
  // plain name is taken, so "样式" stays as it is when just "样式(1)" exists.
  for (const Case& c : std::vector<Case>{
           {u"样式"_s, {}, u"样式"_s},
           {u"样式"_s, {u"样式"_s, u"样式(1)"_s}, u"样式(2)"_s},
           {u"样式"_s, {u"样式(1)"_s}, u"样式"_s},
           {longName, {}, QString(50, u'长')},
           {longName, {QString(50, u'长')}, QString(47, u'长') + u"(1)"_s},
       })
    EXPECT_EQ(TfrmDanJuMuBanXuanZe::UniqueName(c.base, c.taken), c.expected) << c.expected.toStdString();
  // And stored in full.
  auto ch = Open(u"TestMb"_s);
  Add(*ch, WriteFile(longName + u".fr3"_s, validTemplate));
  // Without this step both adds would happen at the same millisecond and ask for the same key.
  clock.AdvanceMs(1);
  Add(*ch, WriteFile(longName + u".fr3"_s, validTemplate));
  EXPECT_EQ(Names(u"TestMb"_s), (QStringList{QString(50, u'长'), QString(47, u'长') + u"(1)"_s}));
}

TEST_F(Chooser, RenameAndDeleteChangeTheStoreAndTheList) {
  auto c = Open(u"TestMb"_s);
  Add(*c, WriteFile(u"甲.fr3"_s, validTemplate));
  clock.Set(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 13)));
  Add(*c, WriteFile(u"乙.fr3"_s, validTemplate));
  Select(*c, u"甲"_s);
  // The quote has to survive the trip through the store unchanged, neither ending the statement
  // early nor being stored doubled.
  ui.inputAnswers.push_back(u"O'Brien样"_s);
  c->XiuGaiMinCen();
  EXPECT_EQ(Names(u"TestMb"_s), (QStringList{u"O'Brien样"_s, u"乙"_s}));
  // The renamed record stays current, so the next calls act on it without another Select().
  EXPECT_EQ(c->Cds1->FieldByName(u"mbm"_s).AsString(), u"O'Brien样"_s);
  // Cancelled input, and "No" to the question: nothing changes.
  c->XiuGaiMinCen();
  // The only input answer went to the first rename, so the second one above met an empty queue and
  // counted as cancelled. This answer is for the delete question.
  ui.yesNoAnswers.push_back(kIdNo);
  c->SanCuMuBan();
  EXPECT_EQ(Templates(u"TestMb"_s).RowCount(), 2);
  Select(*c, u"乙"_s);
  ui.yesNoAnswers.push_back(kIdYes);
  c->SanCuMuBan();
  EXPECT_EQ(Names(u"TestMb"_s), QStringList{u"O'Brien样"_s});
  EXPECT_EQ(c->Cds1->RecordCount(), 1);
  EXPECT_TRUE(ui.Texts(u"error"_s).isEmpty());
}

TEST_F(Chooser, WithoutTheTemplateRightNothingIsAddedRenamedOrDeleted) {
  auto c = Open(u"XsdMb"_s);
  ASSERT_EQ(c->Cds1->RecordCount(), 1);
  c->DbGrd1->SetCurrentRow(0);
  // The right is withdrawn while the chooser is already open, so the refusals below show that it
  // is looked up at each action and not just on loading.
  Revoke(8);
  ui.Clear();
  const QString file = WriteFile(u"样式.fr3"_s, validTemplate);
  // Answers are queued for all three actions although none should be used: one taken from a queue
  // would betray a dialog opened before the right was checked.
  ui.fileAnswers.push_back(file);
  c->JiaRuMuBan();
  ui.inputAnswers.push_back(u"新名"_s);
  c->XiuGaiMinCen();
  ui.yesNoAnswers.push_back(kIdYes);
  c->SanCuMuBan();
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList(3, QxRefusalDm(8)));
  EXPECT_EQ(ui.fileAnswers.size(), 1u);  // no file dialog
  EXPECT_EQ(ui.inputAnswers.size(), 1u);  // no input box
  EXPECT_EQ(Names(u"XsdMb"_s), QStringList{u"默认样式"_s});
}

TEST_F(Chooser, LastTemplateAndPrinterAreRememberedPerType) {
  auto c = Open(u"XsdMb"_s);
  Add(*c, WriteFile(u"样式.fr3"_s, validTemplate));
  Select(*c, u"样式"_s);
  // bh is the template's key. MuBanMin hands back this key, not the displayed name.
  const QString bh = c->Cds1->FieldByName(u"bh"_s).AsString();
  // Index 1 is the second printer, which the choice must make current.
  c->Cbb1->setCurrentIndex(1);
  // A preview is enough to store the choice; nothing has to be printed.
  c->DaYinOrYuLan(MbXzYl);
  EXPECT_EQ(c->XuanZeJieGuo, MbXzYl);
  EXPECT_EQ(c->MuBanMin, bh);
  // The chosen template is copied out of the store to temp.fr3 under the data path, and the caller
  // receives that file name.
  EXPECT_EQ(c->MubanFileName, ZtInfo.Path + u"temp.fr3"_s);
  EXPECT_TRUE(ReadFileBytes(c->MubanFileName) == validTemplate);
  EXPECT_EQ(printers.CurrentPrinterName(), u"打印机乙"_s);

  // A second window has its own fields, so finding the same template and printer here means they
  // were read back from stored settings.
  auto next = Open(u"XsdMb"_s);
  EXPECT_EQ(next->Cds1->FieldByName(u"mbm"_s).AsString(), u"样式"_s);
  EXPECT_EQ(next->DbGrd1->CurrentRow(), next->Cds1->RecNo() - 1);
  EXPECT_EQ(next->Cbb1->currentText(), u"打印机乙"_s);
  // Another type starts at its first template.
  auto other = Open(u"CgdMb"_s);
  EXPECT_EQ(other->Cds1->FieldByName(u"mbm"_s).AsString(), u"默认样式"_s);
  // Cancel empties the file name.
  other->QuXiao();
  EXPECT_EQ(other->XuanZeJieGuo, MbXzQx);
  EXPECT_TRUE(other->MubanFileName.isEmpty());
}

TEST_F(Chooser, PreviewNeedsNoPrinterAndPrintNeedsOneAndATemplate) {
  // Cleared before opening because the chooser already reports the missing printer while loading,
  // in different words from the refusal to print.
  printers.printers.clear();
  auto c = Open(u"XsdMb"_s);
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"您电脑未安装打印机！"_s});
  ui.Clear();
  c->DaYinOrYuLan(MbXzDy);
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"本电脑没有安装打印机！"_s});
  // A refused print leaves the result at cancel, so a caller does not go on to print.
  EXPECT_EQ(c->XuanZeJieGuo, MbXzQx);
  c->DaYinOrYuLan(MbXzYl);
  EXPECT_EQ(c->XuanZeJieGuo, MbXzYl);

  // With a printer present again, the missing template is the only reason left to refuse.
  printers.printers = {u"打印机甲"_s};
  auto empty = Open(u"NoSuchMb"_s);
  EXPECT_EQ(ui.LastText(), u"没有可用打印模板！"_s);
  empty->DaYinOrYuLan(MbXzDy);
  EXPECT_EQ(ui.LastText(), u"请选择一个模板"_s);
  EXPECT_EQ(empty->XuanZeJieGuo, MbXzQx);
  // Clicked as the operator does: the box is captioned "提示", for 打印 and 预览 alike.
  for (const char* button : {"BtnDaYin", "BtnYuLan"}) {
    // Emptied on each pass, since exactly one box per click is expected.
    ui.Clear();
    auto* b = empty->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(ui.shown.size(), 1u) << button;
    EXPECT_EQ(ui.shown[0].kind, u"notice"_s) << button;
    EXPECT_EQ(ui.shown[0].caption, u"提示"_s) << button;
    EXPECT_EQ(ui.shown[0].text, u"请选择一个模板"_s) << button;
    EXPECT_EQ(empty->XuanZeJieGuo, MbXzQx);
  }
}

}  // namespace
