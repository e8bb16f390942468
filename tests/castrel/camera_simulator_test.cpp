// The camera simulators of both Castrel cameras through the exports: what
// start-up writes at three pixels per tick, the rounding of widths and gaps
// to whole groups of three, the pixel frequencies the pacing sequence can and
// cannot carry, the speed modes with their access flags and failures, the
// height re-applying the frame rate, rollback, the process-1 twin and the
// simulator's keys in configuration files.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "castrel_fixture.h"
#include "simulator_writes.h"

namespace {

using velk::test::CastrelFixture;
using velk::test::portAValue;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;

using namespace velk::test::simulator_ids;

constexpr double kTick = 0.000000008;
constexpr double kMaxPixelRate = 375000000.0;
constexpr std::int32_t kLibraryCode = velk::test::kSimulatorFailure;
constexpr std::int32_t kUntouched = velk::test::kSimulatorUntouched;

using Write = velk::test::SimulatorWrite;

class CastrelCameraSimulatorTest : public SimulatorTest<CastrelFixture> {};

// ---- start-up -------------------------------------------------------------------

// The defaults run both simulators in line-rate mode: the width 1024 goes to
// the design rounded up to 1026 pixels, 342 groups of three, and the line
// rate 10240 Hz as a line period of 12207 ticks; each camera on its own
// parameters with its own DMA index, in the order of the defaults.
TEST_F(CastrelCameraSimulatorTest, StartUpRunsBothSimulatorsInLineRateModeAtThreePixelsPerTick) {
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(simulatorWrites(port), (std::vector<Write>{
                                             {"Enable_SelectSource", port, 0},
                                             {"EnableX_Enable_Value", port, 1},
                                             {"Y_Divisor", port, 256},
                                             {"Offset_Value", port, 0},
                                             {"Frame_Divisor", port, 256},
                                             {"ControlPixelClock_Mode", port, 1},
                                             {"Size_ImageWidth", port, 342},
                                             {"LineGap_Number", port, 342},
                                             {"Size_ImageHeight", port, 1024},
                                             {"FrameGap_Number", port, 1024},
                                             {"PixelFrequency_SequenceLength_ImageWidth", port, 12207},
                                             {"PixelFrequency_ActivePixel_Number", port, 1},
                                             {"Size_ImageWidth", port, 342},
                                             {"LineGap_Number", port, 342},
                                             {"TriggerValve_FreeRun_Select", port, 1},
                                             {"TriggerValve_TriggerValve_Mode", port, 2},
                                         }));
        EXPECT_EQ(getInt(kSelectMode, port), 1);
        EXPECT_EQ(getInt(kWidth, port), 1026);
        EXPECT_EQ(getInt(kHeight, port), 1024);
        EXPECT_EQ(getInt(kLineGap, port), 0);
        EXPECT_EQ(getInt(kFrameGap, port), 0);
        EXPECT_EQ(getDouble(kPixelFrequency, port), 375.0);
        EXPECT_DOUBLE_EQ(getDouble(kLineRate, port), 1.0 / (12207 * kTick));
        EXPECT_NEAR(getDouble(kLineRate, port), 10240.026, 0.001);
        EXPECT_DOUBLE_EQ(getDouble(kFrameRate, port), 1.0 / (12207 * kTick) / 1024);
        // The pacing sequence is not used outside pixel-frequency mode.
        EXPECT_EQ(getInt(kActive, port), kUntouched);
        EXPECT_EQ(getInt(kPassive, port), kUntouched);
        EXPECT_EQ(node(kPixelFrequency, port)->u.doubleRange.max, 375.0);
    }
}

// ---- pattern, roll, trigger mode, source, offset ----------------------------------

