#include "reports/reportforms.h"

#include "reports/frmdayinbase.h"

void RegisterReportForms() { RegisterPrintForms(); }
