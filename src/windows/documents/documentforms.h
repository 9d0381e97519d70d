#pragma once
// Registers the document windows (entry windows, lists, pick dialogs) with the form registry.

void RegisterDocumentForms();
