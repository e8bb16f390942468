// Oppalind's Info export, through the built library: its answers need no
// instance; every enumeration constant by its exact name, the icon, and the
// image is the design.
#include <cstdint>
#include <iterator>

#include "info_answers.h"
#include "oppalind_fixture.h"

namespace {

using velk::test::OppalindFixture;

// Adds nothing of its own: api, open, board and the expect helpers used below all come from
// InfoAnswers over OppalindFixture.
class OppalindInfoTest : public velk::test::InfoAnswers<OppalindFixture> {};

// None of these checks opens an instance first, so every answer must come from the library alone.
TEST_F(OppalindInfoTest, TextsAndNumbersWithoutAnInstance) {
    // The same ids and texts appear as the string fields of kInfo in oppalind_traits.cpp, so a
    // change to one table should be made in both.
    const InfoText texts[] = {
        {1043, "ad2f8a69-dcb1-4f1c-aebb-bf4acc5ab2d3"},
        {1044, "7be2f384-8706-4e9a-a05e-c20435e33a46"},
        {4096,
         "Advanced Travenne with 10Bit image processing and lookup table for one Camera Link FULL configuration "
         "monochrome area scan camera with high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl"},
        {4176, "Oppalind"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.093407"},
    };
    // Each row pairs an Info id with the exact text expected for it.
    expectInfoTexts(texts);
    // A null output is not written and does not change the answer.
    EXPECT_EQ(api.Info(4096, 0, 0, nullptr, nullptr), 0);
    // The rows are kInfo.numbers from oppalind_traits.cpp plus {4608, 0, 0, 1}. Every row whose
    // second or third field is nonzero expects -2070, and 12345, an id not otherwise listed,
    // expects -2130.
    const InfoNumber cases[] = {
        {848, 0, 0, 0},      {3328, 0, 0, 0},     {1045, 0, 0, 1},     {1792, 0, 0, 1},     {1872, 0, 0, 1},
        {1888, 0, 0, 1},     {2816, 0, 0, 1},     {4608, 0, 0, 1},     {2048, 0, 0, 131073}, {2176, 0, 0, 30097},
        {4624, 0, 0, 1},     {4624, 1, 0, -2070}, {4640, 0, 0, 1},     {4688, 1, 0, -2070}, {4656, 0, 0, 0},
        {4656, 0, 1, -2070}, {4672, 1, 0, -2070}, {4704, 0, 0, 9},     {4704, 1, 0, -2070}, {12345, 0, 0, -2130},
    };
    // Each row is checked against the last field, which is the expected answer.
    expectInfoNumbers(cases);
    // The output starts at -1 so the test can tell whether Info wrote 0 or left the value
    // untouched.
    std::int32_t zero = -1;
    // For 2304 the answer goes through the output pointer, and the call itself returns 0.
    EXPECT_EQ(api.Info(2304, 0, 0, &zero, nullptr), 0);
    EXPECT_EQ(zero, 0);
}

// All 113 names of the enumeration rows, each answered by its exact name.
TEST_F(OppalindInfoTest, EveryConstantIsAnsweredByItsExactName) {
    // Each row pairs a constant's name with the value expected when that name is asked for.
    const InfoConstant constants[] = {
        {"FG_YES", 1}, {"FG_NO", 0}, {"FG_ON", 1}, {"FG_OFF", 0}, {"FG_APPLY", 1}, {"FG_INITIALIZE", 0},
        {"FG_POCL_CONNECTION_SENSE", 1}, {"FG_POCL_WAIT_FOR_CONNECTION", 6}, {"FG_POCL_CAMERA_DETECTED", 2},
        {"FG_POCL_CAMERA_CLOCK_DETECTED", 3}, {"FG_CL_WAIT_FOR_CONNECTION", 7}, {"FG_CL_CAMERA_DETECTED", 4},
        {"FG_CL_CAMERA_CLOCK_DETECTED", 5}, {"FG_POCL_DISABLED", 8}, {"FG_CL_FULL_8_TAP_8_BIT", 308},
        {"FG_CL_FULL_10_TAP_8_BIT", 310}, {"FG_CL_FULL_8_TAP_10_BIT", 311}, {"FG_ENDOFLINE", 0},
        {"FG_ENDOFFRAME", 1}, {"FG_GEOMETRY_1X8", 25165824}, {"FG_GEOMETRY_1X10", 27262976},
        {"FG_GEOMETRY_4X2", 69206016}, {"FG_GEOMETRY_4X2E", 69271552}, {"FG_GEOMETRY_5X2", 85983232},
        {"FG_GEOMETRY_8X", 135266304}, {"FG_GEOMETRY_10X", 168820736}, {"FG_VANTAGEPOINT_TOP_LEFT", 0},
        {"FG_VANTAGEPOINT_TOP_RIGHT", 1}, {"FG_GRAY", 3}, {"FG_GRAY10", 21}, {"FG_GRAY16", 1},
        {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"FG_CUSTOM_BIT_SHIFT_MODE", 2}, {"FG_CAMPORT", 0},
        {"FG_CAMERASIMULATOR", 1}, {"FG_HORIZONTAL", 1}, {"FG_VERTICAL", 2}, {"FG_DIAGONAL", 3},
        {"FG_PIXEL_FREQUENCY", 0}, {"FG_LINERATE", 1}, {"FG_FRAMERATE", 2}, {"SIMULATION_FREE_RUN", 0},
        {"RISING_EDGE_TRIGGERS_LINE", 8}, {"RISING_EDGE_TRIGGERS_FRAME", 9}, {"LUT_TYPE_PROCESSING", 3},
        {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0}, {"LUT_IMPLEMENTATION_KNEELUT", 1},
        {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}, {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1},
        {"TS_SYNC_STOP", 2}, {"TRGINSRC_GPI_0", 0}, {"TRGINSRC_GPI_1", 1}, {"TRGINSRC_GPI_2", 2},
        {"TRGINSRC_GPI_3", 3}, {"TRGINSRC_GPI_4", 4}, {"TRGINSRC_GPI_5", 5}, {"TRGINSRC_GPI_6", 6},
        {"TRGINSRC_GPI_7", 7}, {"TRGINSRC_FRONT_GPI_0", 16}, {"TRGINSRC_FRONT_GPI_1", 17},
        {"TRGINSRC_FRONT_GPI_2", 18}, {"TRGINSRC_FRONT_GPI_3", 19}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0},
        {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}, {"VCC", 5}, {"GND", 4}, {"CAM_A_PULSEGEN0", 50},
        {"CAM_A_PULSEGEN1", 51}, {"CAM_A_PULSEGEN2", 52}, {"CAM_A_PULSEGEN3", 53}, {"CAM_A_NOT_PULSEGEN0", 60},
        {"CAM_A_NOT_PULSEGEN1", 61}, {"CAM_A_NOT_PULSEGEN2", 62}, {"CAM_A_NOT_PULSEGEN3", 63}, {"BYPASS_GPI_0", 10},
        {"NOT_BYPASS_GPI_0", 20}, {"BYPASS_GPI_1", 11}, {"NOT_BYPASS_GPI_1", 21}, {"BYPASS_GPI_2", 12},
        {"NOT_BYPASS_GPI_2", 22}, {"BYPASS_GPI_3", 13}, {"NOT_BYPASS_GPI_3", 23}, {"BYPASS_GPI_4", 14},
        {"NOT_BYPASS_GPI_4", 24}, {"BYPASS_GPI_5", 15}, {"NOT_BYPASS_GPI_5", 25}, {"BYPASS_GPI_6", 16},
        {"NOT_BYPASS_GPI_6", 26}, {"BYPASS_GPI_7", 17}, {"NOT_BYPASS_GPI_7", 27}, {"BYPASS_FRONT_GPI_0", 30},
        {"NOT_BYPASS_FRONT_GPI_0", 40}, {"BYPASS_FRONT_GPI_1", 31}, {"NOT_BYPASS_FRONT_GPI_1", 41},
        {"BYPASS_FRONT_GPI_2", 32}, {"NOT_BYPASS_FRONT_GPI_2", 42}, {"BYPASS_FRONT_GPI_3", 33},
        {"NOT_BYPASS_FRONT_GPI_3", 43}, {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"PULSEGEN2", 2}, {"PULSEGEN3", 3},
        {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7}, {"NOT_PULSEGEN2", 8}, {"NOT_PULSEGEN3", 9},
    };
    // The build fails if a row is added or dropped without updating the count of 113 in the test's
    // comment.
    static_assert(std::size(constants) == 113);
    // Every row is looked up by its name and must give its value.
    expectConstantsByName(constants);
    // A lowercase spelling, a prefix of a real name (FG_GEOMETRY_1X), names not in the table and
    // the empty string must all be refused, so a lookup matches only the exact, case-sensitive
    // name.
    expectConstantsRefused({"fg_yes", "FG_COL24", "FG_GEOMETRY_1X", "CAM_B_PULSEGEN0", "ATM_SYNCHRONIZED", ""});
}

// Like the checks above, this runs without an opened instance.
TEST_F(OppalindInfoTest, IconAndImageAreTheLibrarysOwn) {
    // If the icon check fails fatally, the test stops here and the image check does not run on a
    // bad result.
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(0, 0));
    expectImageIsTheDesign();
}

// The board handle only exists once an instance has been opened.
TEST_F(OppalindInfoTest, TheBoardHandleIsThatOfTheLastInstance) {
    // The handle check below is meaningless if the open fails, so the test stops here on failure.
    ASSERT_EQ(open(1), 0);
    // After the open, id 4144 answers the address of the fixture's board object.
    EXPECT_EQ(infoHandle(4144), &board);
}

}  // namespace
