/*
 * Keeps the lengths of text columns and compares them with the quoted literals in SQL text. A
 * statement is broken into tokens; INSERT pairs columns and values by position, UPDATE splits each
 * assignment at its '='. Only a value that is one lone literal is judged, and whatever the parser
 * does not recognise passes. The lengths must be loaded or set beforehand, since an unknown column
 * has length 0 and is not limited.
 */
#include "data/textlength.h"

#include "core/foundation/routines.h"
#include "data/dmutil.h"
#include "db/fbdatabase.h"

using namespace Qt::StringLiterals;

// The character length is preferred and the byte length stands in where it is null. System names
// may be padded with blanks, so they are trimmed before they become keys.
void TColumnLengths::Load(fb::Transaction& tr) {
  // Field types 14 (CHAR) and 37 (VARCHAR); tables only, views read what their tables hold.
  const DataPacket p = tr.Query(
      u"select trim(rf.rdb$relation_name) t, trim(rf.rdb$field_name) c, "
      "coalesce(f.rdb$character_length, f.rdb$field_length) n from rdb$relation_fields rf "
      "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
      "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
      "where r.rdb$view_blr is null and f.rdb$field_type in (14, 37)"_s);
  // Cleared only after the query, so a query that throws leaves the earlier lengths in place.
  lengths_.clear();
  for (int r = 0; r < p.RowCount(); ++r)
    Set(dmutil::Text(p, r, u"t"_s), dmutil::Text(p, r, u"c"_s), static_cast<int>(dmutil::Int(p, r, u"n"_s)));
  loaded_ = true;
}

void TColumnLengths::Clear() {
  lengths_.clear();
  loaded_ = false;
}

// Both keys are lowered here just as Set lowers them; an entry stored any other way would not be
// found.
int TColumnLengths::Length(const QString& table, const QString& column) const {
  const auto t = lengths_.constFind(table.toLower());
  if (t == lengths_.constEnd()) return 0;
  return t->value(column.toLower(), 0);
}

void TColumnLengths::Set(const QString& table, const QString& column, int length) {
  lengths_[table.toLower()][column.toLower()] = length;
}

int TextCharCount(const QString& text) {
  int n = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Steps over the second half of a pair: a letter followed by an emoji is three UTF-16 units
    // but counts as 2. A lone surrogate counts as one.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    ++n;
  }
  return n;
}

namespace {

struct Token {
  enum Kind { Word, Literal, Punct, Other } kind;
  QString text;  // words in lower case; a literal's value with its quotes undone
};

// Enough of the statement grammar for the builders' INSERT and UPDATE statements.
QList<Token> Tokens(const QString& sql) {
  QList<Token> out;
  const qsizetype n = sql.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = sql[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == u'\'') {
      QString v;
      TakeQuotedStr(sql, &i, &v);  // an unclosed literal runs to the end
      out.push_back({Token::Literal, v});
    } else if (c == u'"') {
      const qsizetype end = sql.indexOf(u'"', i + 1);
      const qsizetype stop = end < 0 ? n : end + 1;
      // A quoted identifier keeps its letter case here; Length lowers it at the lookup.
      out.push_back({Token::Word, sql.mid(i + 1, stop - i - 2)});
      i = stop;
    } else if (c.isLetter() || c == u'_') {
      qsizetype j = i;
      while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$')) ++j;
      out.push_back({Token::Word, sql.mid(i, j - i).toLower()});
      i = j;
    } else if (c == u'(' || c == u')' || c == u',' || c == u'=' || c == u'.') {
      out.push_back({Token::Punct, QString(c)});
      ++i;
    } else {
      // Digits and operators come out one character at a time, so 12 becomes two tokens. That is
      // enough, because such values are not judged.
      out.push_back({Token::Other, QString(c)});
      ++i;
    }
  }
  return out;
}

// Literals are left out so that a quoted ',' or 'values' is not taken for syntax. An index past
// the end gives false, which lets callers look ahead freely.
bool Is(const QList<Token>& t, qsizetype i, const QString& text) {
  return i < t.size() && t[i].kind != Token::Literal && t[i].text == text;
}

