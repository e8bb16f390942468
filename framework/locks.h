// Lock classes and the scoped guards that hold them. Every lock of the
// framework is held for a scope by a guard whose destructor releases it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/platform.h"

namespace velk::templates::patterns {

// A lock that refuses re-entry by its holder although its primitive admits it:
// the consistency check turns a second enter into a logic error.
class GenericLock {
public:
    GenericLock() = default;
    GenericLock(const GenericLock&) = delete;
    GenericLock& operator=(const GenericLock&) = delete;
    virtual ~GenericLock();

    void enter();
    void leave();
    bool isLocked() const { return locked_; }
    // Whether the calling thread is the one that holds the lock.
    bool isHeldByCurrentThread() const;

protected:
    virtual void doEnter() = 0;
    virtual void doLeave() = 0;
    // Reports a lock destroyed while held as a log line; a destructor never
    // throws, since it runs inside `delete` of whatever owns the lock.
    void checkNotHeldOnDestruction() noexcept;

private:
    bool locked_ = false;
    bool checked_ = false;
    std::atomic<std::uint32_t> owner_{0};
};

template <typename T>
class Guard {
public:
    explicit Guard(T object) : object_(object), held_(true) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    virtual ~Guard() = default;
    T get() const { return object_; }

protected:
    T object_;
    bool held_;
};

class GenericLockGuard : public Guard<GenericLock*> {
public:
    GenericLockGuard(GenericLock* lock, bool deleteLock);
    ~GenericLockGuard() override;

private:
    bool deleteLock_;
};

}  // namespace velk::templates::patterns

namespace velk::templates::platform {

class CriticalSection : public patterns::GenericLock {
public:
    CriticalSection() = default;
    ~CriticalSection() override;

protected:
    void doEnter() override { section_.enter(); }
    void doLeave() override { section_.leave(); }

private:
    os::CriticalSectionPrimitive section_;
};

class RecursiveMutex {
public:
    RecursiveMutex() = default;
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;
    virtual ~RecursiveMutex() = default;
    int enter();
    int leave();

private:
    os::RecursiveMutexPrimitive mutex_;
};

// Writer-preferring reader/writer lock: while a writer waits no new reader is
// admitted.
class ReadWriteLock {
public:
    ReadWriteLock();
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;
    virtual ~ReadWriteLock() = default;
    void lockRead();
    void lockWrite();
    void unlock();

private:
    int readers_ = 0;
    int waitingWriters_ = 0;
    bool writerActive_ = false;
    os::ManualResetEvent noReaders_;
    os::ManualResetEvent noWriter_;
    std::mutex counters_;
};

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
public:
    explicit RecursiveMutexGuard(RecursiveMutex* mutex);
    ~RecursiveMutexGuard() override;
};

class CriticalSectionGuard : public patterns::GenericLockGuard {
public:
    explicit CriticalSectionGuard(CriticalSection* lock) : GenericLockGuard(lock, false) {}
};

class ReadWriteLockGuard : public patterns::Guard<ReadWriteLock*> {
public:
    static constexpr int kRead = 1;
    static constexpr int kWrite = 2;
    ReadWriteLockGuard(ReadWriteLock* lock, int mode);
    ~ReadWriteLockGuard() override;

private:
    int mode_;
};

// Spin lock over a process-wide int32 variable (0 free, 1 taken). With an
// owner cell the lock is re-entrant for the thread whose id the cell holds.
struct SpinLockVariableGuard {
    SpinLockVariableGuard(std::int32_t* lockVariable, std::int32_t* ownerCell);
    SpinLockVariableGuard(const SpinLockVariableGuard&) = delete;
    SpinLockVariableGuard& operator=(const SpinLockVariableGuard&) = delete;
    virtual ~SpinLockVariableGuard();

    std::int32_t* lockVariable;
    std::int32_t* ownerCell;
    bool acquired;
};

}  // namespace velk::templates::platform
