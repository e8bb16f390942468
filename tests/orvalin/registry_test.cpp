// Orvalin's events: the masks in the design's order. Its registry is
// tests/data/orvalin_registry.txt, which the anchor-file suite checks; the
// family suites test the registry, the binding and the dispatch.
#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class OrvalinRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The design lists its events as every two-camera area-scan design does.
TEST_F(OrvalinRegistryTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    expectTwoCameraAreaScanEventList();
    EXPECT_EQ(api.Fg_getEventName(&cell, 3), nullptr);
}

}  // namespace
