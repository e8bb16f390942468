// TestCamera1 end to end: a design of one camera whose families are bound
// through the same templates as the two-camera applets. What each family
// writes (process 0's parameters, DMA index 0), the camera status and the
// gray output stage, the simulator's arithmetic at two pixels per clock, the
// gray table of 1024 entries of 10 bits with its files, the identity
// readings, the process count, the refusal of a second port, the
// configuration file and the GenICam XML of the one port.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "design_log.h"
#include "sdk_ids.h"
#include "simulator_writes.h"

namespace {

using velk::test::cq;
using velk::test::ExportAccess;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;
using velk::test::takeWrites;
using velk::test::Write;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kAppletVersion = 24020;
constexpr std::int32_t kAppletRevision = 24030;
constexpr std::int32_t kAppletId = 24010;
constexpr std::int32_t kHapFile = 24108;
constexpr std::int32_t kFpgaTemperature = 200341;
constexpr std::int32_t kLinkWidth = 200373;
constexpr std::int32_t kAlternativeBoard = 200381;
constexpr std::int32_t kFpgaDna = 200349;
constexpr std::int32_t kNrOfProcesses = 3070;
constexpr std::int32_t kUseDval = 5025;
constexpr std::int32_t kCoreReset = 11012;
constexpr std::int32_t kImageSelectPeriod = 25110;
constexpr std::int32_t kImageSelect = 25111;
constexpr std::int32_t kFormat = 700;
constexpr std::int32_t kPixelDepth = 4000;
constexpr std::int32_t kCustomShift = 200396;
constexpr std::int32_t kCamStatus = 2000;
constexpr std::int32_t kCamStatusExtended = 2050;
constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kLutInBits = 300007;
constexpr std::int32_t kLutOutBits = 300008;
constexpr std::int32_t kLutValue = 300001;
constexpr std::int32_t kLutCustomFile = 300000;
constexpr std::int32_t kLutSaveFile = 110021;
constexpr std::int32_t kGain = 300002;
constexpr std::int32_t kInvert = 300005;
constexpr std::int32_t kDebugSource = 900001;
constexpr std::int32_t kDebugSourceName = 900006;
constexpr std::int32_t kDebugInEnable = 900002;
constexpr std::int32_t kDebugInsert = 900003;
constexpr std::int32_t kDebugWriteFlag = 900011;
constexpr std::int32_t kDebugWritePixel = 900010;
constexpr std::int32_t kProcessCountRequest = 4608;

// The simulator's highest pixel rate: two pixels per tick of 8 ns.
constexpr double kClock = 2 / 0.000000008;
constexpr std::uint32_t kEntries = 1024;
constexpr const char* kLutContent = "Device1_Process0_LookupTable_LookupTable_LUTcontent";

std::string sim(const char* rest) { return velk::test::simulatorCqName(0, rest); }
std::string process0(const char* rest) { return std::string("Device1_Process0_") + rest; }

class OneCameraFixture : public velk::test::AppletFixture {
protected:
    OneCameraFixture()
        : AppletFixture(std::string(VELK_LIB_DIR) + "/TestCamera1" + velk::host::kLibrarySuffix) {}
};

class OneCameraTest : public ExportAccess<OneCameraFixture> {
protected:
    void SetUp() override {
        OneCameraFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }

    // The table as the getter and as the design hold it.
    std::vector<std::uint32_t> lutShadow() {
        std::vector<std::uint32_t> values(kEntries, 0xFFFFFFFFu);
        FieldAccessBlock block{};
        block.valueType = FG_VALUE_TYPE_UINT32;
        block.firstIndex = 0;
        block.count = kEntries;
        block.values = values.data();
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, kLutValue, &block, 0, FG_VALUE_TYPE_FIELD_BLOCK), 0);
        return values;
    }
    static std::vector<std::uint32_t> lutDesign() {
        std::string text(kEntries * 8, '\0');
        EXPECT_GE(velk_sim_cq_get_text(kLutContent, text.data(), text.size()), 0);
        std::istringstream stream(text.c_str());
        std::vector<std::uint32_t> values;
        for (std::uint32_t value = 0; stream >> value;) values.push_back(value);
        return values;
    }
};

