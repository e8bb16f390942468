// Nerrow's defaults as its getters answer them, and what its one port
// section's keys do on a load: a key read in the first pass that is missing
// ends the load before anything is applied, one applied only in the second
// pass ends it after the setters before it; general outputs are saved as
// their normalised codes. The family suite tests the files themselves.
#include <array>

#include "engine/sdk_ids.h"
#include "one_port_area.h"
#include "own_applet.h"

namespace {

using velk::test::StartupDefault;
namespace sdk = velk::applets::sdk;

using NerrowConfigTest = velk::test::OnePortConfigTest<velk::test::OwnAppletFixture>;

TEST_F(NerrowConfigTest, TheDefaultsAsTheGettersAnswerThem) {
    // Eight pixels per 8 ns tick: the rates of a 1032-pixel line.
    expectDefaults(velk::test::fullLinkAreaDefaults(308, 0x1800000, 2, 1000.0));
    expectDefaults(std::to_array<StartupDefault>({{sdk::FG_BAYERINIT, 2}, {sdk::FG_SCALINGFACTOR_GREEN, 1.0, true}}));
    // The identity table in each of the three colour tables.
    expectIdentityTables({sdk::FG_LUT_VALUE_RED, sdk::FG_LUT_VALUE_GREEN, sdk::FG_LUT_VALUE_BLUE});
}

// A file without the Bayer pattern (an older gray applet's) stops there.
TEST_F(NerrowConfigTest, AKeyOfTheFirstPassMissingEndsTheLoadBeforeAnything) {
    expectAFirstPassKeyMissingEndsTheLoadBeforeAnything("FG_BAYERINIT=2;\r\n");
}

TEST_F(NerrowConfigTest, AKeyOfTheSecondPassMissingEndsTheLoadAfterTheSettersBefore) {
    expectASecondPassKeyMissingEndsTheLoadAfterTheSettersBefore();
}

TEST_F(NerrowConfigTest, GeneralOutputsAreSavedAsTheirCodes) { expectGeneralOutputsSavedAsTheirCodes(); }

}  // namespace
