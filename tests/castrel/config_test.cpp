// Castrel's configuration files through the exports: the file a save writes
// after start-up, loading it back, the two passes per port, a key missing
// from a section; and the tables behind them: the keys, the defaults and the
// start values of the shadow.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "castrel_fixture.h"
#include "design_log.h"

namespace {

using velk::test::CastrelFixture;
using velk::test::ExportAccess;
using velk::test::readFile;
using velk::test::replaced;

const std::string kGolden = std::string(VELK_TEST_SOURCE_DIR) + "/../data/castrel_start.wqf";

// The key lines of a port section.
std::vector<std::string> section(const std::string& text, const std::string& header) {
    std::vector<std::string> out;
    std::size_t at = text.find(header);
    if (at == std::string::npos) return out;
    at = text.find('\n', at) + 1;
    while (at < text.size() && text[at] != '[') {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

class CastrelConfigTest : public ExportAccess<CastrelFixture> {};

// Both sections carry the 121 keys in the same order, from the start values;
// only the first camera-control line differs, each camera driving it from
// its own ExSync. Without the defaults the simulator still has the width the
// design's introspection gave it; the defaults round it up to whole clocks.
TEST_F(CastrelConfigTest, ASaveAfterStartUpWritesTheStartValues) {
    for (int flags : {1, 0}) {
        SCOPED_TRACE(flags);
        ASSERT_EQ(open(flags), 0);
        const std::string written = save();
        const std::string golden = readFile(kGolden);
        EXPECT_EQ(written, flags == 0 ? golden
                                      : replaced(replaced(golden, "SIMULATOR_WIDTH=1026;", "SIMULATOR_WIDTH=1024;"),
                                                 "SIMULATOR_WIDTH=1026;", "SIMULATOR_WIDTH=1024;", "[Port B]"));
        const std::vector<std::string> a = section(written, "[Port A]");
        const std::vector<std::string> b = section(written, "[Port B]");
        ASSERT_EQ(a.size(), velk::castrel::kConfigKeyCount);
        ASSERT_EQ(b.size(), a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == "FG_CC1_SOURCE=2000;") {
                EXPECT_EQ(b[i], "FG_CC1_SOURCE=2010;");
            } else {
                EXPECT_EQ(a[i], b[i]);
            }
        }
        EXPECT_NE(std::find(a.begin(), a.end(), "FG_LINEPERIODE=200;"), a.end());
        EXPECT_NE(std::find(a.begin(), a.end(), "FG_LINETRIGGERDEBOUNCING=0.112;"), a.end());
        EXPECT_NE(std::find(a.begin(), a.end(), "FG_LUT_CUSTOM_FILE='';"), a.end());
        ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    }
}

// The first pass stores every read key; setters without a handler refuse
// quietly, so the file's values stay stored and a new save reports them.
TEST_F(CastrelConfigTest, ALoadStoresTheFilesValuesPortByPort) {
    ASSERT_EQ(open(1), 0);
    std::string file = readFile(kGolden);
    file = replaced(file, "FG_WIDTH=1024;", "FG_WIDTH=2048;", "[Port A]");
    file = replaced(file, "FG_LINEPERIODE=200;", "FG_LINEPERIODE=123.5;", "[Port B]");
    file = replaced(file, "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='gray.lut';", "[Port B]");
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(lastError(), 0);
    const std::string again = save();
    const std::vector<std::string> a = section(again, "[Port A]");
    const std::vector<std::string> b = section(again, "[Port B]");
    EXPECT_NE(std::find(a.begin(), a.end(), "FG_WIDTH=2048;"), a.end());
    EXPECT_NE(std::find(b.begin(), b.end(), "FG_WIDTH=1024;"), b.end());
    EXPECT_NE(std::find(b.begin(), b.end(), "FG_LINEPERIODE=123.5;"), b.end());
    EXPECT_NE(std::find(b.begin(), b.end(), "FG_LUT_CUSTOM_FILE='gray.lut';"), b.end());
    EXPECT_NE(std::find(a.begin(), a.end(), "FG_LUT_CUSTOM_FILE='';"), a.end());
}

// A key the load reads that port B's section lacks ends the load after port
// A; a key the load does not read may be missing.
TEST_F(CastrelConfigTest, AMissingKeyOfPortBFailsAfterPortA) {
    ASSERT_EQ(open(1), 0);
    std::string file = readFile(kGolden);
    file = replaced(file, "FG_XOFFSET=0;", "FG_XOFFSET=64;", "[Port A]");
    file = replaced(file, "FG_SHAFTENCODERMODE=1;\r\n", "", "[Port B]");
    EXPECT_EQ(load(file), -5000);
    EXPECT_EQ(lastError(), -5000);
    const std::vector<std::string> a = section(save(), "[Port A]");
    EXPECT_NE(std::find(a.begin(), a.end(), "FG_XOFFSET=64;"), a.end());

    std::string lean = readFile(kGolden);
    lean = replaced(lean, "FG_DEBUGSOURCE=0;\r\n", "", "[Port B]");
    lean = replaced(lean, "FG_DEBUGINENABLE=0;\r\n", "", "[Port A]");
    EXPECT_EQ(load(lean), 0);
}

TEST(CastrelTables, KeysAndDefaultsAgree) {
    using namespace velk::castrel;
    using velk::applets::ConfigSource;
    int stored = 0;
    int applied = 0;
    std::vector<std::int32_t> appliedIds;
    for (const auto& key : kCastrelConfigKeys) {
        stored += key.storedOnLoad ? 1 : 0;
        applied += key.setOnLoad ? 1 : 0;
        if (key.setOnLoad) appliedIds.push_back(key.id);
        EXPECT_TRUE(key.storedOnLoad || !key.setOnLoad) << key.key;
    }
    EXPECT_EQ(std::size(kCastrelConfigKeys), 121u);
    EXPECT_EQ(stored, 106);
    EXPECT_EQ(applied, 94);
    // The defaults of each process call the applied keys' setters in key order.
    for (int process : {0, 1}) {
        std::vector<std::int32_t> ids;
        for (const auto& row : kCastrelDefaults) {
            if (row.process == velk::applets::kEveryProcessDefault || row.process == process) ids.push_back(row.id);
        }
        EXPECT_EQ(ids, appliedIds) << process;
    }
    // The one default and start value that differ between the cameras.
    int perProcess = 0;
    for (const auto& row : kCastrelDefaults) {
        if (row.process == velk::applets::kEveryProcessDefault) continue;
        ++perProcess;
        EXPECT_EQ(row.id, 14041);
        EXPECT_EQ(row.value.int32, row.process == 0 ? 2000 : 2010);
    }
    EXPECT_EQ(perProcess, 2);
    ASSERT_EQ(std::size(kCastrelShadowStarts), 1u);
    EXPECT_EQ(kCastrelShadowStarts[0].id, 14041);
    EXPECT_EQ(kCastrelShadowStarts[0].process, 1);
}

}  // namespace
