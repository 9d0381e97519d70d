/*
 * Runs the database work behind the windows: opening account sets, checking the operator, reading,
 * writing, logging in and passing change notices on. SqlCon1 has to be attached through
 * dmConToZtDb or dmDbCheck before the reads and writes can work. Services that take a right
 * position re-read the operator's row through CheckQuanXian before their own statements, so a
 * changed password or right takes effect at the next call. After a commit, dmExcSql may put a
 * notice into fCmdList, and the timer later hands it to this module first and then to the
 * registered windows. Database exceptions end in the services as false, a message or a log entry.
 */
#include "data/dm1.h"

#include "core/foundation/clock.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/noticesink.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "core/foundation/user.h"
#include "data/bianhao.h"
#include "data/dbcheck.h"
#include "data/dmutil.h"
#include "data/md5.h"
#include "data/quanxian.h"
#include "db/fbservices.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

TDm1* Dm1 = nullptr;

using namespace dmutil;

namespace {
constexpr int kBroadcastMs = 300;

fb::ConnectParams DbParams() {
  fb::ConnectParams p;
  p.user = u"SYSDBA"_s;
  p.password = QStringLiteral(LEDGER_DB_PASSWORD);
  p.charset = u"UTF8"_s;
  // A sweep after a killed write can make the killed transaction's master row count as committed
  // over rows it had replaced (tools/ledger_kill_campaign --sweep-every); the books are never swept.
  p.noAutoSweep = true;
  return p;
}

// Closes and reopens a connection on a file; the engine's text in `error` on failure.
bool Reconnect(fb::Connection& con, const QString& file, QString& error) {
  try {
    // The old file is let go before the new one is tried, so when Attach fails the connection does
    // not fall back to the previous account set.
    con.Detach();
    con.Attach(file, DbParams());
    return true;
  } catch (const std::exception& e) {
    error = ErrorText(e);
    return false;
  }
}
}  // namespace

QString MaskSecrets(const QString& text) {
  // Masks whatever is assigned to mm, with doubled quotes taken as part of the value: mm='a''b'
  // becomes mm='******'. The \b keeps longer names that merely end in mm from matching.
  static const QRegularExpression assign(u"(\\bmm\\s*=\\s*)'(?:[^']|'')*'"_s,
                                         QRegularExpression::CaseInsensitiveOption);
  // Catches a digest that stands without its column name, as in the value list of an insert.
  static const QRegularExpression digest(u"'[0-9a-fA-F]{32}'"_s);
  static const QRegularExpression salted(u"'pbkdf2-sha256\\$[^']*'"_s);
  QString s = text;
  s.replace(assign, u"\\1'******'"_s);
  s.replace(digest, u"'******'"_s);
  s.replace(salted, u"'******'"_s);
  return s;
}

QString NewLsh() { return NewLsh(Clock().Now()); }
// Gives 17 digits, so text order is time order: 2024-03-05 07:08:09.004 becomes 20240305070809004.
// Two calls within the same millisecond give the same key.
QString NewLsh(const QDateTime& now) { return now.toString(u"yyyyMMddHHmmsszzz"_s); }

TDm1::TDm1(QObject* parent) : QObject(parent) {
  fClientID.clear();
  IsWangLuo = false;
  NeedCloseConfirm = true;
  if (!Dm1) {
    Dm1 = this;
    SetQueryService(this);
  }
  // The account set's statements repeat (rules, probes, rights, the postings): prepared once each.
  SqlCon1.SetStatementCacheCapacity(128);
  tmr1.setSingleShot(false);
  tmr1.setInterval(1000);
  connect(&tmr1, &QTimer::timeout, this, &TDm1::tmr1Timer);
  tmr1.start();
}

TDm1::~TDm1() {
  tmr1.stop();
  // Only the instance that registered itself clears the globals; destroying a second one leaves
  // the first in service.
  if (Dm1 == this) {
    Dm1 = nullptr;
    SetQueryService(nullptr);
  }
}

