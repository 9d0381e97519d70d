#pragma once
// Registers the statistics report windows with the form registry.

void RegisterTonJiForms();
