// The 32 exported functions. They check the handle cell, then call one
// virtual operation of the instance or forward to the frame-grabber library.
// No C++ exception leaves an export: each body runs inside one guard that
// turns what it throws into the export's failure answer.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <type_traits>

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

// The answer for the exception being handled: an allocation failure -500, a
// thrown code that code, anything else -2031 with a log line naming the export.
std::int32_t failureOfCurrentException(const char* exportName) noexcept {
    std::string what;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return ErrBufferTooSmall;
    } catch (std::int32_t code) {
        return code;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "unknown exception";
    }
    try {
        tools::logging::logAt(tools::logging::Logging::instance()->getLogger("velk.exports"), 6,
                              [&] { return std::string(exportName) + " failed: " + what; });
    } catch (...) {
        // A report that cannot be made (no memory) is dropped; the answer stands.
    }
    return ErrFailure;
}

// Runs an export's body. An integer export answers the failure code; a
// pointer or mask export answers `failed` and leaves the code as the
// instance's last error.
template <typename Result, typename Body>
Result guarded(const char* exportName, FgCqWrapperImpl* instance, Result failed, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        const std::int32_t code = failureOfCurrentException(exportName);
        if (instance != nullptr) instance->setLastError(code);
        if constexpr (std::is_integral_v<Result> && std::is_signed_v<Result>) {
            return static_cast<Result>(code);
        } else {
            return failed;
        }
    }
}

// An export on an instance: `absent` without one, the guarded body with it.
template <typename Result, typename Body>
Result onInstance(const char* exportName, FgHandleCell* cell, Result absent, Body&& body) noexcept {
    FgCqWrapperImpl* instance = instanceOf(cell);
    if (instance == nullptr) return absent;
    return guarded(exportName, instance, absent, [&] { return body(*instance); });
}

// Forwards a call to the library entry at `position`: -12 when the entry or
// the library handle is missing; a negative result records the library's own
// error number, anything else records 0.
template <typename Function, typename Result, typename... Args>
Result forward(const char* exportName, FgHandleCell* cell, Table::Position position, Args... args) {
    return onInstance(exportName, cell, Result{ErrInvalidHandle}, [&](FgCqWrapperImpl& instance) -> Result {
        auto function = instance.getLibraryFunctions().get<Function>(position);
        FgLibraryHandle* handle = instance.getLibraryHandle();
        if (function == nullptr || handle == nullptr) return instance.setLastError(ErrUnavailable);
        const Result result = function(handle, args...);
        instance.setLastError(result < 0 ? instance.libraryGetLastErrorNumber() : 0);
        return result;
    });
}

void destroy(FgCqWrapperImpl* instance) noexcept { delete instance; }

// Orders a close against the saves it waits for. A save takes the instance
// from the cell and counts itself in one step under this lock; the close
// takes the instance and empties the cell under it before it waits. So a
// save either is counted before the close looks (and is waited for), or
// finds the cell empty and touches nothing. Held for a few instructions by
// saves and closes only: gets and sets never take it.
std::mutex gCellLock;

// The shading operations answer the code they record.
template <typename Operation>
std::int32_t shading(const char* exportName, FgHandleCell* cell, Operation&& operation) {
    return onInstance(exportName, cell, std::int32_t{ErrInvalidHandle},
                      [&](FgCqWrapperImpl& instance) { return instance.setLastError(operation(instance)); });
}

}  // namespace

// Opens an applet instance for one board.
FgCqWrapperImpl* openApplet(void* boardHandle, std::int32_t* errorCode, std::int32_t flags) noexcept {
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
    } catch (...) {
        // A failure anywhere in the set-up (no memory, a code a set-up step
        // threw, a table fault): release what was built.
        const std::int32_t code = failureOfCurrentException("Std_entry");
        if (hap != nullptr) Hap_Release(hap);
        destroy(instance);
        report(code);
        return nullptr;
    }
}

}  // namespace velk::framework

using velk::framework::FgCqWrapperImpl;
using velk::framework::gCellLock;
using velk::framework::instanceOf;
using velk::framework::onInstance;
using velk::framework::shading;
using Table = velk::framework::LibraryFunctionTable;

