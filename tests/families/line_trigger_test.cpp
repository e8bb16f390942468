// The line trigger and ExSync through the exports, on both cameras:
// what each setter writes (id, DMA index, value type, value, in order), the
// mode's switching of the external input's access, the exposure and delay
// bounds set by the period and the tree maxima that follow it, the shared
// debounce prescale, and rollback with and without the throw flag.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "line_trigger_fixture.h"

namespace {

using velk::test::cq;
using velk::test::cqReal;
using velk::test::design;
using velk::test::designReal;
using velk::test::LineTriggerFixture;
using velk::test::trigger;
using velk::test::Write;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kEncoderDependents[] = {sdk::FG_SHAFTENCODERMODE, sdk::FG_SHAFTENCODERINSRC,
                                               sdk::FG_SHAFTENCODERLEADING, sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE,
                                               sdk::FG_SHAFTENCODER_COMPENSATION_COUNT};
constexpr std::int32_t kExternalInputs[] = {sdk::FG_LINETRIGGERINSRC,      sdk::FG_LINETRIGGERINPOLARITY,
                                            sdk::FG_LINETRIGGERDEBOUNCING, sdk::FG_LINE_DOWNSCALE,
                                            sdk::FG_LINE_DOWNSCALEINIT,    sdk::FG_SHAFTENCODERON};

constexpr std::int32_t kGrabberControlled = 1;
constexpr std::int32_t kAsyncTrigger = 2;
constexpr std::int32_t kGrabberControlledGated = 6;
constexpr std::int32_t kAsyncGated = 5;

std::string line(std::uint32_t process, const std::string& rest) { return trigger(process, "Trigger_" + rest); }
std::string prescale() { return velk::test::boardTrigger() + "Inputs_Debounce8_Prescale_Period"; }

class LineTriggerFamily : public LineTriggerFixture {
protected:
    void expectAccess(std::span<const std::int32_t> ids, std::int32_t flags, std::uint32_t port) {
        for (std::int32_t id : ids) {
            EXPECT_EQ(access(id, port), flags) << "id " << id << " port " << port;
        }
    }
};

// Each mode writes its own code and makes the external input writable only
// when it takes external pulses; with the encoder off its dependents keep
// their flag (read only since the defaults switched it off).
TEST_P(LineTriggerFamily, TheModeWritesItsCodeAndSwitchesTheExternalInputs) {
    struct Case {
        std::int32_t mode;
        std::int64_t code;
        std::int32_t access;
    };
    const Case cases[] = {{kAsyncTrigger, 1, 7},
                          {kGrabberControlled, 0, 1},
                          {kAsyncGated, 3, 7},
                          {kGrabberControlledGated, 2, 1}};
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, c.mode, port), 0) << c.mode;
            EXPECT_EQ(writes(), (std::vector<Write>{cq(line(port, "LineTriggerMode"), port, c.code)}));
            EXPECT_EQ(get(sdk::FG_LINETRIGGERMODE, port), c.mode);
            expectAccess(kExternalInputs, c.access, port);
            expectAccess(kEncoderDependents, 1, port);
        }
    }
    for (std::int32_t refused : {0, 3, 4, 7, -1}) {
        EXPECT_EQ(set(sdk::FG_LINETRIGGERMODE, refused, 0), ErrOutOfRange) << refused;
    }
    EXPECT_EQ(get(sdk::FG_LINETRIGGERMODE, 0), kGrabberControlledGated);
    EXPECT_TRUE(writes().empty());
}

// While the encoder is on the mode also sets its five dependents' flags;
// once it is off they keep the last flag they got.
TEST_P(LineTriggerFamily, WithTheEncoderOnTheModeSwitchesItsDependentsToo) {
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kAsyncTrigger, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 1, lastPort()), 0);
    expectAccess(kEncoderDependents, 7, lastPort());
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kGrabberControlled, lastPort()), 0);
    expectAccess(kExternalInputs, 1, lastPort());
    expectAccess(kEncoderDependents, 1, lastPort());
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kAsyncGated, lastPort()), 0);
    expectAccess(kEncoderDependents, 7, lastPort());
    if (twoCameras()) {
        expectAccess(kEncoderDependents, 1, 0);  // the other camera's encoder is untouched
    }

    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 0, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kAsyncTrigger, lastPort()), 0);
    expectAccess(kExternalInputs, 7, lastPort());
    expectAccess(kEncoderDependents, 1, lastPort());
}

