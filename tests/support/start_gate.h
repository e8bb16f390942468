// Lets a number of threads go on together: each arrives and waits until all
// have arrived. Built on a mutex and a condition variable, whose wake-up
// cannot be lost: the C++ runtime of the Windows cross build implements its
// own latches, barriers, semaphores and atomic waits with a wait that reads
// the value before it takes its mutex and a notify made without it, so a
// thread there can sleep through the last arrival.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace velk::test {

class StartGate {
public:
    explicit StartGate(std::size_t threads) : waiting_(threads) {}
    StartGate(const StartGate&) = delete;
    StartGate& operator=(const StartGate&) = delete;

    void arriveAndWait() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (waiting_ > 0 && --waiting_ == 0) {
            lock.unlock();
            open_.notify_all();
            return;
        }
        open_.wait(lock, [this] { return waiting_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    std::size_t waiting_;
};

}  // namespace velk::test
