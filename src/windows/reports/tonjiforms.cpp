#include "windows/reports/tonjiforms.h"

#include "widgets/foundation/formregistry.h"
#include "windows/reports/danjutonji.h"
#include "windows/reports/jiesuanduizang.h"
#include "windows/reports/kucunbaobiao.h"

using namespace Qt::StringLiterals;

void RegisterTonJiForms() {
  RegisterForm<TFrmYinSouJieSuanDuiZang>(u"TFrmYinSouJieSuanDuiZang"_s);
  RegisterForm<TFrmYinFuJieSuanDuiZang>(u"TFrmYinFuJieSuanDuiZang"_s);
  RegisterForm<TFrmXiaoSouMinXiBaoBiao>(u"TFrmXiaoSouMinXiBaoBiao"_s);
  RegisterForm<TFrmCaiGouMinXiBaoBiao>(u"TFrmCaiGouMinXiBaoBiao"_s);
  RegisterForm<TFrmSouKuanDanJuBaoBiao>(u"TFrmSouKuanDanJuBaoBiao"_s);
  RegisterForm<TFrmFuKuanDanJuBaoBiao>(u"TFrmFuKuanDanJuBaoBiao"_s);
  RegisterForm<TFrmYinSouYinFuTonJiBaoBiao>(u"TFrmYinSouYinFuTonJiBaoBiao"_s);
  RegisterForm<TFrmSangPinCuRuKuTonJi>(u"TFrmSangPinCuRuKuTonJi"_s);
  RegisterForm<TFrmSangPinJinCunBaoBiao>(u"TFrmSangPinJinCunBaoBiao"_s);
  RegisterForm<TFrmYinYeLiLunTonJi>(u"TFrmYinYeLiLunTonJi"_s);
}
