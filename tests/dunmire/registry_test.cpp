// Dunmire's events: the masks in the design's order. Its registry is
// tests/data/dunmire_registry.txt, which the anchor-file suite checks; the
// family suites test the registry, the binding and the dispatch.
#include "dunmire_fixture.h"
#include "registry_checks.h"

namespace {

using velk::test::DunmireFixture;

class DunmireRegistryTest : public velk::test::RegistryChecks<DunmireFixture> {};

// The design lists its events as every two-camera area-scan design does.
TEST_F(DunmireRegistryTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    expectTwoCameraAreaScanEventList();
    EXPECT_EQ(api.Fg_getEventName(&cell, 3), nullptr);
}

}  // namespace
