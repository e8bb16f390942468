// The operating-system services the framework uses. Nothing above this layer
// includes an OS header. Library names and paths are given in the Windows
// form the applets are written against ("pentaro.dll", "dir\\bin\\x.dll");
// the layer maps them to the host platform's form.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace velk::os {

using ModuleHandle = void*;

// Maps a Windows-style library path to the platform's: separators become the
// platform's and a ".dll" extension the platform's shared-library extension.
std::string nativeLibraryPath(const std::string& windowsPath);

// Loads a library (Windows-style name or path); null on failure, with the
// platform's error code available from lastLoadErrorCode.
ModuleHandle loadLibrary(const std::string& windowsPath);
// 0 on success, -1 on failure.
int freeLibrary(ModuleHandle module);
void* getSymbol(ModuleHandle module, const char* name);
// Frees the module held by a handle cell: 0 and the cell cleared on success
// (also for a null cell), -1 and the cell kept on failure.
int lastLoadErrorCode();

// Full path of the library that contains `address`; empty when unknown. With
// pinLibrary the library is kept loaded until the process ends.
std::string modulePathOf(const void* address, bool pinLibrary);

std::uint32_t currentThreadId();
void cpuPause();

// The primitives the framework's locks are built on. Their state lives inside
// the object (a Win32 object only by handle or as opaque bytes), so that the
// header needs no OS header.

// A re-entrant lock for threads of one process (a Win32 critical section).
class CriticalSectionPrimitive {
public:
    CriticalSectionPrimitive();
    ~CriticalSectionPrimitive();
    CriticalSectionPrimitive(const CriticalSectionPrimitive&) = delete;
    CriticalSectionPrimitive& operator=(const CriticalSectionPrimitive&) = delete;
    void enter();
    void leave();

private:
#if defined(_WIN32)
    // Large enough for a CRITICAL_SECTION on 64-bit Windows.
    alignas(8) unsigned char section_[40];
#else
    std::recursive_mutex mutex_;
#endif
};

// A re-entrant mutex held by a thread (a Win32 mutex object).
class RecursiveMutexPrimitive {
public:
    RecursiveMutexPrimitive();
    ~RecursiveMutexPrimitive();
    RecursiveMutexPrimitive(const RecursiveMutexPrimitive&) = delete;
    RecursiveMutexPrimitive& operator=(const RecursiveMutexPrimitive&) = delete;
    void enter();
    void leave();

private:
#if defined(_WIN32)
    void* handle_;
#else
    std::recursive_mutex mutex_;
#endif
};

// An event that stays signalled until it is reset (a Win32 manual-reset
// event).
class ManualResetEvent {
public:
    explicit ManualResetEvent(bool signalled);
    ~ManualResetEvent();
    ManualResetEvent(const ManualResetEvent&) = delete;
    ManualResetEvent& operator=(const ManualResetEvent&) = delete;
    void set();
    void reset();
    void wait();

private:
#if defined(_WIN32)
    void* handle_;
#else
    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_;
#endif
};

// Milliseconds since an unspecified start, like the system tick count.
std::uint64_t tickCountMilliseconds();
// The system's temporary directory with a trailing separator; empty when the
// system names none.
std::string temporaryDirectory();
// Creates a new file that must not exist yet, readable and writable by its
// owner only, and opens it for reading and writing: the descriptor, or -1.
int createExclusiveFile(const std::string& path);
// 0, or -1 when the descriptor could not be closed.
int closeFileDescriptor(int descriptor);

// ---- files the framework loads and saves ------------------------------------
// Only regular files are read or replaced: a FIFO, a device or a directory
// would block a load or save for ever, or never end.

enum class FileRead { ok, cannotOpen, notRegular, tooLarge, failed };
// Reads the whole file into `contents`: opened without blocking, then read
// only when it is a regular file of at most `maxBytes` bytes, and then no
// more than the size the file system reports for it (a regular file that
// reports 0 bytes, such as a kernel log whose read would block, reads as
// empty). On failure `contents` is empty.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents);
// True when `path` is a regular file that opens for reading (tested without
// blocking).
bool isReadableRegularFile(const std::string& path);
// The file a save writes to replace its target, made in the target's
// directory. The target is the file a save to a path names: the end of the
// chain of symbolic links that starts at the path (the path itself when it
// is no link), which need not exist yet. A link is followed only where the
// system's own open would follow it, whatever the machine's setting: a link
// in a sticky directory that every user may write only when the saver or
// the directory's owner owns it. The file is created readable and writable
// by the saver only; once complete it takes the target's permissions and,
// where the saver may set them, its owner and group (a new target's are
// those of a new file; a change the file system refuses leaves the file as
// that file system makes it), reaches the disk, and is renamed over the
// target in one step, so that a reader opens the old file or the new one,
// whole. On Windows it keeps the target's owner where the saver may set it,
// its access list and its attributes. The temporary name is short and
// relative to the directory: it never makes a save fail that the target's
// own name allows.
class ReplacementFile {
public:
    ReplacementFile() = default;
    ~ReplacementFile() { discard(); }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Finds the target of a save to `path`, opens its directory and, when
    // `unnamed` is set and the system can, creates the file there without a
    // name until it is complete, so that a save killed part-way leaves
    // nothing. The path is resolved as the system's open resolves it. False
    // when the target is something other than a regular file, a file the
    // caller may not write, or reached through a link that may not be
    // followed or links that loop, when the path is longer than the system
    // opens, or when its directory does not open: nothing is made then.
    bool begin(const std::string& path, bool unnamed);
    // Creates the file under `name` in the target's directory when begin made
    // none: 0; -1 when that name is taken; -2 when no file can be made.
    int create(const std::string& name);
    // The write stream once the file exists, else null.
    std::FILE* stream() const { return stream_; }
    bool isNamed() const { return !temporaryName_.empty(); }
    // Flushes what was written to the disk, with the target's permissions,
    // owner and group: false when the data did not reach it.
    bool complete();
    // Gives the complete unnamed file the name `name`: 0; -1 when that name
    // is taken; -2 when it cannot be named.
    int nameAs(const std::string& name);
    // Closes the complete named file and renames it over the target, then
    // flushes the directory: true when the target now holds the file.
    bool replace();
    // Closes the file and removes it unless it replaced the target.
    void discard();

private:
    std::FILE* stream_ = nullptr;
    std::string temporaryName_;
#if defined(_WIN32)
    void* handle_ = nullptr;
    std::wstring directory_;  // the long-path form, with its separator
    std::wstring target_;
    // What the replacement takes from an existing target: its security
    // descriptor (owner, group and access list; empty when it could not be
    // read, and the replacement then stays private) and its attributes.
    bool targetExists_ = false;
    std::vector<unsigned char> targetSecurity_;
    unsigned long targetAttributes_ = 0;
#else
    int directory_ = -1;
    int descriptor_ = -1;
    std::string targetName_;
    bool targetExists_ = false;
    unsigned targetMode_ = 0;
    unsigned targetOwner_ = 0;
    unsigned targetGroup_ = 0;
#endif
};

}  // namespace velk::os
