#include "documents/entryforms.h"

#include "documents/cangkudanju.h"
#include "documents/sangpincaizhuangdan.h"
#include "foundation/ui/formregistry.h"

namespace {

template <typename T>
void RegisterEntry(const QString& name) {
  RegisterForm<T>(name, [](T* f, const TFormArgs& a) {
    f->DanJuXianShiFangShi = a.DanJuXianShiFangShi;
    f->CmdFormHwnd = a.CmdFormHwnd;
    f->fIsShowModal = a.fIsShowModal;
    f->fLSH = a.fLSH;
    f->fDjbh = a.fDjbh;
  });
}

}  // namespace

void RegisterEntryForms() {
  RegisterEntry<TFrmSangPinCuKuDanXinXi>(u"TFrmSangPinCuKuDanXinXi"_qs);
  RegisterEntry<TFrmSangPinRuKuDanXinXi>(u"TFrmSangPinRuKuDanXinXi"_qs);
  RegisterEntry<TFrmCangKuPanDianDanXinXi>(u"TFrmCangKuPanDianDanXinXi"_qs);
  RegisterEntry<TFrmSangPinCaiZhuangDanXinXi>(u"TFrmSangPinCaiZhuangDanXinXi"_qs);
}
