// The POSIX calls that set and remove environment variables, for the tests
// of the Windows build, whose C runtime has _putenv_s instead.
#pragma once

#include <stdlib.h>

#if defined(_WIN32)
inline int setenv(const char* name, const char* value, int overwrite) {
    if (overwrite == 0 && getenv(name) != nullptr) return 0;
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) { return _putenv_s(name, "") == 0 ? 0 : -1; }
#endif
