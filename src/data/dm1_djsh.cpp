// Audit and un-audit with their postings: stock, stock ledger, partner balances, settled amounts.
// Everything runs inside the audit's one transaction; any refusal rolls all of it back.

#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/dmutil.h"

using namespace Qt::StringLiterals;

using namespace dmutil;

namespace {
// The postings' own statements take their values as parameters: each text is prepared once per
// connection (its statement cache) and reused for every row and every later audit. A failing one
// is logged written out with its values; the caller turns it into its refusal.
bool Exec(fb::Transaction& tr, const QString& sql, const QVariantList& values, int64_t logNo,
          const QString& sep = u" sql:"_s) {
  // A false result leaves tr open with its earlier changes pending; the caller has to pass the
  // refusal up so that nothing is committed.
  try {
    tr.Execute(sql, values);
    return true;
  } catch (const std::exception& e) {
    DmLog(ErrorText(e) + sep + SqlWithValues(sql, values), logNo);
    return false;
  }
}

bool Query(fb::Transaction& tr, const QString& sql, const QVariantList& values, DataPacket& p, int64_t logNo) {
  try {
    // p is assigned only when the query succeeds, so after a false result it must not be read as
    // an answer.
    p = tr.Query(sql, values);
    return true;
  } catch (const std::exception& e) {
    DmLog(ErrorText(e) + u" sql:"_s + SqlWithValues(sql, values), logNo);
    return false;
  }
}

// Wraps the Decimal as its own type, so amounts reach the parameters without a detour through
// floating point.
QVariant Dv(Decimal d) { return QVariant::fromValue(d); }

// An empty key is written as NULL.
QVariant Nullable(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// Sales (xsdzb) and purchases (cgdzb) share one shape; the words differ.
struct TradeTable {
  // The texts are pointers to string literals, which live as long as the program; they become
  // QString only where a statement or message is built.
  const char16_t* master;
  const char16_t* detail;
  const char16_t* settleDetail;  // skdcb / fkdcb
  const char16_t* settleKey;  // xsdlsh / cgdlsh
  // Selects three things in PostTrade: the sign rules, the balance column (ysye for true, yfye for
  // false), and so the meaning of djlx, whose numbers differ between sales and purchases.
  bool receivable;
  int64_t logMaster, logDetail;
  const char16_t* settleQueryFailed;
  const char16_t* hasSettlement;
  const char16_t* balanceFailed;
};

// The values are matched to the fields by position, so a field added or moved in TradeTable has to
// be followed here and in kCgd.
const TradeTable kXsd{u"xsdzb",
                      u"xsdcb",
                      u"skdcb",
                      u"xsdlsh",
                      true,
                      201105151458,
                      201105131428,
                      u"查询相关收款单时失败！",
                      u"已有收款记录，此单不能反审！",
                      u"更改相关往来单位应收款时失败！"};
const TradeTable kCgd{u"cgdzb",
                      u"cgdcb",
                      u"fkdcb",
                      u"cgdlsh",
                      false,
                      201105151459,
                      201105151502,
                      u"查询相关付款单时失败！",
                      u"已有付款记录，此单不能反审！",
                      u"更改相关往来单位应付款时失败！"};

// Sign of the document amount on the partner balance when audited: sales 4, 6 and purchases 1, 3
// raise it, returns (5, 2) lower it.
int BalanceSign(bool sales, int djlx) {
  // A djlx not listed gives 0: the balance update still runs but adds nothing. Sales 5 gives -1,
  // so a djje of 200 lowers ysye by 200 on audit.
  if (sales) return djlx == 4 || djlx == 6 ? 1 : djlx == 5 ? -1 : 0;
  return djlx == 1 || djlx == 3 ? 1 : djlx == 2 ? -1 : 0;
}

// Sign of a row's quantity on the stock when audited: sales-out and purchase return leave stock.
int StockSign(bool sales, int djlx) {
  // Sales 6 and purchases 3 have a balance sign but give 0 here: they move money and no goods.
  if (sales) return djlx == 4 ? -1 : djlx == 5 ? 1 : 0;
  return djlx == 1 ? 1 : djlx == 2 ? -1 : 0;
}

// The master row of document `Lsh`; false with ErrText set when the read fails or the row is not there.
bool ReadMaster(fb::Transaction& tr, const QString& table, const QString& Lsh, int64_t log, const QString& failText,
                DataPacket& m, QString& ErrText) {
  if (!Query(tr, u"select * from "_s + table + u" where lsh = ?"_s, {Lsh}, m, log)) {
    ErrText = failText;
    return false;
  }
  // Having exactly one row is what lets the callers read row 0 of m without a further check.
  if (m.RowCount() != 1) {
    ErrText = u"此单据不存在！"_s;
    return false;
  }
  return true;
}

// The detail rows of document `Lsh` in their order; false with ErrText set when the read fails.
bool ReadDetail(fb::Transaction& tr, const QString& table, const QString& Lsh, int64_t log, const QString& failText,
                DataPacket& rows, QString& ErrText) {
  // An empty result is not a failure here; each caller decides what a document without detail rows
  // means.
  if (!Query(tr, u"select * from "_s + table + u" where lsh = ? order by xh"_s, {Lsh}, rows, log)) {
    ErrText = failText;
    return false;
  }
  return true;
}

// Posts one sale or purchase: the master row gives type, partner and amount, the partner balance
// moves first, then each detail row moves stock and ledger. ShenHe 1 audits and any other value
// reverses the same steps with opposite signs. It never commits, so a refusal halfway relies on
// the caller leaving without Commit.
bool PostTrade(fb::Transaction& tr, const TradeTable& t, const QString& Lsh, int ShenHe, QString& ErrText) {
  const bool sales = t.receivable;
  DataPacket m;
  if (!ReadMaster(tr, QString::fromUtf16(t.master), Lsh, t.logMaster, u"查询这张单据时失败！"_s, m, ErrText))
    return false;
  // Un-audit is blocked by any settlement row that names this document. The query does not ask
  // whether the receipt or payment itself is audited, so a merely saved one blocks too.
  if (ShenHe != 1) {
    const int n = QueryRecordCount(tr,
                                   u"select xh from "_s + QString::fromUtf16(t.settleDetail) + u" where "_s +
                                       QString::fromUtf16(t.settleKey) + u" = ?"_s,
                                   {Lsh});
    // A negative count means that the query failed. It must be told apart from 0, or a read error
    // would pass as "no settlement".
    if (n < 0) {
      ErrText = QString::fromUtf16(t.settleQueryFailed);
      return false;
    }
    if (n > 0) {
      ErrText = QString::fromUtf16(t.hasSettlement);
      return false;
    }
  }
  const int djlx = static_cast<int>(Int(m, 0, u"djlx"_s));
  const int dir = ShenHe == 1 ? 1 : -1;
  // Example: a sale of type 4 with djje 1000 gives 1 * 1 * 1000 = +1000 on audit and 1 * -1 * 1000
  // = -1000 on un-audit, so the two cancel exactly.
  const Decimal change = Decimal::FromInt(BalanceSign(sales, djlx) * dir) * Dec(m, 0, u"djje"_s);
  const QString wldwid = Text(m, 0, u"wldwid"_s);
  // Sales change only ysye and purchases only yfye; the other column receives a zero change.
  if (!UpdateWldwBalance(tr, wldwid, sales ? change : Decimal(), sales ? Decimal() : change)) {
    ErrText = QString::fromUtf16(t.balanceFailed);
    return false;
  }
  DataPacket rows;
  if (!ReadDetail(tr, QString::fromUtf16(t.detail), Lsh, t.logDetail, u"查询本单据明细时失败！"_s, rows, ErrText))
    return false;
  // Combines the type's direction with audit or un-audit: sales 4 is -1 on audit and +1 on
  // un-audit.
  const int sign = StockSign(sales, djlx) * dir;
  if (sign == 0) return true;  // other income and expense carry no goods
  const QString djbh = Text(m, 0, u"djbh"_s);
  const QString jsrid = Text(m, 0, u"jsrid"_s);
  const QDate ywrq = Date(m, 0, u"ywrq"_s);
  for (int r = 0; r < rows.RowCount(); ++r) {
    const Decimal q = Decimal::FromInt(sign) * Dec(rows, r, u"sl"_s);
    const Decimal dj = Dec(rows, r, u"dj"_s);
    // The amount is computed from the signed quantity, not read from the row. For sales 4 with sl
    // 3 and dj 2.50, q is -3 and je is -7.50. Half-even rounding treats both signs alike, so a
    // negated quantity gives the exactly negated amount.
    const Decimal je = q.Mul(dj, RoundMode::HalfEven);
    if (!ChangeStock(tr, Text(rows, r, u"spid"_s), Lsh, djbh, jsrid, wldwid, q, dj, je, ShenHe, djlx, ywrq)) {
      ErrText = u"在更改库存变动时失败！"_s;
      return false;
    }
  }
  return true;
}

// Receipts (skdzb settling xsdzb) and payments (fkdzb settling cgdzb).
struct SettleTable {
  // Describes one kind of settlement: its own two tables, the detail columns holding the amount
  // and the settled document's lsh, and the table of those documents.
  const char16_t* master;
  const char16_t* detail;
  const char16_t* amount;  // skje / fkje
  const char16_t* docKey;  // xsdlsh / cgdlsh
  const char16_t* docTable;  // xsdzb / cgdzb
  // Chooses between AddXsdPaid with ysye and AddCgdPaid with yfye, and is passed to BalanceSign to
  // read the settled document's djlx.
  bool receivable;
  int64_t logMaster, logDetail;
  const char16_t* docQueryFailed;
  const char16_t* otherPartner;
  const char16_t* overPaid;
  const char16_t* balanceFailed;
};

// Filled by position like the trade tables; otherPartner and overPaid start with a space because
// the document number is put in front of them.
const SettleTable kSkd{u"skdzb",
                       u"skdcb",
                       u"skje",
                       u"xsdlsh",
                       u"xsdzb",
                       true,
                       201105161611,
                       201105161612,
                       u"在查询相关销售/退货单情况时失败！",
                       u" 不属于当前收款单的往来单位！",
                       u" 收款金额应该小于应收余额！",
                       u"在更改往来单位应收款时失败！"};
const SettleTable kFkd{u"fkdzb",
                       u"fkdcb",
                       u"fkje",
                       u"cgdlsh",
                       u"cgdzb",
                       false,
                       201105161609,
                       201105161610,
                       u"在查询相关采购/退货单情况时失败！",
                       u" 不属于当前付款单的往来单位！",
                       u" 付款金额应该小于应付余额！",
                       u"在更改往来单位应付款时失败！"};

// Posts one receipt or payment: every detail row changes yjje of the document it settles, then the
// master's total moves the partner balance the opposite way. Earlier rows are already posted when
// a later one is refused, so the whole call depends on the caller not committing after false.
bool PostSettle(fb::Transaction& tr, const SettleTable& t, const QString& Lsh, int ShenHe, QString& ErrText) {
  const bool sales = t.receivable;
  DataPacket m, rows;
  if (!ReadMaster(tr, QString::fromUtf16(t.master), Lsh, t.logMaster, u"查询这张单据时失败！1"_s, m, ErrText) ||
      !ReadDetail(tr, QString::fromUtf16(t.detail), Lsh, t.logDetail, u"查询这张单据时失败！2"_s, rows, ErrText))
    return false;
  // Refused for audit and un-audit alike, before anything is changed.
  if (rows.RowCount() == 0) {
    ErrText = u"此单据没有详单！"_s;
    return false;
  }
  const QString wldwid = Text(m, 0, u"wldwid"_s);
  const int dir = ShenHe == 1 ? 1 : -1;
  for (int r = 0; r < rows.RowCount(); ++r) {
    const Decimal a = Dec(rows, r, QString::fromUtf16(t.amount));
    const QString docLsh = Text(rows, r, QString::fromUtf16(t.docKey));
    DataPacket d;
    // Read inside the loop and in the same transaction, so a second row for the same document sees
    // the yjje raised by the first. With 700 open and two rows of 400, the first passes and leaves
    // 300, and the second is refused.
    if (!Query(tr,
               u"select djbh, wldwid, djje, yjje, ysh, djlx from "_s + QString::fromUtf16(t.docTable) +
                   u" where lsh = ?"_s,
               {docLsh}, d, 201104250931)) {
      ErrText = QString::fromUtf16(t.docQueryFailed);
      return false;
    }
    const QString djbh = Text(d, 0, u"djbh"_s);
    // A settled document that cannot be found gets the same refusal as an unaudited one. The test
    // also applies on un-audit.
    if (d.RowCount() != 1 || Int(d, 0, u"ysh"_s) != 1) {
      ErrText = u"单据：“"_s + djbh + u"”尚未审核！"_s;
      return false;
    }
    // The balance below is posted once, to the master's partner, so every settled document has to
    // belong to that partner.
    if (Text(d, 0, u"wldwid"_s) != wldwid) {
      ErrText = u"单据："_s + djbh + QString::fromUtf16(t.otherPartner);
      return false;
    }
    const int djlx = static_cast<int>(Int(d, 0, u"djlx"_s));
    const int sign = BalanceSign(sales, djlx);
    // The limits matter only when settling; un-audit takes back what was posted and needs no open
    // amount.
    if (ShenHe == 1) {
      // The open amount: with djje 1000 and yjje 300 it is 700, so a row of 700 still passes and
      // 701 is refused.
      const Decimal remaining = Dec(d, 0, u"djje"_s) - Dec(d, 0, u"yjje"_s);
      if (sign > 0 && a > remaining) {
        ErrText = u"单据："_s + djbh + QString::fromUtf16(t.overPaid);
        return false;
      }
      // Returns are settled with negative amounts: for djje 200 and yjje 0, a row of -150 is
      // compared as 150 against 200 and passes.
      if (sign < 0 && -a > remaining) {
        ErrText = u"单据："_s + djbh + u" 退款金额应该小于应退余额！"_s;
        return false;
      }
    }
    // yjje grows on audit for both signs: an amount of 700 on a sale gives 1 * 700, and -150 on a
    // return gives -1 * -150 = +150. Un-audit flips dir and takes the same value off again.
    const Decimal change = Decimal::FromInt(sign * dir) * a;
    if (!(sales ? AddXsdPaid(tr, docLsh, change) : AddCgdPaid(tr, docLsh, change))) {
      ErrText = u"在更改业务单据已结账款时失败！"_s;
      return false;
    }
  }
  // The minus makes a settlement lower the balance that the trade document raised: dzje 700
  // changes it by -700 on audit and by +700 on un-audit. The figure is the master's dzje, not a
  // sum of the rows handled above.
  const Decimal change = Decimal::FromInt(-dir) * Dec(m, 0, u"dzje"_s);
  if (!UpdateWldwBalance(tr, wldwid, sales ? change : Decimal(), sales ? Decimal() : change)) {
    ErrText = QString::fromUtf16(t.balanceFailed);
    return false;
  }
  return true;
}

// Warehouse documents: stock and ledger only, at price 0 and without a partner.
struct StockTable {
  // One description per document kind; PostStock has no partner or amount to handle, so only
  // tables, quantity column and type are needed.
  const char16_t* master;
  const char16_t* detail;
  const char16_t* quantity;  // sl / sysl
  // These numbers carry on after the trade types and are also what un-audit uses to find the
  // ledger rows again, so changing one would orphan the rows already written.
  int djlx;  // written into the ledger
  int64_t logMaster, logDetail;
};

const StockTable kSprkd{u"sprkdzb", u"sprkdcb", u"sl", 7, 201105171542, 201105171543};
const StockTable kSpckd{u"spckdzb", u"spckdcb", u"sl", 8, 201105170920, 201105170921};
// The mixed case does no harm: the name is unquoted in the statement, and the engine ignores case
// in unquoted names.
const StockTable kCkpdd{u"CkPddzb", u"ckpddcb", u"sysl", 9, 201105171715, 201105171716};
const StockTable kSpczd{u"spczdzb", u"spczdcb", u"sl", 10, 201105181058, 201105181057};

// Reads master and details first, then moves stock row by row. A document without detail rows
// passes with nothing posted, unlike in PostSettle.
bool PostStock(fb::Transaction& tr, const StockTable& t, const QString& Lsh, int ShenHe, QString& ErrText) {
  DataPacket m, rows;
  if (!ReadMaster(tr, QString::fromUtf16(t.master), Lsh, t.logMaster, u"查询这张单据时失败！"_s, m, ErrText) ||
      !ReadDetail(tr, QString::fromUtf16(t.detail), Lsh, t.logDetail, u"查询本单据明细时失败！"_s, rows, ErrText))
    return false;
  const QString djbh = Text(m, 0, u"djbh"_s);
  const QString jsrid = Text(m, 0, u"jsrid"_s);
  const QDate ywrq = Date(m, 0, u"ywrq"_s);
  const int dir = ShenHe == 1 ? 1 : -1;
  for (int r = 0; r < rows.RowCount(); ++r) {
    // Type 8 takes goods out and the others bring them in, except for the assembly rows singled
    // out next.
    int sign = t.djlx == 8 ? -1 : 1;
    // Assembly: lx 2 takes goods out; un-audit is the exact negation of the audit.
    if (t.djlx == 10 && Int(rows, r, u"lx"_s) == 2) sign = -1;
    // Example: type 8 with quantity 5 gives -5 on audit and +5 on un-audit; type 7 gives +5 and
    // -5.
    const Decimal q = Decimal::FromInt(sign * dir) * Dec(rows, r, QString::fromUtf16(t.quantity));
    // The empty partner becomes NULL in the ledger, and the default Decimals are the zero price
    // and amount.
    if (!ChangeStock(tr, Text(rows, r, u"spid"_s), Lsh, djbh, jsrid, QString(), q, Decimal(), Decimal(), ShenHe, t.djlx,
                     ywrq)) {
      ErrText = u"在更改库存变动时失败！"_s;
      return false;
    }
  }
  return true;
}
}  // namespace

// Both changes are signed and added by the engine to the stored values, so no balance has to be
// read first. An id that matches no row changes nothing and still returns true.
bool UpdateWldwBalance(fb::Transaction& tr, const QString& wldwid, Decimal ysChange, Decimal yfChange) {
  return Exec(tr, u"update wldwzl set ysye = ysye + ?, yfye = yfye + ? where id = ?"_s,
              {Dv(ysChange), Dv(yfChange), wldwid}, 201105151460);
}

// change is signed: positive when a settlement is audited, negative when it is taken back.
bool AddXsdPaid(fb::Transaction& tr, const QString& lsh, Decimal change) {
  return Exec(tr, u"update xsdzb set yjje = yjje + ? where lsh = ?"_s, {Dv(change), lsh}, 201105161613, u" Sql:"_s);
}

bool AddCgdPaid(fb::Transaction& tr, const QString& lsh, Decimal change) {
  return Exec(tr, u"update cgdzb set yjje = yjje + ? where lsh = ?"_s, {Dv(change), lsh}, 201105161614, u" Sql:"_s);
}

// Counts the rows the query returns, so the statement must select rows and not an aggregate, which
// would always count as one. -1 reports a failed query.
int QueryRecordCount(fb::Transaction& tr, const QString& sql, const QVariantList& values) {
  DataPacket p;
  if (!Query(tr, sql, values, p, 201105151461)) return -1;
  return p.RowCount();
}

// Changes the stock figure and the ledger together, and both must succeed. The quantity arrives
// already signed, including the reversal on un-audit, so kcs is always added to; ShenHe decides
// only whether the ledger row is written or removed.
bool ChangeStock(fb::Transaction& tr, const QString& spid, const QString& lsh, const QString& djbh,
                 const QString& jsrid, const QString& wldwid, Decimal quantity, Decimal price, Decimal amount,
                 int ShenHe, int djlx, const QDate& ywrq) {
  if (!Exec(tr, u"update spzl set kcs = kcs + ? where id = ?"_s, {Dv(quantity), spid}, 201105131409, u" Sql:"_s))
    return false;
  if (ShenHe == 1)
    // The date goes as the text a literal would carry: the engine converts it the same way.
    return Exec(tr,
                u"insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds, dj, je, jsrid, wldwid) "
                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {spid, lsh, djbh, ywrq.toString(u"yyyy-M-d"_s), qint64(djlx), Dv(quantity), Dv(price), Dv(amount),
                 jsrid, Nullable(wldwid)},
                201105221824, u" Sql:"_s);
  // The delete covers every ledger row of this document, goods and type at once. If a document
  // lists the same goods twice, the first call removes both rows and the second finds none, which
  // is no error, while kcs is corrected by each row's own quantity.
  return Exec(tr, u"delete from spcrkjl where djlsh = ? and spid = ? and djlx = ?"_s, {lsh, spid, qint64(djlx)},
              201105221824, u" Sql:"_s);
}

// This and the following Post methods only pick the table description. They neither check rights
// nor touch ysh nor commit; dmDjsh does that around them.
bool TDm1::PostXsdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText) {
  return PostTrade(tr, kXsd, Lsh, ShenHe, ErrText);
}
bool TDm1::PostCgdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText) {
  return PostTrade(tr, kCgd, Lsh, ShenHe, ErrText);
}
bool TDm1::PostSkdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText) {
  return PostSettle(tr, kSkd, Lsh, ShenHe, ErrText);
}
bool TDm1::PostFkdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText) {
  return PostSettle(tr, kFkd, Lsh, ShenHe, ErrText);
}
bool TDm1::PostSprkdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText) {
  return PostStock(tr, kSprkd, Lsh, ShenHe, ErrText);
}
bool TDm1::PostSpckdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText) {
  return PostStock(tr, kSpckd, Lsh, ShenHe, ErrText);
}
bool TDm1::PostCkpddAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText) {
  return PostStock(tr, kCkpdd, Lsh, ShenHe, ErrText);
}
bool TDm1::PostSpczdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText) {
  return PostStock(tr, kSpczd, Lsh, ShenHe, ErrText);
}

