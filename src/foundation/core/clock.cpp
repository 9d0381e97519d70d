/*
 * Falls back to a function-local system clock while no clock is installed.
 */
#include "foundation/core/clock.h"

namespace {
const IClock* g_clock = nullptr;
}

const IClock& Clock() {
  static const SystemClock system;
  return g_clock ? *g_clock : system;
}

void SetClock(const IClock* clock) { g_clock = clock; }
