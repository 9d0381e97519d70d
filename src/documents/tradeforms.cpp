#include "documents/tradeforms.h"

#include "documents/gouxiaodanju.h"
#include "documents/souzhidanju.h"
#include "foundation/ui/formregistry.h"

using namespace Qt::StringLiterals;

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
  RegisterTrade<TFrmXiaoSouDanXinXi>(u"TFrmXiaoSouDanXinXi"_s);
  RegisterTrade<TFrmXiaoSouTuiHuoDanXinXi>(u"TFrmXiaoSouTuiHuoDanXinXi"_s);
  RegisterTrade<TFrmCaiGouRuKuDanXinXi>(u"TFrmCaiGouRuKuDanXinXi"_s);
  RegisterTrade<TFrmCaiGouTuiHuoDanXinXi>(u"TFrmCaiGouTuiHuoDanXinXi"_s);
  RegisterTrade<TFrmSouRuDanXinXi>(u"TFrmSouRuDanXinXi"_s);
  RegisterTrade<TFrmZhiChuDanXinXi>(u"TFrmZhiChuDanXinXi"_s);
}
