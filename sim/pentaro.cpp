// pentaro, the frame-grabber library: every entry point forwards to the
// simulated board in velk_sim. Defining one of the VELK_PENTARO_OMIT_*
// switches leaves entry points out, to build libraries an applet must cope
// with missing them.
#include <type_traits>

#include "backend.h"

// C linkage gives every entry point an unmangled name that applets can look up.
#define PENTARO_API extern "C" VELK_SIM_API
// Breaks the build if an exported function's type drifts from the PFN_ typedef that applets cast
// the resolved symbol to.
#define PENTARO_CHECK_SIGNATURE(name) \
    static_assert(std::is_same_v<decltype(&name), PFN_##name>, #name " has the signature applets resolve")

namespace {

// Each forwarded call goes through the descriptor velk_sim returns, so the board and session state
// live in velk_sim, not in this library.
const VelkSimPentaro& sim() {
    return *velk_sim_pentaro_backend();
}

// A refused call is still counted on the board, so a test can see that an applet reached it; the
// caller then gets ErrNotSupported.
int32_t refuse(const char* function) {
    sim().countCall(function);
    return ErrNotSupported;
}

}  // namespace

#if !defined(VELK_PENTARO_OMIT_INIT) && !defined(VELK_PENTARO_OMIT_SLAVE_AWARE)
// Left out when either VELK_PENTARO_OMIT_INIT or VELK_PENTARO_OMIT_SLAVE_AWARE is defined, so a
// build can drop only this variant and keep Fg_InitHandle.
PENTARO_API FgLibraryHandle* Fg_InitHandleSlaveAware(const char* hapName, void* boardHandle, void* hapHandle,
                                                     int32_t flags) {
    return sim().initHandleSlaveAware(hapName, boardHandle, hapHandle, flags);
}
PENTARO_CHECK_SIGNATURE(Fg_InitHandleSlaveAware);
#endif

#if !defined(VELK_PENTARO_OMIT_INIT)
// VELK_PENTARO_OMIT_INIT removes both init entry points, leaving a library that cannot open a
// session.
PENTARO_API FgLibraryHandle* Fg_InitHandle(const char* hapName, void* boardHandle, void* hapHandle) {
    return sim().initHandle(hapName, boardHandle, hapHandle);
}
PENTARO_CHECK_SIGNATURE(Fg_InitHandle);
#endif

#if !defined(VELK_PENTARO_OMIT_LAST_ERROR)
// Without it, an applet has no way to read why a call failed, including a failed init.
PENTARO_API int32_t Fg_getLastErrorNumber(FgLibraryHandle* h) {
    return sim().getLastErrorNumber(h);
}
PENTARO_CHECK_SIGNATURE(Fg_getLastErrorNumber);
#endif

// Has no omit switch: only init, last error, parameter info, starting acquisition and freeing the
// grabber can be left out.
PENTARO_API int32_t Fg_getParameterIdByName(FgLibraryHandle* h, const char* name) {
    return sim().getParameterIdByName(h, name);
}
PENTARO_CHECK_SIGNATURE(Fg_getParameterIdByName);

PENTARO_API int32_t Fg_setParameterWithType(FgLibraryHandle* h, int32_t id, const void* value, uint32_t index,
                                            int32_t type) {
    return sim().setParameterWithType(h, id, value, index, type);
}
PENTARO_CHECK_SIGNATURE(Fg_setParameterWithType);

PENTARO_API int32_t Fg_getParameterWithType(FgLibraryHandle* h, int32_t id, void* value, uint32_t index,
                                            int32_t type) {
    return sim().getParameterWithType(h, id, value, index, type);
}
PENTARO_CHECK_SIGNATURE(Fg_getParameterWithType);

PENTARO_API int32_t Fg_freeParameterStringWithType(FgLibraryHandle* h, int32_t id, void* value, uint32_t index,
                                                   int32_t type) {
    return sim().freeParameterStringWithType(h, id, value, index, type);
}
PENTARO_CHECK_SIGNATURE(Fg_freeParameterStringWithType);

#if !defined(VELK_PENTARO_OMIT_PARAMETER_INFO)
// Omitting this leaves applets without the parameter tree.
PENTARO_API const ParameterInfoNode* Fg_getParameterInfo(FgLibraryHandle* h, int32_t zero) {
    return sim().getParameterInfo(h, zero);
}
PENTARO_CHECK_SIGNATURE(Fg_getParameterInfo);
#endif

PENTARO_API int32_t Fg_saveConfig(FgLibraryHandle* h, const char* path) {
    return sim().saveConfig(h, path);
}
PENTARO_CHECK_SIGNATURE(Fg_saveConfig);

PENTARO_API int32_t Fg_getAppletId(FgLibraryHandle* h, int64_t ignored) {
    return sim().getAppletId(h, ignored);
}
PENTARO_CHECK_SIGNATURE(Fg_getAppletId);

#if !defined(VELK_PENTARO_OMIT_ACQUIRE)
// Only the start of acquisition can be omitted; stopping, picture numbers and status stay
// exported.
PENTARO_API int32_t Fg_AcquireEx(FgLibraryHandle* h, int32_t dmaIndex, int64_t numberOfImages, int32_t flags,
                                 int64_t memHandle) {
    return sim().acquireEx(h, dmaIndex, numberOfImages, flags, memHandle);
}
PENTARO_CHECK_SIGNATURE(Fg_AcquireEx);
#endif

PENTARO_API int32_t Fg_stopAcquireEx(FgLibraryHandle* h, int32_t dmaIndex, int64_t memHandle, int32_t flags) {
    return sim().stopAcquireEx(h, dmaIndex, memHandle, flags);
}
PENTARO_CHECK_SIGNATURE(Fg_stopAcquireEx);

PENTARO_API int64_t Fg_getLastPicNumberEx(FgLibraryHandle* h, int32_t dmaIndex, int64_t memHandle) {
    return sim().getLastPicNumberEx(h, dmaIndex, memHandle);
}
PENTARO_CHECK_SIGNATURE(Fg_getLastPicNumberEx);

PENTARO_API int64_t Fg_getLastPicNumberBlockingEx(FgLibraryHandle* h, int64_t picture, int32_t dmaIndex,
                                                  int32_t timeout, int64_t memHandle) {
    return sim().getLastPicNumberBlockingEx(h, picture, dmaIndex, timeout, memHandle);
}
PENTARO_CHECK_SIGNATURE(Fg_getLastPicNumberBlockingEx);

PENTARO_API int64_t Fg_getStatusEx(FgLibraryHandle* h, int32_t param, int64_t data, int32_t dmaIndex,
                                   int64_t memHandle) {
    return sim().getStatusEx(h, param, data, dmaIndex, memHandle);
}
PENTARO_CHECK_SIGNATURE(Fg_getStatusEx);

#if !defined(VELK_PENTARO_OMIT_FREE_GRABBER)
// Omitting it means sessions opened through this library are never closed through it.
PENTARO_API int32_t Fg_FreeGrabber(FgLibraryHandle* h) {
    return sim().freeGrabber(h);
}
PENTARO_CHECK_SIGNATURE(Fg_FreeGrabber);
#endif

// ---- entry points applets resolve but never call: they refuse ------------

PENTARO_API int32_t Fg_loadConfig(FgLibraryHandle*, const char*) {
    return refuse("Fg_loadConfig");
}
PENTARO_CHECK_SIGNATURE(Fg_loadConfig);

PENTARO_API int32_t Fg_setParameter(FgLibraryHandle*, int32_t, const void*, uint32_t) {
    return refuse("Fg_setParameter");
}
PENTARO_CHECK_SIGNATURE(Fg_setParameter);

PENTARO_API int32_t Fg_getParameter(FgLibraryHandle*, int32_t, void*, uint32_t) {
    return refuse("Fg_getParameter");
}
PENTARO_CHECK_SIGNATURE(Fg_getParameter);

PENTARO_API int32_t Fg_Acquire(FgLibraryHandle*, int32_t, int64_t) {
    return refuse("Fg_Acquire");
}
PENTARO_CHECK_SIGNATURE(Fg_Acquire);

PENTARO_API int32_t Fg_stopAcquire(FgLibraryHandle*, int32_t) {
    return refuse("Fg_stopAcquire");
}
PENTARO_CHECK_SIGNATURE(Fg_stopAcquire);

// The signature returns a pointer, so this stub returns null rather than a code, and the refusal
// is counted all the same.
PENTARO_API void* Fg_AllocShading(FgLibraryHandle*, void*, void*) {
    refuse("Fg_AllocShading");
    return nullptr;
}
PENTARO_CHECK_SIGNATURE(Fg_AllocShading);

PENTARO_API int32_t Fg_FreeShading(FgLibraryHandle*, void*) {
    return refuse("Fg_FreeShading");
}
PENTARO_CHECK_SIGNATURE(Fg_FreeShading);

// Defines an exported stub that refuses and counts under its own name through #name, and checks it
// against the shared PFN_Shad_Generic signature.
#define PENTARO_SHADING_STUB(name)                              \
    PENTARO_API int32_t name(FgLibraryHandle*, void*, void*) { \
        return refuse(#name);                                   \
    }                                                           \
    static_assert(std::is_same_v<decltype(&name), PFN_Shad_Generic>)

// All seven shading entry points share one signature, so each is one stub line.
PENTARO_SHADING_STUB(Shad_SetSubValueLine);
PENTARO_SHADING_STUB(Shad_SetMultValueLine);
PENTARO_SHADING_STUB(Shad_SetFixedPatternNoiseLine);
PENTARO_SHADING_STUB(Shad_GetMaxLine);
PENTARO_SHADING_STUB(Shad_GetAccess);
PENTARO_SHADING_STUB(Shad_FreeAccess);
PENTARO_SHADING_STUB(Shad_WriteActLine);
