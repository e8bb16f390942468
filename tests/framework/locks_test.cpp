/*
 * Checks the platform lock templates by running contenders on Worker threads from thread_probe and
 * using Flags to order them. GenericLock, reached through CriticalSection, must throw
 * std::logic_error with fixed texts on a second enter by its holder or on a leave without a hold.
 * It must also stay quiet when destroyed while held and report only its own thread as holder.
 * RecursiveMutex guards nest, and ReadWriteLock lets readers share but queues late readers behind
 * a waiting writer. SpinLockVariableGuard locks a plain int32 cell and can let the thread recorded
 * in an owner cell pass through.
 */
#include "locks.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "thread_probe.h"

namespace {

using velk::templates::platform::CriticalSection;
using velk::templates::platform::ReadWriteLock;
using velk::templates::platform::ReadWriteLockGuard;
using velk::templates::platform::RecursiveMutex;
using velk::templates::platform::RecursiveMutexGuard;
using velk::templates::platform::SpinLockVariableGuard;
using velk::test::Flag;
using velk::test::Worker;

// Returns what() of the std::logic_error the action throws, or a marker text when it returns
// normally, so a missing throw shows up as a readable mismatch; any other exception type passes
// through to gtest.
template <typename Action>
std::string logicErrorOf(Action action) {
    try {
        action();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "<no logic_error>";
}

// The guard under test changes these plain int32 cells from other threads, so reads go through
// std::atomic_ref to avoid a data race with them.
std::int32_t current(std::int32_t& variable) { return std::atomic_ref<std::int32_t>(variable).load(); }

// ---- GenericLock through CriticalSection ----------------------------------

TEST(GenericLock, SecondEnterOnTheHoldingThreadThrowsAndKeepsOneHold) {
    CriticalSection lock;
    lock.enter();
    // The first enter stays in force: after the throw the lock still reports locked, and the
    // single leave below is enough to free it for the other thread.
    EXPECT_EQ(logicErrorOf([&] { lock.enter(); }), "GenericLock object got lock but is already marked as locked");
    EXPECT_TRUE(lock.isLocked());

    lock.leave();
    EXPECT_FALSE(lock.isLocked());
    // Still held underneath, the lock would keep the other thread out for
    // good (the worker then aborts the run after its hang guard).
    Flag done;
    Worker other([&] {
        lock.enter();
        lock.leave();
        done.set();
    });
    // As used here, waitUntilWaitingOr returns true both when the flag was set and when the worker
    // sits blocked on the lock; the isSet check that follows tells which one happened.
    EXPECT_TRUE(other.waitUntilWaitingOr(done, lock));
    EXPECT_TRUE(done.isSet()) << "the failed enter left the lock held";
    other.join();
}

TEST(GenericLock, LeaveWithoutHoldThrows) {
    CriticalSection lock;
    EXPECT_EQ(logicErrorOf([&] { lock.leave(); }), "GenericLock::leave() called with lock not held");

    lock.enter();
    lock.leave();
    EXPECT_EQ(logicErrorOf([&] { lock.leave(); }), "GenericLock::leave() called with lock not held");
}

TEST(GenericLock, DestroyingAHeldLockDoesNotThrow) {
    // It runs inside `delete` of the lock's owner: the held lock is a log line.
    auto* lock = new CriticalSection;
    lock->enter();
    EXPECT_NO_THROW(delete lock);

    auto* released = new CriticalSection;
    released->enter();
    released->leave();
    EXPECT_NO_THROW(delete released);
}

TEST(GenericLock, OnlyTheHoldingThreadCountsAsHolder) {
    // A destructor running on another thread must leave the holder's mutex alone.
    CriticalSection lock;
    Flag entered;
    Flag release;
    std::thread holder([&] {
        lock.enter();
        entered.set();
        release.wait();
        lock.leave();
    });
    entered.wait();
    EXPECT_TRUE(lock.isLocked());
    // The main thread sees the lock held but not by itself, and it still does not count as holder
    // after the holder thread left.
    EXPECT_FALSE(lock.isHeldByCurrentThread());
    release.set();
    holder.join();
    EXPECT_FALSE(lock.isHeldByCurrentThread());
    lock.enter();
    EXPECT_TRUE(lock.isHeldByCurrentThread());
    lock.leave();
}

// ---- RecursiveMutex -------------------------------------------------------

TEST(RecursiveMutexGuard, NestedGuardsKeepOtherThreadsOutUntilBothEnded) {
    RecursiveMutex mutex;
    // bothEnded turns true only after the inner guard ended and just before the outer one does.
    // The worker copies it once it gets the mutex, so sawBothEnded proves the worker waited for
    // both releases.
    std::atomic<bool> bothEnded{false};
    std::atomic<bool> sawBothEnded{false};
    Flag acquired;
    std::unique_ptr<Worker> other;
    {
        RecursiveMutexGuard outer(&mutex);
        {
            RecursiveMutexGuard inner(&mutex);
            other = std::make_unique<Worker>([&] {
                RecursiveMutexGuard guard(&mutex);
                sawBothEnded = bothEnded.load();
                acquired.set();
            });
            EXPECT_TRUE(other->waitUntilWaitingOr(acquired, mutex));
            EXPECT_FALSE(acquired.isSet());
        }
        EXPECT_TRUE(other->waitUntilWaitingOr(acquired, mutex));
        EXPECT_FALSE(acquired.isSet()) << "the inner guard released the mutex";
        bothEnded = true;
    }
    other->join();
    EXPECT_TRUE(sawBothEnded.load());
}

// ---- ReadWriteLock --------------------------------------------------------

TEST(ReadWriteLock, ReadersShareAndAWriterWaitsForTheLastReader) {
    constexpr int kReaders = 3;
    ReadWriteLock lock;
    std::atomic<int> inside{0};
    Flag allInside;
    std::array<Flag, kReaders> release;
    std::vector<std::unique_ptr<Worker>> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.push_back(std::make_unique<Worker>([&, i] {
            ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kRead);
            if (++inside == kReaders) allInside.set();
            release[i].wait();
            --inside;
        }));
    }
    // Each reader stays until released, so all of them inside at once proves
    // they share the lock.
    EXPECT_TRUE(allInside.wait());

