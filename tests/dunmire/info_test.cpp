// Dunmire's Info export, through the built library: its answers need no
// instance; its texts and numbers, every enumeration constant by name, and
// the image is the design.
#include <cstdint>
#include <iterator>
#include <string>

#include "dunmire_fixture.h"
#include "info_answers.h"

namespace {

using velk::test::DunmireFixture;

class DunmireInfoTest : public velk::test::InfoAnswers<DunmireFixture> {};

TEST_F(DunmireInfoTest, TextsAndNumbersNeedNoInstance) {
    const InfoText texts[] = {
        {4096, "Advanced Travenne with 8Bit image processing per component and lookup table for two Camera Link "
               "BASE configuration RGB area scan cameras and high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl"},
        {4176, "Dunmire"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.074901"},
    };
    expectInfoTexts(texts, /*withoutOutputToo=*/true);
    for (const std::int32_t code : {1043, 1044}) {
        const char* guid = nullptr;
        ASSERT_EQ(api.Info(code, 0, 0, nullptr, &guid), 0);
        ASSERT_NE(guid, nullptr);
        const std::string text = guid;
        ASSERT_EQ(text.size(), 36u) << text;
        for (const std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[dash], '-') << text;
    }
    const InfoNumber cases[] = {
        {848, 0, 0, 1},      {1040, 0, 0, 0},     {1045, 0, 0, 1},      {1792, 0, 0, 2},     {1872, 0, 0, 2},
        {1888, 0, 0, 2},     {2048, 0, 0, 131073}, {2160, 0, 0, 0},     {2176, 0, 0, 30097}, {2816, 0, 0, 1},
        {4608, 0, 0, 2},     {4624, 1, 0, 1},     {4624, 2, 0, -2070},  {4640, 1, 0, 1},     {4688, 0, 0, 1},
        {4656, 0, 0, 0},     {4656, 1, 0, 1},     {4656, 0, 1, -2070},  {4656, 2, 0, -2070}, {4672, 1, 0, 1},
        {4672, 1, 1, -2070}, {4704, 0, 0, 8},     {4704, 1, 0, 8},      {4704, 2, 0, -2070}, {5000, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The 130 names of the enumeration rows, each with its value; a name the
// rows lack, another case or none is refused.
TEST_F(DunmireInfoTest, EveryEnumerationConstantIsAnsweredByExactName) {
    const InfoConstant constants[] = {
        {"FG_YES", 1}, {"FG_NO", 0}, {"FG_ON", 1}, {"FG_OFF", 0}, {"FG_INITIALIZE", 0},
        {"FG_POCL_CONNECTION_SENSE", 1}, {"FG_POCL_WAIT_FOR_CONNECTION", 6}, {"FG_POCL_CAMERA_DETECTED", 2},
        {"FG_POCL_CAMERA_CLOCK_DETECTED", 3}, {"FG_CL_WAIT_FOR_CONNECTION", 7}, {"FG_CL_CAMERA_DETECTED", 4},
        {"FG_CL_CAMERA_CLOCK_DETECTED", 5}, {"FG_POCL_DISABLED", 8}, {"FG_CL_RGB", 500}, {"FG_APPLY", 1},
        {"FG_ENDOFLINE", 0}, {"FG_ENDOFFRAME", 1}, {"FG_GEOMETRY_1X_1Y", 17826064}, {"FG_GEOMETRY_1X_2Y", 17826320},
        {"FG_GEOMETRY_1X_2YE", 17826321}, {"FG_GEOMETRY_1X2_1Y", 18874640}, {"FG_GEOMETRY_1X2_2YE", 18874897},
        {"FG_GEOMETRY_1X3_1Y", 19923216}, {"FG_GEOMETRY_1X4_1Y", 20971792}, {"FG_GEOMETRY_2X_1Y", 34603280},
        {"FG_GEOMETRY_2XE_1Y", 34668816}, {"FG_GEOMETRY_2XM_1Y", 34734352}, {"FG_GEOMETRY_2X_2Y", 34603536},
        {"FG_GEOMETRY_2X_2YE", 34603537}, {"FG_GEOMETRY_2XE_2Y", 34669072}, {"FG_GEOMETRY_2XE_2YE", 34669073},
        {"FG_GEOMETRY_2XM_2Y", 34734608}, {"FG_GEOMETRY_2XM_2YE", 34734609}, {"FG_GEOMETRY_2X2_1Y", 35651856},
        {"FG_GEOMETRY_2X2E_1Y", 35717392}, {"FG_GEOMETRY_2X2M_1Y", 35782928}, {"FG_GEOMETRY_4X_1Y", 68157712},
        {"FG_VANTAGEPOINT_TOP_LEFT", 0}, {"FG_VANTAGEPOINT_TOP_RIGHT", 1}, {"FG_VANTAGEPOINT_BOTTOM_LEFT", 2},
        {"FG_VANTAGEPOINT_BOTTOM_RIGHT", 3}, {"FG_COL24", 2}, {"FG_CAMPORT", 0}, {"FG_CAMERASIMULATOR", 1},
        {"FG_HORIZONTAL", 1}, {"FG_VERTICAL", 2}, {"FG_DIAGONAL", 3}, {"FG_PIXEL_FREQUENCY", 0}, {"FG_LINERATE", 1},
        {"FG_FRAMERATE", 2}, {"SIMULATION_FREE_RUN", 0}, {"RISING_EDGE_TRIGGERS_LINE", 8},
        {"RISING_EDGE_TRIGGERS_FRAME", 9}, {"LUT_TYPE_PROCESSING", 3}, {"LUT_TYPE_CUSTOM", 0},
        {"LUT_IMPLEMENTATION_FULL_LUT", 0}, {"LUT_IMPLEMENTATION_KNEELUT", 1}, {"ATM_GENERATOR", 1},
        {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}, {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2},
        {"ATM_SYNCHRONIZED", 3}, {"TRGINSRC_GPI_0", 0}, {"TRGINSRC_GPI_1", 1}, {"TRGINSRC_GPI_2", 2},
        {"TRGINSRC_GPI_3", 3}, {"TRGINSRC_GPI_4", 4}, {"TRGINSRC_GPI_5", 5}, {"TRGINSRC_GPI_6", 6},
        {"TRGINSRC_GPI_7", 7}, {"TRGINSRC_FRONT_GPI_0", 16}, {"TRGINSRC_FRONT_GPI_1", 17},
        {"TRGINSRC_FRONT_GPI_2", 18}, {"TRGINSRC_FRONT_GPI_3", 19}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0},
        {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}, {"VCC", 5}, {"GND", 4}, {"CAM_A_PULSEGEN0", 50},
        {"CAM_A_PULSEGEN1", 51}, {"CAM_A_PULSEGEN2", 52}, {"CAM_A_PULSEGEN3", 53}, {"CAM_A_NOT_PULSEGEN0", 60},
        {"CAM_A_NOT_PULSEGEN1", 61}, {"CAM_A_NOT_PULSEGEN2", 62}, {"CAM_A_NOT_PULSEGEN3", 63},
        {"CAM_B_PULSEGEN0", 54}, {"CAM_B_PULSEGEN1", 55}, {"CAM_B_PULSEGEN2", 56}, {"CAM_B_PULSEGEN3", 57},
        {"CAM_B_NOT_PULSEGEN0", 64}, {"CAM_B_NOT_PULSEGEN1", 65}, {"CAM_B_NOT_PULSEGEN2", 66},
        {"CAM_B_NOT_PULSEGEN3", 67}, {"BYPASS_GPI_0", 10}, {"NOT_BYPASS_GPI_0", 20}, {"BYPASS_GPI_1", 11},
        {"NOT_BYPASS_GPI_1", 21}, {"BYPASS_GPI_2", 12}, {"NOT_BYPASS_GPI_2", 22}, {"BYPASS_GPI_3", 13},
        {"NOT_BYPASS_GPI_3", 23}, {"BYPASS_GPI_4", 14}, {"NOT_BYPASS_GPI_4", 24}, {"BYPASS_GPI_5", 15},
        {"NOT_BYPASS_GPI_5", 25}, {"BYPASS_GPI_6", 16}, {"NOT_BYPASS_GPI_6", 26}, {"BYPASS_GPI_7", 17},
        {"NOT_BYPASS_GPI_7", 27}, {"BYPASS_FRONT_GPI_0", 30}, {"NOT_BYPASS_FRONT_GPI_0", 40},
        {"BYPASS_FRONT_GPI_1", 31}, {"NOT_BYPASS_FRONT_GPI_1", 41}, {"BYPASS_FRONT_GPI_2", 32},
        {"NOT_BYPASS_FRONT_GPI_2", 42}, {"BYPASS_FRONT_GPI_3", 33}, {"NOT_BYPASS_FRONT_GPI_3", 43},
        {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"PULSEGEN2", 2}, {"PULSEGEN3", 3}, {"NOT_PULSEGEN0", 6},
        {"NOT_PULSEGEN1", 7}, {"NOT_PULSEGEN2", 8}, {"NOT_PULSEGEN3", 9},
    };
    static_assert(std::size(constants) == 130);
    expectConstantsByName(constants);
    expectConstantsRefused({"fg_cl_rgb", "FG_BAYERINIT", "FG_COL30", "FG_CL_DUALTAP_8_BIT", "TRGINSOFTWARE", ""});
}

// The icon is a PNG of its own; code 1042 hands out the design the library
// embeds, the bytes of Dunmire.hap.
TEST_F(DunmireInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(0, 0));

    expectImageIsTheDesign();
}

}  // namespace
