// Castrel's Info export, through the built library: its answers need no
// instance; named constants, and the image is the design.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "castrel_fixture.h"

namespace {

using velk::test::CastrelFixture;

class CastrelInfoTest : public CastrelFixture {};

TEST_F(CastrelInfoTest, AnswersWithoutAnInstance) {
    const char* text = nullptr;
    EXPECT_EQ(api.Info(4176, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "Castrel");
    EXPECT_EQ(api.Info(4176, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(api.Info(4112, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "Travenne:Line");
    EXPECT_EQ(api.Info(4208, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "2.1.0.3.20180718.075641");
    struct Case {
        std::int32_t code;
        std::uint32_t index;
        std::uint32_t sub;
        std::int32_t result;
    };
    const Case cases[] = {
        {2816, 0, 0, 0}, {1045, 0, 0, 1},     {1792, 0, 0, 2},     {4608, 0, 0, 2},      {2048, 0, 0, 131073},
        {2176, 0, 0, 30097}, {4656, 1, 0, 1}, {4656, 1, 1, -2070}, {4656, 2, 0, -2070}, {4672, 1, 0, 1},
        {4704, 0, 0, 9}, {4704, 1, 0, 9},     {4704, 2, 0, -2070}, {4624, 1, 0, 1},      {12345, 0, 0, -2130},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(api.Info(c.code, c.index, c.sub, nullptr, nullptr), c.result) << c.code << "/" << c.index;
    }
}

TEST_F(CastrelInfoTest, ConstantsAreAnsweredByExactName) {
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("FG_GEOMETRY_2X2M"), nullptr), 35782656);
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("fg_geometry_2x2m"), nullptr), -2070);
    EXPECT_EQ(api.Info(4352, 0, 0, nullptr, nullptr), -2070);
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("TRGINSOFTWARE"), nullptr), -1);
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("CC_NOT_FRONT_GPI_3"), nullptr), 1110);
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("FG_SIGNAL_GPI_7"), nullptr), 1071);
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("ASYNC_TRIGGER_MULTIFRAME"), nullptr), 8);
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("FG_GRAY16"), nullptr), 1);
}

TEST_F(CastrelInfoTest, IconAndImageAreTheLibrarysOwn) {
    std::uintptr_t size = 0;
    const unsigned char* icon = nullptr;
    ASSERT_EQ(api.Info(1041, 0, 0, &size, &icon), 0);
    ASSERT_NE(icon, nullptr);
    ASSERT_GT(size, 24u);
    EXPECT_EQ(std::memcmp(icon, "\x89PNG\r\n\x1a\n", 8), 0);
    // 32 by 32 pixels, 8-bit RGBA.
    EXPECT_EQ(std::memcmp(icon + 16, "\0\0\0\x20\0\0\0\x20\x08\x06", 10), 0);

    std::ifstream file(velk::test::appletDesign("Castrel"), std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<char> design{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const char* image = nullptr;
    ASSERT_EQ(api.Info(1042, 0, 0, &size, &image), 0);
    ASSERT_EQ(size, design.size());
    EXPECT_EQ(std::memcmp(image, design.data(), design.size()), 0);
}

TEST_F(CastrelInfoTest, HandlesAreThoseOfTheLastInstance) {
    ASSERT_EQ(open(1), 0);
    void* boardHandle = nullptr;
    EXPECT_EQ(api.Info(4144, 0, 0, &boardHandle, nullptr), 0);
    EXPECT_EQ(boardHandle, &board);
}

}  // namespace
