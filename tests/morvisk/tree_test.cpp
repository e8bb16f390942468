// Morvisk's parameter-info tree as a host reads it: the sixteen top-level
// categories, and the nodes where the full camera's limits, the one
// camera's signal lists and the 10-bit table differ from the other applets.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "info_walk.h"
#include "own_applet.h"
#include "sdk_ids.h"

namespace {

using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class MorviskTreeTest : public velk::test::AppletTreeTest<ExportAccess<OwnAppletFixture>> {};

// The root is the category made last; the links lead back to the first.
TEST_F(MorviskTreeTest, TopLevelCategoriesInReverseOrderOfCreation) {
    std::vector<std::string> tops;
    for (const ParameterInfoNode* top = api.Fg_getParameterInfo(&cell, 0); top != nullptr; top = top->nextRoot) {
        tops.push_back(top->displayName);
    }
    EXPECT_EQ(tops, (std::vector<std::string>{"Legacy Parameter", "Miscellaneous", "Camera Simulator", "Output Format",
                                              "Processing", "Lookup Table", "Image Selector", "Overflow",
                                              "Signal Analyzer", "Image Trigger / Flash", "Line Trigger / ExSync",
                                              "CC Signal Mapping", "Digital I/O", "ROI", "Tap Geometry",
                                              "Camera Link"}));
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
}

TEST_F(MorviskTreeTest, NodesOfTheFullCameraAndItsTable) {
    struct Range {
        std::int32_t id;
        std::int64_t max;
        std::int32_t access;
    };
    for (const Range& r : {Range{sdk::FG_SENSORWIDTH, 52416, 3}, Range{sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z, 85, 1},
                           Range{sdk::FG_DEBUGOUTXPOS, 52416, 1}, Range{sdk::FG_DIGIO_INPUT, 4095, 1}}) {
        EXPECT_EQ(nodeMaximum(r.id), r.max) << r.id;
        EXPECT_EQ(nodeAccess(r.id), r.access) << r.id;
    }
    const ParameterInfoNode& lut = nodeOrBlank(sdk::FG_LUT_VALUE);
    EXPECT_EQ(lut.kind, PNK_ARRAY32);
    EXPECT_EQ(lut.u.array32.count, 1024);
    EXPECT_EQ(lut.u.array32.max, 1023);
    EXPECT_EQ(nodeOrBlank(sdk::FG_LINEEXPOSURE).u.doubleRange.max, 1048.568);
    EXPECT_EQ(nodeOrBlank(sdk::FG_PROCESSING_GAIN).u.doubleRange.max, 1024.0);

    struct Count {
        std::int32_t id;
        std::int32_t entries;
    };
    for (const Count& c : {Count{sdk::FG_CAMERA_LINK_CAMTYPE, 3}, Count{sdk::FG_TAPGEOMETRY, 7},
                           Count{sdk::FG_FORMAT, 3}, Count{sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 19},
                           Count{sdk::FG_CC1_SOURCE, 19}, Count{sdk::FG_SIGNAL_ANALYZER_0_SOURCE, 23},
                           Count{sdk::FG_LINETRIGGERINSRC, 12}, Count{sdk::FG_IMGTRIGGERINSRC, 13},
                           Count{sdk::FG_CCSEL0, 33}}) {
        EXPECT_EQ(nodeOrBlank(c.id).u.enumeration.entryCount, c.entries) << c.id;
    }
    const auto& sources = nodeOrBlank(sdk::FG_IMGTRIGGERINSRC).u.enumeration;
    ASSERT_EQ(sources.entryCount, 13);
    EXPECT_STREQ(sources.entryNames[12], "Software Trigger");
    EXPECT_EQ(sources.entryValues[12], -1);
    for (std::int32_t absent : {sdk::FG_CAMERA_LINK_PIXEL_CLOCK, sdk::FG_LUT_ENABLE}) {
        EXPECT_EQ(velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, 0), absent), nullptr) << absent;
    }
}

}  // namespace
