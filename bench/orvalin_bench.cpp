// Orvalin through its exports on the simulated board: opening an instance
// with its defaults and closing it again, the GenICam description of one
// port (two calls: the size, then the text), and SDK parameter access: a get
// answered from the shadow, a set that writes one CQ parameter beside a
// direct CQ write through the same export, and a width set that re-runs the
// image-buffer geometry.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "applet_host.h"
#include "velk_sim.h"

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
        // The simulated board logs every write for the tests; emptied
        // outside the measurement so that the log's growth is not timed.
        state.PauseTiming();
        velk_sim_write_clear();
        state.ResumeTiming();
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

// The simulated board logs every write for the tests; the access benchmarks
// empty the log every few thousand writes, outside the measurement, so that
// its growth is timed in none of them.
void keepWriteLogShort(benchmark::State& state, std::uint32_t& writes) {
    if (++writes % 4096 != 0) return;
    state.PauseTiming();
    velk_sim_write_clear();
    state.ResumeTiming();
}

// An opened instance with its defaults, for the access benchmarks.
struct Opened {
    Opened() : api(orvalin()) {
        int code = 0;
        cell = api.Std_entry(&gBoard, &code, 0);
    }
    ~Opened() { api.Fg_FreeGrabber(&cell); }
    std::int32_t id(const char* name) { return api.Fg_getParameterIdByName(&cell, name); }
    velk::host::AppletApi& api;
    FgHandleCell cell = nullptr;
};

void BM_OrvalinShadowGet(benchmark::State& state) {
    Opened orvalin;
    const std::int32_t polarity = orvalin.id("FG_TRIGGERIN_POLARITY");
    std::int32_t value = 0;
    for (auto _ : state) {
        if (orvalin.api.Fg_getParameterWithType(&orvalin.cell, polarity, &value, 0, 1) != 0) {
            state.SkipWithError("get failed");
        }
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_OrvalinShadowGet);

void BM_OrvalinOneWriteSet(benchmark::State& state) {
    Opened orvalin;
    const std::int32_t polarity = orvalin.id("FG_TRIGGERIN_POLARITY");
    std::int32_t value = 0;
    std::uint32_t writes = 0;
    for (auto _ : state) {
        keepWriteLogShort(state, writes);
        value ^= 1;
        if (orvalin.api.Fg_setParameterWithType(&orvalin.cell, polarity, &value, 0, 1) != 0) {
            state.SkipWithError("set failed");
        }
    }
}
BENCHMARK(BM_OrvalinOneWriteSet);

// The same CQ parameter as the one-write set, written directly.
void BM_OrvalinDirectCqWrite(benchmark::State& state) {
    Opened orvalin;
    const std::int32_t direct =
        2000000 + velk_sim_cq_id("Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert");
    std::uint32_t value = 0;
    std::uint32_t writes = 0;
    for (auto _ : state) {
        keepWriteLogShort(state, writes);
        value ^= 1;
        if (orvalin.api.Fg_setParameterWithType(&orvalin.cell, direct, &value, 0, 2) != 0) {
            state.SkipWithError("direct write failed");
        }
    }
}
BENCHMARK(BM_OrvalinDirectCqWrite);

void BM_OrvalinWidthSet(benchmark::State& state) {
    Opened orvalin;
    const std::int32_t width = orvalin.id("FG_WIDTH");
    std::int32_t value = 1024;
    std::uint32_t writes = 0;
    for (auto _ : state) {
        keepWriteLogShort(state, writes);
        value = value == 1024 ? 1000 : 1024;
        if (orvalin.api.Fg_setParameterWithType(&orvalin.cell, width, &value, 0, 1) != 0) {
            state.SkipWithError("width set failed");
        }
    }
}
BENCHMARK(BM_OrvalinWidthSet);

}  // namespace

BENCHMARK_MAIN();
