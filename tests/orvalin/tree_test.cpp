// Orvalin's parameter-info trees, walked the way a host walks them: the
// records of Fg_getParameterInfo, their counts, a few nodes to the byte, the
// one difference between the ports, the direct-access nodes and the
// GenICam rendering of a port.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "orvalin_fixture.h"
#include "info_walk.h"

namespace {

using velk::test::entries;
using velk::test::OrvalinFixture;
using velk::test::walkPort;
using Walk = velk::test::InfoWalk;
using velk::test::ScopedEnv;

class OrvalinTreeTest : public OrvalinFixture {
protected:
    void SetUp() override {
        OrvalinFixture::SetUp();
        ASSERT_EQ(open(1), 0);
    }
    Walk port(int number) { return walkPort(api.Fg_getParameterInfo(&cell, number)); }

    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

TEST_F(OrvalinTreeTest, EachPortHoldsTheCatalogueWithItsStatedCounts) {
    for (int number : {0, 1}) {
        SCOPED_TRACE(number);
        const Walk walk = port(number);
        EXPECT_EQ(walk.categories.size(), 31u);
        ASSERT_EQ(walk.values.size(), 152u);
        std::map<int, int> kinds, access, flagB;
        for (const ParameterInfoNode* node : walk.values) {
            ++kinds[node->kind];
            ++access[node->accessFlags];
            ++flagB[node->flagB];
            EXPECT_EQ(node->flagC, 1) << node->parameterName;
            EXPECT_EQ(node->port, number) << node->parameterName;
            ASSERT_NE(node->unit, nullptr) << node->parameterName;
        }
        EXPECT_EQ(kinds, (std::map<int, int>{{PNK_UINT32, 55}, {PNK_ENUM, 57}, {PNK_TEXT, 8}, {PNK_DOUBLE, 27},
                                             {PNK_ARRAY32, 3}, {PNK_UINT64, 2}}));
        EXPECT_EQ(access, (std::map<int, int>{{1, 48}, {3, 10}, {7, 94}}));
        EXPECT_EQ(flagB, (std::map<int, int>{{1, 121}, {2, 31}}));
        // Without direct access the newest top-level category is "Miscellaneous".
        EXPECT_STREQ(walk.categories.front()->displayName, "Miscellaneous");
    }
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 2), nullptr);
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, -1), nullptr);
}

// Every node is an SDK parameter of the registry under its own id; the seven
// names the applet answers without a handler have none.
TEST_F(OrvalinTreeTest, NodesAreTheRegistryLessTheLibraryAnsweredNames) {
    const Walk walk = port(0);
    std::map<std::string, int> registry;
    for (int index = 0; index < api.Fg_getNrOfParameter(&cell); ++index) {
        registry[api.Fg_getParameterName(&cell, index)] = api.Fg_getParameterId(&cell, index);
    }
    ASSERT_EQ(registry.size(), 159u);
    for (const char* name : {"FG_APC_STOP_TIMEOUT", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS", "FG_NR_OF_PROCESSES",
                             "FG_DMA_PORT", "FG_CAM_PORT", "FG_TRANSFER_LEN"}) {
        EXPECT_EQ(walk.byName.count(name), 0u) << name;
        registry.erase(name);
    }
    ASSERT_EQ(walk.byName.size(), registry.size());
    for (const auto& [name, id] : registry) {
        ASSERT_EQ(walk.byName.count(name), 1u) << name;
        EXPECT_EQ(walk.byName.at(name)->id, id) << name;
    }
}

