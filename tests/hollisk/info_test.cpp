// Hollisk's Info export, through the built library: its answers need no
// instance, constants of other applets are refused, and the icon and image
// are the library's own.
#include <cstdint>

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class HolliskInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(HolliskInfoTest, AnswersWithoutAnInstance) {
    const InfoText texts[] = {
        {4096, "Advanced Travenne with 12Bit image processing, Bayer demosaicing, white balancing and lookup table "
               "for one Camera Link MEDIUM configuration monochrome area scan camera with Bayer CFA and high "
               "resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl"},
        {4176, "Hollisk"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.094805"},
    };
    expectInfoTexts(texts);
    ASSERT_NO_FATAL_FAILURE(expectTwoIdentifiers());

    const InfoNumber cases[] = {
        {848, 0, 0, 0},      {1040, 0, 0, 0},      {2160, 0, 0, 0},      {3328, 0, 0, 0},     {2816, 0, 0, 1},
        {1045, 0, 0, 1},     {1792, 0, 0, 1},      {1872, 0, 0, 1},      {1888, 0, 0, 1},     {4608, 0, 0, 1},
        {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4624, 0, 0, 1},      {4624, 1, 0, -2070}, {4640, 0, 0, 1},
        {4688, 1, 0, -2070}, {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4672, 0, 0, 0},     {4704, 0, 0, 10},
        {4704, 1, 0, -2070}, {4609, 0, 0, -2130},  {12345, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The constants it states are in tests/data/hollisk_constants.txt, which
// the anchor-file suite checks; names of the gray and two-camera applets, in
// another case or none are refused.
TEST_F(HolliskInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"fg_yes", "FG_GRAY", "FG_COL42", "CAM_B_PULSEGEN0", "ATM_SYNCHRONIZED",
                            "FG_CL_DUALTAP_8_BIT"});
}

TEST_F(HolliskInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(3, 1));
    expectImageIsTheDesign();
}

}  // namespace
