// What a fresh Brenmoor instance holds after its defaults: every setting's
// answer on both ports, the board outputs both cameras share, and what the
// gray output and lookup table of each camera leave in its design. The
// family suites test the setters and the configuration files.
#include <array>
#include <cstdint>
#include <string>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"
#include "startup_defaults.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::design;
using velk::test::ExportAccess;
using velk::test::RealMatch;
using velk::test::StartupDefault;
using velk::test::areaCameraDefaults;
using velk::test::areaTriggerDefaults;
using velk::test::joinDefaults;
using velk::test::simulatorAndSelectorDefaults;
namespace sdk = velk::applets::sdk;

class BrenmoorDefaultsTest : public ExportAccess<OwnAppletFixture> {
protected:
    void SetUp() override {
        ExportAccess<OwnAppletFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
    }
};

// The defaults in the order start-up applies them (the debug file, a text,
// is empty), as the getters answer them: times the design holds in ticks
// come back from the ticks. GPO 4 and 5 state the process's own codes.
constexpr auto kDefaults = joinDefaults(
    areaCameraDefaults(108, 3),
    std::to_array<StartupDefault>({{sdk::FG_BITALIGNMENT, 1}, {sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0}}),
    simulatorAndSelectorDefaults(),
    std::to_array<StartupDefault>({{sdk::FG_LUT_ENABLE, 0}, {sdk::FG_LUT_TYPE, 3}}),
    areaTriggerDefaults(8.000000000000002, 6, 7));  // the rate: 15624990 ticks of 8 ns

TEST_F(BrenmoorDefaultsTest, EverySettingAnswersItsDefaultOnBothPorts) {
    ASSERT_EQ(std::size(kDefaults), 71u);
    for (std::uint32_t port : {0u, 1u}) {
        // The shared outputs answer the code the board drives (below).
        velk::test::expectStartupDefaults(
            kDefaults, port, RealMatch::Exact, [&](std::int32_t id, std::uint32_t p) { return get(id, p); },
            [&](std::int32_t id, std::uint32_t p) { return getDouble(id, p); },
            {sdk::FG_TRIGGEROUT_SELECT_GPO_0, sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1});
        EXPECT_EQ(getText(sdk::FG_DEBUGFILE, port), "");
    }
}

// Camera B's defaults come last: the outputs that follow a camera's own
// pulse generators follow camera B's, and both ports answer the same codes.
TEST_F(BrenmoorDefaultsTest, SharedOutputsCarryTheCodesCameraBLeaves) {
    const std::int32_t expected[] = {60, 61, 5, 5, 64, 65, 5, 5, 60, 64};
    for (std::uint32_t port : {0u, 1u}) {
        for (std::int32_t i = 0; i < 10; ++i) {
            EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + i, port), expected[i]) << i << " on port " << port;
        }
    }
    EXPECT_EQ(design("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert"), 1);
}

// Each camera's design: the table switched out of the pixel path, the
// straight 12-to-16-bit curve in it, and 8-bit gray left-aligned in a
// 16-bit output.
TEST_F(BrenmoorDefaultsTest, EachCameraStartsGrayLeftAlignedWithTheTableBypassed) {
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        const std::string process = "Device1_Process" + std::to_string(port) + "_";
        EXPECT_EQ(design(process + "LookupTable_EnableLUT_Value"), 0);
        EXPECT_EQ(design(process + "OutputFormat_FG_FORMAT_SelectSource"), 0);
        EXPECT_EQ(design(process + "OutputFormat_DynamicShift_Shift_Value"), 8);
        EXPECT_EQ(get(sdk::FG_PIXELDEPTH, port), 16);
        EXPECT_EQ(get(sdk::FG_LUT_IN_BITS, port), 12);
        EXPECT_EQ(get(sdk::FG_LUT_OUT_BITS, port), 16);
        for (const auto& [index, value] : {std::pair{0u, 0u}, {1u, 16u}, {2048u, 32776u}, {4095u, 65535u}}) {
            FieldAccessEntry entry{};
            entry.index = index;
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_LUT_VALUE, &entry, port, FG_VALUE_TYPE_INT32), 0);
            EXPECT_EQ(entry.value, value) << index;
        }
    }
}

}  // namespace
