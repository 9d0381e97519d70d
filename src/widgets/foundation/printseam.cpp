/*
 * Both functions create a window by class name, reach it through an interface found by
 * dynamic_cast, and delete it on return through the unique_ptr. The result of ChooseDanJuMuBan is
 * made to be passed to RunDanJuDaYin, where JieGuo selects preview or printing.
 */
#include "widgets/foundation/printseam.h"

#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/modalrun.h"

#include <QDialog>
#include <memory>

TMuBanXuanZe ChooseDanJuMuBan(QWidget* owner, const QString& muBanLeiXin) {
  TMuBanXuanZe result;
  TFormArgs args;
  args.Owner = owner;
  args.fIsShowModal = true;
  std::unique_ptr<QWidget> w(FormRegistry::Create(kDanJuMuBanXuanZeClass, args));
  auto* chooser = dynamic_cast<IDanJuMuBanXuanZe*>(w.get());
  auto* dialog = qobject_cast<QDialog*>(w.get());
  // The result still holds its default, MbXzQx, so callers see a cancelled choice.
  if (!chooser || !dialog) return result;
  chooser->SetMuBanLeiXin(muBanLeiXin);
  RunModal(dialog);
  result.JieGuo = chooser->XuanZeJieGuo();
  if (result.JieGuo == MbXzQx) return result;
  result.MuBanMin = chooser->MuBanMin();
  result.MubanFileName = chooser->MubanFileName();
  return result;
}

bool RunDanJuDaYin(QWidget* owner, const QString& className, const QString& muBanLeiXin, const TMuBanXuanZe& muBan,
                   const QString& zbXml, const QString& cbXml) {
  TFormArgs args;
  args.Owner = owner;
  args.fIsShowModal = true;
  std::unique_ptr<QWidget> w(FormRegistry::Create(className, args));
  auto* print = dynamic_cast<IDanJuDaYin*>(w.get());
  if (!print) return false;
  print->SetMuBan(muBanLeiXin, muBan.MuBanMin, muBan.MubanFileName);
  print->SetData(zbXml, cbXml);
  // With MbXzQx neither branch runs: the window is filled but not shown, and the function still
  // returns true.
  if (muBan.JieGuo == MbXzYl) {
    if (auto* dialog = qobject_cast<QDialog*>(w.get())) RunModal(dialog);
  } else if (muBan.JieGuo == MbXzDy) {
    print->ZhiJieDaYin();
  }
  return true;
}
