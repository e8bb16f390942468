// The trigger inputs and outputs through the exports: what each
// setter writes to the design (CQ parameter, DMA index, value) for camera A
// (port 0) and camera B (port 1), what the getters read back, the values the
// setters refuse, the board outputs that both cameras share, and what
// survives a failed design write.
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "design_log.h"
#include "family_fixture.h"

namespace {

using velk::test::ExportAccess;
using velk::test::AppletUnderTest;
using velk::test::replaced;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kInt32 = FG_VALUE_TYPE_INT32;
constexpr std::int32_t kDouble = FG_VALUE_TYPE_DOUBLE;

constexpr std::int32_t kExternalTrigger = 2;  // ATM_EXTERNAL
constexpr std::int32_t kSynchronized = 3;     // ATM_SYNCHRONIZED, camera B only

std::string trigger() { return velk::test::boardTrigger(); }
std::string queueStatus() { return trigger() + "Monitoring_ReadQueueStatus_Status"; }
std::string debouncePeriod() { return trigger() + "TriggerInput_Debounce8_Prescale_Period"; }

// A CQ parameter of the port's camera half of the trigger module.
std::string half(std::uint32_t port, const std::string& rest) {
    return trigger() + "TriggerCam" + std::to_string(port) + rest;
}

// "<part><port><rest>" in the trigger module.
std::string ofCamera(const std::string& part, std::uint32_t port, const std::string& rest) {
    return trigger() + part + std::to_string(port) + rest;
}

std::string gpoSelect(int n) {
    return trigger() + "TriggerOutput_SelectOutput_Select" + std::to_string(n) + "_Select_Select_Value";
}
std::string gpoInvert(int n) {
    return trigger() + "TriggerOutput_SelectOutput_Select" + std::to_string(n) + "_Polarity_Invert";
}

// One successful write of the log, as the design saw it.
struct Write {
    std::int32_t id;
    std::uint32_t dma;
    std::int64_t value;
    bool operator==(const Write&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Write& write) {
    return out << "{id " << write.id << ", dma " << write.dma << ", value " << write.value << "}";
}

Write write(const std::string& name, std::uint32_t dma, std::int64_t value) {
    return {velk_sim_cq_id(name.c_str()), dma, value};
}

std::vector<Write> writes() {
    std::vector<Write> out;
    for (const velk::test::Write& w : velk::test::writes(velk::test::kAcceptedCqWrites)) {
        out.push_back({w.id, w.dma, w.value});
    }
    return out;
}

std::int64_t cq(const std::string& name) { return velk::test::design(name); }

void setCq(const std::string& name, std::int64_t value) {
    ASSERT_EQ(velk_sim_cq_set_int(name.c_str(), value), 0) << name;
}

class AreaTriggerIoFamily : public ExportAccess<AppletUnderTest> {
protected:
    // Opens the applet (without defaults unless asked) and forgets the start-up writes.
    void start(int flags = 1) {
        ASSERT_EQ(open(flags), 0);
        velk_sim_write_clear();
    }

    const ParameterInfoNode* node(std::uint32_t port, const std::string& name) {
        const ParameterInfoNode* found =
            velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, static_cast<int>(port)), name.c_str());
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

// ---- input ----

// The design counts in 24 ns steps, rounded to the nearest; both cameras
// share the count, so both getters answer the last one written.
TEST_P(AreaTriggerIoFamily, DebounceIsWrittenInWholeStepsAndReadBackFromTheDesign) {
    start();
    struct Case {
        double microseconds;
        std::int64_t steps;
        double readBack;
    };
    const Case cases[] = {{0.048, 2, 0.048}, {1.512, 63, 1.512}, {0.1, 4, 0.096}, {0.5, 21, 0.504}, {1.0, 42, 1.008}};
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.microseconds << " on port " << port);
            velk_sim_write_clear();
            ASSERT_EQ(setDouble(sdk::FG_TRIGGERIN_DEBOUNCE, c.microseconds, port), 0);
            EXPECT_EQ(writes(), (std::vector<Write>{write(debouncePeriod(), port, c.steps)}));
            EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_DEBOUNCE, 0), c.readBack);
            EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_DEBOUNCE, lastPort()), c.readBack);
        }
    }
}

