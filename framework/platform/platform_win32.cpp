#include "platform.h"
#include "platform_internal.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

namespace {

std::wstring widened(const std::string& text) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The text in the code page the callers' paths use; false when a character
// has no form there.
bool narrowed(const std::wstring& wide, std::string& text) {
    BOOL lossy = FALSE;
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, &lossy);
    if (length <= 0 || lossy) return false;
    text.assign(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
    return true;
}

// The full path in its long form ("\\?\"), which MAX_PATH does not bound:
// a temporary name longer than the target's then fits wherever the target's
// own path does. Empty when the path has no full form.
std::wstring longPathOf(const std::wstring& path) {
    static const std::wstring kLong = L"\\\\?\\";
    if (path.compare(0, kLong.size(), kLong) == 0) return path;
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return {};
    full.resize(length);
    // A device's path (\\.\NUL) stays as it is; a share's
    // (\\server\share) takes the UNC form.
    if (full.compare(0, 4, L"\\\\.\\") == 0) return full;
    if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return kLong + full;
}

// The access a rename is refused while another handle holds the file.
bool heldByAnotherHandle(DWORD error) { return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION; }

// How long a replace waits for other handles to close the target, and
// between attempts.
constexpr DWORD kReplaceWaitMilliseconds = 2000;
constexpr DWORD kReplaceRetryMilliseconds = 5;

// The rename by handle that takes flags (Windows 10 from 1709), which the
// headers name only for newer targets.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

// The file a save to `path` replaces: the end of the chain of links that
// starts at `path` (`path` itself when it is no link), which need not exist
// yet. False when that is something other than a regular file or a file the
// caller may not write.
bool saveTargetOf(const std::string& path, std::string& target) {
    std::wstring file = longPathOf(widened(path));
    if (file.empty()) return false;
    DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Nothing there yet (or a device name, which the open below tells).
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            target = path;
            return true;
        }
    }
    // Opened with the links followed to their end: the file they name is
    // the target.
    const HANDLE handle = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool disk = isDiskFile(handle);
    const bool linked = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (disk && linked) {
        constexpr DWORD kForm = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
        const DWORD size = GetFinalPathNameByHandleW(handle, nullptr, 0, kForm);
        std::wstring final(size, L'\0');
        const DWORD length = size == 0 ? 0 : GetFinalPathNameByHandleW(handle, final.data(), size, kForm);
        final.resize(length < size ? length : 0);
        disk = !final.empty();
        file = std::move(final);
        if (disk) attributes = GetFileAttributesW(file.c_str());
    }
    CloseHandle(handle);
    // A file the caller could not overwrite in place is not replaced either.
    if (!disk || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return false;
    }
    if (linked) return narrowed(file, target);
    target = path;
    return true;
}

// The attributes a replacement takes from its target. Archive is not among
// them: the saved file has changed since any backup, so it is always set.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The security descriptor (owner, group and access list) of the file at
// `path`, self-relative; empty when it cannot be read.
std::vector<unsigned char> securityOf(const std::wstring& path) {
    std::vector<unsigned char> bytes;
    const HANDLE file = CreateFileW(path.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    constexpr SECURITY_INFORMATION kParts =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    if (GetSecurityInfo(file, SE_FILE_OBJECT, kParts, nullptr, nullptr, nullptr, nullptr, &descriptor) ==
            ERROR_SUCCESS &&
        descriptor != nullptr) {
        const auto* start = static_cast<const unsigned char*>(descriptor);
        bytes.assign(start, start + GetSecurityDescriptorLength(descriptor));
    }
    if (descriptor != nullptr) LocalFree(descriptor);
    CloseHandle(file);
    return bytes;
}

// A security descriptor that lets only the saver's own user at a file, with
// the access list it points to.
struct PrivateSecurity {
    SECURITY_DESCRIPTOR descriptor{};
    std::vector<unsigned char> list;
};

bool makePrivateSecurity(PrivateSecurity& security) {
    HANDLE token = nullptr;
    if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) == 0 &&
        OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) == 0) {
        return false;
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    const bool known = size != 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size) != 0;
    CloseHandle(token);
    if (!known) return false;
    const PSID sid = reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
    security.list.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid));
    auto* list = reinterpret_cast<ACL*>(security.list.data());
    return InitializeAcl(list, static_cast<DWORD>(security.list.size()), ACL_REVISION) != 0 &&
           AddAccessAllowedAce(list, ACL_REVISION, FILE_ALL_ACCESS, sid) != 0 &&
           InitializeSecurityDescriptor(&security.descriptor, SECURITY_DESCRIPTOR_REVISION) != 0 &&
           SetSecurityDescriptorDacl(&security.descriptor, TRUE, list, FALSE) != 0 &&
           SetSecurityDescriptorControl(&security.descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED) != 0;
}

// Gives the open file the access list of `security` (inheriting from its
// directory as the target did, or not), then its owner and group where the
// saver may set them. What the system refuses the file goes without: it
// stays as private as it was made.
void takeSecurity(HANDLE file, std::vector<unsigned char>& security) {
    const PSECURITY_DESCRIPTOR descriptor = security.data();
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted) != 0 && present &&
        GetSecurityDescriptorControl(descriptor, &control, &revision) != 0) {
        const SECURITY_INFORMATION inheritance = (control & SE_DACL_PROTECTED) != 0
                                                     ? PROTECTED_DACL_SECURITY_INFORMATION
                                                     : UNPROTECTED_DACL_SECURITY_INFORMATION;
        (void)SetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance, nullptr, nullptr, list,
                              nullptr);
    }
    PSID owner = nullptr;
    if (GetSecurityDescriptorOwner(descriptor, &owner, &defaulted) != 0 && owner != nullptr) {
        (void)SetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, owner, nullptr, nullptr, nullptr);
    }
    PSID group = nullptr;
    if (GetSecurityDescriptorGroup(descriptor, &group, &defaulted) != 0 && group != nullptr) {
        (void)SetSecurityInfo(file, SE_FILE_OBJECT, GROUP_SECURITY_INFORMATION, nullptr, group, nullptr, nullptr);
    }
}

}  // namespace

