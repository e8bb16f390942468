// Software trigger requests and the trigger queue of both halves through the
// exports: the checks of a request and its pulses, the busy flag and fill
// levels read from the design, the queue mode and the event thresholds.
#include <cstdint>
#include <string>
#include <vector>

#include "area_trigger_fixture.h"

namespace {

using velk::test::AreaTriggerFixture;
using Lines = std::vector<std::string>;
namespace sdk = velk::applets::sdk;

std::string half(std::uint32_t port, const std::string& rest) {
    return "TriggerCam" + std::to_string(port) + "_" + rest;
}

class SoftwareTriggerFamily : public AreaTriggerFixture {
protected:
    void reach(std::uint32_t port, std::int32_t mode, std::int32_t state) {
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_TRIGGERSTATE, 2, port), 0);
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, mode, port), 0);
        ASSERT_EQ(set(sdk::FG_TRIGGERSTATE, state, port), 0);
        writes(port);
    }
};

TEST_P(SoftwareTriggerFamily, ARequestSendsItsPulsesOneByOne) {
    for (std::uint32_t port : ports()) {
        reach(port, 4, 0);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1, port), 0);
        EXPECT_EQ(writes(port), forPort(port, {"TriggerCam0_TriggerMode_SoftwareTrigger_Mode=2"}));
        // Without the queue one pulse at a time, checked before the mode.
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 0, port), ErrOutOfRange);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 2, port), ErrOutOfRange);

        ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1, port), 0);
        writes(port);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 2040, port), 0);
        const Lines pulses = writes(port);
        EXPECT_EQ(pulses.size(), 2040u);
        EXPECT_EQ(pulses.back(), half(port, "TriggerMode_SoftwareTrigger_Mode=2"));
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 2041, port), ErrOutOfRange);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 0, port), ErrOutOfRange);
        EXPECT_EQ(get(sdk::FG_SENDSOFTWARETRIGGER, port), 2040);
    }
}

// Outside the software mode, or stopped, nothing is sent and the last
// count stays; without the queue a pending pulse refuses the next.
TEST_P(SoftwareTriggerFamily, ARequestNeedsTheActiveSoftwareModeAndAFreeGenerator) {
    for (std::uint32_t port : ports()) {
        const std::string status = half(port, "Generators_Generator_MaximumReached_Status");
        const std::string queued = half(port, "Generators_QueueValue_Status");
        reach(port, 1, 0);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1, port), ErrNotSoftwareTrigger);
        reach(port, 2, 0);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1, port), ErrNotSoftwareTrigger);
        reach(port, 4, 2);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1, port), ErrTriggerNotActive);
        reach(port, 4, 0);
        setCq(status, 0);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1, port), ErrTriggerBusy);
        EXPECT_EQ(writes(port), Lines{});
        // With the queue the busy state is not asked.
        ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1, port), 0);
        writes(port);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 3, port), 0);
        EXPECT_EQ(writes(port).size(), 3u);
        ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 0, port), 0);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1, port), ErrTriggerBusy);
        EXPECT_EQ(get(sdk::FG_SENDSOFTWARETRIGGER, port), 3);
        setCq(status, 1);
        setCq(queued, 0);
    }
}

TEST_P(SoftwareTriggerFamily, TheBusyFlagNeedsAnIdleGeneratorAndAnEmptyQueue) {
    struct Case {
        std::int64_t status;
        std::int64_t queued;
        std::int32_t busy;
    };
    const Case cases[] = {{1, 0, 0}, {0, 0, 1}, {1, 3, 1}, {0, 3, 1}};
    for (std::uint32_t port : ports()) {
        reach(port, 4, 0);
        for (const Case& c : cases) {
            setCq(half(port, "Generators_Generator_MaximumReached_Status"), c.status);
            setCq(half(port, "Generators_QueueValue_Status"), c.queued);
            EXPECT_EQ(get(sdk::FG_SOFTWARETRIGGER_IS_BUSY, port), c.busy)
                << c.status << "/" << c.queued << " on port " << port;
        }
        // Outside the software mode the design is not asked.
        reach(port, 2, 0);
        const std::string status =
            velk::test::boardTrigger() + half(port, "Generators_Generator_MaximumReached_Status");
        velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(status.c_str()), 0, -1, -7777);
        EXPECT_EQ(get(sdk::FG_SOFTWARETRIGGER_IS_BUSY, port), 0);
        reach(port, 4, 0);
        std::int32_t busy = 0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_SOFTWARETRIGGER_IS_BUSY, &busy, port, FG_VALUE_TYPE_INT32),
                  -7777);
        velk_sim_clear_failures();
    }
}

