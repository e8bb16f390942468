// Oppalind's parameter-info tree of its one port, walked the way a host walks
// it: the enumeration lists behind the nodes, the bounds the defaults leave,
// and the GenICam rendering. Every node of the port is in
// tests/data/oppalind_tree.txt, which the tree-file suite checks.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/sdk_ids.h"
#include "one_port_area.h"
#include "own_applet.h"

namespace {

using velk::test::entries;
namespace sdk = velk::applets::sdk;

using OppalindTreeTest = velk::test::OnePortTreeTest<velk::test::OwnAppletFixture>;

TEST_F(OppalindTreeTest, EnumerationEntriesNameTheirConstants) {
    ASSERT_EQ(open(1), 0);
    const velk::test::InfoWalk walk = port0();
    EXPECT_EQ(entries(walk.byName.at("FG_USEDVAL")), (std::vector<std::string>{"Yes=1/FG_YES", "No=0/FG_NO"}));
    EXPECT_EQ(entries(walk.byName.at("FG_DEBUGINSERT")), (std::vector<std::string>{"Apply=1/FG_APPLY"}));
    EXPECT_EQ(entries(walk.byName.at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"8 Tap 8bit=308/FG_CL_FULL_8_TAP_8_BIT", "10 Tap 8bit=310/FG_CL_FULL_10_TAP_8_BIT",
                                        "8 Tap 10bit=311/FG_CL_FULL_8_TAP_10_BIT"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TAPGEOMETRY")),
              (std::vector<std::string>{"1X8=25165824/FG_GEOMETRY_1X8", "1X10=27262976/FG_GEOMETRY_1X10",
                                        "4X2=69206016/FG_GEOMETRY_4X2", "4X2E=69271552/FG_GEOMETRY_4X2E",
                                        "5X2=85983232/FG_GEOMETRY_5X2", "8X=135266304/FG_GEOMETRY_8X",
                                        "10X=168820736/FG_GEOMETRY_10X"}));
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10", "Gray 16bit=1/FG_GRAY16"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGEROUT_SELECT_GPO_0")).back(), "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

// The defaults run the setters, whose range updates leave the bounds of
// the values they set.
TEST_F(OppalindTreeTest, TheDefaultsLeaveTheBoundsOfTheirValues) {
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

TEST_F(OppalindTreeTest, XmlOfThePortNamesItsOwnNodes) {
    ASSERT_EQ(open(0), 0);
    expectTheOnePortXml({"FG_CAMERA_LINK_PIXEL_CLOCK_X", "FG_GEOMETRY_4X2E"}, {"FG_SENSORHEIGHT"});
}

}  // namespace
