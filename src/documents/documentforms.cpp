#include "documents/documentforms.h"

void RegisterDocumentForms() {}
