// What Dunmire's start-up leaves: every defaulted parameter's getter
// answers its default on both ports (the design's tick and debounce step
// round a few), and the shared output codes are those process 1 set last.
// The family suite tests the configuration files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"
#include "startup_defaults.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::ExportAccess;
using velk::test::RealMatch;
using velk::test::StartupDefault;
using velk::test::areaCameraDefaults;
using velk::test::areaTriggerDefaults;
using velk::test::joinDefaults;
using velk::test::simulatorAndSelectorDefaults;
namespace sdk = velk::applets::sdk;

class DunmireDefaultsTest : public ExportAccess<OwnAppletFixture> {
protected:
    void SetUp() override {
        OwnAppletFixture::SetUp();
        ASSERT_EQ(open(0), 0);
    }
    double getReal(std::int32_t id, std::uint32_t port) {
        double value = -1.0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE), 0) << id;
        return value;
    }
};

TEST_F(DunmireDefaultsTest, EveryDefaultReadsBackOnBothPorts) {
    // In the order start-up sets them; delays come back as the one tick
    // they are at least, the debounce in whole 24 ns steps. GPO 4 and 5
    // hold the shared codes, of camera B (below).
    constexpr auto defaults = joinDefaults(
        areaCameraDefaults(500, 2), simulatorAndSelectorDefaults(),
        std::to_array<StartupDefault>({{sdk::FG_LUT_TYPE, 3},
                                       {sdk::FG_SCALINGFACTOR_RED, 1.0, true},
                                       {sdk::FG_SCALINGFACTOR_BLUE, 1.0, true},
                                       {sdk::FG_SCALINGFACTOR_GREEN, 1.0, true}}),
        areaTriggerDefaults(8.0, 64, 65));
    static_assert(std::size(defaults) == 71);  // and FG_DEBUGFILE, empty
    for (std::uint32_t port : {0u, 1u}) {
        velk::test::expectStartupDefaults(
            defaults, port, RealMatch::Nearly, [&](std::int32_t id, std::uint32_t p) { return get(id, p); },
            [&](std::int32_t id, std::uint32_t p) { return getReal(id, p); });
        char file[256] = "x";
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_DEBUGFILE, file, port, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_STREQ(file, "");
    }
}

// The GPO selects are shared by the cameras: NOT_PULSEGEN0 and 1 of GPO 4
// and 5 end as camera B's codes, process 1 being set last.
TEST_F(DunmireDefaultsTest, SharedOutputsHoldTheCodesOfTheLastProcess) {
    const std::int32_t ids[] = {sdk::FG_TRIGGEROUT_SELECT_GPO_0, sdk::FG_TRIGGEROUT_SELECT_GPO_1,
                                sdk::FG_TRIGGEROUT_SELECT_GPO_2, sdk::FG_TRIGGEROUT_SELECT_GPO_3,
                                sdk::FG_TRIGGEROUT_SELECT_GPO_4, sdk::FG_TRIGGEROUT_SELECT_GPO_5,
                                sdk::FG_TRIGGEROUT_SELECT_GPO_6, sdk::FG_TRIGGEROUT_SELECT_GPO_7,
                                sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1};
    const std::vector<std::int32_t> expected = {60, 61, 5, 5, 64, 65, 5, 5, 60, 64};
    for (std::uint32_t port : {0u, 1u}) {
        std::vector<std::int32_t> codes;
        for (const std::int32_t id : ids) codes.push_back(get(id, port));
        EXPECT_EQ(codes, expected) << port;
    }
}

}  // namespace
