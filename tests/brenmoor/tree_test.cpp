// Brenmoor's parameter-info trees, walked the way a host walks them: the
// entries of its enumerations and the GenICam rendering of a port. Every
// node of a port is in tests/data/brenmoor_tree.txt, which the tree-file
// suite checks with what every applet's tree holds alike.
#include <cstdint>
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::OwnAppletFixture;
using Walk = velk::test::InfoWalk;

class BrenmoorTreeTest : public velk::test::AppletTreeTest<OwnAppletFixture> {};

// Entries keep table order, which is not the order of the values. One gray
// table of 16-bit entries, which the design switches, and the gray formats.
TEST_F(BrenmoorTreeTest, EnumerationEntriesKeepTableOrder) {
    const Walk walk = port(1);
    velk::test::expectBaseAreaScanEntryOrder(walk);
    EXPECT_EQ(walk.byName.at("FG_LUT_VALUE")->u.array32.minCopy, 0);
    EXPECT_EQ(entries(walk.byName.at("FG_LUT_ENABLE")), (std::vector<std::string>{"On=1/FG_ON", "Off=0/FG_OFF"}));
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10", "Gray 12bit=22/FG_GRAY12",
                                        "Gray 16bit=1/FG_GRAY16"}));
}

TEST_F(BrenmoorTreeTest, XmlOfAPortNamesItsOwnNodes) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_CAMERA_LINK_CAMTYPE"), std::string::npos);
    EXPECT_NE(document.find("FG_TRIGGERIN_DEBOUNCE"), std::string::npos);
}

}  // namespace
