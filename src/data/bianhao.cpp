#include "data/bianhao.h"

#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"

using namespace Qt::StringLiterals;

TBianHaoGuiZeInfo BianHaoGuiZeFromRow(const QString& stm, const QString& qz, const QString& bhw) {
  const QString d = bhw.size() < 4 ? u"4223"_s : bhw;
  auto digit = [&](int i) { return d[i].isDigit() ? d[i].digitValue() : -1; };
  TBianHaoGuiZeInfo rule;
  rule.MinCen = stm;
  rule.QianZui = qz;
  const int nian = digit(0), yue = digit(1), ri = digit(2), sun = digit(3);
  rule.Nian = (nian == 0 || nian == 2 || nian == 4) ? nian : 4;
  rule.Yue = (yue == 0 || yue == 2) ? yue : 2;
  rule.Ri = (ri == 0 || ri == 2) ? ri : 2;
  rule.Sun = (sun >= 0 && sun <= 6) ? sun : 4;
  return rule;
}

TBianHaoGuiZeInfo DefaultBianHaoGuiZe(const QString& viewName) {
  TBianHaoGuiZeInfo rule;
  rule.MinCen = viewName;
  rule.QianZui = u"No."_s;
  rule.Nian = 4;
  rule.Yue = 2;
  rule.Ri = 2;
  rule.Sun = 3;
  return rule;
}

QString BianHaoGuiZeSql(const QString& viewName) {
  return u"select * from bhgz where lower(stm) = lower("_s + QuotedStr(viewName) + u')';
}

QString BianHaoHead(const TBianHaoGuiZeInfo& rule, const QDate& date) {
  QString head = rule.QianZui;
  if (rule.Nian != 0) {
    head += date.toString(rule.Nian == 2 ? u"yy"_s : u"yyyy"_s);
    if (rule.Yue == 2) head += date.toString(u"MM"_s);
    if (rule.Ri == 2) head += date.toString(u"dd"_s);
  }
  return head;
}

QString BianHaoCandidate(const QString& head, qint64 sequence, int sun) {
  const QString digits = QString::number(sequence);
  return head + QString(qMax(0, sun - static_cast<int>(digits.size())), u'0') + digits;
}

TBianHaoSource BianHaoSourceOf(const QString& viewName) {
  static const struct {
    const char* view;
    const char* table;
    const char* filter;
  } kViews[] = {
      {"xsdzbst", "xsdzb", "djlx = 4"}, {"xsthdzbst", "xsdzb", "djlx = 5"}, {"srdzbst", "xsdzb", "djlx = 6"},
      {"cgdzbst", "cgdzb", "djlx = 1"}, {"cgthdzbst", "cgdzb", "djlx = 2"}, {"zcdzbst", "cgdzb", "djlx = 3"},
      {"skdzbst", "skdzb", ""},         {"fkdzbst", "fkdzb", ""},           {"sprkdzbst", "sprkdzb", ""},
      {"spckdzbst", "spckdzb", ""},     {"ckpddzbst", "ckpddzb", ""},       {"spczdzbst", "spczdzb", ""},
  };
  for (const auto& v : kViews)
    if (viewName.compare(QLatin1String(v.view), Qt::CaseInsensitive) == 0)
      return {QString::fromLatin1(v.table), QString::fromLatin1(v.filter), true};
  return {viewName, {}};
}

namespace {
QString Where(const QString& filter) { return filter.isEmpty() ? u" where "_s : u" where "_s + filter + u" and "_s; }
}  // namespace

QString BianHaoProbeSql(const QString& table, const QString& head, int sun, const QString& filter) {
  return u"select djbh from "_s + table + Where(filter) + u"djbh starting with "_s + QuotedStr(head) +
         u" and CHAR_LENGTH(djbh) = "_s + QString::number(head.size() + sun) + u" order by djbh desc rows 1 to 1"_s;
}

QString BianHaoExistsSql(const QString& table, const QString& candidate, const QString& filter) {
  return u"select djbh from "_s + table + Where(filter) + u"djbh = "_s + QuotedStr(candidate);
}

QString BianHaoWalkSql(const QString& table, const QString& head, const QString& from, const QString& to,
                       const QString& filter) {
  return u"select djbh from "_s + table + Where(filter) + u"djbh starting with "_s + QuotedStr(head) +
         u" and CHAR_LENGTH(djbh) = "_s + QString::number(from.size()) + u" and djbh between "_s + QuotedStr(from) +
         u" and "_s + QuotedStr(to) + u" order by djbh"_s;
}

QString BianHaoRunSql(const QString& table, const QString& head, int length, qint64 sequence) {
  const QString seq = QString::number(sequence);
  return u"select qs || ':' || zs as djbh from BHJL where tb = "_s + QuotedStr(table) + u" and head = "_s +
         QuotedStr(head) + u" and len = "_s + QString::number(length) + u" and qs <= "_s + seq + u" and zs >= "_s +
         seq + u" - 1"_s;
}

QString BianHaoRunWriteSql(const QString& table, const QString& head, int length, qint64 from, qint64 to) {
  return u"update or insert into BHJL (tb, head, len, qs, zs) values ("_s + QuotedStr(table) + u", "_s +
         QuotedStr(head) + u", "_s + QString::number(length) + u", "_s + QString::number(from) + u", "_s +
         QString::number(to) + u") matching (tb, head, len)"_s;
}

