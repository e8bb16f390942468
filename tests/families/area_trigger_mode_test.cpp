// The area trigger's mode machine through the exports: the writes of every
// transition among the modes and states, camera B's synchronized mode, the
// access flags of the trigger parameters, and what a failed transition
// leaves behind.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "area_trigger_fixture.h"

namespace {

using velk::test::AreaTriggerFixture;
using Lines = std::vector<std::string>;
namespace sdk = velk::applets::sdk;

// The writes of the machine's step words, as camera A's half makes them
// (the period is that of the default 8 Hz).
Lines expand(const std::string& steps) {
    // Every name carries TriggerCam0, as camera A's half writes it; check hands the result to
    // forPort together with the port under test before it compares.
    const std::string clear = "TriggerCam0_PulseFormGenerators_Clear_Mode=";
    const std::string external = "TriggerCam0_TriggerMode_SelectExternal_Select=";
    const std::string enable = "TriggerCam0_PulseFormGenerators_Enable_Select=";
    const std::string queuePulse = "TriggerCam0_Generators_ClearQueuePulse_Mode=";
    const std::string period = "TriggerCam0_Generators_Generator_MinimumPeriod_Number=15624990";
    // The restart pair resets the missing-frame monitor and then writes the clear mode 2. The word
    // "restart" uses it, and so does the tail of "queued", which is why it is built once here.
    const Lines restart = {"Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode=2", clear + "2"};
    Lines lines;
    std::istringstream words(steps);
    // Words are split on whitespace, so an empty steps string gives no lines. The cases that
    // expect no writes are written that way.
    for (std::string word; words >> word;) {
        // The word's last character is the value written. For example, "clear1" gives the clear
        // name followed by 1, and "clear0" gives it followed by 0.
        if (word == "clear1" || word == "clear0") {
            lines.push_back(clear + word.back());
        } else if (word == "external1" || word == "external0") {
            lines.push_back(external + word.back());
        } else if (word == "enable1" || word == "enable0") {
            lines.push_back(enable + word.back());
        } else if (word == "slave1" || word == "slave0") {
            // Slave words name camera B (TriggerCam1). Only the synchronized-mode cases use them,
            // and those cases run check on port 1.
            lines.push_back(std::string("TriggerCam1_Synchronize_SlaveMode_Select=") + word.back());
        } else if (word == "restart") {
            lines.insert(lines.end(), restart.begin(), restart.end());
        } else if (word == "start" || word == "queued") {
            const bool queued = word == "queued";
            if (queued) lines.push_back("TriggerCam0_Downscale_Clear_Mode=2");
            lines.insert(lines.end(), {queuePulse + "1", std::string("TriggerCam0_Generators_EnableQueue_Select=") +
                                                             (queued ? "1" : "0"),
                                       period, enable + "1", queuePulse + "0"});
            if (queued) {
                lines.push_back("TriggerCam0_Generators_ClearDownscale_Mode=2");
                lines.insert(lines.end(), restart.begin(), restart.end());
                lines.push_back(clear + "0");
            }
        } else if (word == "stop") {
            // A stop is only the queue pulse 1 line. Unlike "start", it does not write queue pulse
            // 0 afterwards.
            lines.push_back(queuePulse + "1");
        } else {
            // An unknown word marks the test failed but expansion goes on. The comparison in check
            // then usually fails as well, naming the case.
            ADD_FAILURE() << "unknown step " << word;
        }
    }
    return lines;
}

class AreaTriggerModeFamily : public AreaTriggerFixture {
protected:
    // Brings a half to (mode, state) from the stopped generator the defaults
    // leave, and forgets the writes on the way.
    void reach(std::uint32_t port, std::int32_t mode, std::int32_t state) {
        // Earlier writes are dropped before the half is moved. Setting state 2 first means the
        // mode is always changed while stopped, whatever the previous case left behind.
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_TRIGGERSTATE, 2, port), 0);
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, mode, port), 0);
        ASSERT_EQ(set(sdk::FG_TRIGGERSTATE, state, port), 0);
        // Reading the writes here takes the writes of reach itself. What check compares afterwards
        // is then only the transition under test.
        writes(port);
    }

    // One transition: start from mode/state, change id to the value to, and expect exactly the
    // writes that steps expands to.
    struct Case {
        std::int32_t mode;
        std::int32_t state;
        std::int32_t id;  // sdk::FG_AREATRIGGERMODE or sdk::FG_TRIGGERSTATE: which one changes
        std::int32_t to;
        const char* steps;
    };

    void check(std::uint32_t port, const Case& c) {
        reach(port, c.mode, c.state);
        EXPECT_EQ(set(c.id, c.to, port), 0);
        // The failure message names the port, the starting mode and state, and which parameter
        // moved. One table can hold many cases, so this identifies the failing one.
        EXPECT_EQ(writes(port), forPort(port, expand(c.steps)))
            << "port " << port << ", mode " << c.mode << " state " << c.state << ": "
            << (c.id == sdk::FG_AREATRIGGERMODE ? "mode" : "state") << " to " << c.to;
        // The new value reads back even when the transition writes nothing, as in the stopped
        // cases and the case where the value is already set.
        EXPECT_EQ(get(c.id, port), c.to);
    }
};

