// One scenario over the twelve document types: each entered from its list, found by its number,
// audited, un-audited and deleted from the list; afterwards every table holds what it held before.

#include "listfixture.h"
#include "windows/documents/listforms.h"

using namespace Qt::StringLiterals;

namespace {

// One pass of the test: the class names of a list window and its entry window, and the inserts
// that make up one document. The master insert comes first; income and expense documents have no
// detail insert.
struct Kind {
  const char16_t* list;
  const char16_t* entry;
  QStringList sqls;  // master and detail rows of one document
};

// Adds two audited documents to the list fixture, because a receipt or payment row must point at a
// stored sale or purchase. Snapshot turns the database into text that can be compared before and
// after the whole loop.
class Scenario : public ListFixture {
 protected:
  QString settledXs, settledCg;

  void SetUp() override {
    ListFixture::SetUp();
    // A fatal assertion in the base SetUp leaves just that function, so without this check the
    // inserts below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    // Audited documents for the receipt and the payment to settle.
    QString err;
    settledXs = AddXsd();
    // The 1 after the notice asks for auditing; the same call with 0 takes an audit back.
    ASSERT_TRUE(dm->dmDjsh(TDjQx::Of(QxPos::XiaoSouDan).DjShQx, err, settledXs, u"xsdzb"_s, Notice(Cmd::RecordModified),
                           1, {}));
    // The purchase is worth 10, so the payment of 4 made further down stays within its balance.
    settledCg = AddDoc(TradeSql(u"cgdzb"_s, 1, u"P1"_s, u"2024-3-5"_s),
                       {u"insert into cgdcb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, 1, 'G1', 1, 10, 10)"_s},
                       u"cgdzbst"_s);
    ASSERT_TRUE(dm->dmDjsh(TDjQx::Of(QxPos::CaiGouRuKuDan).DjShQx, err, settledCg, u"cgdzb"_s,
                           Notice(Cmd::RecordModified), 1, {}));
  }

