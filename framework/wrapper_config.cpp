// Configuration save and load of an instance (virtual operations 16 and 17).
#include "wrapper.h"

namespace velk::framework {

std::int32_t FgCqWrapper::saveConfig(FgLibraryHandle* /*libraryHandle*/, const char* path) {
    if (path == nullptr) return setLastError(ErrFileIo);
    return setLastError(ErrNotSupported);
}

std::int32_t FgCqWrapper::loadConfig(FgLibraryHandle* /*libraryHandle*/, const char* path) {
    if (path == nullptr) return setLastError(ErrFileNotFound);
    return setLastError(ErrNotSupported);
}

}  // namespace velk::framework
