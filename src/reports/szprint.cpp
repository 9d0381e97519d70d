/*
 * Passes a report on to PrintBaoBiao, with both data sets exported through XmlData and the columns
 * handed over by pointer.
 */
#include "reports/szprint.h"

#include "lib/dataset/clientdataset.h"
#include "reports/printapi.h"

void SzPrintReport(QWidget* owner, const QString& printClass, const QString& templateType, const TCols_zv& cols,
                   const ClientDataSet& result, const ClientDataSet& conditions) {
  PrintBaoBiao(owner, printClass, templateType, result.XmlData(), conditions.XmlData(), &cols);
}