TEST_F(CastrelCameraSimulatorTest, EnumerationsWriteTheirEncodingsAndRefuseOtherValues) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::vector<std::pair<const char*, std::int64_t>> writes;
    };
    const Case cases[] = {
        {kPattern, 1, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 1}}},
        {kPattern, 2, {{"EnableX_Enable_Value", 0}, {"Y_Divisor", 256}}},
        {kRoll, 0, {{"Frame_Divisor", 1}}},
        {kTriggerMode, 8, {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 1}}},
        {kTriggerMode, 9, {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {kEnable, 1, {{"Enable_SelectSource", 1}}},
        {kPatternOffset, 255, {{"Offset_Value", 255}}},
    };
    for (const Case& c : cases) {
        velk_sim_write_clear();
        EXPECT_EQ(setInt(c.id, c.value), 0) << c.id << " = " << c.value;
        std::vector<Write> expected;
        for (const auto& [rest, value] : c.writes) expected.push_back({rest, 0, value});
        EXPECT_EQ(simulatorWrites(), expected) << c.id << " = " << c.value;
        EXPECT_EQ(getInt(c.id), c.value);
    }

    const std::pair<std::int32_t, std::int32_t> refused[] = {
        {kPattern, 0},       {kRoll, 2},          {kTriggerMode, 1}, {kEnable, 2},  {kPatternOffset, 256},
        {kSelectMode, 3},    {kSelectMode, -1},   {kWidth, 0},       {kHeight, 0},
    };
    for (const auto& [id, value] : refused) {
        const std::int32_t before = getInt(id);
        velk_sim_write_clear();
        EXPECT_EQ(setInt(id, value), ErrOutOfRange) << id << " = " << value;
        EXPECT_TRUE(simulatorWrites().empty()) << id << " = " << value;
        EXPECT_EQ(getInt(id), before) << id;
    }
}

// ---- geometry ---------------------------------------------------------------------

// Widths and gaps reach the design in groups of three pixels, rounded up; a
// width whose rounding makes the line longer than 65536 pixels is refused
// and leaves the width asked for as it was.
TEST_F(CastrelCameraSimulatorTest, WidthAndLineGapRoundUpToGroupsOfThree) {
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    velk_sim_write_clear();
    EXPECT_EQ(setInt(kWidth, 1000), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"Size_ImageWidth", 0, 334}, {"LineGap_Number", 0, 334}}));
    EXPECT_EQ(getInt(kWidth), 1002);

    EXPECT_EQ(nodeMaximum(kWidth), 65536u);
    velk_sim_write_clear();
    EXPECT_EQ(setInt(kWidth, 65536), ErrOutOfRange);
    EXPECT_TRUE(simulatorWrites().empty());
    EXPECT_EQ(getInt(kWidth), 1002);
    // The switch re-applies the width asked for: 1000, not the refused 65536.
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    EXPECT_EQ(getInt(kWidth), 1002);
    EXPECT_EQ(setInt(kWidth, 65535), 0);
    EXPECT_EQ(getInt(kWidth), 65535);
    ASSERT_EQ(setInt(kWidth, 1026), 0);

    velk_sim_write_clear();
    EXPECT_EQ(setInt(kLineGap, 1), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"Size_ImageWidth", 0, 343}, {"LineGap_Number", 0, 342}}));
    EXPECT_EQ(getInt(kLineGap), 3);
    EXPECT_EQ(nodeMaximum(kWidth), 65533u);
    // 64510 fits 1026 pixels into 65536 but is 64512 once rounded up.
    EXPECT_EQ(nodeMaximum(kLineGap), 64510u);
    EXPECT_EQ(setInt(kLineGap, 64510), ErrOutOfRange);
    EXPECT_EQ(getInt(kLineGap), 3);
    EXPECT_EQ(setInt(kLineGap, 64509), 0);
    EXPECT_EQ(getInt(kLineGap), 64509);
    // A width set brings the line-rate limit of the tree in line: three
    // pixels of overhead per line.
    EXPECT_DOUBLE_EQ(node(kLineRate)->u.doubleRange.max, kMaxPixelRate / 1029);

    for (std::int32_t mode : {1, 2}) {
        ASSERT_EQ(setInt(kSelectMode, mode), 0);
        EXPECT_EQ(getInt(kLineGap), 0) << mode;
    }
}

