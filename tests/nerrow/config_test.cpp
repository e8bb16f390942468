// Nerrow's defaults as its getters answer them, and what its one port
// section's keys do on a load: a key read in the first pass that is missing
// ends the load before anything is applied, one applied only in the second
// pass ends it after the setters before it; general outputs are saved as
// their normalised codes. The family suite tests the files themselves.
#include <cstdint>
#include <string>

#include "design_log.h"
#include "nerrow_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::ExportAccess;
using velk::test::NerrowFixture;
using velk::test::replaced;
namespace sdk = velk::applets::sdk;

class NerrowConfigTest : public ExportAccess<NerrowFixture> {
protected:
    void SetUp() override {
        ExportAccess<NerrowFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
    }
};

TEST_F(NerrowConfigTest, TheDefaultsAsTheGettersAnswerThem) {
    struct Int {
        std::int32_t id;
        std::int32_t value;
    };
    const Int ints[] = {
        {sdk::FG_TIMEOUT, 1000000},         {sdk::FG_CAMERA_LINK_CAMTYPE, 308},     {sdk::FG_USEDVAL, 1},
        {sdk::FG_TAPGEOMETRY, 0x1800000},   {sdk::FG_SENSORWIDTH, 1024},            {sdk::FG_VANTAGEPOINT, 0},
        {sdk::FG_WIDTH, 1024},              {sdk::FG_HEIGHT, 1024},                 {sdk::FG_FORMAT, 2},
        {sdk::FG_BITALIGNMENT, 1},          {sdk::FG_PIXELDEPTH, 10},               {sdk::FG_CAMERASIMULATOR_ENABLE, 0},
        {sdk::FG_CAMERASIMULATOR_WIDTH, 1024}, {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3},  {sdk::FG_LUT_TYPE, 3},               {sdk::FG_LUT_IN_BITS, 10},
        {sdk::FG_LUT_OUT_BITS, 10},         {sdk::FG_AREATRIGGERMODE, 1},           {sdk::FG_TRIGGERSTATE, 2},
        {sdk::FG_TRIGGERQUEUE_MODE, 0},     {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047},
        {sdk::FG_TRIGGERCC_SELECT0, 6},     {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61},
        {sdk::FG_NR_OF_PROCESSES, 1},       {sdk::FG_BAYERINIT, 2},
    };
    for (const Int& i : ints) EXPECT_EQ(get(i.id), i.value) << i.id;
    struct Real {
        std::int32_t id;
        double value;
    };
    const Real reals[] = {
        {sdk::FG_TRIGGER_FRAMESPERSECOND, 8.000000000000002},
        {sdk::FG_TRIGGERIN_DEBOUNCE, 1.008},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.008},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0},
        {sdk::FG_PROCESSING_GAMMA, 1.0},
        {sdk::FG_SCALINGFACTOR_GREEN, 1.0},
        // Eight pixels per 8 ns tick: the rates of a 1032-pixel line.
        {sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1000.0},
        {sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.000025600065536},
    };
    for (const Real& r : reals) EXPECT_DOUBLE_EQ(getDouble(r.id), r.value) << r.id;
    // The identity table in each of the three colour tables.
    for (std::int32_t table : {sdk::FG_LUT_VALUE_RED, sdk::FG_LUT_VALUE_GREEN, sdk::FG_LUT_VALUE_BLUE}) {
        for (std::uint32_t index : {0u, 511u, 1023u}) {
            FieldAccessEntry entry{0, index};
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, table, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
            EXPECT_EQ(entry.value, index) << table;
        }
    }
}

TEST_F(NerrowConfigTest, AKeyOfTheFirstPassMissingEndsTheLoadBeforeAnything) {
    std::string file = save();
    file = replaced(file, "FG_WIDTH=1024;", "FG_WIDTH=512;", "[Port A]");
    // A file without the Bayer pattern (an older gray applet's) stops there.
    file = replaced(file, "FG_BAYERINIT=2;\r\n", "", "[Port A]");
    EXPECT_EQ(load(file), ErrConfigMismatch);
    EXPECT_EQ(velk::test::design("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 1024);
}

TEST_F(NerrowConfigTest, AKeyOfTheSecondPassMissingEndsTheLoadAfterTheSettersBefore) {
    std::string file = save();
    file = replaced(file, "FG_WIDTH=1024;", "FG_WIDTH=512;", "[Port A]");
    file = replaced(file, "FG_AREATRIGGERMODE=1;\r\n", "", "[Port A]");
    EXPECT_EQ(load(file), ErrConfigMismatch);
    EXPECT_EQ(velk::test::design("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 512);
    EXPECT_EQ(get(sdk::FG_WIDTH), 512);
}

// A generic generator on a general output is saved as the camera's own
// code, which selects the same output when loaded; a camera-control line is
// saved as it was set.
TEST_F(NerrowConfigTest, GeneralOutputsAreSavedAsTheirCodes) {
    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + 3, 1), 0);  // PULSEGEN1
    ASSERT_EQ(set(sdk::FG_TRIGGERCC_SELECT0 + 2, 8), 0);        // NOT_PULSEGEN2
    const std::string file = save();
    EXPECT_EQ(velk::test::keyValue(file, "[Port A]", "FG_TRIGGEROUT_SELECT_GPO_3"), "51");
    EXPECT_EQ(velk::test::keyValue(file, "[Port A]", "FG_TRIGGERCC_SELECT2"), "8");
    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(save(), file);
}

}  // namespace
