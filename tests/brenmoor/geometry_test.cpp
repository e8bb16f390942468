// Brenmoor's sensors and regions may be a single line high. Read from the
// bottom, a sensor's width is bounded by the lines the frame store holds at
// that height, which a design reporting a memory without data width cannot
// tell: such a width is refused instead of divided by zero.
#include <cstdint>
#include <string>
#include <vector>

#include "changed_design.h"
#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::ExportAccess;
using velk::test::Write;
using velk::test::writes;
namespace sdk = velk::applets::sdk;

class BrenmoorGeometryTest : public ExportAccess<OwnAppletFixture> {
protected:
    std::int32_t openWithDataWidth(const std::string& width) {
        const std::string line = "param Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth u32 access=ro init=";
        if (!design_.use(velk::test::appletDesign("Brenmoor"), "Brenmoor", {{line + "128", line + width}})) return -1;
        return open(1);
    }

private:
    velk::test::ChangedDesign design_;
};

TEST_F(BrenmoorGeometryTest, AOneLineSensorReadFromTheBottomOfAMemoryWithoutWidthIsRefused) {
    ASSERT_EQ(openWithDataWidth("0"), 0);
    for (const auto& [id, value] : {std::pair{sdk::FG_HEIGHT, 1}, {sdk::FG_SENSORHEIGHT, 1}, {sdk::FG_VANTAGEPOINT, 2}}) {
        ASSERT_EQ(set(id, value), 0) << id;
    }
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 1024), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_SENSORWIDTH), 1024);
    EXPECT_EQ(writes(), std::vector<Write>{});
    // The other camera's memory has its width: the same settings pass there.
    for (const auto& [id, value] : {std::pair{sdk::FG_HEIGHT, 1}, {sdk::FG_SENSORHEIGHT, 1}, {sdk::FG_VANTAGEPOINT, 2}}) {
        ASSERT_EQ(set(id, value, 1), 0) << id;
    }
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 2048, 1), 0);
}

// With the design's memory (2^24 words of 128 bits, 8-bit pixels) a sensor
// one line high read from the bottom may be 2^28 / 128 pixels wide: the
// 16384 limit holds.
TEST_F(BrenmoorGeometryTest, AOneLineRegionIsWrittenAsOneLine) {
    ASSERT_EQ(open(1), 0);
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_HEIGHT, 1), 0);
    EXPECT_EQ(velk::test::design("Device1_Process0_Buffer_0_DRAM_A_0_YLength"), 1);
    ASSERT_EQ(set(sdk::FG_SENSORHEIGHT, 1), 0);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH), 16384);
    EXPECT_EQ(set(sdk::FG_HEIGHT, 0), ErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_SENSORHEIGHT, 0), ErrOutOfRange);
}

}  // namespace
