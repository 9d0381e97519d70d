#include "reports/szprint.h"

#include "foundation/ui/formregistry.h"

void SzPrintReport(QWidget* owner, const QString& printClass, const QString& templateType, const TCols_zv& cols,
                   const ClientDataSet& result, const ClientDataSet& conditions) {
  Q_UNUSED(owner);
  Q_UNUSED(templateType);
  Q_UNUSED(cols);
  Q_UNUSED(result);
  Q_UNUSED(conditions);
  if (!FormRegistry::IsRegistered(printClass)) return;
}