// ---- connections ----

namespace {
// The engine's reason for a file that would not open, said in Chinese; the engine's own text goes to
// the log.
bool OpenedElsewhere(const QString& error) {
  // Reconnect passes on only the engine's text, so the cause has to be recognised from its
  // wording.
  return error.contains(u"already opened"_s, Qt::CaseInsensitive) || error.contains(u"lock"_s, Qt::CaseInsensitive);
}
QString OpenFailureReason(const QString& error, const QString& file) {
  // Tested first because a file in use also exists on disk and would otherwise be reported as
  // possibly damaged.
  if (OpenedElsewhere(error)) return u"该账套正在被另一个程序使用，同一时刻只能运行本程序的一个实例！"_s;
  if (!QFileInfo(file).isFile()) return u"找不到数据库文件“"_s + QDir::toNativeSeparators(file) + u"”。"_s;
  return u"数据库文件“"_s + QDir::toNativeSeparators(file) + u"”无法打开，可能已损坏。"_s;
}
}  // namespace

bool TDm1::dmConToZtDb() {
  QString error;
  const QString file = ZtInfo.Path + u"data.mdb"_s;
  if (!Reconnect(SqlCon1, file, error)) {
    DmLog(error, 201012241606);
    ShowInfo(OpenedElsewhere(error) ? OpenFailureReason(error, file) : u"连接到账套数据库失败！"_s);
    return false;
  }
  return true;
}

bool TDm1::ConToZangTaoLieBiao() {
  QString error;
  const QString file = AppInfo.DataPath + u"main.mdb"_s;
  if (!Reconnect(SqlConZangTaoLieBiao, file, error)) {
    DmLog(error, 201012241607);
    ShowInfo(u"连接账套数据库失败!错误信息如下:\r\n"_s + OpenFailureReason(error, file));
    return false;
  }
  return true;
}

bool TDm1::ConToDyMbDb() {
  QString error;
  if (!Reconnect(SqlConXiangGuanSeZhi, ZtInfo.Path + u"dymb.mdb"_s, error)) {
    ShowErrorAndLog(u"读取系统设置库失败!请注意, 同一时刻只能运行本程序的一个实例, 不可运行多个！"_s, error,
                    AppInfo.LogFile, 201104140944);
    return false;
  }
  return true;
}

bool TDm1::dmCheckZtFiles(const QString& ztName, const QString& folder) {
  struct File {
    const char16_t* name;
    const char16_t* what;
  };
  static const File files[] = {{u"data.mdb", u"账套数据库"}, {u"dymb.mdb", u"打印模板库"}};
  for (const File& f : files) {
    const QString path = folder + QString::fromUtf16(f.name);
    // Skipping counts as passing: a missing file, or one this process has attached already, does
    // not fail the check. A true result therefore does not mean that both files were probed.
    if (!QFileInfo(path).isFile() || fb::IsAttachedInThisProcess(QFileInfo(path).absoluteFilePath())) continue;
    fb::ServiceParams params;
    params.password = QStringLiteral(LEDGER_DB_PASSWORD);
    const fb::ServiceResult r = fb::Probe(path, ZtFileCheckIdleMs, params);
    if (r.ok) continue;
    DmLog(path + u" "_s + r.reason + u"\n"_s + r.errorText, 202701041430);
    // A file held by another program is not damaged, so the operator must not be sent to restore a
    // backup over it.
    if (OpenedElsewhere(r.errorText)) {
      ShowInfo(OpenFailureReason(r.errorText, path));
    } else {
      ShowInfo(u"账套“"_s + ztName + u"”的"_s + QString::fromUtf16(f.what) + u"文件（"_s + QString::fromUtf16(f.name) +
               u"）已损坏，无法打开！\n"_s + u"（"_s + r.reason + u"）\n可以用此账套以前的备份文件恢复数据。"_s);
    }
    return false;
  }
  return true;
}

