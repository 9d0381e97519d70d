#pragma once
// Registers the twelve document lists and the two record pick dialogs.

void RegisterListForms();
