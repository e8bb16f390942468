// Dunmire's parameter-info trees, walked the way a host walks them: the
// entries of its enumerations and the GenICam rendering of each port. Every
// node of a port is in tests/data/dunmire_tree.txt, which the tree-file
// suite checks with what every applet's tree holds alike.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::entries;

using DunmireTreeTest = velk::test::AppletTreeTest<OwnAppletFixture>;
using velk::test::InfoWalk;

// Entries keep table order, which is not the order of the values; the
// camera type and the format have one entry each.
TEST_F(DunmireTreeTest, EnumerationEntriesKeepTableOrder) {
    const InfoWalk walk = port(1);
    EXPECT_EQ(entries(walk.byName.at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"1x24bit RGB (Parallel 8bit)=500/FG_CL_RGB"}));
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")), (std::vector<std::string>{"Color 24bit=2/FG_COL24"}));
    EXPECT_EQ(entries(walk.byName.at("FG_SYSTEMMONITOR_POCL_STATE_PORT_A")).at(2),
              "PoCL wait for Connection=6/FG_POCL_WAIT_FOR_CONNECTION");
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGERIN_POLARITY")),
              (std::vector<std::string>{"Low Active=1/LOW_ACTIVE", "High Active=0/HIGH_ACTIVE"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TAPGEOMETRY")).back(), "4X-1Y=68157712/FG_GEOMETRY_4X_1Y");
    const std::vector<std::string> outputs = entries(walk.byName.at("FG_TRIGGERCC_SELECT3"));
    ASSERT_GT(outputs.size(), 49u);
    EXPECT_EQ(outputs[14], "Not Cam B Pulse Generator 0=64/CAM_B_NOT_PULSEGEN0");
    EXPECT_EQ(outputs[49], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

TEST_F(DunmireTreeTest, XmlOfEachPortNamesItsOwnNodes) {
    for (int number : {0, 1}) {
        std::string document;
        ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, number, document));
        EXPECT_NE(document.find("FG_SCALINGFACTOR_BLUE"), std::string::npos);
        EXPECT_EQ(document.find("FG_BAYERINIT"), std::string::npos);
        EXPECT_EQ(document.find("ATM_SYNCHRONIZED") != std::string::npos, number == 1);
    }
}

}  // namespace
