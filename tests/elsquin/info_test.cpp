// Elsquin's Info export, through the built library: its answers need no
// instance; every enumeration constant by name, and the image is the design.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "elsquin_fixture.h"

namespace {

using velk::test::ElsquinFixture;

const std::string kConstants = std::string(VELK_SOURCE_DIR) + "/tests/data/elsquin_constants.txt";

class ElsquinInfoTest : public ElsquinFixture {};

TEST_F(ElsquinInfoTest, AnswersWithoutAnInstance) {
    struct Text {
        std::int32_t code;
        const char* text;
    };
    const Text texts[] = {
        {4176, "Elsquin"},
        {4112, "Travenne:Line"},
        {4192, "2.1.0.3"},
        {4208, "2.1.0.3.20180718.080122"},
        {1043, "b5b5abf2-3e20-451d-bcb2-b5a4d8079770"},
        {1044, "0b3d5199-ba87-4e6f-913a-6e4c669745df"},
        {4128, "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl"},
        {4096, "Advanced Travenne with 8Bit image processing per component and lookup table for two Camera Link "
               "BASE configuration RGB line scan cameras."},
    };
    for (const Text& t : texts) {
        const char* text = nullptr;
        EXPECT_EQ(api.Info(t.code, 0, 0, nullptr, &text), 0) << t.code;
        EXPECT_STREQ(text, t.text) << t.code;
    }
    struct Case {
        std::int32_t code;
        std::uint32_t index;
        std::uint32_t sub;
        std::int32_t result;
    };
    // A line-scan applet answers 2816 with 0; 848 with 1.
    const Case cases[] = {
        {848, 0, 0, 1},      {2816, 0, 0, 0},     {1045, 0, 0, 1},     {1792, 0, 0, 2},     {4608, 0, 0, 2},
        {2048, 0, 0, 131073}, {2176, 0, 0, 30097}, {4656, 0, 1, -2070}, {4656, 2, 0, -2070}, {4672, 1, 0, 1},
        {4704, 1, 0, 8},     {4704, 2, 0, -2070}, {4624, 1, 0, 1},     {4720, 0, 0, -2130},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(api.Info(c.code, c.index, c.sub, nullptr, nullptr), c.result) << c.code << "/" << c.index;
    }
}

// All 143 constants by their exact names; other spellings and names of the
// gray applets are not Elsquin's.
TEST_F(ElsquinInfoTest, EveryConstantIsAnsweredByExactName) {
    std::ifstream file(kConstants);
    ASSERT_TRUE(file);
    std::string line;
    int count = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        std::int32_t value = 0;
        fields >> name >> value;
        EXPECT_EQ(api.Info(4352, 0, 0, name.data(), nullptr), value) << name;
        ++count;
    }
    EXPECT_EQ(count, 143);
    for (const char* name : {"fg_other", "FG_GRAY", "FG_GEOMETRY_3X", "FG_CL_DUALTAP_8_BIT", "FG_LEFT_ALIGNED"}) {
        EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>(name), nullptr), -2070) << name;
    }
    EXPECT_EQ(api.Info(4352, 0, 0, nullptr, nullptr), -2070);
}

TEST_F(ElsquinInfoTest, IconAndImageAreTheLibrarysOwn) {
    std::uintptr_t size = 0;
    const unsigned char* icon = nullptr;
    ASSERT_EQ(api.Info(1041, 5, 7, &size, &icon), 0);
    ASSERT_NE(icon, nullptr);
    ASSERT_GT(size, 24u);
    EXPECT_EQ(std::memcmp(icon, "\x89PNG\r\n\x1a\n", 8), 0);
    // 32 by 32 pixels, 8-bit RGBA.
    EXPECT_EQ(std::memcmp(icon + 16, "\0\0\0\x20\0\0\0\x20\x08\x06", 10), 0);

    std::ifstream file(velk::test::appletDesign("Elsquin"), std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<char> design{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const char* image = nullptr;
    ASSERT_EQ(api.Info(1042, 0, 0, &size, &image), 0);
    ASSERT_EQ(size, design.size());
    EXPECT_EQ(std::memcmp(image, design.data(), design.size()), 0);
}

}  // namespace
