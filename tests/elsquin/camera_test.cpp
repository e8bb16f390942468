// What Elsquin's camera process has of its own, through the exports: the
// white-balance gains written to the design as doubles, and a failing write
// among the four fixed resort selects. The line geometry suite covers its
// sorter and region.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::ExportAccess;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t k1X = 0x1100000;
constexpr std::int32_t k2X2 = 0x2200000;

class ElsquinCameraTest : public ExportAccess<OwnAppletFixture> {
protected:
    void SetUp() override {
        OwnAppletFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }
    static std::vector<std::string> writes(std::uint32_t port = 0) {
        return velk::test::writeLines(velk::test::designParameterNames(velk::test::appletDesign("Elsquin")), port);
    }
};

// Gains from 0 to 4095/1024 reach the design as doubles, each camera its own.
TEST_F(ElsquinCameraTest, WhiteBalanceGainsAreWrittenAsTheyAre) {
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_RED, 0.0), 0);
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_GREEN, 3.9990234375, 1), 0);
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, 1.2345), 0);
    // Port 0's lines name another port's parameter in full.
    EXPECT_EQ(writes(0), (std::vector<std::string>{
                             "WhiteBalance_White_RedCoefficient:5=0",
                             "Device1_Process1_WhiteBalance_White_GreenCoefficient:5=3.9990234375 dma 1",
                             "WhiteBalance_White_BlueCoefficient:5=1.2344999999999999",
                         }));
    velk_sim_write_clear();
    for (double refused : {-0.001, 3.9990234376, 4.0}) {
        EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, refused), ErrOutOfRange) << refused;
    }
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, std::nan("")), ErrOutOfRange);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_BLUE), 1.2345);
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_GREEN), 1.0);
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_GREEN, 1), 3.9990234375);
}

// A failing write restores the setter's own value; the writes made before
// it stay, none after it is made.
TEST_F(ElsquinCameraTest, AFailingWriteRestoresTheValue) {
    const std::int32_t select2 =
        velk_sim_cq_id("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value");
    velk_sim_inject_failure("Fg_setParameterWithType", select2, 0, 1, -77);
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, k2X2, 1), -77);
    EXPECT_EQ(get(sdk::FG_TAPGEOMETRY, 1), k1X);
    const std::vector<std::string> lines = writes(1);
    ASSERT_EQ(lines.size(), 9u);  // up to the refused third select
    EXPECT_EQ(lines.back(), "Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value=1 failed -77");

    velk_sim_inject_failure("Fg_setParameterWithType",
                            velk_sim_cq_id("Device1_Process0_WhiteBalance_White_BlueCoefficient"), 0, 1, -78);
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, 2.0), -78);
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_BLUE), 1.0);
}

}  // namespace
