/*
 * Turns filled-in document structs into SQL text and does the fixed-point arithmetic for a goods
 * row's amount. Nothing here runs a statement or keeps state between calls, so the caller executes
 * the returned list in its order. The save builders do not recompute amounts: row and document
 * totals must already be in the struct. Texts and ids pass through one quoting helper on their way
 * into a statement, while table names go in as they are.
 */
#include "windows/documents/gouxiaosql.h"

#include "core/foundation/clock.h"
#include "core/foundation/routines.h"
#include "core/foundation/tiaojian.h"
#include "data/bianhao.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000};

QString Q(const QString& text) { return QuotedStr(text); }

QString Flag(bool on) { return on ? u"1"_s : u"0"_s; }

// Places outside 0 to 4 are clamped rather than rejected, as in RowAmount.
QString Amount(Decimal value, int places) { return value.ToString(qBound(0, places, 4), RoundMode::HalfEven); }

}  // namespace

Decimal RowAmount(Decimal sl, Decimal dj, int places) {
  // The clamp also keeps the index 4 - places inside the five entries of kPow10.
  places = qBound(0, places, 4);
  // The exact product carries eight decimals; one rounding to `places`, then back to four.
  const __int128 product = static_cast<__int128>(sl.raw()) * dj.raw();
  // Example with places 2: 1.5 x 0.03 has raw values 15000 and 300, product 4500000. Divided by
  // 10000 * 100 that is 4.5, which half-even rounding takes to 4, and scaling by 100 gives raw
  // 400, or 0.04.
  const int64_t rounded = DivideRounded(product, static_cast<__int128>(Decimal::kUnit) * kPow10[4 - places],
                                        RoundMode::HalfEven);
  const __int128 raw = static_cast<__int128>(rounded) * kPow10[4 - places];
  // The range is tested while the value is still 128 bits wide; after the narrowing cast an
  // overflow could no longer be seen.
  if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min())
    throw DecimalOverflow("decimal overflow");
  return Decimal::FromRaw(static_cast<int64_t>(raw));
}

QStringList GouXiaoSaveSql(const TGouXiaoDoc& d) {
  // These blanks also reach the update, so saving with the flag off overwrites contact texts
  // stored earlier.
  const QString dflxr = d.wldwxx ? d.dflxr : QString();
  const QString dfdh = d.wldwxx ? d.dfdh : QString();
  const QString dfdz = d.wldwxx ? d.dfdz : QString();
  // Already finished SQL, either a quoted id or the bare word null. Quoting it again below would
  // store a text instead of null.
  const QString cydwid = d.wlxx ? Q(d.cydwid) : u"null"_s;
  const QString cyr = d.wlxx ? d.cyr : QString();
  const QString cydh = d.wlxx ? d.cydh : QString();
  const QString ydhm = d.wlxx ? d.ydhm : QString();
  const QString djje = Amount(d.djje, d.jinEXiaoSu);
  QStringList sqls;
  QString lsh;
  if (d.adding) {
    lsh = kLshPlaceholder;
    // The values are matched to the columns by position, so both lists must change together. The
    // last entry supplies YX and closes the bracket. The placeholders go in unquoted, and d.lsh
    // and d.djbh are not read on this path.
    sqls << u"insert into "_s + d.zTbName +
                u"(LSH,DJBH,DDH,WLDWID,dflxr,dfdh,dfdz,JSRID,CYDWID,CYR,CYDH,YDHM,DJJE,YWRQ,LRSJ,LRYID,BZ,djlx,wldwxx,"
                "wlxx,YX) values ("_s +
                QStringList{lsh,
                            kDjbhPlaceholder,
                            Q(d.ddh),
                            Q(d.wldwid),
                            Q(dflxr),
                            Q(dfdh),
                            Q(dfdz),
                            Q(d.jsrid),
                            cydwid,
                            Q(cyr),
                            Q(cydh),
                            Q(ydhm),
                            djje,
                            TiaoJian::SqlDate(d.ywrq),
                            NowSqlText(),
                            Q(d.lryid),
                            Q(d.bz),
                            QString::number(d.djlx),
                            Flag(d.wldwxx),
                            Flag(d.wlxx),
                            u"1)"_s}
                    .join(u',');
  } else {
    // Quoted once here, then reused as it stands by the update, the delete and the row inserts.
    lsh = Q(d.lsh);
    sqls << u"update "_s + d.zTbName + u" set  djbh = "_s + Q(d.djbh) + u", ddh = "_s + Q(d.ddh) + u", wldwid = "_s +
                Q(d.wldwid) + u", dflxr = "_s + Q(dflxr) + u", dfdh = "_s + Q(dfdh) + u", dfdz = "_s + Q(dfdz) +
                u", jsrid = "_s + Q(d.jsrid) + u", cydwid = "_s + cydwid + u", cyr = "_s + Q(cyr) + u", cydh = "_s +
                Q(cydh) + u", ydhm = "_s + Q(ydhm) + u", djje = "_s + djje + u", ywrq = "_s +
                TiaoJian::SqlDate(d.ywrq) + u", lrsj = "_s + NowSqlText() + u", lryid = "_s + Q(d.lryid) +
                u", djlx = "_s + QString::number(d.djlx) + u", wldwxx = "_s + Flag(d.wldwxx) + u", wlxx = "_s +
                Flag(d.wlxx) + u", bz = "_s + Q(d.bz) + u" where lsh = "_s + lsh;
    // Must come before the inserts, or it would remove the new rows too. Clearing them all lets
    // dropped rows vanish and the numbering restart at 1.
    sqls << u"delete from "_s + d.cTbName + u" where lsh = "_s + lsh;
  }
  int xh = 0;
  for (const TGouXiaoRow& r : d.rows) {
    // Price, quantity and amount are written as given; jinEXiaoSu applies to the document total
    // only.
    sqls << u"insert into "_s + d.cTbName + u"(lsh, xh, spid, dj, sl, je, bz) values ("_s +
                QStringList{lsh,    QString::number(++xh), Q(r.spid), SqlNumber(r.dj), SqlNumber(r.sl), SqlNumber(r.je),
                            Q(r.bz)}
                    .join(u',') +
                u')';
  }
  return sqls;
}

