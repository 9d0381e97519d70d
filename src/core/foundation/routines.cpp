/*
 * Text, money, SQL and folder helpers that keep no changing state between calls. The SQL part
 * works both ways: values are quoted and escaped on their way into a statement, and a condition is
 * cut back into tokens by the same doubled-quote rule, so that names can be told from text. The
 * money routine rounds to fen first and then builds its numeral from the lowest digit to the
 * highest. Deleting a folder reports failure by an exception, while listing leaves the list as it
 * was when the folder cannot be opened.
 */
#include "core/foundation/routines.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <filesystem>
#include <stdexcept>
#include <system_error>

using namespace Qt::StringLiterals;

void SplitStr(const QString& text, const QString& delimiter, TStrArr_zv& parts) {
  parts.clear();
  if (text.isEmpty()) return;
  if (delimiter.isEmpty() || !text.contains(delimiter)) {
    parts.append(text);
    return;
  }
  QString rest = text;
  while (true) {
    const qsizetype p = rest.indexOf(delimiter);
    if (p < 0) {
      parts.append(rest);
      return;
    }
    parts.append(rest.left(p));
    rest = rest.mid(p + delimiter.size());
    // Ends here when the delimiter was the last thing in the text: "a," gives only "a", and ","
    // gives one empty part.
    if (rest.isEmpty()) return;
  }
}

TStrArr_zv SplitStr(const QString& text, const QString& delimiter) {
  TStrArr_zv parts;
  SplitStr(text, delimiter, parts);
  return parts;
}

QString RepeatStr(const QString& text, int count) { return count <= 0 ? QString() : text.repeated(count); }

QString FormatDecimal(int places, Decimal value) { return value.ToString(places, RoundMode::HalfAwayFromZero); }

QString MoneyToDaXie(Decimal amount) {
  static const QString kDigits[] = {u"零"_s, u"壹"_s, u"贰"_s, u"叁"_s, u"肆"_s,
                                    u"伍"_s, u"陆"_s, u"柒"_s, u"捌"_s, u"玖"_s};
  if (amount.IsZero()) return u"零元整"_s;
  const bool negative = amount.IsNegative();
  // Amount in fen, halves to the even neighbour.
  const int64_t n = DivideRounded(static_cast<__int128>(amount.Abs().raw()), 100, RoundMode::HalfEven);
  // An amount that rounds away, such as -0.004, ends here and gets no 负.
  if (n == 0) return u"零元整"_s;
  const int64_t y = n / 100;
  const QString digits = QString::number(n);
  const int len = static_cast<int>(digits.size());
  auto digitAt = [&](int pos) -> int {  // pos 0 = fen
    const int idx = len - 1 - pos;
    return idx >= 0 ? digits[idx].unicode() - u'0' : 0;
  };
  auto pow10 = [](int e) {
    int64_t p = 1;
    while (e-- > 0) p *= 10;
    return p;
  };
  QString text;
  auto front = [&](const QString& piece) { text.prepend(piece); };
  // True while another 零 would be superfluous: for zeros at the right end and after one has just
  // been written. A run of zeros gives one 零 at most: 105.20 is 10520 fen and reads 壹佰零伍元贰角整.
  bool zeroFlag = digitAt(0) == 0;
  for (int i = 0; i < len; ++i) {
    const int d = digitAt(i);
    if (d != 0) {
      switch (i) {
        case 0: front(u"分"_s); break;
        case 1: front(u"角"_s); break;
        case 2: front(u"元"_s); break;
        case 3:
        case 4:
        case 5:
        case 6: {
          static const QString kUnits[] = {u"拾"_s, u"佰"_s, u"仟"_s, u"万"_s};
          // The remainder is 0 when all yuan digits below this one are 0, so none of them has
          // written 元 yet. For 10 yuan the text grows from 元 to 拾元 to 壹拾元.
          if (y % pow10(i - 2) == 0) front(u"元"_s);
          front(kUnits[i - 3]);
          break;
        }
        case 7:
          // A digit other than 0 at position 6 has already written 万, so 拾 is enough; otherwise
          // this digit has to bring 万 itself.
          if (digitAt(6) != 0) {
            front(u"拾"_s);
          } else {
            if (y % 100000 == 0) front(u"元"_s);
            front(u"拾万"_s);
          }
          break;
        case 8:
          if (digitAt(7) != 0 && digitAt(6) != 0) {
            front(u"佰"_s);
          } else {
            if (y % 1000000 == 0) front(u"元"_s);
            // 万 is due here only when positions 6 and 7 are both 0. For 1050000 yuan, 105 % 100 is
            // 5: that 5 has written 万 already, and the result is 壹佰零伍万元整.
            if ((y / 10000) % 100 == 0) front(u"万"_s);
            front(u"佰"_s);
          }
          break;
        case 9:
          if (digitAt(8) != 0 && digitAt(7) != 0 && digitAt(6) != 0) {
            front(u"仟"_s);
          } else {
            if (y % 10000000 == 0) front(u"元"_s);
            if ((y / 10000) % 1000 == 0) front(u"万"_s);
            front(u"仟"_s);
          }
          break;
        case 10:
          if (y % 100000000 == 0) front(u"元"_s);
          front(u"亿"_s);
          break;
        case 11:
          if (digitAt(10) != 0) {
            front(u"拾"_s);
          } else {
            if (y % 1000000000 == 0) front(u"元"_s);
            front(u"拾亿"_s);
          }
          break;
        default: {
          // From ten billion on, the hundred-million group repeats the units below it: 佰亿, 仟亿,
          // 万亿, 拾万亿, 佰万亿. 亿 (and 万 inside that group) are written by the lowest digit of
          // their group that is not 0.
          auto zerosBetween = [&](int from, int to) {
            for (int k = from; k < to; ++k)
              if (digitAt(k) != 0) return false;
            return true;
          };
          static const QString kGroupUnits[] = {QString(), u"拾"_s, u"佰"_s, u"仟"_s};
          // Pieces are put in front of the text, so 元, 亿 and 万 must be tried in this order. A 1 at
          // i = 14 with only zeros below it gives 元, 亿元, 万亿元 and then 壹万亿元.
          if (y % pow10(i - 2) == 0) front(u"元"_s);
          if (zerosBetween(10, i)) front(u"亿"_s);
          if (i >= 14 && zerosBetween(14, i)) front(u"万"_s);
          const QString& unit = kGroupUnits[(i - 10) % 4];
          if (!unit.isEmpty()) front(unit);
          break;
        }
      }
      front(kDigits[d]);
      zeroFlag = false;
    } else if (!zeroFlag) {
      front(kDigits[0]);
      zeroFlag = true;
    }
  }
  text += u"整"_s;
  if (negative) text.prepend(u"负"_s);
  return text;
}

