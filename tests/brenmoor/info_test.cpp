// Brenmoor's Info export, through the built library: its answers need no
// instance; the handles it reports are those of the last instance opened.
#include <cstdint>
#include <iterator>

#include "brenmoor_fixture.h"
#include "info_answers.h"

namespace {

using velk::test::BrenmoorFixture;

class BrenmoorInfoTest : public velk::test::InfoAnswers<BrenmoorFixture> {};

// The codes that answer a number and write nothing; per-port codes for
// port 1 with the second index 0.
TEST_F(BrenmoorInfoTest, NumbersAnswerWithoutAnInstance) {
    const InfoNumber cases[] = {
        {848, 0, 0, 0},        {1040, 0, 0, 0},       {1045, 0, 0, 1},       {1792, 0, 0, 2},
        {1872, 0, 0, 2},       {1888, 0, 0, 2},       {2048, 0, 0, 0x20001}, {2160, 0, 0, 0},
        {2176, 0, 0, 30097},   {2192, 0, 0, 0},       {2560, 0, 0, 0},       {2816, 0, 0, 1},
        {3072, 0, 0, 0},       {3328, 0, 0, 0},       {4608, 7, 0, 2},       {4624, 1, 0, 1},
        {4624, 2, 0, -2070},   {4640, 0, 0, 1},       {4656, 1, 0, 1},       {4656, 1, 1, -2070},
        {4656, 2, 0, -2070},   {4672, 0, 0, 0},       {4688, 1, 0, 1},       {4704, 0, 0, 9},
        {4704, 1, 0, 9},       {4704, 2, 0, -2070},   {4704, 0xFFFFFFFFu, 0, -2070},
        {0, 0, 0, -2130},      {4353, 0, 0, -2130},   {4720, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
    std::int64_t wide = -1;
    EXPECT_EQ(api.Info(2304, 0, 0, &wide, nullptr), 0);
    EXPECT_EQ(wide, std::int64_t{-1} << 32) << "exactly 32 bits written";
}

TEST_F(BrenmoorInfoTest, TextsAnswerWithoutAnInstance) {
    const InfoText cases[] = {
        {1043, "7e41b9a2-5c3d-4f18-a06b-3d92c5e8b104"},
        {1044, "b58f0c37-92ae-4d61-8f2c-61a7d4e039c5"},
        {4096, "Advanced Travenne with 16Bit image processing and lookup table for two Camera Link BASE "
               "configuration monochrome area scan cameras and high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl"},
        {4176, "Brenmoor"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.074414"},
    };
    expectInfoTexts(cases, /*withoutOutputToo=*/true);
}

// Every constant of the enumerations, by its exact name; none of another applet.
TEST_F(BrenmoorInfoTest, EveryEnumerationConstantIsKnownByItsExactName) {
    const InfoConstant constants[] = {
        {"ATM_EXTERNAL", 2},
        {"ATM_GENERATOR", 1},
        {"ATM_SOFTWARE", 4},
        {"ATM_SYNCHRONIZED", 3},
        {"BYPASS_FRONT_GPI_0", 30},
        {"BYPASS_FRONT_GPI_1", 31},
        {"BYPASS_FRONT_GPI_2", 32},
        {"BYPASS_FRONT_GPI_3", 33},
        {"BYPASS_GPI_0", 10},
        {"BYPASS_GPI_1", 11},
        {"BYPASS_GPI_2", 12},
        {"BYPASS_GPI_3", 13},
        {"BYPASS_GPI_4", 14},
        {"BYPASS_GPI_5", 15},
        {"BYPASS_GPI_6", 16},
        {"BYPASS_GPI_7", 17},
        {"CAM_A_NOT_PULSEGEN0", 60},
        {"CAM_A_NOT_PULSEGEN1", 61},
        {"CAM_A_NOT_PULSEGEN2", 62},
        {"CAM_A_NOT_PULSEGEN3", 63},
        {"CAM_A_PULSEGEN0", 50},
        {"CAM_A_PULSEGEN1", 51},
        {"CAM_A_PULSEGEN2", 52},
        {"CAM_A_PULSEGEN3", 53},
        {"CAM_B_NOT_PULSEGEN0", 64},
        {"CAM_B_NOT_PULSEGEN1", 65},
        {"CAM_B_NOT_PULSEGEN2", 66},
        {"CAM_B_NOT_PULSEGEN3", 67},
        {"CAM_B_PULSEGEN0", 54},
        {"CAM_B_PULSEGEN1", 55},
        {"CAM_B_PULSEGEN2", 56},
        {"CAM_B_PULSEGEN3", 57},
        {"FG_APPLY", 1},
        {"FG_CAMERASIMULATOR", 1},
        {"FG_CAMPORT", 0},
        {"FG_CL_CAMERA_CLOCK_DETECTED", 5},
        {"FG_CL_CAMERA_DETECTED", 4},
        {"FG_CL_DUALTAP_10_BIT", 110},
        {"FG_CL_DUALTAP_12_BIT", 112},
        {"FG_CL_DUALTAP_8_BIT", 108},
        {"FG_CL_SINGLETAP_10_BIT", 10},
        {"FG_CL_SINGLETAP_12_BIT", 12},
        {"FG_CL_SINGLETAP_14_BIT", 14},
        {"FG_CL_SINGLETAP_16_BIT", 16},
        {"FG_CL_SINGLETAP_8_BIT", 8},
        {"FG_CL_TRIPLETAP_8_BIT", 120},
        {"FG_CL_WAIT_FOR_CONNECTION", 7},
        {"FG_CUSTOM_BIT_SHIFT_MODE", 2},
        {"FG_DIAGONAL", 3},
        {"FG_ENDOFFRAME", 1},
        {"FG_ENDOFLINE", 0},
        {"FG_FRAMERATE", 2},
        {"FG_GEOMETRY_1X2_1Y", 18874640},
        {"FG_GEOMETRY_1X2_2YE", 18874897},
        {"FG_GEOMETRY_1X3_1Y", 19923216},
        {"FG_GEOMETRY_1X4_1Y", 20971792},
        {"FG_GEOMETRY_1X_1Y", 17826064},
        {"FG_GEOMETRY_1X_2Y", 17826320},
        {"FG_GEOMETRY_1X_2YE", 17826321},
        {"FG_GEOMETRY_2X2E_1Y", 35717392},
        {"FG_GEOMETRY_2X2M_1Y", 35782928},
        {"FG_GEOMETRY_2X2_1Y", 35651856},
        {"FG_GEOMETRY_2XE_1Y", 34668816},
        {"FG_GEOMETRY_2XE_2Y", 34669072},
        {"FG_GEOMETRY_2XE_2YE", 34669073},
        {"FG_GEOMETRY_2XM_1Y", 34734352},
        {"FG_GEOMETRY_2XM_2Y", 34734608},
        {"FG_GEOMETRY_2XM_2YE", 34734609},
        {"FG_GEOMETRY_2X_1Y", 34603280},
        {"FG_GEOMETRY_2X_2Y", 34603536},
        {"FG_GEOMETRY_2X_2YE", 34603537},
        {"FG_GEOMETRY_4X_1Y", 68157712},
        {"FG_GRAY", 3},
        {"FG_GRAY10", 21},
        {"FG_GRAY12", 22},
        {"FG_GRAY16", 1},
        {"FG_HORIZONTAL", 1},
        {"FG_INITIALIZE", 0},
        {"FG_LEFT_ALIGNED", 1},
        {"FG_LINERATE", 1},
        {"FG_NO", 0},
        {"FG_OFF", 0},
        {"FG_ON", 1},
        {"FG_PIXEL_FREQUENCY", 0},
        {"FG_POCL_CAMERA_CLOCK_DETECTED", 3},
        {"FG_POCL_CAMERA_DETECTED", 2},
        {"FG_POCL_CONNECTION_SENSE", 1},
        {"FG_POCL_DISABLED", 8},
        {"FG_POCL_WAIT_FOR_CONNECTION", 6},
        {"FG_RIGHT_ALIGNED", 0},
        {"FG_VANTAGEPOINT_BOTTOM_LEFT", 2},
        {"FG_VANTAGEPOINT_BOTTOM_RIGHT", 3},
        {"FG_VANTAGEPOINT_TOP_LEFT", 0},
        {"FG_VANTAGEPOINT_TOP_RIGHT", 1},
        {"FG_VERTICAL", 2},
        {"FG_YES", 1},
        {"GND", 4},
        {"HIGH_ACTIVE", 0},
        {"IS_BUSY", 1},
        {"IS_NOT_BUSY", 0},
        {"LOW_ACTIVE", 1},
        {"LUT_IMPLEMENTATION_FULL_LUT", 0},
        {"LUT_IMPLEMENTATION_KNEELUT", 1},
        {"LUT_TYPE_CUSTOM", 0},
        {"LUT_TYPE_PROCESSING", 3},
        {"NOT_BYPASS_FRONT_GPI_0", 40},
        {"NOT_BYPASS_FRONT_GPI_1", 41},
        {"NOT_BYPASS_FRONT_GPI_2", 42},
        {"NOT_BYPASS_FRONT_GPI_3", 43},
        {"NOT_BYPASS_GPI_0", 20},
        {"NOT_BYPASS_GPI_1", 21},
        {"NOT_BYPASS_GPI_2", 22},
        {"NOT_BYPASS_GPI_3", 23},
        {"NOT_BYPASS_GPI_4", 24},
        {"NOT_BYPASS_GPI_5", 25},
        {"NOT_BYPASS_GPI_6", 26},
        {"NOT_BYPASS_GPI_7", 27},
        {"NOT_PULSEGEN0", 6},
        {"NOT_PULSEGEN1", 7},
        {"NOT_PULSEGEN2", 8},
        {"NOT_PULSEGEN3", 9},
        {"PULSEGEN0", 0},
        {"PULSEGEN1", 1},
        {"PULSEGEN2", 2},
        {"PULSEGEN3", 3},
        {"RISING_EDGE_TRIGGERS_FRAME", 9},
        {"RISING_EDGE_TRIGGERS_LINE", 8},
        {"SIMULATION_FREE_RUN", 0},
        {"TRGINSRC_FRONT_GPI_0", 16},
        {"TRGINSRC_FRONT_GPI_1", 17},
        {"TRGINSRC_FRONT_GPI_2", 18},
        {"TRGINSRC_FRONT_GPI_3", 19},
        {"TRGINSRC_GPI_0", 0},
        {"TRGINSRC_GPI_1", 1},
        {"TRGINSRC_GPI_2", 2},
        {"TRGINSRC_GPI_3", 3},
        {"TRGINSRC_GPI_4", 4},
        {"TRGINSRC_GPI_5", 5},
        {"TRGINSRC_GPI_6", 6},
        {"TRGINSRC_GPI_7", 7},
        {"TS_ACTIVE", 0},
        {"TS_ASYNC_STOP", 1},
        {"TS_SYNC_STOP", 2},
        {"VCC", 5},
    };
    ASSERT_EQ(std::size(constants), 144u);
    expectConstantsByName(constants);
    expectConstantsRefused({"fg_gray16", "FG_GRAY16 ", "FG_COL24", "RedFollowedByGreen", "TRGINSOFTWARE", ""});
}

// Code 1041 hands out the icon, a PNG; code 1042 the design the library
// embeds, the bytes of Brenmoor.hap.
TEST_F(BrenmoorInfoTest, IconAndImageAreEmbedded) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(5, 0));

    expectImageIsTheDesign();
}

TEST_F(BrenmoorInfoTest, HandlesAreThoseOfTheLastInstanceAlsoAfterItIsFreed) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(infoHandle(4144), &board);
    EXPECT_NE(infoHandle(4160), nullptr);
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    EXPECT_EQ(infoHandle(4144), &board);
}

}  // namespace
