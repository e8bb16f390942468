// The frame rate, the pulse sequencer and the four pulse-form generators of
// both trigger halves through the exports: the register values they write,
// the ticks their times become, the timing check that keeps every pulse form
// inside one frame period, the bounds they set in the parameter-info tree,
// and the generators' idle state after start-up.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "area_trigger_fixture.h"

namespace {

using velk::test::AreaTriggerFixture;
using Lines = std::vector<std::string>;
namespace sdk = velk::applets::sdk;

constexpr double kLowestRate = 0.0291038304567337;
// The code of a downscale with which a pulse form no longer fits (a rate, delay or
// width gets ErrTimingConflict).
constexpr std::int32_t kDownscaleTimingConflict = -2078;

constexpr std::int32_t downscaleId(int g) { return 300216 + 4 * g; }
constexpr std::int32_t phaseId(int g) { return 300217 + 4 * g; }
constexpr std::int32_t delayId(int g) { return 300218 + 4 * g; }
constexpr std::int32_t widthId(int g) { return 300219 + 4 * g; }

std::string generator(int g, const std::string& rest) {
    return "TriggerCam0_PulseFormGenerators_PulseFormGenerator" + std::to_string(g) + "_" + rest;
}

class AreaTriggerGeneratorsFamily : public AreaTriggerFixture {};

TEST_P(AreaTriggerGeneratorsFamily, TheFrameRateBecomesThePeriodRegister) {
    struct Case {
        double rate;
        std::int32_t result;
        std::int64_t period;  // -1: nothing written
    };
    const Case cases[] = {
        {kLowestRate, 0, 4294967287},  // a period of 2^32 ticks
        {8.0, 0, 15624990},            // 15,624,999.999999998 ticks, cut
        {1000.0, 0, 124990},
        {0.029, ErrOutOfRange, -1},
        {12500000.5, ErrOutOfRange, -1},
        {std::numeric_limits<double>::quiet_NaN(), ErrOutOfRange, -1},
        // In range, but no width of at least 1 us fits into 0.08 us.
        {12500000.0, ErrTimingConflict, -1},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, c.rate, port), c.result)
                << c.rate << " on port " << port;
            const Lines expected =
                c.period < 0 ? Lines{}
                             : forPort(port, {"TriggerCam0_Generators_Generator_MinimumPeriod_Number=" +
                                              std::to_string(c.period)});
            EXPECT_EQ(writes(port), expected) << c.rate << " on port " << port;
        }
    }
}

// The getter answers the rate of the period, not cut to whole ticks; a
// refused rate leaves the one before.
TEST_P(AreaTriggerGeneratorsFamily, TheFrameRateAnswersTheRateOfItsPeriod) {
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 8.0, port), 0);
        EXPECT_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, port), 8.000000000000002);
        ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 30.0, port), 0);
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 0.029, port), ErrOutOfRange);
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 12500000.0, port), ErrTimingConflict);
        EXPECT_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, port), 30.0);
    }
    if (ports().size() > 1) {
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 1000.0, 1), 0);
        EXPECT_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 0), 30.0);
    }
}

// With every generator at downscale 7, width and delay 1 us, a period must
// exceed 1/7 us: 7 MHz itself is refused.
TEST_P(AreaTriggerGeneratorsFamily, EveryGeneratorMustFitIntoTheFramePeriod) {
    for (std::uint32_t port : ports()) {
        for (int g = 0; g < 4; ++g) {
            ASSERT_EQ(set(downscaleId(g), 7, port), 0);
            ASSERT_EQ(setDouble(widthId(g), 1.0, port), 0);
            ASSERT_EQ(setDouble(delayId(g), 1.0, port), 0);
        }
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 6990000.0, port), 0);
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 7000000.0, port), ErrTimingConflict);
        // One generator at downscale 1 brings the limit to 1 MHz.
        ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 900000.0, port), 0);
        ASSERT_EQ(set(downscaleId(3), 1, port), 0);
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 1000000.0, port), ErrTimingConflict);
        EXPECT_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, port), 1.0 / ((1.0 / ((900000.0 * 8) * 1e-9)) * 8 * 1e-9));
    }
}

// A 10 us delay at downscale 1 needs a period above 10 us, at downscale 2
// above 5 us; delay and width each count, not their sum.
TEST_P(AreaTriggerGeneratorsFamily, ADelayLimitsTheFrameRateByItsDownscale) {
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(setDouble(delayId(2), 10.0, port), 0);
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 99999.0, port), 0);
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 100000.0, port), ErrTimingConflict);
        ASSERT_EQ(set(downscaleId(2), 2, port), 0);
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 199999.0, port), 0);
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 200000.0, port), ErrTimingConflict);
        // At 100 kHz (10 us) the candidate delay itself is compared.
        ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 100000.0, port), 0);
        EXPECT_EQ(setDouble(delayId(2), 20.01, port), ErrTimingConflict);
        EXPECT_EQ(setDouble(delayId(2), 19.99, port), 0);
    }
}

