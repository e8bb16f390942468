// Kestravel's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/kestravel_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include <string>

#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class KestravelRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The index, name and id of every parameter are in tests/data/kestravel_registry.txt.
TEST_F(KestravelRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // Names of the two-camera and colour applets are not Kestravel's.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_VALUE_RED", "FG_BAYERINIT"});
}

// The design lists camera 0's overflow first, its frame events, the
// trigger inputs, then the monitors (registry_checks.h).
TEST_F(KestravelRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectOneCameraAreaScanEventList();
}

}  // namespace
