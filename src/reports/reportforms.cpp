#include "reports/reportforms.h"

#include "reports/souzhiforms.h"

void RegisterReportForms() { RegisterSouZhiForms(); }
