// Threads for lock tests that must know when a thread is stuck waiting.
//
// A Worker runs a body on its own thread. waitUntilWaitingOr(flag, lock)
// returns once the flag is set, the thread sleeps on a futex inside the lock
// object (in the kernel's view, so a thread just woken does not count), or it
// has spent a while on the CPU without setting the flag (a spinning wait).
// None of this decides a test by time: every use checks an order or a flag
// afterwards, and the long limits only stop a broken lock from hanging the
// run.
//
// Windows offers no portable view of what a thread waits on: there the probe
// gives the thread a settle time to reach its wait instead. An early answer
// can only make a later order check fail, never hide a lock that lets the
// thread through.

#pragma once

#if !defined(_WIN32)
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "hang_guard.h"

namespace velk::test {

class Flag {
public:
    void set() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            set_.store(true);
        }
        changed_.notify_all();
    }
    bool isSet() const { return set_.load(); }
    // False when the flag was not set within kHangGuard.
    bool wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, kHangGuard, [this] { return set_.load(); });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> set_{false};
};

class Worker {
public:
    explicit Worker(std::function<void()> body)
        : body_(std::move(body)), thread_([this] {
              recordThreadStart();
              started_.set();
              body_();
              finished_.set();
          }) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { join(); }

    // A thread that never ends would hang the run: give up loudly instead.
    void join() {
        if (!thread_.joinable()) return;
        if (!finished_.wait()) {
            std::fprintf(stderr, "worker thread still blocked after %lld s\n",
                         static_cast<long long>(kHangGuard.count()));
            std::abort();
        }
        thread_.join();
    }

    bool finished() const { return finished_.isSet(); }

    // True once `flag` is set or the thread waits on `lock` (asleep on a
    // futex within its bytes, or 20 ms of CPU spent spinning); false only
    // when none of that happened within kHangGuard.
    template <typename Lock>
    bool waitUntilWaitingOr(const Flag& flag, const Lock& lock) {
        const auto begin = reinterpret_cast<std::uintptr_t>(&lock);
        return waitUntilWaitingOr(flag, begin, begin + sizeof(Lock));
    }

    // The same for a wait on anything within `size` bytes from `begin` (an
    // object the test knows only by its place, such as an applet instance).
    bool waitUntilWaitingWithin(const Flag& flag, const void* begin, std::size_t size) {
        const auto first = reinterpret_cast<std::uintptr_t>(begin);
        return waitUntilWaitingOr(flag, first, first + size);
    }

private:
#if defined(_WIN32)
    static constexpr std::chrono::milliseconds kSettleTime{200};

    void recordThreadStart() {}

    bool waitUntilWaitingOr(const Flag& flag, std::uintptr_t, std::uintptr_t) {
        if (!started_.wait()) return false;
        const auto settled = std::chrono::steady_clock::now() + kSettleTime;
        while (std::chrono::steady_clock::now() < settled) {
            if (flag.isSet() || finished_.isSet()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
#else
    void recordThreadStart() {
        tid_.store(static_cast<pid_t>(syscall(SYS_gettid)));
        startCpu_.store(ownCpuNanoseconds());
    }

    bool waitUntilWaitingOr(const Flag& flag, std::uintptr_t lockBegin, std::uintptr_t lockEnd) {
        if (!started_.wait()) return false;
        clockid_t cpuClock{};
        // Fails once the thread has ended, which it does only after finishing.
        if (pthread_getcpuclockid(thread_.native_handle(), &cpuClock) != 0) return flag.isSet() || finished();
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        while (std::chrono::steady_clock::now() < deadline) {
            if (flag.isSet() || finished_.isSet()) return true;
            const auto word = futexWaitedOn();
            if (word >= lockBegin && word < lockEnd && kernelState() == 'S') return true;
            if (cpuNanoseconds(cpuClock) - startCpu_.load() >= 20'000'000) return true;
            std::this_thread::yield();
        }
        return false;
    }

    static long long cpuNanoseconds(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
    }
    static long long ownCpuNanoseconds() { return cpuNanoseconds(CLOCK_THREAD_CPUTIME_ID); }

    // The address the thread sleeps on in a futex call; 0 when it runs or
    // sits in any other system call.
    std::uintptr_t futexWaitedOn() const {
        std::ifstream file("/proc/self/task/" + std::to_string(tid_.load()) + "/syscall");
        long number = -1;
        std::string address;
        if (!(file >> number >> address) || number != SYS_futex) return 0;
        return static_cast<std::uintptr_t>(std::stoull(address, nullptr, 16));
    }

    // The state letter the kernel reports ('S' asleep); a woken thread shows
    // another one from the moment the waker returns.
    char kernelState() const {
        std::ifstream file("/proc/self/task/" + std::to_string(tid_.load()) + "/stat");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::size_t close = text.rfind(')');
        return close != std::string::npos && close + 2 < text.size() ? text[close + 2] : '?';
    }

    std::atomic<pid_t> tid_{0};
    std::atomic<long long> startCpu_{0};
#endif

    std::function<void()> body_;
    Flag started_;
    Flag finished_;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace velk::test
