// The camera simulators through the exports, for every camera of an applet:
// what start-up applies, the pattern and trigger encodings, the geometry
// rounded to whole clocks and its limits per speed mode, the three rates,
// the speed-mode switches and their failures, rollback, each camera's own
// simulator, and the simulator's keys in configuration files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "family_fixture.h"
#include "simulator_writes.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::portAValue;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;

namespace sdk = velk::applets::sdk;

constexpr double kTick = 0.000000008;
constexpr std::int32_t kLibraryCode = velk::test::kSimulatorFailure;
// The line period the defaults leave, in ticks: 10 frames of 1024 lines a second.
constexpr std::int64_t kStartPeriod = 12207;
// The simulator's longest line and frame, gaps included.
constexpr std::int64_t kLongestLine = 65536;

using Write = velk::test::SimulatorWrite;

class CameraSimulatorFamily : public SimulatorTest<AppletUnderTest> {
protected:
    static std::int64_t ppc() { return applet().simulator->pixelsPerClock; }
    static std::int32_t startMode() { return applet().simulator->startMode; }
    static double maxMegahertz() { return applet().simulator->maxPixelFrequency; }
    static double maxPixelRate() { return maxMegahertz() * 1e6; }
    // A width or gap rounded up to whole clocks, and in clocks.
    static std::int64_t whole(std::int64_t pixels) { return (pixels + ppc() - 1) / ppc() * ppc(); }
    static std::int64_t clocks(std::int64_t pixels) { return whole(pixels) / ppc(); }
    // The pixels the start line period carries at the highest pixel rate.
    static std::int64_t linePixels() {
        return static_cast<std::int64_t>(std::floor(maxPixelRate() * double(kStartPeriod) * kTick));
    }
    // The start width, 1024 rounded up to whole clocks.
    static std::int64_t startWidth() { return whole(1024); }
    // The active ticks per 2000 of a pixel frequency, rounded, and what it reads back as.
    static std::int64_t activeFor(double megahertz) { return std::llround(megahertz * 16 / double(ppc())); }
    static double megahertzOf(std::int64_t active) { return double(active) * double(ppc()) / 16; }

    std::int32_t getDoubleResult(std::int32_t id, std::uint32_t port = 0) {
        double value = -1.0;
        return api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE);
    }
    std::int32_t access(std::int32_t id, std::uint32_t port = 0) { return node(id, port)->accessFlags; }
    double maximumOf(std::int32_t id, std::uint32_t port = 0) { return node(id, port)->u.doubleRange.max; }

    // Every write to the port's simulator carried the port's DMA index.
    static void expectWritesOfPort(std::uint32_t port) {
        const std::vector<Write> writes = simulatorWrites(port);
        EXPECT_FALSE(writes.empty());
        for (const Write& w : writes) {
            EXPECT_EQ(w.dma, port) << w;
        }
    }
    static std::string withPortAValue(const std::string& file, const std::string& key, const std::string& value) {
        return velk::test::withKey(file, "[Port A]", key, value);
    }
};

// ---- start-up -------------------------------------------------------------------

