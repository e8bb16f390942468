// Gorrant's Info export, through the built library: its answers need no
// instance; constants of other applets refused, and the image is the design.
// The constants it states are in tests/data/gorrant_constants.txt, which the
// anchor-file suite checks.

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class GorrantInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(GorrantInfoTest, AnswersWithoutAnInstance) {
    const InfoText texts[] = {
        {4096, "Advanced Travenne with 8Bit image processing per component, white balancing and lookup table for "
               "one Camera Link MEDIUM configuration RGB line scan camera."},
        {4112, "Travenne:Line"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl"},
        {4176, "Gorrant"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.095836"},
    };
    expectInfoTexts(texts);
    ASSERT_NO_FATAL_FAILURE(expectTwoIdentifiers());

    // One camera: one process, one port; 848 answers 1, 4704 answers 10.
    const InfoNumber cases[] = {
        {848, 0, 0, 1},      {1040, 0, 0, 0},     {2816, 0, 0, 0},     {1045, 0, 0, 1},     {1792, 0, 0, 1},
        {1872, 0, 0, 1},     {1888, 0, 0, 1},     {4608, 0, 0, 1},     {2048, 0, 0, 131073}, {2176, 0, 0, 30097},
        {4624, 0, 0, 1},     {4624, 1, 0, -2070}, {4656, 0, 0, 0},     {4656, 0, 1, -2070}, {4704, 0, 0, 10},
        {4704, 1, 0, -2070}, {4609, 0, 0, -2130}, {5000, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The constants it states are in tests/data/gorrant_constants.txt; names of
// other applets, in another case or none are refused.
TEST_F(GorrantInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"fg_yes", "FG_CL_MEDIUM_4_TAP_8_BIT", "FG_CL_FULL_8_TAP_RGB_24", "FG_GEOMETRY_3X",
                            "FG_SIGNAL_CAM1_EXSYNC", "FG_GRAY"});
}

TEST_F(GorrantInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(3, 1));  // index and flag do not matter
    expectImageIsTheDesign();
}

}  // namespace
