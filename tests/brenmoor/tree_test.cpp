// Brenmoor's parameter-info trees, walked the way a host walks them: the
// records of Fg_getParameterInfo, their counts, a few nodes to the byte, the
// one difference between the ports, the direct-access nodes and the
// GenICam rendering of a port.
#include <cstdint>
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::PortCensus;
using velk::test::OwnAppletFixture;
using Walk = velk::test::InfoWalk;

class BrenmoorTreeTest : public velk::test::AppletTreeTest<OwnAppletFixture> {};

const PortCensus kPortCensus{
    .categories = 29,
    .values = 147,
    .kinds = {{PNK_UINT32, 55}, {PNK_ENUM, 57}, {PNK_TEXT, 8}, {PNK_DOUBLE, 24},
              {PNK_ARRAY32, 1}, {PNK_UINT64, 2}},
    .access = {{1, 48}, {3, 9}, {7, 90}},
    .flagB = {{1, 116}, {2, 31}},
};

TEST_F(BrenmoorTreeTest, EachPortHoldsTheCatalogueWithItsStatedCounts) {
    velk::test::expectTwoPortsWithCensus(api, cell, kPortCensus);
}

// Every node is an SDK parameter of the registry under its own id; the seven
// names the applet answers without a handler have none.
TEST_F(BrenmoorTreeTest, NodesAreTheRegistryLessTheLibraryAnsweredNames) {
    const Walk walk = port(0);
    velk::test::expectNodesAreTheRegistryLessTheLibraryAnsweredNames(api, cell, walk, 154);
}

TEST_F(BrenmoorTreeTest, NodesAreLaidOutAsListed) {
    const Walk walk = port(0);
    ASSERT_NO_FATAL_FAILURE(velk::test::expectBaseAreaScanNodes(walk));

    // One gray table of 4096 16-bit entries.
    const ParameterInfoNode* lut = walk.byName.at("FG_LUT_VALUE");
    EXPECT_EQ(lut->kind, PNK_ARRAY32);
    EXPECT_STREQ(lut->displayName, "LUT Values");
    EXPECT_EQ(lut->u.array32.count, 4096);
    EXPECT_EQ(lut->u.array32.min, 0);
    EXPECT_EQ(lut->u.array32.max, 65535);
    EXPECT_EQ(lut->u.array32.minCopy, 0);
    EXPECT_EQ(lut->id, 300001);
    EXPECT_EQ(entries(walk.byName.at("FG_LUT_ENABLE")), (std::vector<std::string>{"On=1/FG_ON", "Off=0/FG_OFF"}));
    EXPECT_STREQ(walk.byName.at("FG_LUT_ENABLE")->displayName, "Enabled");
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10", "Gray 12bit=22/FG_GRAY12",
                                        "Gray 16bit=1/FG_GRAY16"}));

    // A sensor and a region may be one line high; the simulator's readings start at 1.
    struct Range {
        const char* name;
        std::int32_t min;
        std::int32_t max;
        std::int32_t inc;
    };
    for (const Range& r : {Range{"FG_SENSORHEIGHT", 1, 65535, 1}, Range{"FG_HEIGHT", 1, 65535, 1},
                           Range{"FG_YOFFSET", 0, 65534, 1}, Range{"FG_DEBUGOUTYPOS", 1, 65535, 1},
                           Range{"FG_CAMERASIMULATOR_ACTIVE", 1, 2000, 1},
                           Range{"FG_CAMERASIMULATOR_PASSIVE", 1, 2000, 1}}) {
        const ParameterInfoNode* node = walk.byName.at(r.name);
        EXPECT_EQ(node->u.int32Range.min, r.min) << r.name;
        EXPECT_EQ(node->u.int32Range.max, r.max) << r.name;
        EXPECT_EQ(node->u.int32Range.inc, r.inc) << r.name;
    }
}

// Entries keep table order, which is not the order of the values.
TEST_F(BrenmoorTreeTest, EnumerationEntriesKeepTableOrder) {
    velk::test::expectBaseAreaScanEntryOrder(port(1));
}

// The ports differ only in the port number and in the area trigger mode,
// which offers "Synchronized" on the second port alone.
TEST_F(BrenmoorTreeTest, PortsDifferOnlyInTheAreaTriggerMode) {
    const Walk first = port(0);
    const Walk second = port(1);
    ASSERT_NO_FATAL_FAILURE(velk::test::expectPortsAlikeBut(first, second, "FG_AREATRIGGERMODE"));
    EXPECT_EQ(entries(first.byName.at("FG_AREATRIGGERMODE")), velk::test::areaTriggerModeEntries(false));
    EXPECT_EQ(entries(second.byName.at("FG_AREATRIGGERMODE")), velk::test::areaTriggerModeEntries(true));
}

// Sub-categories come before a category's own nodes.
TEST_F(BrenmoorTreeTest, CategoriesNestAsListed) {
    const Walk walk = port(0);
    EXPECT_EQ(velk::test::topLevelNamesOldestFirst(api.Fg_getParameterInfo(&cell, 0)),
              (std::vector<std::string>{"Camera Link", "Tap Geometry", "ROI", "Trigger", "Overflow",
                                        "Image Selector", "Lookup Table", "Processing", "Output Format",
                                        "Camera Simulator", "Miscellaneous"}));
    ASSERT_NO_FATAL_FAILURE(velk::test::expectAreaTriggerCategory(walk));
    EXPECT_STREQ(walk.byName.at("FG_DEBUGOUTPIXEL")->displayName, "Debug Output Pixel");
}

TEST_F(BrenmoorTreeTest, XmlOfAPortIsWellFormed) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_CAMERA_LINK_CAMTYPE"), std::string::npos);
    EXPECT_NE(document.find("FG_TRIGGERIN_DEBOUNCE"), std::string::npos);
    if (!velk::test::haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
    velk::test::expectWellFormedXml(document, "velk_BrenmoorTreeTest_port0.xml");
}

}  // namespace