TEST_P(AreaTriggerIoFamily, DebounceOutsideItsRangeOrNotANumberIsRefused) {
    start();
    ASSERT_EQ(setDouble(sdk::FG_TRIGGERIN_DEBOUNCE, 0.1, 0), 0);
    velk_sim_write_clear();
    for (double refused :
         {0.047, 1.513, -0.1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(setDouble(sdk::FG_TRIGGERIN_DEBOUNCE, refused, 0), ErrOutOfRange) << refused;
        EXPECT_EQ(setDouble(sdk::FG_TRIGGERIN_DEBOUNCE, refused, lastPort()), ErrOutOfRange) << refused;
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_DEBOUNCE, 0), 0.096);
}

// Each camera's selects reach its own half with its DMA index, as the
// design's code; the getters answer the value that was set.
TEST_P(AreaTriggerIoFamily, CameraSelectsWriteTheirCodeToTheirOwnHalf) {
    start();
    struct Case {
        std::int32_t id;
        std::int32_t value;
        const char* rest;
        std::int64_t written;
    };
    const Case cases[] = {
        {sdk::FG_TRIGGERIN_SRC, 7, "_InputSelect_Select_Value", 7},
        {sdk::FG_TRIGGERIN_SRC, 16, "_InputSelect_Select_Value", 8},
        {sdk::FG_TRIGGERIN_SRC, 19, "_InputSelect_Select_Value", 11},
        {sdk::FG_TRIGGERIN_STATS_SOURCE, 0, "_StatisticsSelect_Select_Value", 0},
        {sdk::FG_TRIGGERIN_STATS_SOURCE, 17, "_StatisticsSelect_Select_Value", 9},
        {sdk::FG_TRIGGERIN_POLARITY, 1, "_InputSelect_Polarity_Invert", 1},
        {sdk::FG_TRIGGERIN_STATS_POLARITY, 1, "_StatisticsSelect_Polarity_Invert", 1},
        {sdk::FG_TRIGGEROUT_STATS_SOURCE, 3, "_OutputStatistics_Select_Select", 3},
        {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 2, "_OutputEvent_Select_Select", 2},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.id << " = " << c.value << " on port " << port);
            velk_sim_write_clear();
            ASSERT_EQ(set(c.id, c.value, port), 0);
            EXPECT_EQ(writes(), (std::vector<Write>{write(half(port, c.rest), port, c.written)}));
            EXPECT_EQ(get(c.id, port), c.value);
        }
    }
}

TEST_P(AreaTriggerIoFamily, ValuesOutsideTheirTablesAreRefusedAndChangeNothing) {
    start();
    struct Case {
        std::int32_t id;
        std::int32_t value;
    };
    const Case cases[] = {
        {sdk::FG_TRIGGERIN_SRC, 8},
        {sdk::FG_TRIGGERIN_SRC, 20},
        {sdk::FG_TRIGGERIN_SRC, -1},
        {sdk::FG_TRIGGERIN_STATS_SOURCE, 15},
        {sdk::FG_TRIGGERIN_POLARITY, 2},
        {sdk::FG_TRIGGERIN_STATS_POLARITY, -1},
        {sdk::FG_TRIGGEROUT_STATS_SOURCE, 4},
        {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, -1},
        {sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 0},
        {sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 2},
        {sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 0},
        {sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 0},
        {sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 0},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0, 68},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0 + 7, 100},
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, -1},
        {sdk::FG_TRIGGERCC_SELECT0, 68},
        {sdk::FG_TRIGGERCC_SELECT0 + 3, 1000},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.id << " = " << c.value << " on port " << port);
            const std::int32_t before = get(c.id, port);
            EXPECT_EQ(set(c.id, c.value, port), ErrOutOfRange);
            EXPECT_EQ(get(c.id, port), before);
        }
    }
    EXPECT_TRUE(writes().empty());
}