// Audits (ShenHe 1) or un-audits one document: rights, current state, the flag on the master row,
// then the postings of its table, all in one transaction. Sync and the command list follow only
// after the commit.
bool TDm1::dmDjsh(int Pos, QString& ErrText, const QString& Lsh, const QString& TbName, TCommandInfo Cmd, int ShenHe,
                  const QStringList& CmdSqls) {
  try {
    fb::Transaction tr(SqlCon1);
    if (!CheckQuanXian(tr, ErrText, CurrentUser.ToOle(), Pos)) return false;
    const QString probe = u"select yx, ysh from "_s + TbName + u" where lsh = "_s + QuotedStr(Lsh);
    DataPacket p;
    try {
      p = tr.Query(probe);
    } catch (const std::exception& e) {
      ErrText = u"在查询这张单据时失败！"_s;
      DmLog(ErrorText(e) + u" sql:"_s + probe, 201102131527);
      return false;
    }
    if (p.RowCount() != 1) {
      ErrText = u"此单据不存在！"_s;
      return false;
    }
    const bool audited = Int(p, 0, u"ysh"_s) == 1;
    // The row exists (found just now), so its key fits the column and goes as a parameter.
    QString sql;
    QVariantList values;
    // Only a real change of state fills sql. Auditing an audited document or un-auditing an open
    // one leaves it empty, so nothing is posted twice, and the call still ends as a success.
    if (ShenHe == 1 && !audited) {
      sql = u"update "_s + TbName + u" set shrid = ?, shsj = current_timestamp, ysh = 1 where lsh = ?"_s;
      values = {CurrentUser.ID, Lsh};
    } else if (ShenHe != 1 && audited) {
      sql = u"update "_s + TbName + u" set shrid = null, shsj = null, ysh = 0 where lsh = ?"_s;
      values = {Lsh};
    }
    if (!sql.isEmpty()) {
      // The flag is changed before the postings, but both stay pending until the commit, so
      // neither can last without the other.
      if (!Exec(tr, sql, values, 201102151218, u" sql: "_s)) {
        ErrText = u"数据库操作失败！"_s;
        return false;
      }
      // Callers may spell the table name in any case, so it is lowered to match the names below.
      const QString t = TbName.toLower();
      const int sh = ShenHe == 1 ? 1 : 0;
      // Stays true for a table that is not listed: such a document only has its flag, auditor and
      // time changed.
      bool ok = true;
      if (t == u"xsdzb") ok = PostXsdAudit(tr, Lsh, sh, ErrText);
      else if (t == u"cgdzb") ok = PostCgdAudit(tr, Lsh, sh, ErrText);
      else if (t == u"skdzb") ok = PostSkdAudit(tr, Lsh, sh, ErrText);
      else if (t == u"fkdzb") ok = PostFkdAudit(tr, Lsh, sh, ErrText);
      else if (t == u"spckdzb") ok = PostSpckdAudit(tr, Lsh, sh, ErrText);
      else if (t == u"sprkdzb") ok = PostSprkdAudit(tr, Lsh, sh, ErrText);
      else if (t == u"ckpddzb") ok = PostCkpddAudit(tr, Lsh, sh, ErrText);
      else if (t == u"spczdzb") ok = PostSpczdAudit(tr, Lsh, sh, ErrText);
      // Leaving without Commit discards the new flag together with any posting already made;
      // ErrText was set by the posting that refused.
      if (!ok) return false;
    }
    tr.Commit();
  } catch (const std::exception& e) {
    ErrText = u"数据库操作失败！"_s;
    DmLog(ErrorText(e), 201102151218);
    return false;
  }
  // The audit is already committed, so a failed sync is logged and told through ErrText while the
  // result stays true.
  if (!RunSyncQueries(Cmd, CmdSqls)) {
    DmLog(u"数据同步失败"_s, 201102131429);
    ErrText = u"数据已正常写入，但在执行数据同步时失败，并不影响正常使用！"_s;
  }
  // Recorded after every committed run, including one that found the document already in the
  // wanted state.
  fCmdList.AddCommand(Cmd);
  return true;
}
