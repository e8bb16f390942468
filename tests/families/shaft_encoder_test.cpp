// The shaft encoder through the exports, on both cameras: the filter
// kept while the encoder is off and written when it is switched on, the
// dependents' access flags taken from the switch's own, the B input, the
// compensation counter read from the design, and rollback with and without
// the throw flag.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "line_trigger_fixture.h"

namespace {

using velk::test::cq;
using velk::test::design;
using velk::test::LineTriggerFixture;
using velk::test::trigger;
using velk::test::Write;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kDependents[] = {sdk::FG_SHAFTENCODERMODE, sdk::FG_SHAFTENCODERINSRC,
                                        sdk::FG_SHAFTENCODERLEADING, sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE,
                                        sdk::FG_SHAFTENCODER_COMPENSATION_COUNT};

constexpr std::int32_t kGrabberControlled = 1;
constexpr std::int32_t kAsyncTrigger = 2;

std::string line(std::uint32_t process, const std::string& rest) { return trigger(process, "Trigger_" + rest); }

class ShaftEncoderFamily : public LineTriggerFixture {
protected:
    void expectDependents(std::int32_t flags, std::uint32_t port) {
        for (std::int32_t id : kDependents) {
            EXPECT_EQ(access(id, port), flags) << "id " << id << " port " << port;
        }
    }
};

// One design code holds on/off and the filter: a filter set while off is
// kept and written when the encoder is switched on.
TEST_P(ShaftEncoderFamily, TheFilterIsKeptWhileOffAndWrittenWhenSwitchedOn) {
    for (std::uint32_t port : ports()) {
        const std::string abMode = line(port, "EncoderABMode");
        ASSERT_EQ(set(sdk::FG_SHAFTENCODERMODE, 3, port), 0);
        EXPECT_TRUE(writes().empty());
        EXPECT_EQ(get(sdk::FG_SHAFTENCODERMODE, port), 3);
        EXPECT_EQ(design(abMode), 0);

        ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 1, port), 0);
        ASSERT_EQ(set(sdk::FG_SHAFTENCODERMODE, 2, port), 0);
        ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 0, port), 0);
        EXPECT_EQ(writes(), (std::vector<Write>{cq(abMode, port, 3), cq(abMode, port, 2),
                                                    cq(abMode, port, 0)}));
        EXPECT_EQ(get(sdk::FG_SHAFTENCODERON, port), 0);
        EXPECT_EQ(get(sdk::FG_SHAFTENCODERMODE, port), 2);
    }
    const std::pair<std::int32_t, std::int32_t> refused[] = {{sdk::FG_SHAFTENCODERMODE, 0},
                                                             {sdk::FG_SHAFTENCODERMODE, 4},
                                                             {sdk::FG_SHAFTENCODERON, 2},
                                                             {sdk::FG_SHAFTENCODERON, -1}};
    for (const auto& [id, value] : refused) {
        EXPECT_EQ(set(id, value, 0), ErrOutOfRange) << id << " " << value;
    }
    EXPECT_TRUE(writes().empty());
}

// Switched on, the dependents get the switch's own flag, which the line
// trigger mode sets (read only in grabber-controlled modes); switched off,
// they are read only whatever the mode.
TEST_P(ShaftEncoderFamily, TheDependentsTakeTheSwitchsFlagWhenOnAndAreReadOnlyWhenOff) {
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 1, lastPort()), 0);
    expectDependents(1, lastPort());
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kAsyncTrigger, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 0, lastPort()), 0);
    expectDependents(1, lastPort());
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 1, lastPort()), 0);
    expectDependents(7, lastPort());
    if (twoCameras()) {
        expectDependents(1, 0);
    }
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 0, lastPort()), 0);
    expectDependents(1, lastPort());
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kGrabberControlled, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 1, lastPort()), 0);
    expectDependents(1, lastPort());
}

