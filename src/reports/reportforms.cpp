#include "reports/reportforms.h"

#include "reports/tonjiforms.h"

void RegisterReportForms() { RegisterTonJiForms(); }