TEST_P(AreaTriggerModeFamily, ModeChangesWriteTheirSequence) {
    const Case cases[] = {
        // While active.
        {1, 0, sdk::FG_AREATRIGGERMODE, 2, "clear1 queued external1"},
        {1, 0, sdk::FG_AREATRIGGERMODE, 4, "clear1 queued"},
        {2, 0, sdk::FG_AREATRIGGERMODE, 1, "external0 clear1 restart clear0 start"},
        {2, 0, sdk::FG_AREATRIGGERMODE, 4, "external0 clear1 queued"},
        {4, 0, sdk::FG_AREATRIGGERMODE, 1, "clear1 restart clear0 start"},
        {4, 0, sdk::FG_AREATRIGGERMODE, 2, "clear1 queued external1"},
        // While stopped only a return to the generator writes: it stops.
        {2, 1, sdk::FG_AREATRIGGERMODE, 1, "stop"},
        {4, 2, sdk::FG_AREATRIGGERMODE, 1, "stop"},
        {1, 1, sdk::FG_AREATRIGGERMODE, 2, ""},
        {1, 2, sdk::FG_AREATRIGGERMODE, 4, ""},
        {2, 2, sdk::FG_AREATRIGGERMODE, 4, ""},
        {4, 1, sdk::FG_AREATRIGGERMODE, 2, ""},
        // The value already set.
        {2, 0, sdk::FG_AREATRIGGERMODE, 2, ""},
    };
    // Every case runs on every port in turn. The next case's reach starts from whatever the
    // previous case left.
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) check(port, c);
    }
}

TEST_P(AreaTriggerModeFamily, StateChangesWriteTheirSequence) {
    // For example, the first case expands to the clear 1 line followed by the queue pulse 1 line
    // of a stop.
    const Case cases[] = {
        {1, 0, sdk::FG_TRIGGERSTATE, 1, "clear1 stop"},
        {1, 0, sdk::FG_TRIGGERSTATE, 2, "stop"},
        {1, 1, sdk::FG_TRIGGERSTATE, 0, "restart clear0 start"},
        {1, 2, sdk::FG_TRIGGERSTATE, 0, "restart start"},  // the synchronous stop set no clear
        {1, 2, sdk::FG_TRIGGERSTATE, 1, "clear1"},
        {1, 1, sdk::FG_TRIGGERSTATE, 2, ""},
        {2, 0, sdk::FG_TRIGGERSTATE, 1, "clear1 external0"},
        {2, 0, sdk::FG_TRIGGERSTATE, 2, "external0"},
        {2, 1, sdk::FG_TRIGGERSTATE, 0, "queued external1"},
        {2, 2, sdk::FG_TRIGGERSTATE, 0, "clear1 queued external1"},
        {2, 2, sdk::FG_TRIGGERSTATE, 1, "clear1"},
        {2, 1, sdk::FG_TRIGGERSTATE, 2, ""},
        {4, 0, sdk::FG_TRIGGERSTATE, 1, "clear1"},
        {4, 0, sdk::FG_TRIGGERSTATE, 2, ""},
        {4, 1, sdk::FG_TRIGGERSTATE, 0, "queued"},
        {4, 2, sdk::FG_TRIGGERSTATE, 0, "clear1 queued"},
        {4, 2, sdk::FG_TRIGGERSTATE, 1, "clear1"},
        {4, 1, sdk::FG_TRIGGERSTATE, 2, ""},
        {4, 0, sdk::FG_TRIGGERSTATE, 0, ""},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) check(port, c);
    }
}

