// The entry base as the warehouse family uses it: modes, checks that add master records, the save's
// error texts, the print seam, and the faults of saving.

#include "core/dataset/clientdataset.h"
#include "core/foundation/inifile.h"
#include "data/quanxian.h"
#include "entryfixture.h"
#include "widgets/foundation/printseam.h"

#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the entry base window the way an operator would, mostly through the stock-in form opened
// by its class name, and judges the result from database rows, shown messages and ini values. A
// typical test opens a window, types grid rows, clicks a button and then queries the tables. The
// print tests add a fake template chooser and a fake print form, which talk to the tests through
// the static PrintLog. Serial keys and new ids come from the test clock, so the clock has to move
// between two successful adds. Yes/no questions are answered from a list that must be filled
// before the click.
const QString kRk = u"TFrmSangPinRuKuDanXinXi"_s;

// The fakes are registered by type and created when a window asks for them, so a test has no
// pointer to them. Static fields bridge that gap: choice is the input a test sets, the others
// record what the windows did. Being static, they survive a test and must be reset.
struct PrintLog {
  static inline TMuBanXuanZeJieGuo choice = MbXzQx;
  static inline int chooserRuns = 0;
  static inline QString leiXin;
  static inline QString zbXml, cbXml, muBanFile;
  static inline int printed = 0, previewed = 0;
  // The choice goes back to cancel, so a test that registers the fakes but sets no choice prints
  // nothing.
  static void Reset() {
    choice = MbXzQx;
    chooserRuns = printed = previewed = 0;
    leiXin.clear();
    zbXml.clear();
    cbXml.clear();
    muBanFile.clear();
  }
};

// The answer is read from PrintLog at call time, so a test can change the choice between two
// clicks without registering again.
class FakeChooser : public QDialog, public IDanJuMuBanXuanZe {
 public:
  using QDialog::QDialog;
  // Runs are counted where the template type is handed over, not in exec, so a chooser opened
  // without a type would not be counted.
  void SetMuBanLeiXin(const QString& t) override {
    PrintLog::leiXin = t;
    ++PrintLog::chooserRuns;
  }
  TMuBanXuanZeJieGuo XuanZeJieGuo() const override { return PrintLog::choice; }
  QString MuBanMin() const override { return u"默认模板"_s; }
  QString MubanFileName() const override { return u"/tmp/mb.xml"_s; }
};

// Direct printing is counted here by ZhiJieDaYin. A preview is counted by the modal runner in
// SetUp instead, because a preview is this dialog being run modally.
class FakePrint : public QDialog, public IDanJuDaYin {
 public:
  using QDialog::QDialog;
  void SetMuBan(const QString&, const QString&, const QString& file) override { PrintLog::muBanFile = file; }
  void SetData(const QString& zb, const QString& cb) override {
    PrintLog::zbXml = zb;
    PrintLog::cbXml = cb;
  }
  void ZhiJieDaYin() override { ++PrintLog::printed; }
  int exec() override { return QDialog::exec(); }
};

class BaseTest : public EntryFixture {
 protected:
  // The base fixture goes first, so that the runner set here is the one in force afterwards. The
  // runner returns 1, which is QDialog::Accepted, without waiting for a user; the chooser is
  // therefore always accepted, and cancelling is expressed through PrintLog::choice alone.
  void SetUp() override {
    EntryFixture::SetUp();
    PrintLog::Reset();
    SetModalRunner([](QDialog* d) {
      if (dynamic_cast<FakePrint*>(d)) ++PrintLog::previewed;
      return 1;
    });
  }
  // Registrations are by class name and would outlast the test, while the print test begins by
  // expecting no chooser. This also runs for tests that never registered the fakes.
  void TearDown() override {
    FormRegistry::Unregister(kDanJuMuBanXuanZeClass);
    FormRegistry::Unregister(u"TFrmSangPinRuKuDanDaYin"_s);
    EntryFixture::TearDown();
  }
  // Called by the tests that need it rather than by SetUp, because one test checks the print
  // button while no chooser is registered.
  void RegisterPrint() {
    RegisterForm<FakeChooser>(kDanJuMuBanXuanZeClass);
    RegisterForm<FakePrint>(u"TFrmSangPinRuKuDanDaYin"_s);
  }
  // A stock-in document with one row of goods SP1, saved (and audited when asked); its lsh.
  QString SavedRuKu(bool audit, const QString& sl = u"3"_s) {
    auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
    // With continue-adding off, the window closes after the save and fLSH keeps the key of the
    // saved document; with it on, the window would be cleared for the next one.
    w->chkAfterSaveAdd->setChecked(false);
    TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, sl);
    // btn3 saves and audits, btn1 only saves.
    QTest::mouseClick(audit ? w->btn3 : w->btn1, Qt::LeftButton);
    // The serial key is made from the time in milliseconds, so the caller's next add would
    // otherwise collide with this document.
    clock.AdvanceMs(10);
    return w->fLSH;
  }
};