// The expressions of a comma list from `i` up to the closing bracket of depth 0 (or, with `stopWord`,
// a word of depth 0); `i` ends behind it.
QList<QList<Token>> SplitList(const QList<Token>& t, qsizetype& i, const QString& stopWord = {}) {
  // Starts with one empty item, so callers get at least one. From "a, f(b, c), d)" come three
  // items: the comma inside f stands at depth 1 and does not divide.
  QList<QList<Token>> items(1);
  int depth = 0;
  for (; i < t.size(); ++i) {
    // Breaks without moving on, so `i` stays on the stop word, whereas a closing bracket is
    // stepped over.
    if (depth == 0 && !stopWord.isEmpty() && t[i].kind == Token::Word && t[i].text == stopWord) break;
    if (Is(t, i, u"("_s)) ++depth;
    if (Is(t, i, u")"_s)) {
      if (depth == 0) {
        ++i;
        break;
      }
      --depth;
    }
    if (depth == 0 && Is(t, i, u","_s)) {
      items.push_back({});
      continue;
    }
    items.back().push_back(t[i]);
  }
  return items;
}

// The column name of a target ("a.col" gives col).
QString ColumnOf(const QList<Token>& target) {
  for (qsizetype k = target.size() - 1; k >= 0; --k)
    if (target[k].kind == Token::Word) return target[k].text;
  return {};
}

QString TooLong(const QString& text, int count, int length) {
  const QString shown = TextCharCount(text) > 12 ? text.left(12) + u"…"_s : text;
  return u"输入的文字太长，不能保存：“"_s + shown + u"”共有 "_s + QString::number(count) +
         u" 个字，这一项最多只能保存 "_s + QString::number(length) + u" 个字，请删减后再保存！"_s;
}

QString CheckOne(const QString& table, const QString& column, const QList<Token>& value,
                 const TColumnLengths& lengths) {
  // A concatenation or a function call has several tokens and passes, as its resulting length is
  // not known here.
  if (value.size() != 1 || value[0].kind != Token::Literal) return {};
  const int length = lengths.Length(table, column);
  if (length <= 0) return {};
  const int count = TextCharCount(value[0].text);
  // A text of exactly the column's length fits; 21 characters for a column of 20 are refused.
  return count > length ? TooLong(value[0].text, count, length) : QString();
}

}  // namespace

QString CheckTextLengths(const QStringList& sqls, const TColumnLengths& lengths) {
  for (const QString& sql : sqls) {
    const QList<Token> t = Tokens(sql);
    if (Is(t, 0, u"insert"_s) && Is(t, 1, u"into"_s) && t.size() > 3 && t[2].kind == Token::Word && Is(t, 3, u"("_s)) {
      const QString table = t[2].text;
      qsizetype i = 4;
      const QList<QList<Token>> cols = SplitList(t, i);
      // An INSERT that takes its rows from a SELECT has no VALUES list and passes.
      if (!Is(t, i, u"values"_s) || !Is(t, i + 1, u"("_s)) continue;
      i += 2;
      const QList<QList<Token>> values = SplitList(t, i);
      for (qsizetype k = 0; k < cols.size() && k < values.size(); ++k)
        if (QString e = CheckOne(table, ColumnOf(cols[k]), values[k], lengths); !e.isEmpty()) return e;
    } else if (Is(t, 0, u"update"_s) && t.size() > 2 && t[1].kind == Token::Word) {
      const QString table = t[1].text;
      qsizetype i = 2;
      if (!Is(t, i, u"set"_s)) ++i;  // an alias
      if (!Is(t, i, u"set"_s)) continue;
      ++i;
      for (const QList<Token>& item : SplitList(t, i, u"where"_s)) {
        // The first '=' divides target from value; for a.name = 'x' the target is a.name and the
        // value the lone literal.
        qsizetype eq = 0;
        while (eq < item.size() && !(item[eq].kind == Token::Punct && item[eq].text == u"="_s)) ++eq;
        if (eq >= item.size()) continue;
        if (QString e = CheckOne(table, ColumnOf(item.mid(0, eq)), item.mid(eq + 1), lengths); !e.isEmpty()) return e;
      }
    }
  }
  return {};
}

bool IsStructureStatement(const QString& sql) {
  // Only the first word matters, so the start is enough and a long procedure body is not broken
  // into tokens.
  const QList<Token> t = Tokens(sql.left(40));
  return Is(t, 0, u"create"_s) || Is(t, 0, u"alter"_s) || Is(t, 0, u"drop"_s) || Is(t, 0, u"recreate"_s);
}
