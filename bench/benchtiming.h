#pragma once
// Timing helpers shared by the benchmarks.

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

inline double TimeMs(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// The middle value (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them.
inline QString LoadAverage() {
  QFile f(u"/proc/loadavg"_s);
  if (!f.open(QIODevice::ReadOnly)) return u"?"_s;
  return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

// The two arms of a pair in turn: `a` first in even rounds, `b` first in odd ones.
inline void InTurn(int round, const std::function<void()>& a, const std::function<void()>& b) {
  if (round % 2 == 0) {
    a();
    b();
  } else {
    b();
    a();
  }
}

// The options of a sweep over account-set sizes: "--sizes a,b,c" replaces `sizes`, "--runs n" sets
// `runs` (at least 1). False for any other option.
inline bool TakeSweepOption(const QString& name, const QString& value, QList<int>* sizes, int* runs) {
  if (name == u"--sizes") {
    sizes->clear();
    for (const QString& s : value.split(u',')) *sizes << s.toInt();
    return true;
  }
  if (name == u"--runs") {
    *runs = std::max(1, value.toInt());
    return true;
  }
  return false;
}
