// Document numbering and document writes: add, modify, delete.

#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/bianhao.h"
#include "data/dm1.h"
#include "data/dmutil.h"

using namespace Qt::StringLiterals;

using namespace dmutil;

namespace {
// Both save methods put this into ErrText and still return true, so after a success the caller has
// to look at ErrText as well.
const QString kSyncFailed = u"数据已正常写入，但在执行数据同步时失败，并不影响正常使用！"_s;

const QString kChangedMeanwhile =
    u"此单据在本窗口打开后已被其他窗口或操作员修改，本次修改不能保存！请关闭本窗口，重新打开此单据后再修改。"_s;

// Reads yx and ysh (and lrsj when asked) of one document: 0 no row, 1 one row, 2 more rows, -1 query
// error (logged).
int ReadDocState(fb::Transaction& tr, const QString& table, const QString& lsh, int64_t& ysh, int64_t logNo,
                 QVariant* lrsj = nullptr) {
  // Only lsh is quoted as a value; the table name goes into the statement text as it stands.
  const QString sql = u"select yx, ysh"_s + (lrsj ? u", lrsj"_s : QString()) + u" from "_s + table +
                      u" where lsh = "_s + QuotedStr(lsh);
  try {
    const DataPacket p = tr.Query(sql);
    // Without exactly one row, ysh and lrsj keep what the caller put there, which is why callers
    // start ysh at 0.
    if (p.RowCount() != 1) return p.RowCount() == 0 ? 0 : 2;
    ysh = Int(p, 0, u"ysh"_s);
    if (lrsj) *lrsj = p.rows[0].value(p.FieldIndex(u"lrsj"_s));
    return 1;
  } catch (const std::exception& e) {
    DmLog(ErrorText(e) + u" sql:"_s + sql, logNo);
    return -1;
  }
}

// Executes trimmed statements; on failure the engine's text in ErrText.
bool ExecAll(fb::Transaction& tr, const QStringList& sqls, QString& ErrText) {
  // The statements run in list order and the first failure ends the run. Those before it remain
  // pending in tr, so the caller must leave without Commit when this returns false.
  for (const QString& s : sqls) {
    const QString sql = s.trimmed();
    try {
      tr.Execute(sql);
    } catch (const std::exception& e) {
      ErrText = ErrorText(e);
      DmLog(ErrorText(e) + u" sql:"_s + sql, 201102131138);
      return false;
    }
  }
  return true;
}
}  // namespace

// The lengths are cached per connection handle: while SqlCon1 keeps its handle the loaded set is
// reused, and a different handle causes a new load. The result is a reference to the cached field
// itself, so a later reload changes what an earlier caller still holds.
const TColumnLengths& TDm1::ColumnLengths() {
  const void* key = SqlCon1.Handle();
  if (fColLen.IsLoaded() && fColLenFor == key) return fColLen;
  fColLen.Clear();
  // The key is dropped before loading and set again only after the commit, so a failed load is
  // retried by the next call instead of being taken for a valid cache.
  fColLenFor = nullptr;
  if (!key) return fColLen;
  try {
    fb::Transaction tr(SqlCon1, fb::TransactionMode::ReadOnlySnapshot);
    fColLen.Load(tr);
    tr.Commit();
    fColLenFor = key;
  } catch (const std::exception& e) {
    // Unread lengths check nothing; the engine still refuses what does not fit.
    fColLen.Clear();
    DmLog(ErrorText(e), 201102131138);
  }
  return fColLen;
}

// ErrText is written only on refusal; a text left there by an earlier step survives a successful
// check.
bool TDm1::TextsFit(const QStringList& Sqls, QString& ErrText) {
  const QString refusal = CheckTextLengths(Sqls, ColumnLengths());
  if (refusal.isEmpty()) return true;
  ErrText = refusal;
  return false;
}