// Without a camera B there is no synchronized mode: it is refused in every
// mode and state, and nothing is written.
TEST_P(AreaTriggerModeFamily, OneCameraHasNoSynchronizedMode) {
    // With camera B present, mode 3 is allowed on port 1, so the refusal checked here only holds
    // for a single port.
    if (ports().size() > 1) GTEST_SKIP() << "camera B follows camera A";
    for (std::int32_t mode : {1, 2, 4}) {
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, mode), 0) << mode;
        // The writes of the mode set are taken here, so the comparison on the next lines sees only
        // what the refused 3 wrote.
        writes(0);
        EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, 3), ErrOutOfRange) << mode;
        EXPECT_EQ(writes(0), std::vector<std::string>{}) << mode;
        // The refusal leaves the mode set before it in place.
        EXPECT_EQ(get(sdk::FG_AREATRIGGERMODE), mode);
    }
}

TEST_P(AreaTriggerModeFamily, CameraBFollowsCameraAInTheSynchronizedMode) {
    if (ports().size() < 2) GTEST_SKIP() << "no camera B";
    const Case cases[] = {
        {1, 0, sdk::FG_AREATRIGGERMODE, 3, "clear1 slave1 restart clear0 enable1"},
        {2, 0, sdk::FG_AREATRIGGERMODE, 3, "external0 clear1 slave1 restart clear0 enable1"},
        {4, 0, sdk::FG_AREATRIGGERMODE, 3, "clear1 slave1 restart clear0 enable1"},
        {2, 1, sdk::FG_AREATRIGGERMODE, 3, "slave1 enable0"},
        {4, 2, sdk::FG_AREATRIGGERMODE, 3, "clear1 slave1 enable0"},
        {3, 0, sdk::FG_AREATRIGGERMODE, 1, "clear1 slave0 restart clear0 start"},
        {3, 0, sdk::FG_AREATRIGGERMODE, 2, "clear1 slave0 queued external1"},
        {3, 0, sdk::FG_AREATRIGGERMODE, 4, "clear1 slave0 queued"},
        {3, 0, sdk::FG_TRIGGERSTATE, 1, "clear1 enable0"},
        {3, 0, sdk::FG_TRIGGERSTATE, 2, "enable0"},
        {3, 1, sdk::FG_TRIGGERSTATE, 0, "restart clear0 enable1"},
        {3, 2, sdk::FG_TRIGGERSTATE, 0, "clear1 restart clear0 enable1"},
        {3, 2, sdk::FG_TRIGGERSTATE, 1, "clear1"},
        {3, 1, sdk::FG_TRIGGERSTATE, 2, ""},
    };
    // The cases run on port 1 alone. Camera A never takes mode 3, as the refusal after the loop
    // shows.
    for (const Case& c : cases) check(1, c);

    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, 3, 0), ErrOutOfRange);
    for (std::uint32_t port : ports()) {
        EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, 5, port), ErrOutOfRange);
        EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, -1, port), ErrOutOfRange);
        EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 3, port), ErrOutOfRange);
    }
    // None of the refused values, on any port, left a write on port 0.
    EXPECT_EQ(writes(0), Lines{});
}

// Leaving the synchronized mode while stopped releases camera B at once:
// no later activation in another mode would.
TEST_P(AreaTriggerModeFamily, LeavingTheSynchronizedModeWhileStoppedReleasesCameraB) {
    if (ports().size() < 2) GTEST_SKIP() << "no camera B";
    for (std::int32_t state : {1, 2}) {
        for (std::int32_t mode : {1, 2, 4}) {
            // From either stopped state, leaving mode 3 for any other mode writes only slave 0,
            // and the design's slave select reads 0 right afterwards.
            check(1, {3, state, sdk::FG_AREATRIGGERMODE, mode, "slave0"});
            EXPECT_EQ(cq("TriggerCam1_Synchronize_SlaveMode_Select"), 0);
        }
    }
    // After the same release, activating in mode 1 writes the plain generator restart with no
    // slave 0. The release is therefore already done by the time of the mode change.
    reach(1, 3, 1);
    ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, 1, 1), 0);
    writes(1);
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 0, 1), 0);
    EXPECT_EQ(writes(1), forPort(1, expand("restart clear0 start")));
}

