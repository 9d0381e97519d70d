/*
 * Registers the document list and selection windows by class name and installs the function
 * through which the settlement windows let the user pick documents. That function creates the
 * picker through the same registry, runs it modally and hands back the chosen records.
 */
#include "documents/listforms.h"

#include "documents/danjuguanli.h"
#include "documents/jiluxuanze.h"
#include "documents/soufukuandan.h"
#include "foundation/ui/formregistry.h"
#include "foundation/ui/modalrun.h"

#include <memory>

namespace {
template <typename T>
void RegisterPaged(const QString& name) {
  // The modal flag is the only argument copied here; anything else a window needs has to be set by
  // whoever creates it.
  RegisterForm<T>(name, [](T* f, const TFormArgs& a) { f->fIsShowModal = a.fIsShowModal; });
}
}  // namespace

void RegisterListForms() {
  RegisterPaged<TFrmXiaoSouDanGuanLi>(u"TFrmXiaoSouDanGuanLi"_qs);
  RegisterPaged<TFrmXiaoSouTuiHuoDanGuanLi>(u"TFrmXiaoSouTuiHuoDanGuanLi"_qs);
  RegisterPaged<TFrmCaiGouDanGuanLi>(u"TFrmCaiGouDanGuanLi"_qs);
  RegisterPaged<TFrmCaiGouTuiHuoDanGuanLi>(u"TFrmCaiGouTuiHuoDanGuanLi"_qs);
  RegisterPaged<TFrmSouRuDanGuanLi>(u"TFrmSouRuDanGuanLi"_qs);
  RegisterPaged<TFrmZhiChuDanGuanLi>(u"TFrmZhiChuDanGuanLi"_qs);
  RegisterPaged<TFrmSouKuanDanGuanLi>(u"TFrmSouKuanDanGuanLi"_qs);
  RegisterPaged<TFrmFuKuanDanGuanLi>(u"TFrmFuKuanDanGuanLi"_qs);
  RegisterPaged<TFrmSangPinCuKuDanGuanLi>(u"TFrmSangPinCuKuDanGuanLi"_qs);
  RegisterPaged<TFrmSangPinRuKuDanGuanLi>(u"TFrmSangPinRuKuDanGuanLi"_qs);
  RegisterPaged<TFrmCangKuPanDianDanGuanLi>(u"TFrmCangKuPanDianDanGuanLi"_qs);
  RegisterPaged<TFrmSangPinCaiZhuangDanGuanLi>(u"TFrmSangPinCaiZhuangDanGuanLi"_qs);
  RegisterPaged<TFrmYinSouDanJuXuanZe>(u"TFrmYinSouDanJuXuanZe"_qs);
  RegisterPaged<TFrmYinFuDanJuXuanZe>(u"TFrmYinFuDanJuXuanZe"_qs);
  // The settlement windows pick their open documents through the real dialogs.
  SettlementPicker() = [](QWidget* owner, const QString& pickerClass, const QString& restriction) {
    QList<QVariantMap> rows;
    TFormArgs args;
    args.Owner = owner;
    args.fIsShowModal = true;
    // The pointer destroys the dialog on every way out, so the chosen records are copied into rows
    // before the return.
    std::unique_ptr<QWidget> w(FormRegistry::Create(pickerClass, args));
    auto* dlg = qobject_cast<TFrmJiLuXuanZeBase*>(w.get());
    // A class that is not registered, or is no TFrmJiLuXuanZeBase, gives an empty list, just as a
    // dialog closed without a selection does.
    if (!dlg) return rows;
    // The restriction and the modal flag are set before ChuShiZhi and the modal run, so the dialog
    // has them from the start.
    dlg->XianZhiTiaoJian = restriction;
    dlg->fIsShowModal = true;
    dlg->ChuShiZhi();
    RunModal(dlg);
    if (dlg->HasSelected) rows = dlg->SelectedRecords();
    return rows;
  };
}
