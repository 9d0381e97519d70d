/*
 * Gathers four group registrations behind one call; a window its group's function leaves out is
 * not registered here.
 */
#include "windows/documents/documentforms.h"

#include "windows/documents/entryforms.h"
#include "windows/documents/listforms.h"
#include "windows/documents/soufukuandan.h"
#include "windows/documents/tradeforms.h"

void RegisterDocumentForms() {
  RegisterEntryForms();
  RegisterTradeForms();
  RegisterSettlementForms();
  RegisterListForms();
}