    // -1 marks that the writer never entered.
    std::atomic<int> insideWhenWriterEntered{-1};
    Flag writerIn;
    Worker writer([&] {
        ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kWrite);
        insideWhenWriterEntered = inside.load();
        writerIn.set();
    });
    EXPECT_TRUE(writer.waitUntilWaitingOr(writerIn, lock));
    EXPECT_FALSE(writerIn.isSet());

    release[0].set();
    release[1].set();
    readers[0]->join();
    readers[1]->join();
    EXPECT_TRUE(writer.waitUntilWaitingOr(writerIn, lock));
    EXPECT_FALSE(writerIn.isSet()) << "writer entered while a reader still held the lock";

    release[2].set();
    writer.join();
    // Each reader lowers inside before its guard releases, so 0 here means the writer entered only
    // after all three readers had passed that point.
    EXPECT_EQ(insideWhenWriterEntered.load(), 0);
}

TEST(ReadWriteLock, ReadersArrivingWhileAWriterWaitsComeAfterIt) {
    ReadWriteLock lock;
    // The shared clock orders the events: the first reader leaves before the writer enters. The
    // late reader, which arrived while the writer waited, enters only after the writer's body
    // finished.
    std::atomic<int> clock{0};
    std::atomic<int> firstReaderLeft{0};
    std::atomic<int> writerEntered{0};
    std::atomic<int> writerLeaving{0};
    std::atomic<int> lateReaderEntered{0};
    Flag firstReaderIn;
    Flag releaseFirstReader;
    Flag writerIn;
    Flag lateReaderIn;

    Worker firstReader([&] {
        ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kRead);
        firstReaderIn.set();
        releaseFirstReader.wait();
        firstReaderLeft = ++clock;
    });
    EXPECT_TRUE(firstReaderIn.wait());

    Worker writer([&] {
        ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kWrite);
        writerEntered = ++clock;
        writerIn.set();
        writerLeaving = ++clock;
    });
    EXPECT_TRUE(writer.waitUntilWaitingOr(writerIn, lock));

    Worker lateReader([&] {
        ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kRead);
        lateReaderEntered = ++clock;
        lateReaderIn.set();
    });
    EXPECT_TRUE(lateReader.waitUntilWaitingOr(lateReaderIn, lock));
    EXPECT_FALSE(lateReaderIn.isSet()) << "a reader got past a waiting writer";

    releaseFirstReader.set();
    firstReader.join();
    writer.join();
    lateReader.join();
    EXPECT_LT(firstReaderLeft.load(), writerEntered.load());
    EXPECT_LT(writerLeaving.load(), lateReaderEntered.load());
}

