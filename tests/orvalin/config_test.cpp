// What Orvalin's start-up reads of the design about itself, also from
// designs that describe themselves badly. The family suite tests the
// configuration files.
#include <cstdint>
#include <string>

#include "changed_design.h"
#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

// ---- what start-up reads of the design --------------------------------------

// The highest pixel frequency of a port's parameter-info node.
double pixelFrequencyMaximum(velk::host::AppletApi& api, FgHandleCell* cell, int port) {
    const ParameterInfoNode* node = velk::test::findInfoNode(api.Fg_getParameterInfo(cell, port),
                                                                   sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    if (node != nullptr) return node->u.doubleRange.max;
    ADD_FAILURE() << "no pixel-frequency node on port " << port;
    return 0.0;
}

class OrvalinDesignTest : public OwnAppletFixture {
protected:
    // Opens Orvalin on its design with one text line changed.
    std::int32_t openWithDesignLine(const std::string& from, const std::string& to) {
        if (!design_.use(velk::test::appletDesign("Orvalin"), "Orvalin", {{from, to}})) return -1;
        return open(1);
    }

private:
    velk::test::ChangedDesign design_;
};

constexpr double kLargestBelow500 = 499.99999999999994;

TEST_F(OrvalinDesignTest, StartUpSetsThePixelFrequencyLimitOfBothPorts) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 0), kLargestBelow500);
    EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 1), kLargestBelow500);
    EXPECT_LT(kLargestBelow500, 500.0);
}

// A self-description the applet cannot use ends the set-up where it stands:
// the open still succeeds, and what comes later (the limit of the port, the
// whole of process 1) keeps its start value.
TEST_F(OrvalinDesignTest, ABadSelfDescriptionEndsTheSetUpQuietly) {
    struct Case {
        const char* from;
        const char* to;
        bool portAReached;
    };
    const Case cases[] = {
        {"Device1_Process0_Debug_Type1 text access=ro init=\"Inject\"",
         "Device1_Process0_Debug_Type1 text access=ro init=\"inject\"", false},
        {"Device1_Process0_Debug_Type1 text access=ro init=\"Inject\"",
         "Device1_Process0_Debug_Type1 text access=ro init=\"Inject \"", false},
        {"Device1_Process0_Debug_Entries text access=ro init=\"3\"",
         "Device1_Process0_Debug_Entries text access=ro init=\"x\"", false},
        {"Device1_Process0_Debug_Entries text access=ro init=\"3\"",
         "Device1_Process0_Debug_Entries text access=ro init=\"\"", false},
        {"Device1_Process0_OutputFormat_FG_FORMAT_Input2 text access=ro init=\"FG_COL36\"",
         "Device1_Process0_OutputFormat_FG_FORMAT_Input2 text access=ro init=\"FG_COL99\"", false},
        {"Device1_Process1_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"16\"",
         "Device1_Process1_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"1z\"", true},
        {"Device1_Process1_Debug_Name2 text", "Device1_Process1_Debug_Nome2 text", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        ASSERT_EQ(openWithDesignLine(c.from, c.to), 0);
        EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 0), c.portAReached ? kLargestBelow500 : 4000.0);
        EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 1), 4000.0);
        api.Fg_FreeGrabber(&cell);
        cell = nullptr;
        TearDown();
    }
}

// Long texts are read whole and cut to their fields; one digit counts up
// to nine sources and one or two digits give the maximum bits.
TEST_F(OrvalinDesignTest, LongTextsAndShortCountsAreTakenSafely) {
    const std::string longName(600, 'n');
    ASSERT_EQ(openWithDesignLine("init=\"CameraIn\"", "init=\"" + longName + "\""), 0);
    EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 1), kLargestBelow500);
    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    TearDown();
    ASSERT_EQ(openWithDesignLine("Device1_Process0_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"16\"",
                                 "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"8\""),
              0);
    EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 1), kLargestBelow500);
}

}  // namespace
