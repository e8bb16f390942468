// Morvisk's Info export, through the built library: its answers need no
// instance; constants of other applets refused, and the image is the design.
// The constants it states are in tests/data/morvisk_constants.txt, which the
// anchor-file suite checks.
#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class MorviskInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(MorviskInfoTest, AnswersWithoutAnInstance) {
    expectInfoTexts({{4176, "Morvisk"}}, /*withoutOutputToo=*/true);
    expectInfoTexts({{4112, "Travenne:Line"}, {4208, "2.1.0.3.20180718.094246"}});
    const InfoNumber cases[] = {
        {2816, 0, 0, 0},      {1045, 0, 0, 1},     {1792, 0, 0, 1},     {1872, 0, 0, 1},     {4608, 0, 0, 1},
        {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4656, 0, 0, 0},     {4656, 0, 1, -2070}, {4656, 1, 0, -2070},
        {4704, 0, 0, 9},      {4704, 1, 0, -2070}, {4624, 0, 0, 1},     {4624, 1, 0, -2070}, {9999, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The constants it states, and names of other applets it refuses, are in
// tests/data/morvisk_constants.txt; no name at all is refused.
TEST_F(MorviskInfoTest, ANullNameIsRefused) {
    EXPECT_EQ(api.Info(4352, 0, 0, nullptr, nullptr), -2070);
}

TEST_F(MorviskInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(0, 0));
    expectImageIsTheDesign();
}

TEST_F(MorviskInfoTest, HandlesAreThoseOfTheLastInstance) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(infoHandle(4144), &board);
}

}  // namespace
