// Configuration save and load through the framework's slots, for an applet
// with a hundred keys per port (70 int32, 20 double, 10 text): every load
// looks each key up from the top of the file. Then the largest configuration
// and LUT files a load reads, of the shapes that cost a reader most, with the
// heap a load takes at its peak per byte of the file; and the save of the
// largest LUT file, three tables of 4,096 entries.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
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