bool TDm1::dmDbCheck() {
  if (!dmConToZtDb()) return false;
  QString err;
  if (!CheckDbVersion(err, SqlCon1)) {
    ShowInfo(err);
    return false;
  }
  // The result is ignored on purpose of the return value below: a failed compaction is logged and
  // rolled back, the counter rows keep their sums, and the account set still opens.
  dmCompactListCounts();
  return true;
}

bool TDm1::dmCompactListCounts() {
  try {
    // Delete and insert share one transaction, so a failure between them cannot lose a view's
    // count. A view with the rows 5, 1 and -1 ends with a single row of 5; HAVING passes over
    // views that have just one row.
    fb::Transaction tr(SqlCon1);
    const DataPacket p = tr.Query(u"select count(*) from rdb$relations where rdb$relation_name = 'DJJS'"_s);
    // The count query returns one row even when nothing matches, so a value of 0 means the table
    // is absent and there is nothing to do.
    if (p.RowCount() != 1 || p.rows[0].value(0).toLongLong() != 1) return true;
    // One row per list view instead of one per document added or deleted since the last start.
    tr.Execute(
        u"EXECUTE BLOCK AS DECLARE v VARCHAR(31); DECLARE n INTEGER; BEGIN "
        "FOR SELECT st, SUM(d) FROM DJJS GROUP BY st HAVING COUNT(*) > 1 INTO :v, :n DO BEGIN "
        "DELETE FROM DJJS WHERE st = :v; INSERT INTO DJJS (st, d) VALUES (:v, :n); END END"_s);
    tr.Commit();
    return true;
  } catch (const std::exception& e) {
    WriteErrorLog(ErrorText(e), AppInfo.LogFile, 202412311430);
    return false;
  }
}

void TDm1::CloseDm() {
  try {
    SqlConZangTaoLieBiao.Detach();
  } catch (...) {
  }
  // A separate try, so that a failure on the list does not keep the account set from being closed.
  try {
    SqlCon1.Detach();
  } catch (...) {
  }
}

// ---- rights check and reads ----

namespace {
bool GrantedTo(const QVariant& packed, int Pos, QString& ErrText) {
  TUser user;
  user.FromOle(packed);
  if (!user.GetQuanXian(Pos)) {
    ErrText = QxRefusalDm(Pos);
    return false;
  }
  return true;
}
}  // namespace

bool TDm1::CheckQuanXian(fb::Transaction& tr, QString& ErrText, const QVariant& User, int Pos) {
  // Works on a copy: CheckUserLogin puts the stored rights into it, and GrantedTo then tests those
  // instead of the rights the caller passed in. The order of the && matters for that reason, and
  // CurrentUser itself is not changed.
  QVariant packed = User;
  return CheckUserLogin(tr, packed, ErrText) && GrantedTo(packed, Pos, ErrText);
}

bool TDm1::CheckQuanXian(QString& ErrText, const QVariant& User, int Pos) {
  QVariant packed = User;
  return CheckUserLogin(SqlCon1, packed, ErrText) && GrantedTo(packed, Pos, ErrText);
}

