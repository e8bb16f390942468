// Castrel's parameter-info trees, walked the way a host walks them: the
// counts of each port, the ports alike but for their number, the order of
// the top-level categories, a few nodes to the byte, the enumeration lists
// behind the nodes and the GenICam rendering of a port.
#include <cstring>
#include <string>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::PortCensus;
using velk::test::OwnAppletFixture;
using Walk = velk::test::InfoWalk;
using velk::test::ScopedEnv;

class CastrelTreeTest : public velk::test::AppletTreeTest<OwnAppletFixture> {};

const PortCensus kPortCensus{
    .categories = 30,
    .values = 164,
    .kinds = {{PNK_UINT32, 43}, {PNK_ENUM, 86}, {PNK_TEXT, 8}, {PNK_DOUBLE, 22},
              {PNK_ARRAY32, 1}, {PNK_UINT64, 2}, {PNK_INT32, 1}, {PNK_INT64, 1}},
    .access = {{7, 102}, {3, 15}, {1, 47}},
    .flagB = {{1, 145}, {2, 19}},
};

TEST_F(CastrelTreeTest, EachPortHoldsThirtyCategoriesAndTheirNodes) {
    for (int number : {0, 1}) {
        SCOPED_TRACE(number);
        const Walk walk = port(number);
        ASSERT_NO_FATAL_FAILURE(velk::test::expectPortCensus(walk, number, kPortCensus));
        // The library-answered ids have no node; every other registry name
        // has one. Top-level categories come newest first.
        ASSERT_NO_FATAL_FAILURE(velk::test::expectLineScanPortLayout(api, cell, walk, 171));
    }
}

TEST_F(CastrelTreeTest, ThePortsDifferOnlyInTheirNumber) {
    const Walk a = port(0);
    const Walk b = port(1);
    ASSERT_EQ(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        const ParameterInfoNode& x = *a.values[i];
        const ParameterInfoNode& y = *b.values[i];
        EXPECT_STREQ(x.parameterName, y.parameterName);
        EXPECT_STREQ(x.displayName, y.displayName);
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(x.accessFlags, y.accessFlags);
        EXPECT_STREQ(x.unit, y.unit);
        const bool plainRange = x.kind == PNK_UINT32 || x.kind == PNK_INT32 || x.kind == PNK_UINT64 ||
                                x.kind == PNK_INT64 || x.kind == PNK_DOUBLE;
        if (plainRange) {
            EXPECT_EQ(std::memcmp(&x.u, &y.u, sizeof x.u), 0) << x.parameterName;
        }
        if (x.kind == PNK_ENUM) {
            EXPECT_EQ(entries(&x), entries(&y)) << x.parameterName;
        }
    }
}

TEST_F(CastrelTreeTest, NodesCarryTheirLimitsFlagsAndUnits) {
    velk::test::expectGrayLineScanNodes(port(1));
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
