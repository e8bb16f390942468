// The camera simulators of both Orvalin processes through the exports: what
// start-up applies, the pattern and trigger encodings, the geometry with its
// rounding and limits per speed mode, the three rates, the speed-mode
// switches and their failures, rollback, the parameter-info limits and
// access flags, and the simulator's keys in configuration files.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "orvalin_fixture.h"
#include "simulator_writes.h"

namespace {

using velk::test::OrvalinFixture;
using velk::test::portAValue;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;

using namespace velk::test::simulator_ids;

constexpr double kMaxPixelFrequency = 499.99999999999994;
constexpr double kTick = 0.000000008;
constexpr std::int32_t kLibraryCode = velk::test::kSimulatorFailure;
constexpr std::int32_t kUntouched = velk::test::kSimulatorUntouched;

using Write = velk::test::SimulatorWrite;

class OrvalinCameraSimulatorTest : public SimulatorTest<OrvalinFixture> {
protected:
    std::int32_t getDoubleResult(std::int32_t id, std::uint32_t port = 0) {
        double value = -1.0;
        return api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE);
    }

    // Every write to the port's simulator carried the port's DMA index.
    static void expectWritesOfPort(std::uint32_t port) {
        const std::vector<Write> writes = simulatorWrites(port);
        EXPECT_FALSE(writes.empty());
        for (const Write& w : writes) EXPECT_EQ(w.dma, port) << w;
    }
};

// The file with the value of a key in the port A section replaced.
std::string withPortAValue(const std::string& file, const std::string& key, const std::string& value) {
    return velk::test::withKey(file, "[Port A]", key, value);
}

// ---- start-up -------------------------------------------------------------------

// The defaults leave both simulators in frame-rate mode at 1024 x 1024
// without gaps and close to 10 frames per second, each written on its own
// process's parameters with its own DMA index.
TEST_F(OrvalinCameraSimulatorTest, StartUpRunsBothSimulatorsInFrameRateMode) {
    const std::map<std::string, std::int64_t> design = {
        {"Enable_SelectSource", 0},
        {"EnableX_Enable_Value", 1},
        {"Y_Divisor", 256},
        {"Offset_Value", 0},
        {"Frame_Divisor", 256},
        {"TriggerValve_FreeRun_Select", 1},
        {"TriggerValve_TriggerValve_Mode", 2},
        {"ControlPixelClock_Mode", 1},
        {"Size_ImageWidth", 256},
        {"LineGap_Number", 256},
        {"Size_ImageHeight", 1024},
        {"FrameGap_Number", 1024},
        {"PixelFrequency_ActivePixel_Number", 1},
        {"PixelFrequency_SequenceLength_ImageWidth", 12207},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const auto& [rest, value] : design) EXPECT_EQ(cq(rest, port), value) << rest << " port " << port;
        expectWritesOfPort(port);

        EXPECT_EQ(getInt(kSelectMode, port), 2);
        EXPECT_EQ(getInt(kWidth, port), 1024);
        EXPECT_EQ(getInt(kHeight, port), 1024);
        EXPECT_EQ(getInt(kLineGap, port), 0);
        EXPECT_EQ(getInt(kFrameGap, port), 0);
        const double frameRate = getDouble(kFrameRate, port);
        EXPECT_DOUBLE_EQ(frameRate, 1.0 / (12207 * 1024 * kTick));
        EXPECT_GT(frameRate, 10.0);
        EXPECT_EQ(getDouble(kPixelFrequency, port), kMaxPixelFrequency);
        EXPECT_DOUBLE_EQ(getDouble(kLineRate, port), 4.0 / (1024 * kTick));
        // The pacing sequence is not used outside pixel-frequency mode.
        EXPECT_EQ(getInt(kActive, port), kUntouched);
        EXPECT_EQ(getInt(kPassive, port), kUntouched);
    }
}

// ---- pattern, roll, trigger mode, source, offset ----------------------------------

