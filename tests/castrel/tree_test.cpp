// Castrel's parameter-info trees, walked the way a host walks them: the
// enumeration lists behind the nodes, the registers' nodes and the GenICam
// rendering of a port. Every node of a port is in tests/data/castrel_tree.txt,
// which the tree-file suite checks with what every applet's tree holds alike.
#include <cstring>
#include <string>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::OwnAppletFixture;
using Walk = velk::test::InfoWalk;
using velk::test::ScopedEnv;

class CastrelTreeTest : public velk::test::AppletTreeTest<OwnAppletFixture> {};

TEST_F(CastrelTreeTest, TheSharedRowsOfferTheirEntries) {
    velk::test::expectGrayLineScanEntries(port(1));
}

TEST_F(CastrelTreeTest, DirectRegisterAccessAddsTheRegisters) {
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    const ScopedEnv dra("VELK_ENABLE_DRA", "yes");
    ASSERT_EQ(open(1), 0);
    velk::test::expectLineScanRegisterNodes(port(0));
}

// The nodes offer 28 different lists of 196 rows in all.
TEST_F(CastrelTreeTest, TheNodesOfferTwentyEightLists) {
    velk::test::expectEntryLists(port(0), 28, 196);
}

TEST_F(CastrelTreeTest, RendersAPortAsGenICamXml) {
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, xml));
    EXPECT_NE(xml.find("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"), std::string::npos);
    EXPECT_NE(xml.find("FG_LINEPERIODE"), std::string::npos);
}

}  // namespace
