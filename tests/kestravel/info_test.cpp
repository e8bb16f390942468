// Kestravel's Info export, through the built library: its answers need no
// instance, every enumeration constant by its exact name, and the icon and
// image are the library's own.
#include <cstdint>
#include <iterator>

#include "info_answers.h"
#include "kestravel_fixture.h"

namespace {

using velk::test::KestravelFixture;

// Each test runs the shared InfoAnswers checks against KestravelFixture; only the last test opens
// an instance.
class KestravelInfoTest : public velk::test::InfoAnswers<KestravelFixture> {};

TEST_F(KestravelInfoTest, AnswersWithoutAnInstance) {
    // Each row pairs an Info query id with the exact text expected. 4176 must give "Kestravel",
    // 4192 the version, and 4208 that same version with a longer suffix, so the two version rows
    // are meant to agree in their leading part.
    const InfoText texts[] = {
        {4096, "Advanced Travenne with 12Bit image processing and lookup table for one Camera Link MEDIUM "
               "configuration monochrome area scan camera with high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl"},
        {4176, "Kestravel"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.095045"},
    };
    expectInfoTexts(texts);
    // ASSERT_NO_FATAL_FAILURE ends the test if the identifier helper fails fatally, so the number
    // rows below are not checked after a broken identifier answer.
    ASSERT_NO_FATAL_FAILURE(expectTwoIdentifiers());

    // Each row gives a query id, two further arguments and the expected answer. Compared with
    // Jarnwell's table, 2816 answers 1 here instead of 0, and 4672 and 4688 are added. A nonzero
    // second argument on 4624 or 4704, or a nonzero third on 4656, gives -2070. The ids 4609 and
    // 5000 give -2130.
    const InfoNumber cases[] = {
        {848, 0, 0, 0},      {2816, 0, 0, 1},      {1045, 0, 0, 1},      {1792, 0, 0, 1},     {1872, 0, 0, 1},
        {1888, 0, 0, 1},     {4608, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4624, 0, 0, 1},
        {4624, 1, 0, -2070}, {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4672, 0, 0, 0},    {4688, 0, 0, 1},
        {4704, 0, 0, 9},     {4704, 1, 0, -2070},  {4609, 0, 0, -2130},  {5000, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// Every constant of the enumeration rows answers its value; a name of
// another applet, one in another case and none at all are refused.
TEST_F(KestravelInfoTest, EveryConstantIsAnsweredByItsExactName) {
    // Every name listed here must resolve to exactly this value. Several names share a value
    // (FG_YES and FG_ON are both 1), so lookup goes by name, not by value.
    const InfoConstant constants[] = {
    {"FG_YES", 1}, {"FG_NO", 0}, {"FG_ON", 1}, {"FG_OFF", 0}, {"FG_INITIALIZE", 0}, {"FG_POCL_CONNECTION_SENSE", 1},
    {"FG_POCL_WAIT_FOR_CONNECTION", 6}, {"FG_POCL_CAMERA_DETECTED", 2}, {"FG_POCL_CAMERA_CLOCK_DETECTED", 3},
    {"FG_CL_WAIT_FOR_CONNECTION", 7}, {"FG_CL_CAMERA_DETECTED", 4}, {"FG_CL_CAMERA_CLOCK_DETECTED", 5},
    {"FG_POCL_DISABLED", 8}, {"FG_CL_MEDIUM_4_TAP_8_BIT", 208}, {"FG_CL_MEDIUM_4_TAP_10_BIT", 210},
    {"FG_CL_MEDIUM_4_TAP_12_BIT", 212}, {"FG_CL_MEDIUM_3_TAP_10_BIT", 219}, {"FG_CL_MEDIUM_3_TAP_12_BIT", 220},
    {"FG_APPLY", 1}, {"FG_ENDOFLINE", 0}, {"FG_ENDOFFRAME", 1}, {"FG_GEOMETRY_1X_1Y", 0x1100110},
    {"FG_GEOMETRY_1X_2Y", 0x1100210}, {"FG_GEOMETRY_1X_2YE", 0x1100211}, {"FG_GEOMETRY_1X2_1Y", 0x1200110},
    {"FG_GEOMETRY_1X2_2YE", 0x1200211}, {"FG_GEOMETRY_1X3_1Y", 0x1300110}, {"FG_GEOMETRY_1X4_1Y", 0x1400110},
    {"FG_GEOMETRY_2X_1Y", 0x2100110}, {"FG_GEOMETRY_2XE_1Y", 0x2110110}, {"FG_GEOMETRY_2XM_1Y", 0x2120110},
    {"FG_GEOMETRY_2X_2Y", 0x2100210}, {"FG_GEOMETRY_2X_2YE", 0x2100211}, {"FG_GEOMETRY_2XE_2Y", 0x2110210},
    {"FG_GEOMETRY_2XE_2YE", 0x2110211}, {"FG_GEOMETRY_2XM_2Y", 0x2120210}, {"FG_GEOMETRY_2XM_2YE", 0x2120211},
    {"FG_GEOMETRY_2X2_1Y", 0x2200110}, {"FG_GEOMETRY_2X2E_1Y", 0x2210110}, {"FG_GEOMETRY_2X2M_1Y", 0x2220110},
    {"FG_GEOMETRY_4X_1Y", 0x4100110}, {"FG_VANTAGEPOINT_TOP_LEFT", 0}, {"FG_VANTAGEPOINT_TOP_RIGHT", 1},
    {"FG_VANTAGEPOINT_BOTTOM_LEFT", 2}, {"FG_VANTAGEPOINT_BOTTOM_RIGHT", 3}, {"FG_GRAY", 3}, {"FG_GRAY10", 21},
    {"FG_GRAY12", 22}, {"FG_GRAY16", 1}, {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0},
    {"FG_CUSTOM_BIT_SHIFT_MODE", 2}, {"FG_CAMPORT", 0}, {"FG_CAMERASIMULATOR", 1}, {"FG_HORIZONTAL", 1},
    {"FG_VERTICAL", 2}, {"FG_DIAGONAL", 3}, {"FG_PIXEL_FREQUENCY", 0}, {"FG_LINERATE", 1}, {"FG_FRAMERATE", 2},
    {"SIMULATION_FREE_RUN", 0}, {"RISING_EDGE_TRIGGERS_LINE", 8}, {"RISING_EDGE_TRIGGERS_FRAME", 9},
    {"LUT_TYPE_PROCESSING", 3}, {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0},
    {"LUT_IMPLEMENTATION_KNEELUT", 1}, {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4},
    {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2}, {"TRGINSRC_GPI_0", 0}, {"TRGINSRC_GPI_1", 1},
    {"TRGINSRC_GPI_2", 2}, {"TRGINSRC_GPI_3", 3}, {"TRGINSRC_GPI_4", 4}, {"TRGINSRC_GPI_5", 5},
    {"TRGINSRC_GPI_6", 6}, {"TRGINSRC_GPI_7", 7}, {"TRGINSRC_FRONT_GPI_0", 16}, {"TRGINSRC_FRONT_GPI_1", 17},
    {"TRGINSRC_FRONT_GPI_2", 18}, {"TRGINSRC_FRONT_GPI_3", 19}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0},
    {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}, {"VCC", 5}, {"GND", 4}, {"CAM_A_PULSEGEN0", 50}, {"CAM_A_PULSEGEN1", 51},
    {"CAM_A_PULSEGEN2", 52}, {"CAM_A_PULSEGEN3", 53}, {"CAM_A_NOT_PULSEGEN0", 60}, {"CAM_A_NOT_PULSEGEN1", 61},
    {"CAM_A_NOT_PULSEGEN2", 62}, {"CAM_A_NOT_PULSEGEN3", 63}, {"BYPASS_GPI_0", 10}, {"NOT_BYPASS_GPI_0", 20},
    {"BYPASS_GPI_1", 11}, {"NOT_BYPASS_GPI_1", 21}, {"BYPASS_GPI_2", 12}, {"NOT_BYPASS_GPI_2", 22},
    {"BYPASS_GPI_3", 13}, {"NOT_BYPASS_GPI_3", 23}, {"BYPASS_GPI_4", 14}, {"NOT_BYPASS_GPI_4", 24},
    {"BYPASS_GPI_5", 15}, {"NOT_BYPASS_GPI_5", 25}, {"BYPASS_GPI_6", 16}, {"NOT_BYPASS_GPI_6", 26},
    {"BYPASS_GPI_7", 17}, {"NOT_BYPASS_GPI_7", 27}, {"BYPASS_FRONT_GPI_0", 30}, {"NOT_BYPASS_FRONT_GPI_0", 40},
    {"BYPASS_FRONT_GPI_1", 31}, {"NOT_BYPASS_FRONT_GPI_1", 41}, {"BYPASS_FRONT_GPI_2", 32},
    {"NOT_BYPASS_FRONT_GPI_2", 42}, {"BYPASS_FRONT_GPI_3", 33}, {"NOT_BYPASS_FRONT_GPI_3", 43}, {"PULSEGEN0", 0},
    {"PULSEGEN1", 1}, {"PULSEGEN2", 2}, {"PULSEGEN3", 3}, {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7},
    {"NOT_PULSEGEN2", 8}, {"NOT_PULSEGEN3", 9},
    };
    // Pins the table at 131 rows, so a row lost from or added to the long initializer fails here
    // before any lookup runs.
    ASSERT_EQ(std::size(constants), 131u);
    expectConstantsByName(constants);
    // fg_gray differs from the accepted FG_GRAY (3) only in case, so the lookup must be
    // case-sensitive. CAM_B_PULSEGEN0 mirrors the accepted CAM_A names for a camera this applet
    // lacks.
    expectConstantsRefused({"FG_OTHER", "CAM_B_PULSEGEN0", "ATM_SYNCHRONIZED", "FG_COL24", "fg_gray", "TRGINSOFTWARE"});
}

TEST_F(KestravelInfoTest, IconAndImageAreTheLibrarysOwn) {
    // Uses the same index and flag arguments as Jarnwell's icon check.
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(3, 1));
    expectImageIsTheDesign();
}

// Unlike the tests above, this one opens an instance first, because the count is read through
// Fg_getParameterWithType on the opened cell rather than through Info. The id 3070 is passed as a
// plain number.
TEST_F(KestravelInfoTest, TheProcessCountIsAnsweredThroughTheDispatchToo) {
    ASSERT_EQ(open(1), 0);
    std::int32_t processes = 0;
    // Port 5 is beyond the applet's one port, yet the call must still succeed and report one
    // process, the same answer as port 0.
    for (std::uint32_t port : {0u, 5u}) {
        // ASSERT rather than EXPECT, so a failed call stops the loop before processes is compared
        // while it still holds an earlier value.
        ASSERT_EQ(api.Fg_getParameterWithType(&cell, 3070, &processes, port, FG_VALUE_TYPE_INT32), 0);
        EXPECT_EQ(processes, 1);
    }
}

}  // namespace
