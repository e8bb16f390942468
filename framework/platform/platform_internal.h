// Shared by the platform implementations; not part of the layer's interface.
#pragma once

#include <string>

namespace velk::os::detail {

// The platform's path separator.
#if defined(_WIN32)
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// Records the outcome of the calling thread's last library load (0 for a
// success), for lastLoadErrorCode.
void setLoadError(int code);

// A library named without a directory is looked for beside the library that
// holds the platform layer first: the path of `name` in the directory of
// `modulePath` when such a file exists, else empty.
std::string besideModule(const std::string& name, const std::string& modulePath);

}  // namespace velk::os::detail
