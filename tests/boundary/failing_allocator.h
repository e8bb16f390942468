// Allocation-failure injection for the tests of this directory: the global
// operator new of the test program, which the applet libraries it opens use
// too, fails the n-th allocation of the calling thread once it is armed.
#pragma once

#include <cstddef>

namespace velk::test {

// Arms the `n`-th allocation from now on (1: the next) on this thread to
// throw std::bad_alloc; 0 disarms.
void failAllocation(std::size_t n);
// Whether the armed allocation was reached (and failed) since it was armed.
bool allocationFailed();
// Allocations made on this thread so far.
std::size_t allocationCount();

}  // namespace velk::test
