// Hollisk's parameter-info tree, walked the way a host walks it: the entries
// of the nodes that are its own (the medium camera types, the colour
// formats, the Bayer pattern) and the GenICam rendering of its port. Every
// node's place, flags and limits are
// tests/data/hollisk_tree.txt, which the anchor-file suite checks.
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::OwnAppletFixture;

using HolliskTreeTest = velk::test::AppletTreeTest<OwnAppletFixture>;

// The nodes where Hollisk's catalogue is its own.
TEST_F(HolliskTreeTest, TheMediumColourNodesOfferTheirEntries) {
    EXPECT_EQ(entries(at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"Medium 4 Tap 8bit=208/FG_CL_MEDIUM_4_TAP_8_BIT",
                                        "Medium 4 Tap 10bit=210/FG_CL_MEDIUM_4_TAP_10_BIT",
                                        "Medium 4 Tap 12bit=212/FG_CL_MEDIUM_4_TAP_12_BIT",
                                        "Medium 3 Tap 10bit=219/FG_CL_MEDIUM_3_TAP_10_BIT",
                                        "Medium 3 Tap 12bit=220/FG_CL_MEDIUM_3_TAP_12_BIT"}));
    EXPECT_EQ(entries(at("FG_FORMAT")),
              (std::vector<std::string>{"Color 24bit=2/FG_COL24", "Color 30bit=5/FG_COL30", "Color 36bit=7/FG_COL36",
                                        "Color 48bit=6/FG_COL48"}));
    EXPECT_EQ(entries(at("FG_BAYERINIT")),
              (std::vector<std::string>{"Green Followed By Red=3/GreenFollowedByRed",
                                        "Green Followed By Blue=0/GreenFollowedByBlue",
                                        "Red Followed By Green=2/RedFollowedByGreen",
                                        "Blue Followed By Green=1/BlueFollowedByGreen"}));
    const std::vector<std::string> outputs = entries(at("FG_TRIGGERCC_SELECT0"));
    ASSERT_GT(outputs.size(), 41u);
    EXPECT_EQ(outputs[2], "Cam A Pulse Generator 0=50/CAM_A_PULSEGEN0");
    EXPECT_EQ(outputs[41], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

TEST_F(HolliskTreeTest, XmlOfThePortNamesItsOwnNodes) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    for (const char* name : {"FG_BAYERINIT", "GreenFollowedByRed", "FG_SCALINGFACTOR_BLUE", "FG_COL48"}) {
        EXPECT_NE(document.find(name), std::string::npos) << name;
    }
}

}  // namespace
