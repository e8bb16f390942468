// Morvisk's Info export, through the built library: its answers need no
// instance; named constants, and the image is the design.
#include "info_answers.h"
#include "morvisk_fixture.h"

namespace {

using velk::test::MorviskFixture;

class MorviskInfoTest : public velk::test::InfoAnswers<MorviskFixture> {};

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

// Every enumeration constant of the applet, once, by exact name; the
// constants of other applets' tables are not Morvisk's.
TEST_F(MorviskInfoTest, ConstantsAreAnsweredByExactName) {
    const InfoConstant cases[] = {
        {"FG_GRAY10", 21},           {"FG_OTHER", -1},          {"fg_gray10", -2070},
        {"FG_CL_FULL_8_TAP_10_BIT", 311}, {"FG_GEOMETRY_4X2E", 0x4210000}, {"FG_GEOMETRY_10X", 0xA100000},
        {"FG_SIGNAL_CAM0_FRAME_END", 2103}, {"FG_SIGNAL_CAM1_EXSYNC", -2070}, {"FG_GRAY12", -2070},
        {"FG_CL_DUALTAP_8_BIT", -2070}, {"TRGINSOFTWARE", -1},   {"CC_NOT_FRONT_GPI_3", 1110},
        {"LUT_IMPLEMENTATION_KNEELUT", 1}, {"FG_POCL_DISABLED", 8}, {"FG_CAMERASIMULATOR", 1},
    };
    expectConstantsByName(cases);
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
