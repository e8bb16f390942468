// What a fresh Gorrant instance answers besides its saved keys (the golden
// start file, tests/data): the getters of what is not saved after the
// defaults, what the defaults leave in the camera input and output stage,
// and the start values without the defaults.
#include <cstdint>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::design;
using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class GorrantDefaultsTest : public ExportAccess<OwnAppletFixture> {};

// 12-bit processing whatever the 8-bit components of the start format; the
// 30-bit type takes medium mode 0, and 24-bit colour leaves the components
// left-aligned in the 16 output bits.
TEST_F(GorrantDefaultsTest, TheDefaultsLeaveTwelveBitTablesAndA30BitCamera) {
    ASSERT_EQ(open(0), 0);
    const std::pair<std::int32_t, std::int32_t> answers[] = {
        {sdk::FG_PIXELDEPTH, 12}, {sdk::FG_LUT_IN_BITS, 12}, {sdk::FG_LUT_OUT_BITS, 12},
        {sdk::FG_LUT_IMPLEMENTATION_TYPE, 0}, {sdk::FG_CAMERA_LINK_CAMTYPE, 216},
    };
    for (const auto& [id, value] : answers) EXPECT_EQ(get(id), value) << id;
    EXPECT_EQ(design("Device1_Process0_Camera_MediumMode"), 0);
    EXPECT_EQ(design("Device1_Process0_OutputFormat_DynamicShift_Shift_Value"), 8);
}

// Without the defaults the getters answer the constructor's start values,
// although nothing reached the design.
TEST_F(GorrantDefaultsTest, WithoutTheDefaultsTheStartValuesAnswer) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(get(sdk::FG_WIDTH), 1024);
    EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CAMTYPE), 216);
    EXPECT_EQ(design("Device1_Process0_Camera_MediumMode"), 2) << "the design's own value";
    EXPECT_EQ(getDouble(sdk::FG_LINEPERIODE), 200.0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_0_SOURCE), 2002);
    EXPECT_EQ(get(sdk::FG_DIGIO_OUTPUT), 3);
}

}  // namespace
