#pragma once
// The data module: the only code that talks to the databases. It owns the three connections, checks
// the operator's right before every service, runs reads and writes, numbers, saves, deletes and
// audits documents, and broadcasts change notices to the open windows (NoticeSinks).
// It asks the operator only through IOperatorUi and includes no widgets.

#include "core/dataset/datapacket.h"
#include "core/foundation/commandlist.h"
#include "core/foundation/decimal.h"
#include "core/foundation/queryservice.h"
#include "core/foundation/records.h"
#include "data/textlength.h"
#include "db/fbdatabase.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// Rows written in one transaction on the account set, each under its own savepoint: a row the
// database refuses is rolled back to its savepoint (and logged) while the others stay. Nothing is
// written before Commit(); destroying the batch uncommitted rolls everything back.
class TDmRowBatch {
 public:
  // `lengths`: the text columns' lengths, checked before a row's statements run.
  TDmRowBatch(fb::Connection& con, const TColumnLengths* lengths = nullptr);
  ~TDmRowBatch();
  TDmRowBatch(const TDmRowBatch&) = delete;
  TDmRowBatch& operator=(const TDmRowBatch&) = delete;
  // The statements of one row; false (the engine's text in ErrText) when one of them failed: the
  // row is then undone and the batch goes on.
  bool Row(const QStringList& Sqls, QString& ErrText);
  // False with ErrText when the commit failed: then no row was written.
  bool Commit(QString& ErrText);

 private:
  fb::Transaction tr_;
  const TColumnLengths* lengths_;
};

class TDm1 : public QObject, public IQueryService {
  Q_OBJECT
 public:
  // DataModuleCreate: fClientID empty, IsWangLuo false, NeedCloseConfirm true, the timer running.
  // The first instance becomes the global Dm1.
  explicit TDm1(QObject* parent = nullptr);
  ~TDm1() override;
  TDm1(const TDm1&) = delete;
  TDm1& operator=(const TDm1&) = delete;

  // The broadcast timer: 1000 ms at first, then 300 ms after every tick.
  QTimer tmr1;
  QString fClientID;
  bool IsWangLuo = false;
  TCommandList fCmdList;

  // Connections. Each closes and reopens its connection; failures are shown to the operator.
  bool dmConToZtDb();
  bool ConToZangTaoLieBiao();
  bool ConToDyMbDb();
  // dmConToZtDb, then the version check and upgrade; a refusal is shown with ShowInfo.
  bool dmDbCheck();
  // Reads the data.mdb and dymb.mdb of the account set in `folder` (with its trailing slash) in the
  // service tool before this process attaches them: a damaged file that would hang or abort the
  // engine is refused with a message. A missing file is left to the connection that reports it.
  bool dmCheckZtFiles(const QString& ztName, const QString& folder);
  // How long the check's child may stay silent before it counts as hung.
  int ZtFileCheckIdleMs = 15000;
  // Sums the change rows of the list counter DJJS into one row per view (run by dmDbCheck; a
  // database without the counter is left alone). False on a database error (logged).
  bool dmCompactListCounts();
  bool dmConToServer() { return true; }
  // Closes the account-set list and the account set, errors ignored.
  void CloseDm();

  // Reads: one packet per SELECT, at the same index. A refusal of the rights check is shown.
  // dmGetSj1 hands the packets themselves (the path for windows: no XML round trip), dmGetSj2 their
  // XML texts.
  bool dmGetSj1(const QStringList& Sqls, QList<DataPacket>& Results, int Pos);
  bool dmGetSj2(const QStringList& Sqls, QStringList& Results, int Pos);
  // Every statement in one read-only snapshot transaction: a page and its count agree. The packets
  // themselves (windows in this process load them without XML), or their XML texts.
  bool dmGetSjSnapshot(const QStringList& Sqls, QList<DataPacket>& Results, int Pos);
  bool dmGetSjSnapshot(const QStringList& Sqls, QStringList& Results, int Pos);
  // IQueryService: dmGetSj2.
  bool QueryXml(const QStringList& Sqls, QStringList& Results, int Pos) override {
    return dmGetSj2(Sqls, Results, Pos);
  }
  // Statements in one transaction, then the re-reads into Cmd.NeiRon and the notice. CmdSqls empty:
  // NeiRon is left as given. True once committed; a failed re-read leaves a warning in ErrText.
  // QueueCmd false: no notice is queued (a caller writing many rows queues one notice at the end).
  bool dmExcSql(const QStringList& Sqls, const QStringList& CmdSqls, int Pos, TCommandInfo Cmd, QString& ErrText,
                bool QueueCmd = true);
  // A row batch under the rights check of `Pos` (checked once); null with ErrText when refused or
  // when the transaction cannot start. Its rows queue no notice.
  std::unique_ptr<TDmRowBatch> dmBeginRowBatch(int Pos, QString& ErrText);
  // The initial data of a new or emptied account set, on the database file given, in one
  // transaction; no rights check (nobody is logged in yet) and no notice.
  bool dmExcInitDataSqls(const QString& dbFile, QString& ErrText);

