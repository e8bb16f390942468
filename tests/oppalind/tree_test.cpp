// Oppalind's parameter-info tree of its one port, walked the way a host walks
// it: the counts, the order of the top-level categories, nodes to their
// bounds and access, the enumeration lists behind the nodes, the bounds the
// defaults leave, and the GenICam rendering checked by xmllint.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "one_port_area.h"
#include "own_applet.h"
#include "sdk_ids.h"

namespace {

using velk::test::entries;
namespace sdk = velk::applets::sdk;

using OppalindTreeTest = velk::test::OnePortTreeTest<velk::test::OwnAppletFixture>;

// 11 top-level and 18 sub-categories with 147 nodes: every registry name but
// the seven the library answers; access 3 on the geometry and format nodes.
TEST_F(OppalindTreeTest, TheFixedTreeOfThePort) {
    ASSERT_EQ(open(1), 0);
    const velk::test::InfoWalk walk = port0();
    ASSERT_EQ(walk.tops.size(), 11u);
    EXPECT_EQ(velk::test::topNames(walk), (std::vector<std::string>{"Miscellaneous", "Camera Simulator", "Output Format", "Processing",
                                              "Lookup Table", "Image Selector", "Overflow", "Trigger", "ROI",
                                              "Tap Geometry", "Camera Link"}));
    EXPECT_EQ(walk.categories.size(), 29u);
    // "Statistics" twice, each with its own children.
    EXPECT_EQ(std::count(walk.categoryPaths.begin(), walk.categoryPaths.end(), "Trigger / Trigger Input / Statistics"), 1);
    EXPECT_EQ(std::count(walk.categoryPaths.begin(), walk.categoryPaths.end(), "Trigger / Digital Output / Statistics"), 1);
    ASSERT_EQ(walk.values.size(), 147u);
    std::map<int, int> access, flagB;
    for (const ParameterInfoNode* node : walk.values) {
        ++access[node->accessFlags];
        ++flagB[node->flagB];
        EXPECT_EQ(node->flagC, 1) << node->parameterName;
        EXPECT_EQ(node->port, 0) << node->parameterName;
    }
    EXPECT_EQ(access[3], 8);
    EXPECT_EQ(flagB[2], 30);
    velk::test::expectANodePerRegistryName(api, cell, walk.byName, 154);
}

// Nodes to their kind, bounds and access, as built (no defaults applied).
TEST_F(OppalindTreeTest, NodesAsBuilt) {
    ASSERT_EQ(open(1), 0);
    const velk::test::InfoWalk walk = port0();
    struct Range {
        const char* name;
        int kind;
        std::uint64_t min, max;
        int access;
        const char* unit;
    };
    const Range ranges[] = {
        {"FG_CAMERA_LINK_PIXEL_CLOCK_Z", PNK_UINT32, 0, 85, 1, "MHz"},
        {"FG_SENSORWIDTH", PNK_UINT32, 8, 16384, 3, "pixel"},
        {"FG_WIDTH", PNK_UINT32, 8, 16384, 3, "pixel"},
        {"FG_XOFFSET", PNK_UINT32, 0, 16376, 3, "pixel"},
        {"FG_YOFFSET", PNK_UINT32, 0, 65534, 3, "pixel"},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", PNK_UINT32, 0, 4294967294u, 7, ""},
        {"FG_DEBUGOUTPIXEL", PNK_UINT32, 0, 4294967295u, 1, "pixel"},
        {"FG_DEBUGWRITEPIXEL", PNK_UINT64, 0, (std::uint64_t{1} << 57) - 1, 7, ""},
        {"FG_SYSTEMMONITOR_FPGA_DNA", PNK_UINT64, 0, (std::uint64_t{1} << 57) - 1, 1, ""},
        {"FG_CAMERASIMULATOR_ACTIVE", PNK_UINT32, 1, 2000, 1, "pixel"},
    };
    for (const Range& r : ranges) {
        const ParameterInfoNode* node = walk.byName.at(r.name);
        EXPECT_EQ(node->kind, r.kind) << r.name;
        EXPECT_EQ(node->accessFlags, r.access) << r.name;
        EXPECT_STREQ(node->unit, r.unit) << r.name;
        if (node->kind == PNK_UINT64) {
            EXPECT_EQ(static_cast<std::uint64_t>(node->u.int64Range.min), r.min) << r.name;
            EXPECT_EQ(static_cast<std::uint64_t>(node->u.int64Range.max), r.max) << r.name;
        } else {
            EXPECT_EQ(static_cast<std::uint32_t>(node->u.int32Range.min), r.min) << r.name;
            EXPECT_EQ(static_cast<std::uint32_t>(node->u.int32Range.max), r.max) << r.name;
        }
    }
    const ParameterInfoNode* lut = walk.byName.at("FG_LUT_VALUE");
    EXPECT_EQ(lut->kind, PNK_ARRAY32);
    EXPECT_EQ(lut->u.array32.count, 1024);
    EXPECT_STREQ(walk.byName.at("FG_TRIGGERIN_DEBOUNCE")->unit, "\xB5s");
    // The set-up offers the simulator's pixel frequency up to 1 GHz.
    EXPECT_DOUBLE_EQ(walk.byName.at("FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->u.doubleRange.max, 999.9999999999999);
    EXPECT_DOUBLE_EQ(walk.byName.at("FG_TRIGGER_FRAMESPERSECOND")->u.doubleRange.min, 0.0291038304567337);
}

TEST_F(OppalindTreeTest, EnumerationEntriesNameTheirConstants) {
    ASSERT_EQ(open(1), 0);
    const velk::test::InfoWalk walk = port0();
    EXPECT_EQ(entries(walk.byName.at("FG_USEDVAL")), (std::vector<std::string>{"Yes=1/FG_YES", "No=0/FG_NO"}));
    EXPECT_EQ(entries(walk.byName.at("FG_DEBUGINSERT")), (std::vector<std::string>{"Apply=1/FG_APPLY"}));
    EXPECT_EQ(entries(walk.byName.at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"8 Tap 8bit=308/FG_CL_FULL_8_TAP_8_BIT", "10 Tap 8bit=310/FG_CL_FULL_10_TAP_8_BIT",
                                        "8 Tap 10bit=311/FG_CL_FULL_8_TAP_10_BIT"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TAPGEOMETRY")),
              (std::vector<std::string>{"1X8=25165824/FG_GEOMETRY_1X8", "1X10=27262976/FG_GEOMETRY_1X10",
                                        "4X2=69206016/FG_GEOMETRY_4X2", "4X2E=69271552/FG_GEOMETRY_4X2E",
                                        "5X2=85983232/FG_GEOMETRY_5X2", "8X=135266304/FG_GEOMETRY_8X",
                                        "10X=168820736/FG_GEOMETRY_10X"}));
    EXPECT_EQ(entries(walk.byName.at("FG_VANTAGEPOINT")).size(), 2u);
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")),
              (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10", "Gray 16bit=1/FG_GRAY16"}));
    EXPECT_EQ(entries(walk.byName.at("FG_AREATRIGGERMODE")).size(), 3u);
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGEROUT_SELECT_GPO_0")).size(), 42u);
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGEROUT_SELECT_GPO_0")).back(), "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

// The defaults run the setters, whose range updates leave the bounds of
// the values they set.
TEST_F(OppalindTreeTest, TheDefaultsLeaveTheBoundsOfTheirValues) {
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

TEST_F(OppalindTreeTest, XmlOfThePortIsWellFormed) {
    ASSERT_EQ(open(0), 0);
    expectTheOnePortXml({"FG_CAMERA_LINK_PIXEL_CLOCK_X", "FG_GEOMETRY_4X2E"}, {"FG_SENSORHEIGHT"},
                        "velk_OppalindTreeTest_port0.xml");
}

}  // namespace
