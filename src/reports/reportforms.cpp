#include "reports/reportforms.h"

void RegisterReportForms() {}
