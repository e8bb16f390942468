// Istrovan's parameter-info tree, walked the way a host walks it: its
// counts, the nodes where Istrovan differs from the other area-scan
// applets (the medium RGB camera types and their two pixel clocks, the
// colour formats, tables and white balance, a trigger mode without
// synchronization), the categories and the GenICam rendering of its port.
// The port's nodes one by one are tests/data/istrovan_tree.txt.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "info_walk.h"
#include "istrovan_fixture.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::entries;
using velk::test::IstrovanFixture;

class IstrovanTreeTest : public velk::test::AppletTreeTest<IstrovanFixture> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(AppletTreeTest::SetUp());
        walk_ = port(0);
    }
    const ParameterInfoNode* at(const char* name) { return velk::test::findNode(walk_, name); }

    velk::test::InfoWalk walk_;
};

// Every SDK name but the seven the library answers, on the one port.
TEST_F(IstrovanTreeTest, ThePortHoldsTheCatalogueWithItsStatedCounts) {
    EXPECT_EQ(walk_.categories.size(), 30u);
    ASSERT_EQ(walk_.values.size(), 152u);
    std::map<int, int> kinds;
    for (const ParameterInfoNode* node : walk_.values) {
        ++kinds[node->kind];
        EXPECT_EQ(node->flagC, 1) << node->parameterName;
        EXPECT_EQ(node->port, 0) << node->parameterName;
        EXPECT_EQ(node->id, api.Fg_getParameterIdByName(&cell, node->parameterName)) << node->parameterName;
    }
    EXPECT_EQ(kinds, (std::map<int, int>{{PNK_UINT32, 56}, {PNK_ENUM, 56}, {PNK_TEXT, 8}, {PNK_DOUBLE, 27},
                                         {PNK_ARRAY32, 3}, {PNK_UINT64, 2}}));
    for (const char* name : velk::test::kLibraryAnsweredNames) {
        EXPECT_EQ(walk_.byName.count(name), 0u) << name;
    }
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
}

TEST_F(IstrovanTreeTest, CategoriesNestAsListed) {
    EXPECT_EQ(velk::test::topLevelNamesOldestFirst(api.Fg_getParameterInfo(&cell, 0)),
              (std::vector<std::string>{"Camera Link", "Tap Geometry", "ROI", "Trigger", "Overflow",
                                        "Image Selector", "White Balance", "Lookup Table", "Processing", "Output Format",
                                        "Camera Simulator", "Miscellaneous"}));
    const ParameterInfoNode* cameraLink = walk_.categories.back();
    ASSERT_STREQ(cameraLink->displayName, "Camera Link");
    ASSERT_EQ(cameraLink->u.category.childCount, 5);
    EXPECT_STREQ(cameraLink->u.category.children[3]->parameterName, "FG_CAMERA_LINK_PIXEL_CLOCK_X");
    EXPECT_STREQ(cameraLink->u.category.children[4]->parameterName, "FG_CAMERA_LINK_PIXEL_CLOCK_Y");
}

// The nodes where Istrovan's catalogue is its own.
TEST_F(IstrovanTreeTest, TheMediumRgbNodesAreLaidOutAsListed) {
    EXPECT_EQ(entries(at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"24bit RGB Medium=214/FG_CL_MEDIUM_RGB_24",
                                        "30bit RGB Medium=216/FG_CL_MEDIUM_RGB_30",
                                        "36bit RGB Medium=218/FG_CL_MEDIUM_RGB_36"}));
    EXPECT_EQ(entries(at("FG_FORMAT")),
              (std::vector<std::string>{"Color 24bit=2/FG_COL24", "Color 30bit=5/FG_COL30", "Color 36bit=7/FG_COL36",
                                        "Color 48bit=6/FG_COL48"}));
    EXPECT_EQ(entries(at("FG_BITALIGNMENT")),
              (std::vector<std::string>{"Left Aligned=1/FG_LEFT_ALIGNED", "Right Aligned=0/FG_RIGHT_ALIGNED",
                                        "Custom Bit Shift=2/FG_CUSTOM_BIT_SHIFT_MODE"}));
    EXPECT_EQ(entries(at("FG_AREATRIGGERMODE")), velk::test::areaTriggerModeEntries(false));
    const std::vector<std::string> outputs = entries(at("FG_TRIGGEROUT_SELECT_FRONT_GPO_1"));
    ASSERT_EQ(outputs.size(), 42u);
    EXPECT_EQ(outputs[10], "Bypass GPI 0=10/BYPASS_GPI_0");
    EXPECT_EQ(outputs[41], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

TEST_F(IstrovanTreeTest, XmlOfThePortIsWellFormed) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    EXPECT_NE(document.find("FG_SCALINGFACTOR_GREEN"), std::string::npos);
    EXPECT_NE(document.find("FG_CL_MEDIUM_RGB_36"), std::string::npos);
    if (!velk::test::haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
    velk::test::expectWellFormedXml(document, "velk_IstrovanTreeTest_port0.xml");
}

}  // namespace
