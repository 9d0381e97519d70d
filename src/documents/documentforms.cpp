#include "documents/documentforms.h"

#include "documents/listforms.h"

void RegisterDocumentForms() { RegisterListForms(); }