// The defaults leave every simulator in the applet's start mode at 1024 x
// 1024 (rounded up to whole clocks) without gaps, at a line period of 12207
// ticks, close to 10 frames per second; each written on its own process's
// parameters with its own DMA index.
TEST_P(CameraSimulatorFamily, StartUpRunsEverySimulatorInItsStartMode) {
    const std::map<std::string, std::int64_t> design = {
        {"Enable_SelectSource", 0},
        {"EnableX_Enable_Value", 1},
        {"Y_Divisor", 256},
        {"Offset_Value", 0},
        {"Frame_Divisor", 256},
        {"TriggerValve_FreeRun_Select", 1},
        {"TriggerValve_TriggerValve_Mode", 2},
        {"ControlPixelClock_Mode", 1},
        {"Size_ImageWidth", clocks(1024)},
        {"LineGap_Number", clocks(1024)},
        {"Size_ImageHeight", 1024},
        {"FrameGap_Number", 1024},
        {"PixelFrequency_ActivePixel_Number", 1},
        {"PixelFrequency_SequenceLength_ImageWidth", kStartPeriod},
    };
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        for (const auto& [rest, value] : design) {
            EXPECT_EQ(cq(rest, port), value) << rest;
        }
        expectWritesOfPort(port);
        // In line-rate mode the size goes twice, before and after the pacing.
        if (startMode() == 1) {
            EXPECT_EQ(simulatorWrites(port), velk::test::lineRateStartUpWrites(port, clocks(1024), kStartPeriod));
        }

        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, port), startMode());
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH, port), startWidth());
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_HEIGHT, port), 1024);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, port), 0);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, port), 0);
        const double frameRate = getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, port);
        EXPECT_DOUBLE_EQ(frameRate, 1.0 / (kStartPeriod * 1024 * kTick));
        EXPECT_GT(frameRate, 10.0);
        EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, port), maxMegahertz());
        EXPECT_EQ(node(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, port)->u.doubleRange.max, maxMegahertz());
        // In line-rate mode the line rate is the paced one; otherwise the
        // highest the width allows.
        EXPECT_DOUBLE_EQ(
            getDouble(sdk::FG_CAMERASIMULATOR_LINERATE, port),
            startMode() == 1 ? 1.0 / (kStartPeriod * kTick) : double(ppc()) / (double(startWidth()) * kTick));
        // The pacing sequence is not in effect outside pixel-frequency mode.
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE, port), 0);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE, port), 0);
    }
}

// The applets' worked values: what the defaults leave in the design and in
// a saved file (port A's keys), and the pacing of 40 MHz. A value of 0 or an
// empty list is one the applet does not state.
struct WorkedValues {
    const char* applet;
    std::int64_t startClocks;  // the start width in the design, in clocks
    std::int64_t startPeriod;  // the start line period, in ticks
    std::vector<std::pair<const char*, const char*>> savedKeys;
    std::int64_t activeAt40Megahertz;
    std::int64_t divisorAt40Megahertz;
};

const WorkedValues kWorkedValues[] = {
    // 1024 pixels round up to 1026, 342 groups of three.
    {"Castrel", 342, 12207,
     {{"FG_CAMERASIMULATOR_WIDTH", "1026"},
      {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "375"},
      {"FG_CAMERASIMULATOR_LINERATE", "10240.0262145"},
      {"FG_CAMERASIMULATOR_FRAMERATE", "10.0000256001"}},
     0, 0},
    // 40 MHz is 640 of the 2000 ticks at one pixel per tick.
    {"Dunmire", 1024, 12207, {}, 640, 3},
    // Two pixels a tick: 1024 pixels in 512 clocks, 40 MHz is 320 of the
    // 2000 ticks, and the file keeps the rounded highest pixel frequency.
    {"Istrovan", 512, 12207,
     {{"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "250"},
      {"FG_CAMERASIMULATOR_LINERATE", "244140.625"},
      {"FG_CAMERASIMULATOR_FRAMERATE", "10.0000256001"}},
     320, 6},
    // The file keeps the rounded highest pixel frequency and no line gap.
    {"Elsquin", 1024, 12207, {{"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "125"}, {"FG_CAMERASIMULATOR_LINE_GAP", "0"}}, 0,
     0},
    // Two pixels a tick: 1024 pixels in 512 clocks, 40 MHz is 320 of the
    // 2000 ticks, and the file keeps the rounded highest pixel frequency.
    {"Gorrant", 512, 12207, {{"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "250"}}, 320, 6},
    // 40 MHz is 160 of the 2000 ticks at four pixels per tick.
    {"Lunmark", 256, 12207, {}, 160, 12},
    {"Morvisk", 128, 12207, {}, 80, 25},
    {"Nerrow", 128, 12207, {}, 80, 25},
    {"Oppalind", 128, 12207, {}, 80, 25},
    {"Orvalin", 256, 12207,
     {{"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "500"},
      {"FG_CAMERASIMULATOR_LINERATE", "488281.25"},
      {"FG_CAMERASIMULATOR_FRAMERATE", "10.0000256001"}},
     160, 12},
};

TEST_P(CameraSimulatorFamily, TheAppletsWorkedValuesHold) {
    const auto row = std::find_if(std::begin(kWorkedValues), std::end(kWorkedValues),
                                  [](const WorkedValues& r) { return applet().name == std::string(r.applet); });
    if (row == std::end(kWorkedValues)) GTEST_SKIP() << "no worked values";
    for (std::uint32_t port : ports()) {
        EXPECT_EQ(cq("Size_ImageWidth", port), row->startClocks) << port;
        EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth", port), row->startPeriod) << port;
    }
    const std::string file = save();
    for (const auto& [key, value] : row->savedKeys) EXPECT_EQ(portAValue(file, key), value) << key;
    if (row->activeAt40Megahertz == 0) return;
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), row->activeAt40Megahertz);
    EXPECT_EQ(cq("PixelFrequency_RepeatPat_Divisor"), row->divisorAt40Megahertz);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
}

// ---- pattern, roll, trigger mode, source, offset ----------------------------------

TEST_P(CameraSimulatorFamily, EnumerationsWriteTheirEncodingsInOrder) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::vector<std::pair<const char*, std::int64_t>> writes;
    };
    const Case cases[] = {
        {sdk::FG_CAMERASIMULATOR_PATTERN, 1, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 1}}},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 2, {{"EnableX_Enable_Value", 0}, {"Y_Divisor", 256}}},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 256}}},
        {sdk::FG_CAMERASIMULATOR_ROLL, 0, {{"Frame_Divisor", 1}}},
        {sdk::FG_CAMERASIMULATOR_ROLL, 1, {{"Frame_Divisor", 256}}},
        {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
         8,
         {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 1}}},
        {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
         9,
         {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
         0,
         {{"TriggerValve_FreeRun_Select", 1}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {sdk::FG_CAMERASIMULATOR_ENABLE, 1, {{"Enable_SelectSource", 1}}},
        {sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 255, {{"Offset_Value", 255}}},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value) + " port " + std::to_string(port));
            velk_sim_write_clear();
            EXPECT_EQ(setInt(c.id, c.value, port), 0);
            std::vector<Write> expected;
            for (const auto& [rest, value] : c.writes) expected.push_back({rest, port, value});
            EXPECT_EQ(simulatorWrites(port), expected);
            for (std::uint32_t other : ports()) {
                if (other != port) {
                    EXPECT_TRUE(simulatorWrites(other).empty());
                }
            }
            EXPECT_EQ(getInt(c.id, port), c.value);
        }
    }
}

