// Dunmire's registry and events as named rows: names and ids at their
// indexes, and the event masks in the design's order. The family suites
// test the registry, the binding and the dispatch.
#include <cstdint>
#include <initializer_list>

#include "dunmire_fixture.h"

namespace {

using velk::test::DunmireFixture;

// A registry entry: its index, name and id.
struct Entry {
    int index;
    const char* name;
    int id;
};

class DunmireRegistryTest : public DunmireFixture {
protected:
    // Every entry is found by index and by name.
    void expectEntries(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) {
            EXPECT_STREQ(api.Fg_getParameterName(&cell, e.index), e.name) << e.index;
            EXPECT_EQ(api.Fg_getParameterId(&cell, e.index), e.id) << e.index;
            EXPECT_EQ(api.Fg_getParameterIdByName(&cell, e.name), e.id) << e.name;
        }
    }
};

// Positions and ids as the applet documents them, independent of its tables.
TEST_F(DunmireRegistryTest, KnownNamesSitAtTheirIndexes) {
    ASSERT_EQ(open(1), 0);
    expectEntries({
        {0, "FG_TIMEOUT", 600},
        {23, "FG_TRANSFER_LEN", 5210},
        {34, "FG_DEBUGSOURCE", 900001},
        {51, "FG_WIDTH", 100},
        {57, "FG_FORMAT", 700},
        {58, "FG_PIXELDEPTH", 4000},
        {80, "FG_LUT_VALUE_RED", 300009},
        {89, "FG_SCALINGFACTOR_RED", 13000},
        {91, "FG_SCALINGFACTOR_GREEN", 13030},
        {92, "FG_AREATRIGGERMODE", 300200},
        {94, "FG_TRIGGER_FRAMESPERSECOND", 90},
        {155, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    });
}

// The design lists the trigger inputs first, then camera 0's events, then
// camera 1's; the overflows and period-limit monitors are of kind 1.
TEST_F(DunmireRegistryTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    struct Case {
        const char* eventName;
        std::uint64_t mask;
        const char* nameOfMask;
    };
    const Case cases[] = {
        {"FG_TRIGGER_INPUT0_RISING", 1, "FG_TRIGGER_INPUT0_RISING"},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", std::uint64_t{1} << 23, "FG_TRIGGER_FRONT_GPI3_FALLING"},
        // A camera-0 row of kind 1 ends with the design's own name (the
        // second design pass runs after camera 0's rows); a camera-1 row keeps its name.
        {"FG_OVERFLOW_CAM0", std::uint64_t{1} << 24, "Device1_Process0_Overflow_Overflow"},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", std::uint64_t{1} << 27,
         "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
        {"FG_START_OF_FRAME_CAM_PORT_0", std::uint64_t{1} << 25, "FG_START_OF_FRAME_CAM_PORT_0"},
        {"FG_OVERFLOW_CAM1", std::uint64_t{1} << 32, "FG_OVERFLOW_CAM1"},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", std::uint64_t{1} << 35, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1"},
        {"FG_TRIGGER_OUTPUT_CAM1", std::uint64_t{1} << 39, "FG_TRIGGER_OUTPUT_CAM1"},
        // Kind-1 design events are also known under their own names.
        {"Device1_Process1_Overflow_Overflow", std::uint64_t{1} << 32, "FG_OVERFLOW_CAM1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, c.eventName), c.mask) << c.eventName;
        EXPECT_STREQ(api.Fg_getEventName(&cell, c.mask), c.nameOfMask) << c.eventName;
    }
    for (const char* unknown : {"fg_overflow_cam0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", ""}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, unknown), 0u) << unknown;
        EXPECT_EQ(lastError(), ErrBadArgument) << unknown;
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, std::uint64_t{1} << 40), nullptr);
    EXPECT_EQ(api.Fg_getEventName(&cell, 3), nullptr);
}

}  // namespace
