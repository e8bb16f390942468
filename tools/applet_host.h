// Loads an applet library and resolves its 32 exports, for hosts: the
// command-line host, the tests and the benchmarks.
#pragma once

#include <string>

#include "host_os.h"
#include "velk/fg_applet.h"

namespace velk::host {

// Holds one function pointer per applet export. All pointers are null until load resolves them.
struct AppletApi {
// A single name list drives both declaration and resolution, so a name added here gets a field and
// a lookup. Each name must be declared at global scope in velk/fg_applet.h.
#define VELK_APPLET_EXPORTS(X)                                                                                      \
    X(Fg_AcquireEx) X(Fg_AllocShading) X(Fg_FreeGrabber) X(Fg_FreeShading) X(Fg_freeParameterStringWithType)      \
    X(Fg_getAppletId) X(Fg_getEventMask) X(Fg_getEventName) X(Fg_getLastErrorNumber)                              \
    X(Fg_getLastPicNumberBlockingEx) X(Fg_getLastPicNumberEx) X(Fg_getNrOfParameter) X(Fg_getParameterId)         \
    X(Fg_getParameterIdByName) X(Fg_getParameterInfo) X(Fg_getParameterInfoXML) X(Fg_getParameterName)           \
    X(Fg_getParameterWithType) X(Fg_getStatusEx) X(Fg_loadConfig) X(Fg_saveConfig) X(Fg_setParameterWithType)     \
    X(Fg_stopAcquireEx) X(Info) X(Shad_FreeAccess) X(Shad_GetAccess) X(Shad_GetMaxLine)                           \
    X(Shad_SetFixedPatternNoiseLine) X(Shad_SetMultValueLine) X(Shad_SetSubValueLine) X(Shad_WriteActLine)        \
    X(Std_entry)
// Taking decltype of the global function's address gives each field exactly the pointer type of
// the header's declaration.
#define VELK_DECLARE_EXPORT(name) decltype(&::name) name = nullptr;
    VELK_APPLET_EXPORTS(VELK_DECLARE_EXPORT)
#undef VELK_DECLARE_EXPORT

    void* module = nullptr;
    // Holds openLibrary's message, or "missing export NAME" when resolution stops.
    std::string error;

    // Loads the library at `path`; false with `error` set when it cannot be
    // loaded or lacks an export.
    bool load(const std::string& path) {
        // On failure, openLibrary fills `error` and returns null, and load reports false with
        // module still null.
        module = openLibrary(path, error);
        if (module == nullptr) return false;
// Resolution follows the list order and returns false at the first missing export. The module
// stays open and set, which is how fghost tells a non-applet library from one that failed to open.
#define VELK_RESOLVE_EXPORT(name)                                                   \
    name = librarySymbolAs<decltype(name)>(module, #name);                          \
    if (name == nullptr) {                                                           \
        error = "missing export " #name;                                            \
        return false;                                                                \
    }
        VELK_APPLET_EXPORTS(VELK_RESOLVE_EXPORT)
#undef VELK_RESOLVE_EXPORT
        return true;
    }
};

// Name of an error code ("ErrOutOfRange"), or null for codes without one.
inline const char* errorName(int code) {
    // Maps each named error code to its spelling. Any other code gives null, and callers such as
    // fghost's reportError then print their own fallback text.
    switch (code) {
        case ErrInvalidHandle: return "ErrInvalidHandle";
        case ErrUnavailable: return "ErrUnavailable";
        case ErrBadArgument: return "ErrBadArgument";
        case ErrWrongValueType: return "ErrWrongValueType";
        case ErrOutOfRange: return "ErrOutOfRange";
        case ErrFailure: return "ErrFailure";
        case ErrUnsupportedValue: return "ErrUnsupportedValue";
        case ErrFileNotFound: return "ErrFileNotFound";
        case ErrConfigMismatch: return "ErrConfigMismatch";
        case ErrFileIo: return "ErrFileIo";
        case ErrKeyNotFound: return "ErrKeyNotFound";
        case ErrAppletLoad: return "ErrAppletLoad";
        case ErrNotSupported: return "ErrNotSupported";
        case ErrBufferTooSmall: return "ErrBufferTooSmall";
        case ErrAlignment: return "ErrAlignment";
        case ErrTimingConflict: return "ErrTimingConflict";
        case ErrNotSoftwareTrigger: return "ErrNotSoftwareTrigger";
        case ErrTriggerNotActive: return "ErrTriggerNotActive";
        case ErrTriggerBusy: return "ErrTriggerBusy";
        case ErrShadingRefused: return "ErrShadingRefused";
        default: return nullptr;
    }
}

}  // namespace velk::host
