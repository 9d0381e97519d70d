#pragma once
// The statements the data module runs for a save and an audit, run on a bare transaction: the
// baselines of the benchmarks that time dmDjbcA and dmDjsh. What is left between the two is the
// data module's own work (rights logic, placeholders, the re-read's XML, the notice).

#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/bianhao.h"
#include "data/dm1.h"
#include "db/fbdatabase.h"

// The rights re-check's operator read.
inline QString RawOperatorSql() {
  using namespace Qt::StringLiterals;
  return u"select ID, ygxm, mm, Qx from ygzl where kdl = 1 and ygxm = "_s + QuotedStr(CurrentUser.Name);
}

// dmDjbcA's statements for view `view`: operator, rule, numbering, the inserts with the
// placeholders filled, commit, then `reRead` (holding "||L|S|H||") after the commit.
inline void RawSave(fb::Connection& con, const QStringList& sqls, const QString& view, const QString& lsh,
                    const QString& reRead) {
  using namespace Qt::StringLiterals;
  fb::Transaction tr(con);
  tr.Query(RawOperatorSql());
  const DataPacket rule = tr.Query(BianHaoGuiZeSql(view));
  const TBianHaoGuiZeInfo r = rule.RowCount() == 1
                                  ? BianHaoGuiZeFromRow(rule.rows[0][rule.FieldIndex(u"stm"_s)].toString(),
                                                        rule.rows[0][rule.FieldIndex(u"qz"_s)].toString(),
                                                        rule.rows[0][rule.FieldIndex(u"bhw"_s)].toString())
                                  : DefaultBianHaoGuiZe(view);
  const QString djbh = MakeNewBianHao(tr, r, view, Clock().Now().date());
  for (const QString& s : sqls) tr.Execute(FillDocumentPlaceholders(s, djbh, lsh));
  tr.Commit();
  if (!reRead.isEmpty()) con.QueryInOwnTransaction(QString(reRead).replace(kLshPlaceholder, lsh));
}

// dmDjsh's statements for a sales-out document of xsdzb (djlx 4) as the postings run them
// (parameters for the per-row ones), then `reRead` after the commit.
inline void RawAuditSale(fb::Connection& con, const QString& lsh, const QString& reRead) {
  using namespace Qt::StringLiterals;
  fb::Transaction tr(con);
  tr.Query(RawOperatorSql());
  tr.Query(u"select yx, ysh from xsdzb where lsh = "_s + QuotedStr(lsh));
  tr.Execute(u"update xsdzb set shrid = ?, shsj = current_timestamp, ysh = 1 where lsh = ?"_s, {CurrentUser.ID, lsh});
  const DataPacket m = tr.Query(u"select * from xsdzb where lsh = ?"_s, {lsh});
  auto mv = [&](const char16_t* f) { return m.rows[0][m.FieldIndex(QString::fromUtf16(f))]; };
  const QString wldwid = mv(u"wldwid").toString();
  tr.Execute(u"update wldwzl set ysye = ysye + ?, yfye = yfye + ? where id = ?"_s,
             {mv(u"djje"), QVariant::fromValue(Decimal()), wldwid});
  const DataPacket rows = tr.Query(u"select * from xsdcb where lsh = ? order by xh"_s, {lsh});
  const int fs = rows.FieldIndex(u"spid"_s), fq = rows.FieldIndex(u"sl"_s), fd = rows.FieldIndex(u"dj"_s);
  for (const PacketRow row : rows.rows) {
    const Decimal q = -row[fq].value<Decimal>();
    const Decimal dj = row[fd].value<Decimal>();
    tr.Execute(u"update spzl set kcs = kcs + ? where id = ?"_s, {QVariant::fromValue(q), row[fs]});
    tr.Execute(
        u"insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds, dj, je, jsrid, wldwid) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {row[fs], lsh, mv(u"djbh"), mv(u"ywrq").toDate().toString(u"yyyy-M-d"_s), qint64(4), QVariant::fromValue(q),
         QVariant::fromValue(dj), QVariant::fromValue(q.Mul(dj, RoundMode::HalfEven)), mv(u"jsrid"), wldwid});
  }
  tr.Commit();
  if (!reRead.isEmpty()) con.QueryInOwnTransaction(reRead);
}
