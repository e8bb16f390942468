// The Info export of every applet, through the built library: what it
// answers without an instance (the texts and numbers its record states, its
// name and process count, its icon and the design it embeds) and the handles
// of the last instance opened. The constants it answers and refuses by name
// are tests/data/<applet>_constants.txt, which the anchor-file suite checks.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::InfoNumber;
using velk::test::InfoTraits;

constexpr std::int32_t kConstantByName = 4352;
constexpr std::int32_t kUnknown = -2070;

class InfoFamily : public AppletUnderTest {
protected:
    static const InfoTraits& info() { return *applet().info; }

    // The handle a code hands out: 4144 the board's, 4160 the design's.
    void* infoHandle(std::int32_t code) {
        void* handle = nullptr;
        EXPECT_EQ(api.Info(code, 0, 0, &handle, nullptr), 0) << code;
        return handle;
    }
};

// Each stated text answers 0 and is written through the second output, and
// answers 0 with nowhere to write as well; 4176 is the applet's name.
TEST_P(InfoFamily, TextsAnswerWithoutAnInstance) {
    const std::pair<std::int32_t, const char*> texts[] = {
        {1043, info().firstIdentifier}, {1044, info().secondIdentifier}, {4096, info().description},
        {4112, info().boardFamily},     {4128, info().properties},       {4176, applet().name},
        {4192, info().version},         {4208, info().buildVersion},
    };
    for (const auto& [code, expected] : texts) {
        if (expected == nullptr) continue;
        const char* text = nullptr;
        EXPECT_EQ(api.Info(code, 0, 0, nullptr, &text), 0) << code;
        EXPECT_STREQ(text, expected) << code;
        EXPECT_EQ(api.Info(code, 0, 0, nullptr, nullptr), 0) << code;
    }
}

// Codes 1043 and 1044 answer two different identifiers of 36 characters,
// hyphens at 8, 13, 18 and 23.
TEST_P(InfoFamily, TheTwoIdentifiersAreCanonicalAndDiffer) {
    const char* identifiers[2] = {};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(api.Info(1043 + i, 0, 0, nullptr, &identifiers[i]), 0);
        ASSERT_NE(identifiers[i], nullptr);
        const std::string text = identifiers[i];
        ASSERT_EQ(text.size(), 36u) << text;
        for (const std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[dash], '-') << text;
    }
    EXPECT_STRNE(identifiers[0], identifiers[1]);
}

// The codes that answer a number write nothing; 4608 answers the process
// count whatever the index; 2304 writes one 32-bit zero, no more.
TEST_P(InfoFamily, NumbersAnswerWithoutAnInstance) {
    for (const InfoNumber& n : info().numbers) {
        EXPECT_EQ(api.Info(n.code, n.index, n.third, nullptr, nullptr), n.result) << n.code << "/" << n.index;
    }
    for (const std::uint32_t index : {0u, 7u}) {
        EXPECT_EQ(api.Info(4608, index, 0, nullptr, nullptr), static_cast<std::int32_t>(applet().cameras)) << index;
    }
    std::int64_t wide = -1;
    EXPECT_EQ(api.Info(2304, 0, 0, &wide, nullptr), 0);
    EXPECT_EQ(wide, std::int64_t{-1} << 32) << "exactly 32 bits written";
}

// No name at all, or an empty one, is no constant; the names an applet
// answers and refuses are its constants file's.
TEST_P(InfoFamily, NoNameIsAConstant) {
    EXPECT_EQ(api.Info(kConstantByName, 0, 0, nullptr, nullptr), kUnknown);
    EXPECT_EQ(api.Info(kConstantByName, 0, 0, const_cast<char*>(""), nullptr), kUnknown);
}

// Code 1041 hands out the icon whatever the index and third argument: a PNG
// of 32 by 32 pixels, 8-bit RGBA.
TEST_P(InfoFamily, TheIconIsA32By32RgbaPng) {
    for (const auto& [index, third] : {std::pair{0u, 0u}, {3u, 1u}, {5u, 0u}, {5u, 7u}}) {
        SCOPED_TRACE(testing::Message() << index << "/" << third);
        std::uintptr_t size = 0;
        const unsigned char* icon = nullptr;
        ASSERT_EQ(api.Info(1041, index, third, &size, &icon), 0);
        ASSERT_NE(icon, nullptr);
        ASSERT_GT(size, 24u);
        EXPECT_EQ(std::memcmp(icon, "\x89PNG\r\n\x1a\n", 8), 0);
        EXPECT_EQ(std::memcmp(icon + 16, "\0\0\0\x20\0\0\0\x20\x08\x06", 10), 0);
    }
}

// Code 1042 hands out the design the library embeds: the bytes of the
// applet's design description.
TEST_P(InfoFamily, TheImageIsTheDesign) {
    std::ifstream file(designPath(), std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<char> design{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::uintptr_t size = 0;
    const char* image = nullptr;
    ASSERT_EQ(api.Info(1042, 0, 0, &size, &image), 0);
    ASSERT_EQ(size, design.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(std::memcmp(image, design.data(), design.size()), 0);
}

// 4144 hands out the board handle and 4160 the design handle of the last
// instance opened, also after it is freed.
TEST_P(InfoFamily, HandlesAreThoseOfTheLastInstanceAlsoAfterItIsFreed) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(infoHandle(4144), &board);
    void* const design = infoHandle(4160);
    EXPECT_NE(design, nullptr);
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    EXPECT_EQ(infoHandle(4144), &board);
    EXPECT_EQ(infoHandle(4160), design);
}

VELK_FAMILY_SUITE(InfoFamily, info);

}  // namespace
