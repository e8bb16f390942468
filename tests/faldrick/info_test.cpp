// Faldrick's Info export, through the built library: its answers need no
// instance; constants of other applets refused, and the image is the design.
// The constants it states are in tests/data/faldrick_constants.txt, which the
// anchor-file suite checks.
#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class FaldrickInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(FaldrickInfoTest, AnswersWithoutAnInstance) {
    expectInfoTexts({{4176, "Faldrick"}}, /*withoutOutputToo=*/true);
    const InfoText texts[] = {
        {4112, "Travenne:Line"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.094521"},
        {1043, "a9f60102-ae95-444a-80f5-c5f06aeab984"},
        {1044, "153d5ba1-64a6-47e7-bfde-2f7e1034ba37"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl"},
        {4096, "Advanced Travenne with 10Bit image processing per component, white balancing and lookup table "
               "for one Camera Link FULL configuration RGB line scan camera."},
    };
    expectInfoTexts(texts);
    // 848 answers 1 and 2816 answers 0; the pixel depth per port is 10.
    const InfoNumber cases[] = {
        {848, 0, 0, 1},       {2816, 0, 0, 0},     {1040, 0, 0, 0},     {1045, 0, 0, 1},     {1792, 0, 0, 1},
        {4608, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4656, 0, 0, 0},     {4656, 0, 1, -2070},
        {4656, 1, 0, -2070},  {4704, 0, 0, 10},    {4704, 1, 0, -2070}, {4624, 0, 0, 1},     {4624, 1, 0, -2070},
        {9999, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The constants it states are in tests/data/faldrick_constants.txt; other
// spellings and the names of the gray full-configuration applet are not
// Faldrick's.
TEST_F(FaldrickInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"fg_yes", "FG_GRAY", "FG_GEOMETRY_3X", "FG_GEOMETRY_1X8", "FG_CL_FULL_8_TAP_8_BIT",
                            "FG_COL36", "FG_SIGNAL_CAM1_EXSYNC"});
}

TEST_F(FaldrickInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(0, 0));
    expectImageIsTheDesign();
}

}  // namespace