// Values outside an enumeration or range, and an empty image, are refused
// before anything is kept or written.
TEST_P(CameraSimulatorFamily, RefusedValuesChangeNothing) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {sdk::FG_CAMERASIMULATOR_PATTERN, 0},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 4},
        {sdk::FG_CAMERASIMULATOR_ROLL, 2},
        {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, 1},
        {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, 10},
        {sdk::FG_CAMERASIMULATOR_ENABLE, 2},
        {sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 256},
        {sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, -1},
        {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 3},
        {sdk::FG_CAMERASIMULATOR_SELECT_MODE, -1},
        {sdk::FG_CAMERASIMULATOR_WIDTH, 0},
        {sdk::FG_CAMERASIMULATOR_HEIGHT, 0},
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

// Widths and gaps reach the design in whole clocks, rounded up; a line that
// rounding makes longer than 65536 pixels is refused and leaves the width or
// gap asked for as it was.
TEST_P(CameraSimulatorFamily, WidthAndLineGapRoundUpToWholeClocks) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    velk_sim_write_clear();
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1001), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"Size_ImageWidth", 0, clocks(1001)},
                                                      {"LineGap_Number", 0, clocks(1001)}}));
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), whole(1001));

    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_WIDTH), 65536u);
    if (65536 % ppc() != 0) {
        velk_sim_write_clear();
        EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 65536), ErrOutOfRange);
        EXPECT_TRUE(simulatorWrites().empty());
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), whole(1001));
        // The switch re-applies the width asked for, not the refused one.
        ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), whole(1001));
    }
    const std::int32_t widest = static_cast<std::int32_t>(65536 - 65536 % ppc());
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, widest), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), widest);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1024), 0);

    velk_sim_write_clear();
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 1), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"Size_ImageWidth", 0, clocks(1024) + 1},
                                                      {"LineGap_Number", 0, clocks(1024)}}));
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), ppc());
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_WIDTH), 65536u - ppc());
    // The longest line is 65536 pixels, its gap included, in whole clocks.
    const auto longest = static_cast<std::int32_t>(65536 - ppc() - (65536 - ppc()) % ppc());
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, longest + 1), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, longest), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    // With the start width the line takes a gap up to 65536 pixels in all.
    const std::int64_t gapRoom = 65536 - startWidth();
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_LINE_GAP), gapRoom);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, static_cast<std::int32_t>(gapRoom + 1)), ErrOutOfRange);
    if (gapRoom % ppc() != 0) {
        EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, static_cast<std::int32_t>(gapRoom)), ErrOutOfRange);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), ppc());
    }
    const std::int64_t widestGap = gapRoom - gapRoom % ppc();
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, static_cast<std::int32_t>(widestGap)), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), widestGap);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_WIDTH), 65536u - widestGap);
    // A width set brings the line-rate limit of the tree in line: one clock
    // of overhead per line.
    EXPECT_DOUBLE_EQ(maximumOf(sdk::FG_CAMERASIMULATOR_LINERATE), maxPixelRate() / double(startWidth() + ppc()));

    for (std::int32_t mode : {1, 2}) {
        ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0) << mode;
    }
}

