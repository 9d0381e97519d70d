/*
 * Pairs four entry window classes with their names as text; the compiler does not check the string
 * against the template argument, so a rename must change both.
 */
#include "windows/documents/entryforms.h"

#include "widgets/foundation/formregistry.h"
#include "windows/documents/cangkudanju.h"
#include "windows/documents/sangpincaizhuangdan.h"

using namespace Qt::StringLiterals;

void RegisterEntryForms() {
  RegisterDanJuXinXi<TFrmSangPinCuKuDanXinXi>(u"TFrmSangPinCuKuDanXinXi"_s);
  RegisterDanJuXinXi<TFrmSangPinRuKuDanXinXi>(u"TFrmSangPinRuKuDanXinXi"_s);
  RegisterDanJuXinXi<TFrmCangKuPanDianDanXinXi>(u"TFrmCangKuPanDianDanXinXi"_s);
  RegisterDanJuXinXi<TFrmSangPinCaiZhuangDanXinXi>(u"TFrmSangPinCaiZhuangDanXinXi"_s);
}
