// Istrovan's Info export, through the built library: its answers need no
// instance, constants of other applets refused, and the icon and image are
// the library's own. The constants it states are in
// tests/data/istrovan_constants.txt, which the anchor-file suite checks.
#include <cstdint>

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class IstrovanInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(IstrovanInfoTest, AnswersWithoutAnInstance) {
    const InfoText texts[] = {
        {4096, "Advanced Travenne with 12Bit image processing per component, white balancing and lookup table for "
               "one Camera Link MEDIUM configuration RGB area scan camera with high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl"},
        {4176, "Istrovan"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.095326"},
    };
    expectInfoTexts(texts);
    ASSERT_NO_FATAL_FAILURE(expectTwoIdentifiers());

    const InfoNumber cases[] = {
        {848, 0, 0, 1},      {2816, 0, 0, 1},      {1045, 0, 0, 1},      {1792, 0, 0, 1},     {1872, 0, 0, 1},
        {1888, 0, 0, 1},     {4608, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4624, 0, 0, 1},
        {4624, 1, 0, -2070}, {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4672, 0, 0, 0},    {4688, 0, 0, 1},
        {4704, 0, 0, 10},     {4704, 1, 0, -2070},  {4609, 0, 0, -2130},  {5000, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The constants it states are in tests/data/istrovan_constants.txt; names of
// other applets, in another case or none are refused.
TEST_F(IstrovanInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"FG_OTHER", "CAM_B_PULSEGEN0", "ATM_SYNCHRONIZED", "FG_GRAY", "fg_yes", "TRGINSOFTWARE"});
}

TEST_F(IstrovanInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(3, 1));
    expectImageIsTheDesign();
}

TEST_F(IstrovanInfoTest, TheProcessCountIsAnsweredThroughTheDispatchToo) {
    ASSERT_EQ(open(1), 0);
    std::int32_t processes = 0;
    for (std::uint32_t port : {0u, 5u}) {
        ASSERT_EQ(api.Fg_getParameterWithType(&cell, 3070, &processes, port, FG_VALUE_TYPE_INT32), 0);
        EXPECT_EQ(processes, 1);
    }
}

}  // namespace