// The exposure may reach the period only while the grabber times the lines,
// and never beyond 2^17 - 1 steps of 0.008 us; both bounds are accepted.
TEST_P(LineTriggerFamily, TheExposureIsBoundByThePeriodInGrabberControlledModes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::int32_t mode;
        double period;
        double exposure;
        bool accepted;
    };
    const Case cases[] = {
        {kGrabberControlled, 100.0, 100.0, true},        {kGrabberControlled, 100.0, 100.001, false},
        {kGrabberControlledGated, 100.0, 100.001, false}, {kAsyncTrigger, 100.0, 1048.568, true},
        {kAsyncGated, 100.0, 1048.568, true},             {kAsyncTrigger, 100.0, 1048.569, false},
        {kGrabberControlled, 2000.0, 1048.568, true},     {kGrabberControlled, 2000.0, 1048.569, false},
        {kGrabberControlled, 200.0, 0.512, true},         {kGrabberControlled, 200.0, 0.511, false},
        {kAsyncTrigger, 200.0, nan, false},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "port " << port << " mode " << c.mode << " period " << c.period
                                            << " exposure " << c.exposure);
            ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, c.mode, port), 0);
            ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, c.period, port), 0);
            ASSERT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 10.0, port), 0);
            writes();
            EXPECT_EQ(setDouble(sdk::FG_LINEEXPOSURE, c.exposure, port), c.accepted ? 0 : ErrOutOfRange);
            if (c.accepted) {
                EXPECT_EQ(writes(), (std::vector<Write>{cqReal(line(port, "ExsyncExposure"), port, c.exposure)}));
                EXPECT_EQ(getDouble(sdk::FG_LINEEXPOSURE, port), c.exposure);
            } else {
                EXPECT_TRUE(writes().empty());
                EXPECT_EQ(getDouble(sdk::FG_LINEEXPOSURE, port), 10.0);
            }
        }
    }
}

// The delay stays within the period whatever the mode.
TEST_P(LineTriggerFamily, TheDelayIsBoundByThePeriodInEveryMode) {
    for (std::int32_t mode : {kGrabberControlled, kAsyncTrigger, kGrabberControlledGated, kAsyncGated}) {
        ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, mode, lastPort()), 0);
        ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 100.0, lastPort()), 0);
        writes();
        EXPECT_EQ(setDouble(sdk::FG_LINETRIGGERDELAY, 0.0, lastPort()), 0) << mode;
        EXPECT_EQ(setDouble(sdk::FG_LINETRIGGERDELAY, 100.0, lastPort()), 0) << mode;
        EXPECT_EQ(writes(), (std::vector<Write>{cqReal(line(lastPort(), "Exsync2Delay"), lastPort(), 0.0),
                                                    cqReal(line(lastPort(), "Exsync2Delay"), lastPort(), 100.0)}));
        EXPECT_EQ(setDouble(sdk::FG_LINETRIGGERDELAY, 100.001, lastPort()), ErrOutOfRange) << mode;
        EXPECT_EQ(setDouble(sdk::FG_LINETRIGGERDELAY, -0.001, lastPort()), ErrOutOfRange) << mode;
        EXPECT_TRUE(writes().empty());
        EXPECT_EQ(getDouble(sdk::FG_LINETRIGGERDELAY, lastPort()), 100.0);
    }
    // The longest period with a delay of all of it reaches the design.
    ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 2097.144, 0), 0);
    EXPECT_EQ(setDouble(sdk::FG_LINETRIGGERDELAY, 2097.144, 0), 0);
    EXPECT_EQ(designReal(line(0, "Exsync2Delay")), 2097.144);
}

TEST_P(LineTriggerFamily, ThePeriodRangeIsInclusive) {
    for (double accepted : {0.512, 2097.144}) {
        EXPECT_EQ(setDouble(sdk::FG_LINEPERIODE, accepted, lastPort()), 0);
        EXPECT_EQ(writes(), (std::vector<Write>{cqReal(line(lastPort(), "ExsyncPeriod"), lastPort(), accepted)}));
        EXPECT_EQ(getDouble(sdk::FG_LINEPERIODE, lastPort()), accepted);
    }
    for (double refused : {0.511, 2097.145, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(setDouble(sdk::FG_LINEPERIODE, refused, lastPort()), ErrOutOfRange) << refused;
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getDouble(sdk::FG_LINEPERIODE, lastPort()), 2097.144);
}

// Only the tree's maxima follow the period: the exposure's in the
// grabber-controlled modes (capped at 1048.568), the delay's always. The
// stored exposure and delay stay when the period shrinks below them.
TEST_P(LineTriggerFamily, TheTreeMaximaFollowThePeriodAndTheStoredTimesStay) {
    ASSERT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 50.0, 0), 0);
    ASSERT_EQ(setDouble(sdk::FG_LINETRIGGERDELAY, 80.0, 0), 0);
    ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 10.0, 0), 0);
    EXPECT_EQ(maximum(sdk::FG_LINEEXPOSURE, 0), 10.0);
    EXPECT_EQ(maximum(sdk::FG_LINETRIGGERDELAY, 0), 10.0);
    EXPECT_EQ(getDouble(sdk::FG_LINEEXPOSURE, 0), 50.0);
    EXPECT_EQ(getDouble(sdk::FG_LINETRIGGERDELAY, 0), 80.0);
    if (twoCameras()) {
        EXPECT_EQ(maximum(sdk::FG_LINEEXPOSURE, lastPort()), 200.0);  // camera B keeps its own
    }

    ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 2000.0, 0), 0);
    EXPECT_EQ(maximum(sdk::FG_LINEEXPOSURE, 0), 1048.568);
    EXPECT_EQ(maximum(sdk::FG_LINETRIGGERDELAY, 0), 2000.0);

    ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 100.0, 0), 0);
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kAsyncTrigger, 0), 0);  // the mode moves the exposure's maximum
    EXPECT_EQ(maximum(sdk::FG_LINEEXPOSURE, 0), 1048.568);
    EXPECT_EQ(maximum(sdk::FG_LINETRIGGERDELAY, 0), 100.0);
    ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 50.0, 0), 0);  // and a period set there moves the delay's only
    EXPECT_EQ(maximum(sdk::FG_LINEEXPOSURE, 0), 1048.568);
    EXPECT_EQ(maximum(sdk::FG_LINETRIGGERDELAY, 0), 50.0);
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, kGrabberControlledGated, 0), 0);
    EXPECT_EQ(maximum(sdk::FG_LINEEXPOSURE, 0), 50.0);
}

