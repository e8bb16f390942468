// Castrel's Info export, through the built library: its answers need no
// instance; constants of other applets refused, and the image is the design.
// The constants it states are in tests/data/castrel_constants.txt, which the
// anchor-file suite checks.
#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class CastrelInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(CastrelInfoTest, AnswersWithoutAnInstance) {
    expectInfoTexts({{4176, "Castrel"}}, /*withoutOutputToo=*/true);
    expectInfoTexts({{4112, "Travenne:Line"}, {4208, "2.1.0.3.20180718.075641"}});
    const InfoNumber cases[] = {
        {2816, 0, 0, 0}, {1045, 0, 0, 1},     {1792, 0, 0, 2},     {4608, 0, 0, 2},      {2048, 0, 0, 131073},
        {2176, 0, 0, 30097}, {4656, 1, 0, 1}, {4656, 1, 1, -2070}, {4656, 2, 0, -2070}, {4672, 1, 0, 1},
        {4704, 0, 0, 9}, {4704, 1, 0, 9},     {4704, 2, 0, -2070}, {4624, 1, 0, 1},      {12345, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The constants it states are in tests/data/castrel_constants.txt; a name in
// another case is refused.
TEST_F(CastrelInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"fg_geometry_2x2m"});
}

TEST_F(CastrelInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(0, 0));
    expectImageIsTheDesign();
}

TEST_F(CastrelInfoTest, HandlesAreThoseOfTheLastInstance) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(infoHandle(4144), &board);
}

}  // namespace
