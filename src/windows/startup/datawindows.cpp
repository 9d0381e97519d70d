#include "windows/startup/datawindows.h"

#include "core/foundation/globals.h"
#include "data/dm1.h"
#include "data/update.h"
#include "windows/startup/frmdenlu.h"
#include "windows/startup/frmupdateform.h"
#include "windows/startup/frmzangtaoxinxi.h"
#include "windows/startup/frmzangtaoxuanze.h"

#include <QApplication>

void InstallDataWindows(TDm1& dm) {
  dm.ZangTaoXinXiDialog = [](QString& ztm, QString& ztdir, QString& bz) {
    TFrmZangTaoXinXi dlg(QApplication::activeWindow());
    dlg.exec();
    if (!dlg.HadSave) return false;
    ztm = dlg.Ztm();
    ztdir = dlg.Ztwjj();
    bz = dlg.Bz();
    return true;
  };
  dm.UpdateForm = [] { return ShowUpdateForm(QApplication::activeWindow()); };
}

bool XuanZeZangTao(QWidget* owner) {
  TFrmZangTaoXuanZe frm(owner);
  frm.ChuShiZhi();
  frm.exec();
  return frm.HadSelect;
}

bool DenLu(QWidget* owner) {
  TFrmDenLu frm(owner);
  frm.exec();
  return frm.CanLogin;
}

bool ShowUpdateForm(QWidget* owner) {
  const TUpdateSettings s = ReadUpdateSettings(AppInfo.IniFile);
  TFrmUpdateForm frm(owner);
  frm.UpdateConfig = UpdateConfigUrl(s).toString();
  frm.UpdateFile = UpdateFileUrl(s).toString();
  frm.AppVer = kAppVer;
  frm.CaCertFile = s.CaCertFile;
  frm.TimeoutMs = s.TimeoutMs;
  frm.exec();
  return frm.HasUpdate;
}
