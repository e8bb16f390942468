// Kestravel's parameter-info tree, walked the way a host walks it: the
// entries where Kestravel differs from the other area-scan applets (the
// medium camera types, the gray formats, the outputs' sources) and the
// GenICam rendering of its port. Every node's place, limits, flags and unit
// are in tests/data/kestravel_tree.txt, which the tree-file suite checks.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::OwnAppletFixture;

using KestravelTreeTest = velk::test::AppletTreeTest<OwnAppletFixture>;

// The nodes where Kestravel's catalogue is its own.
TEST_F(KestravelTreeTest, TheMediumGrayNodesAreLaidOutAsListed) {
    EXPECT_EQ(entries(at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"Medium 4 Tap 8bit=208/FG_CL_MEDIUM_4_TAP_8_BIT",
                                        "Medium 4 Tap 10bit=210/FG_CL_MEDIUM_4_TAP_10_BIT",
                                        "Medium 4 Tap 12bit=212/FG_CL_MEDIUM_4_TAP_12_BIT",
                                        "Medium 3 Tap 10bit=219/FG_CL_MEDIUM_3_TAP_10_BIT",
                                        "Medium 3 Tap 12bit=220/FG_CL_MEDIUM_3_TAP_12_BIT"}));
    EXPECT_EQ(entries(at("FG_FORMAT")),
              (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10", "Gray 12bit=22/FG_GRAY12",
                                        "Gray 16bit=1/FG_GRAY16"}));
    const std::vector<std::string> outputs = entries(at("FG_TRIGGEROUT_SELECT_FRONT_GPO_1"));
    ASSERT_GT(outputs.size(), 41u);
    EXPECT_EQ(outputs[10], "Bypass GPI 0=10/BYPASS_GPI_0");
    EXPECT_EQ(outputs[41], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

TEST_F(KestravelTreeTest, XmlOfThePortNamesItsOwnNodes) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_CAMERA_LINK_PIXEL_CLOCK_Y"), std::string::npos);
    EXPECT_NE(document.find("FG_CL_MEDIUM_3_TAP_12_BIT"), std::string::npos);
}

}  // namespace