TEST_F(OrvalinTreeTest, NodesAreLaidOutAsListed) {
    const Walk walk = port(0);
    const ParameterInfoNode* camType = walk.byName.at("FG_CAMERA_LINK_CAMTYPE");
    EXPECT_EQ(camType->kind, PNK_ENUM);
    EXPECT_STREQ(camType->displayName, "Input Format");
    EXPECT_EQ(camType->id, 11011);
    EXPECT_EQ(camType->accessFlags, 7);
    EXPECT_EQ(camType->flagB, 1);
    EXPECT_STREQ(camType->unit, "");
    ASSERT_EQ(camType->u.enumeration.entryCount, 9);
    EXPECT_EQ(entries(camType).front(), "Single Tap 8bit=8/FG_CL_SINGLETAP_8_BIT");
    EXPECT_EQ(entries(camType).back(), "Triple Tap 8bit=120/FG_CL_TRIPLETAP_8_BIT");

    const ParameterInfoNode* debounce = walk.byName.at("FG_TRIGGERIN_DEBOUNCE");
    EXPECT_EQ(debounce->kind, PNK_DOUBLE);
    EXPECT_STREQ(debounce->displayName, "Input Debounce");
    EXPECT_EQ(debounce->id, 300204);
    EXPECT_DOUBLE_EQ(debounce->u.doubleRange.min, 0.048);
    EXPECT_DOUBLE_EQ(debounce->u.doubleRange.max, 1.512);
    EXPECT_DOUBLE_EQ(debounce->u.doubleRange.inc, 0.024);
    EXPECT_STREQ(debounce->unit, "\xB5s");  // the micro sign as one byte

    const ParameterInfoNode* red = walk.byName.at("FG_LUT_VALUE_RED");
    EXPECT_EQ(red->kind, PNK_ARRAY32);
    EXPECT_EQ(red->u.array32.count, 4096);
    EXPECT_EQ(red->u.array32.min, 0);
    EXPECT_EQ(red->u.array32.max, 4095);
    EXPECT_EQ(red->u.array32.minCopy, 0);
    EXPECT_EQ(red->id, 300009);

    const ParameterInfoNode* lutFile = walk.byName.at("FG_LUT_CUSTOM_FILE");
    EXPECT_EQ(lutFile->kind, PNK_TEXT);
    EXPECT_STREQ(lutFile->displayName, "Load File");
    EXPECT_STREQ(lutFile->u.text.text, "*.lut");
    EXPECT_EQ(lutFile->id, 300000);

    struct Wide {
        const char* name;
        std::int64_t inc;
        std::int32_t flagB;
    };
    for (const Wide& wide : {Wide{"FG_DEBUGWRITEPIXEL", 1, 2}, Wide{"FG_SYSTEMMONITOR_FPGA_DNA", 0, 1}}) {
        const ParameterInfoNode* node = walk.byName.at(wide.name);
        EXPECT_EQ(node->kind, PNK_UINT64) << wide.name;
        EXPECT_EQ(node->u.int64Range.min, 0) << wide.name;
        EXPECT_EQ(node->u.int64Range.max, (std::int64_t{1} << 57) - 1) << wide.name;
        EXPECT_EQ(node->u.int64Range.inc, wide.inc) << wide.name;
        EXPECT_EQ(node->flagB, wide.flagB) << wide.name;
    }

    // Unsigned 32-bit maxima that do not fit a signed int.
    EXPECT_EQ(static_cast<std::uint32_t>(walk.byName.at("FG_TRIGGERIN_DOWNSCALE_PHASE")->u.int32Range.max),
              4294967294u);
    EXPECT_EQ(static_cast<std::uint32_t>(walk.byName.at("FG_DEBUGOUTPIXEL")->u.int32Range.max), 4294967295u);
}