qint64 NextBianHaoSequence(const QString& found, const QString& head) {
  if (found.isEmpty()) return 1;
  bool ok = false;
  const qint64 n = found.mid(head.size()).toLongLong(&ok);
  return (ok && n >= 0 ? n : 0) + 1;
}

QString MakeNewBianHao(const TBianHaoGuiZeInfo& rule, const QString& table, const QDate& date, const ColumnQuery& query,
                       const StatementExec& exec) {
  constexpr qint64 kWalkNumbers = 1000;
  // A run is written once the walk past it has read this many taken numbers: a save then usually
  // reads a few more rows instead of writing a page.
  constexpr qint64 kRecordAfter = 100;
  const TBianHaoSource src = BianHaoSourceOf(table);
  const QString head = BianHaoHead(rule, date);
  const QString probe = BianHaoProbeSql(src.Table, head, rule.Sun, src.Filter);
  QStringList rows;
  QString error;
  if (!query(probe, rows, error)) {
    WriteErrorLog(error + u" sql:"_s + probe, AppInfo.LogFile, 20100316);
    return {};
  }
  // A number is taken when any document of the master table holds it: the unique key covers the
  // table, whatever the type. So the exists check and the walk have no type filter.
  bool runs = src.Master && exec;  // BHJL in use; off once it answered with an error
  qint64 sequence = NextBianHaoSequence(rows.value(0), head);
  QString candidate = BianHaoCandidate(head, sequence, rule.Sun);
  const QString exists = BianHaoExistsSql(src.Table, candidate);
  if (!query(exists, rows, error)) {
    WriteErrorLog(error + u" sql:"_s + exists, AppInfo.LogFile, 201312071423);
    return {};
  }
  if (rows.isEmpty()) return candidate;
  // Taken: the numbers of one length sort like their sequences, so the first free one is the first
  // gap in the ascending run of taken numbers from here on. Shorter numbers sort in between
  // ("A1001" lies between "A10009" and "A10010"), so each walk covers a bounded range.
  for (;;) {
    const qsizetype length = candidate.size();
    const int digits = static_cast<int>(qMin<qsizetype>(length - head.size(), 18));
    qint64 lastOfLength = 1;
    for (int d = 0; d < digits; ++d) lastOfLength *= 10;
    --lastOfLength;
    qint64 runFrom = sequence;
    qint64 recordedTo = sequence - 1;  // the end of the run as recorded
    if (runs) {
      // A recorded run that reaches this number: every number of it is still taken (a number that
      // leaves the table drops the table's runs), so the walk goes on after it.
      const QString runSql = BianHaoRunSql(src.Table, head, static_cast<int>(length), sequence);
      if (!query(runSql, rows, error)) {
        runs = false;
      } else if (!rows.isEmpty()) {
        bool okFrom = false, okTo = false;
        const qint64 from = rows[0].section(u':', 0, 0).toLongLong(&okFrom);
        const qint64 to = rows[0].section(u':', 1, 1).toLongLong(&okTo);
        if (okFrom && okTo && from <= sequence && to <= lastOfLength) {
          runFrom = from;
          recordedTo = to;
          sequence = qMax(sequence, to + 1);
          candidate = BianHaoCandidate(head, sequence, rule.Sun);
        }
      }
    }
    auto record = [&](qint64 lastTaken) {
      if (!runs || lastTaken < runFrom || lastTaken - recordedTo < kRecordAfter) return;
      if (!exec(BianHaoRunWriteSql(src.Table, head, static_cast<int>(length), runFrom, lastTaken), error)) runs = false;
    };
    while (candidate.size() == length) {
      const QString to = BianHaoCandidate(head, qMin(sequence + kWalkNumbers - 1, lastOfLength), rule.Sun);
      const QString walk = BianHaoWalkSql(src.Table, head, candidate, to);
      if (!query(walk, rows, error)) {
        WriteErrorLog(error + u" sql:"_s + walk, AppInfo.LogFile, 201312071423);
        return {};
      }
      bool gap = false;
      for (const QString& t : rows) {
        if (t < candidate) continue;  // not a sequence (other characters than digits)
        if (t > candidate) {
          gap = true;
          break;
        }
        candidate = BianHaoCandidate(head, ++sequence, rule.Sun);
      }
      // Not among the taken ones up to `to`: free.
      if (gap || (candidate.size() == length && candidate <= to)) {
        record(sequence - 1);
        return candidate;
      }
    }
    // Every number of this length is taken: go on with the numbers of the next length.
    record(lastOfLength);
  }
}

QString FillDocumentPlaceholders(const QString& sql, const QString& djbh, const QString& lsh) {
  const QString s = sql.trimmed();
  const QString number = QuotedStr(djbh), key = QuotedStr(lsh);
  QString out;
  out.reserve(s.size() + 32);
  bool inLiteral = false;  // a doubled quote inside a literal toggles twice
  for (qsizetype i = 0; i < s.size();) {
    if (s[i] == u'\'') {
      inLiteral = !inLiteral;
    } else if (!inLiteral && s[i] == u'|') {
      if (QStringView(s).sliced(i).startsWith(kDjbhPlaceholder)) {
        out += number;
        i += kDjbhPlaceholder.size();
        continue;
      }
      if (QStringView(s).sliced(i).startsWith(kLshPlaceholder)) {
        out += key;
        i += kLshPlaceholder.size();
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}