// In line-rate mode the line period bounds the width and the line gap, and
// the frame gap takes only 0 although its node stays writable.
TEST_P(CameraSimulatorFamily, LineRateModeLimitsFollowTheLinePeriod) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    ASSERT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), kStartPeriod);
    // The period carries its ticks' pixels at the highest pixel rate, one
    // clock of them the line's overhead; no line is longer than the
    // simulator's 65536 pixels.
    const std::int64_t widest = std::min<std::int64_t>(linePixels() - ppc(), kLongestLine);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_WIDTH), widest);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, static_cast<std::int32_t>(widest + 1)), ErrOutOfRange);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_LINE_GAP), widest - startWidth());
    EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 7);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0), 0);
}

// The line rate is bound by the width with one clock of overhead, and
// becomes the line period in ticks.
TEST_P(CameraSimulatorFamily, LineRateIsBoundByTheWidth) {
    const double fastest = std::floor(maxPixelRate() / double(startWidth() + ppc()));
    const std::pair<double, std::int32_t> cases[] = {
        {fastest, 0}, {fastest + 1, ErrOutOfRange}, {0.1, 0}, {0.09, ErrOutOfRange}, {std::nan(""), ErrOutOfRange},
    };
    for (const auto& [rate, result] : cases) {
        EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, rate), result) << rate;
    }
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 1250000000);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), 1);
}

// In frame-rate mode the frame period bounds the width and the height, and
// the width and height bound the frame rate; no gap is taken.
TEST_P(CameraSimulatorFamily, FrameRateModeLimitsFollowTheGeometry) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    const std::int64_t framePixels = kStartPeriod * 1024 * ppc();
    const std::int64_t highest = std::min<std::int64_t>(framePixels / (startWidth() + ppc()), kLongestLine);
    const std::int64_t widest = std::min<std::int64_t>(linePixels() - ppc(), kLongestLine);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_HEIGHT), highest);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_WIDTH), widest);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0u);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 0u);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, static_cast<std::int32_t>(highest + 1)), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, static_cast<std::int32_t>(widest + 1)), ErrOutOfRange);

    const double fastest = maxPixelRate() / double(startWidth() + ppc()) / 1024;
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, fastest + 0.05), ErrOutOfRange);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, fastest - 0.05), 0);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.09), ErrOutOfRange);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, std::nan("")), ErrOutOfRange);

    // A width set brings the rate limits of the tree in line.
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    EXPECT_DOUBLE_EQ(maximumOf(sdk::FG_CAMERASIMULATOR_FRAMERATE), fastest);
    EXPECT_DOUBLE_EQ(maximumOf(sdk::FG_CAMERASIMULATOR_LINERATE), maxPixelRate() / double(startWidth() + ppc()));
}

