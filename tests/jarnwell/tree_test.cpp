// Jarnwell's parameter-info tree, walked the way a host walks it: the
// enumeration lists behind the nodes, the registers' nodes and the GenICam
// rendering of the port. Every node's place, limits, flags and unit are in
// tests/data/jarnwell_tree.txt, which the tree-file suite checks.
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::OwnAppletFixture;
using velk::test::ScopedEnv;
using Walk = velk::test::InfoWalk;

class JarnwellTreeTest : public velk::test::AppletTreeTest<OwnAppletFixture> {};

// The shared rows' entries and the medium camera types.
TEST_F(JarnwellTreeTest, TheNodesOfferTheirEntries) {
    const Walk walk = port(0);
    ASSERT_NO_FATAL_FAILURE(velk::test::expectGrayLineScanEntries(walk));
    const ParameterInfoNode* types = velk::test::findNode(walk, "FG_CAMERA_LINK_CAMTYPE");
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(entries(types), (std::vector<std::string>{"Medium 4 Tap 8bit=208/FG_CL_MEDIUM_4_TAP_8_BIT",
                                                        "Medium 4 Tap 10bit=210/FG_CL_MEDIUM_4_TAP_10_BIT",
                                                        "Medium 4 Tap 12bit=212/FG_CL_MEDIUM_4_TAP_12_BIT",
                                                        "Medium 3 Tap 10bit=219/FG_CL_MEDIUM_3_TAP_10_BIT",
                                                        "Medium 3 Tap 12bit=220/FG_CL_MEDIUM_3_TAP_12_BIT"}));
}

TEST_F(JarnwellTreeTest, DirectRegisterAccessAddsTheRegisters) {
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    const ScopedEnv dra("VELK_ENABLE_DRA", "yes");
    ASSERT_EQ(open(1), 0);
    velk::test::expectLineScanRegisterNodes(port(0));
}

// The nodes offer 28 different lists of 181 rows in all.
TEST_F(JarnwellTreeTest, TheNodesOfferTwentyEightLists) {
    velk::test::expectEntryLists(port(0), 28, 181);
}

TEST_F(JarnwellTreeTest, RendersAPortAsGenICamXml) {
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, xml));
    EXPECT_NE(xml.find("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"), std::string::npos);
    EXPECT_NE(xml.find("FG_LINEPERIODE"), std::string::npos);
}

}  // namespace
