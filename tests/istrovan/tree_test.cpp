// Istrovan's parameter-info tree, walked the way a host walks it: the entries
// of the nodes that are its own (the medium RGB camera types, the colour
// formats) and the GenICam rendering of its port.
// Every node's place, flags and limits are tests/data/istrovan_tree.txt,
// which the anchor-file suite checks.
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::OwnAppletFixture;

using IstrovanTreeTest = velk::test::AppletTreeTest<OwnAppletFixture>;

// The nodes where Istrovan's catalogue is its own.
TEST_F(IstrovanTreeTest, TheMediumRgbNodesAreLaidOutAsListed) {
    EXPECT_EQ(entries(at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"24bit RGB Medium=214/FG_CL_MEDIUM_RGB_24",
                                        "30bit RGB Medium=216/FG_CL_MEDIUM_RGB_30",
                                        "36bit RGB Medium=218/FG_CL_MEDIUM_RGB_36"}));
    EXPECT_EQ(entries(at("FG_FORMAT")),
              (std::vector<std::string>{"Color 24bit=2/FG_COL24", "Color 30bit=5/FG_COL30", "Color 36bit=7/FG_COL36",
                                        "Color 48bit=6/FG_COL48"}));
    EXPECT_EQ(entries(at("FG_BITALIGNMENT")),
              (std::vector<std::string>{"Left Aligned=1/FG_LEFT_ALIGNED", "Right Aligned=0/FG_RIGHT_ALIGNED",
                                        "Custom Bit Shift=2/FG_CUSTOM_BIT_SHIFT_MODE"}));
    const std::vector<std::string> outputs = entries(at("FG_TRIGGEROUT_SELECT_FRONT_GPO_1"));
    ASSERT_GT(outputs.size(), 41u);
    EXPECT_EQ(outputs[10], "Bypass GPI 0=10/BYPASS_GPI_0");
    EXPECT_EQ(outputs[41], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

TEST_F(IstrovanTreeTest, XmlOfThePortNamesItsOwnNodes) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_SCALINGFACTOR_GREEN"), std::string::npos);
    EXPECT_NE(document.find("FG_CL_MEDIUM_RGB_36"), std::string::npos);
}

}  // namespace
