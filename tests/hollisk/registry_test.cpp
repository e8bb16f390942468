// Hollisk's registry and events as its rows: every name and id at its index,
// every help text to the byte, and every event under its design event's bit.
// The family suites test the registry, the binding and the dispatch.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "data_lines.h"
#include "hollisk_fixture.h"
#include "registry_checks.h"

namespace {

using velk::test::dataLines;
using velk::test::HolliskFixture;

class HolliskRegistryTest : public velk::test::RegistryChecks<HolliskFixture> {};

TEST_F(HolliskRegistryTest, EveryNameSitsAtItsIndexUnderItsId) {
    ASSERT_EQ(open(1), 0);
    const std::vector<std::string> rows = dataLines("hollisk_registry.txt");
    ASSERT_EQ(rows.size(), 160u);
    for (const std::string& row : rows) {
        std::istringstream fields(row);
        int index = 0;
        std::string name;
        std::int32_t id = 0;
        fields >> index >> name >> id;
        expectRegistryEntry({index, name.c_str(), id});
    }
    EXPECT_EQ(api.Fg_getNrOfParameter(&cell), 160);
    EXPECT_EQ(api.Fg_getParameterName(&cell, 160), nullptr);
    // The gray table and the single pixel clock are other applets'.
    expectNamesUnknown({"FG_LUT_VALUE", "FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE", "FG_PARAM_DESCR"});
}

// The library-answered names have the empty text, a name the applet lacks "-".
TEST_F(HolliskRegistryTest, HelpTextsAreExact) {
    ASSERT_EQ(open(1), 0);
    const std::vector<std::string> rows = dataLines("hollisk_descriptions.txt");
    ASSERT_EQ(rows.size(), 160u);
    for (const std::string& row : rows) {
        const std::size_t tab = row.find('\t');
        ASSERT_NE(tab, std::string::npos) << row;
        const std::string name = row.substr(0, tab);
        EXPECT_EQ(helpText(name.c_str()), row.substr(tab + 1)) << name;
    }
    EXPECT_EQ(helpText("FG_LUT_VALUE"), "-");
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
