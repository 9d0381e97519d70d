/*
 * Registers four document windows under the exact text of their class names, so a caller can ask
 * for one by name without its type.
 */
#include "documents/entryforms.h"

#include "documents/cangkudanju.h"
#include "documents/sangpincaizhuangdan.h"
#include "foundation/ui/formregistry.h"

using namespace Qt::StringLiterals;

void RegisterEntryForms() {
  RegisterDanJuXinXi<TFrmSangPinCuKuDanXinXi>(u"TFrmSangPinCuKuDanXinXi"_s);
  RegisterDanJuXinXi<TFrmSangPinRuKuDanXinXi>(u"TFrmSangPinRuKuDanXinXi"_s);
  RegisterDanJuXinXi<TFrmCangKuPanDianDanXinXi>(u"TFrmCangKuPanDianDanXinXi"_s);
  RegisterDanJuXinXi<TFrmSangPinCaiZhuangDanXinXi>(u"TFrmSangPinCaiZhuangDanXinXi"_s);
}
