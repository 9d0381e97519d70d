// Account-set services on the list database main.mdb.

#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/dmutil.h"
#include "data/sql/adminpassword.h"
#include "data/zangtao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

using namespace Qt::StringLiterals;

using namespace dmutil;

namespace {

// Copies the template folder; false when a file is missing or a copy fails.
bool CopyTemplate(const QString& from, const QString& to) {
  namespace fs = std::filesystem;
  const QDir src(from);
  for (const char16_t* required : {u"data.mdb", u"dymb.mdb"})
    if (!QFileInfo(src.filePath(QString::fromUtf16(required))).isFile()) return false;
  std::error_code ec;
  fs::create_directory(fs::path(to.toStdString()), ec);
  if (ec) return false;
  fs::copy(fs::path(from.toStdString()), fs::path(to.toStdString()), fs::copy_options::recursive, ec);
  return !ec;
}

// Present in a new account-set folder until its creation is complete.
const QString kCreatingMarker = u".ledger-creating"_s;

void RemoveQuietly(const QString& folder) {
  try {
    if (QFileInfo::exists(folder)) DeleteFolder(folder);
  } catch (const std::exception&) {
  }
}

}  // namespace

bool TDm1::ZangTaoGuanLiMiMaYanZen() {
  if (!ConToZangTaoLieBiao()) return false;
  DataPacket p;
  try {
    p = SqlConZangTaoLieBiao.QueryInOwnTransaction(u"select * from ZTGLMM"_s);
  } catch (const std::exception& e) {
    ShowErrorAndLog(u"验证管理密码时出错！"_s, ErrorText(e), AppInfo.LogFile, 201011111719);
    return false;
  }
  if (p.RowCount() != 1) {
    ShowInfo(u"由于软件被非法更改，密码验证出错！"_s);
    return false;
  }
  const QString stored = Text(p, 0, u"mm"_s);
  QString prompt = u"请输入管理密码："_s;
  if (IsDefaultAdminPassword(stored)) prompt = u"请输入管理密码（默认密码为："_s + DefaultAdminPassword() + u"）："_s;
  QString typed;
  if (!InputText(prompt, typed, u'*')) return false;
  // A new password is stored trimmed, so the check trims too; a plain one of an older list may
  // still hold blanks and is also tried as typed.
  bool wasPlain = false;
  if (!VerifyAdminPassword(stored, typed.trimmed(), &wasPlain) &&
      (typed.trimmed() == typed || !VerifyAdminPassword(stored, typed, &wasPlain))) {
    ShowInfo(u"输入密码错误！"_s);
    return false;
  }
  if (wasPlain) {
    // A list of an older version: the plain value is replaced by its digest.
    try {
      SqlConZangTaoLieBiao.ExecuteInOwnTransaction(u"update ztglmm set mm = ?"_s, {AdminPasswordDigest(typed)});
    } catch (const std::exception& e) {
      DmLog(ErrorText(e), 201011120109);
    }
  }
  return true;
}

bool TDm1::dmXinJianZangTao() {
  if (!ZangTaoGuanLiMiMaYanZen()) return false;
  DataPacket list;
  try {
    list = SqlConZangTaoLieBiao.QueryInOwnTransaction(u"select * from ztlb"_s);
  } catch (const std::exception& e) {
    ShowErrorAndLog(u"取得账套列表时失败！"_s, ErrorText(e), AppInfo.LogFile, 201105100812);
    return false;
  }
  QString ztm, ztdir, bz;
  if (!ZangTaoXinXiDialog || !ZangTaoXinXiDialog(ztm, ztdir, bz)) return false;
  ztdir = ztdir.trimmed().toLower();
  if (ztm.isEmpty() || !IsZtDirName(ztdir)) {
    ShowInfo(u"创建失败！"_s);
    return false;
  }
  for (int r = 0; r < list.RowCount(); ++r) {
    if (Text(list, r, u"ztm"_s) == ztm) {
      ShowInfo(u"已存在名为："_s + ztm + u" 的账套！"_s);
      return false;
    }
  }
  for (int r = 0; r < list.RowCount(); ++r) {
    if (Text(list, r, u"ztdir"_s).trimmed().compare(ztdir, Qt::CaseInsensitive) == 0) {
      ShowInfo(u"文件夹："_s + ztdir + u" 已被其他账套占用！"_s);
      return false;
    }
  }
  QStringList existing;
  ListSubFolders(AppInfo.DataPath, existing);
  // A creation that was interrupted left its folder marked; no list row names it (checked above).
  for (const QString& f : existing) {
    const QFileInfo fi(f);
    if (fi.fileName().compare(ztdir, Qt::CaseInsensitive) == 0 && !fi.isSymLink() &&
        QFileInfo(f + u'/' + kCreatingMarker).isFile())
      RemoveQuietly(f);
  }
  existing.clear();
  ListSubFolders(AppInfo.DataPath, existing);
  bool taken = QFileInfo::exists(AppInfo.DataPath + ztdir);
  for (const QString& f : existing) taken = taken || QFileInfo(f).fileName().compare(ztdir, Qt::CaseInsensitive) == 0;
  if (taken) {
    ShowInfo(u"账套文件夹被占用！"_s);
    return false;
  }

  const QString folder = AppInfo.DataPath + ztdir;
  if (!CopyTemplate(AppInfo.AppPath + u"defzt"_s, folder) ||
      !QFile(folder + u'/' + kCreatingMarker).open(QIODevice::WriteOnly)) {
    RemoveQuietly(folder);
    ShowInfo(u"创建账套数据库失败！"_s);
    return false;
  }
  QString err;
  bool ok = dmExcInitDataSqls(folder + u"/data.mdb"_s, err);
  if (ok) {
    try {
      SqlConZangTaoLieBiao.ExecuteInOwnTransaction(u"insert into ztlb(ztm, ztdir, bz, jlrq) values ("_s +
                                                   QuotedStr(ztm) + u", "_s + QuotedStr(ztdir) + u", "_s +
                                                   QuotedStr(bz) + u", current_timestamp)"_s);
    } catch (const std::exception& e) {
      DmLog(ErrorText(e), 201105100812);
      ok = false;
    }
  }
  if (!ok) {
    RemoveQuietly(folder);
    ShowInfo(u"创建失败！"_s);
    return false;
  }
  QFile::remove(folder + u'/' + kCreatingMarker);
  ShowInfo(u"创建成功！"_s);
  return true;
}

