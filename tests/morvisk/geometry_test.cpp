// Morvisk's ten-entry sorter fails at its 4X2E resort switch as no other
// sorter can; the line geometry suite covers the rest of its geometry.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class MorviskGeometryTest : public ExportAccess<OwnAppletFixture> {
protected:
    void SetUp() override {
        OwnAppletFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
    static std::vector<std::string> writes() {
        return velk::test::writeLines(velk::test::designParameterNames(velk::test::appletDesign("Morvisk")), 0);
    }
};

// A failing sorter write stops the decoder and restores the geometry's
// shadow; the writes before it stay.
TEST_F(MorviskGeometryTest, AFailedSwitchWriteRestoresTheGeometry) {
    velk_sim_inject_failure("Fg_setParameterWithType",
                            velk_sim_cq_id("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value"),
                            0, 1, -42);
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, 0x5200000), -42);
    EXPECT_EQ(get(sdk::FG_TAPGEOMETRY), 0x1800000);
    const std::vector<std::string> all = writes();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[3], "Buffer_0_TapGeometrySorter_TapCount=5");
    EXPECT_EQ(all[4], "Buffer_0_TapGeometrySorter_DummyTaps=0");
    velk_sim_clear_failures();
}

}  // namespace
