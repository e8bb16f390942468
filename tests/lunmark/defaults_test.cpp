// Lunmark's defaults as its getters answer them after an open. The family
// suites test the configuration files, their round trip and the golden
// start file tests/data/lunmark_start.wqf.
#include <cstdint>

#include "design_log.h"
#include "lunmark_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::ExportAccess;
using velk::test::LunmarkFixture;
namespace sdk = velk::applets::sdk;

class LunmarkDefaultsTest : public ExportAccess<LunmarkFixture> {
protected:
    void SetUp() override {
        ExportAccess<LunmarkFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
    }
};

TEST_F(LunmarkDefaultsTest, TheDefaultsAsTheGettersAnswerThem) {
    struct Int {
        std::int32_t id;
        std::int32_t value;
    };
    const Int ints[] = {
        {sdk::FG_TIMEOUT, 1000000},         {sdk::FG_CAMERA_LINK_CAMTYPE, 320},    {sdk::FG_USEDVAL, 1},
        {sdk::FG_TAPGEOMETRY, 0x1100000},   {sdk::FG_SENSORWIDTH, 1024},           {sdk::FG_VANTAGEPOINT, 0},
        {sdk::FG_WIDTH, 1024},              {sdk::FG_HEIGHT, 1024},                {sdk::FG_FORMAT, 2},
        {sdk::FG_BITALIGNMENT, 1},          {sdk::FG_PIXELDEPTH, 10},              {sdk::FG_CAMERASIMULATOR_ENABLE, 0},
        {sdk::FG_CAMERASIMULATOR_WIDTH, 1024}, {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3},  {sdk::FG_LUT_TYPE, 3},              {sdk::FG_LUT_IN_BITS, 10},
        {sdk::FG_LUT_OUT_BITS, 10},         {sdk::FG_AREATRIGGERMODE, 1},          {sdk::FG_TRIGGERSTATE, 2},
        {sdk::FG_TRIGGERQUEUE_MODE, 0},     {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047},
        {sdk::FG_TRIGGERCC_SELECT0, 6},     {sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60}, {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61},
        {sdk::FG_NR_OF_PROCESSES, 1},
    };
    for (const Int& i : ints) EXPECT_EQ(get(i.id), i.value) << i.id;
    struct Real {
        std::int32_t id;
        double value;
    };
    const Real reals[] = {
        {sdk::FG_SCALINGFACTOR_RED, 1.0},
        {sdk::FG_SCALINGFACTOR_BLUE, 1.0},
        {sdk::FG_SCALINGFACTOR_GREEN, 1.0},
        {sdk::FG_TRIGGER_FRAMESPERSECOND, 8.000000000000002},
        {sdk::FG_TRIGGERIN_DEBOUNCE, 1.008},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.008},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0},
        {sdk::FG_PROCESSING_GAMMA, 1.0},
        // Four pixels per 8 ns tick: the rates of a 1024-pixel line.
        {sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 499.99999999999994},
        {sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.000025600065536},
    };
    for (const Real& r : reals) EXPECT_DOUBLE_EQ(getDouble(r.id), r.value) << r.id;
    // The white balance reaches the design as it is.
    EXPECT_EQ(velk::test::designReal("Device1_Process0_WhiteBalance_White_GreenCoefficient"), 1.0);
    // The three tables hold the identity curve.
    for (std::int32_t table : {sdk::FG_LUT_VALUE_RED, sdk::FG_LUT_VALUE_GREEN, sdk::FG_LUT_VALUE_BLUE}) {
        for (std::uint32_t index : {0u, 511u, 1023u}) {
            FieldAccessEntry entry{0, index};
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, table, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
            EXPECT_EQ(entry.value, index) << table;
        }
    }
}

}  // namespace