bool TDm1::dmSanCuZangTao(const QString& ztm, const QString& ztdir) {
  if (!ZangTaoGuanLiMiMaYanZen()) return false;
  if (AskYesNo(u"此操作将会彻底删除所选择账套的一切数据，且不可撤消，请谨慎操作！！"_s, AskDefault::No) != kIdYes)
    return false;
  // Only a direct child of data/ named by the folder rule is ever deleted.
  const QString dir = ztdir.trimmed();
  const QString folder = AppInfo.DataPath + dir;
  const QFileInfo fi(folder);
  if (!IsZtDirName(dir) || fi.isSymLink() || (fi.exists() && !fi.isDir())) {
    ShowInfo(u"删除账套失败！"_s);
    return false;
  }
  // The row goes first and the folder after; the marker lets the chooser's cleanup finish a folder
  // that a stop in between left behind (a folder with books is otherwise never taken).
  const QString marker = folder + u'/' + kZtDeletingMarker;
  if (fi.exists() && !QFile(marker).open(QIODevice::WriteOnly)) {
    DmLog(u"无法写入删除标记："_s + marker, 201105100812);
    ShowInfo(u"删除账套失败！"_s);
    return false;
  }
  try {
    fb::Transaction tr(SqlConZangTaoLieBiao);
    tr.Execute(u"delete from ztlb where ztm = "_s + QuotedStr(ztm));
    tr.Commit();
  } catch (const std::exception& e) {
    DmLog(ErrorText(e), 201105100812);
    QFile::remove(marker);
    ShowInfo(u"删除账套失败！"_s);
    return false;
  }
  if (ZangTaoDeleteStepHook) ZangTaoDeleteStepHook();
  // The account set is gone from the list; what stays of its folder goes at the next listing.
  if (fi.exists() && !DeleteMarkedZtFolder(folder)) DmLog(u"账套文件夹未能全部删除："_s + folder, 201105100812);
  ShowInfo(u"删除账套成功！"_s);
  return true;
}

bool TDm1::dmXiuGaiGuanLiMiMa() {
  if (!ZangTaoGuanLiMiMaYanZen()) return false;
  QString first, second;
  if (!InputText(u"请输入新的密码："_s, first, u'*')) return false;
  if (!InputText(u"请再次确认您的新密码："_s, second, u'*')) return false;
  first = first.trimmed();
  second = second.trimmed();
  if (first != second) {
    ShowInfo(u"您两次输入的密码不一致!"_s);
    return false;
  }
  try {
    SqlConZangTaoLieBiao.ExecuteInOwnTransaction(u"update ztglmm set mm = "_s + QuotedStr(AdminPasswordDigest(first)));
  } catch (const std::exception& e) {
    // The statement holds the new digest: only the engine's text is logged.
    ShowErrorAndLog(u"密码修改失败！"_s, MaskSecrets(ErrorText(e)), AppInfo.LogFile, 201011120109);
    return false;
  }
  ShowInfo(u"密码修改成功！"_s);
  return true;
}
