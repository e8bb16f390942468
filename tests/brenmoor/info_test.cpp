// Brenmoor's Info export, through the built library: its answers need no
// instance; the handles it reports are those of the last instance opened. The
// constants it states are in tests/data/brenmoor_constants.txt, which the
// anchor-file suite checks.
#include <cstdint>

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class BrenmoorInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

// The codes that answer a number and write nothing; per-port codes for
// port 1 with the second index 0.
TEST_F(BrenmoorInfoTest, NumbersAnswerWithoutAnInstance) {
    const InfoNumber cases[] = {
        {848, 0, 0, 0},        {1040, 0, 0, 0},       {1045, 0, 0, 1},       {1792, 0, 0, 2},
        {1872, 0, 0, 2},       {1888, 0, 0, 2},       {2048, 0, 0, 0x20001}, {2160, 0, 0, 0},
        {2176, 0, 0, 30097},   {2192, 0, 0, 0},       {2560, 0, 0, 0},       {2816, 0, 0, 1},
        {3072, 0, 0, 0},       {3328, 0, 0, 0},       {4608, 7, 0, 2},       {4624, 1, 0, 1},
        {4624, 2, 0, -2070},   {4640, 0, 0, 1},       {4656, 1, 0, 1},       {4656, 1, 1, -2070},
        {4656, 2, 0, -2070},   {4672, 0, 0, 0},       {4688, 1, 0, 1},       {4704, 0, 0, 9},
        {4704, 1, 0, 9},       {4704, 2, 0, -2070},   {4704, 0xFFFFFFFFu, 0, -2070},
        {0, 0, 0, -2130},      {4353, 0, 0, -2130},   {4720, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
    std::int64_t wide = -1;
    EXPECT_EQ(api.Info(2304, 0, 0, &wide, nullptr), 0);
    EXPECT_EQ(wide, std::int64_t{-1} << 32) << "exactly 32 bits written";
}

TEST_F(BrenmoorInfoTest, TextsAnswerWithoutAnInstance) {
    const InfoText cases[] = {
        {1043, "7e41b9a2-5c3d-4f18-a06b-3d92c5e8b104"},
        {1044, "b58f0c37-92ae-4d61-8f2c-61a7d4e039c5"},
        {4096, "Advanced Travenne with 16Bit image processing and lookup table for two Camera Link BASE "
               "configuration monochrome area scan cameras and high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl"},
        {4176, "Brenmoor"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.074414"},
    };
    expectInfoTexts(cases, /*withoutOutputToo=*/true);
}

// The constants it states are in tests/data/brenmoor_constants.txt; names of
// other applets, in another case or none are refused.
TEST_F(BrenmoorInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"fg_gray16", "FG_GRAY16 ", "FG_COL24", "RedFollowedByGreen", "TRGINSOFTWARE", ""});
}

// Code 1041 hands out the icon, a PNG; code 1042 the design the library
// embeds, the bytes of Brenmoor.hap.
TEST_F(BrenmoorInfoTest, IconAndImageAreEmbedded) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(5, 0));

    expectImageIsTheDesign();
}

TEST_F(BrenmoorInfoTest, HandlesAreThoseOfTheLastInstanceAlsoAfterItIsFreed) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(infoHandle(4144), &board);
    EXPECT_NE(infoHandle(4160), nullptr);
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    EXPECT_EQ(infoHandle(4144), &board);
}

}  // namespace
