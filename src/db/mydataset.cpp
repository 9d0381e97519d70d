/*
 * Forwards the dataset calls to the ClientDataSet that cds_ points at, which is either the
 * built-in one or one handed in. The SQL text stays in that dataset, and the provider installed by
 * Attach runs it when Open has to fetch.
 */
#include "db/mydataset.h"

TMyDataSet::TMyDataSet(fb::Connection& con) : con_(con), own_(std::make_unique<ClientDataSet>()), cds_(own_.get()) {
  // own_ is declared before cds_, so the built-in dataset exists when its address is taken, and
  // Attach can use cds_ here.
  Attach();
}

TMyDataSet::~TMyDataSet() = default;

// The provider: the query runs on the connection in a transaction of its own, committed, because a
// selectable procedure may write.
void TMyDataSet::Attach() {
  // The lambda holds the connection's address and not this object. The connection must therefore
  // outlive any dataset that carries this provider, including one given to SetCds.
  fb::Connection* con = &con_;
  cds_->SetProvider([con](const QString& sql) { return con->QueryInOwnTransaction(sql); });
}

QString TMyDataSet::CommandText() const { return cds_->CommandText; }
void TMyDataSet::SetCommandText(const QString& sql) { cds_->CommandText = sql; }

void TMyDataSet::Open() { cds_->Open(); }
void TMyDataSet::First() { cds_->First(); }

void TMyDataSet::Close() {
  cds_->Close();
  Attach();
}

QString TMyDataSet::XmlData() const { return cds_->XmlData(); }
void TMyDataSet::SetXmlData(const QString& xml) { cds_->SetXmlData(xml); }
DataPacket TMyDataSet::Data() const { return cds_->Data(); }

int TMyDataSet::RecordCount() const { return cds_->RecordCount(); }
Field& TMyDataSet::FieldByName(const QString& name) { return cds_->FieldByName(name); }
bool TMyDataSet::Locate(const QString& fields, const QVariant& values, LocateOptions options) {
  return cds_->Locate(fields, values, options);
}

void TMyDataSet::SetCds(ClientDataSet* cds) {
  // The built-in dataset is kept while another is in use. Command text and loaded rows are not
  // carried across a switch.
  cds_ = cds ? cds : own_.get();
  Attach();
}