TEST_F(OrvalinCameraSimulatorTest, EnumerationsWriteTheirEncodingsInOrder) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::vector<std::pair<const char*, std::int64_t>> writes;
    };
    const Case cases[] = {
        {kPattern, 1, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 1}}},
        {kPattern, 2, {{"EnableX_Enable_Value", 0}, {"Y_Divisor", 256}}},
        {kPattern, 3, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 256}}},
        {kRoll, 0, {{"Frame_Divisor", 1}}},
        {kRoll, 1, {{"Frame_Divisor", 256}}},
        {kTriggerMode, 8, {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 1}}},
        {kTriggerMode, 9, {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {kTriggerMode, 0, {{"TriggerValve_FreeRun_Select", 1}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {kEnable, 1, {{"Enable_SelectSource", 1}}},
        {kPatternOffset, 255, {{"Offset_Value", 255}}},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            velk_sim_write_clear();
            EXPECT_EQ(setInt(c.id, c.value, port), 0) << c.id << " = " << c.value;
            std::vector<Write> expected;
            for (const auto& [rest, value] : c.writes) expected.push_back({rest, port, value});
            EXPECT_EQ(simulatorWrites(port), expected) << c.id << " = " << c.value << " port " << port;
            EXPECT_TRUE(simulatorWrites(1 - port).empty()) << c.id << " = " << c.value << " port " << port;
            EXPECT_EQ(getInt(c.id, port), c.value);
        }
    }
}

// Values outside an enumeration or range, and an empty image, are refused
// before anything is kept or written.
TEST_F(OrvalinCameraSimulatorTest, RefusedValuesChangeNothing) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {kPattern, 0}, {kPattern, 4},         {kRoll, 2},           {kTriggerMode, 1}, {kTriggerMode, 10},
        {kEnable, 2},  {kPatternOffset, 256}, {kPatternOffset, -1}, {kSelectMode, 3},  {kSelectMode, -1},
        {kWidth, 0},   {kHeight, 0},
    };
    for (const auto& [id, value] : cases) {
        const std::int32_t before = getInt(id);
        velk_sim_write_clear();
        EXPECT_EQ(setInt(id, value), ErrOutOfRange) << id << " = " << value;
        EXPECT_TRUE(simulatorWrites().empty()) << id << " = " << value;
        EXPECT_EQ(getInt(id), before) << id;
    }
}

// ---- geometry ---------------------------------------------------------------------

TEST_F(OrvalinCameraSimulatorTest, WidthAndLineGapRoundUpToWholeWords) {
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    EXPECT_EQ(setInt(kWidth, 1021), 0);
    EXPECT_EQ(getInt(kWidth), 1024);

    velk_sim_write_clear();
    EXPECT_EQ(setInt(kLineGap, 5), 0);
    EXPECT_EQ(getInt(kLineGap), 8);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"Size_ImageWidth", 0, 258}, {"LineGap_Number", 0, 256}}));

    // With width 1024 the line takes a gap up to 65536 pixels in all.
    EXPECT_EQ(setInt(kLineGap, 64513), ErrOutOfRange);
    EXPECT_EQ(setInt(kLineGap, 64512), 0);
    EXPECT_EQ(getInt(kLineGap), 64512);
    EXPECT_EQ(nodeMaximum(kWidth), 1024u);
}

// In frame-rate mode the frame period bounds the width and the height, and
// the width and height bound the frame rate.
TEST_F(OrvalinCameraSimulatorTest, FrameRateModeLimitsFollowTheGeometry) {
    EXPECT_EQ(nodeMaximum(kHeight), 48638u);
    EXPECT_EQ(nodeMaximum(kWidth), 48823u);
    EXPECT_EQ(nodeMaximum(kLineGap), 0u);
    EXPECT_EQ(nodeMaximum(kFrameGap), 0u);
    EXPECT_EQ(setInt(kLineGap, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(kFrameGap, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(kHeight, 48639), ErrOutOfRange);
    EXPECT_EQ(setInt(kWidth, 48824), ErrOutOfRange);

    EXPECT_EQ(setDouble(kFrameRate, 475.0), ErrOutOfRange);
    EXPECT_EQ(setDouble(kFrameRate, 474.9), 0);
    EXPECT_EQ(setDouble(kFrameRate, 0.09), ErrOutOfRange);
    EXPECT_EQ(setDouble(kFrameRate, std::nan("")), ErrOutOfRange);

    // A width set brings the rate limits of the tree in line.
    ASSERT_EQ(setDouble(kFrameRate, 10.0), 0);
    ASSERT_EQ(setInt(kWidth, 1024), 0);
    EXPECT_DOUBLE_EQ(node(kFrameRate)->u.doubleRange.max, 474.98176070038903);
    EXPECT_DOUBLE_EQ(node(kLineRate)->u.doubleRange.max, 499999999.99999994 / 1028);
}

// A width set in frame-rate mode keeps the line period; a height set
// re-applies the frame rate asked for, and fails when the new height
// no longer allows it, with the new height already in effect.
TEST_F(OrvalinCameraSimulatorTest, FrameRateModeHeightReappliesTheFrameRate) {
    velk_sim_write_clear();
    ASSERT_EQ(setInt(kWidth, 2048), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"Size_ImageWidth", 0, 512}, {"LineGap_Number", 0, 512}}));
    ASSERT_EQ(setInt(kWidth, 1024), 0);

    ASSERT_EQ(setInt(kHeight, 512), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 24414);
    ASSERT_EQ(setInt(kHeight, 1024), 0);

    // 20 Hz gives a line period of 6104 ticks, slightly faster than asked:
    // the height limit then admits 24320 lines, too many for 20 Hz.
    ASSERT_EQ(setDouble(kFrameRate, 20.0), 0);
    EXPECT_EQ(nodeMaximum(kHeight), 24320u);
    EXPECT_EQ(setInt(kHeight, 24320), ErrOutOfRange);
    EXPECT_EQ(getInt(kHeight), 1024);
    EXPECT_EQ(cq("Size_ImageHeight"), 24320);
}

