#pragma once
// Waits on conditions for GUI tests: events are handled while waiting, and a wait that runs out fails
// the test with the condition that never held.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <memory>

namespace waits {

inline constexpr int kTimeoutMs = 10000;

// Handles what is queued so far: the events posted and the timers of up to 5 ms started before the
// call, then what those queued. A later precise timer fires after them, and a call it queues runs
// after what they posted. False when that took longer than `timeoutMs`.
inline bool Settle(int timeoutMs = kTimeoutMs) {
  auto done = std::make_shared<bool>(false);
  QTimer::singleShot(5, Qt::PreciseTimer, QCoreApplication::instance(), [done] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [done] { *done = true; }, Qt::QueuedConnection);
  });
  return QTest::qWaitFor([done] { return *done; }, timeoutMs);
}

}  // namespace waits

// Handles events until `cond` holds; fails (EXPECT) or fails and returns (ASSERT) with its text when it
// did not hold within 10 s.
#define EXPECT_SOON(cond)                                                                                      \
  EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(cond); }, waits::kTimeoutMs)) << "not within 10 " \
                                                                                              "s: " #cond
#define ASSERT_SOON(cond)                                                                                      \
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(cond); }, waits::kTimeoutMs)) << "not within 10 " \
                                                                                              "s: " #cond
// What is queued so far has been handled (for checks that something did not happen).
#define EXPECT_SETTLED() EXPECT_TRUE(waits::Settle()) << "events queued so far were not handled within 10 s"
