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

namespace {

// Opens `path` for reading without blocking (a FIFO without a writer would
// block the open) and keeps the descriptor only for a regular file, made
// blocking again for the reads: the descriptor, or -1 with `result` saying
// why not.
int openRegularFile(const std::string& path, FileRead& result, struct stat& status) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        result = FileRead::cannotOpen;
        return -1;
    }
    result = FileRead::ok;
    if (fstat(descriptor, &status) != 0) {
        result = FileRead::failed;
    } else if (!S_ISREG(status.st_mode)) {
        result = FileRead::notRegular;
    } else {
        const int flags = fcntl(descriptor, F_GETFL);
        if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) result = FileRead::failed;
    }
    if (result == FileRead::ok) return descriptor;
    close(descriptor);
    return -1;
}

}  // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    contents.clear();
    FileRead result = FileRead::ok;
    struct stat status {};
    const int descriptor = openRegularFile(path, result, status);
    if (descriptor < 0) return result;
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        result = FileRead::tooLarge;
    } else {
        try {
            // No more than the size the file system reports: some regular
            // files (kernel logs, other special files) report 0 bytes and
            // block or never end when read; they read as empty. A file that
            // shrinks under the read ends where it ends.
            contents.resize(static_cast<std::size_t>(status.st_size));
            std::size_t got = 0;
            while (got < contents.size()) {
                const ssize_t n = read(descriptor, contents.data() + got, contents.size() - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    result = FileRead::failed;
                    break;
                }
                if (n == 0) break;
                got += static_cast<std::size_t>(n);
            }
            contents.resize(got);
        } catch (...) {
            close(descriptor);
            contents.clear();
            throw;
        }
    }
    close(descriptor);
    if (result != FileRead::ok) contents.clear();
    return result;
}

bool isReadableRegularFile(const std::string& path) {
    FileRead result = FileRead::ok;
    struct stat status {};
    const int descriptor = openRegularFile(path, result, status);
    if (descriptor < 0) return false;
    close(descriptor);
    return true;
}

bool saveTargetOf(const std::string& path, std::string& target) {
    // As many links as the system itself follows in one path.
    constexpr int kMostLinks = 40;
    std::string current = path;
    for (int link = 0; link <= kMostLinks; ++link) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0) {
            // Nothing there yet: the save creates it (a dangling link's file too).
            if (errno != ENOENT) return false;
            target = current;
            return true;
        }
        if (S_ISLNK(status.st_mode)) {
            std::string next(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
            const ssize_t length = readlink(current.c_str(), next.data(), next.size());
            if (length <= 0 || static_cast<std::size_t>(length) >= next.size()) return false;
            next.resize(static_cast<std::size_t>(length));
            // A relative link names its file from the link's own directory.
            if (next.front() != '/') {
                const std::size_t slash = current.find_last_of('/');
                if (slash != std::string::npos) next = current.substr(0, slash + 1) + next;
            }
            current = std::move(next);
            continue;
        }
        // A file the caller could not overwrite in place is not replaced either.
        if (!S_ISREG(status.st_mode) || access(current.c_str(), W_OK) != 0) return false;
        target = current;
        return true;
    }
    return false;
}

int createReplacementFile(const std::string& path, const std::string& like) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0) return errno == EEXIST ? -1 : -2;
    // The file it replaces keeps its permissions (a new one gets the umask's).
    struct stat status {};
    if (stat(like.c_str(), &status) == 0) (void)fchmod(descriptor, status.st_mode & 0777);
    return descriptor;
}

std::FILE* writeStreamOf(int descriptor) { return fdopen(descriptor, "wb"); }

int replaceFile(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

int removeFile(const std::string& path) { return unlink(path.c_str()) == 0 ? 0 : -1; }

}  // namespace velk::os