bool ReadBianHaoGuiZe(fb::Transaction& tr, const QString& StName, TBianHaoGuiZeInfo& rule) {
  const QString sql = BianHaoGuiZeSql(StName);
  DataPacket p;
  try {
    p = tr.Query(sql);
  } catch (const std::exception& e) {
    DmLog(ErrorText(e) + u" sql:"_s + sql, 201003162138);
    return false;
  }
  // The stored rule counts only when exactly one row matches; with none or several, the default
  // rule for StName applies. False is therefore kept for a failing query alone.
  if (p.RowCount() == 1) rule = BianHaoGuiZeFromRow(Text(p, 0, u"stm"_s), Text(p, 0, u"qz"_s), Text(p, 0, u"bhw"_s));
  else rule = DefaultBianHaoGuiZe(StName);
  return true;
}

// Adapts the callback form of MakeNewBianHao to a transaction. Both callbacks work on tr, so
// whatever the numbering reads or writes belongs to the caller's transaction and lasts only if the
// caller commits. Engine exceptions become a false result plus a text.
QString MakeNewBianHao(fb::Transaction& tr, const TBianHaoGuiZeInfo& rule, const QString& T, const QDate& today) {
  return MakeNewBianHao(
      rule, T, today,
      [&tr](const QString& sql, QStringList& values, QString& error) {
        try {
          const DataPacket p = tr.Query(sql);
          // Cleared only after the query has succeeded, so a failed query leaves the list
          // untouched.
          values.clear();
          values.reserve(p.RowCount());
          for (int r = 0; r < p.RowCount(); ++r) values << Text(p, r, u"djbh"_s);
          return true;
        } catch (const std::exception& e) {
          error = ErrorText(e);
          return false;
        }
      },
      [&tr](const QString& sql, QString& error) {
        try {
          tr.Execute(sql);
          return true;
        } catch (const std::exception& e) {
          error = ErrorText(e);
          return false;
        }
      });
}

bool TDm1::dmDjbcA(const QStringList& Sqls, QStringList CmdSqls, int Pos, TCommandInfo Cmd, const QString& StName,
                   QString& ErrText, QString& Lsh) {
  try {
    fb::Transaction tr(SqlCon1);
    if (!CheckQuanXian(tr, ErrText, CurrentUser.ToOle(), Pos)) return false;
    TBianHaoGuiZeInfo rule;
    if (!ReadBianHaoGuiZe(tr, StName, rule)) {
      ErrText = u"取得编号规则失败！"_s;
      return false;
    }
    // One clock reading feeds both the number's date and the lsh, so a save around midnight cannot
    // mix two days.
    const QDateTime now = Clock().Now();
    const QString djbh = MakeNewBianHao(tr, rule, StName, now.date());
    if (djbh.isEmpty()) {
      ErrText = u"取得新编号失败！"_s;
      return false;
    }
    const QString lsh = NewLsh(now);
    QStringList filled;
    filled.reserve(Sqls.size());
    // The placeholders are filled before the length check, so the check measures the number and
    // lsh that will really be stored.
    for (const QString& s : Sqls) filled << FillDocumentPlaceholders(s, djbh, lsh);
    if (!TextsFit(filled, ErrText) || !ExecAll(tr, filled, ErrText)) return false;
    tr.Commit();
    // Handed out only after the commit: on every failure path the caller's Lsh stays as it was.
    Lsh = lsh;
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    DmLog(ErrorText(e), 201102131138);
    return false;
  }
  // CmdSqls is this method's own copy; its statements can name the new document only now that the
  // lsh is known.
  for (QString& s : CmdSqls) s.replace(kLshPlaceholder, Lsh);
  // The document is already committed here, so a sync failure can no longer undo it and is
  // reported through ErrText only.
  if (!RunSyncQueries(Cmd, CmdSqls)) ErrText = kSyncFailed;
  fCmdList.AddCommand(Cmd);
  return true;
}

