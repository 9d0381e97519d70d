#pragma once
// The one source of "now": serial keys, numbering dates and log time stamps. Tests fix it
// (tests/support/fixedclock.h).

#include <QDateTime>

class IClock {
 public:
  virtual ~IClock() = default;
  virtual QDateTime Now() const = 0;
};

class SystemClock : public IClock {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

const IClock& Clock();
// Installs a clock (not owned); null restores the system clock.
void SetClock(const IClock* clock);
// The clock's now as a quoted time-stamp literal for statements ('yyyy-M-d HH:mm:ss.zzz'); a modify
// writes it as the entry time, which the save guard compares to the milliseconds.
QString NowSqlText();