// ---- SpinLockVariableGuard ------------------------------------------------

TEST(SpinLockVariableGuard, WithOwnerCellTheHoldingThreadPassesThrough) {
    std::int32_t variable = 0;
    std::int32_t owner = 0;
    std::atomic<bool> outerEnded{false};
    std::atomic<bool> sawOuterEnded{false};
    Flag otherIn;
    std::unique_ptr<Worker> other;
    {
        // While held, the cell reads 1 and the owner cell a non-zero value for this thread. The
        // nested guard on the same thread is not acquired, and its end leaves both cells
        // untouched.
        SpinLockVariableGuard outer(&variable, &owner);
        EXPECT_TRUE(outer.acquired);
        EXPECT_EQ(current(variable), 1);
        const std::int32_t ownerWhileHeld = current(owner);
        EXPECT_NE(ownerWhileHeld, 0);
        {
            SpinLockVariableGuard nested(&variable, &owner);
            EXPECT_FALSE(nested.acquired);
        }
        EXPECT_EQ(current(variable), 1);
        EXPECT_EQ(current(owner), ownerWhileHeld);

        other = std::make_unique<Worker>([&] {
            SpinLockVariableGuard guard(&variable, &owner);
            sawOuterEnded = outerEnded.load();
            otherIn.set();
        });
        EXPECT_TRUE(other->waitUntilWaitingOr(otherIn, variable));
        EXPECT_FALSE(otherIn.isSet());
        outerEnded = true;
    }
    other->join();
    EXPECT_TRUE(sawOuterEnded.load());
    // Once the outer guard and the worker's guard have ended, both cells are back to 0.
    EXPECT_EQ(current(variable), 0);
    EXPECT_EQ(current(owner), 0);
}

TEST(SpinLockVariableGuard, WithoutOwnerCellItExcludesOtherThreads) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::int32_t variable = 0;
    // counter is a plain long long bumped only under the guard, so 4 threads times 20000 rounds
    // must total 80000; overlapping increments would lose updates and fall short.
    long long counter = 0;
    std::atomic<int> notHeldInside{0};
    {
        std::vector<std::unique_ptr<Worker>> workers;
        for (int t = 0; t < kThreads; ++t) {
            workers.push_back(std::make_unique<Worker>([&] {
                for (int i = 0; i < kRounds; ++i) {
                    SpinLockVariableGuard guard(&variable, nullptr);
                    // Counts rounds where the guard claims no acquisition or the cell is not 1
                    // while inside.
                    if (!guard.acquired || current(variable) != 1) ++notHeldInside;
                    ++counter;
                }
            }));
        }
    }
    EXPECT_EQ(counter, static_cast<long long>(kThreads) * kRounds);
    EXPECT_EQ(notHeldInside.load(), 0);
    EXPECT_EQ(current(variable), 0);
}

}  // namespace