TEST_F(BaseTest, BadModeShowsMessageAndClosesBeforeReading) {
  // Mode 5 is none of the display modes. The key does not exist either, yet the only message is
  // the one about the mode, which shows that the mode is checked before the document is looked up.
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, 5, u"nope"_s);
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"载入参数选项错误！"_s});
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(w->EdtDjbh->text().isEmpty());  // no number, nothing loaded
  EXPECT_FALSE(w->Loaded());
}

TEST_F(BaseTest, MissingDocumentClosesTheWindow) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Modify, u"nope"_s);
  EXPECT_EQ(ui.LastText(), u"此记录在数据库中不存在！"_s);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(BaseTest, HandlerMissingAnsweredNoThenYesAddsEmployee) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  w->chkAfterSaveAdd->setChecked(false);
  // The apostrophe checks the quoting of the name on its way into SQL; the query below has to
  // double it to find the record.
  w->EdtJinSouRen->setText(u"王'五"_s);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  ui.yesNoAnswers = {kIdNo};
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.Texts(u"ask"_s), QStringList{u"经手人在员工资料中并不存在，需要加入吗？"_s});
  // Answering no abandons the whole save, not just the new employee, and keeps the window open so
  // that the second click can ask again.
  EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 0);
  EXPECT_TRUE(w->isVisible());
  ui.yesNoAnswers = {kIdYes};
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  // The new employee's id is the clock's time, 15 digits.
  EXPECT_EQ(First(u"select id from ygzl where ygxm = '王''五'"_s).toString(), u"240305101112345"_s);
  EXPECT_EQ(First(u"select jsrid from sprkdzb"_s).toString(), u"240305101112345"_s);
}

TEST_F(BaseTest, MissingGoodsGetNewIdsAndWrongUnitIsNoticed) {
  // Each case gives the state of the goods table and the id that the next new goods must get from
  // it.
  struct Case {
    const char16_t* existingId;  // only goods record besides none; null: empty goods table
    const char16_t* newId;
  };
  const Case cases[] = {
      {nullptr, u"20240305101112345"},  // no goods at all: the time, 17 digits
      {u"41", u"42"},  // whole number N: N + 1
      {u"SP9", u"20240305101112345"},  // not a whole number: the time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.existingId ? QString::fromUtf16(c.existingId).toStdString() : "empty");
    // Every case starts without documents or goods, because the id rule depends on what the goods
    // table holds. Detail rows go before their headers, and the goods they name go last.
    Exec(u"delete from sprkdcb"_s);
    Exec(u"delete from sprkdzb"_s);
    Exec(u"delete from spzl"_s);
    // Set again for each case so that the expected id is exact: 2024-03-05 10:11:12.345 gives
    // 20240305101112345. The employee id in the test above is the same time without the leading
    // 20.
    clock.Set(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12, 345)));
    if (c.existingId)
      Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('"_s + QString::fromUtf16(c.existingId) +
           u"', '扳手', '8寸', '把')"_s);
    auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
    w->chkAfterSaveAdd->setChecked(false);
    TypeRow(w->StrGrd1, 1, u"新货"_s, u"X1"_s, u"箱"_s, u"2"_s);
    // The record says 把 and the row says 只, so one save has to add the goods of row 1 and correct
    // the unit of row 2. With an empty goods table this row would itself be missing goods, so that
    // case leaves it out.
    if (c.existingId) TypeRow(w->StrGrd1, 2, u"扳手"_s, u"8寸"_s, u"只"_s, u"1"_s);
    ui.Clear();
    ui.yesNoAnswers = {kIdYes};
    QTest::mouseClick(w->btn1, Qt::LeftButton);
    const QStringList asks = ui.Texts(u"ask"_s);
    // An assert, because asks[0] is read next. The goods with the wrong unit must not cause a
    // second question.
    ASSERT_EQ(asks.size(), 1);
    EXPECT_EQ(asks[0], u"商品：\r\n新货/X1\r\n在商品资料中不存在，要增加该商品吗？"_s);
    EXPECT_EQ(First(u"select id from spzl where spmc = '新货'"_s).toString(), QString::fromUtf16(c.newId));
    EXPECT_EQ(First(u"select dw from spzl where spmc = '新货'"_s).toString(), u"箱"_s);
    if (c.existingId) {
      EXPECT_TRUE(ui.Texts(u"info"_s).contains(u"商品：\r\n扳手/8寸\r\n计量单位错误，将自动使用正确的计量单位！"_s));
      EXPECT_EQ(Count(u"select count(*) from sprkdcb"_s), 2);
    }
    EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  }
}

