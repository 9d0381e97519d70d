#pragma once
// Printing of a statistics result through the print window registered under its class name.

#include "core/foundation/cols.h"

#include <QString>

class ClientDataSet;
class QWidget;

// Hands the result and the conditions record to the print window `printClass` for the template
// type `templateType`, after the template chooser; the result is sorted by the set.
void SzPrintReport(QWidget* owner, const QString& printClass, const QString& templateType, const TCols_zv& cols,
                   const ClientDataSet& result, const ClientDataSet& conditions);
