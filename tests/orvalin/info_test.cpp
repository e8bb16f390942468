// Orvalin's Info export, through the built library: its answers need no
// instance; the handles it reports are those of the last instance opened.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "orvalin_fixture.h"

namespace {

using velk::test::OrvalinFixture;

class OrvalinInfoTest : public OrvalinFixture {};

TEST_F(OrvalinInfoTest, AnswersWithoutAnInstance) {
    const char* text = nullptr;
    EXPECT_EQ(api.Info(4176, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "Orvalin");
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("FG_GEOMETRY_2X2M_1Y"), nullptr), 35782928);
    EXPECT_EQ(api.Info(4352, 0, 0, const_cast<char*>("fg_geometry_2x2m_1y"), nullptr), -2070);
    EXPECT_EQ(api.Info(4608, 0, 0, nullptr, nullptr), 2);
    EXPECT_EQ(api.Info(4704, 1, 0, nullptr, nullptr), 10);
    EXPECT_EQ(api.Info(4704, 2, 0, nullptr, nullptr), -2070);
    EXPECT_EQ(api.Info(12345, 0, 0, nullptr, nullptr), -2130);
}

// Code 1042 hands out the design the library embeds: the bytes of Orvalin.hap.
TEST_F(OrvalinInfoTest, ImageIsTheEmbeddedDesign) {
    std::ifstream file(std::string(VELK_SOURCE_DIR) + "/applets/Orvalin/Orvalin.hap", std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<char> design{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::uintptr_t size = 0;
    const char* image = nullptr;
    ASSERT_EQ(api.Info(1042, 0, 0, &size, &image), 0);
    ASSERT_EQ(size, design.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(std::memcmp(image, design.data(), design.size()), 0);
}

TEST_F(OrvalinInfoTest, HandlesAreThoseOfTheLastInstanceAlsoAfterItIsFreed) {
    ASSERT_EQ(open(1), 0);
    void* boardHandle = nullptr;
    void* hapHandle = nullptr;
    EXPECT_EQ(api.Info(4144, 0, 0, &boardHandle, nullptr), 0);
    EXPECT_EQ(api.Info(4160, 0, 0, &hapHandle, nullptr), 0);
    EXPECT_EQ(boardHandle, &board);
    EXPECT_NE(hapHandle, nullptr);
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    void* after = nullptr;
    EXPECT_EQ(api.Info(4144, 0, 0, &after, nullptr), 0);
    EXPECT_EQ(after, &board);
    EXPECT_EQ(api.Info(4160, 0, 0, &after, nullptr), 0);
    EXPECT_EQ(after, hapHandle);
}

}  // namespace
