// Jarnwell's parameter-info tree, walked the way a host walks them: the
// counts of each port, the ports alike but for their number, the order of
// the top-level categories, a few nodes to the byte, the enumeration lists
// behind the nodes and the GenICam rendering of a port.
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "jarnwell_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::JarnwellFixture;
using velk::test::ScopedEnv;
namespace sdk = velk::applets::sdk;

struct Walk {
    std::vector<const ParameterInfoNode*> tops;        // newest to oldest
    std::vector<const ParameterInfoNode*> categories;  // each subtree in pre-order
    std::vector<const ParameterInfoNode*> values;
    std::map<std::string, const ParameterInfoNode*> byName;
};

void walkBelow(const ParameterInfoNode* node, Walk& walk) {
    if (node->kind != PNK_CATEGORY) {
        walk.values.push_back(node);
        if (node->parameterName != nullptr) walk.byName[node->parameterName] = node;
        return;
    }
    walk.categories.push_back(node);
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) walkBelow(node->u.category.children[i], walk);
}

Walk walkPort(const ParameterInfoNode* root) {
    Walk walk;
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->nextRoot) {
        walk.tops.push_back(top);
        walkBelow(top, walk);
    }
    return walk;
}

std::vector<std::string> entries(const ParameterInfoNode* node) {
    std::vector<std::string> out;
    const auto& e = node->u.enumeration;
    for (std::int32_t k = 0; k < e.entryCount; ++k) {
        out.push_back(std::string(e.entryNames[k]) + "=" + std::to_string(e.entryValues[k]) + "/" +
                      e.entryDescriptions[k]);
    }
    return out;
}

