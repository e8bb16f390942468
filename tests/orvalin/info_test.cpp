// Orvalin's Info export, through the built library: its answers need no
// instance; the handles it reports are those of the last instance opened.

#include "info_answers.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

class OrvalinInfoTest : public velk::test::InfoAnswers<OwnAppletFixture> {};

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
    expectImageIsTheDesign();
}

TEST_F(OrvalinInfoTest, HandlesAreThoseOfTheLastInstanceAlsoAfterItIsFreed) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(infoHandle(4144), &board);
    void* const hapHandle = infoHandle(4160);
    EXPECT_NE(hapHandle, nullptr);
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    EXPECT_EQ(infoHandle(4144), &board);
    EXPECT_EQ(infoHandle(4160), hapHandle);
}

}  // namespace
