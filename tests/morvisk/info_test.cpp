// Morvisk's Info export, through the built library: its answers need no
// instance; named constants, and the image is the design.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "morvisk_fixture.h"

namespace {

using velk::test::MorviskFixture;

class MorviskInfoTest : public MorviskFixture {};

TEST_F(MorviskInfoTest, AnswersWithoutAnInstance) {
    const char* text = nullptr;
    EXPECT_EQ(api.Info(4176, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "Morvisk");
    EXPECT_EQ(api.Info(4176, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(api.Info(4112, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "Travenne:Line");
    EXPECT_EQ(api.Info(4208, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "2.1.0.3.20180718.094246");
    struct Case {
        std::int32_t code;
        std::uint32_t index;
        std::uint32_t sub;
        std::int32_t result;
    };
    const Case cases[] = {
        {2816, 0, 0, 0},      {1045, 0, 0, 1},     {1792, 0, 0, 1},     {1872, 0, 0, 1},     {4608, 0, 0, 1},
        {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4656, 0, 0, 0},     {4656, 0, 1, -2070}, {4656, 1, 0, -2070},
        {4704, 0, 0, 9},      {4704, 1, 0, -2070}, {4624, 0, 0, 1},     {4624, 1, 0, -2070}, {9999, 0, 0, -2130},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(api.Info(c.code, c.index, c.sub, nullptr, nullptr), c.result) << c.code << "/" << c.index;
    }
}

// Every enumeration constant of the applet, once, by exact name; the
// constants of other applets' tables are not Morvisk's.
TEST_F(MorviskInfoTest, ConstantsAreAnsweredByExactName) {
    struct Case {
        const char* name;
        std::int32_t value;
    };
    const Case cases[] = {
        {"FG_GRAY10", 21},           {"FG_OTHER", -1},          {"fg_gray10", -2070},
        {"FG_CL_FULL_8_TAP_10_BIT", 311}, {"FG_GEOMETRY_4X2E", 0x4210000}, {"FG_GEOMETRY_10X", 0xA100000},
        {"FG_SIGNAL_CAM0_FRAME_END", 2103}, {"FG_SIGNAL_CAM1_EXSYNC", -2070}, {"FG_GRAY12", -2070},
        {"FG_CL_DUALTAP_8_BIT", -2070}, {"TRGINSOFTWARE", -1},   {"CC_NOT_FRONT_GPI_3", 1110},
        {"LUT_IMPLEMENTATION_KNEELUT", 1}, {"FG_POCL_DISABLED", 8}, {"FG_CAMERASIMULATOR", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>(c.name), nullptr), c.value) << c.name;
    }
    EXPECT_EQ(api.Info(4352, 0, 0, nullptr, nullptr), -2070);
}

TEST_F(MorviskInfoTest, IconAndImageAreTheLibrarysOwn) {
    std::uintptr_t size = 0;
    const unsigned char* icon = nullptr;
    ASSERT_EQ(api.Info(1041, 0, 0, &size, &icon), 0);
    ASSERT_NE(icon, nullptr);
    ASSERT_GT(size, 24u);
    EXPECT_EQ(std::memcmp(icon, "\x89PNG\r\n\x1a\n", 8), 0);
    // 32 by 32 pixels, 8-bit RGBA.
    EXPECT_EQ(std::memcmp(icon + 16, "\0\0\0\x20\0\0\0\x20\x08\x06", 10), 0);

    std::ifstream file(velk::test::appletDesign("Morvisk"), std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<char> design{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const char* image = nullptr;
    ASSERT_EQ(api.Info(1042, 0, 0, &size, &image), 0);
    ASSERT_EQ(size, design.size());
    EXPECT_EQ(std::memcmp(image, design.data(), design.size()), 0);
}

TEST_F(MorviskInfoTest, HandlesAreThoseOfTheLastInstance) {
    ASSERT_EQ(open(1), 0);
    void* boardHandle = nullptr;
    EXPECT_EQ(api.Info(4144, 0, 0, &boardHandle, nullptr), 0);
    EXPECT_EQ(boardHandle, &board);
}

}  // namespace
