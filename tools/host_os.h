// The few operating-system services a host needs: loading a library,
// resolving its functions and the running executable's path. Shared by the
// command-line host, the tests and the benchmarks.
#pragma once

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>
#endif

#include <string>

namespace velk::host {

#if defined(_WIN32)
inline constexpr char kLibrarySuffix[] = ".dll";
inline constexpr char kPathListSeparator = ';';  // between the directories of a search path
#else
inline constexpr char kLibrarySuffix[] = ".so";
inline constexpr char kPathListSeparator = ':';
#endif

inline bool hasDirectory(const std::string& path) { return path.find_first_of("/\\") != std::string::npos; }

// Loads the library at `path`; null with `error` set on failure. On Windows
// the libraries it imports are looked for beside it first, as the run path
// $ORIGIN of our libraries asks for on Linux.
inline void* openLibrary(const std::string& path, std::string& error) {
#if defined(_WIN32)
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    const std::string absolute = length > 0 && length < sizeof full ? std::string(full, length) : path;
    HMODULE module = LoadLibraryExA(absolute.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr) error = "cannot load " + absolute + " (system error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void*>(module);
#else
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* text = dlerror();
        error = text != nullptr ? text : "cannot load " + path;
    }
    return module;
#endif
}

inline void* librarySymbol(void* library, const char* name) {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
#else
    return dlsym(library, name);
#endif
}

inline void closeLibrary(void* library) {
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(library));
#else
    dlclose(library);
#endif
}

template <class Function>
Function librarySymbolAs(void* library, const char* name) {
    return reinterpret_cast<Function>(librarySymbol(library, name));
}

// Directory of the running executable; "." when unknown.
inline std::string executableDirectory() {
#if defined(_WIN32)
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return ".";
    const std::string text(path, length);
#else
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string text(path, static_cast<std::size_t>(length));
#endif
    const std::size_t separator = text.find_last_of("/\\");
    return separator == std::string::npos ? "." : text.substr(0, separator);
}

}  // namespace velk::host
