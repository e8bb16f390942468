// What a fresh Faldrick instance answers: the getters after the defaults
// (the golden start file holds every saved key, tests/data), the start
// values without them, what the defaults leave in the design, and a start-up
// that goes on past a design text it cannot use.
#include <cstdint>
#include <string>

#include "changed_design.h"
#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::design;
using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class FaldrickDefaultsTest : public ExportAccess<OwnAppletFixture> {};

// The constants and the design behind them: 24-bit colour from the first
// input, left-aligned in the 16 output bits, the straight 10-to-10-bit
// curve in all three tables and a 1X sorter over the whole line.
TEST_F(FaldrickDefaultsTest, TheDefaultsLeaveAColourOutputAndStraightTables) {
    ASSERT_EQ(open(0), 0);
    struct Answer {
        std::int32_t id;
        std::int32_t value;
    };
    for (const Answer& a : {Answer{sdk::FG_PIXELDEPTH, 10}, Answer{sdk::FG_LUT_IN_BITS, 10},
                            Answer{sdk::FG_LUT_OUT_BITS, 10}, Answer{sdk::FG_LUT_IMPLEMENTATION_TYPE, 0},
                            Answer{sdk::FG_FORMAT, 2}, Answer{sdk::FG_CAMERA_LINK_CAMTYPE, 320},
                            Answer{sdk::FG_TAPGEOMETRY, 0x1100000}, Answer{sdk::FG_LINETRIGGERMODE, 1}}) {
        EXPECT_EQ(get(a.id), a.value) << a.id;
    }
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_GREEN), 1.0);
    EXPECT_EQ(getDouble(sdk::FG_LINEPERIODE), 200.0);
    EXPECT_EQ(design("Device1_Process0_Camera_FullMode"), 0);
    EXPECT_EQ(design("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"), 0);
    EXPECT_EQ(design("Device1_Process0_OutputFormat_DynamicShift_Shift_Value"), 8);
    EXPECT_EQ(design("Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth"), 1024);
    EXPECT_EQ(design("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value"), 15);
    EXPECT_EQ(velk::test::designReal("Device1_Process0_WhiteBalance_White_BlueCoefficient"), 1.0);
    for (std::int32_t table : {sdk::FG_LUT_VALUE_RED, sdk::FG_LUT_VALUE_GREEN, sdk::FG_LUT_VALUE_BLUE}) {
        for (std::uint32_t index : {0u, 1u, 512u, 1023u}) {
            FieldAccessEntry entry{};
            entry.index = index;
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, table, &entry, 0, FG_VALUE_TYPE_INT32), 0);
            EXPECT_EQ(entry.value, index) << table << " at " << index;
        }
    }
}

// Without the defaults the getters answer the constructor's start values.
TEST_F(FaldrickDefaultsTest, WithoutTheDefaultsTheStartValuesAnswer) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(get(sdk::FG_WIDTH), 1024);
    EXPECT_EQ(getDouble(sdk::FG_LINEPERIODE), 200.0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_0_SOURCE), 2002);
    EXPECT_EQ(get(sdk::FG_CAMERASIMULATOR_SELECT_MODE), 1);
    EXPECT_EQ(get(sdk::FG_DIGIO_OUTPUT), 3);
}

// A debug type the applet does not know ends the reading of the design's
// texts, not the start-up: the open succeeds and the getters answer.
TEST_F(FaldrickDefaultsTest, ADesignTextItCannotUseDoesNotStopStartUp) {
    velk::test::ChangedDesign changed;
    ASSERT_TRUE(changed.use(velk::test::appletDesign("Faldrick"), "Faldrick",
                            {{"Device1_Process0_Debug_Type1 text access=ro init=\"Inject\"",
                              "Device1_Process0_Debug_Type1 text access=ro init=\"inject\""}}));
    ASSERT_EQ(open(0), 0);
    EXPECT_EQ(get(sdk::FG_CAMERASIMULATOR_WIDTH), 1024);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_LINERATE), 10240.026214467109);
}

}  // namespace