TEST_P(ShaftEncoderFamily, ThePlainParametersWriteTheirValue) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::vector<std::pair<std::string, std::int64_t>> written;
    };
    const std::vector<Case> cases = {
        {sdk::FG_SHAFTENCODERINSRC,
         19,
         {{"Trigger_LineTrgInSourceB", 1}, {"InputSignal_LineTrgInSourceB_Input_Select", 11}}},
        {sdk::FG_SHAFTENCODERINSRC,
         0,
         {{"Trigger_LineTrgInSourceB", 1}, {"InputSignal_LineTrgInSourceB_Input_Select", 0}}},
        {sdk::FG_SHAFTENCODERLEADING, 1, {{"Trigger_EncoderABLead", 1}}},
        {sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, 0, {{"Trigger_EncoderCompensation", 0}}},
        {sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 1048575, {{"Trigger_EncoderCompensationCount", 1048575}}},
        {sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, {{"Trigger_EncoderCompensationCount", 0}}},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            ASSERT_EQ(set(c.id, c.value, port), 0) << c.id << " " << c.value;
            std::vector<Write> expected;
            for (const auto& [name, value] : c.written) expected.push_back(cq(trigger(port, name), port, value));
            EXPECT_EQ(writes(), expected) << c.id << " " << c.value;
            if (c.id != sdk::FG_SHAFTENCODER_COMPENSATION_COUNT) {
                EXPECT_EQ(get(c.id, port), c.value);
            }
        }
    }
    const std::pair<std::int32_t, std::int32_t> refused[] = {
        {sdk::FG_SHAFTENCODERINSRC, 8},
        {sdk::FG_SHAFTENCODERINSRC, -1},
        {sdk::FG_SHAFTENCODERLEADING, 2},
        {sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, 2},
        {sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 1048576},
        {sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, -1},
    };
    for (const auto& [id, value] : refused) {
        EXPECT_EQ(set(id, value, lastPort()), ErrOutOfRange) << id << " " << value;
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(sdk::FG_SHAFTENCODERINSRC, lastPort()), 0);
}

// The counter moves by itself: its getter answers what each camera's design
// holds, not the last value set, and passes a failure of the read on.
TEST_P(ShaftEncoderFamily, TheCompensationCountIsReadFromTheDesign) {
    ASSERT_EQ(set(sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 100, lastPort()), 0);
    ASSERT_EQ(velk_sim_cq_set_int(line(lastPort(), "EncoderCompensationCount").c_str(), 4321), 0);
    EXPECT_EQ(get(sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, lastPort()), 4321);
    if (twoCameras()) {
        ASSERT_EQ(velk_sim_cq_set_int(line(0, "EncoderCompensationCount").c_str(), 17), 0);
        EXPECT_EQ(get(sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, lastPort()), 4321);
        EXPECT_EQ(get(sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0), 17);
    }

    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(line(lastPort(), "EncoderCompensationCount").c_str()),
                            0, 1, -33);
    std::int32_t value = 0;
    EXPECT_EQ(
        api.Fg_getParameterWithType(&cell, sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, &value, lastPort(), FG_VALUE_TYPE_INT32),
        -33);
    EXPECT_EQ(
        api.Fg_getParameterWithType(&cell, sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, nullptr, lastPort(), FG_VALUE_TYPE_INT32),
        ErrBadArgument);
}

// A refused switch leaves shadow and flags as they were; the B source's
// first write is put back when the second fails.
TEST_P(ShaftEncoderFamily, AFailedWriteRestoresTheShadowAndLeavesTheFlags) {
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kAsyncTrigger, lastPort()), 0);
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(line(lastPort(), "EncoderABMode").c_str()), 0, 1, -55);
    EXPECT_EQ(set(sdk::FG_SHAFTENCODERON, 1, lastPort()), -55);
    EXPECT_EQ(get(sdk::FG_SHAFTENCODERON, lastPort()), 0);
    expectDependents(1, lastPort());

    const std::string select = trigger(lastPort(), "InputSignal_LineTrgInSourceB_Input_Select");
    ASSERT_EQ(velk_sim_cq_set_int(line(lastPort(), "LineTrgInSourceB").c_str(), 0), 0);
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(select.c_str()), 0, 1, -56);
    EXPECT_EQ(set(sdk::FG_SHAFTENCODERINSRC, 5, lastPort()), -56);
    EXPECT_EQ(get(sdk::FG_SHAFTENCODERINSRC, lastPort()), 2);
    EXPECT_EQ(design(line(lastPort(), "LineTrgInSourceB")), 0);
}

// Without the throw flag (the defaults at start-up) a failing switch is not
// reported, and its flags stay as the tree was built.
TEST_P(ShaftEncoderFamily, FailuresDuringTheDefaultsAreSilent) {
    // Ids are known while a design is loaded, and the same in every run.
    const std::int32_t failing = velk_sim_cq_id(line(lastPort(), "EncoderABMode").c_str());
    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    velk_sim_reset();
    velk_sim_inject_failure("Fg_setParameterWithType", failing, 0, -1, -55);
    EXPECT_EQ(open(0), 0);
    EXPECT_EQ(get(sdk::FG_SHAFTENCODERON, lastPort()), 0);
    expectDependents(7, lastPort());
    if (twoCameras()) {
        expectDependents(1, 0);
    }
}

VELK_FAMILY_SUITE(ShaftEncoderFamily, lineTrigger);

}  // namespace
