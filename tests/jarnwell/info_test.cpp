// Jarnwell's Info export, through the built library: its answers need no
// instance; every enumeration constant by its exact name, and the image is
// the design.
#include <iterator>

#include "info_answers.h"
#include "jarnwell_fixture.h"

namespace {

using velk::test::JarnwellFixture;

class JarnwellInfoTest : public velk::test::InfoAnswers<JarnwellFixture> {};

TEST_F(JarnwellInfoTest, AnswersWithoutAnInstance) {
    const InfoText texts[] = {
        {4096, "Advanced Travenne with up to 12Bit image processing and lookup table for one Camera Link Medium "
               "grayscale line scan cameras."},
        {4112, "Travenne:Line"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl"},
        {4176, "Jarnwell"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.095601"},
    };
    expectInfoTexts(texts);
    ASSERT_NO_FATAL_FAILURE(expectTwoIdentifiers());

    // One camera: one process, one port; a line-scan applet answers 0 to 2816.
    const InfoNumber cases[] = {
        {848, 0, 0, 0},      {2816, 0, 0, 0},     {1045, 0, 0, 1},     {1792, 0, 0, 1},     {1872, 0, 0, 1},
        {1888, 0, 0, 1},     {4608, 0, 0, 1},     {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4624, 0, 0, 1},
        {4624, 1, 0, -2070}, {4656, 0, 0, 0},     {4656, 0, 1, -2070}, {4704, 0, 0, 9},     {4704, 1, 0, -2070},
        {4609, 0, 0, -2130}, {12345, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// Every name of the applet's enumeration rows answers its value; nothing else does.
TEST_F(JarnwellInfoTest, EveryEnumerationConstantIsAnsweredByExactName) {
    const InfoConstant constants[] = {
    {"FG_YES", 1}, {"FG_NO", 0}, {"FG_ON", 1}, {"FG_OFF", 0}, {"FG_INITIALIZE", 0}, {"FG_POCL_CONNECTION_SENSE", 1},
    {"FG_POCL_WAIT_FOR_CONNECTION", 6}, {"FG_POCL_CAMERA_DETECTED", 2}, {"FG_POCL_CAMERA_CLOCK_DETECTED", 3},
    {"FG_CL_WAIT_FOR_CONNECTION", 7}, {"FG_CL_CAMERA_DETECTED", 4}, {"FG_CL_CAMERA_CLOCK_DETECTED", 5},
    {"FG_POCL_DISABLED", 8}, {"FG_CL_MEDIUM_4_TAP_8_BIT", 208}, {"FG_CL_MEDIUM_4_TAP_10_BIT", 210},
    {"FG_CL_MEDIUM_4_TAP_12_BIT", 212}, {"FG_CL_MEDIUM_3_TAP_10_BIT", 219}, {"FG_CL_MEDIUM_3_TAP_12_BIT", 220},
    {"FG_APPLY", 1}, {"FG_ENDOFLINE", 0}, {"FG_ENDOFFRAME", 1}, {"FG_GEOMETRY_1X", 0x1100000},
    {"FG_GEOMETRY_1X2", 0x1200000}, {"FG_GEOMETRY_1X3", 0x1300000}, {"FG_GEOMETRY_1X4", 0x1400000},
    {"FG_GEOMETRY_2X", 0x2100000}, {"FG_GEOMETRY_2XE", 0x2110000}, {"FG_GEOMETRY_2XM", 0x2120000},
    {"FG_GEOMETRY_2X2", 0x2200000}, {"FG_GEOMETRY_2X2E", 0x2210000}, {"FG_GEOMETRY_2X2M", 0x2220000},
    {"FG_GEOMETRY_3X", 0x3100000}, {"FG_GEOMETRY_4X", 0x4100000}, {"FG_GEOMETRY_4XE", 0x4110000},
    {"FG_GEOMETRY_4X2", 0x4200000}, {"FG_GEOMETRY_4X2E", 0x4210000}, {"FG_VANTAGEPOINT_TOP_LEFT", 0},
    {"FG_VANTAGEPOINT_TOP_RIGHT", 1}, {"FG_GRAY", 3}, {"FG_GRAY10", 21}, {"FG_GRAY12", 22}, {"FG_GRAY16", 1},
    {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"FG_CUSTOM_BIT_SHIFT_MODE", 2}, {"FG_CAMPORT", 0},
    {"FG_CAMERASIMULATOR", 1}, {"FG_HORIZONTAL", 1}, {"FG_VERTICAL", 2}, {"FG_DIAGONAL", 3},
    {"FG_PIXEL_FREQUENCY", 0}, {"FG_LINERATE", 1}, {"FG_FRAMERATE", 2}, {"SIMULATION_FREE_RUN", 0},
    {"RISING_EDGE_TRIGGERS_LINE", 8}, {"RISING_EDGE_TRIGGERS_FRAME", 9}, {"LUT_TYPE_PROCESSING", 3},
    {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0}, {"LUT_IMPLEMENTATION_KNEELUT", 1},
    {"GRABBER_CONTROLLED", 1}, {"ASYNC_TRIGGER", 2}, {"GRABBER_CONTROLLED_GATED", 6}, {"ASYNC_GATED", 5},
    {"TRGINSRC_GPI_0", 0}, {"TRGINSRC_GPI_1", 1}, {"TRGINSRC_GPI_2", 2}, {"TRGINSRC_GPI_3", 3},
    {"TRGINSRC_GPI_4", 4}, {"TRGINSRC_GPI_5", 5}, {"TRGINSRC_GPI_6", 6}, {"TRGINSRC_GPI_7", 7},
    {"TRGINSRC_FRONT_GPI_0", 16}, {"TRGINSRC_FRONT_GPI_1", 17}, {"TRGINSRC_FRONT_GPI_2", 18},
    {"TRGINSRC_FRONT_GPI_3", 19}, {"HIGH_ON_ZERO_LOW", 1}, {"HIGH_ON_ZERO_HIGH", 0}, {"FILTER_X1", 1},
    {"FILTER_X2", 2}, {"FILTER_X4", 3}, {"SOURCE_A", 0}, {"SOURCE_B", 1}, {"FG_LOW", 0}, {"FG_HIGH", 1},
    {"FREE_RUN", 0}, {"ASYNC_TRIGGER_MULTIFRAME", 8}, {"ASYNC_GATED_MULTIFRAME", 6}, {"CAMERA_FVAL_MULTIFRAME", 9},
    {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}, {"TRGINSOFTWARE", -1}, {"GND", 4}, {"VCC", 5},
    {"FG_SIGNAL_CAM0_EXSYNC", 2000}, {"FG_SIGNAL_CAM0_EXSYNC2", 2001}, {"FG_SIGNAL_CAM0_FLASH", 2002},
    {"FG_SIGNAL_CAM0_LVAL", 2007}, {"FG_SIGNAL_CAM0_FVAL", 2008}, {"FG_SIGNAL_GPI_0", 1001},
    {"FG_SIGNAL_GPI_1", 1011}, {"FG_SIGNAL_GPI_2", 1021}, {"FG_SIGNAL_GPI_3", 1031}, {"FG_SIGNAL_GPI_4", 1041},
    {"FG_SIGNAL_GPI_5", 1051}, {"FG_SIGNAL_GPI_6", 1061}, {"FG_SIGNAL_GPI_7", 1071},
    {"FG_SIGNAL_FRONT_GPI_0", 1081}, {"FG_SIGNAL_FRONT_GPI_1", 1091}, {"FG_SIGNAL_FRONT_GPI_2", 1101},
    {"FG_SIGNAL_FRONT_GPI_3", 1111}, {"FG_SIGNAL_CAM0_LINE_START", 2100}, {"FG_SIGNAL_CAM0_LINE_END", 2101},
    {"FG_SIGNAL_CAM0_FRAME_START", 2102}, {"FG_SIGNAL_CAM0_FRAME_END", 2103}, {"CC_EXSYNC", 0},
    {"CC_NOT_EXSYNC", 6}, {"CC_PRESCALER", 1}, {"CC_NOT_PRESCALER", 7}, {"CC_STROBEPULSE", 2},
    {"CC_NOT_STROBEPULSE", 8}, {"CC_GND", 4}, {"CC_VCC", 5}, {"CC_GPI_0", 1001}, {"CC_NOT_GPI_0", 1000},
    {"CC_GPI_1", 1011}, {"CC_NOT_GPI_1", 1010}, {"CC_GPI_2", 1021}, {"CC_NOT_GPI_2", 1020}, {"CC_GPI_3", 1031},
    {"CC_NOT_GPI_3", 1030}, {"CC_GPI_4", 1041}, {"CC_NOT_GPI_4", 1040}, {"CC_GPI_5", 1051}, {"CC_NOT_GPI_5", 1050},
    {"CC_GPI_6", 1061}, {"CC_NOT_GPI_6", 1060}, {"CC_GPI_7", 1071}, {"CC_NOT_GPI_7", 1070},
    {"CC_FRONT_GPI_0", 1081}, {"CC_NOT_FRONT_GPI_0", 1080}, {"CC_FRONT_GPI_1", 1091}, {"CC_NOT_FRONT_GPI_1", 1090},
    {"CC_FRONT_GPI_2", 1101}, {"CC_NOT_FRONT_GPI_2", 1100}, {"CC_FRONT_GPI_3", 1111}, {"CC_NOT_FRONT_GPI_3", 1110},
    {"FG_OTHER", -1},
    };
    ASSERT_EQ(std::size(constants), 148u);
    expectConstantsByName(constants);
    expectConstantsRefused({"fg_geometry_2x", "FG_CL_SINGLETAP_8_BIT", "FG_SIGNAL_CAM1_EXSYNC", "FG_LUT_ENABLE"});
}

TEST_F(JarnwellInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(3, 1));  // index and flag do not matter
    expectImageIsTheDesign();
}

}  // namespace