// The debouncing time goes to the camera's own parameter, then as a count
// of 24 ns steps to the prescale both cameras share, with the camera's DMA index.
TEST_P(LineTriggerFamily, TheDebouncingTimeWritesTheSharedPrescale) {
    struct Case {
        double microseconds;
        std::int64_t count;
    };
    const Case cases[] = {{0.008, 0}, {0.112, 5}, {1.0, 42}, {30.0, 1250}};
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            ASSERT_EQ(setDouble(sdk::FG_LINETRIGGERDEBOUNCING, c.microseconds, port), 0) << c.microseconds;
            EXPECT_EQ(writes(), (std::vector<Write>{cqReal(line(port, "LineTrgDebouncingTime"), port, c.microseconds),
                                                        cq(prescale(), port, c.count)}));
            EXPECT_EQ(getDouble(sdk::FG_LINETRIGGERDEBOUNCING, port), c.microseconds);
        }
    }
    for (double refused : {0.0079, 30.001, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(setDouble(sdk::FG_LINETRIGGERDEBOUNCING, refused, 0), ErrOutOfRange) << refused;
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(design(prescale()), 1250);
}

// The plain parameters: one write each, the ExSync polarity inverted, the
// input source as its code then its position among the inputs.
TEST_P(LineTriggerFamily, ThePlainParametersWriteTheirValue) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::vector<std::pair<std::string, std::int64_t>> written;
    };
    const std::vector<Case> cases = {
        {sdk::FG_EXSYNCON, 0, {{"ExsyncEnable", 0}}},
        {sdk::FG_EXSYNCON, 1, {{"ExsyncEnable", 1}}},
        {sdk::FG_EXSYNCPOLARITY, 0, {{"ExsyncPolarity", 1}}},
        {sdk::FG_EXSYNCPOLARITY, 1, {{"ExsyncPolarity", 0}}},
        {sdk::FG_LINETRIGGERINPOLARITY, 1, {{"LineTrgInPolarity", 1}}},
        {sdk::FG_LINE_DOWNSCALE, 255, {{"LineTrgDownscaler", 255}}},
        {sdk::FG_LINE_DOWNSCALE, 1, {{"LineTrgDownscaler", 1}}},
        {sdk::FG_LINE_DOWNSCALEINIT, 255, {{"LineTrgPhase", 255}}},
        {sdk::FG_LINE_DOWNSCALEINIT, 1, {{"LineTrgPhase", 1}}},
        {sdk::FG_LINETRIGGERINSRC, 7, {{"LineTrgInSourceA", 0}, {"InputSignal_LineTrgInSourceA_Input_Select", 7}}},
        {sdk::FG_LINETRIGGERINSRC, 16, {{"LineTrgInSourceA", 0}, {"InputSignal_LineTrgInSourceA_Input_Select", 8}}},
        {sdk::FG_LINETRIGGERINSRC, 19, {{"LineTrgInSourceA", 0}, {"InputSignal_LineTrgInSourceA_Input_Select", 11}}},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            ASSERT_EQ(set(c.id, c.value, port), 0) << c.id << " " << c.value;
            std::vector<Write> expected;
            for (const auto& [name, value] : c.written) {
                const bool signal = name.rfind("InputSignal_", 0) == 0;
                expected.push_back(cq(signal ? trigger(port, name) : line(port, name), port, value));
            }
            EXPECT_EQ(writes(), expected) << c.id << " " << c.value;
            EXPECT_EQ(get(c.id, port), c.value);
        }
    }
    const std::pair<std::int32_t, std::int32_t> refused[] = {
        {sdk::FG_EXSYNCON, 2},
        {sdk::FG_EXSYNCPOLARITY, 2},
        {sdk::FG_LINETRIGGERINPOLARITY, -1},
        {sdk::FG_LINE_DOWNSCALE, 0},
        {sdk::FG_LINE_DOWNSCALE, 256},
        {sdk::FG_LINE_DOWNSCALEINIT, 0},
        {sdk::FG_LINE_DOWNSCALEINIT, -1},
        {sdk::FG_LINE_DOWNSCALEINIT, 256},
        {sdk::FG_LINETRIGGERINSRC, 8},
        {sdk::FG_LINETRIGGERINSRC, -1},
        {sdk::FG_LINETRIGGERINSRC, 20},
    };
    for (const auto& [id, value] : refused) {
        EXPECT_EQ(set(id, value, 0), ErrOutOfRange) << id << " " << value;
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(sdk::FG_LINETRIGGERINSRC, 0), 19);
    EXPECT_EQ(get(sdk::FG_LINE_DOWNSCALEINIT, 0), 1);
}

