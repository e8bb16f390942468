/*
 * Implements FgCqWrapper's binding to the frame-grabber library and the behaviour shared by every
 * applet. loadLibraryFunctions must run first: it opens the library, and every later symbol
 * look-up reads binding.module. initLibraryHandle then creates the library handle, which each
 * library* forwarder passes back into the library. The shading methods refuse by default, and the
 * event methods walk 64 event slots through Hap_GetEvent. Failures are recorded with setLastError,
 * whose result is returned.
 */
#include "wrapper.h"

#include <cstring>

namespace velk::framework {

using tools::logging::logAt;
using Table = LibraryFunctionTable;

// The binding is built with the applet's port count.
FgCqWrapper::FgCqWrapper(int portCount) : binding_(std::make_unique<LibraryBinding>(portCount)) {}

FgCqWrapper::~FgCqWrapper() = default;

tools::logging::Logger* FgCqWrapper::getLogger() {
    // Fetched on first use and cached, so later calls skip the logging registry.
    if (logger_ == nullptr) logger_ = tools::logging::Logging::instance()->getLogger("velk.wrapper.FgCqWrapper");
    return logger_;
}

// ---- binding --------------------------------------------------------------

std::int32_t FgCqWrapper::loadLibraryFunctions(const char* fileName) {
    LibraryBinding& binding = *binding_;
    binding.module = os::loadLibrary(fileName);
    // On failure the function table is left unfilled and the caller gets the code that
    // setLastError returns.
    if (binding.module == nullptr) {
        logAt(getLogger(), 6, [&] { return std::string("error opening dll '") + fileName + "'"; });
        return setLastError(ErrFailure);
    }
    static constexpr struct {
        const char* name;
        Table::Position position;
    } kEntries[] = {
        {"Fg_getAppletId", Table::kGetAppletId},
        {"Fg_setParameter", Table::kSetParameter},
        {"Fg_setParameterWithType", Table::kSetParameterWithType},
        {"Fg_getParameter", Table::kGetParameter},
        {"Fg_getParameterWithType", Table::kGetParameterWithType},
        {"Fg_freeParameterStringWithType", Table::kFreeParameterStringWithType},
        {"Fg_saveConfig", Table::kSaveConfig},
        {"Fg_loadConfig", Table::kLoadConfig},
        {"Fg_Acquire", Table::kAcquire},
        {"Fg_stopAcquire", Table::kStopAcquire},
        {"Fg_getLastPicNumberBlockingEx", Table::kGetLastPicNumberBlockingEx},
        {"Fg_getLastPicNumberEx", Table::kGetLastPicNumberEx},
        {"Fg_FreeGrabber", Table::kFreeGrabber},
        {"Fg_getLastErrorNumber", Table::kGetLastErrorNumber},
        {"Fg_getStatusEx", Table::kGetStatusEx},
        {"Fg_AcquireEx", Table::kAcquireEx},
        {"Fg_stopAcquireEx", Table::kStopAcquireEx},
        {"Fg_getParameterInfo", Table::kGetParameterInfo},
        {"Fg_AllocShading", Table::kAllocShading},
        {"Fg_FreeShading", Table::kFreeShading},
        {"Shad_SetSubValueLine", Table::kShadSetSubValueLine},
        {"Shad_SetMultValueLine", Table::kShadSetMultValueLine},
        {"Shad_SetFixedPatternNoiseLine", Table::kShadSetFixedPatternNoiseLine},
        {"Shad_GetMaxLine", Table::kShadGetMaxLine},
        {"Shad_GetAccess", Table::kShadGetAccess},
        {"Shad_FreeAccess", Table::kShadFreeAccess},
        {"Shad_WriteActLine", Table::kShadWriteActLine},
    };
    // Each name is stored at its fixed position in the table; the forwarders below test their
    // entry for null before calling it.
    for (const auto& entry : kEntries) {
        binding.functions->entries[entry.position] = os::getSymbol(binding.module, entry.name);
    }
    // Looked up on its own, outside the table, and checked for null by
    // libraryGetParameterIdByName.
    binding.idByName = symbolAs<PFN_Fg_getParameterIdByName>(binding.module, "Fg_getParameterIdByName");
    // Succeeds once the library is open, even if some names were not found.
    return 0;
}

std::int32_t FgCqWrapper::initLibraryHandle(const char* hapName, void* boardHandle, HapHandle* hapHandle,
                                            std::int32_t flags) {
    LibraryBinding& binding = *binding_;
    // All three are resolved again on each call, so the library must already have been opened by
    // loadLibraryFunctions.
    binding.initSlaveAware = symbolAs<PFN_Fg_InitHandleSlaveAware>(binding.module, "Fg_InitHandleSlaveAware");
    binding.init = symbolAs<PFN_Fg_InitHandle>(binding.module, "Fg_InitHandle");
    binding.lastErrorNumber = symbolAs<PFN_Fg_getLastErrorNumber>(binding.module, "Fg_getLastErrorNumber");
    if (binding.initSlaveAware == nullptr && binding.init == nullptr) {
        logAt(getLogger(), 6,
              [] { return std::string("cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'"); });
        return setLastError(ErrFailure);
    }
    // The slave-aware entry point is preferred and is the only one that receives flags.
    const bool slaveAware = binding.initSlaveAware != nullptr;
    binding.libraryHandle = slaveAware ? binding.initSlaveAware(hapName, boardHandle, hapHandle, flags)
                                       : binding.init(hapName, boardHandle, hapHandle);
    if (binding.libraryHandle != nullptr) {
        // The handles are remembered only when a library handle was created.
        rememberBoardHandle(boardHandle);
        rememberHapHandle(hapHandle);
        return 0;
    }
    logAt(getLogger(), 5, [&] {
        return std::string(slaveAware ? "error calling 'Fg_InitHandleSlaveAware' (hapName = '"
                                      : "error calling 'Fg_InitHandle' (hapName = '") +
               (hapName != nullptr ? hapName : "") + "')";
    });
    // The error number is requested without a handle, since none exists yet. A library without
    // that function yields ErrAppletLoad.
    std::int32_t code = binding.lastErrorNumber != nullptr ? binding.lastErrorNumber(nullptr) : ErrAppletLoad;
    // No handle is a failure even when the library reports no error number.
    if (code >= 0) code = ErrAppletLoad;
    return setLastError(code);
}

// Overwrites both handles directly, without going through the remember calls used on a successful
// init.
void FgCqWrapper::setBoardAndHapHandles(void* boardHandle, HapHandle* hapHandle) {
    binding_->boardHandle = boardHandle;
    binding_->hapHandle = hapHandle;
}

std::int32_t FgCqWrapper::libraryGetParameterIdByName(const char* name) {
    if (binding_->idByName == nullptr) return ErrUnavailable;
    // The library handle is passed as it is, so before a successful init this sends null.
    return binding_->idByName(binding_->libraryHandle, name);
}

std::int32_t FgCqWrapper::librarySetParameterWithType(std::int32_t id, const void* value, std::uint32_t index,
                                                      std::int32_t type) {
    auto function = binding_->functions->get<PFN_Fg_setParameterWithType>(Table::kSetParameterWithType);
    if (function == nullptr) return ErrUnavailable;
    return function(binding_->libraryHandle, id, value, index, type);
}

std::int32_t FgCqWrapper::libraryGetParameterWithType(std::int32_t id, void* value, std::uint32_t index,
                                                      std::int32_t type) {
    auto function = binding_->functions->get<PFN_Fg_getParameterWithType>(Table::kGetParameterWithType);
    if (function == nullptr) return ErrUnavailable;
    return function(binding_->libraryHandle, id, value, index, type);
}

std::int32_t FgCqWrapper::libraryFreeParameterStringWithType(std::int32_t id, void* value, std::uint32_t index,
                                                             std::int32_t type) {
    auto function =
        binding_->functions->get<PFN_Fg_freeParameterStringWithType>(Table::kFreeParameterStringWithType);
    if (function == nullptr) return ErrUnavailable;
    return function(binding_->libraryHandle, id, value, index, type);
}

const ParameterInfoNode* FgCqWrapper::libraryGetParameterInfo() {
    auto function = binding_->functions->get<PFN_Fg_getParameterInfo>(Table::kGetParameterInfo);
    if (function == nullptr) return nullptr;
    // The second argument is fixed at 0; a missing function gives null rather than an error code.
    return function(binding_->libraryHandle, 0);
}

std::int32_t FgCqWrapper::libraryGetLastErrorNumber() {
    auto function = binding_->functions->get<PFN_Fg_getLastErrorNumber>(Table::kGetLastErrorNumber);
    // Also refuses when there is no library handle, because the error number is requested for that
    // handle.
    if (function == nullptr || binding_->libraryHandle == nullptr) return ErrUnavailable;
    return function(binding_->libraryHandle);
}

// ---- shared behaviour -----------------------------------------------------

void* FgCqWrapper::allocShading(void*, void*, void*) { return nullptr; }
// Together with allocShading's null, these defaults refuse every shading call with
// ErrNotSupported; the shading symbols loaded into the table are not used here.
std::int32_t FgCqWrapper::freeShading(void*, void*, void*) { return ErrNotSupported; }
std::int32_t FgCqWrapper::setSubValueLine(void*, void*, void*, float) { return ErrNotSupported; }
std::int32_t FgCqWrapper::setMultValueLine(void*, void*, void*, float) { return ErrNotSupported; }
std::int32_t FgCqWrapper::setFixedPatternNoiseLine(void*, void*, void*, std::int32_t) { return ErrNotSupported; }
std::int32_t FgCqWrapper::getMaxLine(void*, void*, void*) { return ErrNotSupported; }
std::int32_t FgCqWrapper::getAccess(void*, void*, void*) { return ErrNotSupported; }
std::int32_t FgCqWrapper::freeAccess(void*, void*, void*) { return ErrNotSupported; }
std::int32_t FgCqWrapper::writeActLine(void*, void*, void*) { return ErrNotSupported; }

// The bit index is the event slot, and the first slot whose name matches wins: a match at slot 3
// gives 0x8. A null name or no match gives 0.
std::uint64_t FgCqWrapper::getEventMask(const char* name) {
    if (name == nullptr) return 0;
    for (std::uint32_t index = 0; index < 64; ++index) {
        const HapEventRecord* event = Hap_GetEvent(getHapHandle(), index);
        if (event != nullptr && event->name != nullptr && std::strcmp(event->name, name) == 0) {
            return std::uint64_t{1} << index;
        }
    }
    return 0;
}

const char* FgCqWrapper::getEventName(std::uint64_t mask) {
    for (std::uint32_t index = 0; index < 64; ++index) {
        const HapEventRecord* event = Hap_GetEvent(getHapHandle(), index);
        // Only a mask with exactly one bit set can match: 0x8 returns slot 3's name, while 0x9
        // matches no slot and gives null. The returned name can itself be null.
        if (event != nullptr && (std::uint64_t{1} << index) == mask) return event->name;
    }
    return nullptr;
}

}  // namespace velk::framework
