// The template chooser's buttons pressed the way an operator does, on a template clicked in its
// list: each checked for its own effect on the choice handed back and on the template store.

#include "printfixture.h"

#include "core/dataset/clientdataset.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "widgets/grid/datagrid.h"
#include "windows/reports/frmdanjumubanxuanze.h"

#include <QFileInfo>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Runs a table of button commands against the template chooser, each on a newly built window but
// on one template store shared by the whole test. For each command Fresh() opens the chooser and
// restores the expected pair of templates, ClickTemplate() makes "样式" current, the optional
// prepare step queues dialog answers, and check() inspects the result. Because the store carries
// over, the order of the commands matters.
class ChooserButtons : public PrintFixture {
 protected:
  QByteArray validTemplate;
  std::unique_ptr<TfrmDanJuMuBanXuanZe> c;

  void SetUp() override {
    PrintFixture::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be tested for here
    // before going on.
    if (HasFatalFailure()) return;
    TRptTemplate tpl;
    tpl.AddBand(TRptBandType::ReportTitle, u"B1"_s, 10);
    validTemplate = tpl.SaveToBytes();
  }
  QStringList Names() {
    QStringList out;
    for (const DataRow& r : Templates(u"XsdMb"_s).rows) out << r.value(1).toString();
    return out;
  }
  // The chooser of the sales template type, shown and loaded, with the template "样式" added.
  bool Fresh() {
    c = std::make_unique<TfrmDanJuMuBanXuanZe>();
    c->MuBanLeiXin = u"XsdMb"_s;
    c->show();
    // The list is not necessarily loaded when show() returns, so wait until the dataset is open.
    if (!QTest::qWaitFor([this] { return c->Cds1->Active(); }, waits::kTimeoutMs)) return false;
    // The template is added only when absent: most commands leave it in the store, but the delete
    // command removes it.
    if (!Names().contains(u"样式"_s)) {
      // Keys are built from the clock down to the millisecond, so time must move before an add or
      // the key could repeat.
      clock.AdvanceMs(10);
      ui.fileAnswers = {WriteFile(u"样式.fr3"_s, validTemplate)};
      op::Click(c->findChild<QPushButton*>(u"BtnJiaRuMuBan"_s));
    }
    // Drops messages from loading and adding, leaving only those of the command under test.
    ui.Clear();
    return c->Cds1->RecordCount() == 2;
  }
  // Clicks the template of that name in the list.
  void ClickTemplate(const QString& name) {
    for (int r = 0; r < c->DbGrd1->RowCount(); ++r)
      if (c->DbGrd1->CellText(r, 0) == name) op::ClickRow(c->DbGrd1, r);
    // Proves the click moved the dataset too, since the buttons act on the current record.
    ASSERT_EQ(c->Cds1->FieldByName(u"mbm"_s).AsString(), name);
  }
};

TEST_F(ChooserButtons, EveryButtonOnTheClickedTemplate) {
  // Adding comes last because it leaves three templates, and Fresh() accepts exactly two.
  const std::vector<op::ButtonCommand> commands = {
      {"BtnYuLan", u"预览", nullptr,
       [this] {
         EXPECT_EQ(c->XuanZeJieGuo, MbXzYl);
         EXPECT_TRUE(ReadFileBytes(c->MubanFileName) == validTemplate) << "the clicked template's bytes";
         EXPECT_SOON(!c->isVisible());
       }},
      {"BtnDaYin", u"打印", nullptr,
       [this] {
         EXPECT_EQ(c->XuanZeJieGuo, MbXzDy);
         EXPECT_TRUE(ReadFileBytes(c->MubanFileName) == validTemplate);
         EXPECT_SOON(!c->isVisible());
       }},
      {"BtnQuXiao", u"取消", nullptr,
       [this] {
         EXPECT_EQ(c->XuanZeJieGuo, MbXzQx);
         EXPECT_TRUE(c->MubanFileName.isEmpty());
         EXPECT_SOON(!c->isVisible());
       }},
      {"BtnXiuGaiMinCen", u"修改名称", [this] { ui.inputAnswers = {u"新名"_s}; },
       [this] {
         EXPECT_EQ(Names(), (QStringList{u"默认样式"_s, u"新名"_s}));
         EXPECT_TRUE(c->isVisible());
         // Put back for the next command.
         ui.inputAnswers = {u"样式"_s};
         op::Click(c->findChild<QPushButton*>(u"BtnXiuGaiMinCen"_s));
       }},
      {"BtnSanCuMuBan", u"删除模板", [this] { ui.yesNoAnswers = {kIdYes}; },
       [this] {
         EXPECT_EQ(Names(), QStringList{u"默认样式"_s});
         // Names() reads the store and Cds1 is the window's own list, so a delete has to show in
         // both.
         EXPECT_EQ(c->Cds1->RecordCount(), 1);
         EXPECT_TRUE(c->isVisible());
       }},
      {"BtnJiaRuMuBan", u"加入模板",
       [this] {
         clock.AdvanceMs(10);
         ui.fileAnswers = {WriteFile(u"第二.fr3"_s, validTemplate)};
       },
       [this] {
         EXPECT_TRUE(Names().contains(u"第二"_s));
         EXPECT_EQ(c->Cds1->RecordCount(), 3);
       }},
  };
  for (const op::ButtonCommand& cmd : commands) {
    SCOPED_TRACE(cmd.button);
    if (!Fresh()) {
      ADD_FAILURE() << "the chooser did not list its two templates";
      continue;
    }
    ClickTemplate(u"样式"_s);
    if (cmd.prepare) cmd.prepare();
    ASSERT_NO_FATAL_FAILURE(op::Press(c.get(), cmd.button, QString::fromUtf16(cmd.caption)));
    cmd.check();
  }
}

}  // namespace
