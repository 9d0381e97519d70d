// Backup and restore of the current account set through the engine's services.

#include "core/fileio/safefile.h"
#include "core/foundation/clock.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dbcheck.h"
#include "data/dm1.h"
#include "data/dmutil.h"
#include "data/quanxian.h"
#include "data/zangtao.h"
#include "db/fbservices.h"

#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace Qt::StringLiterals;

using namespace dmutil;

namespace {

constexpr int kRestorePageSize = 16384;
const QString kBackupFilter = u"备份文件(.ZvBak)|*.ZvBak"_s;

// The digest file beside a backup: "hex  name", as sha256sum writes and checks it.
QString DigestFileOf(const QString& backup) { return backup + u".sha256"_s; }

QByteArray FileSha256(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash h(QCryptographicHash::Sha256);
  if (!h.addData(&f)) return {};
  return h.result().toHex();
}

// The hashes a digest file lists, one per line; while a backup is being replaced it lists the new
// file's and the old one's, so that either file beside it restores.
QList<QByteArray> DigestHashes(const QString& backup) {
  QFile digest(DigestFileOf(backup));
  QList<QByteArray> hashes;
  if (!digest.open(QIODevice::ReadOnly)) return hashes;
  for (const QByteArray& line : digest.readAll().split('\n')) {
    const QByteArray hex = line.trimmed().split(' ').value(0).toLower();
    if (!hex.isEmpty()) hashes << hex;
  }
  return hashes;
}

bool WriteBackupDigest(const QString& backup, const QList<QByteArray>& hashes) {
  const QByteArray name = QFileInfo(backup).fileName().toUtf8();
  QByteArray text;
  for (const QByteArray& hex : hashes) text += hex + "  " + name + "\n";
  return SafeWriteFile(DigestFileOf(backup), text);
}

fb::ServiceParams SvcParams() {
  fb::ServiceParams p;
  p.password = QStringLiteral(LEDGER_DB_PASSWORD);
  return p;
}

}  // namespace

void TDm1::Ztbf() {
  QString err;
  if (!CheckQuanXian(err, CurrentUser.ToOle(), QxPos::ShuJuBeiFen)) {
    ShowInfo(err == QxRefusalDm(QxPos::ShuJuBeiFen) ? QxRefusalCommand(QxPos::ShuJuBeiFen) : err);
    return;
  }
  ShowInfo(BackupZt(ZtInfo.Path + u"data.mdb"_s, ZtInfo.DirName) ? u"账套数据备份成功！"_s : u"账套数据备份失败！"_s);
}