QString DigitToDaXie(int64_t value) {
  static const QString kDigits[] = {u"零"_s, u"壹"_s, u"贰"_s, u"叁"_s, u"肆"_s,
                                    u"伍"_s, u"陆"_s, u"柒"_s, u"捌"_s, u"玖"_s};
  // Range first: negating the most negative value would overflow.
  if (value < -9 || value > 9) return QString();
  return kDigits[value < 0 ? -value : value];
}

QString GroupThousands(const QString& digits) {
  QString out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // n - i is the number of characters still to come. A sign would be counted as a digit and
    // "-123" would become "-,123", so callers pass the absolute value.
    if (i > 0 && (n - i) % 3 == 0) out += u',';
    out += digits[i];
  }
  return out;
}

QString QuotedStr(const QString& text) {
  QString s = text;
  s.replace(u'\'', u"''"_s);
  return u'\'' + s + u'\'';
}

bool TakeQuotedStr(const QString& text, qsizetype* at, QString* value) {
  const qsizetype n = text.size();
  qsizetype i = *at + 1;
  value->clear();
  bool closed = false;
  while (i < n) {
    if (text[i] == u'\'') {
      // The doubled quote is tested before the closing one: "'it''s' x" gives "it's" and leaves
      // *at at 7.
      if (i + 1 < n && text[i + 1] == u'\'') {
        *value += u'\'';
        i += 2;
        continue;
      }
      closed = true;
      ++i;
      break;
    }
    *value += text[i++];
  }
  *at = i;
  return closed;
}

QString LikeContains(const QString& text) {
  QString s;
  s.reserve(text.size() + 8);
  for (const QChar c : text) {
    // The backslash is escaped as well, or one in the text would act on the character after it.
    // "50%" ends up as '%50\%%' before the ESCAPE clause.
    if (c == u'\\' || c == u'%' || c == u'_') s += u'\\';
    s += c;
  }
  return QuotedStr(u'%' + s + u'%') + u" escape '\\'"_s;
}

