// Nerrow's parameter-info tree of its one port, walked the way a host walks
// it: the enumeration lists of its own tables, the bounds the defaults
// leave, and the GenICam rendering. Every node of the
// port is in tests/data/nerrow_tree.txt, which the tree-file suite checks.
#include <map>
#include <string>
#include <vector>

#include "engine/sdk_ids.h"
#include "one_port_area.h"
#include "own_applet.h"

namespace {

using velk::test::entries;
namespace sdk = velk::applets::sdk;

using NerrowTreeTest = velk::test::OnePortTreeTest<velk::test::OwnAppletFixture>;

// The entries of the tables that are Nerrow's own: colour formats and the
// Bayer patterns, each naming its constant.
TEST_F(NerrowTreeTest, EnumerationEntriesNameTheirConstants) {
    ASSERT_EQ(open(1), 0);
    const velk::test::InfoWalk walk = port0();
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Color 24bit=2/FG_COL24", "Color 30bit=5/FG_COL30", "Color 48bit=6/FG_COL48"}));
    EXPECT_EQ(entries(walk.byName.at("FG_BAYERINIT")),
              (std::vector<std::string>{"Green Followed By Red=3/GreenFollowedByRed",
                                        "Green Followed By Blue=0/GreenFollowedByBlue",
                                        "Red Followed By Green=2/RedFollowedByGreen",
                                        "Blue Followed By Green=1/BlueFollowedByGreen"}));
}

// The defaults run the setters, whose range updates leave the bounds of
// the values they set.
TEST_F(NerrowTreeTest, TheDefaultsLeaveTheBoundsOfTheirValues) {
    ASSERT_EQ(open(0), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 16384);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 16384 - 1024);
    EXPECT_EQ(nodeMaximum(sdk::FG_HEIGHT), 65535);
    EXPECT_EQ(nodeMaximum(sdk::FG_YOFFSET), 64511);
    EXPECT_EQ(nodeMaximum(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT), 7);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENDSOFTWARETRIGGER), 1);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 0);
}

TEST_F(NerrowTreeTest, XmlOfThePortNamesItsOwnNodes) {
    ASSERT_EQ(open(0), 0);
    expectTheOnePortXml({"FG_CAMERA_LINK_PIXEL_CLOCK_X", "FG_GEOMETRY_4X2E", "RedFollowedByGreen"},
                        {"FG_SENSORHEIGHT"});
}

}  // namespace
