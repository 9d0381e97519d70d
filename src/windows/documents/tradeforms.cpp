/*
 * Ties the class names of six entry windows to their types in the form registry. Each text repeats
 * its template argument letter for letter, since a lookup by name depends on the spelling.
 */
#include "windows/documents/tradeforms.h"

#include "widgets/foundation/formregistry.h"
#include "windows/documents/gouxiaodanju.h"
#include "windows/documents/souzhidanju.h"

using namespace Qt::StringLiterals;

void RegisterTradeForms() {
  RegisterDanJuXinXi<TFrmXiaoSouDanXinXi>(u"TFrmXiaoSouDanXinXi"_s);
  RegisterDanJuXinXi<TFrmXiaoSouTuiHuoDanXinXi>(u"TFrmXiaoSouTuiHuoDanXinXi"_s);
  RegisterDanJuXinXi<TFrmCaiGouRuKuDanXinXi>(u"TFrmCaiGouRuKuDanXinXi"_s);
  RegisterDanJuXinXi<TFrmCaiGouTuiHuoDanXinXi>(u"TFrmCaiGouTuiHuoDanXinXi"_s);
  RegisterDanJuXinXi<TFrmSouRuDanXinXi>(u"TFrmSouRuDanXinXi"_s);
  RegisterDanJuXinXi<TFrmZhiChuDanXinXi>(u"TFrmZhiChuDanXinXi"_s);
}
