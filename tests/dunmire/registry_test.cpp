// Dunmire's registry and events as named rows: names and ids at their
// indexes, and the event masks in the design's order. The family suites
// test the registry, the binding and the dispatch.
#include "dunmire_fixture.h"
#include "registry_checks.h"

namespace {

using velk::test::DunmireFixture;

class DunmireRegistryTest : public velk::test::RegistryChecks<DunmireFixture> {};

// Positions and ids as the applet documents them, independent of its tables.
TEST_F(DunmireRegistryTest, KnownNamesSitAtTheirIndexes) {
    ASSERT_EQ(open(1), 0);
    expectRegistryEntries({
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

// The design lists its events as every two-camera area-scan design does.
TEST_F(DunmireRegistryTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    expectTwoCameraAreaScanEventList();
    EXPECT_EQ(api.Fg_getEventName(&cell, 3), nullptr);
}

}  // namespace
