#pragma once
// Client datasets as report data: rows in the dataset's view order (its filter and sort index),
// read by position without moving its cursor. The dataset stays the caller's and must outlive the
// report's preparation.

#include "core/dataset/clientdataset.h"
#include "core/report/reportdata.h"

#include <memory>

class TClientDataSetSource : public IReportDataSource {
 public:
  explicit TClientDataSetSource(const ClientDataSet& ds) : ds_(ds) {}
  QStringList FieldNames() const override { return ds_.Active() ? ds_.FieldNames() : QStringList(); }
  int RowCount() const override { return ds_.RecordCount(); }
  QVariant Value(int row, int field) const override { return ds_.ValueAt(row, field); }

 private:
  const ClientDataSet& ds_;
};

// Adds `ds` under `name` with its aliases ("FIELD=标题").
TReportDataSet& AddClientDataSet(TReportDataSets& sets, const QString& name, const ClientDataSet& ds,
                                 const QStringList& aliases = {});
