#pragma once
// The one source of "now": serial keys, numbering dates and log time stamps. Tests fix it.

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

// A clock that stands still unless advanced; each Tick() moves it on by `step` milliseconds first.
class FixedClock : public IClock {
 public:
  explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
  QDateTime Now() const override { return now_; }
  void Set(const QDateTime& now) { now_ = now; }
  void AdvanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }

 private:
  QDateTime now_;
};

const IClock& Clock();
// Installs a clock (not owned); null restores the system clock.
void SetClock(const IClock* clock);