class JarnwellTreeTest : public JarnwellFixture {
protected:
    void SetUp() override {
        JarnwellFixture::SetUp();
        ASSERT_EQ(open(1), 0);
    }
    Walk port(int number) { return walkPort(api.Fg_getParameterInfo(&cell, number)); }

    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

TEST_F(JarnwellTreeTest, ThePortHoldsThirtyCategoriesAndTheirNodes) {
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
    for (int number : {0}) {
        SCOPED_TRACE(number);
        const Walk walk = port(number);
        EXPECT_EQ(walk.categories.size(), 30u);
        ASSERT_EQ(walk.values.size(), 164u);
        std::map<int, int> kinds, access, flagB;
        for (const ParameterInfoNode* node : walk.values) {
            ++kinds[node->kind];
            ++access[node->accessFlags];
            ++flagB[node->flagB];
            EXPECT_EQ(node->flagC, 1) << node->parameterName;
            EXPECT_EQ(node->port, number) << node->parameterName;
            ASSERT_NE(node->unit, nullptr) << node->parameterName;
        }
        EXPECT_EQ(kinds, (std::map<int, int>{{PNK_UINT32, 44}, {PNK_ENUM, 85}, {PNK_TEXT, 8}, {PNK_DOUBLE, 22},
                                             {PNK_ARRAY32, 1}, {PNK_UINT64, 2}, {PNK_INT32, 1}, {PNK_INT64, 1}}));
        EXPECT_EQ(access, (std::map<int, int>{{7, 101}, {3, 15}, {1, 48}}));
        EXPECT_EQ(flagB, (std::map<int, int>{{1, 145}, {2, 19}}));
        // The library-answered ids have no node; every other registry name has one.
        ASSERT_EQ(api.Fg_getNrOfParameter(&cell), 171);
        for (int index = 0; index < 171; ++index) {
            const std::int32_t id = api.Fg_getParameterId(&cell, index);
            const char* name = api.Fg_getParameterName(&cell, index);
            const bool library = id == sdk::FG_APC_STOP_TIMEOUT || id == sdk::FG_NR_OF_DMAS ||
                                 id == sdk::FG_NR_OF_CAMS || id == sdk::FG_NR_OF_PROCESSES || id == sdk::FG_DMA_PORT ||
                                 id == sdk::FG_CAM_PORT || id == sdk::FG_TRANSFER_LEN;
            EXPECT_EQ(walk.byName.count(name), library ? 0u : 1u) << name;
        }
        // Top-level categories come newest first.
        ASSERT_EQ(walk.tops.size(), 16u);
        EXPECT_STREQ(walk.tops.front()->displayName, "Legacy Parameter");
        EXPECT_STREQ(walk.tops.back()->displayName, "Camera Link");
    }
}

TEST_F(JarnwellTreeTest, NodesCarryTheirLimitsFlagsAndUnits) {
    const Walk walk = port(0);
    const auto node = [&](const char* name) {
        const auto found = walk.byName.find(name);
        EXPECT_NE(found, walk.byName.end()) << name;
        return found != walk.byName.end() ? found->second : nullptr;
    };
    // The exposure starts at 1048, not at the delay's 1048.568; the unit is Latin-1 "µs".
    const ParameterInfoNode* exposure = node("FG_LINEEXPOSURE");
    ASSERT_NE(exposure, nullptr);
    EXPECT_EQ(exposure->kind, PNK_DOUBLE);
    EXPECT_STREQ(exposure->displayName, "Exposure Time");
    EXPECT_EQ(exposure->id, 10030);
    EXPECT_EQ(exposure->u.doubleRange.min, 0.512);
    EXPECT_EQ(exposure->u.doubleRange.max, 1048.0);
    EXPECT_EQ(exposure->u.doubleRange.inc, 0.008);
    EXPECT_EQ(exposure->accessFlags, 7);
    EXPECT_EQ(exposure->flagB, 2);
    EXPECT_STREQ(exposure->unit, "\xB5s");
    EXPECT_EQ(node("FG_LINETRIGGERDELAY")->u.doubleRange.max, 1048.568);

    // The one signed 32-bit and the one signed 64-bit node.
    const ParameterInfoNode* digio = node("FG_DIGIO_OUTPUT");
    ASSERT_NE(digio, nullptr);
    EXPECT_EQ(digio->kind, PNK_INT32);
    EXPECT_EQ(digio->u.int32Range.min, -1);
    EXPECT_EQ(digio->u.int32Range.max, 3);
    const ParameterInfoNode* difference = node("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE");
    ASSERT_NE(difference, nullptr);
    EXPECT_EQ(difference->kind, PNK_INT64);
    EXPECT_EQ(difference->u.int64Range.min, -4294967296LL);
    EXPECT_EQ(difference->u.int64Range.max, 4294967295LL);
    EXPECT_STREQ(difference->unit, "\xB5s");

    // The geometry node is writable with bit 2 clear, the read-only constants have no range.
    EXPECT_EQ(node("FG_TAPGEOMETRY")->accessFlags, 3);
    const ParameterInfoNode* inBits = node("FG_LUT_IN_BITS");
    EXPECT_EQ(inBits->u.int32Range.min, 0);
    EXPECT_EQ(inBits->u.int32Range.max, 0);
    EXPECT_EQ(inBits->u.int32Range.inc, 0);
    const ParameterInfoNode* lut = node("FG_LUT_VALUE");
    EXPECT_EQ(lut->kind, PNK_ARRAY32);
    EXPECT_STREQ(node("FG_DEBUGSAVECONFIG")->u.text.text, "*.wqf");
    EXPECT_STREQ(node("FG_SYSTEMMONITOR_FPGA_TEMPERATURE")->displayName, "FGPA Temperature");

    // Single-entry lists and the legacy camera-control codes.
    for (const char* name : {"FG_SENDSOFTWARETRIGGER", "FG_SIGNAL_ANALYZER_CLEAR", "FG_DEBUGINSERT"}) {
        EXPECT_EQ(entries(node(name)), std::vector<std::string>{"Apply=1/FG_APPLY"}) << name;
    }
    const std::vector<std::string> format = entries(node("FG_FORMAT"));
    EXPECT_EQ(format, (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10",
                                                "Gray 12bit=22/FG_GRAY12", "Gray 16bit=1/FG_GRAY16"}));
    EXPECT_EQ(node("FG_CCSEL0")->u.enumeration.entryCount, 33);
    EXPECT_EQ(node("FG_IMGTRIGGERINSRC")->u.enumeration.entryCount, 13);
    // The medium camera types, one camera's signals, lines in steps of 8 up
    // to 49136, a table of 12-bit values, and a pixel clock per chip.
    EXPECT_EQ(entries(node("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"Medium 4 Tap 8bit=208/FG_CL_MEDIUM_4_TAP_8_BIT",
                                        "Medium 4 Tap 10bit=210/FG_CL_MEDIUM_4_TAP_10_BIT",
                                        "Medium 4 Tap 12bit=212/FG_CL_MEDIUM_4_TAP_12_BIT",
                                        "Medium 3 Tap 10bit=219/FG_CL_MEDIUM_3_TAP_10_BIT",
                                        "Medium 3 Tap 12bit=220/FG_CL_MEDIUM_3_TAP_12_BIT"}));
    EXPECT_EQ(node("FG_TAPGEOMETRY")->u.enumeration.entryCount, 15);
    EXPECT_EQ(node("FG_TRIGGEROUT_GPO_0_SOURCE")->u.enumeration.entryCount, 19);
    EXPECT_EQ(node("FG_CC1_SOURCE")->u.enumeration.entryCount, 19);
    EXPECT_EQ(node("FG_SIGNAL_ANALYZER_0_SOURCE")->u.enumeration.entryCount, 23);
    EXPECT_EQ(node("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE")->u.enumeration.entryCount, 23);
    EXPECT_EQ(node("FG_WIDTH")->u.int32Range.max, 49136);
    EXPECT_EQ(node("FG_WIDTH")->u.int32Range.inc, 8);
    EXPECT_EQ(node("FG_XOFFSET")->u.int32Range.inc, 8);
    EXPECT_EQ(node("FG_SENSORWIDTH")->u.int32Range.max, 49136);
    EXPECT_EQ(node("FG_DEBUGOUTXPOS")->u.int32Range.max, 49136);
    EXPECT_EQ(lut->u.array32.max, 4095);
    EXPECT_EQ(lut->u.array32.count, 4096);
    for (const char* name : {"FG_CAMERA_LINK_PIXEL_CLOCK_X", "FG_CAMERA_LINK_PIXEL_CLOCK_Y"}) {
        EXPECT_EQ(node(name)->u.int32Range.max, 85) << name;
        EXPECT_EQ(node(name)->accessFlags, 1) << name;
        EXPECT_STREQ(node(name)->unit, "MHz") << name;
    }
}

