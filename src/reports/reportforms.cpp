#include "reports/reportforms.h"

#include "reports/frmdayinbase.h"
#include "reports/souzhiforms.h"

void RegisterReportForms() {
  RegisterPrintForms();
  RegisterSouZhiForms();
}