// ---- start-up, the one process and the refused second port --------------------

// Every CQ name the bindings resolve is in the design, and every write of
// the start-up reaches process 0's parameters with DMA index 0.
class OneCameraStartUpTest : public OneCameraFixture {
protected:
    void TearDown() override {
        OneCameraFixture::TearDown();
        velk_sim_log_capture(0);
    }
};

TEST_F(OneCameraStartUpTest, ResolvesEveryNameAndWritesOnlyProcessZero) {
    velk_sim_log_set_threshold("velk.wrapper.TestCamera1", 4);
    velk_sim_log_capture(1);
    ASSERT_EQ(open(0), 0);
    std::string messages;
    for (std::size_t i = 0; i < velk_sim_log_count(); ++i) messages += velk_sim_log_get(i, nullptr, nullptr);
    EXPECT_EQ(messages, "");
    const auto log = velk::test::rawWrites();
    EXPECT_FALSE(log.empty());
    for (const VelkSimWrite& w : log) {
        EXPECT_EQ(w.dmaIndex, 0u) << w.id;
        EXPECT_GT(w.id, 0);
        EXPECT_EQ(w.result, 0) << w.id;
    }
}

TEST_F(OneCameraTest, CountsOneProcessOnEveryPortAndInItsInformation) {
    for (std::uint32_t port : {0u, 1u}) EXPECT_EQ(get(kNrOfProcesses, port), 1) << port;
    EXPECT_EQ(api.Info(kProcessCountRequest, 0, 0, nullptr, nullptr), 1);
}

// Port 1 has no process: its sets and gets are refused and write nothing,
// and it has no parameter-info tree.
TEST_F(OneCameraTest, RefusesTheSecondPort) {
    for (std::int32_t id : {kFormat, kCamStatus, sdk::FG_CAMERASIMULATOR_WIDTH, sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                            kLutType, kDebugSource, kAppletVersion, kFpgaTemperature}) {
        std::int64_t value = 1;
        EXPECT_EQ(api.Fg_setParameterWithType(&cell, id, &value, 1, FG_VALUE_TYPE_INT32), ErrBadArgument) << id;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, 1, FG_VALUE_TYPE_INT32), ErrBadArgument) << id;
    }
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
    std::uint64_t size = 0;
    EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, 1, nullptr, &size), ErrUnsupportedValue);
}

// ---- what each family writes ------------------------------------------------------

