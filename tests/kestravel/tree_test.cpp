// Kestravel's parameter-info tree, walked the way a host walks it: its
// counts, the nodes where Kestravel differs from the other area-scan
// applets (the medium camera types and their two pixel clocks, the gray
// formats and table, a trigger mode without synchronization), the
// categories and the GenICam rendering of its port.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "info_walk.h"
#include "own_applet.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::OwnAppletFixture;

class KestravelTreeTest : public velk::test::AppletTreeTest<OwnAppletFixture> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(AppletTreeTest::SetUp());
        walk_ = port(0);
    }
    const ParameterInfoNode* at(const char* name) { return velk::test::findNode(walk_, name); }

    velk::test::InfoWalk walk_;
};

// Every SDK name but the seven the library answers, on the one port.
TEST_F(KestravelTreeTest, ThePortHoldsTheCatalogueWithItsStatedCounts) {
    EXPECT_EQ(walk_.categories.size(), 29u);
    ASSERT_EQ(walk_.values.size(), 147u);
    std::map<int, int> kinds;
    for (const ParameterInfoNode* node : walk_.values) {
        ++kinds[node->kind];
        EXPECT_EQ(node->flagC, 1) << node->parameterName;
        EXPECT_EQ(node->port, 0) << node->parameterName;
        EXPECT_EQ(node->id, api.Fg_getParameterIdByName(&cell, node->parameterName)) << node->parameterName;
    }
    EXPECT_EQ(kinds, (std::map<int, int>{{PNK_UINT32, 56}, {PNK_ENUM, 56}, {PNK_TEXT, 8}, {PNK_DOUBLE, 24},
                                         {PNK_ARRAY32, 1}, {PNK_UINT64, 2}}));
    for (const char* name : velk::test::kLibraryAnsweredNames) {
        EXPECT_EQ(walk_.byName.count(name), 0u) << name;
    }
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
}

TEST_F(KestravelTreeTest, CategoriesNestAsListed) {
    EXPECT_EQ(velk::test::topLevelNamesOldestFirst(api.Fg_getParameterInfo(&cell, 0)),
              (std::vector<std::string>{"Camera Link", "Tap Geometry", "ROI", "Trigger", "Overflow",
                                        "Image Selector", "Lookup Table", "Processing", "Output Format",
                                        "Camera Simulator", "Miscellaneous"}));
    const ParameterInfoNode* cameraLink = walk_.categories.back();
    ASSERT_STREQ(cameraLink->displayName, "Camera Link");
    ASSERT_EQ(cameraLink->u.category.childCount, 5);
    EXPECT_STREQ(cameraLink->u.category.children[3]->parameterName, "FG_CAMERA_LINK_PIXEL_CLOCK_X");
    EXPECT_STREQ(cameraLink->u.category.children[4]->parameterName, "FG_CAMERA_LINK_PIXEL_CLOCK_Y");
}

// The nodes where Kestravel's catalogue is its own.
TEST_F(KestravelTreeTest, TheMediumGrayNodesAreLaidOutAsListed) {
    EXPECT_EQ(entries(at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"Medium 4 Tap 8bit=208/FG_CL_MEDIUM_4_TAP_8_BIT",
                                        "Medium 4 Tap 10bit=210/FG_CL_MEDIUM_4_TAP_10_BIT",
                                        "Medium 4 Tap 12bit=212/FG_CL_MEDIUM_4_TAP_12_BIT",
                                        "Medium 3 Tap 10bit=219/FG_CL_MEDIUM_3_TAP_10_BIT",
                                        "Medium 3 Tap 12bit=220/FG_CL_MEDIUM_3_TAP_12_BIT"}));
    for (const char* name : {"FG_CAMERA_LINK_PIXEL_CLOCK_X", "FG_CAMERA_LINK_PIXEL_CLOCK_Y"}) {
        const ParameterInfoNode* clock = at(name);
        ASSERT_NE(clock, nullptr);
        EXPECT_EQ(clock->kind, PNK_UINT32);
        EXPECT_EQ(clock->accessFlags, 1);
        EXPECT_EQ(clock->u.int32Range.max, 85);
        EXPECT_STREQ(clock->unit, "MHz");
    }
    EXPECT_EQ(entries(at("FG_FORMAT")),
              (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10", "Gray 12bit=22/FG_GRAY12",
                                        "Gray 16bit=1/FG_GRAY16"}));
    EXPECT_EQ(entries(at("FG_AREATRIGGERMODE")), velk::test::areaTriggerModeEntries(false));
    const std::vector<std::string> outputs = entries(at("FG_TRIGGEROUT_SELECT_FRONT_GPO_1"));
    ASSERT_EQ(outputs.size(), 42u);
    EXPECT_EQ(outputs[10], "Bypass GPI 0=10/BYPASS_GPI_0");
    EXPECT_EQ(outputs[41], "Not Pulse Generator 3=9/NOT_PULSEGEN3");

    const ParameterInfoNode* lut = at("FG_LUT_VALUE");
    ASSERT_NE(lut, nullptr);
    EXPECT_EQ(lut->kind, PNK_ARRAY32);
    EXPECT_EQ(lut->u.array32.count, 4096);
    EXPECT_EQ(lut->u.array32.max, 4095);
    // One line at a time and a sensor height from one line up.
    struct Range {
        const char* name;
        std::int32_t min;
        std::int32_t max;
    };
    for (const Range& r : {Range{"FG_SENSORHEIGHT", 1, 65535}, Range{"FG_HEIGHT", 1, 65535},
                           Range{"FG_YOFFSET", 0, 65534}, Range{"FG_CAMERASIMULATOR_ACTIVE", 1, 2000},
                           Range{"FG_DEBUGOUTYPOS", 1, 65535}}) {
        const ParameterInfoNode* node = at(r.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->u.int32Range.min, r.min) << r.name;
        EXPECT_EQ(node->u.int32Range.max, r.max) << r.name;
    }
    EXPECT_STREQ(at("FG_TRIGGER_PULSEFORMGEN3_DELAY")->unit, "\xB5s");
}

TEST_F(KestravelTreeTest, XmlOfThePortIsWellFormed) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_CAMERA_LINK_PIXEL_CLOCK_Y"), std::string::npos);
    EXPECT_NE(document.find("FG_CL_MEDIUM_3_TAP_12_BIT"), std::string::npos);
    if (!velk::test::haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
    velk::test::expectWellFormedXml(document, "velk_KestravelTreeTest_port0.xml");
}

}  // namespace
