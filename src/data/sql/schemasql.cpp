/*
 * Cuts SQL scripts into single statements and builds the ordered list of structure steps from
 * them. The splitter walks the text once, gathers characters in a buffer and hands the buffer on
 * at each terminator; comments and quoted texts are taken whole, so a terminator inside them does
 * not count. Each step joins its statements to a query that tells whether they are still needed.
 * Nothing is executed here.
 */
#include "data/sql/schemasql.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace SchemaSqlText {
// The pointers themselves are const, which alone would give them internal linkage; extern lets
// these names refer to definitions in another unit.
extern const char* const kSql_ver1;
extern const char* const kSql_upgrade_spzl;
extern const char* const kSql_upgrade_spcrkjl;
extern const char* const kSql_upgrade_jiage;
extern const char* const kSql_upgrade_djlb1;
extern const char* const kSql_upgrade_djlb2;
extern const char* const kSql_upgrade_baobiao;
extern const char* const kSql_upgrade_mxjiage;
extern const char* const kSql_upgrade_ygzl_mm;
extern const char* const kSql_upgrade_bhjl1;
extern const char* const kSql_upgrade_bhjl2;
}  // namespace SchemaSqlText

QStringList SplitSqlScript(const QString& script) {
  static const QRegularExpression setTerm(u"^SET\\s+TERM\\s+(\\S+)\\s*$"_s, QRegularExpression::CaseInsensitiveOption);
  QStringList out;
  QString term = u";"_s;
  QString current;
  const int n = int(script.size());
  int i = 0;
  // Ends the current statement. "SET TERM ^ ;" arrives here as "SET TERM ^", is not put out and
  // makes "^" the terminator; a later "SET TERM ; ^" ends at "^" and brings ";" back. A blank
  // buffer, as between two terminators in a row, adds nothing.
  auto flush = [&]() {
    const QString stmt = current.trimmed();
    current.clear();
    if (stmt.isEmpty()) return;
    const QRegularExpressionMatch m = setTerm.match(stmt);
    if (m.hasMatch()) {
      term = m.captured(1);
      return;
    }
    out << stmt;
  };
  while (i < n) {
    const QChar c = script[i];
    // Decides the fate of a comment: dropped while the buffer is blank, kept once a statement has
    // begun.
    const bool atStart = current.trimmed().isEmpty();
    if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
      int end = int(script.indexOf(u'\n', i));
      if (end < 0) end = n;
      if (!atStart) current += script.mid(i, end - i);
      // Stops on the line break, not behind it, so the break is copied next and still separates
      // the words around the comment.
      i = end;
      continue;
    }
    if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
      int end = int(script.indexOf(u"*/"_s, i + 2));
      // An unclosed comment runs to the end of the script.
      end = end < 0 ? n : end + 2;
      if (!atStart) current += script.mid(i, end - i);
      i = end;
      continue;
    }
    if (c == u'\'' || c == u'"') {
      // A quoted text or identifier; a doubled quote stays inside.
      int j = i + 1;
      while (j < n) {
        if (script[j] == c) {
          if (j + 1 < n && script[j + 1] == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      const int end = j < n ? j + 1 : n;
      current += script.mid(i, end - i);
      i = end;
      continue;
    }
    // Tested after comments and quotes have had their turn. The terminator may be longer than one
    // character, hence the comparison at the position instead of with c alone.
    if (QStringView(script).mid(i).startsWith(term)) {
      i += int(term.size());  // before flush(), which may change the terminator
      flush();
      continue;
    }
    current += c;
    ++i;
  }
  // A last statement without a terminator still counts.
  flush();
  return out;
}

namespace SchemaSql {

QStringList Ver1Sqls() { return SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_ver1)); }

// Conditions such as 3 < 2 are never true, so those probes bring field names and no rows. The
// selectivity probe multiplies the index figure by the number of goods: 0.001 with 1000 goods
// gives 1 and a row, so nothing runs; with 3000 goods it gives 3, no row, and the refresh runs.
// The mm step also applies to a column narrower than 128 characters.
QList<TDbStructStep> UpdateDbStructSteps() {
  return {
      {u"select * from spzl where 3 < 2"_s, u"cgsl"_s,
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_spzl))},
      {u"SELECT * FROM SPCRKJL where 2>3 "_s, u"aabb"_s,
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_spcrkjl))},
      {u"select rdb$index_name from rdb$indices where rdb$index_name = 'IDX_SPCRKJL_JIAGE'"_s, QString(),
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_jiage)), true},
      {u"select * from VERSION_NUMBER where 2>3"_s, u"DJLB1"_s,
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_djlb1))},
      {u"select * from VERSION_NUMBER where 2>3"_s, u"DJLB2"_s,
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_djlb2))},
      {u"select rdb$index_name from rdb$indices where rdb$index_name = 'IDX_SPCRKJL_SPRQ'"_s, QString(),
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_baobiao)), true},
      {u"select 1 from rdb$database where exists(select 1 from rdb$relations where rdb$relation_name = 'YSDJMXST' "
       "and rdb$view_source containing 'INNER JOIN spzl') and exists(select 1 from rdb$relations where "
       "rdb$relation_name = 'YFDJMXST' and rdb$view_source containing 'INNER JOIN spzl')"_s,
       QString(), SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_mxjiage)), true},
      // The engine keeps an index's selectivity from its creation (in an empty new book) until asked
      // again; with a stale figure it scans every document row instead of starting a last-price lookup
      // at the goods. Refreshed when the figure no longer fits the number of goods (off by more than
      // twice); an empty goods table has nothing to gain.
      {u"select 1 from rdb$database where not exists(select 1 from spzl) or exists(select 1 from rdb$indices "
       "where rdb$index_name = 'IDX_SPZL_SPMC' and rdb$statistics * (select count(*) from spzl) between 0.5 and 2)"_s,
       QString(),
       {u"SET STATISTICS INDEX IDX_SPZL_SPMC"_s},
       true},
      {u"select mm from ygzl where 1 = 0"_s, u"mm"_s,
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_ygzl_mm)), false, 128},
      {u"select * from VERSION_NUMBER where 2>3"_s, u"BHJL1"_s,
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_bhjl1))},
      {u"select * from VERSION_NUMBER where 2>3"_s, u"BHJL2"_s,
       SplitSqlScript(QString::fromUtf8(SchemaSqlText::kSql_upgrade_bhjl2))},
  };
}

}  // namespace SchemaSql
