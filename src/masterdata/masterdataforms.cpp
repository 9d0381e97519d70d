/*
 * Registers the master-data windows under their class names so that they can be created from a
 * string. The two templates differ in how much of TFormArgs they copy into a new form.
 */
#include "masterdata/masterdataforms.h"

#include "foundation/ui/formregistry.h"
#include "masterdata/fenleixuanze.h"
#include "masterdata/jibenziliaoguanli.h"
#include "masterdata/jibenziliaoxinxi.h"

namespace {

// List windows take over the modal flag and nothing else.
template <typename T>
void RegisterList(const QString& name) {
  RegisterForm<T>(name, [](T* f, const TFormArgs& a) { f->fIsShowModal = a.fIsShowModal; });
}

// Entry windows also need the display mode and command form handle of the caller.
template <typename T>
void RegisterEntry(const QString& name) {
  RegisterForm<T>(name, [](T* f, const TFormArgs& a) {
    f->DanJuXianShiFangShi = a.DanJuXianShiFangShi;
    f->CmdFormHwnd = a.CmdFormHwnd;
    f->fIsShowModal = a.fIsShowModal;
  });
}

}  // namespace

void RegisterMasterDataForms() {
  RegisterList<TFrmSangPinZiLiaoGuanLi>(u"TFrmSangPinZiLiaoGuanLi"_qs);
  RegisterList<TFrmWangLaiDanWeiGuanLi>(u"TFrmWangLaiDanWeiGuanLi"_qs);
  RegisterList<TFrmYuanGonZiLiaoGuanLi>(u"TFrmYuanGonZiLiaoGuanLi"_qs);
  RegisterEntry<TFrmSangPinZiLiaoXinXi>(u"TFrmSangPinZiLiaoXinXi"_qs);
  RegisterEntry<TFrmWangLaiDanWeiXinXi>(u"TFrmWangLaiDanWeiXinXi"_qs);
  RegisterEntry<TFrmYuanGonZiLiaoXinXi>(u"TFrmYuanGonZiLiaoXinXi"_qs);
  // Registered without a setup callback, so no arguments are copied here.
  RegisterForm<TfrmFenLeiXuanZe>(u"TfrmFenLeiXuanZe"_qs);
}
