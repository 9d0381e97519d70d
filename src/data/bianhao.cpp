#include "data/bianhao.h"

#include "foundation/core/errorlog.h"
#include "foundation/core/globals.h"
#include "foundation/core/routines.h"

TBianHaoGuiZeInfo BianHaoGuiZeFromRow(const QString& stm, const QString& qz, const QString& bhw) {
  const QString d = bhw.size() < 4 ? u"4223"_qs : bhw;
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
  rule.QianZui = u"No."_qs;
  rule.Nian = 4;
  rule.Yue = 2;
  rule.Ri = 2;
  rule.Sun = 3;
  return rule;
}

QString BianHaoGuiZeSql(const QString& viewName) {
  return u"select * from bhgz where lower(stm) = lower("_qs + QuotedStr(viewName) + u')';
}

QString BianHaoHead(const TBianHaoGuiZeInfo& rule, const QDate& date) {
  QString head = rule.QianZui;
  if (rule.Nian != 0) {
    head += date.toString(rule.Nian == 2 ? u"yy"_qs : u"yyyy"_qs);
    if (rule.Yue == 2) head += date.toString(u"MM"_qs);
    if (rule.Ri == 2) head += date.toString(u"dd"_qs);
  }
  return head;
}

QString BianHaoCandidate(const QString& head, qint64 sequence, int sun) {
  const QString digits = QString::number(sequence);
  return head + QString(qMax(0, sun - static_cast<int>(digits.size())), u'0') + digits;
}

QString BianHaoProbeSql(const QString& table, const QString& head, int sun) {
  return u"select djbh from "_qs + table + u" where djbh starting with "_qs + QuotedStr(head) +
         u" and CHAR_LENGTH(djbh) = "_qs + QString::number(head.size() + sun) +
         u" order by djbh desc rows 1 to 1"_qs;
}

QString BianHaoExistsSql(const QString& table, const QString& candidate) {
  return u"select djbh from "_qs + table + u" where djbh = "_qs + QuotedStr(candidate);
}

qint64 NextBianHaoSequence(const QString& found, const QString& head) {
  if (found.isEmpty()) return 1;
  bool ok = false;
  const qint64 n = found.mid(head.size()).toLongLong(&ok);
  return (ok && n >= 0 ? n : 0) + 1;
}

QString MakeNewBianHao(const TBianHaoGuiZeInfo& rule, const QString& table, const QDate& date,
                       const FirstValueQuery& query) {
  const QString head = BianHaoHead(rule, date);
  const QString probe = BianHaoProbeSql(table, head, rule.Sun);
  QString found, error;
  if (!query(probe, found, error)) {
    WriteErrorLog(error + u" sql:"_qs + probe, AppInfo.LogFile, 20100316);
    return {};
  }
  qint64 sequence = NextBianHaoSequence(found, head);
  for (;;) {
    const QString candidate = BianHaoCandidate(head, sequence, rule.Sun);
    const QString exists = BianHaoExistsSql(table, candidate);
    QString hit;
    if (!query(exists, hit, error)) {
      WriteErrorLog(error + u" sql:"_qs + exists, AppInfo.LogFile, 201312071423);
      return {};
    }
    if (hit.isEmpty()) return candidate;
    ++sequence;
  }
}

QString FillDocumentPlaceholders(const QString& sql, const QString& djbh, const QString& lsh) {
  QString s = sql.trimmed();
  QString quotedInner = djbh;
  quotedInner.replace(u'\'', u"''"_qs);
  s.replace(kDjbhPlaceholder, quotedInner);
  s.replace(kLshPlaceholder, lsh);
  return s;
}