extern "C" {

FgAppletInstance* Std_entry(void* boardHandle, int32_t* errorCode, int32_t flags) {
    return reinterpret_cast<FgAppletInstance*>(velk::framework::openApplet(boardHandle, errorCode, flags));
}

int32_t Fg_AcquireEx(FgHandleCell* cell, int32_t dmaIndex, int64_t numberOfImages, int32_t flags, int64_t memHandle) {
    return velk::framework::forward<PFN_Fg_AcquireEx, int32_t>("Fg_AcquireEx", cell, Table::kAcquireEx, dmaIndex, numberOfImages,
                                                                flags, memHandle);
}

int32_t Fg_stopAcquireEx(FgHandleCell* cell, int32_t dmaIndex, int64_t memHandle, int32_t flags) {
    return velk::framework::forward<PFN_Fg_stopAcquireEx, int32_t>("Fg_stopAcquireEx", cell, Table::kStopAcquireEx, dmaIndex, memHandle,
                                                                    flags);
}

int32_t Fg_getAppletId(FgHandleCell* cell, int64_t ignored) {
    return velk::framework::forward<PFN_Fg_getAppletId, int32_t>("Fg_getAppletId", cell, Table::kGetAppletId, ignored);
}

int64_t Fg_getLastPicNumberEx(FgHandleCell* cell, int32_t dmaIndex, int64_t memHandle) {
    return velk::framework::forward<PFN_Fg_getLastPicNumberEx, int64_t>("Fg_getLastPicNumberEx", cell, Table::kGetLastPicNumberEx, dmaIndex,
                                                                         memHandle);
}

int64_t Fg_getLastPicNumberBlockingEx(FgHandleCell* cell, int64_t picture, int32_t dmaIndex, int32_t timeout,
                                      int64_t memHandle) {
    return velk::framework::forward<PFN_Fg_getLastPicNumberBlockingEx, int64_t>("Fg_getLastPicNumberBlockingEx", cell, Table::kGetLastPicNumberBlockingEx, picture, dmaIndex, timeout, memHandle);
}

int64_t Fg_getStatusEx(FgHandleCell* cell, int32_t param, int64_t data, int32_t dmaIndex, int64_t memHandle) {
    return velk::framework::forward<PFN_Fg_getStatusEx, int64_t>("Fg_getStatusEx", cell, Table::kGetStatusEx, param, data, dmaIndex,
                                                                  memHandle);
}

int32_t Fg_FreeGrabber(FgHandleCell* cell) {
    FgCqWrapperImpl* instance = nullptr;
    {
        const std::lock_guard<std::mutex> lock(gCellLock);
        instance = instanceOf(cell);
        if (instance == nullptr) return ErrInvalidHandle;
        *cell = nullptr;
    }
    // Saves counted before the cell was emptied use the instance until they
    // answer; none can start now.
    instance->savesInProgress().waitForNone();
    int32_t result = 0;
    auto function = instance->getLibraryFunctions().get<PFN_Fg_FreeGrabber>(Table::kFreeGrabber);
    if (function != nullptr && instance->getLibraryHandle() != nullptr) result = function(instance->getLibraryHandle());
    // The destructors report what they find and never throw.
    delete instance;
    return result;
}

int32_t Fg_getLastErrorNumber(FgHandleCell* cell) {
    FgCqWrapperImpl* instance = instanceOf(cell);
    return instance == nullptr ? ErrInvalidHandle : instance->getLastError().get();
}

int32_t Fg_setParameterWithType(FgHandleCell* cell, int32_t id, const void* value, uint32_t index, int32_t type) {
    return onInstance("Fg_setParameterWithType", cell, int32_t{ErrInvalidHandle}, [&](FgCqWrapperImpl& instance) {
        return instance.setParameterWithType(id, value, index, type);
    });
}

int32_t Fg_getParameterWithType(FgHandleCell* cell, int32_t id, void* value, uint32_t index, int32_t type) {
    return onInstance("Fg_getParameterWithType", cell, int32_t{ErrInvalidHandle}, [&](FgCqWrapperImpl& instance) {
        if ((type == FG_VALUE_TYPE_INT64 || type == FG_VALUE_TYPE_UINT64) && value != nullptr) {
            std::memset(value, 0, sizeof(int64_t));
        }
        return instance.getParameterWithType(id, value, index, type);
    });
}

int32_t Fg_freeParameterStringWithType(FgHandleCell* cell, int32_t id, void* value, uint32_t index, int32_t type) {
    return onInstance("Fg_freeParameterStringWithType", cell, int32_t{ErrInvalidHandle},
                      [&](FgCqWrapperImpl& instance) {
                          if (type != FG_VALUE_TYPE_STRING_HANDOUT) return int32_t{ErrWrongValueType};
                          return instance.freeParameterStringWithType(id, value, index, type);
                      });
}

int32_t Fg_getNrOfParameter(FgHandleCell* cell) {
    return onInstance("Fg_getNrOfParameter", cell, int32_t{ErrInvalidHandle},
                      [&](FgCqWrapperImpl& instance) { return instance.getNrOfParameter(); });
}

int32_t Fg_getParameterId(FgHandleCell* cell, int32_t index) {
    return onInstance("Fg_getParameterId", cell, int32_t{ErrInvalidHandle},
                      [&](FgCqWrapperImpl& instance) { return instance.getParameterId(index); });
}

int32_t Fg_getParameterIdByName(FgHandleCell* cell, const char* name) {
    return onInstance("Fg_getParameterIdByName", cell, int32_t{ErrInvalidHandle},
                      [&](FgCqWrapperImpl& instance) { return instance.getParameterIdByName(name); });
}

const char* Fg_getParameterName(FgHandleCell* cell, int32_t index) {
    return onInstance("Fg_getParameterName", cell, static_cast<const char*>(nullptr),
                      [&](FgCqWrapperImpl& instance) { return instance.getParameterName(index); });
}

const ParameterInfoNode* Fg_getParameterInfo(FgHandleCell* cell, int32_t port) {
    return onInstance("Fg_getParameterInfo", cell, static_cast<const ParameterInfoNode*>(nullptr),
                      [&](FgCqWrapperImpl& instance) -> const ParameterInfoNode* {
                          if (!instance.getLibraryFunctions().has(Table::kGetParameterInfo) ||
                              instance.getLibraryHandle() == nullptr) {
                              return nullptr;
                          }
                          return instance.getParameterInfoRoot(port);
                      });
}

int32_t Fg_getParameterInfoXML(FgHandleCell* cell, int32_t port, char* buffer, uint64_t* size) {
    return onInstance("Fg_getParameterInfoXML", cell, int32_t{ErrInvalidHandle}, [&](FgCqWrapperImpl& instance) {
        return instance.getParameterInfoXML(cell, port, buffer, size);
    });
}

int32_t Fg_loadConfig(FgHandleCell* cell, const char* path) {
    return onInstance("Fg_loadConfig", cell, int32_t{ErrInvalidHandle}, [&](FgCqWrapperImpl& instance) {
        return instance.loadConfig(instance.getLibraryHandle(), path);
    });
}

int32_t Fg_saveConfig(FgHandleCell* cell, const char* path) {
    // Counted around the whole call, its failure answer included: a close
    // waits until the instance is no longer used.
    FgCqWrapperImpl* instance = nullptr;
    std::optional<velk::framework::SavesInProgress::Save> saving;
    {
        const std::lock_guard<std::mutex> lock(gCellLock);
        instance = instanceOf(cell);
        if (instance == nullptr) return ErrInvalidHandle;
        saving.emplace(instance->savesInProgress());
    }
    return velk::framework::guarded("Fg_saveConfig", instance, int32_t{ErrInvalidHandle},
                                    [&] { return instance->saveConfig(instance->getLibraryHandle(), path); });
}

uint64_t Fg_getEventMask(FgHandleCell* cell, const char* name) {
    return onInstance("Fg_getEventMask", cell, uint64_t{0},
                      [&](FgCqWrapperImpl& instance) { return instance.getEventMask(name); });
}

const char* Fg_getEventName(FgHandleCell* cell, uint64_t mask) {
    return onInstance("Fg_getEventName", cell, static_cast<const char*>(nullptr),
                      [&](FgCqWrapperImpl& instance) { return instance.getEventName(mask); });
}

int32_t Info(int32_t code, uint32_t index, uint32_t third, void* out1, void* out2) {
    return velk::framework::guarded("Info", nullptr, int32_t{ErrFailure}, [&] {
        const auto& definition = velk::framework::appletDefinition();
        return definition.info != nullptr ? definition.info(code, index, third, out1, out2) : int32_t{ErrNotSupported};
    });
}

void* Fg_AllocShading(FgHandleCell* cell, void* a, void* b, void* c) {
    return onInstance("Fg_AllocShading", cell, static_cast<void*>(nullptr), [&](FgCqWrapperImpl& instance) {
        void* result = instance.allocShading(a, b, c);
        instance.setLastError(result == nullptr ? ErrShadingRefused : 0);
        return result;
    });
}

int32_t Fg_FreeShading(FgHandleCell* cell, void* a, void* b, void* c) {
    return shading("Fg_FreeShading", cell, [&](FgCqWrapperImpl& instance) { return instance.freeShading(a, b, c); });
}

int32_t Shad_FreeAccess(FgHandleCell* cell, void* a, void* b, void* c) {
    return shading("Shad_FreeAccess", cell, [&](FgCqWrapperImpl& instance) { return instance.freeAccess(a, b, c); });
}

int32_t Shad_GetAccess(FgHandleCell* cell, void* a, void* b, void* c) {
    return shading("Shad_GetAccess", cell, [&](FgCqWrapperImpl& instance) { return instance.getAccess(a, b, c); });
}

int32_t Shad_GetMaxLine(FgHandleCell* cell, void* a, void* b, void* c) {
    return shading("Shad_GetMaxLine", cell, [&](FgCqWrapperImpl& instance) { return instance.getMaxLine(a, b, c); });
}

int32_t Shad_SetFixedPatternNoiseLine(FgHandleCell* cell, void* a, void* b, void* c, int32_t value) {
    return shading("Shad_SetFixedPatternNoiseLine", cell,
                   [&](FgCqWrapperImpl& instance) { return instance.setFixedPatternNoiseLine(a, b, c, value); });
}

int32_t Shad_SetMultValueLine(FgHandleCell* cell, void* a, void* b, void* c, float value) {
    return shading("Shad_SetMultValueLine", cell,
                   [&](FgCqWrapperImpl& instance) { return instance.setMultValueLine(a, b, c, value); });
}

int32_t Shad_SetSubValueLine(FgHandleCell* cell, void* a, void* b, void* c, float value) {
    return shading("Shad_SetSubValueLine", cell,
                   [&](FgCqWrapperImpl& instance) { return instance.setSubValueLine(a, b, c, value); });
}

int32_t Shad_WriteActLine(FgHandleCell* cell, void* a, void* b, void* c) {
    return shading("Shad_WriteActLine", cell, [&](FgCqWrapperImpl& instance) { return instance.writeActLine(a, b, c); });
}

}  // extern "C"