TEST_P(SoftwareTriggerFamily, TheQueueFillLevelComesFromTheQueueStatus) {
    struct Case {
        std::int32_t mode;
        std::int32_t state;
        bool full;
        std::int64_t queued;
        std::int64_t status;
        std::int32_t level;
    };
    const Case cases[] = {
        {4, 0, true, 7, 1, 2040},  // full whatever the queue value
        {2, 2, false, 7, 1, 7},
        {4, 0, false, 0, 0, 1},  // the pulse still inside the generator's period
        {4, 0, false, 0, 1, 0},
        {1, 0, true, 7, 0, 0},  // no queue in these
        {4, 1, true, 7, 0, 0},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            reach(port, c.mode, c.state);
            // The other camera's full bit must not count.
            setCq("Monitoring_ReadQueueStatus_Status", c.full ? (port == 0 ? 0x02 : 0x10) : (port == 0 ? 0x10 : 0x02));
            setCq(half(port, "Generators_QueueValue_Status"), c.queued);
            setCq(half(port, "Generators_Generator_MaximumReached_Status"), c.status);
            EXPECT_EQ(get(sdk::FG_TRIGGERQUEUE_FILLLEVEL, port), c.level)
                << "mode " << c.mode << " state " << c.state << " on port " << port;
        }
    }
    if (ports().size() < 2) return;  // no synchronized mode
    reach(1, 3, 0);
    EXPECT_EQ(get(sdk::FG_TRIGGERQUEUE_FILLLEVEL, 1), 0);
}

// In pulses: the queued triggers times the pulses of each, in the software mode only.
TEST_P(SoftwareTriggerFamily, TheSoftwareFillLevelCountsPulses) {
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 3, port), 0);
        setCq(half(port, "Generators_QueueValue_Status"), 5);
        reach(port, 4, 0);
        EXPECT_EQ(get(sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, port), 15);
        reach(port, 2, 0);
        EXPECT_EQ(get(sdk::FG_TRIGGERQUEUE_FILLLEVEL, port), 5);
        EXPECT_EQ(get(sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, port), 0);
    }
}

// Outside the generator mode the queue mode writes the queue at once, and
// the software trigger's largest count follows it in the tree.
TEST_P(SoftwareTriggerFamily, TheQueueModeSetsTheQueueAndTheLargestRequest) {
    for (std::uint32_t port : ports()) {
        const ParameterInfoNode* send = node(port, "FG_SENDSOFTWARETRIGGER");
        ASSERT_NE(send, nullptr);
        reach(port, 4, 0);
        EXPECT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1, port), 0);
        EXPECT_EQ(writes(port), forPort(port, {"TriggerCam0_Generators_Generator_MinimumPeriod_Number=15624990",
                                               "TriggerCam0_Generators_Queue_QueueFullValue_Number=2040",
                                               "TriggerCam0_Generators_Queue_QueueEnabled_Select=1"}));
        EXPECT_EQ(send->u.int32Range.max, 2040);
        EXPECT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 0, port), 0);
        EXPECT_EQ(writes(port), forPort(port, {"TriggerCam0_Generators_Generator_MinimumPeriod_Number=10",
                                               "TriggerCam0_Generators_Queue_QueueFullValue_Number=1",
                                               "TriggerCam0_Generators_Queue_QueueEnabled_Select=0"}));
        EXPECT_EQ(send->u.int32Range.max, 1);
        EXPECT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 2, port), ErrOutOfRange);

        // The generator mode only keeps the choice.
        reach(port, 1, 0);
        EXPECT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1, port), 0);
        EXPECT_EQ(writes(port), Lines{});
        EXPECT_EQ(get(sdk::FG_TRIGGERQUEUE_MODE, port), 1);
        EXPECT_EQ(send->u.int32Range.max, 2040);
    }
}

TEST_P(SoftwareTriggerFamily, TheEventThresholdsLieWithinTheQueue) {
    for (std::uint32_t port : ports()) {
        EXPECT_EQ(set(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2, port), 0);
        EXPECT_EQ(set(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2047, port),
                  0);  // above the ON threshold: accepted
        EXPECT_EQ(writes(port), forPort(port, {"TriggerCam0_Hysteresis_OnLevel_Number=2",
                                               "TriggerCam0_Hysteresis_OffLevel_Number=2047"}));
        for (std::int32_t refused : {1, 2048, -1, 0}) {
            EXPECT_EQ(set(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, refused, port), ErrOutOfRange);
            EXPECT_EQ(set(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, refused, port), ErrOutOfRange);
        }
        EXPECT_EQ(writes(port), Lines{});
        EXPECT_EQ(get(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, port), 2);
        EXPECT_EQ(get(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, port), 2047);
    }
}

VELK_FAMILY_SUITE(SoftwareTriggerFamily, areaTrigger);

}  // namespace