// ---- rates --------------------------------------------------------------------------

TEST_F(OrvalinCameraSimulatorTest, PixelFrequencyModePacesByTheActiveTicks) {
    velk_sim_write_clear();
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{
                                     {"ControlPixelClock_Mode", 0, 0},
                                     {"Size_ImageWidth", 0, 256},
                                     {"LineGap_Number", 0, 256},
                                     {"Size_ImageHeight", 0, 1024},
                                     {"FrameGap_Number", 0, 1024},
                                     {"PixelFrequency_ActivePixel_Number", 0, 160},
                                     {"PixelFrequency_RepeatPat_Divisor", 0, 12},
                                     {"PixelFrequency_SequenceLength_ImageWidth", 0, 2000},
                                 }));
    EXPECT_EQ(getInt(kActive), 160);
    EXPECT_EQ(getInt(kPassive), 1840);
    EXPECT_EQ(getDouble(kPixelFrequency), 40.0);
    EXPECT_EQ(getDouble(kLineRate), 39062.5);
    EXPECT_EQ(getDouble(kFrameRate), 38.14697265625);
}

// A pixel frequency is kept as whole active ticks per 2000: none would leave
// the repeat divisor without a value, more than 2000 would ask for more than
// the simulator's highest rate; both are refused with nothing written.
TEST_F(OrvalinCameraSimulatorTest, PixelFrequenciesTheSequenceCannotCarryAreRefused) {
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    struct Case {
        double megahertz;
        std::int32_t result;
        std::int64_t active = 0;
        std::int64_t divisor = 0;
    };
    const Case cases[] = {
        {500.0, 0, 2000, 1},
        {500.1, 0, 2000, 1},
        {0.125, 0, 1, 2000},
        {123.456, 0, 494, 4},
        {0.1, ErrOutOfRange},
        {0.0, ErrOutOfRange},
        {500.125, ErrOutOfRange},
        {4000.0, ErrOutOfRange},
        {-1.0, ErrOutOfRange},
        {std::nan(""), ErrOutOfRange},
        {std::numeric_limits<double>::infinity(), ErrOutOfRange},
    };
    for (const Case& c : cases) {
        velk_sim_write_clear();
        EXPECT_EQ(setDouble(kPixelFrequency, c.megahertz), c.result) << c.megahertz;
        if (c.result != 0) {
            EXPECT_TRUE(simulatorWrites().empty()) << c.megahertz;
            continue;
        }
        EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), c.active) << c.megahertz;
        EXPECT_EQ(cq("PixelFrequency_RepeatPat_Divisor"), c.divisor) << c.megahertz;
        EXPECT_EQ(getInt(kPassive), 2000 - c.active) << c.megahertz;
    }
    ASSERT_EQ(setDouble(kPixelFrequency, 500.0), 0);
    EXPECT_EQ(getDouble(kPixelFrequency), kMaxPixelFrequency);
}

TEST_F(OrvalinCameraSimulatorTest, LineRateIsBoundByTheWidth) {
    const std::pair<double, std::int32_t> cases[] = {
        {486381.0, 0}, {486382.0, ErrOutOfRange}, {0.1, 0}, {0.09, ErrOutOfRange}, {std::nan(""), ErrOutOfRange},
    };
    for (const auto& [rate, result] : cases) EXPECT_EQ(setDouble(kLineRate, rate), result) << rate;
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 1250000000);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), 1);
}

// ---- speed-mode switches ---------------------------------------------------------

