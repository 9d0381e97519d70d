#include "windows/reports/footersums.h"

#include <QHash>

using namespace Qt::StringLiterals;

QStringList ReportFooterSums(const QString& muBanLeiXin) {
  static const QHash<QString, QStringList> sums = [] {
    QHash<QString, QStringList> m;
    // Reconciliation, detail, balance and goods in/out reports.
    m.insert(u"YsJsdzMb"_s, {u"DJJE"_s, u"YJJE"_s, u"YJYE"_s});
    m.insert(u"YfJsdzMb"_s, {u"DJJE"_s, u"YJJE"_s, u"YJYE"_s});
    m.insert(u"XsMxDzMb"_s, {u"JE"_s, u"SL"_s});
    m.insert(u"CgMxDzMb"_s, {u"JE"_s, u"SL"_s});
    m.insert(u"SkDjDzMb"_s, {u"SSJE"_s, u"DZJE"_s, u"JMJE"_s});
    m.insert(u"FkDjDzMb"_s, {u"SFJE"_s, u"DZJE"_s, u"JMJE"_s});
    m.insert(u"YsYfTjMb"_s, {u"YSYE"_s, u"YFYE"_s});
    m.insert(u"SpCrkTjMb"_s, {u"BDS"_s});
    // Money and goods statistics, by period, partner, handler or goods; the average price is not summed.
    for (const QString& by : {u"AnSj"_s, u"AnDw"_s, u"AnJsr"_s}) {
      m.insert(u"SkQkTj"_s + by + u"Mb"_s, {u"ssje1"_s, u"dzje1"_s, u"jmje1"_s});
      m.insert(u"FkQkTj"_s + by + u"Mb"_s, {u"sfje1"_s, u"dzje1"_s, u"jmje1"_s});
      m.insert(u"SrQkTj"_s + by + u"Mb"_s, {u"srje"_s});
      m.insert(u"ZcQkTj"_s + by + u"Mb"_s, {u"zcje"_s});
    }
    for (const QString& t : {u"SpXsQkTjAnSjMb"_s, u"SpXsQkTjAnSpMb"_s, u"SpCgQkTjAnSjMb"_s, u"SpCgQkTjAnSpMb"_s})
      m.insert(t, {u"zsl"_s, u"zje"_s});
    // The operating profit statement and the stock balance have no footer.
    return m;
  }();
  return sums.value(muBanLeiXin);
}
