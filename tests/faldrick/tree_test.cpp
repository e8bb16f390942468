// Faldrick's parameter-info tree as a host reads it: the entries of its
// formats, camera types and tap geometries, and the GenICam rendering. Every
// node's flags, unit and limits are in
// tests/data/faldrick_tree.txt, which the tree-file suite checks.
#include <string>
#include <vector>

#include "design_log.h"
#include "info_walk.h"
#include "own_applet.h"

namespace {

using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;

class FaldrickTreeTest : public velk::test::AppletTreeTest<ExportAccess<OwnAppletFixture>> {};

// The colour formats, the full RGB camera types and the eleven geometries
// of a sorter without 3X, by their entries.
TEST_F(FaldrickTreeTest, FormatsCameraTypesAndGeometriesByTheirEntries) {
    const velk::test::InfoWalk walk = port(0);
    const auto entries = [&](const char* name) { return velk::test::entries(walk.byName.at(name)); };
    EXPECT_EQ(entries("FG_FORMAT"), (std::vector<std::string>{"Color 24bit=2/FG_COL24", "Color 30bit=5/FG_COL30",
                                                              "Color 48bit=6/FG_COL48"}));
    EXPECT_EQ(entries("FG_CAMERA_LINK_CAMTYPE"),
              (std::vector<std::string>{"8 Tap RGB 24Bit=320/FG_CL_FULL_8_TAP_RGB_24",
                                        "10 Tap RGB 24Bit=321/FG_CL_FULL_10_TAP_RGB_24",
                                        "8 Tap RGB 30Bit=322/FG_CL_FULL_8_TAP_RGB_30"}));
    EXPECT_EQ(entries("FG_TAPGEOMETRY"),
              (std::vector<std::string>{
                  "1X=17825792/FG_GEOMETRY_1X", "1X2=18874368/FG_GEOMETRY_1X2", "1X3=19922944/FG_GEOMETRY_1X3",
                  "1X4=20971520/FG_GEOMETRY_1X4", "2X=34603008/FG_GEOMETRY_2X", "2XE=34668544/FG_GEOMETRY_2XE",
                  "2XM=34734080/FG_GEOMETRY_2XM", "2X2=35651584/FG_GEOMETRY_2X2", "2X2E=35717120/FG_GEOMETRY_2X2E",
                  "2X2M=35782656/FG_GEOMETRY_2X2M", "4X=68157440/FG_GEOMETRY_4X"}));
}

TEST_F(FaldrickTreeTest, XmlOfThePortNamesItsOwnNodes) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_SCALINGFACTOR_GREEN"), std::string::npos);
    EXPECT_NE(document.find("FG_SCALINGFACTOR_RED"), std::string::npos);
}

}  // namespace
