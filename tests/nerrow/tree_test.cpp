// Nerrow's parameter-info tree of its one port, walked the way a host walks
// it: the counts, the order of the top-level categories, the enumeration
// lists of its own tables, the bounds the defaults leave, and the GenICam
// rendering checked by xmllint.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "design_log.h"
#include "info_walk.h"
#include "nerrow_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::entries;
using velk::test::ExportAccess;
using velk::test::NerrowFixture;
using velk::test::ScopedEnv;
namespace sdk = velk::applets::sdk;

struct Walk {
    std::vector<const ParameterInfoNode*> tops;  // newest to oldest
    std::vector<std::string> categories;         // paths, each subtree in pre-order
    std::vector<const ParameterInfoNode*> values;
    std::map<std::string, const ParameterInfoNode*> byName;
};

void walkBelow(const ParameterInfoNode* node, const std::string& path, Walk& walk) {
    if (node->kind != PNK_CATEGORY) {
        walk.values.push_back(node);
        walk.byName[node->parameterName] = node;
        return;
    }
    const std::string own = path.empty() ? node->displayName : path + " / " + node->displayName;
    walk.categories.push_back(own);
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) walkBelow(node->u.category.children[i], own, walk);
}

class NerrowTreeTest : public ExportAccess<NerrowFixture> {
protected:
    Walk port0() {
        Walk walk;
        for (const ParameterInfoNode* top = api.Fg_getParameterInfo(&cell, 0); top != nullptr; top = top->nextRoot) {
            walk.tops.push_back(top);
            walkBelow(top, "", walk);
        }
        return walk;
    }

    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

// 13 top-level and 18 sub-categories with 153 nodes: every registry name but
// the seven the library answers; access 3 on the geometry, format and Bayer
// nodes. The nodes themselves are in tests/data/nerrow_tree.txt.
TEST_F(NerrowTreeTest, TheFixedTreeOfThePort) {
    ASSERT_EQ(open(1), 0);
    const Walk walk = port0();
    ASSERT_EQ(walk.tops.size(), 13u);
    std::vector<std::string> tops;
    for (const ParameterInfoNode* top : walk.tops) tops.push_back(top->displayName);
    EXPECT_EQ(tops, (std::vector<std::string>{"Miscellaneous", "Camera Simulator", "Output Format", "Processing",
                                              "Lookup Table", "Bayer Filter", "White Balance", "Image Selector",
                                              "Overflow", "Trigger", "ROI", "Tap Geometry", "Camera Link"}));
    EXPECT_EQ(walk.categories.size(), 31u);
    ASSERT_EQ(walk.values.size(), 153u);
    std::map<int, int> access;
    for (const ParameterInfoNode* node : walk.values) {
        ++access[node->accessFlags];
        EXPECT_EQ(node->flagC, 1) << node->parameterName;
        EXPECT_EQ(node->port, 0) << node->parameterName;
    }
    EXPECT_EQ(access[3], 9);
    velk::test::expectANodePerRegistryName(api, cell, walk.byName, 160);
}

// The entries of the tables that are Nerrow's own: colour formats and the
// Bayer patterns, each naming its constant.
TEST_F(NerrowTreeTest, EnumerationEntriesNameTheirConstants) {
    ASSERT_EQ(open(1), 0);
    const Walk walk = port0();
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Color 24bit=2/FG_COL24", "Color 30bit=5/FG_COL30", "Color 48bit=6/FG_COL48"}));
    EXPECT_EQ(entries(walk.byName.at("FG_BAYERINIT")),
              (std::vector<std::string>{"Green Followed By Red=3/GreenFollowedByRed",
                                        "Green Followed By Blue=0/GreenFollowedByBlue",
                                        "Red Followed By Green=2/RedFollowedByGreen",
                                        "Blue Followed By Green=1/BlueFollowedByGreen"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGEROUT_SELECT_GPO_0")).size(), 42u);
}

// The defaults run the setters, whose range updates leave the bounds of
// the values they set.
TEST_F(NerrowTreeTest, TheDefaultsLeaveTheBoundsOfTheirValues) {
    ASSERT_EQ(open(0), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 16384);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 16384 - 1024);
    EXPECT_EQ(nodeMaximum(sdk::FG_HEIGHT), 65535);
    EXPECT_EQ(nodeMaximum(sdk::FG_YOFFSET), 64511);
    EXPECT_EQ(nodeMaximum(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT), 7);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENDSOFTWARETRIGGER), 1);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 0);
}

TEST_F(NerrowTreeTest, XmlOfThePortIsWellFormed) {
    ASSERT_EQ(open(0), 0);
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_CAMERA_LINK_PIXEL_CLOCK_X"), std::string::npos);
    EXPECT_NE(document.find("FG_GEOMETRY_4X2E"), std::string::npos);
    EXPECT_NE(document.find("RedFollowedByGreen"), std::string::npos);
    EXPECT_EQ(document.find("FG_SENSORHEIGHT"), std::string::npos);
    std::uint64_t size = 0;
    EXPECT_NE(api.Fg_getParameterInfoXML(&cell, 1, nullptr, &size), 0);  // one port only
    if (!velk::test::haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
    velk::test::expectWellFormedXml(document, "velk_NerrowTreeTest_port0.xml");
}

}  // namespace