// In frame-rate mode a width set keeps the line period; a height set
// re-applies the frame rate asked for, and fails when the new height no
// longer allows it, with the new height already in the design.
TEST_P(CameraSimulatorFamily, FrameRateModeHeightReappliesTheFrameRate) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0), 0);
    velk_sim_write_clear();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 2048), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"Size_ImageWidth", 0, clocks(2048)},
                                                      {"LineGap_Number", 0, clocks(2048)}}));
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1024), 0);

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, 512), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 2 * kStartPeriod);
    EXPECT_EQ(cq("Size_ImageHeight"), 512);
    EXPECT_EQ(cq("FrameGap_Number"), 512);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, 1024), 0);

    // 20 Hz gives a line period slightly faster than asked: the height
    // limit then admits more lines than 20 Hz can carry.
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 20.0), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 6104);
    const std::uint32_t limit = nodeMaximum(sdk::FG_CAMERASIMULATOR_HEIGHT);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, static_cast<std::int32_t>(limit) + 1), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, static_cast<std::int32_t>(limit)), ErrOutOfRange);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_HEIGHT), 1024);
    // The refused rate takes the height it had written back with it.
    EXPECT_EQ(cq("Size_ImageHeight"), 1024);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 6104);
}

// ---- rates --------------------------------------------------------------------------

// Pixel-frequency mode paces the line by whole active ticks out of 2000,
// from the pixel frequency stored (40 MHz by default).
TEST_P(CameraSimulatorFamily, PixelFrequencyModePacesByTheActiveTicks) {
    velk_sim_write_clear();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    const std::int64_t active = activeFor(40.0);
    const std::vector<Write> written = simulatorWrites();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), (Write{"ControlPixelClock_Mode", 0, 0}));
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), active);
    EXPECT_EQ(cq("PixelFrequency_RepeatPat_Divisor"), 2000 / active);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 2000);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE), active);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE), 2000 - active);
    const double megahertz = megahertzOf(active);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), megahertz);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_LINERATE), megahertz * 1e6 / double(startWidth()));
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), megahertz * 1e6 / (double(startWidth()) * 1024));
}

// A pixel frequency is kept as whole active ticks per 2000, rounded: none
// would leave the repeat divisor without a value, more than 2000 would ask
// for more than the simulator's highest rate; both are refused with nothing
// written or kept. Outside pixel-frequency mode the highest is reported.
TEST_P(CameraSimulatorFamily, PixelFrequenciesTheSequenceCannotCarryAreRefused) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    struct Case {
        double megahertz;
        std::int32_t result;
        std::int64_t active = 0;
    };
    const Case cases[] = {
        {megahertzOf(2000), 0, 2000},
        {megahertzOf(2000) * 2000.4 / 2000, 0, 2000},
        {megahertzOf(1), 0, 1},
        {123.456, 0, activeFor(123.456)},
        {megahertzOf(1) * 0.4, ErrOutOfRange},
        {0.0, ErrOutOfRange},
        {megahertzOf(2000) * 2000.6 / 2000, ErrOutOfRange},
        {4000.0, ErrOutOfRange},
        {-1.0, ErrOutOfRange},
        {std::nan(""), ErrOutOfRange},
        {std::numeric_limits<double>::infinity(), ErrOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megahertz);
        ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
        velk_sim_write_clear();
        EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(simulatorWrites().empty());
            EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), megahertzOf(activeFor(40.0)));
            continue;
        }
        EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"PixelFrequency_ActivePixel_Number", 0, c.active},
                                                          {"PixelFrequency_RepeatPat_Divisor", 0, 2000 / c.active},
                                                          {"PixelFrequency_SequenceLength_ImageWidth", 0, 2000}}));
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), megahertzOf(c.active));
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE), c.active);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE), 2000 - c.active);
    }
    // The whole sequence active is the highest rate (as the ticks compute
    // it, which may differ from the rate stated in the last place).
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, megahertzOf(2000)), 0);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), maxMegahertz());

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), maxMegahertz());
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE), 0);
}

