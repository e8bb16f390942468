// Dunmire's Info export, through the built library: its answers need no
// instance; its texts and numbers, constants of other applets refused, and
// the image is the design. The constants it states are in
// tests/data/dunmire_constants.txt, which the anchor-file suite checks.
#include <cstdint>
#include <string>

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class DunmireInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

TEST_F(DunmireInfoTest, TextsAndNumbersNeedNoInstance) {
    const InfoText texts[] = {
        {4096, "Advanced Travenne with 8Bit image processing per component and lookup table for two Camera Link "
               "BASE configuration RGB area scan cameras and high resolution sensor."},
        {4112, "Travenne:Area"},
        {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl"},
        {4176, "Dunmire"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.074901"},
    };
    expectInfoTexts(texts, /*withoutOutputToo=*/true);
    for (const std::int32_t code : {1043, 1044}) {
        const char* guid = nullptr;
        ASSERT_EQ(api.Info(code, 0, 0, nullptr, &guid), 0);
        ASSERT_NE(guid, nullptr);
        const std::string text = guid;
        ASSERT_EQ(text.size(), 36u) << text;
        for (const std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[dash], '-') << text;
    }
    const InfoNumber cases[] = {
        {848, 0, 0, 1},      {1040, 0, 0, 0},     {1045, 0, 0, 1},      {1792, 0, 0, 2},     {1872, 0, 0, 2},
        {1888, 0, 0, 2},     {2048, 0, 0, 131073}, {2160, 0, 0, 0},     {2176, 0, 0, 30097}, {2816, 0, 0, 1},
        {4608, 0, 0, 2},     {4624, 1, 0, 1},     {4624, 2, 0, -2070},  {4640, 1, 0, 1},     {4688, 0, 0, 1},
        {4656, 0, 0, 0},     {4656, 1, 0, 1},     {4656, 0, 1, -2070},  {4656, 2, 0, -2070}, {4672, 1, 0, 1},
        {4672, 1, 1, -2070}, {4704, 0, 0, 8},     {4704, 1, 0, 8},      {4704, 2, 0, -2070}, {5000, 0, 0, -2130},
    };
    expectInfoNumbers(cases);
}

// The constants it states are in tests/data/dunmire_constants.txt; names of
// other applets, in another case or none are refused.
TEST_F(DunmireInfoTest, ConstantsOfOtherAppletsAreRefused) {
    expectConstantsRefused({"fg_cl_rgb", "FG_BAYERINIT", "FG_COL30", "FG_CL_DUALTAP_8_BIT", "TRGINSOFTWARE", ""});
}

// The icon is a PNG of its own; code 1042 hands out the design the library
// embeds, the bytes of Dunmire.hap.
TEST_F(DunmireInfoTest, IconAndImageAreTheLibrarysOwn) {
    ASSERT_NO_FATAL_FAILURE(expectIconIsA32By32RgbaPng(0, 0));

    expectImageIsTheDesign();
}

}  // namespace
