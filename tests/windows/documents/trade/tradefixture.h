#pragma once
// The entry fixture with the trading windows registered, a partner, prices on the goods, the
// start-up upgrade run (its last-price indexes), and helpers to post documents quickly.

#include "../entry/entryfixture.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "widgets/foundation/frashishitishi.h"
#include "windows/documents/cankaodanjia.h"
#include "windows/documents/gouxiaodanju.h"
#include "windows/documents/gouxiaosql.h"
#include "windows/documents/souzhidanju.h"
#include "windows/documents/tradeforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "core/foundation/inifile.h"

using namespace Qt::StringLiterals;

class TradeFixture : public EntryFixture {
 protected:
  void SetUp() override {
    EntryFixture::SetUp();
    RegisterTradeForms();
    QString err;
    for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
      ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
    Exec(u"update spzl set jj = 8, sj = 12.5 where id = 'SP1'"_s);
    Exec(u"update spzl set jj = 1, sj = 2 where id = 'SP2'"_s);
    Exec(u"insert into wldwzl(id, dwmc, iskh, lxr) values ('P1', '甲公司', 1, '老甲')"_s);
    Exec(u"insert into wldwzl(id, dwmc, isgys) values ('P2', '乙公司', 1)"_s);
    dm->fCmdList.DelFirstCommand();
  }

  // Typed as an operator types Chinese: an input-method commit into the focused edit.
  static void TypeText(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(e, &commit);
  }

  // Leaves the current cell for the first cell of another row, as Tab or a click would.
  static void Leave(TMyStringGrid2* g, int row) { g->FocusCell(1, row); }

  // A document of one goods row stored through the data module, audited unless asked not to be.
  QString Post(const QString& zb, const QString& cb, int djlx, const QString& wldwid, const QDate& ywrq,
               const QString& spid, const char* sl, const char* dj, bool audit = true) {
    TGouXiaoDoc d;
    d.zTbName = zb;
    d.cTbName = cb;
    d.wldwid = wldwid;
    d.jsrid = d.lryid = CurrentUser.ID;
    d.ywrq = ywrq;
    d.djlx = djlx;
    d.rows.push_back({spid, D(dj), D(sl), RowAmount(D(sl), D(dj), 2), {}});
    d.djje = d.rows[0].je;
    QString err, lsh;
    clock.AdvanceMs(3);
    EXPECT_TRUE(dm->dmDjbcA(GouXiaoSaveSql(d), {}, kQxWuXu, TCommandInfo{}, zb + u"st"_s, err, lsh))
        << err.toStdString();
    if (audit) {
      EXPECT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, zb, TCommandInfo{}, 1, {})) << err.toStdString();
    }
    return lsh;
  }
};