  bool dmGetUserNameList(QString& XmlData);
  bool dmGetZtList(QString& XmlData);
  // The print-template store dymb.mdb (SqlConXiangGuanSeZhi). Template bytes travel in a one-row
  // packet with the blob field `mb` and are stored unchanged. Each service re-reads the operator and
  // checks `Pos` first; a refusal or failure returns false with the reason in ErrText.
  // dmMbJr adds a template under the key Bh (made by the caller); dmMbXg replaces the bytes of Bh.
  // Xgsj receives the modification time written, "yyyy-M-d HH:mm:ss".
  bool dmMbJr(const QString& Mblx, const QString& Mbm, QString& Xgsj, QString& Bh, QString& ErrText, int Pos,
              const DataPacket& Packet);
  bool dmMbXg(const QString& Bh, const DataPacket& Packet, QString& Xgsj, QString& ErrText, int Pos);
  // Renames / deletes the template Bh (right Pos); false when no row was changed.
  bool dmMbGm(const QString& Bh, const QString& Mbm, QString& ErrText, int Pos);
  bool dmMbSc(const QString& Bh, QString& ErrText, int Pos);
  // "bh, mbm" of the templates of a type, by name; every row of the key Bh (field mb holds the bytes).
  bool dmMbLb(const QString& Mblx, DataPacket& Result, QString& ErrText);
  bool dmMbDq(const QString& Bh, DataPacket& Result, QString& ErrText);
  // The rights check of the services on its own: re-reads the operator; false with the refusal text.
  bool dmQxJc(int Pos, QString& ErrText);

  // Documents. Sqls of dmDjbcA may hold the bare placeholders ||D|J|B|H|| (the new number) and
  // ||L|S|H|| (the new serial key) outside quoted literals; CmdSqls '||L|S|H||'. True once committed; a
  // failed re-read leaves a warning in ErrText. ReadLrsj of dmDjBcU: the entry time (lrsj) the window
  // read with the document (null when empty); the modify is refused when the stored one differs.
  bool dmDjbcA(const QStringList& Sqls, QStringList CmdSqls, int Pos, TCommandInfo Cmd, const QString& StName,
               QString& ErrText, QString& Lsh);
  bool dmDjBcU(const QStringList& Sqls, const QStringList& CmdSqls, int Pos, TCommandInfo Cmd, const QString& StName,
               const QString& Lsh, QString& ErrText, const std::optional<QVariant>& ReadLrsj = std::nullopt);
  bool dmDjSc(int Pos, QString& ErrText, const QString& Lsh, const QString& TbName, TCommandInfo Cmd);
  // The number the next document of the view would get (a preview); empty when it cannot be made.
  QString dmGetNewBianHao(const QString& StName);
  // Audit (ShenHe 1) or un-audit (0) with every posting, in one transaction.
  bool dmDjsh(int Pos, QString& ErrText, const QString& Lsh, const QString& TbName, TCommandInfo Cmd, int ShenHe,
              const QStringList& CmdSqls);

  // Login with the password as typed (the name is trimmed). On success CurrentUser takes the
  // matched row: its own name, and as Pass the stored value that later services check.
  bool dmDenLuYanZen(const QString& UserName, const QString& UserPass, QString& ReStr);

  // One broadcast tick (also driven by tmr1).
  void tmr1Timer();

  // Windows the services open, installed by the windows' library (this module links no widgets).
  // ZangTaoXinXiDialog: the account-set detail dialog; true when saved, with name, folder, remark.
  std::function<bool(QString& ztm, QString& ztdir, QString& bz)> ZangTaoXinXiDialog;
  // UpdateForm: the update window shown modally; true when an update was installed.
  std::function<bool()> UpdateForm;
  // Closes the main window without its question (after a restore or an update).
  std::function<void()> CloseMainForm;
  // Called by BackupZt after each change of the backup's files on disk (tests stop there).
  std::function<void()> BackupStepHook;
  // Called by dmSanCuZangTao between the list row's delete and the folder's (tests stop there).
  std::function<void()> ZangTaoDeleteStepHook;

  // Account sets (the list main.mdb). Each shows its own messages.
  bool ZangTaoGuanLiMiMaYanZen();
  bool dmXinJianZangTao();
  bool dmSanCuZangTao(const QString& ztm, const QString& ztdir);
  bool dmXiuGaiGuanLiMiMa();

