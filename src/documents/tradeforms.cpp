#include "documents/tradeforms.h"

#include "documents/gouxiaodanju.h"
#include "documents/souzhidanju.h"
#include "foundation/ui/formregistry.h"

namespace {

template <typename T>
void RegisterTrade(const QString& name) {
  RegisterForm<T>(name, [](T* f, const TFormArgs& a) {
    f->DanJuXianShiFangShi = a.DanJuXianShiFangShi;
    f->CmdFormHwnd = a.CmdFormHwnd;
    f->fIsShowModal = a.fIsShowModal;
    f->fLSH = a.fLSH;
    f->fDjbh = a.fDjbh;
  });
}

}  // namespace

void RegisterTradeForms() {
  RegisterTrade<TFrmXiaoSouDanXinXi>(u"TFrmXiaoSouDanXinXi"_qs);
  RegisterTrade<TFrmXiaoSouTuiHuoDanXinXi>(u"TFrmXiaoSouTuiHuoDanXinXi"_qs);
  RegisterTrade<TFrmCaiGouRuKuDanXinXi>(u"TFrmCaiGouRuKuDanXinXi"_qs);
  RegisterTrade<TFrmCaiGouTuiHuoDanXinXi>(u"TFrmCaiGouTuiHuoDanXinXi"_qs);
  RegisterTrade<TFrmSouRuDanXinXi>(u"TFrmSouRuDanXinXi"_qs);
  RegisterTrade<TFrmZhiChuDanXinXi>(u"TFrmZhiChuDanXinXi"_qs);
}