// Outside pixel-frequency mode the pacing answers 0 and writes it, on every
// port, with and without defaults: the value the configuration file saves.
TEST_P(CameraSimulatorFamily, ActiveAndPassiveAnswerZeroOutsidePixelFrequencyMode) {
    for (const int flags : {0, 1}) {
        api.Fg_FreeGrabber(&cell);
        ASSERT_EQ(open(flags), 0);
        for (std::uint32_t port = 0; port <= lastPort(); ++port) {
            for (const std::int32_t mode : {1, 2}) {
                ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, mode, port), 0);
                for (const std::int32_t id : {sdk::FG_CAMERASIMULATOR_ACTIVE, sdk::FG_CAMERASIMULATOR_PASSIVE}) {
                    std::uint32_t value = 12345;
                    EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_UINT32), 0);
                    EXPECT_EQ(value, 0u) << "flags " << flags << ", port " << port << ", mode " << mode;
                }
            }
        }
    }
}

// ---- speed-mode switches ---------------------------------------------------------

TEST_P(CameraSimulatorFamily, SpeedModeSwitchesTheWritableRateAndGaps) {
    struct Case {
        std::int32_t mode;
        std::int32_t pixelFrequency, lineRate, frameRate, lineGap, frameGap;
    };
    const Case cases[] = {{0, 7, 1, 1, 7, 7}, {2, 1, 1, 7, 1, 1}, {1, 1, 7, 1, 1, 7}, {2, 1, 1, 7, 1, 1}};
    const std::int32_t startRate =
        startMode() == 1 ? sdk::FG_CAMERASIMULATOR_LINERATE : sdk::FG_CAMERASIMULATOR_FRAMERATE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, c.mode), 0);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE), c.mode);
        EXPECT_EQ(cq("ControlPixelClock_Mode"), c.mode == 0 ? 0 : 1);
        EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.pixelFrequency);
        EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_LINERATE), c.lineRate);
        EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_FRAMERATE), c.frameRate);
        EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_LINE_GAP), c.lineGap);
        EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_FRAME_GAP), c.frameGap);
        for (std::uint32_t port : ports()) {
            if (port > 0) {
                EXPECT_EQ(access(startRate, port), 7) << "another camera stays in its start mode";
            }
        }
    }
    // Frame-rate mode: 10 Hz at 1024 lines is again the start line period.
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), kStartPeriod);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 1.0 / (kStartPeriod * 1024 * kTick));
}

// The frame rate in effect carries into frame-rate mode; when the width and
// height cannot run that fast the switch fails and leaves the speed mode, the
// design and the tree as they were.
TEST_P(CameraSimulatorFamily, SwitchingToFrameRateModeKeepsTheRateInEffect) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, megahertzOf(2000)), 0);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), maxPixelRate() / (double(startWidth()) * 1024));
    const std::int64_t active = cq("PixelFrequency_ActivePixel_Number");
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), ErrOutOfRange);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE), 0);
    EXPECT_EQ(cq("ControlPixelClock_Mode"), 0);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), active);
    EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_FRAMERATE), 1);
    EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 7);
    EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_LINE_GAP), 7);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), maxPixelRate() / (double(startWidth()) * 1024));

    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 100.0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    const double inEffect = megahertzOf(activeFor(100.0)) * 1e6 / (double(startWidth()) * 1024);
    EXPECT_NEAR(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), inEffect, inEffect * 1e-3);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), std::llround(1.0 / (inEffect * 1024 * kTick)));
}

// The gaps set come back with their mode; a line gap that no longer fits
// the width set meanwhile makes the switch fail. The frame-rate mode runs at
// the rate the pixel frequency last gave, so the width it takes depends on
// the simulator's pixel rate: one clock more than the stored gap leaves
// room for is within it at every rate.
TEST_P(CameraSimulatorFamily, SwitchingBackFailsWhenTheStoredLineGapNoLongerFits) {
    const std::int64_t gapRoom = 65536 - startWidth();
    const std::int64_t gap = gapRoom - gapRoom % ppc();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, static_cast<std::int32_t>(gap)), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0);
    const std::int64_t tooWide = whole(65536 - gap + 1);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, static_cast<std::int32_t>(tooWide)), 0);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), ErrOutOfRange);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE), 2);

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, static_cast<std::int32_t>(startWidth())), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), gap);
    EXPECT_EQ(cq("Size_ImageWidth"), clocks(startWidth()) + clocks(gap));
}

TEST_P(CameraSimulatorFamily, LineRateModeKeepsAFrameGapFromPixelFrequencyMode) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1024), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 1024);
    EXPECT_EQ(cq("Size_ImageHeight"), 2048);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1), ErrOutOfRange);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 1.0 / (kStartPeriod * kTick) / 2048);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0), 0);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 1.0 / (kStartPeriod * kTick) / 1024);
}

