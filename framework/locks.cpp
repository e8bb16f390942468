/*
 * Implements the framework's locks and their scoped guards: a checked lock over a critical
 * section, a recursive mutex, a writer-preferring reader/writer lock built from two manual-reset
 * events and a counter mutex, and a spin lock over a shared int32 cell. Each guard takes its lock
 * in its constructor and releases it in its destructor while its held flag is set.
 */
#include "locks.h"

#include <atomic>
#include <stdexcept>

#include "logging.h"

namespace velk::templates::patterns {

GenericLock::~GenericLock() { checkNotHeldOnDestruction(); }

bool GenericLock::isHeldByCurrentThread() const {
    return locked_ && owner_.load(std::memory_order_relaxed) == os::currentThreadId();
}

void GenericLock::checkNotHeldOnDestruction() noexcept {
    // Because `checked_` is set on the first call, the report is made at most once, although both
    // CriticalSection's destructor and the base destructor call this.
    if (checked_) return;
    checked_ = true;
    if (!locked_) return;
    try {
        tools::logging::logAt(tools::logging::Logging::instance()->getLogger("velk.locks"), 6,
                              [] { return std::string("GenericLock object destroyed with lock still held"); });
    } catch (...) {
        // A report that cannot be made (no memory) is dropped.
    }
}

void GenericLock::enter() {
    // The primitive is taken first. If the flag already says locked, the primitive let the holder
    // in again, so that extra acquisition is undone before throwing and the original hold stays
    // intact.
    doEnter();
    if (locked_) {
        doLeave();
        throw std::logic_error("GenericLock object got lock but is already marked as locked");
    }
    locked_ = true;
    owner_.store(os::currentThreadId(), std::memory_order_relaxed);
}

void GenericLock::leave() {
    if (!locked_) throw std::logic_error("GenericLock::leave() called with lock not held");
    // The flag and owner are cleared while the primitive is still held, so a thread that acquires
    // next does not have its own values overwritten.
    locked_ = false;
    owner_.store(0, std::memory_order_relaxed);
    doLeave();
}

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock) : Guard(lock), deleteLock_(deleteLock) {
    lock->enter();
}

GenericLockGuard::~GenericLockGuard() {
    if (held_) object_->leave();
    if (deleteLock_ && object_ != nullptr) delete object_;
}

}  // namespace velk::templates::patterns

namespace velk::templates::platform {

CriticalSection::~CriticalSection() {
    // The primitive goes first when this thread holds it; a mutex another
    // thread holds is not this thread's to unlock. Either way a lock
    // destroyed while held is reported.
    if (isHeldByCurrentThread()) section_.leave();
    checkNotHeldOnDestruction();
}

int RecursiveMutex::enter() {
    mutex_.enter();
    return 0;
}

int RecursiveMutex::leave() {
    mutex_.leave();
    return 1;
}

ReadWriteLock::ReadWriteLock() : noReaders_(true), noWriter_(true) {}

// noWriter_ only wakes the reader. The real test is made under counters_, where a waiting writer
// also turns readers away, so the loop goes round again.
void ReadWriteLock::lockRead() {
    for (;;) {
        noWriter_.wait();
        std::lock_guard<std::mutex> lock(counters_);
        if (!writerActive_ && waitingWriters_ == 0) {
            ++readers_;
            noReaders_.reset();
            return;
        }
    }
}

void ReadWriteLock::lockWrite() {
    {
        std::lock_guard<std::mutex> lock(counters_);
        // Counting itself as waiting before the loop is what stops new readers while this writer
        // waits.
        ++waitingWriters_;
    }
    for (;;) {
        noReaders_.wait();
        noWriter_.wait();
        std::lock_guard<std::mutex> lock(counters_);
        if (readers_ == 0 && !writerActive_) {
            --waitingWriters_;
            writerActive_ = true;
            noWriter_.reset();
            return;
        }
    }
}

void ReadWriteLock::unlock() {
    std::lock_guard<std::mutex> lock(counters_);
    // One unlock serves both modes: an active writer flag means the caller is the writer,
    // otherwise it is one of the readers.
    if (writerActive_) {
        writerActive_ = false;
        noWriter_.set();
    } else {
        --readers_;
        if (readers_ == 0) noReaders_.set();
    }
}

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex* mutex) : Guard(mutex) { mutex->enter(); }

RecursiveMutexGuard::~RecursiveMutexGuard() {
    if (held_) object_->leave();
}

ReadWriteLockGuard::ReadWriteLockGuard(ReadWriteLock* lock, int mode) : Guard(lock), mode_(mode) {
    if (mode_ == kRead) {
        lock->lockRead();
    } else {
        lock->lockWrite();
    }
}

ReadWriteLockGuard::~ReadWriteLockGuard() {
    if (held_) object_->unlock();
}

SpinLockVariableGuard::SpinLockVariableGuard(std::int32_t* lockVariable_, std::int32_t* ownerCell_)
    : lockVariable(lockVariable_), ownerCell(ownerCell_), acquired(false) {
    // When the owner cell already holds this thread's id, `acquired` stays false, so this guard's
    // destructor leaves the lock to the outer guard.
    const auto self = static_cast<std::int32_t>(os::currentThreadId());
    if (ownerCell != nullptr && std::atomic_ref<std::int32_t>(*ownerCell).load() == self) {
        return;  // this thread already holds the lock
    }
    std::atomic_ref<std::int32_t> variable(*lockVariable);
    for (;;) {
        std::int32_t expected = 0;
        if (variable.compare_exchange_strong(expected, 1, std::memory_order_seq_cst)) break;
        os::cpuPause();
    }
    if (ownerCell != nullptr) std::atomic_ref<std::int32_t>(*ownerCell).store(self);
    acquired = true;
}

SpinLockVariableGuard::~SpinLockVariableGuard() {
    if (!acquired) return;
    // The owner is cleared before the variable is freed, so the id of a thread that takes the lock
    // next is not wiped.
    if (ownerCell != nullptr) std::atomic_ref<std::int32_t>(*ownerCell).store(0);
    std::atomic_ref<std::int32_t>(*lockVariable).exchange(0, std::memory_order_seq_cst);
}

}  // namespace velk::templates::platform
