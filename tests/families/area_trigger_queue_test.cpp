// A trigger-queue mode chosen while a half runs its own generator is only
// stored; the design takes it when the half leaves the generator mode, so
// that the queue the software trigger counts on is the design's queue. A
// switch that would apply a stored rate the generators cannot take fails
// before it writes anything.
#include <cstdint>
#include <string>
#include <vector>

#include "area_trigger_fixture.h"

namespace {

using velk::test::AreaTriggerFixture;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kGenerator = 1;
constexpr std::int32_t kExternal = 2;
constexpr std::int32_t kSoftware = 4;

class TriggerQueueFamily : public AreaTriggerFixture {
protected:
    static std::string half(std::uint32_t port, const std::string& rest) {
        return "TriggerCam" + std::to_string(port) + "_Generators_" + rest;
    }
    // The design's queue words of a half: enable and full value.
    static std::vector<std::int64_t> queueWords(std::uint32_t port) {
        return {cq(half(port, "Queue_QueueEnabled_Select")), cq(half(port, "Queue_QueueFullValue_Number"))};
    }
};

TEST_P(TriggerQueueFamily, LeavingTheGeneratorModeWritesTheQueueChosenThere) {
    const std::vector<std::int64_t> on = {1, 2040};
    const std::vector<std::int64_t> off = {0, 1};
    struct Case {
        std::int32_t state;  // the trigger state while the mode changes
        std::int32_t leaveTo;
    };
    const Case cases[] = {{0, kSoftware}, {0, kExternal}, {2, kSoftware}, {1, kExternal}};
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE("port " + std::to_string(port) + ", state " + std::to_string(c.state) + ", to mode " +
                         std::to_string(c.leaveTo));
            ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kGenerator, port), 0);
            ASSERT_EQ(set(sdk::FG_TRIGGERSTATE, c.state, port), 0);
            const std::vector<std::int64_t> before = queueWords(port);

            // Switched on in the generator mode: kept, not written.
            ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1, port), 0);
            EXPECT_EQ(queueWords(port), before);
            ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, c.leaveTo, port), 0);
            EXPECT_EQ(queueWords(port), on);
            EXPECT_EQ(get(sdk::FG_TRIGGERQUEUE_MODE, port), 1);

            // Back in the generator mode and switched off there: the next
            // mode takes the queue off again.
            ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kGenerator, port), 0);
            ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 0, port), 0);
            EXPECT_EQ(queueWords(port), on);
            ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, c.leaveTo, port), 0);
            EXPECT_EQ(queueWords(port), off);
        }
    }
}

// Leaving the generator mode with the queue the design already holds adds
// no queue words to the mode's own sequence.
TEST_P(TriggerQueueFamily, AQueueTheDesignHoldsIsNotWrittenAgain) {
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kSoftware, port), 0);
        ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1, port), 0);
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kGenerator, port), 0);
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kSoftware, port), 0);
        for (const std::string& line : writes(port)) {
            EXPECT_EQ(line.find("Generators_Queue_"), std::string::npos) << line;
        }
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kGenerator, port), 0);
        ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 0, port), 0);
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kSoftware, port), 0);
        EXPECT_EQ(queueWords(port), (std::vector<std::int64_t>{0, 1}));
    }
}

// A stored frame rate the generators cannot take (a file's value the rate
// setter refused) fails a switch that would apply it before anything is
// written: the queue's period on leaving the generator mode, the start of
// the generators; a repaired rate lets both through.
TEST_P(TriggerQueueFamily, ARefusedRateFailsTheSwitchBeforeAnyWrite) {
    const std::uint32_t port = lastPort();
    const std::string section = std::string("[Port ") + char('A' + port) + "]";
    ASSERT_EQ(loadWithKey(section, "FG_TRIGGER_FRAMESPERSECOND", "nan"), 0);
    ASSERT_EQ(set(sdk::FG_TRIGGERSTATE, 2, port), 0);
    ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kGenerator, port), 0);
    ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1, port), 0);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, kSoftware, port), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_AREATRIGGERMODE, port), kGenerator);
    ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 0, port), 0);
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, kSoftware, port), 0);  // stopped: nothing to start
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 0, port), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_TRIGGERSTATE, port), 2);
    EXPECT_EQ(writes(port), std::vector<std::string>{});

    ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kGenerator, port), 0);
    ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 8.0, port), 0);
    ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1, port), 0);
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, kSoftware, port), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 0, port), 0);
    EXPECT_EQ(queueWords(port), (std::vector<std::int64_t>{1, 2040}));
}

VELK_FAMILY_SUITE(TriggerQueueFamily, areaTrigger);

}  // namespace