// In line-rate mode the line period bounds the width and the line gap, and
// the frame gap takes only 0 although its node stays writable.
TEST_F(CastrelCameraSimulatorTest, LineRateModeLimitsFollowTheLinePeriod) {
    // 12207 ticks carry 36621 pixels, three of them the line's overhead.
    EXPECT_EQ(nodeMaximum(kWidth), 36618u);
    EXPECT_EQ(setInt(kWidth, 36619), ErrOutOfRange);
    EXPECT_EQ(nodeMaximum(kLineGap), 36618u - 1026u);
    EXPECT_EQ(node(kFrameGap)->accessFlags, 7);
    EXPECT_EQ(setInt(kFrameGap, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(kFrameGap, 0), 0);

    const std::pair<double, std::int32_t> rates[] = {
        {364431.0, 0}, {364432.0, ErrOutOfRange}, {0.1, 0}, {0.09, ErrOutOfRange}, {std::nan(""), ErrOutOfRange},
        {10240.0, 0},
    };
    for (const auto& [rate, result] : rates) EXPECT_EQ(setDouble(kLineRate, rate), result) << rate;
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 12207);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), 1);
}

// ---- rates --------------------------------------------------------------------------

// A pixel frequency is kept as whole active ticks per 2000, x * 16 / 3
// rounded: none would leave the repeat divisor without a value, more than
// 2000 would ask for more than 375 MHz; both are refused with nothing
// written or kept.
TEST_F(CastrelCameraSimulatorTest, PixelFrequenciesTheSequenceCannotCarryAreRefused) {
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    struct Case {
        double megahertz;
        std::int32_t result;
        std::int64_t active = 0;
        std::int64_t divisor = 0;
        double reads = 0.0;
    };
    const Case cases[] = {
        {40.0, 0, 213, 9, 39.9375},
        {375.0, 0, 2000, 1, 375.0},
        {0.1, 0, 1, 2000, 0.1875},
        {375.1, ErrOutOfRange},
        {4000.0, ErrOutOfRange},
        {0.09, ErrOutOfRange},
        {0.0, ErrOutOfRange},
        {-1.0, ErrOutOfRange},
        {std::nan(""), ErrOutOfRange},
        {std::numeric_limits<double>::infinity(), ErrOutOfRange},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(setDouble(kPixelFrequency, 40.0), 0);
        velk_sim_write_clear();
        EXPECT_EQ(setDouble(kPixelFrequency, c.megahertz), c.result) << c.megahertz;
        if (c.result != 0) {
            EXPECT_TRUE(simulatorWrites().empty()) << c.megahertz;
            EXPECT_EQ(getDouble(kPixelFrequency), 39.9375) << c.megahertz;
            continue;
        }
        EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"PixelFrequency_ActivePixel_Number", 0, c.active},
                                                          {"PixelFrequency_RepeatPat_Divisor", 0, c.divisor},
                                                          {"PixelFrequency_SequenceLength_ImageWidth", 0, 2000}}))
            << c.megahertz;
        EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), c.reads) << c.megahertz;
        EXPECT_EQ(getInt(kActive), c.active) << c.megahertz;
        EXPECT_EQ(getInt(kPassive), 2000 - c.active) << c.megahertz;
    }
    ASSERT_EQ(setDouble(kPixelFrequency, 40.0), 0);
    EXPECT_DOUBLE_EQ(getDouble(kLineRate), 39.9375e6 / 1026);
    EXPECT_DOUBLE_EQ(getDouble(kFrameRate), 39.9375e6 / (1026.0 * 1024));

    // Outside pixel-frequency mode the highest frequency is reported.
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    EXPECT_EQ(getDouble(kPixelFrequency), 375.0);
    EXPECT_EQ(getInt(kActive), kUntouched);
}

// ---- speed modes ---------------------------------------------------------------------

