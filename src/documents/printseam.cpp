/*
 * Runs the template chooser and then the print window, both created by class name and driven
 * through Qt properties instead of their own types. ChooseMuBan produces the choice that
 * RunDanJuDaYin takes.
 */
#include "documents/printseam.h"

#include "foundation/ui/formregistry.h"
#include "foundation/ui/frmbase.h"
#include "foundation/ui/modalrun.h"

#include <QDialog>
#include <QMetaObject>
#include <QVariant>
#include <memory>

TMuBanChoice ChooseMuBan(QWidget* owner, const QString& muBanLeiXin) {
  TMuBanChoice choice;
  TFormArgs args;
  args.Owner = owner;
  args.fIsShowModal = true;
  std::unique_ptr<QWidget> w(FormRegistry::Create(QString::fromUtf16(kMuBanXuanZeClass), args));
  auto* dlg = qobject_cast<QDialog*>(w.get());
  if (!dlg) return choice;
  dlg->setProperty("MuBanLeiXin", muBanLeiXin);
  // A chooser only has to be a QDialog; one built on TFrmBase also gets its usual initialisation,
  // after the template type is set.
  if (auto* f = qobject_cast<TFrmBase*>(dlg)) {
    f->fIsShowModal = true;
    f->ChuShiZhi();
  }
  RunModal(dlg);
  const QVariant r = dlg->property("XuanZeJieGuo");
  const int jieGuo = r.isValid() ? r.toInt() : MbXzQx;
  // Any value other than print or preview counts as a cancel, so the cast below sees only known
  // values and the template fields stay empty.
  if (jieGuo != MbXzDy && jieGuo != MbXzYl) return choice;
  choice.JieGuo = static_cast<TMuBanXuanZeJieGuo>(jieGuo);
  choice.MuBanMin = dlg->property("MuBanMin").toString();
  choice.MuBanFile = dlg->property("MuBanFile").toString();
  return choice;
}

bool RunDanJuDaYin(QWidget* owner, const QString& daYinClass, const QString& muBanLeiXin, const TMuBanChoice& choice,
                   const QString& zbXml, const QString& cbXml) {
  TFormArgs args;
  args.Owner = owner;
  args.fIsShowModal = true;
  std::unique_ptr<QWidget> w(FormRegistry::Create(daYinClass, args));
  if (!w) return false;
  // All input is in place before ChuShiZhi runs, so the window can already use it there.
  w->setProperty("MuBanLeiXin", muBanLeiXin);
  w->setProperty("MuBanMin", choice.MuBanMin);
  w->setProperty("MuBanFile", choice.MuBanFile);
  w->setProperty("CdsZbXml", zbXml);
  w->setProperty("CdsCbXml", cbXml);
  if (auto* f = qobject_cast<TFrmBase*>(w.get())) {
    f->fIsShowModal = true;
    f->ChuShiZhi();
  }
  if (choice.JieGuo == MbXzYl) {
    if (auto* dlg = qobject_cast<QDialog*>(w.get())) RunModal(dlg);
  } else {
    // Reached for every choice except a preview, MbXzQx included, so the caller must stop after a
    // cancelled choice. The call goes by name, so the window has to declare ZhiJieDaYin as a slot
    // or invokable.
    QMetaObject::invokeMethod(w.get(), "ZhiJieDaYin");
  }
  // True means the window was created; whether anything was printed is not reported.
  return true;
}
