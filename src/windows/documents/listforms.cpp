/*
 * Fills the form registry with the list and pick windows under their class names, and installs the
 * function through which settlement windows ask for open documents. That function creates its
 * dialog from the same registry, so the picker names registered here are the ones a caller has to
 * pass.
 */
#include "windows/documents/listforms.h"

#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/modalrun.h"
#include "windows/documents/danjuguanli.h"
#include "windows/documents/jiluxuanze.h"
#include "windows/documents/soufukuandan.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {
template <typename T>
void RegisterPaged(const QString& name) {
  // The callback carries the caller's modal choice from the arguments into the new form.
  RegisterForm<T>(name, [](T* f, const TFormArgs& a) { f->fIsShowModal = a.fIsShowModal; });
}
}  // namespace

void RegisterListForms() {
  RegisterPaged<TFrmXiaoSouDanGuanLi>(u"TFrmXiaoSouDanGuanLi"_s);
  RegisterPaged<TFrmXiaoSouTuiHuoDanGuanLi>(u"TFrmXiaoSouTuiHuoDanGuanLi"_s);
  RegisterPaged<TFrmCaiGouDanGuanLi>(u"TFrmCaiGouDanGuanLi"_s);
  RegisterPaged<TFrmCaiGouTuiHuoDanGuanLi>(u"TFrmCaiGouTuiHuoDanGuanLi"_s);
  RegisterPaged<TFrmSouRuDanGuanLi>(u"TFrmSouRuDanGuanLi"_s);
  RegisterPaged<TFrmZhiChuDanGuanLi>(u"TFrmZhiChuDanGuanLi"_s);
  RegisterPaged<TFrmSouKuanDanGuanLi>(u"TFrmSouKuanDanGuanLi"_s);
  RegisterPaged<TFrmFuKuanDanGuanLi>(u"TFrmFuKuanDanGuanLi"_s);
  RegisterPaged<TFrmSangPinCuKuDanGuanLi>(u"TFrmSangPinCuKuDanGuanLi"_s);
  RegisterPaged<TFrmSangPinRuKuDanGuanLi>(u"TFrmSangPinRuKuDanGuanLi"_s);
  RegisterPaged<TFrmCangKuPanDianDanGuanLi>(u"TFrmCangKuPanDianDanGuanLi"_s);
  RegisterPaged<TFrmSangPinCaiZhuangDanGuanLi>(u"TFrmSangPinCaiZhuangDanGuanLi"_s);
  RegisterPaged<TFrmYinSouDanJuXuanZe>(u"TFrmYinSouDanJuXuanZe"_s);
  RegisterPaged<TFrmYinFuDanJuXuanZe>(u"TFrmYinFuDanJuXuanZe"_s);
  // The settlement windows pick their open documents through the real dialogs.
  SettlementPicker() = [](QWidget* owner, const QString& pickerClass, const QString& restriction) {
    QList<QVariantMap> rows;
    TFormArgs args;
    args.Owner = owner;
    args.fIsShowModal = true;
    // Owning the dialog here destroys it when the function returns, so the rows must be copied out
    // before that.
    std::unique_ptr<QWidget> w(FormRegistry::Create(pickerClass, args));
    auto* dlg = qobject_cast<TFrmJiLuXuanZeBase*>(w.get());
    // An unknown class gives an empty list, the same answer as a cancelled dialog.
    if (!dlg) return rows;
    dlg->XianZhiTiaoJian = restriction;
    dlg->fIsShowModal = true;
    // Must come before RunModal: it sets the view and section name the dialog loads with.
    dlg->ChuShiZhi();
    RunModal(dlg);
    if (dlg->HasSelected) rows = dlg->SelectedRecords();
    return rows;
  };
}