TEST_F(CastrelCameraSimulatorTest, SpeedModeSwitchesTheWritableRateAndGaps) {
    struct Case {
        std::int32_t mode;
        std::int32_t pixelFrequency, lineRate, frameRate, lineGap, frameGap;
    };
    const Case cases[] = {{0, 7, 1, 1, 7, 7}, {2, 1, 1, 7, 1, 1}, {1, 1, 7, 1, 1, 7}};
    for (const Case& c : cases) {
        ASSERT_EQ(setInt(kSelectMode, c.mode), 0);
        EXPECT_EQ(getInt(kSelectMode), c.mode);
        EXPECT_EQ(cq("ControlPixelClock_Mode"), c.mode == 0 ? 0 : 1);
        EXPECT_EQ(node(kPixelFrequency)->accessFlags, c.pixelFrequency) << c.mode;
        EXPECT_EQ(node(kLineRate)->accessFlags, c.lineRate) << c.mode;
        EXPECT_EQ(node(kFrameRate)->accessFlags, c.frameRate) << c.mode;
        EXPECT_EQ(node(kLineGap)->accessFlags, c.lineGap) << c.mode;
        EXPECT_EQ(node(kFrameGap)->accessFlags, c.frameGap) << c.mode;
        EXPECT_EQ(node(kLineRate, 1)->accessFlags, 7) << "the second camera stays in line-rate mode";
    }
    // Frame-rate mode: 10 Hz at 1024 lines is again a line period of 12207 ticks.
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    ASSERT_EQ(setDouble(kFrameRate, 10.0), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 12207);
    EXPECT_DOUBLE_EQ(getDouble(kFrameRate), 1.0 / (12207 * 1024 * kTick));
    EXPECT_NEAR(getDouble(kFrameRate), 10.00003, 0.00001);
}

// A frame rate the geometry cannot carry makes the switch into frame-rate
// mode fail: the speed mode stays, what the switch had changed stays too.
TEST_F(CastrelCameraSimulatorTest, SwitchingToFrameRateModeFailsAboveTheFrameRateLimit) {
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setDouble(kPixelFrequency, 375.0), 0);
    EXPECT_NEAR(getDouble(kFrameRate), 356.93, 0.01);
    EXPECT_EQ(setInt(kSelectMode, 2), ErrOutOfRange);
    EXPECT_EQ(getInt(kSelectMode), 0);
    EXPECT_EQ(cq("ControlPixelClock_Mode"), 1);
    EXPECT_EQ(node(kFrameRate)->accessFlags, 7);
    EXPECT_EQ(node(kPixelFrequency)->accessFlags, 1);

    ASSERT_EQ(setDouble(kPixelFrequency, 100.0), 0);
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    // 100 MHz is 533 active ticks, 99.9375 MHz, 95.12 frames per second:
    // a line period of 1283 ticks.
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 1283);
    EXPECT_DOUBLE_EQ(getDouble(kFrameRate), 1.0 / (1283 * 1024 * kTick));
}

// In frame-rate mode a height set re-applies the frame rate asked for, and
// fails when the new height no longer allows it, with the new height
// already in the design.
TEST_F(CastrelCameraSimulatorTest, FrameRateModeHeightReappliesTheFrameRate) {
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    ASSERT_EQ(setDouble(kFrameRate, 10.0), 0);
    velk_sim_write_clear();
    ASSERT_EQ(setInt(kHeight, 512), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{
                                     {"Size_ImageHeight", 0, 512},
                                     {"FrameGap_Number", 0, 512},
                                     {"PixelFrequency_SequenceLength_ImageWidth", 0, 24414},
                                     {"PixelFrequency_ActivePixel_Number", 0, 1},
                                     {"Size_ImageWidth", 0, 342},
                                     {"LineGap_Number", 0, 342},
                                     {"Size_ImageHeight", 0, 512},
                                     {"FrameGap_Number", 0, 512},
                                 }));
    ASSERT_EQ(setInt(kHeight, 1024), 0);

    ASSERT_EQ(setDouble(kFrameRate, 20.0), 0);
    const std::uint32_t limit = nodeMaximum(kHeight);
    EXPECT_EQ(setInt(kHeight, static_cast<std::int32_t>(limit) + 1), ErrOutOfRange);
    EXPECT_EQ(setInt(kHeight, static_cast<std::int32_t>(limit)), ErrOutOfRange);
    EXPECT_EQ(getInt(kHeight), 1024);
    EXPECT_EQ(cq("Size_ImageHeight"), limit);
}