TEST_F(OneCameraTest, EachFamilyWritesProcessZerosParametersWithDmaIndexZero) {
    struct Case {
        const char* label;
        std::int32_t id;
        std::int32_t value;
        std::vector<Write> writes;
    };
    const Case cases[] = {
        {"use dval", kUseDval, 0, {cq(process0("Camera_DvalMode"), 0, 0)}},
        {"core reset", kCoreReset, 1, {cq(process0("Camera_CameraLinkCoreReset"), 0, 1)}},
        {"select period", kImageSelectPeriod, 4, {cq(process0("ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"), 0, 4)}},
        {"select", kImageSelect, 3, {cq(process0("ImageSelector_FG_IMG_SELECT_PHASE_Number"), 0, 3)}},
        // Eight bits left aligned in the stage's ten: shifted by two, from input 1.
        {"format",
         kFormat,
         3,
         {cq(process0("OutputFormat_DynamicShift_Shift_Value"), 0, 2),
          cq(process0("OutputFormat_FG_FORMAT_SelectSource"), 0, 1)}},
        {"source", sdk::FG_CAMERASIMULATOR_ENABLE, 1, {cq(sim("Enable_SelectSource"), 0, 1)}},
        {"pattern",
         sdk::FG_CAMERASIMULATOR_PATTERN,
         1,
         {cq(sim("EnableX_Enable_Value"), 0, 1), cq(sim("Y_Divisor"), 0, 1)}},
        {"roll", sdk::FG_CAMERASIMULATOR_ROLL, 0, {cq(sim("Frame_Divisor"), 0, 1)}},
        {"trigger mode",
         sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
         9,
         {cq(sim("TriggerValve_FreeRun_Select"), 0, 0), cq(sim("TriggerValve_TriggerValve_Mode"), 0, 2)}},
        // Line-rate mode: no line gap, 1001 pixels are 501 words of two.
        {"width",
         sdk::FG_CAMERASIMULATOR_WIDTH,
         1001,
         {cq(sim("Size_ImageWidth"), 0, 501), cq(sim("LineGap_Number"), 0, 501)}},
        {"height",
         sdk::FG_CAMERASIMULATOR_HEIGHT,
         100,
         {cq(sim("Size_ImageHeight"), 0, 100), cq(sim("FrameGap_Number"), 0, 100)}},
        {"debug input", kDebugInEnable, 1, {cq(process0("Debug_CameraIn_OperationMode"), 0, 1)}},
        {"debug insert", kDebugInsert, 1, {cq(process0("Debug_CameraIn_Insert"), 0, 1)}},
        {"debug write flag", kDebugWriteFlag, 1, {cq(process0("Debug_CameraIn_Inject_WriteFlag"), 0, 1)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set(c.id, c.value), 0) << c.label;
        EXPECT_EQ(takeWrites(velk::test::kAcceptedCqWrites), c.writes) << c.label;
    }

    // A pixel of 57 bits goes whole to the selected source.
    const std::uint64_t pixel = (std::uint64_t{1} << 57) - 1;
    ASSERT_EQ(setAs(kDebugWritePixel, pixel, 0, FG_VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{{velk_sim_cq_id(process0("Debug_CameraIn_Inject_WritePixel").c_str()),
                                                 0, FG_VALUE_TYPE_UINT64, static_cast<std::int64_t>(pixel)}}));

    // The second source takes the switch on its own operation mode.
    ASSERT_EQ(set(kDebugSource, 1), 0);
    velk_sim_write_clear();
    EXPECT_EQ(getText(kDebugSourceName), "LutOut");
    ASSERT_EQ(set(kDebugInEnable, 1), 0);
    EXPECT_EQ(takeWrites(velk::test::kAcceptedCqWrites),
              (std::vector<Write>{cq(process0("Debug_LutOut_OperationMode"), 0, 1)}));
    EXPECT_EQ(set(kDebugSource, 2), ErrOutOfRange);

    // One entry of the table.
    velk_sim_write_clear();
    const FieldAccessEntry entry{1023, 1023};
    ASSERT_EQ(api.Fg_setParameterWithType(&cell, kLutValue, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
    const auto log = velk::test::rawWrites();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(kLutContent));
    EXPECT_EQ(log[0].dmaIndex, 0u);
    EXPECT_STREQ(log[0].text, "[1023]=1023");
}

// The status composes the simulator's switch and the buffer's fill level;
// the custom shift reaches one below the width of the format's components.
TEST_F(OneCameraTest, CameraStatusAndOutputStageAnswerForProcessZero) {
    EXPECT_EQ(get(kCamStatus), 0);
    EXPECT_EQ(get(kCamStatusExtended), 0x80);  // 60 % filled: the third quarter
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_ENABLE, 1), 0);
    EXPECT_EQ(get(kCamStatus), 1);
    EXPECT_EQ(get(kCamStatusExtended), 0x81);
    EXPECT_EQ(get(kPixelDepth), 10);
    EXPECT_EQ(nodeMaximum(kCustomShift), 9);
    ASSERT_EQ(set(kFormat, 3), 0);
    EXPECT_EQ(nodeMaximum(kCustomShift), 7);
    EXPECT_EQ(set(kFormat, 1), ErrOutOfRange);  // 16-bit gray is no format of this stage
}

// ---- identity and board status ------------------------------------------------------