bool TDm1::BackupZt(const QString& dbPath, const QString& dirName) {
  QString file = OperatorUi()->GetSaveFileName(u"请输入备份文件名及备份位置"_s,
                                               DefaultBackupFileName(dirName, Clock().Now().date()), kBackupFilter);
  if (file.isEmpty()) return false;
  file = WithBackupExtension(file);
  if (QFileInfo::exists(file)) {
    if (AskYesNo(u"文件已存在，确认覆盖目标文件吗？"_s, AskDefault::No) != kIdYes) return false;
    // The old backup stays until the new one is complete; here only whether it may be replaced.
    QFile existing(file);
    const QFileInfo dir(QFileInfo(file).absolutePath());
    if (!QFileInfo(file).isFile() || !existing.open(QIODevice::ReadWrite) || !dir.isWritable()) {
      ShowInfo(u"目标文件被其他程序访问，不能被覆盖！"_s);
      return false;
    }
  }
  // Temporary files of earlier backups into this folder that were cut off.
  const QDir dir(QFileInfo(file).absolutePath());
  for (const QFileInfo& f : dir.entryInfoList({u".*.ZvBak.ledger-tmp-*"_s}, QDir::Files | QDir::Hidden))
    if (!f.isSymLink() && IsProgramTempFile(f.fileName()) && IsStaleProgramTempFile(f.filePath()))
      QFile::remove(f.filePath());
  // The service tool opens the database in a process of its own, so this one lets go of the
  // account set's connection while it runs (an embedded database is open to one process at a time).
  const bool ownConnection = SqlCon1.IsConnected() && QFileInfo(SqlCon1.Path()) == QFileInfo(dbPath);
  if (ownConnection) {
    try {
      SqlCon1.Detach();
    } catch (const std::exception&) {
    }
  }
  // The new backup is made complete under a temporary name beside the old one first.
  const QString staged = ProgramTempName(file);
  const fb::ServiceResult r = fb::Backup(dbPath, staged, SvcParams());
  if (ownConnection) dmConToZtDb();
  if (!r.ok) {
    WriteErrorLog(r.reason + u"\n"_s + r.errorText, AppInfo.LogFile, 201110280827);
    QFile::remove(staged);
    return false;
  }
  if (BackupStepHook) BackupStepHook();
  // Backup files carry no checksum of their own: a digest beside it lets a restore see damage. The
  // two files cannot be replaced at once, so the digest names both the old file and the new one
  // while the new one is moved in, and the new one alone afterwards: a stop at any moment leaves a
  // backup that its digest accepts. An old backup without a digest keeps having none until then.
  const QByteArray hex = FileSha256(staged);
  const QList<QByteArray> old = QFileInfo::exists(file) ? DigestHashes(file) : QList<QByteArray>();
  const auto failed = [&](const QString& what) {
    WriteErrorLog(what, AppInfo.LogFile, 201110280827);
    QFile::remove(staged);
    return false;
  };
  if (hex.isEmpty()) return failed(u"无法读取新写的备份文件："_s + staged);
  if (!old.isEmpty()) {
    if (!WriteBackupDigest(file, QList<QByteArray>{hex} + old))
      return failed(u"无法写入备份文件的校验文件："_s + DigestFileOf(file));
    if (BackupStepHook) BackupStepHook();
  }
  QString why;
  if (!ReplaceFile(staged, file, &why)) return failed(u"无法写入备份文件："_s + file + u" "_s + why);
  if (BackupStepHook) BackupStepHook();
  if (!WriteBackupDigest(file, {hex})) {
    WriteErrorLog(u"无法写入备份文件的校验文件："_s + DigestFileOf(file), AppInfo.LogFile, 201110280827);
    return false;
  }
  return true;
}

void TDm1::ZtHf() {
  QString err;
  if (!CheckQuanXian(err, CurrentUser.ToOle(), QxPos::ShuJuHuiFu)) {
    ShowInfo(err == QxRefusalDm(QxPos::ShuJuHuiFu) ? QxRefusalCommand(QxPos::ShuJuHuiFu) : err);
    return;
  }
  try {
    SqlCon1.Detach();
  } catch (const std::exception&) {
  }
  if (RestoreZt(ZtInfo.Name, ZtInfo.DirName)) {
    ShowInfo(u"账套数据恢复成功！软件将自动关闭，请重新启动本软件！"_s);
    NeedCloseConfirm = false;
    if (CloseMainForm) CloseMainForm();
    return;
  }
  ShowInfo(RestoreFailureReason.isEmpty() ? u"账套数据恢复失败！"_s : u"账套数据恢复失败！\n"_s + RestoreFailureReason);
  dmConToZtDb();
}

