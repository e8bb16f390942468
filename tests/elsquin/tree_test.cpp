// Elsquin's parameter-info trees, walked the way a host walks them: every
// category and node of each port in the order of creation with its name,
// id, kind and flags, the limits where Elsquin differs from the gray
// line-scan applet, and the GenICam rendering of a port checked by xmllint.
#include <cstdint>
#include <string>
#include <vector>

#include "elsquin_fixture.h"
#include "info_walk.h"
#include "sdk_ids.h"

namespace {

using velk::test::ElsquinFixture;
namespace sdk = velk::applets::sdk;

class ElsquinTreeTest : public velk::test::AppletTreeTest<ElsquinFixture> {
protected:
    // The port's tree as lines (tests/data), its nodes kept for node().
    std::vector<std::string> lines(int number) {
        walk_ = port(number);
        return velk::test::treeLines(api.Fg_getParameterInfo(&cell, number));
    }
    const ParameterInfoNode& node(const char* name) { return *velk::test::findNode(walk_, name); }

    velk::test::InfoWalk walk_;
};

TEST_F(ElsquinTreeTest, EachPortHoldsTheCatalogueInOrder) {
    const std::vector<std::string> expected = velk::test::dataRows("elsquin_tree.txt");
    ASSERT_EQ(expected.size(), 197u);  // 17 top-level and 14 further categories, 166 nodes
    for (int number : {0, 1}) {
        EXPECT_EQ(lines(number), expected) << "port " << number;
        for (const ParameterInfoNode* n : walk_.values) EXPECT_EQ(n->port, number) << n->parameterName;
    }
}

TEST_F(ElsquinTreeTest, NodesCarryElsquinsLimits) {
    lines(1);
    EXPECT_EQ(node("FG_SENSORWIDTH").u.int32Range.max, 32768);
    EXPECT_EQ(node("FG_WIDTH").u.int32Range.inc, 1);
    EXPECT_EQ(node("FG_XOFFSET").u.int32Range.max, 32760);
    EXPECT_EQ(node("FG_DEBUGOUTXPOS").u.int32Range.max, 32768);
    for (const char* gain : {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"}) {
        EXPECT_EQ(node(gain).u.doubleRange.min, 0.0) << gain;
        EXPECT_EQ(node(gain).u.doubleRange.max, 3.9990234375) << gain;
        EXPECT_EQ(node(gain).u.doubleRange.inc, 0.0009765625) << gain;
    }
    for (const char* table : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"}) {
        EXPECT_EQ(node(table).u.array32.count, 256) << table;
        EXPECT_EQ(node(table).u.array32.max, 255) << table;
    }
    EXPECT_EQ(node("FG_PROCESSING_GAIN").u.doubleRange.max, 256.0);
    const auto& format = node("FG_FORMAT").u.enumeration;
    ASSERT_EQ(format.entryCount, 1);
    EXPECT_STREQ(format.entryNames[0], "Color 24bit");
    EXPECT_EQ(format.entryValues[0], 2);
    EXPECT_STREQ(node("FG_CAMERA_LINK_CAMTYPE").u.enumeration.entryDescriptions[0], "FG_CL_RGB");
    EXPECT_EQ(node("FG_TAPGEOMETRY").u.enumeration.entryCount, 11);
    // Start-up lowers the pixel frequency to what one pixel per 8 ns allows.
    EXPECT_EQ(node("FG_CAMERASIMULATOR_PIXEL_FREQUENCY").u.doubleRange.max, 124.99999999999999);
}

TEST_F(ElsquinTreeTest, XmlOfEachPortIsWellFormed) {
    for (int number : {0, 1}) {
        std::string document;
        ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, number, document));
        EXPECT_NE(document.find("FG_SCALINGFACTOR_GREEN"), std::string::npos);
        EXPECT_NE(document.find("FG_SCALINGFACTOR_BLUE"), std::string::npos);
        if (!velk::test::haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
        ASSERT_NO_FATAL_FAILURE(velk::test::expectWellFormedXml(
            document, "velk_ElsquinTreeTest_port" + std::to_string(number) + ".xml"));
    }
}

}  // namespace
