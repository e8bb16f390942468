// Orvalin's registry and events as named rows: names and ids at their
// indexes, and the event masks in the design's order. The family suites
// test the registry, the binding and the dispatch.
#include "orvalin_fixture.h"
#include "registry_checks.h"

namespace {

using velk::test::OrvalinFixture;

class OrvalinRegistryTest : public velk::test::RegistryChecks<OrvalinFixture> {};

// Positions and ids as the applet documents them, independent of its tables.
TEST_F(OrvalinRegistryTest, KnownNamesSitAtTheirIndexes) {
    ASSERT_EQ(open(1), 0);
    expectRegistryEntries({
        {0, "FG_TIMEOUT", 600},
        {23, "FG_TRANSFER_LEN", 5210},
        {34, "FG_DEBUGSOURCE", 900001},
        {51, "FG_WIDTH", 100},
        {82, "FG_LUT_VALUE_RED", 300009},
        {95, "FG_AREATRIGGERMODE", 300200},
        {158, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    });
}

// The design lists its events as every two-camera area-scan design does.
TEST_F(OrvalinRegistryTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    expectTwoCameraAreaScanEventList();
    EXPECT_EQ(api.Fg_getEventName(&cell, 3), nullptr);
}

}  // namespace
