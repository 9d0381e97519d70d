#pragma once
// The schema statements that the program itself runs on an account-set database: the version-1
// script of the database check and the steps of the start-up structure upgrade. Their texts live in
// the .sql files next to this header and are compiled in.

#include <QList>
#include <QString>
#include <QStringList>

// Splits an isql-style script into statements: comments between statements dropped, "SET TERM"
// honoured (procedure bodies keep their inner ';'), terminators removed, quotes respected.
QStringList SplitSqlScript(const QString& script);

// One step of the start-up upgrade: when the result of ProbeSql (no rows) has no field named
// Field (ignoring case), the statements run as one batch. A step with RunWhenNoRow runs instead
// when ProbeSql returns no row (objects that are not columns, such as indexes). A step with
// MinSize > 0 also runs while that text field holds fewer characters.
struct TDbStructStep {
  QString ProbeSql;
  QString Field;
  QStringList Sqls;
  bool RunWhenNoRow = false;
  int MinSize = 0;
};

namespace SchemaSql {

// Version 0 to 1: the six document views, CREATE TABLE VERSION_NUMBER and its row, in order.
QStringList Ver1Sqls();
// The application identifier in VERSION_NUMBER.APP_NAME.
inline QString AppName() { return QStringLiteral("zvkopul"); }
// spzl.cgsl/cgje/cgpjj, SPCRKJL.aabb, the last-price indexes, then the list indexes and the counter
// table DJJS, then its triggers and first counts, then the ledger index IDX_SPCRKJL_SPRQ with the
// report procedures YYLLBB and SPJCBB, then the document-row views with the goods joined inner (for
// the last-price lookups), the goods index's selectivity refreshed when
// stale, then ygzl.mm wide
// enough for salted password digests.
QList<TDbStructStep> UpdateDbStructSteps();

}  // namespace SchemaSql
