// Orvalin through its exports on the simulated board: opening an instance
// with its defaults and closing it again, and the GenICam description of one
// port (two calls: the size, then the text).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "applet_host.h"

namespace {

velk::host::AppletApi& orvalin() {
    static velk::host::AppletApi api;
    static const bool loaded = api.load(std::string(VELK_LIB_DIR) + "/Orvalin.so");
    if (!loaded) {
        std::fprintf(stderr, "%s\n", api.error.c_str());
        std::abort();
    }
    return api;
}

int gBoard = 0;

void BM_OrvalinOpenWithDefaultsClose(benchmark::State& state) {
    auto& api = orvalin();
    for (auto _ : state) {
        int code = 0;
        FgHandleCell cell = api.Std_entry(&gBoard, &code, 0);
        if (cell == nullptr) state.SkipWithError("Std_entry failed");
        api.Fg_FreeGrabber(&cell);
    }
}
BENCHMARK(BM_OrvalinOpenWithDefaultsClose)->Unit(benchmark::kMicrosecond);

void BM_OrvalinXmlOfOnePort(benchmark::State& state) {
    auto& api = orvalin();
    int code = 0;
    FgHandleCell cell = api.Std_entry(&gBoard, &code, 1);
    std::vector<char> buffer;
    for (auto _ : state) {
        std::uint64_t size = 0;
        api.Fg_getParameterInfoXML(&cell, 0, nullptr, &size);
        buffer.resize(size);
        if (api.Fg_getParameterInfoXML(&cell, 0, buffer.data(), &size) != 0) state.SkipWithError("XML failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
    api.Fg_FreeGrabber(&cell);
}
BENCHMARK(BM_OrvalinXmlOfOnePort)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
