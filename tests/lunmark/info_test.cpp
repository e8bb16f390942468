// Lunmark's Info export, through the built library: its answers need no
// instance; constants of other applets refused, the icon, and the image is
// the design. The constants it states are in
// tests/data/lunmark_constants.txt, which the anchor-file suite checks.
#include <cstdint>

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class LunmarkInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(LunmarkInfoTest, TextsAndNumbersWithoutAnInstance) {
    const InfoText texts[] = {
        {1043, "4331cc4a-b319-412a-823d-62d7c235872d"},
        {1044, "37e7c5b0-ccce-41fb-bf03-62871ddf7a6f"},
        {4096,
         "Advanced Travenne with 8Bit image processing per component, white balancing and lookup table for one "
         "Camera Link FULL configuration RGB area scan camera with high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl"},
        {4176, "Lunmark"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.093644"},
    };
    expectInfoTexts(texts);
    const InfoNumber cases[] = {
        {848, 0, 0, 1},      {1040, 0, 0, 0},     {1045, 0, 0, 1},     {1792, 0, 0, 1},      {1872, 0, 0, 1},
        {1888, 0, 0, 1},     {2160, 0, 0, 0},     {2816, 0, 0, 1},     {3328, 0, 0, 0},      {4608, 0, 0, 1},
        {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4624, 0, 0, 1},    {4640, 1, 0, -2070},  {4688, 0, 0, 1},
        {4656, 0, 0, 0},     {4656, 0, 1, -2070}, {4672, 0, 0, 0},     {4704, 0, 0, 10},     {4704, 1, 0, -2070},
        {9999, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
    std::int32_t zero = -1;
    EXPECT_EQ(api.Info(2304, 0, 0, &zero, nullptr), 0);
    EXPECT_EQ(zero, 0);
}

// The constants it states are in tests/data/lunmark_constants.txt; names of
// gray cameras, of a second camera, in another case or none are refused.
TEST_F(LunmarkInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"FG_GRAY", "FG_GEOMETRY_1X8", "FG_GEOMETRY_1X_1Y", "CAM_B_PULSEGEN0", "ATM_SYNCHRONIZED",
                            "fg_col24", ""});
}

TEST_F(LunmarkInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(0, 0));
    expectImageIsTheDesign();
}

}  // namespace
