// The 32 exported functions. They check the handle cell, then call one
// virtual operation of the instance or forward to the frame-grabber library.
#include <cstdlib>
#include <cstring>
#include <new>

#include "velk/fg_applet.h"
#include "wrapper.h"

extern "C" const unsigned char velk_embedded_hap[];
extern "C" const std::size_t velk_embedded_hap_size;

namespace velk::framework {
namespace {

using Table = LibraryFunctionTable;

FgCqWrapperImpl* instanceOf(FgHandleCell* cell) {
    if (cell == nullptr || *cell == nullptr) return nullptr;
    return reinterpret_cast<FgCqWrapperImpl*>(*cell);
}

// Forwards a call to the library entry at `position`: -12 when the entry or
// the library handle is missing; a negative result records the library's own
// error number, anything else records 0.
template <typename Function, typename Result, typename... Args>
Result forward(FgHandleCell* cell, Table::Position position, Args... args) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    if (instance == nullptr) return ErrInvalidHandle;
    auto function = instance->getLibraryFunctions().get<Function>(position);
    FgLibraryHandle* handle = instance->getLibraryHandle();
    if (function == nullptr || handle == nullptr) return instance->setLastError(ErrUnavailable);
    const Result result = function(handle, args...);
    instance->setLastError(result < 0 ? instance->libraryGetLastErrorNumber() : 0);
    return result;
}

void destroy(FgCqWrapperImpl* instance) { delete instance; }

}  // namespace

// Opens an applet instance for one board.
FgCqWrapperImpl* openApplet(void* boardHandle, std::int32_t* errorCode, std::int32_t flags) {
    const AppletDefinition& definition = appletDefinition();
    auto report = [errorCode](std::int32_t code) {
        if (errorCode != nullptr) *errorCode = code;
    };
    FgCqWrapperImpl* instance = nullptr;
    HapHandle* hap = nullptr;
    try {
        instance = definition.create(definition);
        std::int32_t code = instance->loadLibraryFunctions("pentaro.dll");
        report(code);
        if (code != 0) {
            destroy(instance);
            return nullptr;
        }
        const std::string hapName = std::string(definition.name) + ".hap";
        hap = std::getenv("__VELK_FORCE_EXTERNAL_HAP") != nullptr
                  ? Hap_LoadFromFile(hapName.c_str(), HAP_FILE_LOAD_MAGIC, 1)
                  : Hap_LoadFromMemory(velk_embedded_hap, velk_embedded_hap_size, 1);
        if (hap == nullptr) {
            report(ErrAppletLoad);
            destroy(instance);
            return nullptr;
        }
        code = instance->initLibraryHandle(hapName.c_str(), boardHandle, hap, flags);
        report(code);
        if (code != 0) {
            Hap_Release(hap);
            destroy(instance);
            return nullptr;
        }
        instance->setBoardAndHapHandles(boardHandle, hap);
        hap = nullptr;  // owned by the instance from here on
        instance->buildSdkParameterTable();
        instance->bindCqParameterIds();
        instance->buildParameterInfo();
        instance->setUpDebugEntries();
        if ((flags & 1) == 0) instance->applyDefaults();
        return instance;
    } catch (const std::bad_alloc&) {
        // Out of memory anywhere in the set-up: release what was built.
        if (hap != nullptr) Hap_Release(hap);
        destroy(instance);
        report(ErrBufferTooSmall);
        return nullptr;
    }
}

}  // namespace velk::framework

using velk::framework::FgCqWrapperImpl;
using velk::framework::instanceOf;
using Table = velk::framework::LibraryFunctionTable;

extern "C" {

FgAppletInstance* Std_entry(void* boardHandle, int32_t* errorCode, int32_t flags) {
    return reinterpret_cast<FgAppletInstance*>(velk::framework::openApplet(boardHandle, errorCode, flags));
}

int32_t Fg_AcquireEx(FgHandleCell* cell, int32_t dmaIndex, int64_t numberOfImages, int32_t flags, int64_t memHandle) {
    return velk::framework::forward<PFN_Fg_AcquireEx, int32_t>(cell, Table::kAcquireEx, dmaIndex, numberOfImages,
                                                                flags, memHandle);
}

int32_t Fg_stopAcquireEx(FgHandleCell* cell, int32_t dmaIndex, int64_t memHandle, int32_t flags) {
    return velk::framework::forward<PFN_Fg_stopAcquireEx, int32_t>(cell, Table::kStopAcquireEx, dmaIndex, memHandle,
                                                                    flags);
}

int32_t Fg_getAppletId(FgHandleCell* cell, int64_t ignored) {
    return velk::framework::forward<PFN_Fg_getAppletId, int32_t>(cell, Table::kGetAppletId, ignored);
}

int64_t Fg_getLastPicNumberEx(FgHandleCell* cell, int32_t dmaIndex, int64_t memHandle) {
    return velk::framework::forward<PFN_Fg_getLastPicNumberEx, int64_t>(cell, Table::kGetLastPicNumberEx, dmaIndex,
                                                                         memHandle);
}

int64_t Fg_getLastPicNumberBlockingEx(FgHandleCell* cell, int64_t picture, int32_t dmaIndex, int32_t timeout,
                                      int64_t memHandle) {
    return velk::framework::forward<PFN_Fg_getLastPicNumberBlockingEx, int64_t>(
        cell, Table::kGetLastPicNumberBlockingEx, picture, dmaIndex, timeout, memHandle);
}

int64_t Fg_getStatusEx(FgHandleCell* cell, int32_t param, int64_t data, int32_t dmaIndex, int64_t memHandle) {
    return velk::framework::forward<PFN_Fg_getStatusEx, int64_t>(cell, Table::kGetStatusEx, param, data, dmaIndex,
                                                                  memHandle);
}

int32_t Fg_FreeGrabber(FgHandleCell* cell) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    if (instance == nullptr) return ErrInvalidHandle;
    int32_t result = 0;
    auto function = instance->getLibraryFunctions().get<PFN_Fg_FreeGrabber>(Table::kFreeGrabber);
    if (function != nullptr && instance->getLibraryHandle() != nullptr) result = function(instance->getLibraryHandle());
    delete instance;
    *cell = nullptr;
    return result;
}