TEST_F(OrvalinCameraSimulatorTest, SpeedModeSwitchesTheWritableRateAndGaps) {
    struct Case {
        std::int32_t mode;
        std::int32_t pixelFrequency, lineRate, frameRate, lineGap, frameGap;
    };
    const Case cases[] = {{0, 7, 1, 1, 7, 7}, {1, 1, 7, 1, 1, 7}, {2, 1, 1, 7, 1, 1}};
    for (const Case& c : cases) {
        ASSERT_EQ(setInt(kSelectMode, c.mode), 0);
        EXPECT_EQ(cq("ControlPixelClock_Mode"), c.mode == 0 ? 0 : 1);
        EXPECT_EQ(node(kPixelFrequency)->accessFlags, c.pixelFrequency) << c.mode;
        EXPECT_EQ(node(kLineRate)->accessFlags, c.lineRate) << c.mode;
        EXPECT_EQ(node(kFrameRate)->accessFlags, c.frameRate) << c.mode;
        EXPECT_EQ(node(kLineGap)->accessFlags, c.lineGap) << c.mode;
        EXPECT_EQ(node(kFrameGap)->accessFlags, c.frameGap) << c.mode;
        EXPECT_EQ(node(kFrameRate, 1)->accessFlags, 7) << "process 1 stays in frame-rate mode";
    }
}

// The frame rate in effect carries into frame-rate mode; when the width
// and height cannot run that fast the switch fails, the speed mode stays,
// and what the switch had already changed keeps its new state.
TEST_F(OrvalinCameraSimulatorTest, SwitchingToFrameRateModeKeepsTheRateInEffect) {
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setDouble(kPixelFrequency, 100.0), 0);
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    EXPECT_NEAR(getDouble(kFrameRate), 100e6 / (1024.0 * 1024.0), 0.001);

    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setDouble(kPixelFrequency, 500.0), 0);
    EXPECT_NEAR(getDouble(kFrameRate), 476.84, 0.01);
    EXPECT_EQ(setInt(kSelectMode, 2), ErrOutOfRange);
    EXPECT_EQ(getInt(kSelectMode), 0);
    EXPECT_EQ(cq("ControlPixelClock_Mode"), 1);
    EXPECT_EQ(node(kFrameRate)->accessFlags, 7);
}

// The gaps set come back with their mode; a line gap that no longer fits
// the width set meanwhile makes the switch fail.
TEST_F(OrvalinCameraSimulatorTest, SwitchingBackFailsWhenTheStoredLineGapNoLongerFits) {
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setInt(kLineGap, 64512), 0);
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    EXPECT_EQ(getInt(kLineGap), 0);
    ASSERT_EQ(setInt(kWidth, 8192), 0);
    EXPECT_EQ(setInt(kSelectMode, 0), ErrOutOfRange);
    EXPECT_EQ(getInt(kSelectMode), 2);
}

TEST_F(OrvalinCameraSimulatorTest, LineRateModeKeepsAFrameGapFromPixelFrequencyMode) {
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setInt(kFrameGap, 1024), 0);
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    EXPECT_EQ(getInt(kFrameGap), 1024);
    EXPECT_EQ(cq("Size_ImageHeight"), 2048);
    EXPECT_EQ(setInt(kFrameGap, 1), ErrOutOfRange);
    EXPECT_DOUBLE_EQ(getDouble(kFrameRate), 1.0 / (12207 * kTick) / 2048);
    EXPECT_EQ(setInt(kFrameGap, 0), 0);
    EXPECT_DOUBLE_EQ(getDouble(kFrameRate), 1.0 / (12207 * kTick) / 1024);
}

// ---- failures ------------------------------------------------------------------------

// A failed second write leaves the first written and the shadow as it was;
// the request reports the library's code. A failure deep inside a mode
// switch reaches the caller the same way.
TEST_F(OrvalinCameraSimulatorTest, AFailedWriteRestoresTheValueAndReportsTheCode) {
    failWriteOf("Y_Divisor");
    EXPECT_EQ(setInt(kPattern, 2), kLibraryCode);
    EXPECT_EQ(cq("EnableX_Enable_Value"), 0);
    EXPECT_EQ(getInt(kPattern), 3);

    velk_sim_clear_failures();
    failWriteOf("PixelFrequency_RepeatPat_Divisor");
    EXPECT_EQ(setInt(kSelectMode, 0), kLibraryCode);
    EXPECT_EQ(getInt(kSelectMode), 2);
    EXPECT_EQ(cq("ControlPixelClock_Mode"), 0);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), 160);
}

// ---- two processes ---------------------------------------------------------------------

