#pragma once
// isql-fb in embedded mode on one database file: scripts, queries and expected failures.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

using IsqlRow = QMap<QString, QString>;  // column name (upper case) -> text; "<null>" for NULL

class IsqlClient {
 public:
  IsqlClient(const QString& database, const QString& lockDir);

  // Runs a script of ';'-terminated statements; true when isql reported no failure.
  bool Run(const QString& script, QString* output = nullptr) const;
  // Runs the statements one per isql terminator ('^'), each as it stands (procedure texts included);
  // with `oneTransaction` DDL is not committed by itself, as in the data module's batches.
  bool RunStatements(const QStringList& statements, QString* output = nullptr, bool oneTransaction = false) const;
  // Rows of one SELECT.
  QList<IsqlRow> Query(const QString& select) const;
  // First column of the first row ("" without rows).
  QString Scalar(const QString& select) const;
  // The error text of a statement that should fail ("" when it succeeded); its work is rolled back.
  QString ErrorOf(const QString& statement) const;

  // Applies the version-1 script and both upgrade steps, as the program does for a new account set.
  bool ApplyProgramSchema(QString* output = nullptr) const;

 private:
  QString Exec(const QString& script, int* exitCode) const;
  QString database_;
  QString lockDir_;
};

// A fresh account-set database copied from the staged template into a temporary root.
class TemplateCopy {
 public:
  TemplateCopy();
  ~TemplateCopy();
  const IsqlClient& Db() const { return *client_; }
  QString Path() const { return path_; }

 private:
  class Impl;
  Impl* impl_;
  QString path_;
  IsqlClient* client_;
};
