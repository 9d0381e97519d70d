#pragma once
// Free routines shared by every window and the data module.

#include "core/fileio/tempname.h"  // ProgramTempName, IsProgramTempFile for the callers of these routines
#include "core/foundation/decimal.h"

#include <QString>
#include <QStringList>
#include <cstdint>

using TStrArr_zv = QStringList;

// Splits at `delimiter`: "" gives no parts, "a,,b" gives a, "", b; a trailing delimiter adds nothing.
void SplitStr(const QString& text, const QString& delimiter, TStrArr_zv& parts);
TStrArr_zv SplitStr(const QString& text, const QString& delimiter);
QString RepeatStr(const QString& text, int count);

// The value with exactly `places` decimals, halves away from zero, no thousands separators.
QString FormatDecimal(int places, Decimal value);
// The amount in Chinese capital numerals ("壹拾元整"); fen rounded half to even.
QString MoneyToDaXie(Decimal amount);
// Capital numeral of one digit; -9..9 by absolute value, "" outside.
QString DigitToDaXie(int64_t value);

inline QString IIFStr(bool flag, const QString& a, const QString& b) { return flag ? a : b; }
inline int IIFInt(bool flag, int a, int b) { return flag ? a : b; }
inline int64_t IIFInt64(bool flag, int64_t a, int64_t b) { return flag ? a : b; }

// "1234567" -> "1,234,567": a comma before every third digit from the right (digits only, no sign).
QString GroupThousands(const QString& digits);

// SQL text literal: single quotes around, inner quotes doubled. Every text value in SQL goes through it.
QString QuotedStr(const QString& text);
// The other way: the literal whose opening quote is text[*at], its doubled quotes undone, into
// `value`; `*at` moves past the closing quote. False when the literal is not closed (`*at` is then
// the end of the text).
bool TakeQuotedStr(const QString& text, qsizetype* at, QString* value);
// The quoted LIKE pattern matching any text that contains `text` literally: '%', '_' and the escape
// character are escaped, and the ESCAPE clause follows: "'%a\%b%' escape '\'".
QString LikeContains(const QString& text);
// SQL number literal from a value that was parsed in full.
inline QString SqlNumber(Decimal value) { return value.ToString(); }
inline QString SqlNumber(int64_t value) { return QString::number(value); }

// Deletes a folder with its contents. Refuses an empty path, a filesystem root and any path with a ".."
// part. Throws std::runtime_error("文件夹删除失败！") on failure.
void DeleteFolder(const QString& path);
// Appends path + "/" + name for each sub-folder (symbolic links skipped); one trailing separator of
// `path` is dropped first.
void ListSubFolders(const QString& path, QStringList& list);

// The pieces of a statement's condition text: words (identifiers and SQL words, lower case), quoted
// literals (a doubled quote stays inside), numbers and symbols ("<>", "<=", ">=" as one), each with
// its place in the text. `QuotedIdentifier`: the text holds a double quote, and the pieces stop
// there; an unclosed literal runs to the end.
struct TConditionToken {
  enum Kind { Word, Literal, Number, Symbol } kind;
  QString text;
  qsizetype from = 0, to = 0;
};
struct TConditionTokens {
  QList<TConditionToken> Tokens;
  bool QuotedIdentifier = false;
  bool OpenLiteral = false;
};
TConditionTokens ConditionTokens(const QString& condition);

// The identifiers of a condition outside quoted literals, lower case, without SQL words; a quoted
// identifier gives the single entry "\"".
QStringList ConditionNames(const QString& condition);
