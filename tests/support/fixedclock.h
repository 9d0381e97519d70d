#pragma once
// The clock of tests.

#include "core/foundation/clock.h"

#include <QDateTime>
#include <utility>

// A clock that stands still unless set or advanced.
class FixedClock : public IClock {
 public:
  explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
  QDateTime Now() const override { return now_; }
  void Set(const QDateTime& now) { now_ = now; }
  void AdvanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }

 private:
  QDateTime now_;
};