bool TDm1::ReadEach(const QStringList& Sqls, int Pos, const std::function<void(qsizetype, DataPacket&&)>& put) {
  // Each statement commits on its own (a selectable procedure such as YYLLBB writes while it reads);
  // the operator re-read shares the first one's transaction.
  std::unique_ptr<fb::Transaction> first;
  try {
    first = std::make_unique<fb::Transaction>(SqlCon1);
  } catch (const std::exception&) {
    // The re-check below then reports the failure as it always did.
  }
  QString err;
  const bool granted = first ? CheckQuanXian(*first, err, CurrentUser.ToOle(), Pos)
                             : CheckQuanXian(err, CurrentUser.ToOle(), Pos);
  if (!granted) {
    // Ends the transaction before the message, so none stays open while the operator reads it.
    first.reset();
    ShowInfo(err);
    return false;
  }
  for (qsizetype i = 0; i < Sqls.size(); ++i) {
    try {
      if (first) {
        DataPacket p = first->Query(Sqls[i]);
        // Committed before the packet is handed on, so `put` never receives the result of a read
        // whose commit failed. With three statements, the first shares the rights check's
        // transaction and the other two get one each.
        first->Commit();
        first.reset();
        put(i, std::move(p));
      } else {
        put(i, SqlCon1.QueryInOwnTransaction(Sqls[i]));
      }
    } catch (const std::exception& e) {
      first.reset();
      ShowErrorAndLog(u"数据库查询失败！"_s, MaskSecrets(ErrorText(e) + u" ML:"_s + Sqls[i]), AppInfo.LogFile,
                      201101261431);
      return false;
    }
  }
  try {
    // Still open only when Sqls is empty, as the loop's first pass gives it up. No result depends
    // on this commit, so a failure is just logged.
    if (first) first->Commit();
  } catch (const std::exception& e) {
    DmLog(ErrorText(e), 201101261431);
  }
  return true;
}

bool TDm1::dmGetSj1(const QStringList& Sqls, QList<DataPacket>& Results, int Pos) {
  Results.clear();
  // Sized beforehand because the results are stored by index. After a failure at statement 2 of 4,
  // counted from 0, entries 0 and 1 are filled and the rest stay empty.
  Results.resize(Sqls.size());
  return ReadEach(Sqls, Pos, [&Results](qsizetype i, DataPacket&& p) { Results[i] = std::move(p); });
}

bool TDm1::dmGetSj2(const QStringList& Sqls, QStringList& Results, int Pos) {
  Results = QStringList(Sqls.size(), QString());
  return ReadEach(Sqls, Pos, [&Results](qsizetype i, DataPacket&& p) { Results[i] = p.ToXml(); });
}

bool TDm1::dmGetSjSnapshot(const QStringList& Sqls, QList<DataPacket>& Results, int Pos) {
  Results.clear();
  Results.resize(Sqls.size());
  // Declared outside the try so that the handler can name the failing statement. When Commit
  // throws, i is already past the end and Sqls.value(i) yields an empty string instead of an
  // invalid access.
  qsizetype i = 0;
  try {
    // The operator is re-read in the same snapshot.
    fb::Transaction tr(SqlCon1, fb::TransactionMode::ReadOnlySnapshot);
    QString err;
    if (!CheckQuanXian(tr, err, CurrentUser.ToOle(), Pos)) {
      ShowInfo(err);
      return false;
    }
    for (; i < Sqls.size(); ++i) Results[i] = tr.Query(Sqls[i]);
    tr.Commit();
  } catch (const std::exception& e) {
    ShowErrorAndLog(u"数据库查询失败！"_s, MaskSecrets(ErrorText(e) + u" ML:"_s + Sqls.value(i)), AppInfo.LogFile,
                    201101261431);
    return false;
  }
  return true;
}

bool TDm1::dmGetSjSnapshot(const QStringList& Sqls, QStringList& Results, int Pos) {
  QList<DataPacket> packets;
  const bool ok = dmGetSjSnapshot(Sqls, packets, Pos);
  Results = QStringList(Sqls.size(), QString());
  // After a failure only the packets that were read, recognised by their fields, become XML; the
  // others stay empty strings at their index.
  for (qsizetype i = 0; i < packets.size() && i < Results.size(); ++i)
    if (ok || !packets[i].fields.isEmpty()) Results[i] = packets[i].ToXml();
  return ok;
}

