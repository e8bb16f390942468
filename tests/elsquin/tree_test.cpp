// Elsquin's parameter-info trees, walked the way a host walks them: every
// category and node of each port in the order of creation with its name,
// id, kind and flags, the limits where Elsquin differs from the gray
// line-scan applet, and the GenICam rendering of a port checked by xmllint.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "elsquin_fixture.h"
#include "info_walk.h"
#include "sdk_ids.h"

namespace {

using velk::test::ElsquinFixture;
namespace sdk = velk::applets::sdk;

const std::string kTree = std::string(VELK_SOURCE_DIR) + "/tests/data/elsquin_tree.txt";

// A node as one line: "C <path>" or "N <path> | <name> | <id> | <kind> | <access>/<flagB>".
void describe(const ParameterInfoNode* node, const std::string& parent, std::vector<std::string>& out,
              std::map<std::string, const ParameterInfoNode*>& byName) {
    const std::string path = parent.empty() ? node->displayName : parent + " > " + node->displayName;
    if (node->kind == PNK_CATEGORY) {
        out.push_back("C " + path);
        for (std::int32_t i = 0; i < node->u.category.childCount; ++i) {
            describe(node->u.category.children[i], path, out, byName);
        }
        return;
    }
    byName[node->parameterName] = node;
    out.push_back("N " + path + " | " + node->parameterName + " | " + std::to_string(node->id) + " | " +
                  std::to_string(node->kind) + " | " + std::to_string(node->accessFlags) + "/" +
                  std::to_string(node->flagB));
}

class ElsquinTreeTest : public velk::test::AppletTreeTest<ElsquinFixture> {
protected:
    std::vector<std::string> port(int number) {
        std::vector<const ParameterInfoNode*> tops;
        for (const ParameterInfoNode* top = api.Fg_getParameterInfo(&cell, number); top != nullptr;
             top = top->nextRoot) {
            tops.insert(tops.begin(), top);  // the newest comes first
        }
        std::vector<std::string> out;
        byName_.clear();
        for (const ParameterInfoNode* top : tops) describe(top, "", out, byName_);
        return out;
    }
    const ParameterInfoNode& node(const char* name) { return *byName_.at(name); }

    std::map<std::string, const ParameterInfoNode*> byName_;
};

TEST_F(ElsquinTreeTest, EachPortHoldsTheCatalogueInOrder) {
    std::ifstream file(kTree);
    ASSERT_TRUE(file);
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') expected.push_back(line);
    }
    ASSERT_EQ(expected.size(), 197u);  // 17 top-level and 14 further categories, 166 nodes
    for (int number : {0, 1}) {
        EXPECT_EQ(port(number), expected) << "port " << number;
        for (const auto& [name, n] : byName_) EXPECT_EQ(n->port, number) << name;
    }
}

TEST_F(ElsquinTreeTest, NodesCarryElsquinsLimits) {
    port(1);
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
