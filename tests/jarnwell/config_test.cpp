// Jarnwell's configuration file with its one port: which keys a load needs.
// The family suite tests the start file, the round trip and the order.
#include <string>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
using velk::test::replaced;
namespace sdk = velk::applets::sdk;

class JarnwellConfigTest : public ExportAccess<OwnAppletFixture> {};

// A key a load reads (applied or only stored) is mandatory: without it the
// load fails before any setter ran (the shadows of the keys before it hold
// the file's values, the design its old ones). The keys saved for the
// reader only may be missing.
TEST_F(JarnwellConfigTest, OnlyTheKeysALoadReadsAreMandatory) {
    ASSERT_EQ(open(0), 0);
    const std::string start = save();
    const std::string wider = replaced(start, "FG_WIDTH=1024;", "FG_WIDTH=2048;", "[Port A]");
    for (const char* key : {"FG_TIMEOUT=1000000;", "FG_CAMERASIMULATOR_WIDTH=1024;", "FG_PROCESSING_GAMMA=1;",
                            "FG_SHAFTENCODER_COMPENSATION_COUNT=0;", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY=1;"}) {
        const std::string without = replaced(wider, std::string(key) + "\r\n", "", "[Port A]");
        velk_sim_write_clear();
        EXPECT_EQ(load(without), ErrConfigMismatch) << key;
        EXPECT_EQ(velk_sim_write_count(), 0u) << key;  // no setter ran
        EXPECT_EQ(velk::test::design("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 1024) << key;
    }
    for (const char* key : {"FG_DEBUGSOURCE=0;", "FG_CAMERASIMULATOR_ACTIVE=", "FG_DIGIO_INPUT=",
                            "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE="}) {
        const std::string from = std::string(key);
        std::string without = wider;
        const std::size_t at = without.find(from, without.find("[Port A]"));
        ASSERT_NE(at, std::string::npos) << key;
        without.erase(at, without.find('\n', at) + 1 - at);
        EXPECT_EQ(load(without), 0) << key;
        EXPECT_EQ(get(sdk::FG_WIDTH), 2048) << key;
        ASSERT_EQ(set(sdk::FG_WIDTH, 1024), 0);
    }
}

}  // namespace