bool TDm1::RunSyncQueries(TCommandInfo& Cmd, const QStringList& CmdSqls) {
  if (CmdSqls.isEmpty()) return true;
  QStringList neiRon(CmdSqls.size(), QString());
  bool ok = true;
  for (qsizetype i = 0; i < CmdSqls.size(); ++i) {
    // A blank statement keeps its place, so the results line up with CmdSqls: q0, blank, q2 give
    // x0, an empty string, x2.
    if (CmdSqls[i].trimmed().isEmpty()) continue;
    try {
      neiRon[i] = SqlCon1.QueryInOwnTransaction(CmdSqls[i]).ToXml();
    } catch (const std::exception& e) {
      DmLog(ErrorText(e) + u" sql:"_s + CmdSqls[i], 201101272257);
      Cmd.MessageID = -1;
      ok = false;
      break;
    }
  }
  // Also assigned after a failure, with the texts read up to that point; the MessageID of -1 marks
  // such a notice.
  Cmd.NeiRon = neiRon;
  return ok;
}

// ---- batch writes ----

bool TDm1::dmExcSql(const QStringList& Sqls, const QStringList& CmdSqls, int Pos, TCommandInfo Cmd, QString& ErrText,
                    bool QueueCmd) {
  try {
    fb::Transaction tr(SqlCon1);
    // Leaving before Commit destroys the transaction and rolls it back. The same holds for a
    // failing statement below: the whole list is undone, unlike a TDmRowBatch, which drops just
    // the one row.
    if (!CheckQuanXian(tr, ErrText, CurrentUser.ToOle(), Pos) || !TextsFit(Sqls, ErrText)) return false;
    for (const QString& sql : Sqls) {
      try {
        tr.Execute(sql);
      } catch (const std::exception& e) {
        ErrText = u"201101261431"_s + ErrorText(e);
        DmLog(ErrorText(e) + u" ML:"_s + sql, 201101261431);
        return false;
      }
    }
    tr.Commit();
  } catch (const std::exception& e) {
    ErrText = u"201101261431"_s + ErrorText(e);
    DmLog(ErrorText(e), 201101261431);
    return false;
  }
  // A structure statement may have changed column lengths, so the remembered ones are dropped.
  // This waits for the commit, since a rolled-back change leaves them right.
  if (std::any_of(Sqls.begin(), Sqls.end(), IsStructureStatement)) fColLen.Clear();
  // The writes are committed by now, so a failed re-read gives only a warning; returning false
  // would tell the caller that nothing was saved.
  if (!RunSyncQueries(Cmd, CmdSqls)) ErrText = u"命令执行成功，但数据同步发生错误，不影响正常使用。"_s;
  if (QueueCmd) fCmdList.AddCommand(Cmd);
  return true;
}

TDmRowBatch::TDmRowBatch(fb::Connection& con, const TColumnLengths* lengths) : tr_(con), lengths_(lengths) {}
TDmRowBatch::~TDmRowBatch() = default;

bool TDmRowBatch::Row(const QStringList& Sqls, QString& ErrText) {
  // Comes before the savepoint, so a row whose text is too long needs no undoing.
  if (lengths_) {
    ErrText = CheckTextLengths(Sqls, *lengths_);
    if (!ErrText.isEmpty()) {
      DmLog(ErrText + u" ML:"_s + Sqls.join(u"; "_s), 201101261431);
      return false;
    }
  }
  // Holds the statement being run, savepoint commands included, so that the handler can log the
  // one that failed.
  QString sql = u"SAVEPOINT ROW_BATCH"_s;
  try {
    tr_.Execute(sql);
    for (const QString& s : Sqls) {
      sql = s;
      tr_.Execute(sql);
    }
    sql = u"RELEASE SAVEPOINT ROW_BATCH"_s;
    tr_.Execute(sql);
    return true;
  } catch (const std::exception& e) {
    ErrText = u"201101261431"_s + ErrorText(e);
    DmLog(ErrorText(e) + u" ML:"_s + sql, 201101261431);
  }
  try {
    // Rolling back to a savepoint keeps the savepoint itself, hence the release after it; the next
    // row sets the same name again. If row 2 of 3 is refused, Commit stores rows 1 and 3.
    tr_.Execute(u"ROLLBACK TO SAVEPOINT ROW_BATCH"_s);
    tr_.Execute(u"RELEASE SAVEPOINT ROW_BATCH"_s);
  } catch (const std::exception& e) {
    DmLog(ErrorText(e), 201101261431);
  }
  return false;
}