// Phase < downscale holds for everything written: each setter checks its
// value against the other's stored value and moves the other's bound in the
// port's parameter-info tree.
TEST_P(AreaTriggerIoFamily, DownscaleAndPhaseBoundEachOther) {
    start();
    const std::uint32_t port = lastPort();
    const std::string downscale = half(port, "_Downscale_Downscale_Downscale");
    const std::string selectedPulse = half(port, "_Downscale_Downscale_SelectedPulse");
    const std::int32_t phaseMaximumOfA = node(0, "FG_TRIGGERIN_DOWNSCALE_PHASE")->u.int32Range.max;

    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 0, port), ErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 1, port), ErrOutOfRange);  // equal to the downscale
    ASSERT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 10, port), 0);
    EXPECT_EQ(node(port, "FG_TRIGGERIN_DOWNSCALE_PHASE")->u.int32Range.max, 9);
    ASSERT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 3, port), 0);
    EXPECT_EQ(node(port, "FG_TRIGGERIN_DOWNSCALE")->u.int32Range.min, 4);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 3, port), ErrOutOfRange);
    ASSERT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 4, port), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 4, port), ErrOutOfRange);
    ASSERT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 2147483647, port), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, std::numeric_limits<std::int32_t>::min(), port),
              ErrOutOfRange);  // 2^31 unsigned
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, -1, port), ErrOutOfRange);

    EXPECT_EQ(writes(), (std::vector<Write>{write(downscale, port, 10), write(selectedPulse, port, 4),
                                            write(downscale, port, 4), write(downscale, port, 2147483647)}));
    EXPECT_EQ(get(sdk::FG_TRIGGERIN_DOWNSCALE, port), 2147483647);
    EXPECT_EQ(get(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, port), 3);
    EXPECT_EQ(node(port, "FG_TRIGGERIN_DOWNSCALE_PHASE")->u.int32Range.max, 2147483646);
    // Camera A's half and tree are untouched.
    if (port == 0) return;
    EXPECT_EQ(get(sdk::FG_TRIGGERIN_DOWNSCALE, 0), 1);
    EXPECT_EQ(node(0, "FG_TRIGGERIN_DOWNSCALE_PHASE")->u.int32Range.max, phaseMaximumOfA);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 1, 0), ErrOutOfRange);
}

// A configuration load keeps a downscale of 0 that its setter refused; no
// phase is below it, so none is accepted until a downscale is set (32-bit
// "downscale - 1" would have let every phase through).
TEST_P(AreaTriggerIoFamily, APhaseIsRefusedWhileALoadedDownscaleIsZero) {
    start();
    const std::string file = replaced(save(), "FG_TRIGGERIN_DOWNSCALE=1;", "FG_TRIGGERIN_DOWNSCALE=0;", "[Port A]");
    velk_sim_write_clear();
    ASSERT_EQ(load(file), 0);
    for (const Write& w : writes()) {
        EXPECT_NE(w.id, velk_sim_cq_id(half(0, "_Downscale_Downscale_SelectedPulse").c_str())) << w;
        EXPECT_NE(w.id, velk_sim_cq_id(half(0, "_Downscale_Downscale_Downscale").c_str())) << w;
    }
    EXPECT_EQ(get(sdk::FG_TRIGGERIN_DOWNSCALE, 0), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0, 0), ErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 5, 0), ErrOutOfRange);
    ASSERT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 6, 0), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 5, 0), 0);
}

// Statistics come from the port's own half; the input states are shared.
TEST_P(AreaTriggerIoFamily, StatisticsAndInputStatesAreReadFromTheDesign) {
    start();
    for (std::uint32_t port : ports()) {
        // With one camera its own values stand where the other's would.
        const std::uint32_t other = ports().size() > 1 ? 1 - port : port;
        setCq(half(other, "_InputStatistics_ReadPulses_Status"), 99);
        setCq(half(other, "_InputStatistics_ReadPeriod_Status"), 1);
        setCq(half(other, "_OutputStatistics_ReadPulses_Status"), 7);
        setCq(half(port, "_InputStatistics_ReadPulses_Status"), 1234);
        setCq(half(port, "_InputStatistics_ReadPeriod_Status"), 125000);
        setCq(half(port, "_InputStatistics_ReadMax_Status"), 250000);  // the longest period
        setCq(half(port, "_InputStatistics_ReadMin_Status"), 0);       // nothing measured yet
        setCq(half(port, "_OutputStatistics_ReadPulses_Status"), 4000000000);

        SCOPED_TRACE(port);
        EXPECT_EQ(get(sdk::FG_TRIGGERIN_STATS_PULSECOUNT, port), 1234);
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_STATS_FREQUENCY, port), 1000.0);
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, port), 500.0);
        EXPECT_EQ(getDouble(sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, port), std::numeric_limits<double>::infinity());
        EXPECT_EQ(static_cast<std::uint32_t>(get(sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, port)), 4000000000u);
    }
    setCq(trigger() + "TriggerInput_InputStatus_Status", 0xA5);
    setCq(trigger() + "TriggerInput_InputStatusFrontGPI_Status", 0x9);
    for (std::uint32_t port : ports()) {
        EXPECT_EQ(get(sdk::FG_GPI, port), 0xA5);
        EXPECT_EQ(get(sdk::FG_FRONT_GPI, port), 0x9);
    }
    EXPECT_TRUE(writes().empty());
}

