/*
 * Binds ten report form classes to their names in the form registry. The strings are lookup keys,
 * and the start page table refers to eight of them, so a name changed here must change there too,
 * or that button is greyed out.
 */
#include "reports/tonjiforms.h"

#include "foundation/ui/formregistry.h"
#include "reports/danjutonji.h"
#include "reports/jiesuanduizang.h"
#include "reports/kucunbaobiao.h"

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
