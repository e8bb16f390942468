// Oppalind's defaults as its getters answer them, and what its one port
// section's keys do on a load: a key read in the first pass that is missing
// ends the load before anything is applied, one applied only in the second
// pass ends it after the setters before it; general outputs are saved as
// their normalised codes. The family suite tests the files themselves.
#include "engine/sdk_ids.h"
#include "one_port_area.h"
#include "own_applet.h"

namespace {

namespace sdk = velk::applets::sdk;

using OppalindConfigTest = velk::test::OnePortConfigTest<velk::test::OwnAppletFixture>;

TEST_F(OppalindConfigTest, TheDefaultsAsTheGettersAnswerThem) {
    // Eight pixels per 8 ns tick: the rates of a 1032-pixel line.
    expectDefaults(velk::test::fullLinkAreaDefaults(308, 0x1800000, 3, 1000.0));
    // The identity table of the gray lookup table.
    expectIdentityTables({sdk::FG_LUT_VALUE});
}

TEST_F(OppalindConfigTest, AKeyOfTheFirstPassMissingEndsTheLoadBeforeAnything) {
    expectAFirstPassKeyMissingEndsTheLoadBeforeAnything("FG_DEBUGFILE='';\r\n");
}

TEST_F(OppalindConfigTest, AKeyOfTheSecondPassMissingEndsTheLoadAfterTheSettersBefore) {
    expectASecondPassKeyMissingEndsTheLoadAfterTheSettersBefore();
}

TEST_F(OppalindConfigTest, GeneralOutputsAreSavedAsTheirCodes) { expectGeneralOutputsSavedAsTheirCodes(); }

}  // namespace
