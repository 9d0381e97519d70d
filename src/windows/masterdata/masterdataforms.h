#pragma once
// Registers the master-data windows with the form registry.

void RegisterMasterDataForms();
