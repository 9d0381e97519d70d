#pragma once
// A query, a provider and a client dataset chained on one connection.

#include "core/dataset/clientdataset.h"
#include "db/fbdatabase.h"

#include <memory>

class TMyDataSet {
 public:
  explicit TMyDataSet(fb::Connection& con);
  ~TMyDataSet();
  TMyDataSet(const TMyDataSet&) = delete;
  TMyDataSet& operator=(const TMyDataSet&) = delete;

  // The SQL the provider runs on the next Open.
  QString CommandText() const;
  void SetCommandText(const QString& sql);

  // Opens the client dataset (fetching through the provider when nothing is loaded).
  // Throws fb::Error for a failing statement.
  void Open();
  void First();
  // Closes the client dataset and attaches it to the provider again.
  void Close();

  QString XmlData() const;
  void SetXmlData(const QString& xml);
  DataPacket Data() const;

  int RecordCount() const;
  Field& FieldByName(const QString& name);
  bool Locate(const QString& fields, const QVariant& values, LocateOptions options = 0);

  ClientDataSet* Cds() const { return cds_; }
  // Replaces the client dataset object (not owned when given; nullptr returns to an own one).
  void SetCds(ClientDataSet* cds);

 private:
  void Attach();

  fb::Connection& con_;
  std::unique_ptr<ClientDataSet> own_;
  ClientDataSet* cds_;
};