// Width 20 us at downscale 2 and 80 kHz (12.5 us): downscale 1 no longer
// fits (-2078), a width of 25 us neither (-2079); both keep what they had.
TEST_P(AreaTriggerGeneratorsFamily, ValuesThatNoLongerFitKeepTheOldOnes) {
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(set(downscaleId(1), 2, port), 0);
        ASSERT_EQ(setDouble(widthId(1), 20.0, port), 0);
        ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 80000.0, port), 0);
        writes(port);
        EXPECT_EQ(set(downscaleId(1), 1, port), kDownscaleTimingConflict);
        EXPECT_EQ(setDouble(widthId(1), 25.0, port), ErrTimingConflict);
        EXPECT_EQ(writes(port), Lines{});
        EXPECT_EQ(get(downscaleId(1), port), 2);
        EXPECT_EQ(getDouble(widthId(1), port), 20.0);
    }
}

TEST_P(AreaTriggerGeneratorsFamily, TimesBecomeWholeTicks) {
    struct Case {
        bool delay;
        double microseconds;
        std::int64_t ticks;
        double readBack;
    };
    const Case cases[] = {
        {true, 0.0, 1, 0.008},  // the shortest delay is one tick
        {true, 0.0039, 1, 0.008},
        {true, 0.1, 13, 0.104},  // 12.5 ticks round up
        {false, 1.0, 125, 1.0},
        {false, 2.5, 313, 2.504},  // 312.5 ticks round up
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            const int g = c.delay ? 0 : 3;
            EXPECT_EQ(setDouble(c.delay ? delayId(g) : widthId(g), c.microseconds, port), 0);
            const std::string field = c.delay ? "Delay_Delay_Width" : "Width_Width";
            EXPECT_EQ(writes(port), forPort(port, {generator(g, field) + "=" + std::to_string(c.ticks)}));
            EXPECT_EQ(getDouble(c.delay ? delayId(g) : widthId(g), port), c.readBack) << c.microseconds;
        }
    }
}

// The longest times at the lowest rate: a width past 2^32 - 1 ticks would
// reach the design cut to its low 32 bits, so it is refused.
TEST_P(AreaTriggerGeneratorsFamily, TimesTheTickFieldCannotHoldAreRefused) {
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, kLowestRate, port), 0);
        ASSERT_EQ(set(downscaleId(0), 2, port), 0);
        writes(port);
        EXPECT_EQ(setDouble(delayId(0), 34000000.0, port), 0);
        EXPECT_EQ(setDouble(widthId(0), 34359738.36, port), 0);
        EXPECT_EQ(writes(port), forPort(port, {generator(0, "Delay_Delay_Width=4250000000"),
                                               generator(0, "Width_Width=4294967295")}));
        EXPECT_EQ(setDouble(delayId(0), 34000000.01, port), ErrOutOfRange);
        EXPECT_EQ(setDouble(widthId(0), 34359738.37, port), ErrOutOfRange);
        EXPECT_EQ(setDouble(widthId(0), 68000000.0, port), ErrOutOfRange);
        EXPECT_EQ(setDouble(widthId(0), 0.99, port), ErrOutOfRange);
        EXPECT_EQ(setDouble(delayId(0), -0.001, port), ErrOutOfRange);
        EXPECT_EQ(setDouble(widthId(0), std::nan(""), port), ErrOutOfRange);
        EXPECT_EQ(writes(port), Lines{});
        EXPECT_EQ(getDouble(widthId(0), port), 34359738.36);
    }
}

