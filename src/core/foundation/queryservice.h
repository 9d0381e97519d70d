#pragma once
// The one read the foundation windows need from the data module, so that foundation depends on no
// data target. The data module installs itself as the service when it becomes the global Dm1.

#include <QStringList>

// Position 2: no right needed, always granted (the rights positions of data/quanxian.h start here).
constexpr int kQxWuXu = 2;

class IQueryService {
 public:
  virtual ~IQueryService() = default;
  // One XML packet per SELECT, at the same index, after the rights check of position Pos; false
  // on a refusal or a failed read (already shown to the operator).
  virtual bool QueryXml(const QStringList& Sqls, QStringList& Results, int Pos) = 0;
};

// The installed service, or null when no data module is running.
IQueryService* QueryService();
// Installs a service (not owned); null removes it.
void SetQueryService(IQueryService* service);