TEST_P(AreaTriggerIoFamily, ClearsWriteTheirCommandEachTimeTheyAreSet) {
    start();
    struct Case {
        std::int32_t id;
        const char* part;
        const char* rest;
    };
    const Case cases[] = {
        {sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, "TriggerCam", "_InputStatistics_ClearPulses_Mode"},
        {sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, "Monitoring_ClearOverrideCam", "_Mode"},
        {sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, "TriggerCam", "_OutputStatistics_ClearPulses_Mode"},
        {sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, "Monitoring_ClearMissingFrame_Cam", "_Mode"},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.id << " on port " << port);
            velk_sim_write_clear();
            ASSERT_EQ(set(c.id, 1, port), 0);
            ASSERT_EQ(set(c.id, 1, port), 0);
            const Write clear = write(ofCamera(c.part, port, c.rest), port, 2);
            EXPECT_EQ(writes(), (std::vector<Write>{clear, clear}));
            EXPECT_EQ(get(c.id, port), 1);
        }
    }
}

// The design clears the minimum and maximum on every change of its value.
TEST_P(AreaTriggerIoFamily, TheMinMaxClearTogglesTheDesignValue) {
    start();
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        const std::string toggle = half(port, "_InputStatistics_ClearMinMax_Value");
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, port), 0);
        ASSERT_EQ(set(sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, port), 0);
        ASSERT_EQ(set(sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, port), 0);
        EXPECT_EQ(writes(),
                  (std::vector<Write>{write(toggle, port, 1), write(toggle, port, 0), write(toggle, port, 1)}));
        EXPECT_EQ(get(sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, port), 1);
    }
    // A failed read writes nothing and reports the library's code.
    velk_sim_write_clear();
    velk_sim_inject_failure("Fg_getParameterWithType",
                            velk_sim_cq_id(half(0, "_InputStatistics_ClearMinMax_Value").c_str()), 0, 1, -77);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, 0), -77);
    EXPECT_TRUE(writes().empty());
}

// Bits 0 to 2 of the shared queue-status word are camera A's, bits 3 to 5
// camera B's (a one-camera board reads its three only); the exceeded flag is
// read only where the trigger mode lets pulses exceed the period limits
// (here: external trigger).
TEST_P(AreaTriggerIoFamily, QueueStatusFlagsBelongToTheirCamera) {
    start();
    for (std::uint32_t port : ports()) ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kExternalTrigger, port), 0);
    struct Case {
        std::int64_t status;
        std::int32_t exceededA, exceededB, missingA, missingB;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},      {1 << 0, 1, 0, 0, 0}, {1 << 3, 0, 1, 0, 0}, {1 << 2, 0, 0, 1, 0},
        {1 << 5, 0, 0, 0, 1}, {0x12, 0, 0, 0, 0},   {0x3F, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        setCq(queueStatus(), c.status);
        EXPECT_EQ(get(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 0), c.exceededA);
        EXPECT_EQ(get(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, 0), c.missingA);
        if (ports().size() < 2) continue;
        EXPECT_EQ(get(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 1), c.exceededB);
        EXPECT_EQ(get(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, 1), c.missingB);
    }
}

