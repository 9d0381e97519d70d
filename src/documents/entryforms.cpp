#include "documents/entryforms.h"

#include "documents/cangkudanju.h"
#include "documents/sangpincaizhuangdan.h"
#include "foundation/ui/formregistry.h"

using namespace Qt::StringLiterals;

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
  RegisterEntry<TFrmSangPinCuKuDanXinXi>(u"TFrmSangPinCuKuDanXinXi"_s);
  RegisterEntry<TFrmSangPinRuKuDanXinXi>(u"TFrmSangPinRuKuDanXinXi"_s);
  RegisterEntry<TFrmCangKuPanDianDanXinXi>(u"TFrmCangKuPanDianDanXinXi"_s);
  RegisterEntry<TFrmSangPinCaiZhuangDanXinXi>(u"TFrmSangPinCaiZhuangDanXinXi"_s);
}