TEST_F(OneCameraTest, IdentityAndBoardStatusReadTheDesignOfProcessZero) {
    EXPECT_EQ(get(kAppletVersion), 1);
    EXPECT_EQ(get(kAppletRevision), 7);
    EXPECT_EQ(getText(kAppletId), "0b7e4c21-9d3a-4f68-a512-6c8e1f0d2b97");
    EXPECT_EQ(getText(kHapFile), "TestCamera1.hap");
    EXPECT_EQ(getDouble(kFpgaTemperature), 47.25);
    EXPECT_EQ(get(kLinkWidth), 8);
    // The design reports 0 for the alternative detection switched on.
    EXPECT_EQ(get(kAlternativeBoard), 1);
    EXPECT_EQ(getAs<std::uint64_t>(kFpgaDna, 0, FG_VALUE_TYPE_UINT64, 0), 0x00a3f1c95e207b64u);
}

// ---- the camera simulator at two pixels per clock ------------------------------------

class OneCameraSimulatorTest : public SimulatorTest<OneCameraFixture> {};

// The defaults run the simulator in line-rate mode: 1024 pixels are 512
// words, and 10240 Hz a line period of 12207 ticks.
TEST_F(OneCameraSimulatorTest, StartsInLineRateModeWithWordsOfTwoPixels) {
    using W = velk::test::SimulatorWrite;
    EXPECT_EQ(simulatorWrites(), (std::vector<W>{
                                     {"Enable_SelectSource", 0, 0},
                                     {"EnableX_Enable_Value", 0, 1},
                                     {"Y_Divisor", 0, 256},
                                     {"Offset_Value", 0, 0},
                                     {"Frame_Divisor", 0, 256},
                                     {"ControlPixelClock_Mode", 0, 1},
                                     {"Size_ImageWidth", 0, 512},
                                     {"LineGap_Number", 0, 512},
                                     {"Size_ImageHeight", 0, 1024},
                                     {"FrameGap_Number", 0, 1024},
                                     {"PixelFrequency_SequenceLength_ImageWidth", 0, 12207},
                                     {"PixelFrequency_ActivePixel_Number", 0, 1},
                                     {"Size_ImageWidth", 0, 512},
                                     {"LineGap_Number", 0, 512},
                                     {"TriggerValve_FreeRun_Select", 0, 1},
                                     {"TriggerValve_TriggerValve_Mode", 0, 2},
                                 }));
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 250.0);
    EXPECT_DOUBLE_EQ(node(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY)->u.doubleRange.max, 250.0);
}

// In pixel-frequency mode widths and gaps round up to whole words of two
// pixels; the design counts words, the line length with its gap.
TEST_F(OneCameraSimulatorTest, WidthsAndGapsRoundUpToWordsOfTwoPixels) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    struct Case {
        std::int32_t width, gap;
        std::int32_t roundedWidth, roundedGap;
    };
    const Case cases[] = {{1, 0, 2, 0}, {1023, 0, 1024, 0}, {1024, 3, 1024, 4}, {77, 1, 78, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, c.gap), 0);
        ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, c.width), 0);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), c.roundedWidth);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), c.roundedGap);
        EXPECT_EQ(cq("Size_ImageWidth"), (c.roundedWidth + c.roundedGap) / 2);
        EXPECT_EQ(cq("LineGap_Number"), c.roundedWidth / 2);
    }
    // The longest line is 65536 pixels, its gap included.
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 2), 0);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 65534), 0);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 65535), ErrOutOfRange);
}

// The pacing sequence of 2000 ticks carries 16 pixels per ns at most: the
// requested frequency becomes the nearest count of active ticks, from 1 to
// 2000, and the repeat divisor 2000 over it.
TEST_F(OneCameraSimulatorTest, PixelFrequenciesBecomeActiveTicksOfTwoPixels) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    struct Case {
        double requested;
        std::int32_t result;
        std::int64_t active, divisor;
        double effective;
    };
    const Case cases[] = {
        {100.0, 0, 800, 2, 100.0},        {250.0, 0, 2000, 1, 250.0},      {250.06, 0, 2000, 1, 250.0},
        {0.07, 0, 1, 2000, 0.125},        {250.07, ErrOutOfRange, 0, 0, 0}, {0.06, ErrOutOfRange, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        velk_sim_write_clear();
        EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.requested), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(simulatorWrites().empty());
            continue;
        }
        EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), c.active);
        EXPECT_EQ(cq("PixelFrequency_RepeatPat_Divisor"), c.divisor);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE), c.active);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE), 2000 - c.active);
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.effective);
    }
}