TEST_P(LineTriggerFamily, GettersRefuseANullBuffer) {
    for (std::int32_t id : {sdk::FG_LINETRIGGERMODE, sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERDEBOUNCING,
                            sdk::FG_EXSYNCPOLARITY, sdk::FG_LINETRIGGERINSRC}) {
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, nullptr, lastPort(), FG_VALUE_TYPE_INT32), ErrBadArgument) << id;
    }
}

// A failing write: the shadow is restored and the library's code comes
// back; the input source puts back the word it wrote before the failure,
// and the mode's flags follow only a mode the design has taken.
TEST_P(LineTriggerFamily, AFailedWriteRestoresTheShadowAndTheDesign) {
    const std::string select = trigger(lastPort(), "InputSignal_LineTrgInSourceA_Input_Select");
    const std::string source = line(lastPort(), "LineTrgInSourceA");
    const std::int64_t sourceBefore = velk::test::design(source);
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(select.c_str()), 0, 1, -55);
    EXPECT_EQ(set(sdk::FG_LINETRIGGERINSRC, 17, lastPort()), -55);
    EXPECT_EQ(get(sdk::FG_LINETRIGGERINSRC, lastPort()), 1);
    const std::vector<Write> log = writes();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], cq(source, lastPort(), 0));
    EXPECT_EQ(velk::test::design(source), sourceBefore);

    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(prescale().c_str()), 0, 1, -56);
    EXPECT_EQ(setDouble(sdk::FG_LINETRIGGERDEBOUNCING, 1.0, lastPort()), -56);
    EXPECT_EQ(getDouble(sdk::FG_LINETRIGGERDEBOUNCING, lastPort()), 0.112);
    EXPECT_EQ(designReal(line(lastPort(), "LineTrgDebouncingTime")), 1.0);

    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(line(lastPort(), "ExsyncPeriod").c_str()), 0, 1, -57);
    EXPECT_EQ(setDouble(sdk::FG_LINEPERIODE, 50.0, lastPort()), -57);
    EXPECT_EQ(getDouble(sdk::FG_LINEPERIODE, lastPort()), 200.0);

    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(line(lastPort(), "LineTriggerMode").c_str()), 0, 1, -58);
    EXPECT_EQ(set(sdk::FG_LINETRIGGERMODE, kAsyncTrigger, lastPort()), -58);
    EXPECT_EQ(get(sdk::FG_LINETRIGGERMODE, lastPort()), kGrabberControlled);
    expectAccess(kExternalInputs, 1, lastPort());
}

// Without the throw flag (the defaults at start-up) a failing write is not
// reported: the open succeeds, and the failed set leaves its range updates out.
TEST_P(LineTriggerFamily, FailuresDuringTheDefaultsAreSilent) {
    // Ids are known while a design is loaded, and the same in every run.
    const std::int32_t failing = velk_sim_cq_id(line(lastPort(), "ExsyncPeriod").c_str());
    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    velk_sim_reset();
    velk_sim_inject_failure("Fg_setParameterWithType", failing, 0, -1, -55);
    EXPECT_EQ(open(0), 0);
    EXPECT_EQ(getDouble(sdk::FG_LINEPERIODE, lastPort()), 200.0);
    EXPECT_EQ(maximum(sdk::FG_LINETRIGGERDELAY, lastPort()), 1048.568);  // as the tree was built
    if (twoCameras()) {
        EXPECT_EQ(maximum(sdk::FG_LINETRIGGERDELAY, 0), 200.0);
    }
}

VELK_FAMILY_SUITE(LineTriggerFamily, lineTrigger);

}  // namespace
