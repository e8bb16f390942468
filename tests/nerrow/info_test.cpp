// Nerrow's Info export, through the built library: its answers need no
// instance; constants of other applets refused, the icon, and the image is
// the design. The constants it states are in
// tests/data/nerrow_constants.txt, which the anchor-file suite checks.
#include <cstdint>

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class NerrowInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(NerrowInfoTest, TextsAndNumbersWithoutAnInstance) {
    const InfoText texts[] = {
        {1043, "7c13414b-77ff-4272-a24a-d4d08cd25259"},
        {1044, "1dd42167-9c84-4634-9d2e-b84a8f8e7213"},
        {4096,
         "Advanced Travenne with 10Bit image processing, Bayer demosaicing, white balancing and lookup table for one "
         "Camera Link FULL configuration monochrome area scan camera with Bayer CFA and high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl"},
        {4176, "Nerrow"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.093133"},
    };
    expectInfoTexts(texts);
    // A null output is not written and does not change the answer.
    EXPECT_EQ(api.Info(4096, 0, 0, nullptr, nullptr), 0);
    const InfoNumber cases[] = {
        {848, 0, 0, 0},      {3328, 0, 0, 0},     {1045, 0, 0, 1},     {1792, 0, 0, 1},     {1872, 0, 0, 1},
        {1888, 0, 0, 1},     {2816, 0, 0, 1},     {4608, 0, 0, 1},     {2048, 0, 0, 131073}, {2176, 0, 0, 30097},
        {4624, 0, 0, 1},     {4624, 1, 0, -2070}, {4640, 0, 0, 1},     {4688, 1, 0, -2070}, {4656, 0, 0, 0},
        {4656, 0, 1, -2070}, {4672, 1, 0, -2070}, {4704, 0, 0, 10},     {4704, 1, 0, -2070}, {12345, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
    std::int32_t zero = -1;
    EXPECT_EQ(api.Info(2304, 0, 0, &zero, nullptr), 0);
    EXPECT_EQ(zero, 0);
}

// The constants it states are in tests/data/nerrow_constants.txt; names of
// other applets, in another case or none are refused.
TEST_F(NerrowInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused(
        {"fg_yes", "FG_GRAY", "FG_COL36", "FG_GEOMETRY_1X", "CAM_B_PULSEGEN0", "ATM_SYNCHRONIZED", ""});
}

TEST_F(NerrowInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(0, 0));
    expectImageIsTheDesign();
}

TEST_F(NerrowInfoTest, TheBoardHandleIsThatOfTheLastInstance) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(infoHandle(4144), &board);
}

}  // namespace
