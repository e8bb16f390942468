#include "platform.h"
#include "platform_internal.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velk::os {

ModuleHandle loadLibrary(const std::string& windowsPath) {
    // Beside this library first: what the run path $ORIGIN asks for, made
    // explicit so that it holds however dlopen learns its caller; then the
    // system search.
    static const int kAnchor = 0;
    std::string path = nativeLibraryPath(windowsPath);
    if (std::string beside = detail::besideModule(path, modulePathOf(&kAnchor, false)); !beside.empty()) {
        path = std::move(beside);
    }
    ModuleHandle module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    detail::setLoadError(module == nullptr ? ENOENT : 0);
    return module;
}

int freeLibrary(ModuleHandle module) {
    if (module == nullptr) return -1;
    return dlclose(module) == 0 ? 0 : -1;
}

void* getSymbol(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) return nullptr;
    return dlsym(module, name);
}

std::string modulePathOf(const void* address, bool pinLibrary) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    std::string path = info.dli_fname;
    if (pinLibrary && !path.empty()) {
        // Taking a reference that is never released keeps the library loaded.
        (void)dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return path;
}

namespace {

// The kernel's id of the calling thread, asked once per thread: every lock
// records its holder, and a system call per enter would cost more than the
// work most locked calls do. A forked child's only thread asks again.
// Initial-exec like the load-error cells: no dynamic TLS block to allocate.
__attribute__((tls_model("initial-exec"))) thread_local std::uint32_t tCachedThreadId = 0;

void forgetThreadIdInChild() { tCachedThreadId = 0; }

const int kForkHandlerRegistered = pthread_atfork(nullptr, nullptr, forgetThreadIdInChild);

}  // namespace

std::uint32_t currentThreadId() {
    if (tCachedThreadId == 0) {
        (void)kForkHandlerRegistered;
        tCachedThreadId = static_cast<std::uint32_t>(syscall(SYS_gettid));
    }
    return tCachedThreadId;
}

CriticalSectionPrimitive::CriticalSectionPrimitive() = default;
CriticalSectionPrimitive::~CriticalSectionPrimitive() = default;
void CriticalSectionPrimitive::enter() { mutex_.lock(); }
void CriticalSectionPrimitive::leave() { mutex_.unlock(); }

RecursiveMutexPrimitive::RecursiveMutexPrimitive() = default;
RecursiveMutexPrimitive::~RecursiveMutexPrimitive() = default;
void RecursiveMutexPrimitive::enter() { mutex_.lock(); }
void RecursiveMutexPrimitive::leave() { mutex_.unlock(); }

ManualResetEvent::ManualResetEvent(bool signalled) : signalled_(signalled) {}
ManualResetEvent::~ManualResetEvent() = default;

void ManualResetEvent::set() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_ = true;
    }
    changed_.notify_all();
}

void ManualResetEvent::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = false;
}

void ManualResetEvent::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return signalled_; });
}

std::uint64_t tickCountMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

std::string temporaryDirectory() {
    // As on Windows, the environment names the directory and a fixed one
    // stands in when it does not.
    const char* directory = std::getenv("TMPDIR");
    std::string path = directory != nullptr && directory[0] != '\0' ? directory : "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

int createExclusiveFile(const std::string& path) {
    return open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

int closeFileDescriptor(int descriptor) { return close(descriptor) == 0 ? 0 : -1; }

}  // namespace velk::os
