// Elsquin's parameter-info trees, walked the way a host walks them: the
// entries of its one format and camera type, and the GenICam rendering of
// each port.
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;

using ElsquinTreeTest = velk::test::AppletTreeTest<OwnAppletFixture>;

// The one format and camera type, by their entries; every node's limits are
// in tests/data/elsquin_tree.txt, which the tree-file suite checks.
TEST_F(ElsquinTreeTest, TheFormatAndCameraTypeAreOneEntryEach) {
    const velk::test::InfoWalk walk = port(1);
    EXPECT_EQ(velk::test::entries(walk.byName.at("FG_FORMAT")), (std::vector<std::string>{"Color 24bit=2/FG_COL24"}));
    const auto& type = walk.byName.at("FG_CAMERA_LINK_CAMTYPE")->u.enumeration;
    ASSERT_EQ(type.entryCount, 1);
    EXPECT_STREQ(type.entryDescriptions[0], "FG_CL_RGB");
}

TEST_F(ElsquinTreeTest, XmlOfEachPortNamesItsOwnNodes) {
    for (int number : {0, 1}) {
        std::string document;
        ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, number, document));
        EXPECT_NE(document.find("FG_SCALINGFACTOR_GREEN"), std::string::npos);
        EXPECT_NE(document.find("FG_SCALINGFACTOR_BLUE"), std::string::npos);
    }
}

}  // namespace
