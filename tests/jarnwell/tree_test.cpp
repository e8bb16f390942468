// Jarnwell's parameter-info tree, walked the way a host walks them: the
// counts of each port, the ports alike but for their number, the order of
// the top-level categories, a few nodes to the byte, the enumeration lists
// behind the nodes and the GenICam rendering of a port.
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::OwnAppletFixture;
using velk::test::PortCensus;
using velk::test::ScopedEnv;
using Walk = velk::test::InfoWalk;

class JarnwellTreeTest : public velk::test::AppletTreeTest<OwnAppletFixture> {};

const PortCensus kPortCensus{
    .categories = 30,
    .values = 164,
    .kinds = {{PNK_UINT32, 44}, {PNK_ENUM, 85}, {PNK_TEXT, 8}, {PNK_DOUBLE, 22},
              {PNK_ARRAY32, 1}, {PNK_UINT64, 2}, {PNK_INT32, 1}, {PNK_INT64, 1}},
    .access = {{7, 101}, {3, 15}, {1, 48}},
    .flagB = {{1, 145}, {2, 19}},
};

TEST_F(JarnwellTreeTest, ThePortHoldsThirtyCategoriesAndTheirNodes) {
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
    const Walk walk = port(0);
    ASSERT_NO_FATAL_FAILURE(velk::test::expectPortCensus(walk, 0, kPortCensus));
    // The library-answered ids have no node; every other registry name has
    // one. Top-level categories come newest first.
    velk::test::expectLineScanPortLayout(api, cell, walk, 171);
}

TEST_F(JarnwellTreeTest, NodesCarryTheirLimitsFlagsAndUnits) {
    const Walk walk = port(0);
    ASSERT_NO_FATAL_FAILURE(velk::test::expectGrayLineScanNodes(walk));
    const auto node = [&](const char* name) { return velk::test::findNode(walk, name); };
    // The medium camera types, one camera's signals, lines in steps of 8 up
    // to 49136, a table of 12-bit values, and a pixel clock per chip.
    EXPECT_EQ(entries(node("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"Medium 4 Tap 8bit=208/FG_CL_MEDIUM_4_TAP_8_BIT",
                                        "Medium 4 Tap 10bit=210/FG_CL_MEDIUM_4_TAP_10_BIT",
                                        "Medium 4 Tap 12bit=212/FG_CL_MEDIUM_4_TAP_12_BIT",
                                        "Medium 3 Tap 10bit=219/FG_CL_MEDIUM_3_TAP_10_BIT",
                                        "Medium 3 Tap 12bit=220/FG_CL_MEDIUM_3_TAP_12_BIT"}));
    EXPECT_EQ(node("FG_TAPGEOMETRY")->u.enumeration.entryCount, 15);
    EXPECT_EQ(node("FG_TRIGGEROUT_GPO_0_SOURCE")->u.enumeration.entryCount, 19);
    EXPECT_EQ(node("FG_CC1_SOURCE")->u.enumeration.entryCount, 19);
    EXPECT_EQ(node("FG_SIGNAL_ANALYZER_0_SOURCE")->u.enumeration.entryCount, 23);
    EXPECT_EQ(node("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE")->u.enumeration.entryCount, 23);
    EXPECT_EQ(node("FG_WIDTH")->u.int32Range.max, 49136);
    EXPECT_EQ(node("FG_WIDTH")->u.int32Range.inc, 8);
    EXPECT_EQ(node("FG_XOFFSET")->u.int32Range.inc, 8);
    EXPECT_EQ(node("FG_SENSORWIDTH")->u.int32Range.max, 49136);
    EXPECT_EQ(node("FG_DEBUGOUTXPOS")->u.int32Range.max, 49136);
    EXPECT_EQ(node("FG_LUT_VALUE")->u.array32.max, 4095);
    EXPECT_EQ(node("FG_LUT_VALUE")->u.array32.count, 4096);
    for (const char* name : {"FG_CAMERA_LINK_PIXEL_CLOCK_X", "FG_CAMERA_LINK_PIXEL_CLOCK_Y"}) {
        EXPECT_EQ(node(name)->u.int32Range.max, 85) << name;
        EXPECT_EQ(node(name)->accessFlags, 1) << name;
        EXPECT_STREQ(node(name)->unit, "MHz") << name;
    }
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