// Start-up lowers the simulator's pixel frequency to what the design's
// pixel clock allows: four pixels per 8 ns tick.
TEST_F(JarnwellTreeTest, TheSimulatorsPixelFrequencyIsLimitedAtStartUp) {
    const ParameterInfoNode* frequency = port(0).byName.at("FG_CAMERASIMULATOR_PIXEL_FREQUENCY");
    EXPECT_EQ(frequency->u.doubleRange.max, 499.99999999999994);
    EXPECT_EQ(frequency->u.doubleRange.min, 0.0);
}

TEST_F(JarnwellTreeTest, DirectRegisterAccessAddsTheRegisters) {
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    const ScopedEnv dra("VELK_ENABLE_DRA", "yes");
    ASSERT_EQ(open(1), 0);
    const Walk walk = port(0);
    ASSERT_STREQ(walk.tops.front()->displayName, "Direct Register Access");
    const ParameterInfoNode* heartbeat = walk.byName.at("DRA_Heartbeat");
    EXPECT_STREQ(heartbeat->displayName, "Heartbeat (1)");
    EXPECT_EQ(heartbeat->u.int32Range.max, 1);
    const ParameterInfoNode* counter = walk.byName.at("DRA_LineCounter");
    EXPECT_EQ(counter->kind, PNK_UINT64);
    EXPECT_EQ(counter->id, 1000040);
    EXPECT_EQ(counter->accessFlags, 1);
    EXPECT_EQ(static_cast<std::uint64_t>(counter->u.int64Range.max), (std::uint64_t{1} << 48) - 1);
}

// The nodes offer 28 different lists of 181 rows in all.
TEST_F(JarnwellTreeTest, TheNodesOfferTwentyEightLists) {
    std::set<std::vector<std::string>> lists;
    for (const ParameterInfoNode* node : port(0).values) {
        if (node->kind == PNK_ENUM) lists.insert(entries(node));
    }
    EXPECT_EQ(lists.size(), 28u);
    std::size_t rows = 0;
    for (const auto& list : lists) rows += list.size();
    EXPECT_EQ(rows, 181u);
}

TEST_F(JarnwellTreeTest, RendersAPortAsGenICamXml) {
    std::uint64_t size = 0;
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, nullptr, &size), 0);
    ASSERT_GT(size, 0u);
    std::string xml(size, '\0');
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, xml.data(), &size), 0);
    EXPECT_NE(xml.find("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"), std::string::npos);
    EXPECT_NE(xml.find("FG_LINEPERIODE"), std::string::npos);
}

}  // namespace
