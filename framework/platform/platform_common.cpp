// The parts of the platform layer that are the same on every platform.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform.h"
#include "platform_internal.h"

namespace velk::os {

namespace {

#if defined(_WIN32)
constexpr char kForeignSeparator = '/';
constexpr std::string_view kLibrarySuffix = ".dll";
#else
constexpr char kForeignSeparator = '\\';
constexpr std::string_view kLibrarySuffix = ".so";
#endif

// Initial-exec: the few bytes come from the static TLS space the loader
// keeps for libraries opened at run time, so no dynamic TLS block is made
// for an applet.
#if defined(_WIN32)
#define VELK_TLS_MODEL
#else
#define VELK_TLS_MODEL __attribute__((tls_model("initial-exec")))
#endif
VELK_TLS_MODEL thread_local int tLoadErrorCode = 0;

bool endsWithIgnoringCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}

}  // namespace

namespace detail {

void setLoadError(int code) { tLoadErrorCode = code; }

std::string besideModule(const std::string& name, const std::string& modulePath) {
    if (name.find(kSeparator) != std::string::npos) return {};
    const std::size_t separator = modulePath.find_last_of(kSeparator);
    if (separator == std::string::npos) return {};
    std::string candidate = modulePath.substr(0, separator + 1) + name;
    std::error_code error;
    return std::filesystem::exists(candidate, error) ? candidate : std::string();
}

}  // namespace detail

std::string nativeLibraryPath(const std::string& windowsPath) {
    std::string path = windowsPath;
    std::replace(path.begin(), path.end(), kForeignSeparator, detail::kSeparator);
    static constexpr std::string_view kDll = ".dll";
    if (endsWithIgnoringCase(path, kDll)) path.replace(path.size() - kDll.size(), kDll.size(), kLibrarySuffix);
    return path;
}

int lastLoadErrorCode() { return tLoadErrorCode; }

void cpuPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace velk::os
