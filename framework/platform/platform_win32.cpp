#include "platform.h"
#include "platform_internal.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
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

namespace {

// Opens an existing file for reading, letting others read, write, rename and
// delete it meanwhile (so that a save's replace is not refused while a load
// reads): the handle, or INVALID_HANDLE_VALUE. A directory does not open.
HANDLE openForReading(const std::string& path) {
    return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A file on a disk, not a pipe, a console or another device.
bool isDiskFile(HANDLE file) { return GetFileType(file) == FILE_TYPE_DISK; }

}  // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    contents.clear();
    const HANDLE file = openForReading(path);
    if (file == INVALID_HANDLE_VALUE) return FileRead::cannotOpen;
    FileRead result = FileRead::ok;
    LARGE_INTEGER size{};
    if (!isDiskFile(file)) {
        result = FileRead::notRegular;
    } else if (GetFileSizeEx(file, &size) == 0) {
        result = FileRead::failed;
    } else if (size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > maxBytes) {
        result = FileRead::tooLarge;
    } else {
        try {
            // No more than the size the file system reports, as on POSIX: a
            // file that grows under the read is read up to that size, one
            // that shrinks ends where it ends.
            contents.resize(static_cast<std::size_t>(size.QuadPart));
            std::size_t got = 0;
            while (got < contents.size()) {
                const std::size_t left = contents.size() - got;
                DWORD n = 0;
                if (ReadFile(file, contents.data() + got, static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30)), &n,
                             nullptr) == 0) {
                    result = FileRead::failed;
                    break;
                }
                if (n == 0) break;
                got += n;
            }
            contents.resize(got);
        } catch (...) {
            CloseHandle(file);
            contents.clear();
            throw;
        }
    }
    CloseHandle(file);
    if (result != FileRead::ok) contents.clear();
    return result;
}

bool isReadableRegularFile(const std::string& path) {
    const HANDLE file = openForReading(path);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool disk = isDiskFile(file);
    CloseHandle(file);
    return disk;
}

bool saveTargetOf(const std::string& path, std::string& target) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Nothing there yet (or a device name, which the open below tells).
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            target = path;
            return true;
        }
    }
    // A file the caller could not overwrite in place is not replaced either.
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return false;
    }
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool disk = isDiskFile(file);
    CloseHandle(file);
    if (!disk) return false;
    target = path;
    return true;
}

int createReplacementFile(const std::string& path, const std::string& /*like*/) {
    // Windows files carry no permission bits beyond read-only, which a
    // replaced file never has (saveTargetOf refuses it).
    const int descriptor =
        _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return errno == EEXIST ? -1 : -2;
    return descriptor;
}

std::FILE* writeStreamOf(int descriptor) { return _fdopen(descriptor, "wb"); }

int replaceFile(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0 ? 0 : -1;
}

int removeFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0 ? 0 : -1; }

}  // namespace velk::os