int32_t Fg_getLastErrorNumber(FgHandleCell* cell) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->getLastError().get();
}

int32_t Fg_setParameterWithType(FgHandleCell* cell, int32_t id, const void* value, uint32_t index, int32_t type) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->setParameterWithType(id, value, index, type);
}

int32_t Fg_getParameterWithType(FgHandleCell* cell, int32_t id, void* value, uint32_t index, int32_t type) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    if (instance == nullptr) return ErrInvalidHandle;
    if ((type == FG_VALUE_TYPE_INT64 || type == FG_VALUE_TYPE_UINT64) && value != nullptr) {
        std::memset(value, 0, sizeof(int64_t));
    }
    return instance->getParameterWithType(id, value, index, type);
}

int32_t Fg_freeParameterStringWithType(FgHandleCell* cell, int32_t id, void* value, uint32_t index, int32_t type) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    if (instance == nullptr) return ErrInvalidHandle;
    if (type != FG_VALUE_TYPE_STRING_HANDOUT) return ErrWrongValueType;
    return instance->freeParameterStringWithType(id, value, index, type);
}

int32_t Fg_getNrOfParameter(FgHandleCell* cell) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->getNrOfParameter();
}

int32_t Fg_getParameterId(FgHandleCell* cell, int32_t index) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->getParameterId(index);
}

int32_t Fg_getParameterIdByName(FgHandleCell* cell, const char* name) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->getParameterIdByName(name);
}

const char* Fg_getParameterName(FgHandleCell* cell, int32_t index) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? nullptr : instance->getParameterName(index);
}

const ParameterInfoNode* Fg_getParameterInfo(FgHandleCell* cell, int32_t port) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    if (instance == nullptr || !instance->getLibraryFunctions().has(Table::kGetParameterInfo) ||
        instance->getLibraryHandle() == nullptr) {
        return nullptr;
    }
    return instance->getParameterInfoRoot(port);
}

int32_t Fg_getParameterInfoXML(FgHandleCell* cell, int32_t port, char* buffer, uint64_t* size) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->getParameterInfoXML(cell, port, buffer, size);
}

int32_t Fg_loadConfig(FgHandleCell* cell, const char* path) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->loadConfig(instance->getLibraryHandle(), path);
}

int32_t Fg_saveConfig(FgHandleCell* cell, const char* path) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->saveConfig(instance->getLibraryHandle(), path);
}

uint64_t Fg_getEventMask(FgHandleCell* cell, const char* name) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? 0 : instance->getEventMask(name);
}

const char* Fg_getEventName(FgHandleCell* cell, uint64_t mask) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? nullptr : instance->getEventName(mask);
}

int32_t Info(int32_t code, uint32_t index, uint32_t third, void* out1, void* out2) {
    const auto& definition = velk::framework::appletDefinition();
    return definition.info != nullptr ? definition.info(code, index, third, out1, out2) : ErrNotSupported;
}

void* Fg_AllocShading(FgHandleCell* cell, void* a, void* b, void* c) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    if (instance == nullptr) return nullptr;
    void* result = instance->allocShading(a, b, c);
    instance->setLastError(result == nullptr ? ErrShadingRefused : 0);
    return result;
}

int32_t Fg_FreeShading(FgHandleCell* cell, void* a, void* b, void* c) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->setLastError(instance->freeShading(a, b, c));
}

int32_t Shad_FreeAccess(FgHandleCell* cell, void* a, void* b, void* c) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->setLastError(instance->freeAccess(a, b, c));
}

int32_t Shad_GetAccess(FgHandleCell* cell, void* a, void* b, void* c) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->setLastError(instance->getAccess(a, b, c));
}

int32_t Shad_GetMaxLine(FgHandleCell* cell, void* a, void* b, void* c) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->setLastError(instance->getMaxLine(a, b, c));
}

int32_t Shad_SetFixedPatternNoiseLine(FgHandleCell* cell, void* a, void* b, void* c, int32_t value) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle
                               : instance->setLastError(instance->setFixedPatternNoiseLine(a, b, c, value));
}

int32_t Shad_SetMultValueLine(FgHandleCell* cell, void* a, void* b, void* c, float value) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->setLastError(instance->setMultValueLine(a, b, c, value));
}

int32_t Shad_SetSubValueLine(FgHandleCell* cell, void* a, void* b, void* c, float value) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->setLastError(instance->setSubValueLine(a, b, c, value));
}

int32_t Shad_WriteActLine(FgHandleCell* cell, void* a, void* b, void* c) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->setLastError(instance->writeActLine(a, b, c));
}

}  // extern "C"
