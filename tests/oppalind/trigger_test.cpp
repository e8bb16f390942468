// Oppalind's one trigger half in the board's process 1: the outputs take the
// generic pulse generators as the camera's own (A), the defaults leave the
// ten general outputs on their codes, and the queue-status word has the
// camera's three bits only. The family suites test the area trigger.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "oppalind_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::ExportAccess;
using velk::test::OppalindFixture;
using velk::test::Write;
namespace sdk = velk::applets::sdk;

const std::string kTrigger = "Device1_Process1_Trigger_";

class OppalindTriggerTest : public ExportAccess<OppalindFixture> {
protected:
    void SetUp() override {
        ExportAccess<OppalindFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }
};

TEST_F(OppalindTriggerTest, TheDefaultsLeaveTheOutputsOnTheirCodes) {
    const std::int32_t codes[] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};
    for (int output = 0; output < 10; ++output) {
        EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + output), codes[output]) << output;
    }
    const std::string gpo = kTrigger + "TriggerOutput_SelectOutput_Select";
    EXPECT_EQ(velk::test::design(gpo + "1_Select_Select_Value"), 1);
    EXPECT_EQ(velk::test::design(gpo + "1_Polarity_Invert"), 1);
    EXPECT_EQ(velk::test::design(gpo + "4_Select_Select_Value"), 20);
    EXPECT_EQ(get(sdk::FG_TRIGGERCC_SELECT0), 6);
    EXPECT_EQ(velk::test::design(kTrigger + "TriggerOutput_CameraControl0_Select0_Select_Select_Value"), 0);
    EXPECT_EQ(velk::test::design(kTrigger + "TriggerOutput_CameraControl0_Select0_Polarity_Invert"), 1);
}

// A general output keeps the camera's code of a generic generator; a
// camera-control line the value itself. Camera B's generators are no source.
TEST_F(OppalindTriggerTest, OutputsTranslateTheirSource) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        const char* output;
        std::int32_t index, invert, answer;
    };
    const Case cases[] = {
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0 + 2, 2, "SelectOutput_Select2", 2, 0, 52},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0 + 7, 9, "SelectOutput_Select7", 3, 1, 63},
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0 + 1, 22, "SelectFrontOutput_Select1", 10, 1, 22},
        {sdk::FG_TRIGGERCC_SELECT0 + 1, 6, "CameraControl0_Select1", 0, 1, 6},
        {sdk::FG_TRIGGERCC_SELECT0 + 3, 4, "CameraControl0_Select3", 20, 0, 4},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0, 42, "SelectOutput_Select0", 18, 1, 42},
    };
    for (const Case& c : cases) {
        velk_sim_write_clear();
        ASSERT_EQ(set(c.id, c.value), 0) << c.output;
        const std::string output = kTrigger + "TriggerOutput_" + c.output;
        EXPECT_EQ(velk::test::writes(), (std::vector<Write>{velk::test::cq(output + "_Select_Select_Value", 0, c.index),
                                                            velk::test::cq(output + "_Polarity_Invert", 0, c.invert)}));
        EXPECT_EQ(get(c.id), c.answer) << c.output;
    }
    for (std::int32_t refused : {54, 57, 64, 67, 44, -1}) {
        EXPECT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_0, refused), ErrOutOfRange) << refused;
        EXPECT_EQ(set(sdk::FG_TRIGGERCC_SELECT0, refused), ErrOutOfRange) << refused;
    }
}

// Bits 0 to 2 of the queue-status word: exceeded period limits (read only
// where pulses can exceed them), queue full, missing frame.
TEST_F(OppalindTriggerTest, TheQueueStatusBitsAreTheCamerasThree) {
    ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, 2), 0);  // ATM_EXTERNAL
    struct Case {
        std::int64_t status;
        std::int32_t exceeded, missing;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{4, 0, 1}, Case{0x3A, 0, 0}, Case{7, 1, 1}}) {
        ASSERT_EQ(velk_sim_cq_set_int((kTrigger + "Monitoring_ReadQueueStatus_Status").c_str(), c.status), 0);
        EXPECT_EQ(get(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS), c.exceeded) << c.status;
        EXPECT_EQ(get(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE), c.missing) << c.status;
    }
}

}  // namespace
