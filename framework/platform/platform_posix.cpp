#include "platform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velk::os {

namespace {
thread_local int tLoadErrorCode = 0;
thread_local std::string tLoadErrorText;
}  // namespace

std::string nativeLibraryPath(const std::string& windowsPath) {
    std::string path = windowsPath;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    static constexpr char kDll[] = ".dll";
    constexpr std::size_t kDllLength = sizeof(kDll) - 1;
    if (path.size() >= kDllLength && strcasecmp(path.c_str() + path.size() - kDllLength, kDll) == 0) {
        path.replace(path.size() - kDllLength, kDllLength, ".so");
    }
    return path;
}

namespace {

// A library named without a directory is looked for beside the library that
// holds this code first (what the run path $ORIGIN asks for, made explicit so
// that it holds however dlopen learns its caller), then by the system search.
std::string besideThisLibrary(const std::string& name) {
    if (name.find('/') != std::string::npos) return {};
    static const int kAnchor = 0;
    Dl_info info{};
    if (dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr) return {};
    const std::string self = info.dli_fname;
    const std::size_t slash = self.find_last_of('/');
    if (slash == std::string::npos) return {};
    std::string candidate = self.substr(0, slash + 1) + name;
    return access(candidate.c_str(), F_OK) == 0 ? candidate : std::string();
}

}  // namespace

ModuleHandle loadLibrary(const std::string& windowsPath) {
    std::string path = nativeLibraryPath(windowsPath);
    if (std::string beside = besideThisLibrary(path); !beside.empty()) path = std::move(beside);
    ModuleHandle module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* text = dlerror();
        tLoadErrorCode = ENOENT;
        tLoadErrorText = text != nullptr ? text : "";
    } else {
        tLoadErrorCode = 0;
        tLoadErrorText.clear();
    }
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

int freeAndClearLibrary(ModuleHandle* cell) {
    if (cell == nullptr || *cell == nullptr) return 0;
    if (freeLibrary(*cell) != 0) return -1;
    *cell = nullptr;
    return 0;
}

int lastLoadErrorCode() { return tLoadErrorCode; }

std::string lastLoadErrorText() { return tLoadErrorText; }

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

std::uint32_t currentThreadId() { return static_cast<std::uint32_t>(syscall(SYS_gettid)); }

void cpuPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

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