TEST_F(BaseTest, AddRightOfGoodsRemovedRefusesTheNewGoods) {
  QString q(115, u'1');
  // Right positions count from 1 and string indexes from 0, hence the minus 1. All 115 rights are
  // granted except adding goods.
  q[QxPos::MasterData(1, QxPos::RecordAdd) - 1] = u'0';
  CurrentUser.QuanXian = q;
  // The right is withdrawn both in the signed-in user and in the employee table, so the two agree
  // wherever the check reads it.
  Exec(u"update ygzl set qx = '"_s + q + u"'"_s);
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  TypeRow(w->StrGrd1, 1, u"新货"_s, u"X1"_s, u"箱"_s, u"2"_s);
  ui.yesNoAnswers = {kIdYes};
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_TRUE(ui.LastText().startsWith(u"添加商品资料失败！"_s)) << ui.LastText().toStdString();
  EXPECT_TRUE(ui.LastText().contains(QuanXianCaption(84)));
  // The yes was given, but without the goods there is no id for the row, so the header must not be
  // saved either.
  EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 0);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(BaseTest, SaveErrorsAreClassified) {
  // Two adds in the same millisecond get the same serial key: the key is reported as a duplicate.
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  w->chkAfterSaveAdd->setChecked(true);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  // The first save cleared the grid, so the row is typed again. The clock is deliberately not
  // advanced here; with a later time this save would succeed.
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"单据编号重复！"_s);
  // The refused second save leaves the first document alone and adds no header of its own.
  EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 1);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(BaseTest, ContinueAddingClearsAndShowsNextNumber) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  w->chkAfterSaveAdd->setChecked(true);
  const QString first = w->EdtDjbh->text();
  w->EdtJinSouRen->setText(u"默认员工"_s);
  w->EdtBeiZu->setText(u"第一张"_s);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->EdtBeiZu->text().isEmpty());
  EXPECT_TRUE(w->StrGrd1->GetCellValue(u"商品名称"_s, 1).isEmpty());
  EXPECT_EQ(w->EdtJinSouRen->text(), CurrentUser.Name);
  EXPECT_NE(w->EdtDjbh->text(), first);
  // The number on screen is the one the data module would hand out now, so the finished save has
  // used up the first number and the shown one is still free.
  EXPECT_EQ(w->EdtDjbh->text(), dm->dmGetNewBianHao(u"sprkdzbst"_s));
  // Needed for the second save to get its own serial key.
  clock.AdvanceMs(10);
  TypeRow(w->StrGrd1, 1, u"螺丝"_s, u"M6"_s, u"个"_s, u"2"_s);
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 2);
  w->close();
  // The default passed is false, so true can only come from a value written to the ini file.
  EXPECT_TRUE(IniReadBool(u"chkAfterSaveAdd"_s, u"SpRkdXxSname"_s, ZtInfo.IniFile, false));
}

TEST_F(BaseTest, CopyModeSavesANewDocumentWithTheRows) {
  const QString lsh = SavedRuKu(false);
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::AddCopy, lsh);
  w->chkAfterSaveAdd->setChecked(false);
  // Only one document exists at this point, so the query needs no condition.
  const QString oldNo = First(u"select djbh from sprkdzb"_s).toString();
  EXPECT_NE(w->EdtDjbh->text(), oldNo);
  EXPECT_EQ(w->StrGrd1->GetCellValue(u"商品名称"_s, 1), u"扳手"_s);
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  // A copy is saved under its own key; the same key would mean that the source had been
  // overwritten.
  EXPECT_NE(w->fLSH, lsh);
  EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 2);
  // The source has one row, so the copy must have exactly one under its new key.
  EXPECT_EQ(Count(u"select count(*) from sprkdcb where lsh = '"_s + w->fLSH + u"'"_s), 1);
}

