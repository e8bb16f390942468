// Lunmark's parameter-info tree of its one port, walked the way a host walks
// it: the enumeration lists of its own rows, the bounds the defaults leave,
// and the GenICam rendering. Every node's bounds and access are in
// tests/data/lunmark_tree.txt, which the anchor-file suite checks.
#include <string>
#include <vector>

#include "engine/sdk_ids.h"
#include "one_port_area.h"
#include "own_applet.h"

namespace {

using velk::test::entries;
namespace sdk = velk::applets::sdk;

using LunmarkTreeTest = velk::test::OnePortTreeTest<velk::test::OwnAppletFixture>;

TEST_F(LunmarkTreeTest, ItsOwnEnumerationsNameTheirConstants) {
    ASSERT_EQ(open(1), 0);
    const velk::test::InfoWalk walk = port0();
    EXPECT_EQ(entries(walk.byName.at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"8 Tap RGB 24Bit=320/FG_CL_FULL_8_TAP_RGB_24",
                                        "10 Tap RGB 24Bit=321/FG_CL_FULL_10_TAP_RGB_24",
                                        "8 Tap RGB 30Bit=322/FG_CL_FULL_8_TAP_RGB_30"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TAPGEOMETRY")),
              (std::vector<std::string>{
                  "1X=17825792/FG_GEOMETRY_1X", "1X2=18874368/FG_GEOMETRY_1X2", "1X3=19922944/FG_GEOMETRY_1X3",
                  "1X4=20971520/FG_GEOMETRY_1X4", "2X=34603008/FG_GEOMETRY_2X", "2XE=34668544/FG_GEOMETRY_2XE",
                  "2XM=34734080/FG_GEOMETRY_2XM", "2X2=35651584/FG_GEOMETRY_2X2", "2X2E=35717120/FG_GEOMETRY_2X2E",
                  "2X2M=35782656/FG_GEOMETRY_2X2M", "4X=68157440/FG_GEOMETRY_4X"}));
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Color 24bit=2/FG_COL24", "Color 30bit=5/FG_COL30", "Color 48bit=6/FG_COL48"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGERQUEUE_MODE")), (std::vector<std::string>{"On=1/FG_ON", "Off=0/FG_OFF"}));
    const std::vector<std::string> sources = entries(walk.byName.at("FG_TRIGGERCC_SELECT0"));
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.front(), "Vcc=5/VCC");
    EXPECT_EQ(sources.back(), "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

// The defaults run the setters, whose range updates leave the bounds of
// the values they set.
TEST_F(LunmarkTreeTest, TheDefaultsLeaveTheBoundsOfTheirValues) {
    ASSERT_EQ(open(0), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 16384);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 16384 - 1024);
    EXPECT_EQ(nodeMaximum(sdk::FG_YOFFSET), 65535 - 1024);
    // FG_COL24 shifts 8-bit components at most 7 places.
    EXPECT_EQ(nodeMaximum(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT), 7);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0);
}

TEST_F(LunmarkTreeTest, XmlOfThePortNamesItsOwnNodes) {
    ASSERT_EQ(open(0), 0);
    expectTheOnePortXml({"FG_SCALINGFACTOR_GREEN", "FG_GEOMETRY_2X2M"}, {"FG_SENSORHEIGHT"});
}

}  // namespace
