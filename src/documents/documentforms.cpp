#include "documents/documentforms.h"

#include "documents/entryforms.h"

void RegisterDocumentForms() {
  RegisterEntryForms();
}