// ---- failures ------------------------------------------------------------------------

// A failed later write leaves the earlier one written and the value as it
// was; the request reports the library's code, also from deep inside a mode
// switch, which then writes back every word it had changed. With the throw
// flag clear (a configuration load) the same failure is silent, and the
// switch again leaves the design as it was.
TEST_P(CameraSimulatorFamily, AFailedWriteRestoresTheValueAndReportsTheCodeOnlyWithTheThrowFlag) {
    failWriteOf("Y_Divisor");
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_PATTERN, 2), kLibraryCode);
    EXPECT_EQ(cq("EnableX_Enable_Value"), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PATTERN), 3);

    velk_sim_clear_failures();
    const std::vector<std::string> words = {"ControlPixelClock_Mode", "PixelFrequency_ActivePixel_Number",
                                            "PixelFrequency_SequenceLength_ImageWidth", "Size_ImageWidth",
                                            "Size_ImageHeight"};
    const auto designWords = [&] {
        std::vector<std::int64_t> values;
        for (const std::string& word : words) values.push_back(cq(word));
        return values;
    };
    const std::vector<std::int64_t> before = designWords();
    const std::int32_t rateAccess = access(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    failWriteOf("PixelFrequency_RepeatPat_Divisor");
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), kLibraryCode);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE), startMode());
    EXPECT_EQ(designWords(), before);
    EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), rateAccess);

    velk_sim_clear_failures();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 100.0), 0);
    const std::string file = save();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    const std::vector<std::int64_t> lineRateMode = designWords();
    failWriteOf("PixelFrequency_RepeatPat_Divisor");
    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(designWords(), lineRateMode);
}

// ---- each camera its own simulator ----------------------------------------------------

TEST_P(CameraSimulatorFamily, EachCameraWritesItsOwnParametersWithItsDmaIndex) {
    const std::uint32_t port = lastPort();
    if (port == 0) GTEST_SKIP() << "one camera";
    velk_sim_write_clear();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0, port), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1001, port), 0);
    expectWritesOfPort(port);
    EXPECT_EQ(simulatorWrites(port).back(), (Write{"LineGap_Number", port, clocks(1001)}));
    EXPECT_TRUE(simulatorWrites(0).empty());

    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH, port), whole(1001));
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH, 0), startWidth());
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE, port), activeFor(40.0));
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE, 0), 0);
    EXPECT_EQ(cq("ControlPixelClock_Mode", port), 0);
    EXPECT_EQ(cq("ControlPixelClock_Mode", 0), 1);
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_WIDTH, port), 65536u);
    EXPECT_NE(nodeMaximum(sdk::FG_CAMERASIMULATOR_WIDTH, 0), 65536u);

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2, 0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 4096, 0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2, port), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1024, port), 0);
    EXPECT_LT(nodeMaximum(sdk::FG_CAMERASIMULATOR_HEIGHT, 0), nodeMaximum(sdk::FG_CAMERASIMULATOR_HEIGHT, port));
    const double fastest = maxPixelRate() / double(startWidth() + ppc()) / 1024;
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, fastest - 0.05, 0), ErrOutOfRange);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, fastest - 0.05, port), 0);
}

// ---- configuration files ------------------------------------------------------------

// A load makes the file's width take effect, and in frame-rate mode its
// frame rate; a save afterwards writes the same values again, and a later
// switch into frame-rate mode again carries the rate in effect.
TEST_P(CameraSimulatorFamily, ALoadAppliesTheFilesWidthAndFrameRate) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 2001), 0);
    std::string file = save();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), whole(2001));
    EXPECT_EQ(cq("Size_ImageWidth"), clocks(2001));
    EXPECT_EQ(portAValue(save(), "FG_CAMERASIMULATOR_WIDTH"), std::to_string(whole(2001)));

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 2048), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 20.0), 0);
    file = save();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0), 0);
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), whole(2048));
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 6104);
    EXPECT_NEAR(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 20.0, 0.01);
    const std::string again = save();
    for (const char* key : {"FG_CAMERASIMULATOR_WIDTH", "FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_LINERATE",
                            "FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_SELECT_MODE"}) {
        EXPECT_EQ(portAValue(again, key), portAValue(file, key)) << key;
    }

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_NEAR(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE),
                megahertzOf(activeFor(40.0)) * 1e6 / (double(whole(2048)) * 1024), 0.001);
}

