#pragma once
// The account-set database check: does the database belong to this system, and is its schema version
// one this system knows? A version-0 database is brought up to version 1.

#include <QList>
#include <QString>
#include <QStringList>

namespace fb {
class Connection;
}

constexpr int kDbVersion = 1;
// "zvkopul": SchemaSql::AppName().

// The statements of version 1, in order.
QStringList GetVer1Sqls();
// The per-version lists; index 0 = version 1.
QList<QStringList> GetAllVerSqls();
// The lists with indexes From to To - 1, one after another.
QStringList GetUpdateSqls(int From, int To);

// False with the refusal in ErrText; a version-0 database is upgraded first, each statement
// committed by itself.
bool CheckDbVersion(QString& ErrText, fb::Connection& con);
// The same over the given per-version lists.
bool CheckDbVersionWith(QString& ErrText, fb::Connection& con, const QList<QStringList>& allVerSqls);