bool TDmRowBatch::Commit(QString& ErrText) {
  try {
    tr_.Commit();
    return true;
  } catch (const std::exception& e) {
    ErrText = u"201101261431"_s + ErrorText(e);
    DmLog(ErrorText(e), 201101261431);
    return false;
  }
}

std::unique_ptr<TDmRowBatch> TDm1::dmBeginRowBatch(int Pos, QString& ErrText) {
  // This check reads in a transaction of its own, before the batch's begins, and is not repeated
  // for the rows.
  if (!CheckQuanXian(ErrText, CurrentUser.ToOle(), Pos)) return nullptr;
  try {
    const TColumnLengths& lengths = ColumnLengths();
    // The batch stores a pointer to the lengths, not a copy, so they have to outlive it.
    return std::make_unique<TDmRowBatch>(SqlCon1, &lengths);
  } catch (const std::exception& e) {
    ErrText = u"201101261431"_s + ErrorText(e);
    DmLog(ErrorText(e), 201101261431);
    return nullptr;
  }
}

bool TDm1::dmExcInitDataSqls(const QString& dbFile, QString& ErrText) {
  try {
    fb::Connection con;
    con.Attach(dbFile, DbParams());
    // Declared after con and so destroyed before it: an early return rolls back while the
    // connection still exists.
    fb::Transaction tr(con);
    for (const QString& sql : GetInitDataSqls()) {
      try {
        tr.Execute(sql);
      } catch (const std::exception& e) {
        ErrText = u"201101261431"_s + ErrorText(e);
        DmLog(ErrorText(e) + u" ML:"_s + sql, 201101261431);
        return false;
      }
    }
    tr.Commit();
    return true;
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    DmLog(ErrorText(e) + u" ML:"_s + dbFile, 201101261431);
    return false;
  }
}

bool TDm1::dmGetUserNameList(QString& XmlData) {
  if (!dmConToZtDb()) return false;
  // Has the same kdl = 1 condition as the login queries, so a name that login would not find is
  // not offered.
  const QString sql = u"Select ygxm from ygzl where kdl = 1 order by ygxm asc"_s;
  try {
    XmlData = SqlCon1.QueryInOwnTransaction(sql).ToXml();
    return true;
  } catch (const std::exception& e) {
    DmLog(ErrorText(e) + u" sql:"_s + sql, 201101231816);
    return false;
  }
}

bool TDm1::dmGetZtList(QString& XmlData) {
  if (!ConToZangTaoLieBiao()) return false;
  const QString sql = u"select * from ZTLB order by jlrq asc"_s;
  try {
    XmlData = SqlConZangTaoLieBiao.QueryInOwnTransaction(sql).ToXml();
    return true;
  } catch (const std::exception& e) {
    DmLog(ErrorText(e) + u" sql:"_s + sql, 201101201346);
    return false;
  }
}

// ---- login ----