// Entries keep table order, which is not the order of the values.
TEST_F(OrvalinTreeTest, EnumerationEntriesKeepTableOrder) {
    const Walk walk = port(1);
    const auto values = [&](const char* name) {
        std::vector<int> out;
        const auto& e = walk.byName.at(name)->u.enumeration;
        for (std::int32_t k = 0; k < e.entryCount; ++k) out.push_back(e.entryValues[k]);
        return out;
    };
    EXPECT_EQ(values("FG_BAYERINIT"), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(values("FG_SYSTEMMONITOR_POCL_STATE_PORT_A"), (std::vector<int>{0, 1, 6, 2, 3, 7, 4, 5, 8}));
    EXPECT_EQ(values("FG_TRIGGERIN_POLARITY"), (std::vector<int>{1, 0}));
    EXPECT_EQ(values("FG_TAPGEOMETRY").back(), 0x4100110);
    EXPECT_EQ(entries(walk.byName.at("FG_USEDVAL")), (std::vector<std::string>{"Yes=1/FG_YES", "No=0/FG_NO"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR")),
              (std::vector<std::string>{"Apply=1/FG_APPLY"}));
    const std::vector<std::string> outputs = entries(walk.byName.at("FG_TRIGGEROUT_SELECT_GPO_7"));
    ASSERT_EQ(outputs.size(), 50u);
    EXPECT_EQ(outputs[26], "Bypass GPI 4 (not available on Quasimir)=14/BYPASS_GPI_4");
    EXPECT_EQ(outputs[49], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

// The ports differ only in the port number and in the area trigger mode,
// which offers "Synchronized" on the second port alone.
TEST_F(OrvalinTreeTest, PortsDifferOnlyInTheAreaTriggerMode) {
    const Walk first = port(0);
    const Walk second = port(1);
    ASSERT_EQ(first.values.size(), second.values.size());
    for (std::size_t i = 0; i < first.values.size(); ++i) {
        const ParameterInfoNode* a = first.values[i];
        const ParameterInfoNode* b = second.values[i];
        ASSERT_STREQ(a->parameterName, b->parameterName);
        EXPECT_EQ(a->kind, b->kind) << a->parameterName;
        EXPECT_STREQ(a->displayName, b->displayName);
        EXPECT_EQ(a->id, b->id);
        EXPECT_EQ(a->accessFlags, b->accessFlags);
        EXPECT_EQ(a->flagB, b->flagB);
        EXPECT_STREQ(a->unit, b->unit);
        if (a->kind == PNK_ENUM && std::string(a->parameterName) != "FG_AREATRIGGERMODE") {
            EXPECT_EQ(entries(a), entries(b)) << a->parameterName;
        }
    }
    EXPECT_EQ(entries(first.byName.at("FG_AREATRIGGERMODE")),
              (std::vector<std::string>{"Generator=1/ATM_GENERATOR", "External=2/ATM_EXTERNAL",
                                        "Software=4/ATM_SOFTWARE"}));
    EXPECT_EQ(entries(second.byName.at("FG_AREATRIGGERMODE")),
              (std::vector<std::string>{"Generator=1/ATM_GENERATOR", "External=2/ATM_EXTERNAL",
                                        "Software=4/ATM_SOFTWARE", "Synchronized=3/ATM_SYNCHRONIZED"}));
}

// Sub-categories come before a category's own nodes.
TEST_F(OrvalinTreeTest, CategoriesNestAsListed) {
    const Walk walk = port(0);
    std::vector<std::string> top;
    for (const ParameterInfoNode* node = api.Fg_getParameterInfo(&cell, 0); node != nullptr; node = node->nextRoot) {
        top.insert(top.begin(), node->displayName);
    }
    EXPECT_EQ(top, (std::vector<std::string>{"Camera Link", "Tap Geometry", "ROI", "Trigger", "Overflow",
                                             "Image Selector", "White Balance", "Bayer Filter", "Lookup Table",
                                             "Processing", "Output Format", "Camera Simulator", "Miscellaneous"}));
    const ParameterInfoNode* trigger = nullptr;
    for (const ParameterInfoNode* category : walk.categories) {
        if (category->depth == 0 && std::string(category->displayName) == "Trigger") trigger = category;
    }
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->u.category.childCount, 13);
    EXPECT_STREQ(trigger->u.category.children[9]->displayName, "Output Event");
    EXPECT_EQ(trigger->u.category.children[9]->depth, 1);
    EXPECT_STREQ(trigger->u.category.children[9]->parentName, "Trigger");
    for (int i = 0; i < 13; ++i) EXPECT_EQ(trigger->u.category.children[i]->indexInParent, i);
    EXPECT_STREQ(trigger->u.category.children[10]->parameterName, "FG_AREATRIGGERMODE");
    EXPECT_STREQ(trigger->u.category.children[12]->parameterName, "FG_TRIGGER_FRAMESPERSECOND");
    EXPECT_STREQ(walk.byName.at("FG_DEBUGOUTPIXEL")->displayName, "Debug Output Pixel");
}

TEST_F(OrvalinTreeTest, XmlOfAPortIsWellFormed) {
    std::uint64_t size = 0;
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, nullptr, &size), 0);
    std::vector<char> buffer(size, 'x');
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, buffer.data(), &size), 0);
    const std::string document(buffer.data());
    EXPECT_NE(document.find("FG_CAMERA_LINK_CAMTYPE"), std::string::npos);
    EXPECT_NE(document.find("FG_TRIGGERIN_DEBOUNCE"), std::string::npos);
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    const std::string path = ::testing::TempDir() + "velk_OrvalinTreeTest_port0.xml";
    {
        std::ofstream out(path, std::ios::binary);
        out << document;
        ASSERT_TRUE(out.good());
    }
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);
    std::remove(path.c_str());
}

class OrvalinDirectAccessTreeTest : public OrvalinFixture {};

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
