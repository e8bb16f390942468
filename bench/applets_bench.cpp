// The applets through their exports on the simulated board, one set of
// measurements per applet: opening an instance with its defaults and closing
// it again, also with direct CQ access on, the GenICam description of one
// port (two calls: the size, then the text), a configuration saved to a file
// and loaded back, and SDK parameter access: a get answered from the shadow,
// a set that writes one CQ parameter beside a direct CQ write of the same
// parameter through the same export, and a width set that re-runs the
// image-buffer geometry. The simulated board keeps its write log as a host
// sees it (nothing empties it), and two long runs show that the cost of a call
// stays where the first thousand calls put it: a million consecutive
// one-write sets and 200 consecutive opens with defaults and closes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "../tests/framework/private_directory.h"
#include "applet_host.h"
#include "velk_sim.h"

namespace {

// What is measured of one applet: a parameter a get answers from the shadow
// and a set writes to one CQ parameter (two values it takes), that CQ
// parameter, and two widths the region of interest takes.
struct AppletCase {
    const char* name;
    const char* oneWriteParameter;
    std::int32_t oneWriteValues[2];
    const char* oneWriteCq;
    std::int32_t widths[2];
};

constexpr AppletCase kCases[] = {
    {"Orvalin", "FG_TRIGGERIN_POLARITY", {0, 1}, "Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
     {1024, 1000}},
    {"Castrel", "FG_USEDVAL", {0, 1}, "Device1_Process0_Camera_DvalMode", {1024, 1000}},
    {"Kestravel", "FG_TRIGGERIN_POLARITY", {0, 1},
     "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert", {1024, 1000}},
    {"Dunmire", "FG_USEDVAL", {0, 1}, "Device1_Process0_Camera_DvalMode", {1024, 1001}},
    {"Elsquin", "FG_USEDVAL", {0, 1}, "Device1_Process0_Camera_DvalMode", {1024, 1000}},
    {"Morvisk", "FG_USEDVAL", {0, 1}, "Device1_Process0_Camera_DvalMode", {1024, 1000}},
    {"Faldrick", "FG_USEDVAL", {0, 1}, "Device1_Process0_Camera_DvalMode", {1024, 1000}},
    {"Oppalind", "FG_TRIGGERIN_POLARITY", {0, 1}, "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
     {1024, 1000}},
    {"Nerrow", "FG_TRIGGERIN_POLARITY", {0, 1}, "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
     {1024, 1000}},
    {"Jarnwell", "FG_USEDVAL", {0, 1}, "Device1_Process0_Camera_DvalMode", {1024, 1000}},
    {"Brenmoor", "FG_TRIGGERIN_POLARITY", {0, 1}, "Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
     {1024, 1000}},
    {"Hollisk", "FG_TRIGGERIN_POLARITY", {0, 1}, "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
     {1024, 1000}},
    {"Gorrant", "FG_USEDVAL", {0, 1}, "Device1_Process0_Camera_DvalMode", {1024, 1000}},
    {"Lunmark", "FG_TRIGGERIN_POLARITY", {0, 1}, "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
     {1024, 1000}},
    {"Istrovan", "FG_TRIGGERIN_POLARITY", {0, 1},
     "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert", {1024, 1000}},
};

velk::host::AppletApi& applet(const AppletCase& which) {
    static std::map<std::string, velk::host::AppletApi> loaded;
    auto [it, inserted] = loaded.try_emplace(which.name);
    if (inserted && !it->second.load(std::string(VELK_LIB_DIR) + "/" + which.name + velk::host::kLibrarySuffix)) {
        std::fprintf(stderr, "%s\n", it->second.error.c_str());
        std::abort();
    }
    return it->second;
}

int gBoard = 0;

void openWithDefaultsClose(benchmark::State& state, const AppletCase& which) {
    auto& api = applet(which);
    for (auto _ : state) {
        int code = 0;
        FgHandleCell cell = api.Std_entry(&gBoard, &code, 0);
        if (cell == nullptr) state.SkipWithError("Std_entry failed");
        api.Fg_FreeGrabber(&cell);
    }
}

// The same with direct CQ access on: every single-value CQ parameter of the
// design gets its entry and its node in the parameter tree.
void openWithDirectCqAccessClose(benchmark::State& state, const AppletCase& which) {
    setenv("VELK_ENABLE_DCQA", "1", 1);
    openWithDefaultsClose(state, which);
    unsetenv("VELK_ENABLE_DCQA");
}

void xmlOfOnePort(benchmark::State& state, const AppletCase& which) {
    auto& api = applet(which);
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

// An opened instance with its defaults, for the access benchmarks.
struct Opened {
    explicit Opened(const AppletCase& which) : api(applet(which)) {
        int code = 0;
        cell = api.Std_entry(&gBoard, &code, 0);
    }
    ~Opened() { api.Fg_FreeGrabber(&cell); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    std::int32_t id(const char* name) { return api.Fg_getParameterIdByName(&cell, name); }
    velk::host::AppletApi& api;
    FgHandleCell cell = nullptr;
};

void shadowGet(benchmark::State& state, const AppletCase& which) {
    Opened opened(which);
    const std::int32_t id = opened.id(which.oneWriteParameter);
    std::int32_t value = 0;
    for (auto _ : state) {
        if (opened.api.Fg_getParameterWithType(&opened.cell, id, &value, 0, 1) != 0) state.SkipWithError("get failed");
        benchmark::DoNotOptimize(value);
    }
}

// Alternates between two values, so that every set writes: an SDK
// parameter by name, or a CQ parameter of the design by direct access.
void alternatingSet(benchmark::State& state, const AppletCase& which, const char* parameter, const char* cqParameter,
                    const std::int32_t (&values)[2], std::int32_t valueType) {
    Opened opened(which);
    // The design's CQ ids are known once an instance has loaded it.
    const std::int32_t id = parameter != nullptr ? opened.id(parameter) : 2000000 + velk_sim_cq_id(cqParameter);
    std::size_t next = 0;
    for (auto _ : state) {
        std::int32_t value = values[next];
        next ^= 1U;
        if (opened.api.Fg_setParameterWithType(&opened.cell, id, &value, 0, valueType) != 0) {
            state.SkipWithError("set failed");
        }
    }
}

void oneWriteSet(benchmark::State& state, const AppletCase& which) {
    alternatingSet(state, which, which.oneWriteParameter, nullptr, which.oneWriteValues, 1);
}

// The same CQ parameter as the one-write set, written directly.
void directCqWrite(benchmark::State& state, const AppletCase& which) {
    alternatingSet(state, which, nullptr, which.oneWriteCq, which.oneWriteValues, 2);
}

void widthSet(benchmark::State& state, const AppletCase& which) {
    alternatingSet(state, which, "FG_WIDTH", nullptr, which.widths, 1);
}

// The configuration of an opened instance saved to a file and loaded back.
void saveAndLoad(benchmark::State& state, const AppletCase& which) {
    Opened opened(which);
    const velk::test::PrivateDirectory directory("velk_applets_bench_");
    const std::string file = directory.file(std::string(which.name) + ".wqf");
    for (auto _ : state) {
        if (opened.api.Fg_saveConfig(&opened.cell, file.c_str()) != 0) state.SkipWithError("save failed");
        if (opened.api.Fg_loadConfig(&opened.cell, file.c_str()) != 0) state.SkipWithError("load failed");
    }
}

// The process's resident memory in bytes (Linux).
double residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    long pages = 0;
    long resident = 0;
    if (statm != nullptr) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Runs `call` `count` times in a row, once per benchmark iteration, and
// reports the time per call of the first `edge` calls, of the last `edge`
// and of all, the ratio of all to the first, and how much the resident
// memory grew over the run.
template <class Call>
void consecutiveCalls(benchmark::State& state, std::int64_t count, std::int64_t edge, Call call) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const double residentBefore = residentBytes();
        const Clock::time_point start = Clock::now();
        Clock::time_point firstDone = start;
        Clock::time_point lastBegun = start;
        for (std::int64_t i = 0; i < count; ++i) {
            if (i == edge) firstDone = Clock::now();
            if (i == count - edge) lastBegun = Clock::now();
            call(i);
        }
        const Clock::time_point end = Clock::now();
        const auto perCall = [](Clock::duration d, std::int64_t n) {
            return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(n);
        };
        state.counters["first_ns"] = perCall(firstDone - start, edge);
        state.counters["last_ns"] = perCall(end - lastBegun, edge);
        state.counters["all_ns"] = perCall(end - start, count);
        state.counters["all_per_first"] = state.counters["all_ns"] / state.counters["first_ns"];
        state.counters["rss_growth_MB"] = (residentBytes() - residentBefore) / 1e6;
    }
}

// A million sets of the one-write parameter in a row on one instance.
void consecutiveOneWriteSets(benchmark::State& state, const AppletCase& which) {
    Opened opened(which);
    const std::int32_t id = opened.id(which.oneWriteParameter);
    consecutiveCalls(state, 1000000, 1000, [&](std::int64_t i) {
        std::int32_t value = which.oneWriteValues[i & 1];
        if (opened.api.Fg_setParameterWithType(&opened.cell, id, &value, 0, 1) != 0) state.SkipWithError("set failed");
    });
}

// 200 opens with defaults and closes in a row; the first and last are the
// first and last 20.
void consecutiveOpenClose(benchmark::State& state, const AppletCase& which) {
    auto& api = applet(which);
    consecutiveCalls(state, 200, 20, [&](std::int64_t) {
        int code = 0;
        FgHandleCell cell = api.Std_entry(&gBoard, &code, 0);
        if (cell == nullptr) state.SkipWithError("Std_entry failed");
        api.Fg_FreeGrabber(&cell);
    });
}

void registerAll() {
    for (const AppletCase& which : kCases) {
        const std::string prefix = std::string(which.name) + "/";
        benchmark::RegisterBenchmark((prefix + "OpenWithDefaultsClose").c_str(), openWithDefaultsClose, which)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((prefix + "OpenWithDirectCqAccessClose").c_str(), openWithDirectCqAccessClose,
                                     which)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((prefix + "XmlOfOnePort").c_str(), xmlOfOnePort, which)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((prefix + "SaveAndLoadConfig").c_str(), saveAndLoad, which)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((prefix + "ShadowGet").c_str(), shadowGet, which);
        benchmark::RegisterBenchmark((prefix + "OneWriteSet").c_str(), oneWriteSet, which);
        benchmark::RegisterBenchmark((prefix + "DirectCqWrite").c_str(), directCqWrite, which);
        benchmark::RegisterBenchmark((prefix + "WidthSet").c_str(), widthSet, which);
        benchmark::RegisterBenchmark((prefix + "MillionConsecutiveOneWriteSets").c_str(), consecutiveOneWriteSets,
                                     which)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((prefix + "ConsecutiveOpenClose200").c_str(), consecutiveOpenClose, which)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