// ---- failures ------------------------------------------------------------------------

// A failed later write leaves the earlier one written and the value as it
// was; the request reports the library's code, also from deep inside a mode
// switch. With the throw flag clear (a configuration load) the same failure
// is silent.
TEST_F(CastrelCameraSimulatorTest, AFailedWriteRestoresTheValueAndReportsTheCodeOnlyWithTheThrowFlag) {
    failWriteOf("Y_Divisor");
    EXPECT_EQ(setInt(kPattern, 2), kLibraryCode);
    EXPECT_EQ(cq("EnableX_Enable_Value"), 0);
    EXPECT_EQ(getInt(kPattern), 3);

    velk_sim_clear_failures();
    failWriteOf("PixelFrequency_RepeatPat_Divisor");
    EXPECT_EQ(setInt(kSelectMode, 0), kLibraryCode);
    EXPECT_EQ(getInt(kSelectMode), 1);
    EXPECT_EQ(cq("ControlPixelClock_Mode"), 0);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), 213);

    // A load sets the speed mode with the throw flag clear: the failure is
    // silent, and what the switch wrote before it stays written.
    velk_sim_clear_failures();
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setDouble(kPixelFrequency, 100.0), 0);
    const std::string file = save();
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    failWriteOf("PixelFrequency_RepeatPat_Divisor");
    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(cq("ControlPixelClock_Mode"), 0);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), 533);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 12207);
}

// ---- two cameras ---------------------------------------------------------------------

TEST_F(CastrelCameraSimulatorTest, TheSecondCameraWritesItsOwnParametersWithDmaIndexOne) {
    velk_sim_write_clear();
    ASSERT_EQ(setInt(kSelectMode, 0, 1), 0);
    ASSERT_EQ(setInt(kWidth, 1000, 1), 0);
    const std::vector<Write> writes = simulatorWrites(1);
    ASSERT_FALSE(writes.empty());
    for (const Write& w : writes) EXPECT_EQ(w.dma, 1u) << w;
    EXPECT_EQ(writes.back(), (Write{"LineGap_Number", 1, 334}));
    EXPECT_TRUE(simulatorWrites(0).empty());

    EXPECT_EQ(getInt(kWidth, 1), 1002);
    EXPECT_EQ(getInt(kWidth, 0), 1026);
    EXPECT_EQ(getInt(kActive, 1), 213);
    EXPECT_EQ(getInt(kActive, 0), kUntouched);
    EXPECT_EQ(cq("ControlPixelClock_Mode", 1), 0);
    EXPECT_EQ(cq("ControlPixelClock_Mode", 0), 1);
    EXPECT_EQ(nodeMaximum(kWidth, 0), 36618u);
    EXPECT_EQ(nodeMaximum(kWidth, 1), 65536u);
}

// ---- configuration files ------------------------------------------------------------

// The keys follow the speed mode: outside pixel-frequency mode the highest
// pixel frequency and no line gap or pacing; the width as in effect.
TEST_F(CastrelCameraSimulatorTest, SavedKeysFollowTheSpeedMode) {
    std::string file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_WIDTH"), "1026");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "375");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "10240.0262145");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_FRAMERATE"), "10.0000256001");

    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setInt(kWidth, 1000), 0);
    ASSERT_EQ(setInt(kLineGap, 1), 0);
    file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_WIDTH"), "1002");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINE_GAP"), "3");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "39.9375");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "39738.8059701");
}