// The phase lies below the downscale, each setter checks against the
// other's stored value and moves the other's bound in the tree.
TEST_P(AreaTriggerGeneratorsFamily, DownscaleAndPhaseBoundEachOther) {
    for (std::uint32_t port : ports()) {
        const ParameterInfoNode* downscale = node(port, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE");
        const ParameterInfoNode* phase = node(port, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE");
        ASSERT_NE(downscale, nullptr);
        ASSERT_NE(phase, nullptr);

        EXPECT_EQ(set(downscaleId(3), 8, port), ErrOutOfRange);
        EXPECT_EQ(set(downscaleId(3), 4, port), 0);
        EXPECT_EQ(phase->u.int32Range.max, 3);
        EXPECT_EQ(set(phaseId(3), 4, port), ErrOutOfRange);
        EXPECT_EQ(set(phaseId(3), 3, port), 0);
        EXPECT_EQ(downscale->u.int32Range.min, 4);
        EXPECT_EQ(set(downscaleId(3), 3, port), ErrOutOfRange);  // not above the phase
        EXPECT_EQ(set(downscaleId(3), 7, port), 0);
        EXPECT_EQ(writes(port), forPort(port, {generator(3, "Downscale_Downscale=4"),
                                               generator(3, "Downscale_SelectedPulse=4"),  // counted from 1
                                               generator(3, "Downscale_Downscale=7")}));
        EXPECT_EQ(get(downscaleId(3), port), 7);
        EXPECT_EQ(get(phaseId(3), port), 3);
    }
}

// The sequencer's selected pulse never lies beyond its downscale: a rising
// count moves the downscale first, any other the selected pulse.
TEST_P(AreaTriggerGeneratorsFamily, MultiplyPulsesWritesInTheOrderOfTheChange) {
    const std::string downscale = "TriggerCam0_Generators_Sequence_Downscale=";
    const std::string selected = "TriggerCam0_Generators_Sequence_SelectedPulse=";
    const std::string clear = "TriggerCam0_Generators_ClearDownscale_Mode=2";
    for (std::uint32_t port : ports()) {
        EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 4, port), 0);
        EXPECT_EQ(writes(port), forPort(port, {downscale + "4", selected + "4", clear}));
        EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 2, port), 0);
        EXPECT_EQ(writes(port), forPort(port, {selected + "2", downscale + "2", clear}));
        EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 2, port), 0);
        EXPECT_EQ(writes(port), forPort(port, {selected + "2", downscale + "2", clear}));
        EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 0, port), ErrOutOfRange);
        EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 65536, port), ErrOutOfRange);
        EXPECT_EQ(writes(port), Lines{});
        EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 65535, port), 0);
        writes(port);
        EXPECT_EQ(get(sdk::FG_TRIGGER_MULTIPLY_PULSES, port), 65535);
    }
}

// A failed second write puts the first back, restores the stored count and
// returns the library's code; the defaults meet the same failure silently.
TEST_P(AreaTriggerGeneratorsFamily, AFailedWriteRestoresTheStoredValue) {
    const std::uint32_t port = lastPort();
    const std::string half = "TriggerCam" + std::to_string(port);
    const std::string selected = velk::test::boardTrigger() + half + "_Generators_Sequence_SelectedPulse";
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(selected.c_str()), 0, 1, -7777);
    EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 3, port), -7777);
    EXPECT_EQ(get(sdk::FG_TRIGGER_MULTIPLY_PULSES, port), 1);
    EXPECT_EQ(cq(half + "_Generators_Sequence_Downscale"), 1);
    EXPECT_EQ(writes(port), (Lines{half + "_Generators_Sequence_Downscale=3",
                                   half + "_Generators_Sequence_SelectedPulse=3 refused -7777",
                                   half + "_Generators_Sequence_Downscale=1"}));

    api.Fg_FreeGrabber(&cell);
    velk_sim_inject_failure("Fg_setParameterWithType", 0, 0, -1, -7777);
    EXPECT_EQ(open(0), 0);
    velk_sim_clear_failures();
    EXPECT_EQ(get(sdk::FG_TRIGGER_MULTIPLY_PULSES, 0), 1);
    EXPECT_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 0), 8.000000000000002);
}

// Start-up holds each half's generators clear while it stops them, camera A
// on DMA index 0 and camera B on 1.
TEST_P(AreaTriggerGeneratorsFamily, StartUpLeavesTheGeneratorsIdle) {
    api.Fg_FreeGrabber(&cell);
    velk_sim_write_clear();
    ASSERT_EQ(open(1), 0);
    Lines trigger;
    Lines expected;
    std::vector<std::string> halves;
    for (std::uint32_t port : ports()) {
        const std::string half = "TriggerCam" + std::to_string(port);
        const std::string dma = "@" + std::to_string(port);
        halves.push_back(half);
        expected.insert(expected.end(), {half + "_PulseFormGenerators_Clear_Mode" + dma + "=1",
                                         half + "_Generators_ClearQueuePulse_Mode" + dma + "=1",
                                         half + "_PulseFormGenerators_Clear_Mode" + dma + "=0"});
    }
    for (std::size_t i = 0; i < velk_sim_write_count(); ++i) {
        VelkSimWrite write{};
        velk_sim_write_get(i, &write);
        for (const std::string& half : halves) {
            for (const char* field : {"PulseFormGenerators_Clear_Mode", "Generators_ClearQueuePulse_Mode"}) {
                const std::string name = half + "_" + field;
                if (write.id == velk_sim_cq_id((velk::test::boardTrigger() + name).c_str())) {
                    trigger.push_back(name + "@" + std::to_string(write.dmaIndex) + "=" +
                                      std::to_string(write.intValue));
                }
            }
        }
    }
    EXPECT_EQ(trigger, expected);
    EXPECT_EQ(cq("TriggerCam0_Generators_ClearQueuePulse_Mode"), 1);
    EXPECT_EQ(cq(halves.back() + "_PulseFormGenerators_Clear_Mode"), 0);
}

VELK_FAMILY_SUITE(AreaTriggerGeneratorsFamily, areaTrigger);

}  // namespace
