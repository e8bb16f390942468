// Gorrant's parameter-info tree, walked the way a host walks it: the entries
// of its colour formats and camera types, and the GenICam rendering of the
// port. Every node's place, limits, flags and unit are in
// tests/data/gorrant_tree.txt, which the tree-file suite checks.
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::OwnAppletFixture;

using GorrantTreeTest = velk::test::AppletTreeTest<OwnAppletFixture>;

// The entries carry the constant's name as their description.
TEST_F(GorrantTreeTest, TheColourFormatsAndCameraTypesAreTheMediumRgbOnes) {
    const velk::test::InfoWalk walk = port(0);
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Color 24bit=2/FG_COL24", "Color 30bit=5/FG_COL30", "Color 36bit=7/FG_COL36",
                                        "Color 48bit=6/FG_COL48"}));
    EXPECT_EQ(entries(walk.byName.at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"24bit RGB Medium=214/FG_CL_MEDIUM_RGB_24",
                                        "30bit RGB Medium=216/FG_CL_MEDIUM_RGB_30",
                                        "36bit RGB Medium=218/FG_CL_MEDIUM_RGB_36"}));
    velk::test::expectEntryLists(walk, 28, 175);
}

TEST_F(GorrantTreeTest, XmlOfThePortNamesItsOwnNodes) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_SCALINGFACTOR_GREEN"), std::string::npos);
    EXPECT_NE(document.find("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"), std::string::npos);
}

}  // namespace