// In generator mode (the start mode) the exceeded flag reads 0 without asking
// the design; so does camera B's when it follows camera A (synchronized).
// The missing-frame flag is read in every mode.
TEST_P(AreaTriggerIoFamily, TheExceededFlagIsNotReadWhereItCannotBeSet) {
    if (ports().size() < 2) GTEST_SKIP() << "no synchronized mode";
    start();
    setCq(queueStatus(), 0x3F);
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(queueStatus().c_str()), 0, -1, -77);
    EXPECT_EQ(get(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 0), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 1), 0);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, &value, 0, kInt32), -77);
    velk_sim_clear_failures();
    EXPECT_EQ(get(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, 0), 1);

    ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kSynchronized, 1), 0);
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(queueStatus().c_str()), 0, -1, -77);
    EXPECT_EQ(get(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 1), 0);
    velk_sim_clear_failures();
    ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, kExternalTrigger, 1), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 1), 1);
}

// ---- output ----

// What an output source means to the design, by the rules of the source
// table: select index, invert flag and (for a board output) the code that
// names the source the same way on both cameras.
struct Expected {
    bool accepted;
    std::int32_t code;
    std::int32_t index;
    std::int32_t invert;
};

Expected expected(std::int32_t v, std::uint32_t port, std::uint32_t cameras) {
    const std::int32_t own = port == 0 ? 0 : 4;  // this camera's generators
    // One camera has no camera B's generators to name.
    if (cameras < 2 && ((v >= 54 && v <= 57) || (v >= 64 && v <= 67))) return {false, 0, 0, 0};
    if (v == 5) return {true, 5, 20, 1};
    if (v == 4) return {true, 4, 20, 0};
    if (v >= 0 && v <= 3) return {true, (port == 0 ? 50 : 54) + v, own + v, 0};
    if (v >= 6 && v <= 9) return {true, (port == 0 ? 60 : 64) + v - 6, own + v - 6, 1};
    if (v >= 10 && v <= 17) return {true, v, 8 + v - 10, 0};
    if (v >= 20 && v <= 27) return {true, v, 8 + v - 20, 1};
    if (v >= 30 && v <= 33) return {true, v, 16 + v - 30, 0};
    if (v >= 40 && v <= 43) return {true, v, 16 + v - 40, 1};
    if (v >= 50 && v <= 53) return {true, v, v - 50, 0};
    if (v >= 54 && v <= 57) return {true, v, 4 + v - 54, 0};
    if (v >= 60 && v <= 63) return {true, v, v - 60, 1};
    if (v >= 64 && v <= 67) return {true, v, 4 + v - 64, 1};
    return {false, 0, 0, 0};
}

// Every value from -2 to 70 on a board output of either camera: accepted
// sources write select index then invert flag and leave their code for both
// getters; the rest are refused.
TEST_P(AreaTriggerIoFamily, BoardOutputsTranslateEverySourceForTheCameraThatSetsIt) {
    start();
    const int gpo = 3;
    int accepted = 0;
    for (std::uint32_t port : ports()) {
        for (std::int32_t v = -2; v <= 70; ++v) {
            SCOPED_TRACE(testing::Message() << v << " on port " << port);
            const Expected e = expected(v, port, applet().cameras);
            const std::int32_t before = get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, 0);
            velk_sim_write_clear();
            const std::int32_t result = set(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, v, port);
            if (!e.accepted) {
                EXPECT_EQ(result, ErrOutOfRange);
                EXPECT_TRUE(writes().empty());
                EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, lastPort()), before);
                continue;
            }
            ++accepted;
            ASSERT_EQ(result, 0);
            EXPECT_EQ(writes(), (std::vector<Write>{write(gpoSelect(gpo), port, e.index),
                                                    write(gpoInvert(gpo), port, e.invert)}));
            EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, 0), e.code);
            EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, lastPort()), e.code);
        }
    }
    EXPECT_EQ(accepted, ports().size() < 2 ? 42 : 2 * 50);
}

