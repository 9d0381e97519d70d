/*
 * Adds three groups of windows to the form registry, print windows first.
 */
#include "windows/reports/reportforms.h"

#include "windows/reports/frmdayinbase.h"
#include "windows/reports/souzhiforms.h"
#include "windows/reports/tonjiforms.h"

void RegisterReportForms() {
  RegisterPrintForms();
  RegisterTonJiForms();
  RegisterSouZhiForms();
}