TEST_F(BaseTest, ReReadFailureAfterCommitCountsAsSaved) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  w->chkAfterSaveAdd->setChecked(false);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  TColInfo_zv bad;
  bad.DbZdm = u"NO_SUCH_FIELD"_s;
  w->Zbzd.ColInfos.push_back(bad);  // the re-read select fails after the commit
  ui.Clear();
  // The save-and-audit button is used because the audit runs only if the window still treats the
  // document as saved after the failed re-read.
  QTest::mouseClick(w->btn3, Qt::LeftButton);
  const QStringList infos = ui.Texts(u"info"_s);
  ASSERT_FALSE(infos.isEmpty());
  EXPECT_NE(infos[0], u"保存成功！"_s);
  EXPECT_FALSE(infos[0].isEmpty());
  // The key has to be kept despite the failure, since the audit finds the document by it.
  EXPECT_FALSE(w->fLSH.isEmpty());
  EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 1);
  // Went on as saved: audited (the audit's own re-read fails the same way) and closed.
  EXPECT_EQ(First(u"select ysh from sprkdzb"_s).toInt(), 1);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(BaseTest, PrintNeedsAChooserAnAuditAndFindsDocumentOpenedByNumber) {
  const QString unaudited = SavedRuKu(false);
  // No chooser registered: nothing happens, no message.
  auto v = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::View, unaudited);
  ui.Clear();
  QTest::mouseClick(v->btn4, Qt::LeftButton);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(v->isVisible());

  RegisterPrint();
  PrintLog::choice = MbXzQx;
  QTest::mouseClick(v->btn4, Qt::LeftButton);
  EXPECT_EQ(PrintLog::chooserRuns, 1);
  EXPECT_EQ(PrintLog::leiXin, u"SpRkdMb"_s);
  EXPECT_TRUE(ui.shown.empty());  // cancelled

  PrintLog::choice = MbXzDy;
  QTest::mouseClick(v->btn4, Qt::LeftButton);
  // The audit state is checked after the chooser: the same unaudited document gave no message when
  // the choice was cancel.
  EXPECT_EQ(ui.LastText(), u"此单据未审核，不能打印！"_s);
  EXPECT_EQ(PrintLog::printed, 0);
  v->close();

  const QString audited = SavedRuKu(true);
  const QString djbh = First(u"select djbh from sprkdzb where lsh = '"_s + audited + u"'"_s).toString();
  // Opened by number only: the serial key comes from the loaded row, so print finds it.
  auto n = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::View, QString(), djbh);
  EXPECT_EQ(n->fLSH, audited);
  EXPECT_EQ(n->StrGrd1->GetCellValue(u"商品名称"_s, 1), u"扳手"_s);
  ui.Clear();
  QTest::mouseClick(n->btn4, Qt::LeftButton);
  EXPECT_EQ(PrintLog::printed, 1);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(n->isVisible());  // printing leaves the view window open
  EXPECT_EQ(PrintLog::muBanFile, u"/tmp/mb.xml"_s);
  // Both packets are parsed back from the XML handed to the print form: one header row and one
  // detail row.
  EXPECT_EQ(DataPacket::FromXml(PrintLog::zbXml).RowCount(), 1);
  EXPECT_EQ(DataPacket::FromXml(PrintLog::cbXml).RowCount(), 1);
  PrintLog::choice = MbXzYl;
  QTest::mouseClick(n->btn4, Qt::LeftButton);
  EXPECT_EQ(PrintLog::previewed, 1);

  // Print right withdrawn.
  QString q(115, u'1');
  q[QxPos::Document(8, QxPos::Print) - 1] = u'0';
  // Only the signed-in user is changed, with the window already open, so the print right is read
  // from memory at each click.
  CurrentUser.QuanXian = q;
  QTest::mouseClick(n->btn4, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), QxRefusalCommand(QxPos::Document(8, QxPos::Print)));
}