// The software trigger is read-only in the external mode; every transition
// sets the trigger parameters read-write first.
TEST_P(AreaTriggerModeFamily, TheSoftwareTriggerIsReadOnlyInTheExternalMode) {
    for (std::uint32_t port : ports()) {
        const ParameterInfoNode* send = node(port, "FG_SENDSOFTWARETRIGGER");
        const ParameterInfoNode* rate = node(port, "FG_TRIGGER_FRAMESPERSECOND");
        ASSERT_NE(send, nullptr);
        ASSERT_NE(rate, nullptr);
        reach(port, 1, 0);
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, 2, port), 0);
        // In the external mode the send node's access flags are 1, while the frame-rate node's
        // remain 7.
        EXPECT_EQ(send->accessFlags, 1);
        EXPECT_EQ(rate->accessFlags, 7);
        // Stopping inside the external mode leaves the send node at 1. The change to mode 4 that
        // follows sets it back to 7.
        ASSERT_EQ(set(sdk::FG_TRIGGERSTATE, 2, port), 0);
        EXPECT_EQ(send->accessFlags, 1);
        ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, 4, port), 0);
        EXPECT_EQ(send->accessFlags, 7);
    }
    // Port 0's node is read again after every port has run, so the other halves' transitions did
    // not change it.
    EXPECT_EQ(node(0, "FG_SENDSOFTWARETRIGGER")->accessFlags, 7);
}

// A write refused mid-way: the writes before it stay, the old state comes
// back, and the next transition starts from it.
TEST_P(AreaTriggerModeFamily, AFailedTransitionRestoresTheOldState) {
    for (std::uint32_t port : ports()) {
        // Activating from mode 2, state 2 writes "clear1 queued external1".
        reach(port, 2, 2);
        const std::string enable =
            velk::test::boardTrigger() + "TriggerCam" + std::to_string(port) + "_PulseFormGenerators_Enable_Select";
        // The injected failure makes the write of this half's enable return -7777.
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(enable.c_str()), 0, 1, -7777);
        EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 0, port), -7777);
        EXPECT_EQ(get(sdk::FG_TRIGGERSTATE, port), 2);
        const Lines all = forPort(port, expand("clear1 queued external1"));
        // The first six lines are clear 1, the downscale clear, queue pulse 1, EnableQueue, the
        // period and enable 1. The sixth is the refused one, reported with the suffix added below.
        Lines before(all.begin(), all.begin() + 6);  // up to the refused enable
        before.back() += " refused -7777";
        EXPECT_EQ(writes(port), before);
        // The retry starts from the restored state 2, so it writes the full sequence again.
        EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 0, port), 0);
        EXPECT_EQ(writes(port), all);
    }
}

// Activation applies the stored frame rate again: at the lowest rate it
// neither fails nor moves.
TEST_P(AreaTriggerModeFamily, ActivationAppliesTheStoredFrameRate) {
    for (std::uint32_t port : ports()) {
        velk_sim_write_clear();
        // The frame rate is set while the half is stopped, and its writes are taken on the next
        // line.
        ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337, port), 0);
        writes(port);
        EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 0, port), 0);
        EXPECT_EQ(cq(std::string("TriggerCam") + std::to_string(port) + "_Generators_Generator_MinimumPeriod_Number"),
                  4294967287);
        writes(port);
        // Stopping and activating again applies the stored rate a second time, and the period
        // stays where the first activation put it.
        EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 1, port), 0);
        EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 0, port), 0);
        EXPECT_EQ(cq(std::string("TriggerCam") + std::to_string(port) + "_Generators_Generator_MinimumPeriod_Number"),
                  4294967287);
        // The expected rate is the set rate passed through this chain of products and quotients.
        // EXPECT_EQ compares against the exact double that the chain yields.
        EXPECT_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, port),
                  1.0 / ((1.0 / ((0.0291038304567337 * 8) * 1e-9)) * 8 * 1e-9));
    }
}

// TEST_P tests run only once instantiated. This macro is given the fixture and areaTrigger.
VELK_FAMILY_SUITE(AreaTriggerModeFamily, areaTrigger);

}  // namespace
