/*
 * Binds window names to their classes in the form registry. List windows take only the modal flag
 * from the opening arguments, entry windows also the display mode and CmdFormHwnd.
 */
#include "windows/masterdata/masterdataforms.h"

#include "widgets/foundation/formregistry.h"
#include "windows/masterdata/fenleixuanze.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/masterdata/jibenziliaoxinxi.h"

using namespace Qt::StringLiterals;

namespace {

template <typename T>
void RegisterList(const QString& name) {
  RegisterForm<T>(name, [](T* f, const TFormArgs& a) { f->fIsShowModal = a.fIsShowModal; });
}

// The display mode has to arrive here because the entry window's later load depends on it: modes
// 1, 3 and 4 read a record. IDValue is not among the values copied.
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
  RegisterList<TFrmSangPinZiLiaoGuanLi>(u"TFrmSangPinZiLiaoGuanLi"_s);
  RegisterList<TFrmWangLaiDanWeiGuanLi>(u"TFrmWangLaiDanWeiGuanLi"_s);
  RegisterList<TFrmYuanGonZiLiaoGuanLi>(u"TFrmYuanGonZiLiaoGuanLi"_s);
  RegisterEntry<TFrmSangPinZiLiaoXinXi>(u"TFrmSangPinZiLiaoXinXi"_s);
  RegisterEntry<TFrmWangLaiDanWeiXinXi>(u"TFrmWangLaiDanWeiXinXi"_s);
  RegisterEntry<TFrmYuanGonZiLiaoXinXi>(u"TFrmYuanGonZiLiaoXinXi"_s);
  // Registered without a callback, so this file copies nothing from TFormArgs into the picker.
  RegisterForm<TfrmFenLeiXuanZe>(u"TfrmFenLeiXuanZe"_s);
}
