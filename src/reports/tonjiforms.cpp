#include "reports/tonjiforms.h"

#include "foundation/ui/formregistry.h"
#include "reports/danjutonji.h"
#include "reports/jiesuanduizang.h"
#include "reports/kucunbaobiao.h"

void RegisterTonJiForms() {
  RegisterForm<TFrmYinSouJieSuanDuiZang>(u"TFrmYinSouJieSuanDuiZang"_qs);
  RegisterForm<TFrmYinFuJieSuanDuiZang>(u"TFrmYinFuJieSuanDuiZang"_qs);
  RegisterForm<TFrmXiaoSouMinXiBaoBiao>(u"TFrmXiaoSouMinXiBaoBiao"_qs);
  RegisterForm<TFrmCaiGouMinXiBaoBiao>(u"TFrmCaiGouMinXiBaoBiao"_qs);
  RegisterForm<TFrmSouKuanDanJuBaoBiao>(u"TFrmSouKuanDanJuBaoBiao"_qs);
  RegisterForm<TFrmFuKuanDanJuBaoBiao>(u"TFrmFuKuanDanJuBaoBiao"_qs);
  RegisterForm<TFrmYinSouYinFuTonJiBaoBiao>(u"TFrmYinSouYinFuTonJiBaoBiao"_qs);
  RegisterForm<TFrmSangPinCuRuKuTonJi>(u"TFrmSangPinCuRuKuTonJi"_qs);
  RegisterForm<TFrmSangPinJinCunBaoBiao>(u"TFrmSangPinJinCunBaoBiao"_qs);
  RegisterForm<TFrmYinYeLiLunTonJi>(u"TFrmYinYeLiLunTonJi"_qs);
}