// Every line costs one word of two pixels: the highest line rate is the
// clock over the width plus two, the highest frame rate that over the height.
TEST_F(OneCameraSimulatorTest, RateLimitsCountTheWidthPlusOneWord) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 998), 0);
    const double lineRateLimit = kClock / 1000;
    EXPECT_DOUBLE_EQ(node(sdk::FG_CAMERASIMULATOR_LINERATE)->u.doubleRange.max, lineRateLimit);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, lineRateLimit), 0);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, lineRateLimit * 1.000001), ErrOutOfRange);

    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 100000.0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, 500), 0);
    const double frameRateLimit = kClock / (1000.0 * 500);
    EXPECT_DOUBLE_EQ(node(sdk::FG_CAMERASIMULATOR_FRAMERATE)->u.doubleRange.max, frameRateLimit);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, frameRateLimit * 1.000001), ErrOutOfRange);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 100.0), 0);
    // 1 / (100 Hz * 500 lines) is a line period of 2500 ticks of 8 ns.
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 2500);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 100.0);
}

// ---- the gray table: 1024 entries of 10 bits ----------------------------------------

TEST_F(OneCameraTest, TheTableHas1024EntriesOfTenBits) {
    EXPECT_EQ(get(kLutInBits), 10);
    EXPECT_EQ(get(kLutOutBits), 10);
    // The straight curve maps every entry onto itself.
    std::vector<std::uint32_t> straight(kEntries);
    for (std::uint32_t i = 0; i < kEntries; ++i) straight[i] = i;
    EXPECT_EQ(lutShadow(), straight);
    EXPECT_EQ(lutDesign(), straight);

    struct Case {
        std::uint32_t index, value;
        std::int32_t result;
    };
    for (const Case& c : {Case{1023, 1023, 0}, Case{1024, 0, ErrOutOfRange}, Case{0, 1024, ErrOutOfRange}}) {
        const FieldAccessEntry entry{c.value, c.index};
        EXPECT_EQ(api.Fg_setParameterWithType(&cell, kLutValue, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), c.result)
            << c.index << " " << c.value;
    }
    // Runs within the table only.
    std::vector<std::uint32_t> values(2, 0);
    FieldAccessBlock block{};
    block.valueType = FG_VALUE_TYPE_UINT32;
    block.count = 2;
    block.values = values.data();
    for (const Case& c : {Case{1022, 0, 0}, Case{1023, 0, ErrBadArgument}}) {
        block.firstIndex = c.index;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, kLutValue, &block, 0, FG_VALUE_TYPE_FIELD_BLOCK), c.result)
            << c.index;
    }
}

// A processing value computes the whole curve and writes it as one block.
TEST_F(OneCameraTest, TheProcessingCurveWritesAllEntriesInOneBlock) {
    ASSERT_EQ(setDouble(kGain, 2.0), 0);
    const auto log = velk::test::rawWrites();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(kLutContent));
    EXPECT_EQ(log[0].dmaIndex, 0u);
    EXPECT_EQ(log[0].valueType, FG_VALUE_TYPE_FIELD_BLOCK);
    EXPECT_EQ(std::string(log[0].text).rfind("[0+1024]=0 2 4 ", 0), 0u) << log[0].text;
    const std::vector<std::uint32_t> table = lutDesign();
    ASSERT_EQ(table.size(), kEntries);
    EXPECT_EQ(table[511], 1022u);
    EXPECT_EQ(table[512], 1023u);
    EXPECT_EQ(table[1023], 1023u);
    EXPECT_EQ(lutShadow(), table);
    // The gain reaches as far as the table has entries.
    EXPECT_EQ(setDouble(kGain, 1024.0), 0);
    EXPECT_EQ(setDouble(kGain, 1024.5), ErrOutOfRange);
}

