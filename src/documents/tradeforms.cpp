/*
 * Registers six form classes through one template call per class, each under a text key spelled
 * like the class itself; a renamed class needs its template argument and its key changed together.
 */
#include "documents/tradeforms.h"

#include "documents/gouxiaodanju.h"
#include "documents/souzhidanju.h"
#include "foundation/ui/formregistry.h"

using namespace Qt::StringLiterals;

void RegisterTradeForms() {
  RegisterDanJuXinXi<TFrmXiaoSouDanXinXi>(u"TFrmXiaoSouDanXinXi"_s);
  RegisterDanJuXinXi<TFrmXiaoSouTuiHuoDanXinXi>(u"TFrmXiaoSouTuiHuoDanXinXi"_s);
  RegisterDanJuXinXi<TFrmCaiGouRuKuDanXinXi>(u"TFrmCaiGouRuKuDanXinXi"_s);
  RegisterDanJuXinXi<TFrmCaiGouTuiHuoDanXinXi>(u"TFrmCaiGouTuiHuoDanXinXi"_s);
  RegisterDanJuXinXi<TFrmSouRuDanXinXi>(u"TFrmSouRuDanXinXi"_s);
  RegisterDanJuXinXi<TFrmZhiChuDanXinXi>(u"TFrmZhiChuDanXinXi"_s);
}
