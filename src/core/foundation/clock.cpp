#include "core/foundation/clock.h"

#include "core/foundation/routines.h"

using namespace Qt::StringLiterals;

namespace {
const IClock* g_clock = nullptr;
}

const IClock& Clock() {
  static const SystemClock system;
  return g_clock ? *g_clock : system;
}

void SetClock(const IClock* clock) { g_clock = clock; }

QString NowSqlText() { return QuotedStr(Clock().Now().toString(u"yyyy-M-d HH:mm:ss.zzz"_s)); }