  // Backup and restore of the current account set (rights positions 6 and 7).
  void Ztbf();
  bool BackupZt(const QString& dbPath, const QString& dirName);
  void ZtHf();
  bool RestoreZt(const QString& ztName, const QString& dirName);
  // Why the last RestoreZt failed, in Chinese for the operator; empty after a cancel or a refusal
  // that showed its own message.
  QString RestoreFailureReason;

  // The online update window; an installed update ends the program.
  void Update();

 private:
  // The account set's data.mdb, the account-set list main.mdb, the account set's dymb.mdb. Only
  // the services reach them; tests and benchmarks go through TDm1TestAccess (tests/support).
  fb::Connection SqlCon1;
  // The text columns' lengths of the database SqlCon1 is attached to, read at the first write.
  TColumnLengths fColLen;
  const void* fColLenFor = nullptr;
  const TColumnLengths& ColumnLengths();
  // CheckTextLengths of the statements against SqlCon1's columns; false with the refusal in ErrText.
  bool TextsFit(const QStringList& Sqls, QString& ErrText);
  fb::Connection SqlConZangTaoLieBiao;
  fb::Connection SqlConXiangGuanSeZhi;
  friend struct TDm1TestAccess;

  bool CheckQuanXian(QString& ErrText, const QVariant& User, int Pos);
  // The same inside a write's own transaction: the operator is re-read by it.
  bool CheckQuanXian(fb::Transaction& tr, QString& ErrText, const QVariant& User, int Pos);
  // The reads of dmGetSj1 / dmGetSj2: rights check (a refusal is shown), then each result handed to
  // `put` in order; false at the first failure (shown and logged), earlier results handed already.
  bool ReadEach(const QStringList& Sqls, int Pos, const std::function<void(qsizetype, DataPacket&&)>& put);
  // False when a re-read failed (logged; Cmd.MessageID is then -1).
  bool RunSyncQueries(TCommandInfo& Cmd, const QStringList& CmdSqls);
  void ApplyXtszCmd(const QVariant& NeiRon);
  void HandleOwnCmd(const TCommandInfo& cmd);

  // Postings, inside the audit's transaction.
  bool PostXsdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText);
  bool PostCgdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText);
  bool PostSkdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText);
  bool PostFkdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText);
  bool PostSpckdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText);
  bool PostSprkdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText);
  bool PostCkpddAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText);
  bool PostSpczdAudit(fb::Transaction& tr, const QString& Lsh, int ShenHe, QString& ErrText);
};

extern TDm1* Dm1;

// The rule of a view (matched without regard to case); the default rule when there is not exactly
// one row. False on a query error (logged).
bool ReadBianHaoGuiZe(fb::Transaction& tr, const QString& StName, TBianHaoGuiZeInfo& rule);
// The next free number of table or view T; empty on a query error (logged).
QString MakeNewBianHao(fb::Transaction& tr, const TBianHaoGuiZeInfo& rule, const QString& T, const QDate& today);

// Re-reads the operator (must exist with kdl = 1 and the same digest); the row's ID and Qx go into
// the packed operator (TUser::ToOle form).
bool CheckUserLogin(fb::Connection& con, QVariant& PackedUser, QString& ReStr);
bool CheckUserLogin(fb::Transaction& tr, QVariant& PackedUser, QString& ReStr);

// Posting helpers (exposed for the tests of the audit).
bool UpdateWldwBalance(fb::Transaction& tr, const QString& wldwid, Decimal ysChange, Decimal yfChange);
bool AddXsdPaid(fb::Transaction& tr, const QString& lsh, Decimal change);
bool AddCgdPaid(fb::Transaction& tr, const QString& lsh, Decimal change);
// Rows of the SELECT; -1 when it fails.
int QueryRecordCount(fb::Transaction& tr, const QString& sql, const QVariantList& values = {});
bool ChangeStock(fb::Transaction& tr, const QString& spid, const QString& lsh, const QString& djbh,
                 const QString& jsrid, const QString& wldwid, Decimal quantity, Decimal price, Decimal amount,
                 int ShenHe, int djlx, const QDate& ywrq);

// The eleven settings of an `xtsz` row (row 0 of the packet) into `x`; a NULL number of decimals
// counts as 2. False when the packet has no row (nothing is changed then).
bool XtszFromRow(const DataPacket& p, TXtszInfo& x);

// Log text with password digests masked: "mm = '…'" and any quoted 32-digit hex literal.
QString MaskSecrets(const QString& text);
// The serial key of now: "yyyyMMddHHmmsszzz" from Clock(); of the time `now`.
QString NewLsh();
QString NewLsh(const QDateTime& now);