TEST_F(BaseTest, SaveAuditPrintPrintsOnlyAfterTheAudit) {
  RegisterPrint();
  PrintLog::choice = MbXzDy;
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  w->chkAfterSaveAdd->setChecked(false);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  // In add mode btn4 runs the whole chain of save, audit and print, whereas in view mode it only
  // prints.
  QTest::mouseClick(w->btn4, Qt::LeftButton);
  EXPECT_EQ(PrintLog::printed, 1);
  EXPECT_EQ(First(u"select ysh from sprkdzb"_s).toInt(), 1);

  // Audit right withdrawn: saved, the audit message, nothing printed.
  clock.AdvanceMs(10);
  QString q(115, u'1');
  q[QxPos::Document(8, QxPos::Audit) - 1] = u'0';
  CurrentUser.QuanXian = q;
  Exec(u"update ygzl set qx = '"_s + q + u"'"_s);
  auto w2 = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  w2->chkAfterSaveAdd->setChecked(false);
  TypeRow(w2->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  ui.Clear();
  QTest::mouseClick(w2->btn4, Qt::LeftButton);
  // The failed audit does not undo the save: the second document stays, and the user gets both the
  // success message and the audit error.
  EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 2);
  EXPECT_EQ(ui.Texts(u"info"_s),
            (QStringList{u"保存成功！"_s,
                         u"单据已保存成功，但审核时失败！如需审核请到单据管理窗口找到本单据进行审核。错误："_s +
                             QxRefusalCommand(QxPos::Document(8, QxPos::Audit))}));
  // Still the one print from the first window. The choice is print as before, so only the failed
  // audit can have stopped the second.
  EXPECT_EQ(PrintLog::printed, 1);
}

// A window whose statement building goes wrong in the ways a derived window can.
class BrokenRuKu : public TFrmSangPinRuKuDanXinXi {
 public:
  using TFrmSangPinRuKuDanXinXi::TFrmSangPinRuKuDanXinXi;
  enum { Empty, LostIds } how = Empty;
  // Empty reports success with nothing to run, so the caller has to look at the list and not only
  // at the result. LostIds fails inside the real builder after the checks have filled SpIds.
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override {
    if (how == Empty) {
      Sqls.clear();
      return true;
    }
    SpIds.removeLast();  // the second row has no goods id: building that row fails
    return TFrmSangPinRuKuDanXinXi::SetSaveSql(Sqls, ErrStr);
  }
};

TEST_F(BaseTest, FailedStatementBuildingSavesNothing) {
  for (auto how : {BrokenRuKu::Empty, BrokenRuKu::LostIds}) {
    // Built directly, since Open goes by class name and would not give this subclass. Initial
    // values, mode and size are therefore set by hand before the window is shown.
    BrokenRuKu w;
    w.ChuShiZhi();
    w.DanJuXianShiFangShi = XsMode::Add;
    w.how = how;
    w.resize(1000, 600);
    ShowAndLoad(w);
    TypeRow(w.StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
    // Two rows are needed so that row 1 can be built before row 2 fails, which makes the failure
    // come midway.
    TypeRow(w.StrGrd1, 2, u"螺丝"_s, u"M6"_s, u"个"_s, u"1"_s);
    while (dm->fCmdList.CmdCount() > 0) dm->fCmdList.DelFirstCommand();
    ui.Clear();
    QTest::mouseClick(w.btn3, Qt::LeftButton);
    if (how == BrokenRuKu::Empty) EXPECT_EQ(ui.LastText(), u"传入参数错误，无法获得sql！"_s);
    else EXPECT_TRUE(ui.LastText().startsWith(u"设置sql语句失败！"_s)) << ui.LastText().toStdString();
    EXPECT_FALSE(ui.Texts(u"info"_s).contains(u"保存成功！"_s));
    EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 0);
    EXPECT_EQ(Count(u"select count(*) from sprkdcb"_s), 0);
    // The data module outlives the window, so a statement queued before the failure must not stay
    // in its command list.
    EXPECT_EQ(dm->fCmdList.CmdCount(), 0);
    EXPECT_TRUE(w.isVisible());
    w.close();
  }
}

