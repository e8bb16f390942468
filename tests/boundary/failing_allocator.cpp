/*
 * Replaces global new and delete with malloc and free behind a per-thread counter, so a test can
 * make one chosen allocation throw std::bad_alloc: failAllocation sets a target count, and
 * allocate counts every request, fails once at that count, then disarms and records the failure.
 */
#include "failing_allocator.h"

#include <cstdlib>
#include <new>

namespace velk::test {
namespace {

thread_local std::size_t armedAt = 0;
thread_local std::size_t count = 0;
thread_local bool failed = false;

void* allocate(std::size_t size) {
    ++count;
    if (armedAt != 0 && count == armedAt) {
        armedAt = 0;
        failed = true;
        throw std::bad_alloc();
    }
    // A zero-size request still gets a distinct non-null block.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

void failAllocation(std::size_t n) {
    failed = false;
    // With count at 10 and n of 1, armedAt is 11, so the very next allocation fails.
    armedAt = n == 0 ? 0 : count + n;
}

bool allocationFailed() { return failed; }

std::size_t allocationCount() { return count; }

}  // namespace velk::test

void* operator new(std::size_t size) { return velk::test::allocate(size); }
void* operator new[](std::size_t size) { return velk::test::allocate(size); }
// The nothrow forms turn an injected failure into nullptr.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return velk::test::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
