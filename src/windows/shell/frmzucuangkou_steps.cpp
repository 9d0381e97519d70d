// Start-up steps and maintenance commands of the main window that go through the data module.

#include "core/dataset/datapacket.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "widgets/foundation/frashishitishi.h"
#include "windows/shell/frmzucuangkou.h"

#include <QApplication>
#include <QLabel>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

TCommandInfo EmptyNotice() {
  TCommandInfo cmd;
  cmd.MessageID = 0;
  return cmd;
}

}  // namespace

// A missing data module counts as a failed step and ends start-up, as in the steps below.
bool TFrmZuCuangKou::dmDbCheck() { return Dm1 && Dm1->dmDbCheck(); }

// Probes the database for each step and runs its statements only where the result is missing, so a
// repeated start skips finished steps. A failure ends the loop without undoing earlier steps; the
// next start probes them again.
bool TFrmZuCuangKou::UpdateDbStruct() {
  if (!Dm1) return false;
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps()) {
    QStringList results;
    if (!Dm1->dmGetSj2({step.ProbeSql}, results, kQxWuXu)) return false;
    DataPacket probe;
    try {
      probe = DataPacket::FromXml(results.value(0));
    } catch (const std::exception&) {
      return false;
    }
    const int field = probe.FieldIndex(step.Field);
    // With RunWhenNoRow one row is enough to skip the step. Otherwise the field must exist and be
    // wide enough: with MinSize 50 a size of 20 runs the step and 50 skips it, while MinSize 0
    // asks just for the field.
    const bool present = step.RunWhenNoRow
                             ? probe.RowCount() > 0
                             : field >= 0 && (step.MinSize <= 0 || probe.fields[field].size >= step.MinSize);
    if (present) continue;
    QString err;
    if (!Dm1->dmExcSql(step.Sqls, {}, kQxWuXu, EmptyNotice(), err)) return false;
  }
  return true;
}

bool TFrmZuCuangKou::GetXtSz() {
  if (!Dm1) return false;
  pnl1_->setText(u"正在载入用户配置。。。"_s);
  pnl1_->resize(260, 40);
  // In a window of 1024 by 700 this gives x = 382 and y = 304, a little above the middle.
  pnl1_->move((width() - pnl1_->width()) / 2, static_cast<int>(std::lround(height() / 2.3)));
  pnl1_->show();
  pnl1_->raise();
  setEnabled(false);
  // Paints the panel before the query blocks the event loop; the window is disabled first so that
  // pending input cannot start anything.
  QApplication::processEvents();
  QList<DataPacket> results;
  const bool ok = Dm1->dmGetSj1({u"select * from xtsz"_s}, results, kQxWuXu);
  if (ok) {
    const DataPacket p = results.value(0);
    // A failed query ends start-up, but a result without usable settings does not: defaults with
    // two decimals apply.
    if (!XtszFromRow(p, Xtsz)) {
      Xtsz.DanJiaXiaoSu = Xtsz.SuLiangXiaoSu = Xtsz.JinEXiaoSu = 2;
      Xtsz.GonSiMin = u"（请在“系统设置”中填写公司名称）"_s;
      Xtsz.GonSiDiZhi = Xtsz.LianXiRen = Xtsz.DianHua = Xtsz.CuanZen = QString();
      Xtsz.YouBian = Xtsz.WangZan = Xtsz.YouJian = QString();
    }
    Xtsz.QiYonShiShiTiShi = IniReadBool(u"QiYonShiShiTiShi"_s, u"sys"_s, ZtInfo.IniFile, true);
    Xtsz.ShiShiTiShiHs = ReadShiShiTiShiHs(ZtInfo.IniFile);
  }
  pnl1_->hide();
  setEnabled(true);
  return ok;
}

bool TFrmZuCuangKou::GetDyMb() { return Dm1 && Dm1->ConToDyMbDb(); }

void TFrmZuCuangKou::XiuGaiMiMa() {
  QString old;
  // Cancelling any of the three prompts leaves the password unchanged.
  if (!InputText(u"先输入旧密码!"_s, old, u'*', 0)) return;
  if (!VerifyOperatorPassword(CurrentUser.Pass, old)) {
    ShowInfo(u"旧密码输入错误!"_s);
    return;
  }
  QString pass1, pass2;
  if (!InputText(u"请输入当前操作员新密码!"_s, pass1, u'*', 0)) return;
  if (!InputText(u"请确认您的新密码!"_s, pass2, u'*', 0)) return;
  if (pass1 != pass2) {
    ShowInfo(u"两次所输入的密码不相同!"_s);
    return;
  }
  const QString hash = OperatorPasswordDigest(pass1);
  QString err;
  if (!Dm1 ||
      !Dm1->dmExcSql({u"update ygzl set mm = "_s + QuotedStr(hash) + u" where ygxm = "_s + QuotedStr(CurrentUser.Name)},
                     {}, kQxWuXu, EmptyNotice(), err)) {
    ShowErrorAndLog(u"修改用户密码错误!错误："_s + err, err, AppInfo.LogFile, 201005120737);
    return;
  }
  // Updated after the write succeeded, so the next change in this session is checked against the
  // new password.
  CurrentUser.Pass = hash;
  ShowInfo(u"密码修改成功！"_s);
}

void TFrmZuCuangKou::QinChuSuJu() {
  // No is the preselected answer, so a hasty Enter clears nothing.
  if (AskYesNo(u"此操作将清除所有单据记录和基本资料，不可挽回，请谨慎使用！！！"_s, AskDefault::No) != kIdYes) return;
  TCommandInfo cmd;
  cmd.MessageID = -1;
  QString err;
  if (!Dm1 || !Dm1->dmExcSql(GetInitDataSqls(), {}, QxPos::QinChuSuJu, cmd, err)) {
    ShowInfo(u"清除数据失败！"_s + err);
    return;
  }
  ShowInfo(u"数据清除成功，软件将自动关闭！"_s);
  // Skips the question in FormCloseQuery, where a no would keep the program running on cleared
  // data.
  NeedCloseConfirm = false;
  close();
}