  // Row counts show documents left behind, while the sums show an audit whose effect on stock,
  // balances or settled amounts was not fully undone. Each entry carries its own label, so a
  // mismatch names the table or sum concerned.
  QStringList Snapshot() {
    QStringList out;
    for (const char* t : {"xsdzb", "xsdcb", "cgdzb", "cgdcb", "skdzb", "skdcb", "fkdzb", "fkdcb", "spckdzb", "spckdcb",
                          "sprkdzb", "sprkdcb", "ckpddzb", "ckpddcb", "spczdzb", "spczdcb", "SPCRKJL"})
      out << QString::fromLatin1(t) + u'=' + First(u"select count(*) from "_s + QString::fromLatin1(t)).toString();
    out << u"kcs="_s + Dec(u"select sum(kcs) from spzl"_s).ToString();
    out << u"ys="_s + Dec(u"select sum(ysye) from wldwzl"_s).ToString();
    out << u"yf="_s + Dec(u"select sum(yfye) from wldwzl"_s).ToString();
    out << u"yjje="_s + Dec(u"select sum(yjje) from xsdzb"_s).ToString() + u'/' +
               Dec(u"select sum(yjje) from cgdzb"_s).ToString();
    return out;
  }
};

// Kinds that share a master table differ by djlx: 4, 5 and 6 in xsdzb, 1, 2 and 3 in cgdzb.
QString Trade(const char* table, int djlx) {
  return ListFixture::TradeSql(QString::fromLatin1(table), djlx, u"P1"_s, u"2024-3-5"_s);
}

TEST_F(Scenario, TwelveDocumentsThroughTheirLists) {
  const QString detailXs = u"insert into xsdcb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, 1, 'G1', 2, 5, 10)"_s;
  const QString detailCg = u"insert into cgdcb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, 1, 'G1', 2, 5, 10)"_s;
  // Builds the master and detail inserts of a stock document. qty is the name of the quantity
  // column, and a non-empty extra adds the column lx with that value: "sl" and "1" give "(lsh, xh,
  // spid, sl, lx) values (||L|S|H||, 1, 'G1', 3, 1)".
  auto stock = [](const char* master, const char* detail, const char* qty, const QString& extra = QString()) {
    return QStringList{u"insert into "_s + QString::fromLatin1(master) +
                           u"(lsh, djbh, jsrid, lryid, ywrq) values (||L|S|H||, ||D|J|B|H||, '1', '1', '2024-3-5')"_s,
                       u"insert into "_s + QString::fromLatin1(detail) + u"(lsh, xh, spid, "_s +
                           QString::fromLatin1(qty) + (extra.isEmpty() ? QString() : u", lx"_s) +
                           u") values (||L|S|H||, 1, 'G1', 3"_s + (extra.isEmpty() ? QString() : u", "_s + extra) +
                           u")"_s};
  };
  // Built inside the test because the receipt and payment rows embed settledXs and settledCg,
  // which exist only after SetUp.
  const Kind kinds[] = {
      {u"TFrmXiaoSouDanGuanLi", u"TFrmXiaoSouDanXinXi", {Trade("xsdzb", 4), detailXs}},
      {u"TFrmXiaoSouTuiHuoDanGuanLi", u"TFrmXiaoSouTuiHuoDanXinXi", {Trade("xsdzb", 5), detailXs}},
      {u"TFrmCaiGouDanGuanLi", u"TFrmCaiGouRuKuDanXinXi", {Trade("cgdzb", 1), detailCg}},
      {u"TFrmCaiGouTuiHuoDanGuanLi", u"TFrmCaiGouTuiHuoDanXinXi", {Trade("cgdzb", 2), detailCg}},
      {u"TFrmSouRuDanGuanLi", u"TFrmSouRuDanXinXi", {Trade("xsdzb", 6)}},
      {u"TFrmZhiChuDanGuanLi", u"TFrmZhiChuDanXinXi", {Trade("cgdzb", 3)}},
      {u"TFrmSouKuanDanGuanLi",
       u"TFrmSouKuanDanXinXi",
       {u"insert into skdzb(lsh, djbh, wldwid, jsrid, lryid, ssje, dzje, ywrq) values (||L|S|H||, ||D|J|B|H||, "
        u"'P1', '1', '1', 4, 4, '2024-3-5')"_s,
        u"insert into skdcb(lsh, xh, xsdlsh, skje) values (||L|S|H||, 1, '"_s + settledXs + u"', 4)"_s}},
      {u"TFrmFuKuanDanGuanLi",
       u"TFrmFuKuanDanXinXi",
       {u"insert into fkdzb(lsh, djbh, wldwid, jsrid, lryid, sfje, dzje, ywrq) values (||L|S|H||, ||D|J|B|H||, "
        u"'P1', '1', '1', 4, 4, '2024-3-5')"_s,
        u"insert into fkdcb(lsh, xh, cgdlsh, fkje) values (||L|S|H||, 1, '"_s + settledCg + u"', 4)"_s}},
      {u"TFrmSangPinCuKuDanGuanLi", u"TFrmSangPinCuKuDanXinXi", stock("spckdzb", "spckdcb", "sl")},
      {u"TFrmSangPinRuKuDanGuanLi", u"TFrmSangPinRuKuDanXinXi", stock("sprkdzb", "sprkdcb", "sl")},
      {u"TFrmCangKuPanDianDanGuanLi", u"TFrmCangKuPanDianDanXinXi", stock("ckpddzb", "ckpddcb", "sysl")},
      {u"TFrmSangPinCaiZhuangDanGuanLi", u"TFrmSangPinCaiZhuangDanXinXi", stock("spczdzb", "spczdcb", "sl", u"1"_s)},
  };
  RegisterListForms();
  // Taken after SetUp, so the two settled documents count on both sides of the final comparison.
  const QStringList before = Snapshot();
  for (const Kind& k : kinds) {
    SCOPED_TRACE(QString::fromUtf16(k.list).toStdString());
    const TDanJuGuanLiInfo* info = FindDanJuGuanLi(QString::fromUtf16(k.list));
    ASSERT_TRUE(info);
    RegisterFakeEntry(QString::fromUtf16(k.entry));
    const QString view = QString::fromUtf16(info->ZSt);
    // Plays the operator in the entry window that AddDanJu opens: the document is saved straight
    // through dm while the dialog is up. The lambda holds the loop's locals by reference, so it is
    // valid for this pass only.
    AnswerModals([&](QDialog* d) {
      auto* f = qobject_cast<FakeXinXi*>(d);
      if (!f || f->Mode != XsMode::Add) return;
      TCommandInfo cmd;
      cmd.MessageID = Cmd::RecordAdded;
      cmd.Par1 = view;
      cmd.CtrlFormHandle = f->CmdFormHwnd;
      QString err, lsh;
      clock.AdvanceMs(3);
      // A failure here leaves just the lambda; the record count checked after Broadcast then stops
      // the test.
      ASSERT_TRUE(dm->dmDjbcA(k.sqls, {u"select * from "_s + view + u" where lsh = '||L|S|H||'"_s},
                              QxPos::Document(info->Document, QxPos::Add), cmd, view, err, lsh))
          << err.toStdString();
    });
    std::unique_ptr<QWidget> owner(FormRegistry::Create(QString::fromUtf16(k.list)));
    auto* w = qobject_cast<TFrmDanJuGuanLiBase*>(owner.get());
    ASSERT_TRUE(w);
    w->ChuShiZhi();
    w->show();
    // Calling the timer's handler directly avoids waiting for it to fire before the starting count
    // is read.
    w->tmr1Timer();
    const int start = w->fRecordCount;
    w->AddDanJu();
    Broadcast();
    ASSERT_EQ(w->fRecordCount, start + 1);
    // Picks the document just saved, which relies on a later lsh sorting above the earlier ones.
    const QString djbh = First(u"select first 1 djbh from "_s + view + u" order by lsh desc"_s).toString();
    ASSERT_FALSE(djbh.isEmpty());
    // Found by its number, then audited, un-audited and deleted from the list.
    w->cbb1->setCurrentIndex(w->cbb1->findData(u"DJBH"_s));
    w->cbb2->setCurrentText(u"等于"_s);
    w->Edt1->setText(djbh);
    w->DoFind();
    // With a single hit, the audit, un-audit and delete below can act on no other document.
    ASSERT_EQ(w->fRecordCount, 1);
    w->AuditDanJu(true);
    EXPECT_EQ(ui.LastText(), u"单据审核成功！"_s);
    Broadcast();
    // Read from the list's own row, not by SQL, so Broadcast has to come first.
    EXPECT_EQ(w->CurrentValue(u"ysh"_s).toInt(), 1);
    w->AuditDanJu(false);
    EXPECT_EQ(ui.LastText(), u"单据反审成功！"_s);
    Broadcast();
    EXPECT_EQ(w->CurrentValue(u"ysh"_s).toInt(), 0);
    // The answer must be waiting before DeleteDanJu asks its question.
    ui.yesNoAnswers = {kIdYes};
    w->DeleteDanJu();
    EXPECT_EQ(ui.LastText(), u"单据删除成功！"_s);
    Broadcast();
    // Zero and not start, because the search by number is still in force.
    EXPECT_EQ(w->fRecordCount, 0);
    w->close();
  }
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
