// Brenmoor's parameter-info trees, walked the way a host walks them: the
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

#include "brenmoor_fixture.h"
#include "info_walk.h"

namespace {

using velk::test::entries;
using velk::test::BrenmoorFixture;
using velk::test::walkPort;
using Walk = velk::test::InfoWalk;
using velk::test::ScopedEnv;

class BrenmoorTreeTest : public BrenmoorFixture {
protected:
    void SetUp() override {
        BrenmoorFixture::SetUp();
        ASSERT_EQ(open(1), 0);
    }
    Walk port(int number) { return walkPort(api.Fg_getParameterInfo(&cell, number)); }

    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

TEST_F(BrenmoorTreeTest, EachPortHoldsTheCatalogueWithItsStatedCounts) {
    for (int number : {0, 1}) {
        SCOPED_TRACE(number);
        const Walk walk = port(number);
        EXPECT_EQ(walk.categories.size(), 29u);
        ASSERT_EQ(walk.values.size(), 147u);
        std::map<int, int> kinds, access, flagB;
        for (const ParameterInfoNode* node : walk.values) {
            ++kinds[node->kind];
            ++access[node->accessFlags];
            ++flagB[node->flagB];
            EXPECT_EQ(node->flagC, 1) << node->parameterName;
            EXPECT_EQ(node->port, number) << node->parameterName;
            ASSERT_NE(node->unit, nullptr) << node->parameterName;
        }
        EXPECT_EQ(kinds, (std::map<int, int>{{PNK_UINT32, 55}, {PNK_ENUM, 57}, {PNK_TEXT, 8}, {PNK_DOUBLE, 24},
                                             {PNK_ARRAY32, 1}, {PNK_UINT64, 2}}));
        EXPECT_EQ(access, (std::map<int, int>{{1, 48}, {3, 9}, {7, 90}}));
        EXPECT_EQ(flagB, (std::map<int, int>{{1, 116}, {2, 31}}));
        // Without direct access the newest top-level category is "Miscellaneous".
        EXPECT_STREQ(walk.categories.front()->displayName, "Miscellaneous");
    }
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 2), nullptr);
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, -1), nullptr);
}

// Every node is an SDK parameter of the registry under its own id; the seven
// names the applet answers without a handler have none.
TEST_F(BrenmoorTreeTest, NodesAreTheRegistryLessTheLibraryAnsweredNames) {
    const Walk walk = port(0);
    std::map<std::string, int> registry;
    for (int index = 0; index < api.Fg_getNrOfParameter(&cell); ++index) {
        registry[api.Fg_getParameterName(&cell, index)] = api.Fg_getParameterId(&cell, index);
    }
    ASSERT_EQ(registry.size(), 154u);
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

TEST_F(BrenmoorTreeTest, NodesAreLaidOutAsListed) {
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

    // One gray table of 4096 16-bit entries.
    const ParameterInfoNode* lut = walk.byName.at("FG_LUT_VALUE");
    EXPECT_EQ(lut->kind, PNK_ARRAY32);
    EXPECT_STREQ(lut->displayName, "LUT Values");
    EXPECT_EQ(lut->u.array32.count, 4096);
    EXPECT_EQ(lut->u.array32.min, 0);
    EXPECT_EQ(lut->u.array32.max, 65535);
    EXPECT_EQ(lut->u.array32.minCopy, 0);
    EXPECT_EQ(lut->id, 300001);
    EXPECT_EQ(entries(walk.byName.at("FG_LUT_ENABLE")), (std::vector<std::string>{"On=1/FG_ON", "Off=0/FG_OFF"}));
    EXPECT_STREQ(walk.byName.at("FG_LUT_ENABLE")->displayName, "Enabled");
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10", "Gray 12bit=22/FG_GRAY12",
                                        "Gray 16bit=1/FG_GRAY16"}));

    // A sensor and a region may be one line high; the simulator's readings start at 1.
    struct Range {
        const char* name;
        std::int32_t min;
        std::int32_t max;
        std::int32_t inc;
    };
    for (const Range& r : {Range{"FG_SENSORHEIGHT", 1, 65535, 1}, Range{"FG_HEIGHT", 1, 65535, 1},
                           Range{"FG_YOFFSET", 0, 65534, 1}, Range{"FG_DEBUGOUTYPOS", 1, 65535, 1},
                           Range{"FG_CAMERASIMULATOR_ACTIVE", 1, 2000, 1},
                           Range{"FG_CAMERASIMULATOR_PASSIVE", 1, 2000, 1}}) {
        const ParameterInfoNode* node = walk.byName.at(r.name);
        EXPECT_EQ(node->u.int32Range.min, r.min) << r.name;
        EXPECT_EQ(node->u.int32Range.max, r.max) << r.name;
        EXPECT_EQ(node->u.int32Range.inc, r.inc) << r.name;
    }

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
TEST_F(BrenmoorTreeTest, EnumerationEntriesKeepTableOrder) {
    const Walk walk = port(1);
    const auto values = [&](const char* name) {
        std::vector<int> out;
        const auto& e = walk.byName.at(name)->u.enumeration;
        for (std::int32_t k = 0; k < e.entryCount; ++k) out.push_back(e.entryValues[k]);
        return out;
    };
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
TEST_F(BrenmoorTreeTest, PortsDifferOnlyInTheAreaTriggerMode) {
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
TEST_F(BrenmoorTreeTest, CategoriesNestAsListed) {
    const Walk walk = port(0);
    std::vector<std::string> top;
    for (const ParameterInfoNode* node = api.Fg_getParameterInfo(&cell, 0); node != nullptr; node = node->nextRoot) {
        top.insert(top.begin(), node->displayName);
    }
    EXPECT_EQ(top, (std::vector<std::string>{"Camera Link", "Tap Geometry", "ROI", "Trigger", "Overflow",
                                             "Image Selector", "Lookup Table",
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

TEST_F(BrenmoorTreeTest, XmlOfAPortIsWellFormed) {
    std::uint64_t size = 0;
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, nullptr, &size), 0);
    std::vector<char> buffer(size, 'x');
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, buffer.data(), &size), 0);
    const std::string document(buffer.data());
    EXPECT_NE(document.find("FG_CAMERA_LINK_CAMTYPE"), std::string::npos);
    EXPECT_NE(document.find("FG_TRIGGERIN_DEBOUNCE"), std::string::npos);
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    const std::string path = ::testing::TempDir() + "velk_BrenmoorTreeTest_port0.xml";
    {
        std::ofstream out(path, std::ios::binary);
        out << document;
        ASSERT_TRUE(out.good());
    }
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);
    std::remove(path.c_str());
}

}  // namespace
