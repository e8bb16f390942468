// Orvalin's parameter-info trees, walked the way a host walks them: the
// entries of its enumerations, the direct-access nodes and the GenICam
// rendering of a port. Every node of a port is in tests/data/orvalin_tree.txt,
// which the tree-file suite checks with what every applet's tree holds alike.
#include <cstdint>
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::walkPort;
using Walk = velk::test::InfoWalk;
using velk::test::ScopedEnv;

class OrvalinTreeTest : public velk::test::AppletTreeTest<OwnAppletFixture> {};

// Entries keep table order, which is not the order of the values; the red
// table's second minimum copies its first.
TEST_F(OrvalinTreeTest, EnumerationEntriesKeepTableOrder) {
    const Walk walk = port(1);
    EXPECT_EQ(velk::test::entryValues(walk.byName.at("FG_BAYERINIT")), (std::vector<int>{3, 0, 2, 1}));
    velk::test::expectBaseAreaScanEntryOrder(walk);
    EXPECT_EQ(walk.byName.at("FG_LUT_VALUE_RED")->u.array32.minCopy, 0);
}

TEST_F(OrvalinTreeTest, XmlOfAPortNamesItsOwnNodes) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_CAMERA_LINK_CAMTYPE"), std::string::npos);
    EXPECT_NE(document.find("FG_TRIGGERIN_DEBOUNCE"), std::string::npos);
}

class OrvalinDirectAccessTreeTest : public OwnAppletFixture {};

// Kind 1 up to 32 bits, kind 9 above; the maximum is all ones of the width.
TEST_F(OrvalinDirectAccessTreeTest, RegistersGetTheirOwnCategory) {
    const ScopedEnv dra("VELK_ENABLE_DRA", "1");
    const ScopedEnv dcqa("VELK_ENABLE_DCQA", nullptr);
    ASSERT_EQ(open(1), 0);
    struct Case {
        const char* name;
        const char* display;
        std::int32_t id;
        std::int32_t kind;
        std::uint64_t max;
        std::int32_t access;
    };
    const Case cases[] = {
        {"DRA_ControlFlags", "ControlFlags (8)", 1000016, PNK_UINT32, 255, 7},
        {"DRA_BoardRevision", "BoardRevision (32)", 1000032, PNK_UINT32, 4294967295u, 1},
        {"DRA_FrameCounter", "FrameCounter (33)", 1000048, PNK_UINT64, 8589934591u, 1},
        {"DRA_Timestamp", "Timestamp (64)", 1000064, PNK_UINT64, ~std::uint64_t{0}, 7},
    };
    for (int number : {0, 1}) {
        const ParameterInfoNode* root = api.Fg_getParameterInfo(&cell, number);
        ASSERT_NE(root, nullptr);
        ASSERT_STREQ(root->displayName, "Direct Register Access");
        ASSERT_EQ(root->u.category.childCount, 4);
        for (int i = 0; i < 4; ++i) {
            const Case& expected = cases[i];
            const ParameterInfoNode* node = root->u.category.children[i];
            SCOPED_TRACE(expected.name);
            EXPECT_STREQ(node->parameterName, expected.name);
            EXPECT_STREQ(node->displayName, expected.display);
            EXPECT_EQ(node->id, expected.id);
            EXPECT_EQ(node->kind, expected.kind);
            EXPECT_EQ(node->accessFlags, expected.access);
            EXPECT_EQ(node->flagB, 1);
            EXPECT_EQ(node->flagC, 1);
            EXPECT_EQ(node->unit, nullptr);
            EXPECT_EQ(node->port, number);
            if (expected.kind == PNK_UINT32) {
                EXPECT_EQ(node->u.int32Range.min, 0);
                EXPECT_EQ(static_cast<std::uint32_t>(node->u.int32Range.max), expected.max);
                EXPECT_EQ(node->u.int32Range.inc, 1);
            } else {
                EXPECT_EQ(node->u.int64Range.min, 0);
                EXPECT_EQ(static_cast<std::uint64_t>(node->u.int64Range.max), expected.max);
                EXPECT_EQ(node->u.int64Range.inc, 1);
            }
        }
        EXPECT_EQ(walkPort(root).values.size(), 156u);
    }
}

// With every design parameter opened, the opened ones appear as copies of
// the design's nodes below copies of its categories, the same on both ports.
TEST_F(OrvalinDirectAccessTreeTest, OpenedCqParametersAreCopiedFromTheDesignTree) {
    const ScopedEnv dra("VELK_ENABLE_DRA", nullptr);
    const ScopedEnv dcqa("VELK_ENABLE_DCQA", "1");
    ASSERT_EQ(open(1), 0);
    const ParameterInfoNode* design = api.Fg_getParameterInfo(&cell, 0);
    ASSERT_NE(design, nullptr);
    ASSERT_STREQ(design->displayName, "Direct CQ Access");
    const Walk first = walkPort(design);
    const Walk second = walkPort(api.Fg_getParameterInfo(&cell, 1));
    ASSERT_GT(first.values.size(), 152u);
    EXPECT_EQ(first.values.size(), second.values.size());
    EXPECT_EQ(first.categories.size(), second.categories.size());
    std::size_t copies = 0;
    for (const ParameterInfoNode* node : first.values) {
        if (node->id <= FG_DIRECT_CQ_ID_BASE) continue;
        ++copies;
        EXPECT_EQ(std::string(node->parameterName).rfind("DCQA_", 0), 0u) << node->parameterName;
        EXPECT_NE(node->kind, PNK_ARRAY32) << node->parameterName;
        ASSERT_EQ(second.byName.count(node->parameterName), 1u);
        EXPECT_EQ(second.byName.at(node->parameterName)->id, node->id);
    }
    EXPECT_EQ(copies, first.values.size() - 152);
}

}  // namespace
