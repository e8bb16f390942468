// Opening and closing an applet, and the cost of the routing that a direct CQ
// access takes through the exports compared with the same typed call made
// straight on the frame-grabber library.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "applet_host.h"
#include "velk/platform_abi.h"
#include "velk_sim.h"

namespace {

// Loads the test applet once per process through function-local statics; a failed load prints the
// loader's error and aborts, so every benchmark below can rely on the exports being bound.
velk::host::AppletApi& testApplet() {
    static velk::host::AppletApi api;
    static const bool loaded = api.load(std::string(VELK_LIB_DIR) + "/TestApplet.so");
    if (!loaded) {
        std::fprintf(stderr, "%s\n", api.error.c_str());
        std::abort();
    }
    return api;
}

// The board index is passed by pointer both to Std_entry and to the library's own init, so every
// benchmark opens board 0.
int gBoard = 0;

void BM_OpenClose(benchmark::State& state) {
    auto& api = testApplet();
    for (auto _ : state) {
        int code = 0;
        FgHandleCell cell = api.Std_entry(&gBoard, &code, 0);
        if (cell == nullptr) state.SkipWithError("Std_entry failed");
        api.Fg_FreeGrabber(&cell);
    }
}
BENCHMARK(BM_OpenClose);

// Direct CQ ids are 2000000 plus the design's CQ id, so 2000001 reaches CQ id 1, the same
// parameter that the library benchmark below addresses as id 1; the two loops differ only in the
// routing through the exports.
void BM_DirectCqWriteReadThroughExports(benchmark::State& state) {
    auto& api = testApplet();
    int code = 0;
    FgHandleCell cell = api.Std_entry(&gBoard, &code, 1);
    uint32_t width = 640;
    uint32_t read = 0;
    for (auto _ : state) {
        api.Fg_setParameterWithType(&cell, 2000001, &width, 0, 2);
        api.Fg_getParameterWithType(&cell, 2000001, &read, 0, 2);
        benchmark::DoNotOptimize(read);
    }
    api.Fg_FreeGrabber(&cell);
}
BENCHMARK(BM_DirectCqWriteReadThroughExports);

void BM_DirectCqWriteReadOnTheLibrary(benchmark::State& state) {
    // This path skips the applet: it opens the library, looks up its typed exports and initializes
    // a handle from the HAP file itself.
    void* pentaro = dlopen((std::string(VELK_LIB_DIR) + "/pentaro.so").c_str(), RTLD_NOW);
    auto init = reinterpret_cast<PFN_Fg_InitHandleSlaveAware>(dlsym(pentaro, "Fg_InitHandleSlaveAware"));
    auto set = reinterpret_cast<PFN_Fg_setParameterWithType>(dlsym(pentaro, "Fg_setParameterWithType"));
    auto get = reinterpret_cast<PFN_Fg_getParameterWithType>(dlsym(pentaro, "Fg_getParameterWithType"));
    auto freeGrabber = reinterpret_cast<PFN_Fg_FreeGrabber>(dlsym(pentaro, "Fg_FreeGrabber"));
    HapHandle* hap = Hap_LoadFromFile(VELK_TEST_HAP, HAP_FILE_LOAD_MAGIC, 1);
    // A missing HAP or init symbol leaves the handle null, and the benchmark is then skipped
    // before its loop.
    FgLibraryHandle* handle = hap != nullptr && init != nullptr ? init("TestApplet.hap", &gBoard, hap, 0) : nullptr;
    if (handle == nullptr || set == nullptr || get == nullptr) {
        state.SkipWithError("cannot open the simulated board");
        return;
    }
    uint32_t width = 640;
    uint32_t read = 0;
    for (auto _ : state) {
        set(handle, 1, &width, 0, 2);
        get(handle, 1, &read, 0, 2);
        benchmark::DoNotOptimize(read);
    }
    // The grabber handle is freed before the HAP it was initialized from is released.
    freeGrabber(handle);
    Hap_Release(hap);
}
BENCHMARK(BM_DirectCqWriteReadOnTheLibrary);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    velk_sim_log_capture(1);  // keep the write path free of terminal output
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
