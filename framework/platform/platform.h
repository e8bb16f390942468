// The operating-system services the framework uses. Nothing above this layer
// includes an OS header. Library names and paths are given in the Windows
// form the applets are written against ("pentaro.dll", "dir\\bin\\x.dll");
// the layer maps them to the host platform's form.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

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

}  // namespace velk::os
