#pragma once
// An account set with partners, documents written through the data module, fake entry, chooser and
// print windows registered under the real class names, and helpers to open lists.

#include "core/dataset/clientdataset.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "support/mdfixture.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/printseam.h"
#include "widgets/grid/datagrid.h"
#include "windows/documents/danjuguanli.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

// Stands in for an entry window: records how it was opened; the test's answer saves for it.
class FakeXinXi : public TFrmBase {
  Q_OBJECT
 public:
  using TFrmBase::TFrmBase;
  QString ClassName;
  int Mode = 0;
  QString Lsh;
  int CmdFormHwnd = 0;
  bool ChuShiZhiRan = false;
  void ChuShiZhi() override { ChuShiZhiRan = true; }
};

// Stand in for the template chooser and the print windows.
class FakeChooser : public TFrmBase, public IDanJuMuBanXuanZe {
  Q_OBJECT
 public:
  FakeChooser(QWidget* parent, TMuBanXuanZeJieGuo jieGuo) : TFrmBase(parent), jieGuo_(jieGuo) {}
  void SetMuBanLeiXin(const QString& muBanLeiXin) override { LeiXin = muBanLeiXin; }
  TMuBanXuanZeJieGuo XuanZeJieGuo() const override { return jieGuo_; }
  QString MuBanMin() const override { return u"样式"_s; }
  QString MubanFileName() const override { return u"/tmp/none.fr3"_s; }
  static inline QString LeiXin;

 private:
  TMuBanXuanZeJieGuo jieGuo_;
};

class FakeDaYin : public TFrmBase, public IDanJuDaYin {
  Q_OBJECT
 public:
  using TFrmBase::TFrmBase;
  static inline int Printed = 0;
  static inline QString ZbXml, CbXml, MuBanLeiXin;
  void SetMuBan(const QString& leiXin, const QString&, const QString&) override { MuBanLeiXin = leiXin; }
  void SetData(const QString& zb, const QString& cb) override {
    ZbXml = zb;
    CbXml = cb;
  }
  void ZhiJieDaYin() override { ++Printed; }
};

class ListFixture : public MdFixture {
 public:
  static QString TradeSql(const QString& table, int djlx, const QString& wldwid, const QString& ywrq,
                          const QString& djje = u"10"_s) {
    return u"insert into "_s + table +
           u"(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx) values (||L|S|H||, ||D|J|B|H||, "_s +
           QuotedStr(wldwid) + u", '1', '1', "_s + djje + u", 0, "_s + QuotedStr(ywrq) + u", "_s +
           QString::number(djlx) + u")"_s;
  }

 protected:
  QStringList registered_;
  // How each entry window was opened, in opening order (the windows themselves are gone afterwards).
  struct TOpened {
    QString ClassName;
    int Mode = 0;
    QString Lsh;
    int CmdFormHwnd = 0;
    bool fIsShowModal = false;
  };
  std::vector<TOpened> opened;

  void SetUp() override {
    MdFixture::SetUp();
    if (HasFatalFailure()) return;
    Exec(u"insert into wldwzl(id, dwmc, iskh, isgys) values ('P1', '甲公司', 1, 1)"_s);
    Exec(u"insert into wldwzl(id, dwmc, iskh, isgys) values ('P2', 'O''Neil商行', 1, 1)"_s);
    Exec(u"insert into spzl(id, spmc, kcs) values ('G1', '商品一', 1000)"_s);
    AnswerModals([](QDialog*) {});  // no modal child ever waits for an operator
  }
  void TearDown() override {
    for (const QString& c : registered_) FormRegistry::Unregister(c);
    MdFixture::TearDown();
  }

  // The start-up upgrade: list indexes and the counter table.
  void RunUpgrade() {
    QString err;
    for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
      ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
  }

  void RegisterFakeEntry(const QString& cls) {
    registered_ << cls;
    FormRegistry::Register(cls, [this, cls](const TFormArgs& a) -> QWidget* {
      auto* f = new FakeXinXi(a.Owner);
      f->ClassName = cls;
      f->Mode = a.DanJuXianShiFangShi;
      f->Lsh = a.fLSH;
      f->CmdFormHwnd = a.CmdFormHwnd;
      f->fIsShowModal = a.fIsShowModal;
      opened.push_back({cls, a.DanJuXianShiFangShi, a.fLSH, a.CmdFormHwnd, a.fIsShowModal});
      return f;
    });
  }
  void RegisterFakePrint(const QString& daYinClass, TMuBanXuanZeJieGuo jieGuo) {
    registered_ << kDanJuMuBanXuanZeClass << daYinClass;
    FormRegistry::Register(kDanJuMuBanXuanZeClass,
                           [jieGuo](const TFormArgs& a) -> QWidget* { return new FakeChooser(a.Owner, jieGuo); });
    FormRegistry::Register(daYinClass, [](const TFormArgs& a) -> QWidget* { return new FakeDaYin(a.Owner); });
  }
  // A document written through the data module; returns its serial key.
  QString AddDoc(const QString& insert, const QStringList& more = {}, const QString& view = u"xsdzbst"_s) {
    clock.AdvanceMs(3);
    QString err, lsh;
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordAdded;
    cmd.Par1 = view;
    EXPECT_TRUE(dm->dmDjbcA(QStringList{insert} + more, {}, kQxWuXu, cmd, view, err, lsh)) << err.toStdString();
    while (dm->fCmdList.CmdCount() > 0) dm->fCmdList.DelFirstCommand();
    return lsh;
  }
  QString AddXsd(const QString& wldwid = u"P1"_s, const QString& ywrq = u"2024-3-5"_s) {
    return AddDoc(TradeSql(u"xsdzb"_s, 4, wldwid, ywrq),
                  {u"insert into xsdcb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, 1, 'G1', 1, 10, 10)"_s});
  }

  template <typename T>
  std::unique_ptr<T> Open() {
    auto w = std::make_unique<T>();
    w->ChuShiZhi();
    w->show();
    w->tmr1Timer();
    EXPECT_TRUE(w->Loaded());
    return w;
  }
  // The grid row of a document, -1 when not shown.
  static int RowOf(TFrmDanJuGuanLiBase& w, const QString& lsh) {
    for (int r = 0; r < w.CdsZb->RecordCount(); ++r)
      if (w.CdsZb->ValueAt(r, w.CdsZb->FieldByName(u"lsh"_s).Index()).toString() == lsh) return r;
    return -1;
  }
};
