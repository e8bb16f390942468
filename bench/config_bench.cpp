// Configuration save and load through the framework's slots, for an applet
// with a hundred keys per port (70 int32, 20 double, 10 text): every load
// looks each key up from the top of the file. A get's latency on one thread
// while another thread saves the same instance in a loop. Then the largest configuration
// and LUT files a load reads, of the shapes that cost a reader most, with the
// heap a load takes at its peak per byte of the file; and the save of the
// largest LUT file, three tables of 4,096 entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "config_file.h"
#include "key_file.h"
#include "lut.h"
#include "wrapper.h"
#include "../tests/framework/private_directory.h"
#include "detached_applet.h"

// The heap in use and its peak, counted by the global allocation functions
// (each block carries its size in front of it).
namespace {
std::atomic<std::size_t> gHeapInUse{0};
std::atomic<std::size_t> gHeapPeak{0};
constexpr std::size_t kSizeField = alignof(std::max_align_t);

void* countedAllocation(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kSizeField));
    if (block == nullptr) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t inUse = gHeapInUse.fetch_add(size) + size;
    for (std::size_t peak = gHeapPeak.load(); inUse > peak && !gHeapPeak.compare_exchange_weak(peak, inUse);) {
    }
    return block + kSizeField;
}

void countedRelease(void* pointer) noexcept {
    if (pointer == nullptr) return;
    auto* block = static_cast<unsigned char*>(pointer) - kSizeField;
    gHeapInUse.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}
}  // namespace

