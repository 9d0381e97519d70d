/*
 * Passes the result and the conditions as their XmlData output, with the column set, on to the
 * PrintBaoBiao call.
 */
#include "windows/reports/szprint.h"

#include "core/dataset/clientdataset.h"
#include "windows/reports/printapi.h"

void SzPrintReport(QWidget* owner, const QString& printClass, const QString& templateType, const TCols_zv& cols,
                   const ClientDataSet& result, const ClientDataSet& conditions) {
  PrintBaoBiao(owner, printClass, templateType, result.XmlData(), conditions.XmlData(), &cols);
}