// Whether the switch to frame-rate mode takes the stored frame rate or the
// rate in effect depends on who switches, not on the value: a file whose
// frame rate equals the one stored before still takes effect, while the
// application's switch keeps the rate the simulator runs at.
TEST_P(CameraSimulatorFamily, OnlyALoadSwitchesToTheStoredFrameRate) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, 1000), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0), 0);
    const std::string file = save();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 100.0), 0);
    const double inEffect = getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE);
    ASSERT_GT(inEffect, 90.0);

    ASSERT_EQ(load(file), 0);
    EXPECT_NEAR(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 10.0, 0.001);

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 100.0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_NEAR(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), inEffect, inEffect * 1e-3);
}

// The file's line rate is bounded by the file's width, not by the width in
// effect before the load: a narrower line in the file runs faster.
TEST_P(CameraSimulatorFamily, ALoadBoundsTheFilesLineRateByTheFilesWidth) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    const double fast = std::floor(maxPixelRate() / double(startWidth() + ppc()) * 0.999);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, fast), 0);
    const std::int64_t period = cq("PixelFrequency_SequenceLength_ImageWidth");
    const std::string file = save();
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 10240.0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 2001), 0);

    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), startWidth());
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), period);
    EXPECT_EQ(portAValue(save(), "FG_CAMERASIMULATOR_LINERATE"), portAValue(file, "FG_CAMERASIMULATOR_LINERATE"));
}

// Values a file holds that no setter would take are kept as the file says
// but never reach the design as an empty image or a division by zero; a
// failing write during a load is not reported.
TEST_P(CameraSimulatorFamily, ALoadWithValuesTheSimulatorCannotTakeChangesNothingQuietly) {
    const std::string file = save();
    const std::pair<const char*, const char*> cases[] = {
        {"FG_CAMERASIMULATOR_HEIGHT", "0"},
        {"FG_CAMERASIMULATOR_WIDTH", "0"},
        {"FG_CAMERASIMULATOR_WIDTH", "-1"},
        {"FG_CAMERASIMULATOR_FRAMERATE", "nan"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        EXPECT_EQ(load(withPortAValue(file, key, value)), 0);
        EXPECT_EQ(cq("Size_ImageHeight"), 1024);
        EXPECT_EQ(cq("Size_ImageWidth"), clocks(1024));
        EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), kStartPeriod);
        ASSERT_EQ(load(file), 0);
    }

    failWriteOf("Y_Divisor");
    EXPECT_EQ(load(withPortAValue(file, "FG_CAMERASIMULATOR_PATTERN", "2")), 0);
    EXPECT_EQ(cq("EnableX_Enable_Value"), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PATTERN), 2);
}

// A speed mode a load left outside the three answers the rates with -2075
// and paces nothing: the geometry is bounded by the simulator's line and
// frame length alone, and a width or height of 0 is refused before any
// limit is looked at.
TEST_P(CameraSimulatorFamily, AStoredModeOutsideTheThreeBoundsTheGeometryByItsLengthOnly) {
    ASSERT_EQ(loadWithKey("[Port A]", "FG_CAMERASIMULATOR_SELECT_MODE", "7"), 0);
    ASSERT_EQ(getInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE), 7);
    EXPECT_EQ(getDoubleResult(sdk::FG_CAMERASIMULATOR_LINERATE), ErrUnsupportedValue);
    EXPECT_EQ(getDoubleResult(sdk::FG_CAMERASIMULATOR_FRAMERATE), ErrUnsupportedValue);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), maxMegahertz());
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 30), 0);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, 2000), 0);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 65537), ErrOutOfRange);
    velk_sim_inject_failure("Fg_getParameterWithType", 0, 0, -1, -55);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 0), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, 0), ErrOutOfRange);
}

VELK_FAMILY_SUITE(CameraSimulatorFamily, simulator);

}  // namespace