// A load makes the file's width take effect, and in frame-rate mode its
// frame rate; a save afterwards writes the same values again.
TEST_F(CastrelCameraSimulatorTest, ALoadAppliesTheFilesWidthAndFrameRate) {
    ASSERT_EQ(setInt(kWidth, 2001), 0);
    std::string file = save();
    ASSERT_EQ(setInt(kWidth, 1000), 0);
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(kWidth), 2001);
    EXPECT_EQ(cq("Size_ImageWidth"), 667);
    EXPECT_EQ(portAValue(save(), "FG_CAMERASIMULATOR_WIDTH"), "2001");

    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    ASSERT_EQ(setDouble(kFrameRate, 20.0), 0);
    file = save();
    ASSERT_EQ(setDouble(kFrameRate, 10.0), 0);
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 6104);
    EXPECT_NEAR(getDouble(kFrameRate), 20.0, 0.01);
    EXPECT_EQ(portAValue(save(), "FG_CAMERASIMULATOR_FRAMERATE"), portAValue(file, "FG_CAMERASIMULATOR_FRAMERATE"));
}

// Whether the switch to frame-rate mode takes the stored frame rate or the
// rate in effect depends on who switches, not on the value: a file whose
// frame rate equals the one stored before still takes effect, while the
// application's switch keeps the rate the simulator runs at.
TEST_F(CastrelCameraSimulatorTest, OnlyALoadSwitchesToTheStoredFrameRate) {
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    ASSERT_EQ(setInt(kHeight, 1000), 0);
    ASSERT_EQ(setDouble(kFrameRate, 10.0), 0);
    const std::string file = save();
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setDouble(kPixelFrequency, 100.0), 0);
    const double inEffect = getDouble(kFrameRate);
    ASSERT_GT(inEffect, 90.0);

    ASSERT_EQ(load(file), 0);
    EXPECT_NEAR(getDouble(kFrameRate), 10.0, 0.001);

    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setDouble(kPixelFrequency, 100.0), 0);
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    EXPECT_NEAR(getDouble(kFrameRate), inEffect, inEffect * 1e-3);
}

// A speed mode a load left outside the three paces nothing: the geometry is
// bounded by the simulator's line and frame length alone, and a width or
// height of 0 is refused before any limit is looked at.
TEST_F(CastrelCameraSimulatorTest, AStoredModeOutsideTheThreeBoundsTheGeometryByItsLengthOnly) {
    ASSERT_EQ(loadWithKey("[Port A]", "FG_CAMERASIMULATOR_SELECT_MODE", "7"), 0);
    ASSERT_EQ(getInt(kSelectMode), 7);
    EXPECT_EQ(setInt(kWidth, 1000), 0);
    EXPECT_EQ(setInt(kLineGap, 30), 0);
    EXPECT_EQ(setInt(kHeight, 2000), 0);
    EXPECT_EQ(setInt(kFrameGap, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(kWidth, 65537), ErrOutOfRange);
    velk_sim_inject_failure("Fg_getParameterWithType", 0, 0, -1, -55);
    EXPECT_EQ(setInt(kWidth, 0), ErrOutOfRange);
    EXPECT_EQ(setInt(kHeight, 0), ErrOutOfRange);
}

// The file's line rate is bounded by the file's width, not by the width in
// effect before the load: a narrower line in the file runs faster.
TEST_F(CastrelCameraSimulatorTest, ALoadBoundsTheFilesLineRateByTheFilesWidth) {
    ASSERT_EQ(setDouble(kLineRate, 364000.0), 0);
    const std::string file = save();
    ASSERT_EQ(setDouble(kLineRate, 10240.0), 0);
    ASSERT_EQ(setInt(kWidth, 2001), 0);

    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(kWidth), 1026);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 343);
    EXPECT_EQ(portAValue(save(), "FG_CAMERASIMULATOR_LINERATE"), portAValue(file, "FG_CAMERASIMULATOR_LINERATE"));
}

}  // namespace
