// How long a test waits for something that must happen before it calls it
// a hang. Only a guard that keeps a broken build from holding the run up:
// far above what the slowest machine, two busy cores or wine make of any
// wait in the suite, so that no verdict depends on how busy the machine is.
#pragma once

#include <chrono>

namespace velk::test {

inline constexpr std::chrono::seconds kHangGuard{30};

}  // namespace velk::test
