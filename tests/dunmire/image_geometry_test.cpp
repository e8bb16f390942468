// Dunmire's sorter of four multiplexers writes its selects last: a failed
// select keeps the writes made before it and gives the geometry back. The
// area geometry suite covers the rest of Dunmire's buffer and region.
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

class DunmireGeometryTest : public ExportAccess<OwnAppletFixture> {
protected:
    void SetUp() override {
        OwnAppletFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
};

TEST_F(DunmireGeometryTest, AFailedSelectKeepsTheEarlierWritesAndRestoresTheGeometry) {
    const std::int32_t code = -4242;
    velk_sim_inject_failure(
        "Fg_setParameterWithType",
        velk_sim_cq_id("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value"), 0, 1, code);
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, 0x1200211, 1), code);  // FG_GEOMETRY_1X2_2YE
    const std::vector<std::string> made =
        velk::test::writeLines(velk::test::designParameterNames(velk::test::appletDesign("Dunmire")), 1);
    ASSERT_EQ(made.size(), 19u);
    EXPECT_EQ(made[17], "Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value=1");
    EXPECT_EQ(made[18], "Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value=3 failed -4242");
    EXPECT_EQ(get(sdk::FG_TAPGEOMETRY, 1), 0x1100110);
}

}  // namespace
