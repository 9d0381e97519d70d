#include "reports/reportforms.h"

#include "reports/souzhiforms.h"
#include "reports/tonjiforms.h"

void RegisterReportForms() {
  RegisterTonJiForms();
  RegisterSouZhiForms();
}