bool TDm1::RestoreZt(const QString& ztName, const QString& dirName) {
  RestoreFailureReason.clear();
  // The folder comes from the list database: only a direct child of data/ is ever written.
  if (!IsZtDirName(dirName)) {
    WriteErrorLog(u"账套文件夹名无效："_s + dirName, AppInfo.LogFile, 201110280852);
    RestoreFailureReason = u"账套文件夹名无效"_s;
    return false;
  }
  if (AskYesNo(u"此操作将会完全覆盖所选择的账套数据库，此操作不可挽回，请谨慎操作！"_s, AskDefault::No) != kIdYes)
    return false;
  const QString file = OperatorUi()->GetOpenFileName(u"请选择备份文件"_s, QString(), kBackupFilter);
  if (file.isEmpty()) return false;
  if (!QFileInfo(file).isFile()) {
    ShowInfo(u"备份文件不存在！"_s);
    return false;
  }
  if (AskYesNo(u"请再次确认，您要将要恢复的账套名为："_s + ztName, AskDefault::No) != kIdYes) return false;
  // A backup made here has its digest beside it; one made by another tool cannot be checked.
  if (QFileInfo::exists(DigestFileOf(file))) {
    if (!DigestHashes(file).contains(FileSha256(file))) {
      ShowInfo(u"备份文件已损坏（与备份时的校验值不符），不能恢复！"_s);
      WriteErrorLog(u"备份文件校验值不符："_s + file, AppInfo.LogFile, 201110280852);
      return false;
    }
  } else if (AskYesNo(
                 u"此备份文件没有校验文件（不是本软件备份的，或校验文件已丢失），无法检查它是否完整。是否仍要恢复？"_s,
                 AskDefault::No) != kIdYes) {
    return false;
  }

  // The restore goes into a new file; the books are swapped only for a whole database of ours.
  const QString target = AppInfo.DataPath + dirName + u"/data.mdb"_s;
  const QString fresh = ProgramTempName(target + u".restore"_s);
  // The restore and the validation of its result run in the service tool's process: a crash of the
  // engine on a crafted file fails the restore instead of ending the program.
  const fb::ServiceResult r = fb::Restore(file, fresh, false, kRestorePageSize, SvcParams());
  if (!r.ok) {
    WriteErrorLog(r.reason + u"\n"_s + r.errorText, AppInfo.LogFile, 201110280852);
    QFile::remove(fresh);
    RestoreFailureReason = r.reason;
    return false;
  }
  QString checkErr;
  QString engineErr;
  bool ours = false;
  try {
    fb::Connection con;
    con.Attach(fresh, fb::ConnectParams{u"SYSDBA"_s, QStringLiteral(LEDGER_DB_PASSWORD), u"UTF8"_s, {}});
    ours = CheckDbVersion(checkErr, con);
  } catch (const std::exception& e) {
    engineErr = ErrorText(e);
  }
  if (!ours) {
    WriteErrorLog(u"恢复的数据库未通过检查："_s + checkErr + engineErr, AppInfo.LogFile, 201110280852);
    QFile::remove(fresh);
    RestoreFailureReason = engineErr.isEmpty() ? checkErr : u"恢复出的数据库无法打开"_s;
    return false;
  }
  // One atomic rename puts the new books in place; the previous file stays reachable as a hard
  // link until then, so an interruption leaves either the old or the new data.mdb (the chooser puts
  // a lone link back at the next start).
  const QString aside = ProgramTempName(target + u".old"_s);
  const bool hadOld = QFileInfo::exists(target);
  if (hadOld && ::link(QFile::encodeName(target).constData(), QFile::encodeName(aside).constData()) != 0 &&
      !QFile::copy(target, aside)) {
    WriteErrorLog(u"无法保留原数据库："_s + target, AppInfo.LogFile, 201110280852);
    QFile::remove(fresh);
    RestoreFailureReason = u"无法替换账套数据库文件"_s;
    return false;
  }
  QString why;
  if (!ReplaceFile(fresh, target, &why)) {
    WriteErrorLog(u"无法放入恢复的数据库："_s + target + u" "_s + why, AppInfo.LogFile, 201110280852);
    QFile::remove(fresh);
    if (hadOld) QFile::remove(aside);
    RestoreFailureReason = u"无法替换账套数据库文件"_s;
    return false;
  }
  if (hadOld) QFile::remove(aside);
  return true;
}
