// Elsquin's registry and events as named rows: every name and id at its
// index and by name, the help texts that differ from the line-scan gray
// applet's, and the event masks in the design's order. The family suites
// test the registry, the binding and the dispatch.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "elsquin_fixture.h"
#include "registry_checks.h"

namespace {

using velk::test::ElsquinFixture;

class ElsquinRegistryTest : public velk::test::RegistryChecks<ElsquinFixture> {
protected:
    std::string description(const char* name, std::uint32_t port) {
        return helpText(name, port);
    }
};

TEST_F(ElsquinRegistryTest, EveryNameSitsAtItsIndexUnderItsId) {
    ASSERT_EQ(open(1), 0);
    const std::vector<std::string> rows = velk::test::dataRows("elsquin_registry.txt");
    for (const std::string& row : rows) {
        std::istringstream fields(row);
        int index = 0;
        std::string name;
        int id = 0;
        fields >> index >> name >> id;
        expectRegistryEntry({index, name.c_str(), id});
    }
    EXPECT_EQ(rows.size(), 173u);
    EXPECT_EQ(api.Fg_getNrOfParameter(&cell), 173);
    EXPECT_EQ(api.Fg_getParameterName(&cell, 173), nullptr);
    // The gray applets' table, switch, alignment and shift are not Elsquin's.
    expectNamesUnknown({"FG_LUT_VALUE", "FG_LUT_ENABLE", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT"});
}

// The texts that describe behaviour, to the byte, on both ports.
TEST_F(ElsquinRegistryTest, HelpTextsAreExact) {
    ASSERT_EQ(open(1), 0);
    const std::vector<std::string> rows = velk::test::dataRows("elsquin_descriptions.txt");
    for (const std::string& row : rows) {
        const std::size_t tab = row.find('\t');
        ASSERT_NE(tab, std::string::npos) << row;
        const std::string name = row.substr(0, tab);
        for (std::uint32_t port : {0u, 1u}) EXPECT_EQ(description(name.c_str(), port), row.substr(tab + 1)) << name;
    }
    EXPECT_EQ(rows.size(), 81u);
}

// Both ports describe alike; the counting parameters have an empty text,
// which is not the "-" of a name without one; the clear keeps its blank.
TEST_F(ElsquinRegistryTest, HelpTextsAreTheSameOnBothPorts) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : {0u, 1u}) {
        EXPECT_EQ(description("FG_TIMEOUT", port),
                  "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
        EXPECT_EQ(description("FG_TRANSFER_LEN", port), "");
        EXPECT_EQ(description("FG_APC_STOP_TIMEOUT", port), "");
        EXPECT_EQ(description("FG_SIGNAL_ANALYZER_CLEAR", port), "Clear all measurement results. ");
        EXPECT_EQ(description("FG_LUT_TYPE", port),
                  "Enables the LUT to be load with custom values or use the applet's processor.");
        EXPECT_EQ(description("FG_SIGNAL_ANALYZER_1_PERIOD_MIN", port),
                  description("FG_SIGNAL_ANALYZER_0_PERIOD_MIN", port));
        EXPECT_EQ(description("FG_DEBUGSOURCE", port), "Debug-Interface, Internal Use ONLY.");
        EXPECT_EQ(description("fg_timeout", port), "-");
        EXPECT_EQ(description("FG_PARAM_DESCR", port), "-");
    }
    EXPECT_EQ(description("FG_SHAFTENCODER_COMPENSATION_ENABLE", 0).size(), 880u);
}

// The design lists the trigger inputs first, then camera 0's overflow (kind
// 1) and frame and line events, camera 1's likewise, then the custom events.
TEST_F(ElsquinRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents({
        {"FG_TRIGGER_INPUT0_RISING", 1},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23)},
        {"FG_OVERFLOW_CAM0", eventBit(24), "FG_OVERFLOW_CAM0"},
        {"FG_END_OF_LINE_CAM_PORT_0", eventBit(28)},
        {"FG_OVERFLOW_CAM1", eventBit(29)},
        {"Device1_Process1_Overflow_Overflow", eventBit(29)},
        {"FG_START_OF_LINE_CAM_PORT_1", eventBit(32)},
        {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(35)},
    });
    expectEventsUnknown({"fg_overflow_cam0"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(36)), nullptr);
}

}  // namespace
