// A money statistics window's buttons pressed the way an operator does, over two audited sales
// documents: each checked for its own effect on the grid, the file written or the window it opens.

#include "core/dataset/clientdataset.h"
#include "data/dm1.h"
#include "support/dmfixture.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/grid/datagrid.h"
#include "windows/masterdata/masterdataforms.h"
#include "windows/reports/frmdanjumubanxuanze.h"
#include "windows/reports/frmdayinbase.h"
#include "windows/reports/souzhiforms.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keeps one window under test and a log of the modal dialogs it asks for. The modal runner set in
// SetUp notes the class name and answers Rejected, so no dialog runs and a button can be judged by
// what it tried to open.
class SzButtons : public DmFixture {
 protected:
  std::unique_ptr<TFrmSouZhiTonJiBase> form;
  QStringList modals;
  QString chooserType;

  static void SetUpTestSuite() {
    RegisterMasterDataForms();
    RegisterSouZhiForms();
  }
  void SetUp() override {
    DmFixture::SetUp();
    if (HasFatalFailure()) return;
    RegisterPrintForms();
    Exec(u"insert into wldwzl(id, dwmc, iskh, isgys) values ('P1', '甲公司', 1, 1)"_s);
    Exec(u"insert into spzl(id, spmc, kcs) values ('G1', '商品一', 100)"_s);
    Sale("2024-1-10", "100");
    Sale("2024-2-5", "40");
    // The lambda captures this, so TearDown takes the runner out again before the base fixture
    // goes.
    SetModalRunner([this](QDialog* d) {
      modals << QString::fromLatin1(d->metaObject()->className());
      if (auto* c = qobject_cast<TfrmDanJuMuBanXuanZe*>(d)) chooserType = c->MuBanLeiXin;
      return int(QDialog::Rejected);
    });
  }
  void TearDown() override {
    form.reset();
    SetModalRunner({});
    DmFixture::TearDown();
  }
  // Saves a one-line sale of G1 and audits it. The save hands back the new document's number in
  // lsh, which the audit then needs, so the two calls can't change places.
  void Sale(const char* ywrq, const char* djje) {
    const QString amount = QString::fromLatin1(djje);
    const QStringList sqls{
        u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx) values (||L|S|H||, "
        "||D|J|B|H||, 'P1', '1', '1', "_s +
            amount + u", 0, '"_s + QString::fromLatin1(ywrq) + u"', 4)"_s,
        u"insert into xsdcb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, 1, 'G1', 1, "_s + amount + u", "_s + amount +
            u")"_s};
    QString err, lsh;
    ASSERT_TRUE(dm->dmDjbcA(sqls, {}, kQxWuXu, TCommandInfo{}, u"xsdzbst"_s, err, lsh)) << err.toStdString();
    ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, u"xsdzb"_s, TCommandInfo{}, 1, {})) << err.toStdString();
    clock.AdvanceMs(10);
  }
  // The sales income by month window over January to March 2024.
  bool Fresh(bool generate) {
    // The previous window goes before its successor is made. If the cast fails, form stays empty
    // and w still belongs to this method, hence the delete.
    form.reset();
    TFormArgs args;
    QWidget* w = FormRegistry::Create(u"TFrmSouRuQingKuangTonJiAnShiJian"_s, args);
    form.reset(dynamic_cast<TFrmSouZhiTonJiBase*>(w));
    if (!form) {
      delete w;
      return false;
    }
    form->ChuShiZhi();
    form->resize(1200, 700);
    form->show();
    form->dtpQ->setDate(QDate(2024, 1, 1));
    form->dtpZ->setDate(QDate(2024, 3, 31));
    if (generate) op::Click(form->btn5);
    // Clears what the generate click left behind, so a check sees just the effect of the button
    // pressed next.
    modals.clear();
    chooserType.clear();
    ui.Clear();
    return !generate || form->DbGrdEh1->RowCount() == 2;
  }
};

// Each row gets a window of its own, then prepare, press and check in that order. Rows with
// generated set need a result to work on; btn5 has it unset because making the result is what it
// is tested for.
TEST_F(SzButtons, EveryButton) {
  const QString file = root.File(u"sz.xls"_s);
  struct Command {
    const char* button;
    const char16_t* caption;
    bool generated;
    std::function<void()> prepare;
    std::function<void()> check;
  };
  const std::vector<Command> commands = {
      {"btn5", u"生成报表", false, nullptr,
       [this] {
         EXPECT_EQ(form->DbGrdEh1->RowCount(), 2);
         // The footer adds 100 from January and 40 from February; March has no sale and so no row.
         EXPECT_EQ(form->DbGrdEh1->FooterText(form->DbGrdEh1->IndexOfField(u"srje"_s)), u"140.00"_s);
       }},
      {"btn4", u"保存Excel", true, [this, file] { ui.fileAnswers = {file}; },
       [this, file] {
         EXPECT_GT(QFileInfo(file).size(), 0);
         // The file name comes from the answer queued in prepare, so no modal dialog is due.
         EXPECT_TRUE(modals.isEmpty());
       }},
      {"btn3", u"打印报表", true, nullptr,
       [this] {
         // value(0) gives an empty string when nothing opened, so the check fails without an index
         // error.
         EXPECT_EQ(modals.value(0), u"TfrmDanJuMuBanXuanZe"_s);
         EXPECT_EQ(chooserType, form->DanJuMuBanName);
       }},
      {"btnSort", u"单列排序", true, nullptr, [this] { EXPECT_EQ(modals, QStringList{u"TFrmPaiXuSeZhi"_s}); }},
      {"btnHide", u"<", false, nullptr,
       [this] {
         EXPECT_FALSE(form->PageControl1->isVisible());
         EXPECT_EQ(form->btnHide->text(), u">"_s);
       }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.button);
    if (!Fresh(c.generated)) {
      ADD_FAILURE() << "the statistics window did not open or produce its two months";
      continue;
    }
    if (c.prepare) c.prepare();
    ASSERT_NO_FATAL_FAILURE(op::Press(form.get(), c.button, QString::fromUtf16(c.caption)));
    c.check();
    QFile::remove(file);
  }
}

}  // namespace
