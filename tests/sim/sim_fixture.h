// Shared by the simulated-platform tests: pentaro's entry points resolved by
// name (as applets bind them), and a fixture that resets the board and
// releases what a test loaded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host_os.h"
#include "posix_env.h"
#include "velk/platform_abi.h"
#include "velk_sim.h"

namespace velk::simtest {

template <class F>
F resolve(void* library, const char* name) {
    return host::librarySymbolAs<F>(library, name);
}

// Builds the path from VELK_LIB_DIR, "/pentaro" and the host library suffix; when opening fails it
// records a non-fatal failure with the loader's error text and returns null.
inline void* openPentaro() {
    std::string error;
    void* library = host::openLibrary(std::string(VELK_LIB_DIR) + "/pentaro" + host::kLibrarySuffix, error);
    if (library == nullptr) ADD_FAILURE() << error;
    return library;
}

// Declares a member of type PFN_name called name, initialised by resolving the export of the same
// spelling from the member `library`, so `library` must be declared before every entry.
#define VELK_PENTARO_ENTRY(name) PFN_##name name = resolve<PFN_##name>(library, #name)

struct Pentaro {
    // Must stay the first member: members initialise in declaration order, and every entry below
    // reads `library` in its initialiser.
    void* library = openPentaro();
    VELK_PENTARO_ENTRY(Fg_InitHandleSlaveAware);
    VELK_PENTARO_ENTRY(Fg_InitHandle);
    VELK_PENTARO_ENTRY(Fg_getLastErrorNumber);
    VELK_PENTARO_ENTRY(Fg_getParameterIdByName);
    VELK_PENTARO_ENTRY(Fg_setParameterWithType);
    VELK_PENTARO_ENTRY(Fg_getParameterWithType);
    VELK_PENTARO_ENTRY(Fg_freeParameterStringWithType);
    VELK_PENTARO_ENTRY(Fg_getParameterInfo);
    VELK_PENTARO_ENTRY(Fg_saveConfig);
    VELK_PENTARO_ENTRY(Fg_getAppletId);
    VELK_PENTARO_ENTRY(Fg_AcquireEx);
    VELK_PENTARO_ENTRY(Fg_stopAcquireEx);
    VELK_PENTARO_ENTRY(Fg_getLastPicNumberEx);
    VELK_PENTARO_ENTRY(Fg_getLastPicNumberBlockingEx);
    VELK_PENTARO_ENTRY(Fg_getStatusEx);
    VELK_PENTARO_ENTRY(Fg_FreeGrabber);
    VELK_PENTARO_ENTRY(Fg_Acquire);
};

// Function-local static: the library is opened and its entries resolved once, on the first call,
// then shared by every fixture in the process.
inline const Pentaro& pentaro() {
    static const Pentaro instance;
    return instance;
}

// A design with a parameter of every type and access, events and registers.
inline constexpr std::string_view kDesign = R"(# camera design for the platform tests
design SimTest
param Device1_Process0_Buffer_0_SensorWidth u32 min=16 max=8192 init=1024
param Device1_Process0_Offset i32 min=-100 max=100 init=-5
param Device1_Process0_Gain f64 min=0 max=16 init=1.5
param Device1_Process0_Frames u64
param Device1_Process0_Stamp i64 access=ro init=-7
param Device1_Process0_Label text init="hello # world"
param Device1_Process0_Lut arr32 len=8 max=4095 init=7
param Status u32 access=ro init=3 category=Board/Info
param Device1_Secret u32 access=wo
event Device1_Process0_FrameDone kind=2
event Device1_Process0_Overflow
register Control index=4 width=12 init=0x10
register Status index=9 width=64 writable=0 init=0xdeadbeef
)";

class SimFixture : public ::testing::Test {
protected:
    // Resets the simulated board before each test, then stops the test when pentaro failed to
    // load, since every entry would be unusable.
    void SetUp() override {
        velk_sim_reset();
        ASSERT_NE(api.library, nullptr);
    }

    void TearDown() override {
        velk_sim_reset();
        // Releases each handle collected by load(); haps_ is per fixture object, so only this
        // test's loads are released.
        for (HapHandle* hap : haps_) Hap_Release(hap);
    }

    HapHandle* load(std::string_view image) {
        // Only non-null handles are recorded, so TearDown never releases a refused load.
        HapHandle* hap = Hap_LoadFromMemory(image.data(), image.size(), 1);
        if (hap != nullptr) haps_.push_back(hap);
        return hap;
    }

    // A session on a fresh load of `image`; fails the test when refused.
    FgLibraryHandle* open(std::string_view image = kDesign, void* board = nullptr) {
        HapHandle* hap = load(image);
        EXPECT_NE(hap, nullptr) << velk_sim_last_hap_error();
        // When no board is given, the address of the fixture's own board_ is used. After a refused
        // load the call still runs with a null hap, and the session may come back null.
        FgLibraryHandle* h = api.Fg_InitHandleSlaveAware("SimTest.hap", board != nullptr ? board : &board_, hap, 0);
        EXPECT_NE(h, nullptr);
        return h;
    }

    int32_t id(FgLibraryHandle* h, const char* name) const { return api.Fg_getParameterIdByName(h, name); }

    const Pentaro& api = pentaro();
    int board_ = 0;

private:
    std::vector<HapHandle*> haps_;
};

}  // namespace velk::simtest