void DeleteFolder(const QString& path) {
  namespace fs = std::filesystem;
  const auto fail = [] { throw std::runtime_error("文件夹删除失败！"); };
  if (path.trimmed().isEmpty()) fail();
  const fs::path p(path.toStdString());
  // Checked on the path as given, because the normalising below folds ".." parts away.
  for (const auto& part : p) {
    if (part == "..") fail();
  }
  std::error_code ec;
  // Normalised, so that "/." or "/./" is seen as the root it names.
  const fs::path abs = fs::absolute(p, ec).lexically_normal();
  if (ec || abs.relative_path().empty()) fail();
  // remove_all reports no error for a path that does not exist, so a missing folder has to be
  // caught here.
  if (!fs::exists(abs, ec)) fail();
  // When this fails half way, part of the contents may already be gone.
  fs::remove_all(abs, ec);
  if (ec) fail();
}

void ListSubFolders(const QString& path, QStringList& list) {
  namespace fs = std::filesystem;
  QString base = path;
  if (base.endsWith(u'/') || base.endsWith(u'\\')) base.chop(1);
  std::error_code ec;
  fs::directory_iterator it(fs::path(base.toStdString()), ec);
  if (ec) return;
  // The entries come in no fixed order; a caller that needs one must sort the list.
  for (const auto& entry : it) {
    std::error_code e2;
    // Tested first, because is_directory follows a link and would accept one that points to a
    // folder.
    if (entry.is_symlink(e2)) continue;
    if (!entry.is_directory(e2)) continue;
    list.append(base + u'/' + QString::fromStdString(entry.path().filename().string()));
  }
}

namespace {
// Kept in lower case, because Word tokens are lowered before they are looked up here.
const QSet<QString>& SqlWords() {
  static const QSet<QString> words{u"where"_s,      u"and"_s,      u"or"_s,   u"not"_s,  u"like"_s,
                                   u"between"_s,    u"is"_s,       u"null"_s, u"in"_s,   u"escape"_s,
                                   u"containing"_s, u"starting"_s, u"with"_s, u"true"_s, u"false"_s};
  return words;
}
}  // namespace

TConditionTokens ConditionTokens(const QString& s) {
  TConditionTokens out;
  const qsizetype n = s.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = s[i];
    if (c.isSpace()) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    if (c == u'\'') {
      QString value;
      // An unclosed literal runs to the end of the text, so it is the last token and no later one
      // can reset the flag. The token keeps its raw text with the quotes; the decoded value is not
      // used.
      out.OpenLiteral = !TakeQuotedStr(s, &i, &value);
      out.Tokens.push_back({TConditionToken::Literal, s.mid(start, i - start), start, i});
    } else if (c == u'"') {
      out.QuotedIdentifier = true;
      return out;
    } else if (c.isLetter() || c == u'_') {
      while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'$')) ++i;
      out.Tokens.push_back({TConditionToken::Word, s.mid(start, i - start).toLower(), start, i});
    } else if (c.isDigit()) {
      while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.')) ++i;
      // Letters are taken too, so "1e5" is one number and its "e5" is not mistaken for a name.
      out.Tokens.push_back({TConditionToken::Number, s.mid(start, i - start), start, i});
    } else if ((c == u'<' && i + 1 < n && (s[i + 1] == u'>' || s[i + 1] == u'=')) ||
               (c == u'>' && i + 1 < n && s[i + 1] == u'=')) {
      i += 2;
      // Kept as one piece: "a>=10" gives a at 0 to 1, ">=" at 1 to 3 and 10 at 3 to 5, with `to`
      // just past the piece.
      out.Tokens.push_back({TConditionToken::Symbol, s.mid(start, 2), start, i});
    } else {
      ++i;
      out.Tokens.push_back({TConditionToken::Symbol, QString(c), start, i});
    }
  }
  return out;
}

QStringList ConditionNames(const QString& condition) {
  const TConditionTokens t = ConditionTokens(condition);
  // A word holds only letters, digits, '_' and '$', so this entry cannot be confused with a real
  // name.
  if (t.QuotedIdentifier) return {u"\""_s};  // quoted identifiers are not ours
  // Names keep the order of their first appearance, and function names count too: "upper(Code)
  // like 'A%' or code = 1" gives upper and code.
  QStringList names;
  for (const TConditionToken& k : t.Tokens)
    if (k.kind == TConditionToken::Word && !SqlWords().contains(k.text) && !names.contains(k.text)) names << k.text;
  return names;
}