TEST_P(AreaTriggerIoFamily, FrontOutputsAndCameraControlLinesWriteTheirOwnPair) {
    start();
    struct Case {
        std::int32_t id;
        std::uint32_t port;
        std::int32_t value;
        std::string select, invert;
        std::int32_t index, flag, answer;
    };
    const std::string front = trigger() + "TriggerOutput_SelectFrontOutput_Select1";
    const std::string cc0 = trigger() + "TriggerOutput_CameraControl0_Select";
    const std::string cc1 = trigger() + "TriggerOutput_CameraControl1_Select";
    const Case cases[] = {
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0 + 1, 0, 43, front + "_Select_Select_Value", front + "_Polarity_Invert",
         19, 1, 43},
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0 + 1, 1, 2, front + "_Select_Select_Value", front + "_Polarity_Invert", 6,
         0, 56},
        // A camera-control line keeps the source itself, generic or not.
        {sdk::FG_TRIGGERCC_SELECT0 + 2, 1, 7, cc1 + "2_Select_Select_Value", cc1 + "2_Polarity_Invert", 5, 1, 7},
        {sdk::FG_TRIGGERCC_SELECT0 + 2, 0, 7, cc0 + "2_Select_Select_Value", cc0 + "2_Polarity_Invert", 1, 1, 7},
        {sdk::FG_TRIGGERCC_SELECT0, 0, 5, cc0 + "0_Select_Select_Value", cc0 + "0_Polarity_Invert", 20, 1, 5},
        {sdk::FG_TRIGGERCC_SELECT0 + 3, 1, 4, cc1 + "3_Select_Select_Value", cc1 + "3_Polarity_Invert", 20, 0, 4},
        {sdk::FG_TRIGGERCC_SELECT0 + 1, 1, 54, cc1 + "1_Select_Select_Value", cc1 + "1_Polarity_Invert", 4, 0, 54},
    };
    for (const Case& c : cases) {
        if (c.port >= ports().size()) continue;
        SCOPED_TRACE(testing::Message() << c.id << " = " << c.value << " on port " << c.port);
        velk_sim_write_clear();
        ASSERT_EQ(set(c.id, c.value, c.port), 0);
        EXPECT_EQ(writes(), (std::vector<Write>{write(c.select, c.port, c.index), write(c.invert, c.port, c.flag)}));
        EXPECT_EQ(get(c.id, c.port), c.answer);
    }
    // The camera-control lines are each camera's own.
    EXPECT_EQ(get(sdk::FG_TRIGGERCC_SELECT0 + 2, 0), 7);
    if (ports().size() < 2) return;
    ASSERT_EQ(set(sdk::FG_TRIGGERCC_SELECT0 + 2, 30, 0), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGERCC_SELECT0 + 2, 1), 7);
}

// With one camera the board outputs hold camera A's translation of the
// generic defaults, whether or not the defaults ran: start-up records the
// codes the design's outputs start on.
TEST_P(AreaTriggerIoFamily, TheBoardOutputsStartOnTheOneCamerasCodes) {
    if (ports().size() > 1) GTEST_SKIP() << "camera B's codes";
    const std::int32_t codes[] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};
    for (const int flags : {1, 0}) {
        SCOPED_TRACE(flags == 0 ? "with the defaults" : "without the defaults");
        if (cell != nullptr) {
            api.Fg_FreeGrabber(&cell);
            cell = nullptr;
        }
        start(flags);
        for (int output = 0; output < 10; ++output) {
            EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + output, 0), codes[output]) << "output " << output;
        }
        EXPECT_EQ(get(sdk::FG_TRIGGERCC_SELECT0, 0), 6);
    }
    // What the defaults leave in the design.
    EXPECT_EQ(cq(gpoSelect(1)), 1);
    EXPECT_EQ(cq(gpoInvert(1)), 1);
    EXPECT_EQ(cq(gpoSelect(4)), 20);
    EXPECT_EQ(cq(trigger() + "TriggerOutput_CameraControl0_Select0_Select_Select_Value"), 0);
    EXPECT_EQ(cq(trigger() + "TriggerOutput_CameraControl0_Select0_Polarity_Invert"), 1);
}

