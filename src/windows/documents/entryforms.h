#pragma once
// Registers the document entry windows of this library with the form registry.

void RegisterEntryForms();
