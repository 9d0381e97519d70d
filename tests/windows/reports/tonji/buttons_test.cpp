// The tool bar of a statistics report window pressed the way an operator does, each button checked
// for its own effect on the grid, the file written or the window it opens.

#include "support/operatorinput.h"
#include "support/waits.h"
#include "tonjifixture.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/grid/datagrid.h"
#include "windows/reports/frmdanjumubanxuanze.h"
#include "windows/reports/frmdayinbase.h"
#include "windows/reports/jiesuanduizang.h"
#include "windows/reports/reportforms.h"
#include "windows/reports/tonjiforms.h"

#include <QFileInfo>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// SetUp installs a registry factory and a modal answerer that write into the fields below. Fresh
// then replaces the window and empties those records, so what a check reads was left by its own
// button. The window lives in w until the next Fresh call.
class ReportButtons : public TonJiFixture {
 protected:
  std::unique_ptr<TFrmYinSouJieSuanDuiZang> w;
  QStringList modals;  // classes of the modal windows opened
  QString chooserType;  // the template type the chooser was given
  std::vector<TFormArgs> entries;  // entry windows opened

  void SetUp() override {
    TonJiFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this test the
    // registrations would go on over a half-built fixture.
    if (HasFatalFailure()) return;
    RegisterPrintForms();
    // The factory captures this, so TearDown has to take it out of the registry before the fixture
    // dies. It hands back a bare TFrmBase, as the checks need the arguments and not a working
    // entry window.
    FormRegistry::Register(u"TFrmXiaoSouDanXinXi"_s, [this](const TFormArgs& a) -> QWidget* {
      entries.push_back(a);
      return new TFrmBase(a.Owner);
    });
    AnswerModals([this](QDialog* d) {
      modals << QString::fromLatin1(d->metaObject()->className());
      if (auto* c = qobject_cast<TfrmDanJuMuBanXuanZe*>(d)) chooserType = c->MuBanLeiXin;
    });
  }
  void TearDown() override {
    FormRegistry::Unregister(u"TFrmXiaoSouDanXinXi"_s);
    TonJiFixture::TearDown();
  }
  bool Fresh(bool generate) {
    w = std::make_unique<TFrmYinSouJieSuanDuiZang>();
    w->ChuShiZhi();
    w->resize(1200, 700);
    ShowAndLoad(*w);
    if (generate) op::Click(w->BtnShengCheng);
    // Emptied after the generating click, so nothing that click opened or reported counts for the
    // button under test.
    modals.clear();
    entries.clear();
    chooserType.clear();
    ui.Clear();
    return w->isVisible() && (!generate || w->DbGrd1->RowCount() > 0);
  }
  int RowOfLsh(const QString& key) const {
    const int col = w->DbGrd1->IndexOfField(u"lsh"_s);
    for (int r = 0; r < w->DbGrd1->RowCount(); ++r)
      if (w->DbGrd1->CellValue(r, col).toString() == key) return r;
    // A missing key gives -1, which the check of the generate button relies on when it asks for a
    // row of at least 0.
    return -1;
  }
};

TEST_F(ReportButtons, EveryToolBarButton) {
  const QString file = root.File(u"report.xls"_s);
  struct Command {
    const char* button;
    const char16_t* caption;
    // False for BtnShengCheng, so the rows its check finds can come from its own click.
    bool generated;  // the report produced before the click
    std::function<void()> prepare;
    std::function<void()> check;
  };
  const std::vector<Command> commands = {
      {"BtnShengCheng", u"生成报表", false, nullptr,
       [this] {
         EXPECT_GT(w->DbGrd1->RowCount(), 0);
         EXPECT_GE(RowOfLsh(lsh[u"S2"_s]), 0);
       }},
      {"BtnSaveExcel", u"保存Excel", true, [this, file] { ui.fileAnswers = {file}; },
       [file] { EXPECT_GT(QFileInfo(file).size(), 0); }},
      {"BtnPrint", u"打印报表", true, nullptr,
       [this] {
         EXPECT_EQ(modals.value(0), u"TfrmDanJuMuBanXuanZe"_s);
         EXPECT_EQ(chooserType, u"YsJsdzMb"_s);
       }},
      {"BtnChaKan", u"查看单据", true, [this] { op::ClickRow(w->DbGrd1, RowOfLsh(lsh[u"S2"_s])); },
       [this] {
         // Fatal, because the next lines index entries[0].
         ASSERT_EQ(entries.size(), 1u);
         EXPECT_EQ(entries[0].DanJuXianShiFangShi, XsMode::View);
         EXPECT_EQ(entries[0].fLSH, lsh[u"S2"_s]);
       }},
      {"BtnZhiLie", u"置列显示", true, nullptr, [this] { EXPECT_EQ(modals, QStringList{u"TFrmColInfoSet"_s}); }},
      {"BtnHide", u"<", false, nullptr,
       [this] {
         EXPECT_FALSE(w->findChild<QWidget*>(u"PnlTiaoJian"_s)->isVisible());
         EXPECT_EQ(w->BtnHide->text(), u">"_s);
       }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.button);
    if (!Fresh(c.generated)) {
      ADD_FAILURE() << "the report window did not open or produce rows";
      // A window that fails to open costs one command; the remaining buttons are still tried.
      continue;
    }
    // Runs after Fresh, since it works on the new window and its rows.
    if (c.prepare) c.prepare();
    ASSERT_NO_FATAL_FAILURE(op::Press(w.get(), c.button, QString::fromUtf16(c.caption)));
    c.check();
    QFile::remove(file);
  }
}

}  // namespace
