#pragma once
// Registers the goods-trading and income/expense entry windows with the form registry.

void RegisterTradeForms();