// The defaults run for camera A and then camera B, so the board outputs hold
// camera B's translation of the generic defaults.
TEST_P(AreaTriggerIoFamily, AfterTheDefaultsTheBoardOutputsHoldCameraBsCodes) {
    if (ports().size() < 2) GTEST_SKIP() << "no camera B";
    start(0);
    const std::int32_t codes[] = {60, 61, 5, 5, 64, 65, 5, 5, 60, 64};
    for (std::uint32_t port : ports()) {
        for (int output = 0; output < 10; ++output) {
            EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + output, port), codes[output])
                << "output " << output << " on port " << port;
        }
    }
    EXPECT_EQ(cq(gpoSelect(4)), 4);
    EXPECT_EQ(cq(gpoInvert(4)), 1);
    EXPECT_EQ(cq(gpoSelect(5)), 5);
    EXPECT_EQ(get(sdk::FG_TRIGGERCC_SELECT0, 0), 6);
    EXPECT_EQ(cq(trigger() + "TriggerOutput_CameraControl1_Select0_Select_Select_Value"), 4);
    EXPECT_EQ(cq(debouncePeriod()), 42);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_DEBOUNCE, 0), 1.008);
}

// A failed invert write leaves the select index written, and the output's
// code as it was: the getters and a saved file never name a selection the
// design did not take. During a load the failure is not reported.
TEST_P(AreaTriggerIoFamily, AFailedInvertWriteKeepsTheOutputsCode) {
    start();
    const int gpo = 2;
    const std::int32_t before = get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, 0);
    const std::int64_t invertBefore = cq(gpoInvert(gpo));
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(gpoInvert(gpo).c_str()), 0, -1, -77);

    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, 43, 0), -77);
    EXPECT_EQ(cq(gpoSelect(gpo)), 19);
    EXPECT_EQ(cq(gpoInvert(gpo)), invertBefore);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, 0), before);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, lastPort()), before);

    std::string file = save();
    const std::string key = "FG_TRIGGEROUT_SELECT_GPO_2=" + std::to_string(before) + ";";
    file = replaced(file, key, "FG_TRIGGEROUT_SELECT_GPO_2=41;", "[Port A]");
    if (ports().size() > 1) file = replaced(file, key, "FG_TRIGGEROUT_SELECT_GPO_2=41;", "[Port B]");
    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(cq(gpoSelect(gpo)), 17);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + gpo, lastPort()), before);
}

// A setter that fails writing the design keeps its previous value, and a
// range setter's bound in the tree stays.
TEST_P(AreaTriggerIoFamily, AFailedWriteKeepsThePreviousValue) {
    start();
    const std::uint32_t port = lastPort();
    ASSERT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 8, port), 0);
    velk_sim_inject_failure("Fg_setParameterWithType",
                            velk_sim_cq_id(half(port, "_Downscale_Downscale_Downscale").c_str()), 0, 1, -77);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 3, port), -77);
    EXPECT_EQ(get(sdk::FG_TRIGGERIN_DOWNSCALE, port), 8);
    EXPECT_EQ(node(port, "FG_TRIGGERIN_DOWNSCALE_PHASE")->u.int32Range.max, 7);

    velk_sim_inject_failure("Fg_setParameterWithType",
                            velk_sim_cq_id(half(port, "_InputSelect_Select_Value").c_str()), 0, 1, -78);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_SRC, 17, port), -78);
    EXPECT_EQ(get(sdk::FG_TRIGGERIN_SRC, port), 0);

    const std::string invert =
        trigger() + "TriggerOutput_CameraControl" + std::to_string(port) + "_Select0_Polarity_Invert";
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(invert.c_str()), 0, 1, -79);
    EXPECT_EQ(set(sdk::FG_TRIGGERCC_SELECT0, 0, port), -79);
    EXPECT_EQ(get(sdk::FG_TRIGGERCC_SELECT0, port), 6);
}

TEST_P(AreaTriggerIoFamily, GettersRefuseANullPointer) {
    start();
    for (std::int32_t id :
         {sdk::FG_TRIGGERIN_DEBOUNCE, sdk::FG_TRIGGERIN_SRC, sdk::FG_TRIGGERIN_DOWNSCALE,
          sdk::FG_TRIGGERIN_STATS_PULSECOUNT, sdk::FG_TRIGGERIN_STATS_FREQUENCY, sdk::FG_GPI,
          sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, sdk::FG_TRIGGEROUT_SELECT_GPO_0, sdk::FG_TRIGGERCC_SELECT0,
          sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR}) {
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, nullptr, 1, kInt32), ErrBadArgument) << id;
    }
}

VELK_FAMILY_SUITE(AreaTriggerIoFamily, areaTrigger);

}  // namespace
