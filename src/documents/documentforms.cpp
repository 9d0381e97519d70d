/*
 * Gathers the registration of the document windows into one call, group by group.
 */
#include "documents/documentforms.h"

#include "documents/entryforms.h"
#include "documents/listforms.h"
#include "documents/soufukuandan.h"
#include "documents/tradeforms.h"

void RegisterDocumentForms() {
  RegisterEntryForms();
  RegisterTradeForms();
  RegisterSettlementForms();
  RegisterListForms();
}