bool TDm1::dmDjBcU(const QStringList& Sqls, const QStringList& CmdSqls, int Pos, TCommandInfo Cmd,
                   const QString& StName, const QString& Lsh, QString& ErrText,
                   const std::optional<QVariant>& ReadLrsj) {
  try {
    fb::Transaction tr(SqlCon1);
    if (!CheckQuanXian(tr, ErrText, CurrentUser.ToOle(), Pos) || !TextsFit(Sqls, ErrText)) return false;
    int64_t ysh = 0;
    // Filled only when the caller passed ReadLrsj. Without that argument the check for a meanwhile
    // changed document is skipped; an argument holding a null value means the window read a
    // document with no entry time.
    QVariant lrsj;
    switch (ReadDocState(tr, StName, Lsh, ysh, 201102131527, ReadLrsj ? &lrsj : nullptr)) {
      case -1: ErrText = u"在查询这张单据时失败！"_s; return false;
      case 1: break;
      // Covers both no row and several rows: a modify needs exactly one document.
      default: ErrText = u"此单据不存在！"_s; return false;
    }
    if (ysh == 1) {
      ErrText = u"此单据已审核，如需修改请先反审本单！"_s;
      return false;
    }
    // Every modify writes lrsj: another entry time means a save since the window read the document.
    if (ReadLrsj &&
        (lrsj.isNull() != ReadLrsj->isNull() || (!lrsj.isNull() && lrsj.toDateTime() != ReadLrsj->toDateTime()))) {
      // Example: the window read 10:00:05 and the row now says 10:02:30, so the save is refused.
      // Null on one side only is refused too, while null on both sides counts as unchanged.
      ErrText = kChangedMeanwhile;
      return false;
    }
    if (!ExecAll(tr, Sqls, ErrText)) return false;
    tr.Commit();
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    DmLog(ErrorText(e), 201102131138);
    return false;
  }
  if (!RunSyncQueries(Cmd, CmdSqls)) ErrText = kSyncFailed;
  fCmdList.AddCommand(Cmd);
  return true;
}

bool TDm1::dmDjSc(int Pos, QString& ErrText, const QString& Lsh, const QString& TbName, TCommandInfo Cmd) {
  try {
    fb::Transaction tr(SqlCon1);
    if (!CheckQuanXian(tr, ErrText, CurrentUser.ToOle(), Pos)) return false;
    int64_t ysh = 0;
    const int state = ReadDocState(tr, TbName, Lsh, ysh, 201102131527);
    if (state == -1) {
      ErrText = u"在查询这张单据时失败！"_s;
      return false;
    }
    // No row: another operator deleted it already; the delete below then removes nothing.
    if (state != 0 && ysh == 1) {
      ErrText = u"此单据已审核，如需删除请先反审本单！"_s;
      return false;
    }
    const QString sql = u"delete from "_s + TbName + u" where lsh = "_s + QuotedStr(Lsh);
    // A failing delete gets its own catch so that the log holds the statement, while the operator
    // sees a general message.
    try {
      tr.Execute(sql);
    } catch (const std::exception& e) {
      ErrText = u"数据库操作失败！"_s;
      DmLog(ErrorText(e) + u" sql: "_s + sql, 201102151218);
      return false;
    }
    tr.Commit();
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    DmLog(ErrorText(e), 201102151218);
    return false;
  }
  // Also reached when the row was already gone, so the command is recorded for that case as well.
  fCmdList.AddCommand(Cmd);
  return true;
}

QString TDm1::dmGetNewBianHao(const QString& StName) {
  try {
    fb::Transaction tr(SqlCon1);
    TBianHaoGuiZeInfo rule;
    if (!ReadBianHaoGuiZe(tr, StName, rule)) return {};
    const QString number = MakeNewBianHao(tr, rule, StName, Clock().Now().date());
    // The numbering may have executed statements through tr; the commit keeps their effect
    // although no document is written here. An empty result stands for any failure.
    tr.Commit();
    return number;
  } catch (const std::exception& e) {
    DmLog(ErrorText(e), 201003162138);
    return {};
  }
}
