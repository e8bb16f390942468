// Hollisk's registry and events: the names it lacks, and every event under
// its design event's bit (tests/data/hollisk_events.txt). The family suites
// test the registry, its anchor files, the binding and the dispatch.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "data_lines.h"
#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::dataLines;
using velk::test::OwnAppletFixture;

class HolliskRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// Its index, name and id of every parameter and its help texts are
// tests/data/hollisk_registry.txt and _descriptions.txt, which the
// anchor-file suite checks.
TEST_F(HolliskRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // The gray table, its switch and the single pixel clock are other applets'.
    expectNamesUnknown({"FG_LUT_VALUE", "FG_LUT_ENABLE", "FG_CAMERA_LINK_PIXEL_CLOCK"});
}

// The design lists its events in the order of binding, so each SDK event has
// the bit of its row; the kind-1 events' bits answer the SDK name.
TEST_F(HolliskRegistryTest, EachEventHasTheBitOfItsDesignEvent) {
    ASSERT_EQ(open(1), 0);
    const std::vector<std::string> rows = dataLines("hollisk_events.txt");
    ASSERT_EQ(rows.size(), 32u);
    for (std::size_t bit = 0; bit < rows.size(); ++bit) {
        std::istringstream fields(rows[bit]);
        std::string name;
        std::string designEvent;
        fields >> name >> designEvent;
        EXPECT_EQ(api.Fg_getEventMask(&cell, name.c_str()), eventBit(static_cast<int>(bit))) << name;
        EXPECT_STREQ(api.Fg_getEventName(&cell, eventBit(static_cast<int>(bit))), name.c_str()) << designEvent;
    }
    expectEvents({{"Device1_Process0_Overflow_Overflow", eventBit(0)},
                  {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override", eventBit(27)}});
    expectEventsUnknown({"FG_OVERFLOW_CAM1", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(32)), nullptr);
}

}  // namespace
