/*
 * Wraps a client dataset as a row source and registers it, replacing a set of that name.
 */
#include "core/report/reportclientdataset.h"

TReportDataSet& AddClientDataSet(TReportDataSets& sets, const QString& name, const ClientDataSet& ds,
                                 const QStringList& aliases) {
  TReportDataSet& set = sets.Add(name, std::make_shared<TClientDataSetSource>(ds));
  set.SetAliases(aliases);
  return set;
}
