// Elsquin's Info export, through the built library: its answers need no
// instance; constants of other applets refused, and the image is the design.
// The constants it states are in tests/data/elsquin_constants.txt, which the
// anchor-file suite checks.
#include <cstdint>
#include <string>

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;


class ElsquinInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(ElsquinInfoTest, AnswersWithoutAnInstance) {
    const InfoText texts[] = {
        {4176, "Elsquin"},
        {4112, "Travenne:Line"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.080122"},
        {1043, "b5b5abf2-3e20-451d-bcb2-b5a4d8079770"},
        {1044, "0b3d5199-ba87-4e6f-913a-6e4c669745df"},
        {4128, "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl"},
        {4096, "Advanced Travenne with 8Bit image processing per component and lookup table for two Camera Link "
               "BASE configuration RGB line scan cameras."},
    };
    expectInfoTexts(texts);
    // A line-scan applet answers 2816 with 0; 848 with 1.
    const InfoNumber cases[] = {
        {848, 0, 0, 1},      {2816, 0, 0, 0},     {1045, 0, 0, 1},     {1792, 0, 0, 2},     {4608, 0, 0, 2},
        {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4656, 0, 1, -2070}, {4656, 2, 0, -2070}, {4672, 1, 0, 1},
        {4704, 1, 0, 8},     {4704, 2, 0, -2070}, {4624, 1, 0, 1},     {4720, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The constants it states are in tests/data/elsquin_constants.txt; other
// spellings and names of the gray applets are not Elsquin's.
TEST_F(ElsquinInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"fg_other", "FG_GRAY", "FG_GEOMETRY_3X", "FG_CL_DUALTAP_8_BIT", "FG_LEFT_ALIGNED"});
}

TEST_F(ElsquinInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(5, 7));
    expectImageIsTheDesign();
}

}  // namespace
