/*
 * Lets a caller register three groups of report forms with one call.
 */
#include "reports/reportforms.h"

#include "reports/frmdayinbase.h"
#include "reports/souzhiforms.h"
#include "reports/tonjiforms.h"

void RegisterReportForms() {
  RegisterPrintForms();
  RegisterTonJiForms();
  RegisterSouZhiForms();
}