TEST_F(BaseTest, QuantityTextIsNeverPastedIntoSql) {
  struct Case {
    const char16_t* typed;
    const char16_t* cell;  // after leaving the row
  };
  const Case cases[] = {
      {u"1+1", u"0.00"}, {u"(select 1 from rdb$database)", u"0.00"},
      {u"2,5", u"0.00"}, {u"99999999999999999999", u""},  // beyond the fixed-point range: empty
      {u"abc", u"0.00"},
  };
  // One window serves all cases, because a refused save leaves it open.
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  w->chkAfterSaveAdd->setChecked(false);
  const int slCol = w->StrGrd1->ColOfCaption(u"数量"_s);
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
    TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, QString::fromUtf16(c.typed));
    // Leaving the row runs the quantity rule.
    w->StrGrd1->FocusCell(slCol, 2);
    EXPECT_EQ(w->StrGrd1->GetCellValue(u"数量"_s, 1), QString::fromUtf16(c.cell));
    // Typed again without leaving the row: the save runs the rule on every row.
    TypeCell(w->StrGrd1, slCol, 1, QString::fromUtf16(c.typed));
    ui.Clear();
    QTest::mouseClick(w->btn1, Qt::LeftButton);
    // Unusable text ends as 0.00 or an empty cell, and both are refused as a zero quantity. For
    // 1+1 that means neither 2 nor the text itself ever reaches the table.
    EXPECT_EQ(ui.LastText(), u"第1行商品数量不能为0!"_s);
    EXPECT_EQ(Count(u"select count(*) from sprkdzb"_s), 0);
  }
  // A plain decimal on the same window goes through. At two decimals 12.345 is rounded up to
  // 12.35, not cut to 12.34.
  TypeCell(w->StrGrd1, slCol, 1, u"12.345"_s);
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_EQ(Dec(u"select sl from sprkdcb"_s), D("12.35"));  // quantity decimals of the settings
}

TEST_F(BaseTest, IniValuesAndRadioButtons) {
  IniWriteInteger(u"StrGrd1RowCount"_s, u"SpRkdXxSname"_s, 1, ZtInfo.IniFile);
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  // A saved row count of 1 is raised to 8 on opening. The two btn9 clicks below add one row each,
  // so closing writes 10.
  EXPECT_EQ(w->StrGrd1->RowCount(), 8);
  EXPECT_TRUE(w->RBtnDhkck->isChecked());
  QTest::mouseClick(w->RBtnBqck, Qt::LeftButton);
  // The default is the opposite of the expected value, here and in the check after the next click,
  // so a missing key would fail the test.
  EXPECT_FALSE(IniReadBool(u"IsShowModal"_s, u"SpRkdXxSname"_s, ZtInfo.IniFile, true));
  QTest::mouseClick(w->RBtnDhkck, Qt::LeftButton);
  EXPECT_TRUE(IniReadBool(u"IsShowModal"_s, u"SpRkdXxSname"_s, ZtInfo.IniFile, false));
  QTest::mouseClick(w->SpGrid1->btn9, Qt::LeftButton);
  QTest::mouseClick(w->SpGrid1->btn9, Qt::LeftButton);
  w->close();
  EXPECT_EQ(IniReadInteger(u"StrGrd1RowCount"_s, u"SpRkdXxSname"_s, ZtInfo.IniFile, 0), 10);
  EXPECT_TRUE(QFile::exists(ZtInfo.Path + u"SpRkdXxSnamedb2.db"_s));
}

TEST_F(BaseTest, UpAndDownNeverReachTheControls) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  const QDate d = w->DtpYeWuRiQi->date();
  w->DtpYeWuRiQi->setFocus();
  QTest::keyClick(w->DtpYeWuRiQi, Qt::Key_Up);
  QTest::keyClick(w->DtpYeWuRiQi, Qt::Key_Down);
  // Down is sent twice on purpose: one Up and one Down would cancel out and hide a date edit that
  // reacts to both.
  QTest::keyClick(w->DtpYeWuRiQi, Qt::Key_Down);
  EXPECT_EQ(w->DtpYeWuRiQi->date(), d);
  w->StrGrd1->setFocus();
  // Row 2 leaves room to move up, so staying there proves that the key was swallowed.
  w->StrGrd1->FocusCell(1, 2);
  QTest::keyClick(w->StrGrd1, Qt::Key_Up);
  EXPECT_EQ(w->StrGrd1->Row(), 2);
}

}  // namespace
