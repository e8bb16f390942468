// The frame-grabber library as an instance sees it: its entry points, the
// library handle made for the board, the board and hardware-applet handles,
// the instance's parameter information and its last error.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>

#include "parameter_info.h"
#include "platform/platform.h"
#include "velk/platform_abi.h"

namespace velk::framework {

// Entry points of the frame-grabber library, one slot each, by position.
struct LibraryFunctionTable {
    enum Position : int {
        kGetAppletId = 4,
        kSetParameter = 5,
        kSetParameterWithType = 6,
        kGetParameter = 7,
        kGetParameterWithType = 8,
        kFreeParameterStringWithType = 9,
        kSaveConfig = 11,
        kLoadConfig = 12,
        kAcquire = 13,
        kStopAcquire = 14,
        kGetLastPicNumberEx = 15,
        kGetLastPicNumberBlockingEx = 16,
        kFreeGrabber = 19,
        kGetLastErrorNumber = 20,
        kGetStatusEx = 29,
        kAcquireEx = 30,
        kStopAcquireEx = 31,
        kGetParameterInfo = 32,
        kAllocShading = 33,
        kFreeShading = 34,
        kShadGetMaxLine = 35,
        kShadSetSubValueLine = 36,
        kShadSetMultValueLine = 37,
        kShadSetFixedPatternNoiseLine = 38,
        kShadGetAccess = 39,
        kShadFreeAccess = 40,
        kShadWriteActLine = 41,
    };
    static constexpr int kSize = 109;

    template <typename Function>
    Function get(Position position) const {
        Function function;
        static_assert(sizeof function == sizeof(void*));
        std::memcpy(&function, &entries[position], sizeof function);
        return function;
    }
    bool has(Position position) const { return entries[position] != nullptr; }

    void* entries[kSize] = {};
};

// The int code of an instance's last operation.
class LastError {
public:
    std::int32_t set(std::int32_t code) {
        code_.store(code, std::memory_order_relaxed);
        return code;
    }
    std::int32_t get() const { return code_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::int32_t> code_{0};
};

struct LibraryBinding {
    explicit LibraryBinding(int portCount);
    LibraryBinding(const LibraryBinding&) = delete;
    LibraryBinding& operator=(const LibraryBinding&) = delete;
    ~LibraryBinding();

    std::unique_ptr<LibraryFunctionTable> functions;
    FgLibraryHandle* libraryHandle = nullptr;
    void* boardHandle = nullptr;
    HapHandle* hapHandle = nullptr;
    os::ModuleHandle module = nullptr;
    PFN_Fg_InitHandleSlaveAware initSlaveAware = nullptr;
    PFN_Fg_InitHandle init = nullptr;
    PFN_Fg_getParameterIdByName idByName = nullptr;
    PFN_Fg_getLastErrorNumber lastErrorNumber = nullptr;
    std::unique_ptr<ParameterInfoSet> parameterInfo;
    LastError lastError;
};

// Process-wide memory of the last board and hardware-applet handles with which
// a library handle was made. A non-null argument replaces the remembered
// handle; the remembered value is returned.
void* rememberBoardHandle(void* handle);
void* rememberHapHandle(void* handle);

template <typename Function>
Function symbolAs(os::ModuleHandle module, const char* name) {
    void* symbol = os::getSymbol(module, name);
    Function function;
    static_assert(sizeof function == sizeof symbol);
    std::memcpy(&function, &symbol, sizeof function);
    return function;
}

}  // namespace velk::framework