// A saved gray file holds the 1024 entries and loads back; a file with a
// value beyond 10 bits is refused and changes nothing.
TEST_F(OneCameraTest, GrayFilesSaveAndLoadTheWholeTable) {
    ASSERT_EQ(set(kInvert, 1), 0);
    const std::vector<std::uint32_t> inverted = lutShadow();
    ASSERT_EQ(inverted[0], 1023u);
    const std::string path = velk::test::scratchPath(".lut");
    ASSERT_EQ(setText(kLutSaveFile, path), 0);
    const std::string file = velk::test::readFile(path);
    EXPECT_NE(file.find("[gray]"), std::string::npos);
    EXPECT_NE(file.find("id=3;"), std::string::npos);
    EXPECT_NE(file.find("nrOfElements=1024;"), std::string::npos);
    EXPECT_NE(file.find("\n1023,0;"), std::string::npos);

    ASSERT_EQ(set(kInvert, 0), 0);
    ASSERT_EQ(set(kLutType, 0), 0);
    velk_sim_write_clear();
    ASSERT_EQ(setText(kLutCustomFile, path), 0);
    EXPECT_EQ(lutShadow(), inverted);
    EXPECT_EQ(lutDesign(), inverted);

    velk_sim_write_clear();
    const std::string tooWide = velk::test::writeScratchFile(
        "# Lut data file v1.1\n\n[gray]\n\nid=3;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,5;\n1,1024;\n", ".bad.lut");
    EXPECT_EQ(setText(kLutCustomFile, tooWide), ErrOutOfRange);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(lutShadow(), inverted);
    EXPECT_EQ(getText(kLutCustomFile), path);
}

// ---- configuration file and GenICam XML ------------------------------------------------

// One port section; what a load applies, a save writes again byte for byte.
TEST_F(OneCameraTest, AConfigurationRoundTripsThroughItsOnePortSection) {
    ASSERT_EQ(setAs(sdk::FG_CAMERASIMULATOR_WIDTH, 1001, 0, FG_VALUE_TYPE_UINT32), 0);
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_PATTERN, 2), 0);
    ASSERT_EQ(set(kFormat, 3), 0);
    ASSERT_EQ(setDouble(kGain, 0.5), 0);
    const std::vector<std::uint32_t> halfGain = lutShadow();
    const std::string saved = save();
    EXPECT_NE(saved.find("Typ='TestCamera1';"), std::string::npos);
    EXPECT_EQ(velk::test::keyValue(saved, "[Port A]", "FG_CAMERASIMULATOR_WIDTH"), "1002");
    EXPECT_EQ(velk::test::keyValue(saved, "[Port A]", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "250");
    EXPECT_EQ(saved.find("[Port B]"), std::string::npos);

    ASSERT_EQ(setAs(sdk::FG_CAMERASIMULATOR_WIDTH, 640, 0, FG_VALUE_TYPE_UINT32), 0);
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_PATTERN, 1), 0);
    ASSERT_EQ(set(kFormat, 21), 0);
    ASSERT_EQ(setDouble(kGain, 1.0), 0);
    velk_sim_write_clear();
    ASSERT_EQ(load(saved), 0);
    EXPECT_EQ(get(sdk::FG_CAMERASIMULATOR_WIDTH), 1002);
    EXPECT_EQ(get(sdk::FG_CAMERASIMULATOR_PATTERN), 2);
    EXPECT_EQ(get(kFormat), 3);
    EXPECT_EQ(lutShadow(), halfGain);
    for (const Write& w : takeWrites()) EXPECT_EQ(w.dma, 0u) << w.id;
    EXPECT_EQ(save(), saved);
}

TEST_F(OneCameraTest, RendersItsPortAsGenICamXml) {
    std::uint64_t size = 0;
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, xml.data(), &size), 0);
    for (const char* name : {"ModelName=\"TestCamera1\"", "FG_CAMERASIMULATOR_LINERATE", "FG_LUT_TYPE",
                             "FG_PROCESSING_GAIN", "FG_DEBUGINENABLE", "FG_HAP_FILE", "FG_FORMAT"}) {
        EXPECT_NE(xml.find(name), std::string::npos) << name;
    }
}

}  // namespace
