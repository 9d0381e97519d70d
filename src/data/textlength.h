#pragma once
// The lengths of the text columns of a database, read once from its metadata, and the rule that a
// text goes into a column only when it fits: the write services check every statement's literals
// before the first statement runs, so the operator reads which text is too long instead of the
// engine's "string right truncation".

#include <QHash>
#include <QString>
#include <QStringList>

namespace fb {
class Transaction;
}

class TColumnLengths {
 public:
  // Reads the CHAR and VARCHAR columns of every table (views excluded) on the transaction.
  void Load(fb::Transaction& tr);
  bool IsLoaded() const { return loaded_; }
  void Clear();
  // Length in characters of table.column (any letter case); 0 for a column that is not text.
  int Length(const QString& table, const QString& column) const;
  void Set(const QString& table, const QString& column, int length);

 private:
  QHash<QString, QHash<QString, int>> lengths_;
  bool loaded_ = false;
};

// The length of a text as the engine counts it: characters, a surrogate pair being one.
int TextCharCount(const QString& text);

// Checks the quoted literals that INSERT (with a column list) and UPDATE ... SET statements put into
// text columns; any other statement passes. Empty when every text fits, else the refusal naming the
// first text too long, its length and the column's.
QString CheckTextLengths(const QStringList& sqls, const TColumnLengths& lengths);

// True when a statement changes the structure (CREATE, ALTER, DROP, RECREATE): lengths read before
// it may be out of date.
bool IsStructureStatement(const QString& sql);
