// What Morvisk's one-camera layout makes of the line-scan trigger and I/O
// families: the line trigger in the camera's process 0 with the board's
// debounce prescale in process 1, and the I/O block in process 1 with the
// one camera's signals only (19 output sources, 23 observed ones).
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "morvisk_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::ExportAccess;
using velk::test::MorviskFixture;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kLow = 0;
constexpr std::int32_t kHigh = 1;

class MorviskIoTest : public ExportAccess<MorviskFixture> {
protected:
    void SetUp() override {
        MorviskFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
    // The writes since the last look, named after the design process `process`.
    static std::vector<std::string> takeWrites(std::uint32_t process) {
        std::vector<std::string> out =
            velk::test::writeLines(velk::test::designParameterNames(velk::test::appletDesign("Morvisk")), process);
        velk_sim_write_clear();
        return out;
    }
};

// The line trigger's debounce time goes to the camera's trigger, its
// prescale (24 ns steps) to the board's inputs.
TEST_F(MorviskIoTest, DebouncingWritesTheCameraTimeAndTheBoardsPrescale) {
    ASSERT_EQ(setDouble(sdk::FG_LINETRIGGERDEBOUNCING, 1.0), 0);
    EXPECT_EQ(takeWrites(0), (std::vector<std::string>{"Trigger_Trigger_LineTrgDebouncingTime:5=1",
                                                       "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period=42"}));
    // The modes of one camera: 3 and 4 are none of them.
    for (std::int32_t refused : {3, 4}) EXPECT_EQ(set(sdk::FG_LINETRIGGERMODE, refused), ErrOutOfRange);
    EXPECT_EQ(takeWrites(0), std::vector<std::string>{});
}

// Source and polarity to the design's selector and inversion, for the CC
// lines, the outputs and the observers; a level ignores the polarity. The
// board's process is written with the one camera's DMA index 0.
TEST_F(MorviskIoTest, SourcesTranslateToTheOneCameraSelectors) {
    struct Case {
        std::int32_t sourceId, polarityId, source, polarity;
        const char* rest;
        std::int32_t select, invert;
    };
    const Case cases[] = {
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 5, kLow,
         "OutputMapping_SelectGPO_Select0_", 0, 1},
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 4, kHigh,
         "OutputMapping_SelectGPO_Select0_", 0, 0},
        {sdk::FG_CC2_SOURCE, sdk::FG_CC2_POLARITY, 1071, kLow, "OutputMapping_CamTrigger0_CC2_", 28, 1},
        {sdk::FG_CC2_SOURCE, sdk::FG_CC2_POLARITY, 1071, kHigh, "OutputMapping_CamTrigger0_CC2_", 28, 0},
        {sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, 2008, kHigh,
         "OutputMapping_SelectFrontGPO_Select1_", 5, 0},
        {sdk::FG_TRIGGEROUT_GPO_6_SOURCE, sdk::FG_TRIGGEROUT_GPO_6_POLARITY, 1111, kHigh,
         "OutputMapping_SelectGPO_Select6_", 32, 0},
        {sdk::FG_SIGNAL_ANALYZER_1_SOURCE, sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 2103, kHigh,
         "Analyzer_Analyzer1_Select_", 36, 0},
        {sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, 2001, kLow,
         "Events_SelectCustomSignalEvent0_", 2, 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(set(c.polarityId, c.polarity), 0) << c.rest;
        velk_sim_write_clear();
        ASSERT_EQ(set(c.sourceId, c.source), 0) << c.rest << c.source;
        const std::string rest = std::string("Trigger_") + c.rest;
        EXPECT_EQ(takeWrites(1),
                  (std::vector<std::string>{rest + "SelectSignal_Select=" + std::to_string(c.select) + " dma 0",
                                            rest + "Polarity_Invert=" + std::to_string(c.invert) + " dma 0"}))
            << c.rest << c.source;
        EXPECT_EQ(get(c.sourceId), c.source);
    }
}

// The second camera's signals and the observed-only signals are no output's
// source; nothing is written for a refused one.
TEST_F(MorviskIoTest, SignalsOutsideTheOneCameraRunsAreRefused) {
    const std::pair<std::int32_t, std::int32_t> refused[] = {
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2103}, {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2010},
        {sdk::FG_CC1_SOURCE, 2012},              {sdk::FG_SIGNAL_ANALYZER_0_SOURCE, 2110},
        {sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 2018},
    };
    for (const auto& [id, source] : refused) {
        const std::int32_t before = get(id);
        EXPECT_EQ(set(id, source), ErrOutOfRange) << id << " " << source;
        EXPECT_EQ(get(id), before);
    }
    EXPECT_EQ(takeWrites(1), std::vector<std::string>{});
}

// A failing inversion write: the selector written first stays, the code
// comes back, and the getter keeps answering the source last committed.
TEST_F(MorviskIoTest, AFailedInversionWriteKeepsTheCommittedSource) {
    const std::string invert = "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert";
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(invert.c_str()), 0, 1, -66);
    const std::int32_t before = get(sdk::FG_TRIGGEROUT_GPO_0_SOURCE);
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 1001), -66);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_0_SOURCE), before);
    const std::vector<std::string> log = takeWrites(1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select=21 dma 0");
    velk_sim_clear_failures();
    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 1001), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_0_SOURCE), 1001);
}

// The legacy digital output drives GPO 3 and GPO 7 to levels; -1 stores
// only; a legacy CC code becomes the line's source and polarity.
TEST_F(MorviskIoTest, LegacyOutputsAndCcCodes) {
    ASSERT_EQ(set(sdk::FG_DIGIO_OUTPUT, 2), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_3_SOURCE), 4);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_7_SOURCE), 5);
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_DIGIO_OUTPUT, -1), 0);
    EXPECT_EQ(takeWrites(1), std::vector<std::string>{});
    for (std::int32_t refused : {4, -2}) EXPECT_EQ(set(sdk::FG_DIGIO_OUTPUT, refused), ErrOutOfRange);

    ASSERT_EQ(set(sdk::FG_CCSEL1, 1030), 0);  // CC_NOT_GPI_3
    EXPECT_EQ(get(sdk::FG_CC2_SOURCE), 1031);
    EXPECT_EQ(get(sdk::FG_CC2_POLARITY), kLow);
    EXPECT_EQ(takeWrites(1).size(), 4u);
    ASSERT_EQ(set(sdk::FG_CCSEL1, -1), 0);  // FG_OTHER
    EXPECT_EQ(takeWrites(1), std::vector<std::string>{});
    EXPECT_EQ(get(sdk::FG_CC2_SOURCE), 1031);
}

}  // namespace