namespace {
// The operator's row by name; false with ReStr set when the read failed (logged).
using UserQuery = std::function<DataPacket(const QString& sql)>;
bool CheckUserLoginBy(const UserQuery& query, QVariant& PackedUser, QString& ReStr) {
  // The packed operator is a list of ID, name, stored password value and rights. Name and password
  // value are read from it; ID, name and rights are filled in from the row. Padding to four
  // entries keeps the indexes valid for a shorter list.
  QStringList user = PackedUser.toStringList();
  while (user.size() < 4) user << QString();
  // The engine pads the shorter text in "=": the typed name is trimmed and the row's own name taken.
  const QString sql = u"select ID, ygxm, mm, Qx from ygzl where kdl = 1 and ygxm = "_s + QuotedStr(user[1].trimmed());
  DataPacket p;
  try {
    p = query(sql);
  } catch (const std::exception& e) {
    ReStr = u"用户验证失败！"_s;
    DmLog(ErrorText(e) + u" Sql:"_s + sql, 201101241450);
    return false;
  }
  // Two operators with the same name are refused just like none, as the row could not be chosen.
  if (p.RowCount() != 1) {
    ReStr = u"此用户不存在！"_s;
    return false;
  }
  QString mm = Text(p, 0, u"mm"_s);
  // A blank stored password counts as the MD5 of the empty text. dmDenLuYanZen puts the same value
  // into Pass, and the two must agree, or an operator without a password would fail the later
  // checks.
  if (mm.isEmpty()) mm = StrToMd5Hex(QString());
  // Compares stored values, not typed passwords. When the password is changed in the database, the
  // value kept since login no longer matches and the operator is refused.
  if (mm != user[2]) {
    ReStr = u"用户密码错误！"_s;
    return false;
  }
  user[0] = Text(p, 0, u"ID"_s);
  user[1] = Text(p, 0, u"ygxm"_s);
  user[3] = Text(p, 0, u"Qx"_s);
  // Written only on success, so after a refusal the caller's value is as it was.
  PackedUser = user;
  return true;
}
}  // namespace

bool CheckUserLogin(fb::Connection& con, QVariant& PackedUser, QString& ReStr) {
  return CheckUserLoginBy([&con](const QString& sql) { return con.QueryInOwnTransaction(sql); }, PackedUser, ReStr);
}

bool CheckUserLogin(fb::Transaction& tr, QVariant& PackedUser, QString& ReStr) {
  return CheckUserLoginBy([&tr](const QString& sql) { return tr.Query(sql); }, PackedUser, ReStr);
}

bool TDm1::dmDenLuYanZen(const QString& UserName, const QString& UserPass, QString& ReStr) {
  if (!dmConToZtDb()) return false;
  const QString name = UserName.trimmed();
  const QString sql = u"select ID, ygxm, mm from ygzl where kdl = 1 and ygxm = "_s + QuotedStr(name);
  DataPacket p;
  try {
    p = SqlCon1.QueryInOwnTransaction(sql);
  } catch (const std::exception& e) {
    ReStr = u"用户验证失败！"_s;
    DmLog(ErrorText(e) + u" Sql:"_s + sql, 201101241450);
    return false;
  }
  if (p.RowCount() != 1) {
    ReStr = u"此用户不存在！"_s;
    return false;
  }
  QString stored = Text(p, 0, u"mm"_s);
  bool legacy = false;
  if (!VerifyOperatorPassword(stored, UserPass, &legacy)) {
    ReStr = u"用户密码错误！"_s;
    return false;
  }
  if (legacy) {
    // An MD5 digest of older books gives way to the salted form.
    const QString digest = OperatorPasswordDigest(UserPass);
    // A failure here does not stop the login: the row keeps its old digest, `stored` does too, and
    // the next login tries again.
    try {
      SqlCon1.ExecuteInOwnTransaction(u"update ygzl set mm = ? where id = ?"_s, {digest, Text(p, 0, u"ID"_s)});
      // Follows the write, so `stored` changes only when the row has. Taking the new digest after
      // a failed update would make the check below refuse the operator.
      stored = digest;
    } catch (const std::exception& e) {
      DmLog(MaskSecrets(ErrorText(e)), 201101241450);
    }
  }
  // Every later service re-checks the operator against the stored value.
  TUser probe;
  probe.Name = Text(p, 0, u"ygxm"_s);
  probe.Pass = stored.isEmpty() ? StrToMd5Hex(QString()) : stored;
  QVariant packed = probe.ToOle();
  // Runs the check the services use, which also fetches the rights. CurrentUser is replaced only
  // once it passes, so a failed login leaves the previous operator in place.
  if (!CheckUserLogin(SqlCon1, packed, ReStr)) return false;
  CurrentUser.FromOle(packed);
  return true;
}

