// Faldrick's parameter-info tree as a host reads it: every category and
// node of its one port in the order of creation with name, id, kind and
// flags (tests/data), the port's census, the limits of the nodes Faldrick's camera and
// tables set, and the GenICam rendering checked by xmllint.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "faldrick_fixture.h"
#include "info_walk.h"
#include "sdk_ids.h"
#include "tree_lines.h"

namespace {

using velk::test::ExportAccess;
using velk::test::FaldrickFixture;
namespace sdk = velk::applets::sdk;

class FaldrickTreeTest : public velk::test::AppletTreeTest<ExportAccess<FaldrickFixture>> {};

TEST_F(FaldrickTreeTest, ThePortHoldsTheCatalogueInOrder) {
    const std::vector<std::string> expected = velk::test::dataRows("faldrick_tree.txt");
    ASSERT_EQ(expected.size(), 201u);  // 31 categories, 170 nodes
    const ParameterInfoNode* root = api.Fg_getParameterInfo(&cell, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->displayName, "Legacy Parameter");
    EXPECT_EQ(velk::test::treeLines(root), expected);
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
}

TEST_F(FaldrickTreeTest, CensusOfThePort) {
    velk::test::expectPortCensus(port(0), 0,
                                 {.categories = 31,
                                  .values = 170,
                                  .kinds = {{1, 45}, {3, 85}, {5, 8}, {6, 25}, {7, 3}, {9, 2}, {11, 1}, {12, 1}},
                                  .access = {{1, 49}, {3, 15}, {7, 106}},
                                  .flagB = {{1, 151}, {2, 19}}});
}

// The limits the line, the tables, the gains and the simulator give, and
// the values reproduced as they stand (the debug source's 10, the exposure's
// 1048, the simulator's pixel frequency as start-up leaves it).
TEST_F(FaldrickTreeTest, NodesCarryFaldricksLimits) {
    struct Range {
        std::int32_t id;
        std::int64_t min;
        std::int64_t max;
        std::int64_t step;
    };
    for (const Range& r : {Range{sdk::FG_SENSORWIDTH, 8, 32768, 1}, Range{sdk::FG_WIDTH, 8, 32768, 4},
                           Range{sdk::FG_XOFFSET, 0, 32760, 4}, Range{sdk::FG_HEIGHT, 1, 16777216, 1},
                           Range{sdk::FG_DEBUGOUTXPOS, 8, 32768, 1}, Range{sdk::FG_DEBUGSOURCE, 0, 10, 1},
                           Range{sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1}, Range{sdk::FG_PIXELDEPTH, 0, 128, 1},
                           Range{sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z, 0, 85, 1}}) {
        const ParameterInfoNode& n = nodeOrBlank(r.id);
        EXPECT_EQ(n.u.int32Range.min, r.min) << r.id;
        EXPECT_EQ(n.u.int32Range.max, r.max) << r.id;
        EXPECT_EQ(n.u.int32Range.inc, r.step) << r.id;
    }
    for (std::int32_t table : {sdk::FG_LUT_VALUE_RED, sdk::FG_LUT_VALUE_GREEN, sdk::FG_LUT_VALUE_BLUE}) {
        EXPECT_EQ(nodeOrBlank(table).u.array32.count, 1024) << table;
        EXPECT_EQ(nodeOrBlank(table).u.array32.max, 1023) << table;
    }
    for (std::int32_t gain : {sdk::FG_SCALINGFACTOR_RED, sdk::FG_SCALINGFACTOR_BLUE, sdk::FG_SCALINGFACTOR_GREEN}) {
        EXPECT_EQ(nodeOrBlank(gain).u.doubleRange.max, 3.9990234375) << gain;
        EXPECT_EQ(nodeOrBlank(gain).u.doubleRange.inc, 0.0009765625) << gain;
    }
    EXPECT_EQ(nodeOrBlank(sdk::FG_PROCESSING_GAIN).u.doubleRange.max, 1024.0);
    EXPECT_EQ(nodeOrBlank(sdk::FG_LINEEXPOSURE).u.doubleRange.max, 1048.0);
    EXPECT_EQ(nodeOrBlank(sdk::FG_LINETRIGGERDELAY).u.doubleRange.max, 1048.568);
    EXPECT_EQ(nodeOrBlank(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY).u.doubleRange.max, 499.99999999999994);
    const auto& format = nodeOrBlank(sdk::FG_FORMAT).u.enumeration;
    ASSERT_EQ(format.entryCount, 3);
    EXPECT_STREQ(format.entryNames[1], "Color 30bit");
    EXPECT_EQ(format.entryValues[2], 6);
    const auto& types = nodeOrBlank(sdk::FG_CAMERA_LINK_CAMTYPE).u.enumeration;
    ASSERT_EQ(types.entryCount, 3);
    EXPECT_STREQ(types.entryNames[2], "8 Tap RGB 30Bit");
    EXPECT_STREQ(types.entryDescriptions[2], "FG_CL_FULL_8_TAP_RGB_30");
    const auto& geometries = nodeOrBlank(sdk::FG_TAPGEOMETRY).u.enumeration;
    ASSERT_EQ(geometries.entryCount, 11);
    EXPECT_STREQ(geometries.entryNames[10], "4X");
}

TEST_F(FaldrickTreeTest, XmlOfThePortIsWellFormed) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_SCALINGFACTOR_GREEN"), std::string::npos);
    EXPECT_NE(document.find("FG_SCALINGFACTOR_RED"), std::string::npos);
    if (!velk::test::haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
    ASSERT_NO_FATAL_FAILURE(velk::test::expectWellFormedXml(document, "velk_FaldrickTreeTest_port0.xml"));
}

}  // namespace
