// Lunmark's parameter-info tree of its one port, walked the way a host walks
// it: the census, the order of the top-level categories, the enumeration
// lists of its own rows, the bounds the defaults leave, and the GenICam
// rendering checked by xmllint. Every node's bounds and access are in
// tests/data/lunmark_tree.txt, which the anchor-file suite checks.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "design_log.h"
#include "info_walk.h"
#include "lunmark_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::entries;
using velk::test::ExportAccess;
using velk::test::LunmarkFixture;
using velk::test::ScopedEnv;
namespace sdk = velk::applets::sdk;

struct Walk {
    std::vector<std::string> tops;  // newest to oldest
    std::size_t categories = 0;
    std::map<std::string, const ParameterInfoNode*> byName;
};

void walkBelow(const ParameterInfoNode* node, Walk& walk) {
    if (node->kind != PNK_CATEGORY) {
        walk.byName[node->parameterName] = node;
        return;
    }
    ++walk.categories;
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) walkBelow(node->u.category.children[i], walk);
}

class LunmarkTreeTest : public ExportAccess<LunmarkFixture> {
protected:
    Walk port0() {
        Walk walk;
        for (const ParameterInfoNode* top = api.Fg_getParameterInfo(&cell, 0); top != nullptr; top = top->nextRoot) {
            walk.tops.push_back(top->displayName);
            walkBelow(top, walk);
        }
        return walk;
    }

    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

// 12 top-level and 18 sub-categories with 152 nodes: every registry name but
// the seven the library answers.
TEST_F(LunmarkTreeTest, TheFixedTreeOfThePort) {
    ASSERT_EQ(open(1), 0);
    const Walk walk = port0();
    EXPECT_EQ(walk.tops, (std::vector<std::string>{"Miscellaneous", "Camera Simulator", "Output Format", "Processing",
                                                   "Lookup Table", "White Balance", "Image Selector", "Overflow",
                                                   "Trigger", "ROI", "Tap Geometry", "Camera Link"}));
    EXPECT_EQ(walk.categories, 30u);
    ASSERT_EQ(walk.byName.size(), 152u);
    velk::test::expectANodePerRegistryName(api, cell, walk.byName, 159);
}

TEST_F(LunmarkTreeTest, ItsOwnEnumerationsNameTheirConstants) {
    ASSERT_EQ(open(1), 0);
    const Walk walk = port0();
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
    ASSERT_EQ(sources.size(), 42u);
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

TEST_F(LunmarkTreeTest, XmlOfThePortIsWellFormed) {
    ASSERT_EQ(open(0), 0);
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_SCALINGFACTOR_GREEN"), std::string::npos);
    EXPECT_NE(document.find("FG_GEOMETRY_2X2M"), std::string::npos);
    EXPECT_EQ(document.find("FG_SENSORHEIGHT"), std::string::npos);
    std::uint64_t size = 0;
    EXPECT_NE(api.Fg_getParameterInfoXML(&cell, 1, nullptr, &size), 0);  // one port only
    if (!velk::test::haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
    velk::test::expectWellFormedXml(document, "velk_LunmarkTreeTest_port0.xml");
}

}  // namespace