bool ReplacementFile::begin(const std::string& path, bool /*unnamed*/) {
    // Windows has no unnamed files: the file is named from the start.
    discard();
    std::string target;
    if (!saveTargetOf(path, target)) return false;
    target_ = longPathOf(widened(target));
    const std::size_t separator = target_.find_last_of(L'\\');
    if (separator == std::wstring::npos) return false;
    directory_ = target_.substr(0, separator + 1);
    // What the replacement takes from the target, read before anything is
    // written.
    const DWORD attributes = GetFileAttributesW(target_.c_str());
    targetExists_ = attributes != INVALID_FILE_ATTRIBUTES;
    targetAttributes_ = targetExists_ ? attributes & kKeptAttributes : 0;
    if (targetExists_) targetSecurity_ = securityOf(target_);
    return true;
}

int ReplacementFile::create(const std::string& name) {
    if (target_.empty() || stream_ != nullptr) return -2;
    // Shared with no one while it is written; DELETE for the rename by handle.
    // The replacement of an existing file is its saver's alone until it
    // takes the target's owner and access list: a new file has its
    // directory's from the start, as the target will.
    DWORD access = GENERIC_WRITE | DELETE;
    PrivateSecurity security;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    if (targetExists_) {
        if (!makePrivateSecurity(security)) return -2;
        attributes.lpSecurityDescriptor = &security.descriptor;
        access |= READ_CONTROL | WRITE_DAC | WRITE_OWNER;
    }
    const HANDLE handle = CreateFileW((directory_ + widened(name)).c_str(), access, 0, &attributes, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? -1 : -2;
    }
    temporaryName_ = name;
    handle_ = handle;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        handle_ = nullptr;
        discard();
        return -2;
    }
    stream_ = _fdopen(descriptor, "wb");
    if (stream_ == nullptr) {
        _close(descriptor);
        handle_ = nullptr;
        discard();
        return -2;
    }
    return 0;
}

bool ReplacementFile::complete() {
    if (stream_ == nullptr || std::fflush(stream_) != 0) return false;
    if (targetExists_) {
        // The target's owner, access list and attributes, as the system lets
        // the saver set them. Read-only is never among the attributes: a
        // replaced file never has it (saveTargetOf refuses it).
        if (!targetSecurity_.empty()) takeSecurity(handle_, targetSecurity_);
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = targetAttributes_ | FILE_ATTRIBUTE_ARCHIVE;
        (void)SetFileInformationByHandle(handle_, FileBasicInfo, &basic, sizeof basic);
    }
    return FlushFileBuffers(handle_) != 0;
}

int ReplacementFile::nameAs(const std::string& /*name*/) { return isNamed() ? 0 : -2; }

bool ReplacementFile::replace() {
    if (stream_ == nullptr || !isNamed()) return false;
    // The system's POSIX rename by handle replaces a target that others hold
    // open with delete sharing, as a rename does on Linux. Where it is not
    // supported, the file is closed and moved by name.
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + target_.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->Flags = FILE_RENAME_FLAG_POSIX_SEMANTICS | FILE_RENAME_FLAG_REPLACE_IF_EXISTS;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(target_.size() * sizeof(wchar_t));
    std::copy(target_.begin(), target_.end(), rename->FileName);
    rename->FileName[target_.size()] = L'\0';
    bool byHandle = true;
    bool replaced = false;
    // A replace refused only because another handle holds the target (a
    // load reading it, another save's rename) is tried again for a while.
    const DWORD start = GetTickCount();
    for (;;) {
        if (byHandle) {
            replaced = SetFileInformationByHandle(handle_, kFileRenameInfoEx, rename,
                                                  static_cast<DWORD>(buffer.size())) != 0;
            const DWORD error = replaced ? ERROR_SUCCESS : GetLastError();
            if (!replaced && !heldByAnotherHandle(error)) {
                byHandle = false;
                const bool closed = std::fclose(stream_) == 0;
                stream_ = nullptr;
                handle_ = nullptr;
                if (!closed) return false;
                continue;
            }
        } else {
            replaced = MoveFileExW((directory_ + widened(temporaryName_)).c_str(), target_.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
            if (!replaced && !heldByAnotherHandle(GetLastError())) return false;
        }
        if (replaced || GetTickCount() - start >= kReplaceWaitMilliseconds) break;
        Sleep(kReplaceRetryMilliseconds);
    }
    if (!replaced) return false;
    temporaryName_.clear();
    if (stream_ != nullptr) {
        // Renamed already: the file stands whatever the close answers.
        std::fclose(stream_);
        stream_ = nullptr;
        handle_ = nullptr;
    }
    return true;
}

void ReplacementFile::discard() {
    if (stream_ != nullptr) std::fclose(stream_);
    stream_ = nullptr;
    handle_ = nullptr;
    if (isNamed()) DeleteFileW((directory_ + widened(temporaryName_)).c_str());
    temporaryName_.clear();
    directory_.clear();
    target_.clear();
    targetExists_ = false;
    targetSecurity_.clear();
    targetAttributes_ = 0;
}

}  // namespace velk::os
