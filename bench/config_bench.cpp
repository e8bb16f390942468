// Configuration save and load through the framework's slots, for an applet
// with a hundred keys per port (70 int32, 20 double, 10 text): every load
// looks each key up from the top of the file. And the largest LUT file a
// save writes, three tables of 4,096 entries.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "config_file.h"
#include "lut.h"
#include "wrapper.h"
#include "detached_applet.h"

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

std::string benchPath() {
    return (std::filesystem::temp_directory_path() / "velk_config_bench.wqf").string();
}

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
    const std::string path = (std::filesystem::temp_directory_path() / "velk_lut_bench.lut").string();
    velk::framework::KeyFile file;
    for (auto _ : state) {
        if (velk::framework::writeColorLutFile(file, path, tables[0], tables[1], tables[2]) != 0) {
            state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ColorLutSave);

}  // namespace

BENCHMARK_MAIN();