TEST_F(OrvalinCameraSimulatorTest, EachProcessKeepsItsOwnSimulator) {
    ASSERT_EQ(setInt(kWidth, 4096, 0), 0);
    EXPECT_EQ(getInt(kWidth, 1), 1024);
    EXPECT_EQ(nodeMaximum(kHeight, 1), 48638u);
    EXPECT_EQ(nodeMaximum(kHeight, 0), 12195u);
    EXPECT_EQ(setDouble(kFrameRate, 474.9, 0), ErrOutOfRange);
    EXPECT_EQ(setDouble(kFrameRate, 474.9, 1), 0);

    velk_sim_write_clear();
    ASSERT_EQ(setInt(kSelectMode, 0, 1), 0);
    expectWritesOfPort(1);
    EXPECT_TRUE(simulatorWrites(0).empty());
    EXPECT_EQ(cq("ControlPixelClock_Mode", 1), 0);
    EXPECT_EQ(cq("ControlPixelClock_Mode", 0), 1);
    EXPECT_EQ(getInt(kActive, 1), 160);
    EXPECT_EQ(getInt(kActive, 0), kUntouched);
}

// ---- configuration files ------------------------------------------------------------

// The rates saved follow the speed mode: outside pixel-frequency mode the
// highest pixel frequency, and no gap that the mode does not count.
TEST_F(OrvalinCameraSimulatorTest, SavedRatesFollowTheSpeedMode) {
    std::string file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "500");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "488281.25");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_FRAMERATE"), "10.0000256001");

    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setInt(kLineGap, 1024), 0);
    ASSERT_EQ(setInt(kFrameGap, 1024), 0);
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINE_GAP"), "0");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_FRAME_GAP"), "1024");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "500");

    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINE_GAP"), "1024");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "40");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "19531.25");
}

// A load applies the file's width and, in frame-rate mode, its frame rate;
// afterwards a switch into frame-rate mode again carries the rate in effect.
TEST_F(OrvalinCameraSimulatorTest, ALoadAppliesTheFilesWidthAndFrameRate) {
    ASSERT_EQ(setInt(kWidth, 2048), 0);
    ASSERT_EQ(setDouble(kFrameRate, 20.0), 0);
    const std::string file = save();
    ASSERT_EQ(setInt(kWidth, 1024), 0);
    ASSERT_EQ(setDouble(kFrameRate, 10.0), 0);

    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(kWidth), 2048);
    EXPECT_EQ(cq("Size_ImageWidth"), 512);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 6104);
    EXPECT_NEAR(getDouble(kFrameRate), 20.0, 0.01);
    const std::string again = save();
    for (const char* key : {"FG_CAMERASIMULATOR_WIDTH", "FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_LINERATE",
                            "FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_SELECT_MODE"}) {
        EXPECT_EQ(portAValue(again, key), portAValue(file, key)) << key;
    }

    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setDouble(kPixelFrequency, 40.0), 0);
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    EXPECT_NEAR(getDouble(kFrameRate), 40e6 / (2048.0 * 1024.0), 0.001);
}

// Values a file holds that no setter would take are kept as the file says
// but never reach the design as an empty image or a division by zero; a
// failing write during a load is not reported.
TEST_F(OrvalinCameraSimulatorTest, ALoadWithValuesTheSimulatorCannotTakeChangesNothingQuietly) {
    const std::string file = save();
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"FG_CAMERASIMULATOR_HEIGHT", "0"},
        {"FG_CAMERASIMULATOR_WIDTH", "0"},
        {"FG_CAMERASIMULATOR_WIDTH", "-1"},
        {"FG_CAMERASIMULATOR_FRAMERATE", "nan"},
    };
    for (const Case& c : cases) {
        velk_sim_write_clear();
        EXPECT_EQ(load(withPortAValue(file, c.key, c.value)), 0) << c.key << "=" << c.value;
        EXPECT_EQ(cq("Size_ImageHeight"), 1024) << c.key << "=" << c.value;
        EXPECT_EQ(cq("Size_ImageWidth"), 256) << c.key << "=" << c.value;
        EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 12207) << c.key << "=" << c.value;
        ASSERT_EQ(load(file), 0);
    }

    // A speed mode outside the three answers the rates with -2075.
    ASSERT_EQ(load(withPortAValue(file, "FG_CAMERASIMULATOR_SELECT_MODE", "7")), 0);
    EXPECT_EQ(getDoubleResult(kLineRate), ErrUnsupportedValue);
    EXPECT_EQ(getDoubleResult(kFrameRate), ErrUnsupportedValue);
    EXPECT_EQ(getDouble(kPixelFrequency), kMaxPixelFrequency);
    ASSERT_EQ(load(file), 0);

    failWriteOf("Y_Divisor");
    EXPECT_EQ(load(withPortAValue(file, "FG_CAMERASIMULATOR_PATTERN", "2")), 0);
    EXPECT_EQ(cq("EnableX_Enable_Value"), 0);
    EXPECT_EQ(getInt(kPattern), 2);
}

}  // namespace
