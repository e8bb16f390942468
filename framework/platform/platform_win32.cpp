#include "platform.h"
#include "platform_internal.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdint>

namespace velk::os {

namespace {

std::string moduleFileName(HMODULE module) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    if (length == 0 || length >= sizeof path) return {};
    return std::string(path, length);
}

CRITICAL_SECTION* asSection(unsigned char* storage) { return reinterpret_cast<CRITICAL_SECTION*>(storage); }

}  // namespace

ModuleHandle loadLibrary(const std::string& windowsPath) {
    static const int kAnchor = 0;
    const std::string path = nativeLibraryPath(windowsPath);
    HMODULE module = nullptr;
    if (const std::string beside = detail::besideModule(path, modulePathOf(&kAnchor, false)); !beside.empty()) {
        // Without the altered search path the libraries this one imports
        // would be looked for beside the executable, not beside it.
        module = LoadLibraryExA(beside.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    } else {
        module = LoadLibraryA(path.c_str());
    }
    detail::setLoadError(module == nullptr ? static_cast<int>(GetLastError()) : 0);
    return reinterpret_cast<ModuleHandle>(module);
}

int freeLibrary(ModuleHandle module) {
    if (module == nullptr) return -1;
    return FreeLibrary(static_cast<HMODULE>(module)) != 0 ? 0 : -1;
}

void* getSymbol(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

std::string modulePathOf(const void* address, bool pinLibrary) {
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                        (pinLibrary ? GET_MODULE_HANDLE_EX_FLAG_PIN : GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
    HMODULE module = nullptr;
    if (GetModuleHandleExA(flags, static_cast<LPCSTR>(address), &module) == 0) return {};
    return moduleFileName(module);
}

std::uint32_t currentThreadId() { return static_cast<std::uint32_t>(GetCurrentThreadId()); }

static_assert(sizeof(CRITICAL_SECTION) <= 40 && alignof(CRITICAL_SECTION) <= 8,
              "the critical section fits the storage the header reserves");

CriticalSectionPrimitive::CriticalSectionPrimitive() : section_{} { InitializeCriticalSection(asSection(section_)); }
CriticalSectionPrimitive::~CriticalSectionPrimitive() { DeleteCriticalSection(asSection(section_)); }
void CriticalSectionPrimitive::enter() { EnterCriticalSection(asSection(section_)); }
void CriticalSectionPrimitive::leave() { LeaveCriticalSection(asSection(section_)); }

RecursiveMutexPrimitive::RecursiveMutexPrimitive() : handle_(CreateMutexA(nullptr, FALSE, nullptr)) {}
RecursiveMutexPrimitive::~RecursiveMutexPrimitive() {
    if (handle_ != nullptr) CloseHandle(handle_);
}
void RecursiveMutexPrimitive::enter() { WaitForSingleObject(handle_, INFINITE); }
void RecursiveMutexPrimitive::leave() { ReleaseMutex(handle_); }

ManualResetEvent::ManualResetEvent(bool signalled)
    : handle_(CreateEventA(nullptr, TRUE, signalled ? TRUE : FALSE, nullptr)) {}
ManualResetEvent::~ManualResetEvent() {
    if (handle_ != nullptr) CloseHandle(handle_);
}
void ManualResetEvent::set() { SetEvent(handle_); }
void ManualResetEvent::reset() { ResetEvent(handle_); }
void ManualResetEvent::wait() { WaitForSingleObject(handle_, INFINITE); }

std::uint64_t tickCountMilliseconds() { return GetTickCount(); }

std::string temporaryDirectory() {
    char path[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof path, path);
    if (length == 0 || length >= sizeof path) return {};
    std::string directory(path, length);
    if (directory.back() != '\\' && directory.back() != '/') directory += '\\';
    return directory;
}

int createExclusiveFile(const std::string& path) {
    return _open(path.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

int closeFileDescriptor(int descriptor) { return _close(descriptor) == 0 ? 0 : -1; }

}  // namespace velk::os