void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
void operator delete(void* pointer) noexcept { countedRelease(pointer); }
void operator delete[](void* pointer) noexcept { countedRelease(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { countedRelease(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { countedRelease(pointer); }

namespace {

using velk::framework::AppletDefinition;
using velk::framework::Fg_ConfigFileParser;
using velk::framework::FgCqWrapperImpl;

constexpr int kKeysPerPort = 100;
constexpr int kIntKeys = 70;
constexpr int kDoubleKeys = 20;

// An applet whose parameter values live in plain arrays.
class BenchApplet : public FgCqWrapperImpl {
public:
    explicit BenchApplet(const AppletDefinition& definition) : FgCqWrapperImpl(definition) {
        processOfPort[0] = 0;
        for (int i = 0; i < kKeysPerPort; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "FG_BENCH_PARAMETER_%03d", i);
            keys.emplace_back(name);
        }
        for (auto& port : values) {
            for (int i = 0; i < kKeysPerPort; ++i) {
                port.numbers[i] = 1000 + i;
                port.reals[i] = 1.0 / (i + 3);
                port.texts[i] = "/data/camera/trace_" + std::to_string(i) + ".txt";
            }
        }
    }

    void saveConfiguration(Fg_ConfigFileParser* parser) override {
        for (int port = 0; port < 2; ++port) {
            parser->writePortSection(port);
            const PortValues& v = values[port];
            for (int i = 0; i < kKeysPerPort; ++i) {
                const char* key = keys[i].c_str();
                if (i < kIntKeys) parser->writeConfigFileIntKey(key, v.numbers[i]);
                else if (i < kIntKeys + kDoubleKeys) parser->wrtiteConfigFileDoubleKey(key, v.reals[i]);
                else parser->writeConfigFile(key, v.texts[i].c_str());
            }
        }
    }

    // Id 1 on port 0 reads the first int32 value, as a counter a host polls.
    void dispatchGetParameter(std::int32_t id, void* value, std::uint32_t index, std::int32_t) override {
        if (id != 1 || index != 0) throw std::int32_t{-2070};
        *static_cast<std::int32_t*>(value) = values[0].numbers[0];
    }

    bool loadConfiguration(Fg_ConfigFileParser* parser) override {
        for (int port = 0; port < 2; ++port) {
            PortValues& v = values[port];
            for (int i = 0; i < kKeysPerPort; ++i) {
                const char* key = keys[i].c_str();
                const std::int32_t result = i < kIntKeys ? parser->parsePortIntKey(port, key, v.numbers[i])
                                            : i < kIntKeys + kDoubleKeys
                                                ? parser->parsePortDoubleKey(port, key, v.reals[i])
                                                : parser->parsePortKey(port, key, v.texts[i]);
                if (result != 0) return false;
            }
        }
        return true;
    }

private:
    struct PortValues {
        std::array<std::int32_t, kKeysPerPort> numbers{};
        std::array<double, kKeysPerPort> reals{};
        std::array<std::string, kKeysPerPort> texts{};
    };
    std::vector<std::string> keys;
    std::array<PortValues, 2> values;
};

const AppletDefinition kDefinition = velk::test::detachedApplet("BenchApplet", "Norvanta GmbH", "1.0", 2);

// The benchmarks' files, in a directory of the process's own.
std::string benchFile(const std::string& name) {
    static const velk::test::PrivateDirectory directory("velk_config_bench_");
    return directory.file(name);
}

std::string benchPath() { return benchFile("config.wqf"); }

void BM_ConfigSave(benchmark::State& state) {
    BenchApplet applet(kDefinition);
    const std::string path = benchPath();
    for (auto _ : state) {
        if (applet.saveConfig(nullptr, path.c_str()) != 0) state.SkipWithError("save failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ConfigSave);

void BM_ConfigLoad(benchmark::State& state) {
    BenchApplet applet(kDefinition);
    const std::string path = benchPath();
    if (applet.saveConfig(nullptr, path.c_str()) != 0) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (applet.loadConfig(nullptr, path.c_str()) != 0) state.SkipWithError("load failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ConfigLoad);

// A get's latency on one thread while another thread saves the instance in
// a loop, to a file in a directory of its own in the working directory (run
// from the build tree, so that the file is on the disk, not on a memory file
// system), with
// state.range(0) milliseconds between saves. The getter is a host's
// acquisition loop meant to read a counter every 50 us. Each get is timed
// from its call to its return ("get_"); and each read the loop meant to make
// from the time it was due to the return of the get that served it ("due_":
// a get that waited 10 ms served the 200 reads due meanwhile, each late by
// what was left of the wait), which is the wait the host's loop sees. The
// counters are the median and the 99th percentile of each, the longest
// call, and the gets and saves made. On a loaded machine the due times also
// hold the getter's own preemptions.
void BM_GetWhileSaving(benchmark::State& state) {
    constexpr int kSaves = 40;
    constexpr std::size_t kMostGets = std::size_t{1} << 20;
    constexpr auto kGetPeriod = std::chrono::microseconds(50);
    BenchApplet applet(kDefinition);
    const velk::test::PrivateDirectory directory("velk_get_while_saving_", std::filesystem::current_path());
    const std::string path = directory.file("config.wqf");
    const auto pause = std::chrono::milliseconds(state.range(0));
    std::vector<std::uint32_t> nanoseconds;
    std::vector<std::uint32_t> late;
    nanoseconds.reserve(kMostGets);
    late.reserve(kMostGets);
    const auto toNanoseconds = [](std::chrono::steady_clock::duration took) {
        return static_cast<std::uint32_t>(
            std::min<std::int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count(), UINT32_MAX));
    };
    int saves = 0;
    for (auto _ : state) {
        nanoseconds.clear();
        late.clear();
        std::atomic<bool> stop{false};
        std::atomic<bool> failed{false};
        std::thread saver([&] {
            for (saves = 0; saves < kSaves && !stop.load(); ++saves) {
                if (applet.saveConfig(nullptr, path.c_str()) != 0) failed = true;
                std::this_thread::sleep_for(pause);
            }
            stop = true;
        });
        auto due = std::chrono::steady_clock::now();
        while (!stop.load() && late.size() < kMostGets) {
            while (std::chrono::steady_clock::now() < due) {
            }
            std::int32_t value = 0;
            const auto begin = std::chrono::steady_clock::now();
            if (applet.getParameterWithType(1, &value, 0, 1) != 0) failed = true;
            const auto end = std::chrono::steady_clock::now();
            nanoseconds.push_back(toNanoseconds(end - begin));
            for (; due <= end; due += kGetPeriod) late.push_back(toNanoseconds(end - due));
        }
        stop = true;
        saver.join();
        if (failed.load()) state.SkipWithError("a save or a get failed");
    }
    if (nanoseconds.empty()) return;
    const auto percentile = [](std::vector<std::uint32_t>& times, double fraction) {
        const auto at = static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1));
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(at), times.end());
        return static_cast<double>(times[at]);
    };
    state.counters["get_median_ns"] = percentile(nanoseconds, 0.5);
    state.counters["get_p99_ns"] = percentile(nanoseconds, 0.99);
    state.counters["get_max_ns"] = percentile(nanoseconds, 1.0);
    state.counters["due_median_ns"] = percentile(late, 0.5);
    state.counters["due_p99_ns"] = percentile(late, 0.99);
    state.counters["gets"] = static_cast<double>(nanoseconds.size());
    state.counters["saves"] = saves;
}
BENCHMARK(BM_GetWhileSaving)->Arg(0)->Arg(20)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ColorLutSave(benchmark::State& state) {
    constexpr std::uint32_t kEntries = 4096;
    std::vector<velk::framework::LutData> tables(3);
    for (std::int32_t id = 0; id < 3; ++id) {
        auto& table = tables[static_cast<std::size_t>(id)];
        table.id = id;
        table.nrOfElements = kEntries;
        for (std::uint32_t i = 0; i < kEntries; ++i) table.values.push_back(static_cast<std::int32_t>(i * 8 + id));
    }
    const std::string path = benchFile("color.lut");
    velk::framework::KeyFile file;
    for (auto _ : state) {
        if (velk::framework::writeColorLutFile(file, path, tables[0], tables[1], tables[2]) != 0) {
            state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ColorLutSave);

// What fills a file up to its bound ahead of the lines a save wrote, so that
// every lookup passes over it.
enum Filler { kEqualsLines, kEmptyLines, kOneLongLine, kManyKeys };

std::string filler(Filler shape, std::size_t size) {
    std::string text;
    text.reserve(size);
    switch (shape) {
        case kEqualsLines:
            while (text.size() + 2 <= size) text += "=\n";
            break;
        case kEmptyLines:
            text.assign(size, '\n');
            break;
        case kOneLongLine:
            text.assign(size, 'x');
            if (size > 0) text.back() = '\n';
            break;
        case kManyKeys:
            for (int i = 0;; ++i) {
                const std::string line = "K" + std::to_string(i) + "=" + std::to_string(i) + ";\n";
                if (text.size() + line.size() > size) break;
                text += line;
            }
            break;
    }
    text.resize(size, '\n');
    return text;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs `load` on the file of `text`, reporting the file's size and the heap
// a load took at its peak per byte of it.
template <typename Load>
void measureLoads(benchmark::State& state, const std::string& path, const std::string& text, Load load) {
    writeFile(path, text);
    double peak = 0;
    for (auto _ : state) {
        const std::size_t before = gHeapInUse.load();
        gHeapPeak.store(before);
        if (!load()) state.SkipWithError("the load failed");
        peak = static_cast<double>(gHeapPeak.load() - before);
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.counters["peak_heap_per_file_byte"] = peak / static_cast<double>(text.size());
    std::filesystem::remove(path);
}

void BM_ConfigLoadLargest(benchmark::State& state) {
    BenchApplet applet(kDefinition);
    const std::string path = benchPath();
    if (applet.saveConfig(nullptr, path.c_str()) != 0) state.SkipWithError("save failed");
    std::ifstream saved(path, std::ios::binary);
    const std::string lines{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    const std::size_t size = Fg_ConfigFileParser::kMaxFileSize;
    const std::string text = filler(static_cast<Filler>(state.range(0)), size - lines.size()) + lines;
    measureLoads(state, path, text, [&] { return applet.loadConfig(nullptr, path.c_str()) == 0; });
}
BENCHMARK(BM_ConfigLoadLargest)->DenseRange(kEqualsLines, kManyKeys)->Unit(benchmark::kMillisecond);

void BM_LutLoadLargest(benchmark::State& state) {
    const std::string path = benchFile("largest.lut");
    std::vector<std::int32_t> table(4096);
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::int32_t>(i * 16);
    if (velk::framework::saveColorLut(path, table, table, table) != 0) state.SkipWithError("save failed");
    std::ifstream saved(path, std::ios::binary);
    const std::string lines{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    const std::size_t size = velk::framework::KeyFile::kMaxFileSize;
    const std::string text = filler(static_cast<Filler>(state.range(0)), size - lines.size()) + lines;
    measureLoads(state, path, text, [&] {
        return velk::framework::loadColorLut(path, table, table, table, 65535) == 0;
    });
}
BENCHMARK(BM_LutLoadLargest)->DenseRange(kEqualsLines, kManyKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