// ---- broadcast ----

void TDm1::ApplyXtszCmd(const QVariant& NeiRon) {
  const QStringList parts = NeiRon.toStringList();
  // The settings row is expected as XML in the first entry, the form RunSyncQueries produces.
  // Without it the present settings stay.
  if (parts.isEmpty() || parts[0].isEmpty()) return;
  DataPacket p;
  try {
    p = DataPacket::FromXml(parts[0]);
  } catch (const std::exception& e) {
    DmLog(ErrorText(e), 201103041323);
    return;
  }
  XtszFromRow(p, Xtsz);
}

bool XtszFromRow(const DataPacket& p, TXtszInfo& x) {
  if (p.RowCount() < 1) return false;
  auto places = [&](const QString& field) {
    // A stored 0 is kept as 0 decimals; only a missing value becomes 2.
    return Value(p, 0, field).isValid() ? static_cast<int>(Int(p, 0, field)) : 2;
  };
  x.DanJiaXiaoSu = places(u"djxsw"_s);
  x.SuLiangXiaoSu = places(u"slxsw"_s);
  x.JinEXiaoSu = places(u"jexsw"_s);
  x.GonSiMin = Text(p, 0, u"gsm"_s);
  x.GonSiDiZhi = Text(p, 0, u"gsdz"_s);
  x.LianXiRen = Text(p, 0, u"lxr"_s);
  x.DianHua = Text(p, 0, u"dh"_s);
  x.CuanZen = Text(p, 0, u"cz"_s);
  x.YouBian = Text(p, 0, u"yb"_s);
  x.WangZan = Text(p, 0, u"wz"_s);
  x.YouJian = Text(p, 0, u"yj"_s);
  return true;
}

void TDm1::HandleOwnCmd(const TCommandInfo& cmd) {
  switch (cmd.MessageID) {
    case Cmd::RightsChanged:
      // Par1 names the operator concerned and Par2 holds the new rights; a notice about someone
      // else changes nothing here. The services read the rights from the database anyway, so this
      // refreshes only the copy in CurrentUser.
      if (cmd.Par1.toString() == CurrentUser.Name) CurrentUser.QuanXian = cmd.Par2.toString();
      break;
    case Cmd::SettingsChanged: ApplyXtszCmd(cmd.NeiRon); break;
    default: break;
  }
}

void TDm1::tmr1Timer() {
  tmr1.stop();  // no re-entry while a window works on the notice
  TCommandInfo cmd;
  // Takes at most one notice per tick, so three waiting notices need three ticks.
  if (fCmdList.First(cmd)) {
    try {
      // Runs ahead of the windows, so their handlers already find the new settings and rights.
      HandleOwnCmd(cmd);
    } catch (const std::exception& e) {
      DmLog(ErrorText(e), 201103041323);
    }
    for (INoticeSink* sink : NoticeSinks::Snapshot()) {
      if (!NoticeSinks::IsRegistered(sink)) continue;  // closed by an earlier window's handler
      // Caught for each window separately: a failing handler neither keeps the notice from the
      // remaining windows nor skips the delete below, without which the same notice would come up
      // again at the next tick.
      try {
        sink->ExecuteCmd(cmd);
      } catch (const std::exception& e) {
        DmLog(ErrorText(e), 201103041323);
      } catch (...) {
        DmLog(u"未知错误"_s, 201103041323);
      }
    }
    fCmdList.DelFirstCommand();
  }
  // Reached with an empty queue as well, otherwise the broadcast would stop for good. The interval
  // counts from the end of the handling, however long a window took.
  tmr1.start(kBroadcastMs);
}