QStringList SouZhiSaveSql(const TSouZhiDoc& d) {
  const QString djje = Amount(d.djje, d.jinEXiaoSu);
  if (d.adding)
    return {u"insert into "_s + d.zTbName + u"(LSH,DJBH,WLDWID,JSRID,DJJE,YWRQ,LRSJ,LRYID,BZ,djlx,YX) values ("_s +
            QStringList{kLshPlaceholder, kDjbhPlaceholder, Q(d.wldwid), Q(d.jsrid), djje, TiaoJian::SqlDate(d.ywrq),
                        NowSqlText(), Q(d.lryid), Q(d.bz), QString::number(d.djlx), u"1)"_s}
                .join(u',')};
  // Without goods rows, this single update is the whole save.
  return {u"update "_s + d.zTbName + u" set  djbh = "_s + Q(d.djbh) + u", wldwid = "_s + Q(d.wldwid) + u", jsrid = "_s +
          Q(d.jsrid) + u", djje = "_s + djje + u", ywrq = "_s + TiaoJian::SqlDate(d.ywrq) + u", lrsj = "_s +
          NowSqlText() + u", lryid = "_s + Q(d.lryid) + u", djlx = "_s + QString::number(d.djlx) + u", bz = "_s +
          Q(d.bz) + u" where lsh = "_s + Q(d.lsh)};
}

namespace {
// The ledger holds one row per goods row of every audited document; the descending indexes on
// (spid, djlx[, wldwid], ywrq, djlsh) give the newest row of a lookup as their first entry.
QString LastPriceSql(int djlx, const QString& spidExpr, const QString& wldwidExpr) {
  // Both Expr arguments are inserted verbatim, so callers pass them already quoted.
  QString sql = u"select first 1 dj from spcrkjl where spid = "_s + spidExpr + u" and djlx = "_s +
                QString::number(djlx);
  if (!wldwidExpr.isEmpty()) sql += u" and wldwid = "_s + wldwidExpr;
  return sql + u" order by ywrq desc, djlsh desc"_s;
}
}  // namespace

QString LastPriceByNameSql(int djlx, const QString& spmc, const QString& xhgg, const QString& wldw) {
  // Sales-table types 4 to 6 read the sales rows, purchase-table types 1 to 3 the purchase rows.
  QString sql = u"select first 1 dj from "_s + (djlx >= 4 ? u"ysdjmxst"_s : u"yfdjmxst"_s) + u" where spmc = "_s +
                Q(spmc) + u" and xhgg = "_s + Q(xhgg);
  // An empty partner name widens the search to all partners, unlike an empty partner id in
  // LastPriceByIdSql.
  if (!wldw.isEmpty()) sql += u" and wldw = "_s + Q(wldw);
  // The type is still filtered, because each source serves several: 5 reads ysdjmxst but only its
  // rows of type 5.
  return sql + u" and djlx = "_s + QString::number(djlx) + u" order by ywrq desc, lsh desc"_s;
}

QString LastPriceByIdSql(int djlx, const QString& spid) { return LastPriceSql(djlx, Q(spid), QString()); }

QString LastPriceByIdSql(int djlx, const QString& spid, const QString& wldwid) {
  // Quoting makes even an empty id a non-empty expression, so the partner condition stays in the
  // statement.
  return LastPriceSql(djlx, Q(spid), Q(wldwid));
}
