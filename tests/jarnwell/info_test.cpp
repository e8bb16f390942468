// Jarnwell's Info export, through the built library: its answers need no
// instance; constants of other applets refused, and the image is the design.
// The constants it states are in tests/data/jarnwell_constants.txt, which the
// anchor-file suite checks.

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class JarnwellInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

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

// The constants it states are in tests/data/jarnwell_constants.txt; names of
// other applets, in another case or none are refused.
TEST_F(JarnwellInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"fg_geometry_2x", "FG_CL_SINGLETAP_8_BIT", "FG_SIGNAL_CAM1_EXSYNC", "FG_LUT_ENABLE"});
}

TEST_F(JarnwellInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(3, 1));  // index and flag do not matter
    expectImageIsTheDesign();
}

}  // namespace
