// Orvalin's camera port, image selector, output format and camera status
// through the exports: what each setter writes to the design (id, DMA index,
// value type, value, in order), what it refuses and leaves untouched, the
// format-alignment-shift chain with its rollback, and the status words
// composed from the design's and the library's answers.
#include <cstdint>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "camera_port.h"
#include "changed_design.h"
#include "design_log.h"
#include "orvalin_fixture.h"

namespace {

using velk::test::cq;
using velk::test::design;
using velk::test::ExportAccess;
using velk::test::OrvalinFixture;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::Write;
using velk::test::writes;
using velk::test::writeScratchFile;

constexpr std::int32_t kTimeout = 600;
constexpr std::int32_t kCamType = 11011;
constexpr std::int32_t kUseDval = 5025;
constexpr std::int32_t kCoreReset = 11012;
constexpr std::int32_t kPixelClock = 11013;
constexpr std::int32_t kPeriod = 25110;
constexpr std::int32_t kPhase = 25111;
constexpr std::int32_t kFormat = 700;
constexpr std::int32_t kAlignment = 4010;
constexpr std::int32_t kCustomShift = 200396;
constexpr std::int32_t kPixelDepth = 4000;
constexpr std::int32_t kFillLevel = 110086;
constexpr std::int32_t kOverflow = 110087;
constexpr std::int32_t kCamStatus = 2000;
constexpr std::int32_t kCamStatusExtended = 2050;
constexpr std::int32_t kDmaStatus = 24092;

constexpr std::int32_t kCol24 = 2;
constexpr std::int32_t kCol30 = 5;
constexpr std::int32_t kCol36 = 7;
constexpr std::int32_t kCol48 = 6;
constexpr std::int32_t kRight = 0;
constexpr std::int32_t kLeft = 1;
constexpr std::int32_t kCustom = 2;

// The design's widest output component (its "MaxBits").
constexpr std::int64_t kMaxBits = 16;

std::string cqName(std::uint32_t process, const std::string& rest) {
    return "Device1_Process" + std::to_string(process) + "_" + rest;
}

class CameraPortFixture : public ExportAccess<OrvalinFixture> {
protected:
    const ParameterInfoNode* findNode(std::int32_t id, std::uint32_t port) { return node(id, port); }
};

class OrvalinCameraPortTest : public CameraPortFixture {
protected:
    void SetUp() override {
        CameraPortFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
};

// Opens Orvalin on its design with some lines changed.
class OrvalinOutputDesignTest : public CameraPortFixture {
protected:
    std::int32_t openWithDesign(const velk::test::ChangedDesign::Changes& changes) {
        if (!design_.use(VELK_ORVALIN_HAP, "Orvalin", changes)) return -1;
        const std::int32_t code = open(1);
        velk_sim_write_clear();
        return code;
    }

private:
    velk::test::ChangedDesign design_;
};

// ---- camera port and image selector ------------------------------------------------

// Each accepted value reaches its one CQ parameter (process 1 with DMA index
// 1, the camera type as its base-mode code) and is what the getter answers.
TEST_F(OrvalinCameraPortTest, AcceptedValuesWriteTheirCqParameter) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        const char* target;
        std::int64_t written;
    };
    const Case cases[] = {
        {kCamType, 120, "Camera_BaseMode", 8},
        {kCamType, 8, "Camera_BaseMode", 0},
        {kCamType, 112, "Camera_BaseMode", 7},
        {kUseDval, 0, "Camera_DvalMode", 0},
        {kCoreReset, 1, "Camera_CameraLinkCoreReset", 1},
        {kPeriod, 256, "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 256},
        {kPhase, 255, "ImageSelector_FG_IMG_SELECT_PHASE_Number", 255},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            velk_sim_write_clear();
            EXPECT_EQ(set(c.id, c.value, port), 0) << c.id << " " << c.value;
            EXPECT_EQ(writes(), std::vector<Write>{cq(cqName(port, c.target), port, c.written)}) << c.target;
            EXPECT_EQ(get(c.id, port), c.value);
        }
    }
    // The two processes keep their own values.
    EXPECT_EQ(set(kUseDval, 1, 0), 0);
    EXPECT_EQ(get(kUseDval, 0), 1);
    EXPECT_EQ(get(kUseDval, 1), 0);
}

TEST_F(OrvalinCameraPortTest, TheTimeoutGoesToTheLibraryOnTheProcessDmaIndex) {
    for (std::uint32_t port : {0u, 1u}) {
        velk_sim_write_clear();
        EXPECT_EQ(set(kTimeout, 2, port), 0);
        EXPECT_EQ(writes(), (std::vector<Write>{{kTimeout, port, FG_VALUE_TYPE_UINT32, 2}}));
        EXPECT_EQ(get(kTimeout, port), 2);
    }
    velk_sim_write_clear();
    velk_sim_inject_failure("Fg_setParameterWithType", kTimeout, 0, 1, -77);
    EXPECT_EQ(set(kTimeout, 2147483646, 0), -77);
    EXPECT_EQ(get(kTimeout, 0), 2);
}

// A value outside its range or table is refused with -6000: nothing is
// written and the getter keeps its answer.
TEST_F(OrvalinCameraPortTest, RefusedValuesChangeNothing) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
    };
    const Case cases[] = {
        {kTimeout, 1},      {kTimeout, 2147483647}, {kTimeout, -2},     {kCamType, 500},   {kCamType, 9},
        {kCamType, 109},    {kUseDval, 2},          {kUseDval, -1},     {kCoreReset, 2},   {kCoreReset, -1},
        {kPeriod, 0},       {kPeriod, 257},         {kPeriod, -1},      {kPhase, 256},     {kPhase, -1},
        {kFormat, 3},       {kFormat, 9},           {kFormat, 1},       {kAlignment, 3},   {kAlignment, -1},
        {kCustomShift, 8},  {kCustomShift, -1},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            const std::int32_t before = get(c.id, port);
            EXPECT_EQ(set(c.id, c.value, port), ErrOutOfRange) << c.id << " " << c.value;
            EXPECT_EQ(get(c.id, port), before) << c.id;
        }
    }
    EXPECT_EQ(writes(), std::vector<Write>{});
}

// The phase stays below the period: raising both takes the period first,
// lowering both the phase first.
TEST_F(OrvalinCameraPortTest, TheImageSelectorKeepsThePhaseBelowThePeriod) {
    const std::string period = cqName(1, "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor");
    const std::string phase = cqName(1, "ImageSelector_FG_IMG_SELECT_PHASE_Number");
    EXPECT_EQ(set(kPhase, 1, 1), ErrOutOfRange);  // period 1 admits phase 0 only
    ASSERT_EQ(set(kPeriod, 4, 1), 0);
    ASSERT_EQ(set(kPhase, 3, 1), 0);
    velk_sim_write_clear();

    EXPECT_EQ(set(kPeriod, 3, 1), ErrOutOfRange);
    EXPECT_EQ(get(kPeriod, 1), 4);
    EXPECT_EQ(set(kPhase, 4, 1), ErrOutOfRange);
    EXPECT_EQ(get(kPhase, 1), 3);
    EXPECT_EQ(writes(), std::vector<Write>{});

    EXPECT_EQ(set(kPhase, 2, 1), 0);
    EXPECT_EQ(set(kPeriod, 3, 1), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{cq(phase, 1, 2), cq(period, 1, 3)}));
    // Process 0 kept its own period of 1.
    EXPECT_EQ(set(kPhase, 2, 0), ErrOutOfRange);
}

// The sensor-size maxima depend on the bits per pixel, so a camera type
// that is taken recomputes them (from the top, the sensor range bounds them);
// a refused one leaves them. The maxima are lowered here by hand to see that.
TEST_F(OrvalinCameraPortTest, TheCameraTypeRefreshesTheSensorSizeMaxima) {
    constexpr std::int32_t kSensorWidth = 200220;
    constexpr std::int32_t kSensorHeight = 200221;
    const auto lower = [&](std::int32_t id, std::uint32_t port) {
        auto* node = const_cast<ParameterInfoNode*>(findNode(id, port));
        ASSERT_NE(node, nullptr);
        node->u.int32Range.max = 100;
    };
    for (std::uint32_t port : {0u, 1u}) {
        lower(kSensorWidth, port);
        lower(kSensorHeight, port);
    }
    ASSERT_EQ(set(kCamType, 999, 0), ErrOutOfRange);
    EXPECT_EQ(nodeMaximum(kSensorWidth, 0), 100);
    ASSERT_EQ(set(kCamType, 16, 0), 0);
    EXPECT_EQ(nodeMaximum(kSensorWidth, 0), 16384);
    EXPECT_EQ(nodeMaximum(kSensorHeight, 0), 65535);
    EXPECT_EQ(nodeMaximum(kSensorWidth, 1), 100);
    EXPECT_EQ(nodeMaximum(kSensorHeight, 1), 100);
}

TEST_F(OrvalinCameraPortTest, ReadingsComeFromTheDesignAndTheLibrary) {
    ASSERT_EQ(velk_sim_cq_set_int("Device1_Process1_Camera_PixelClock", 85000000), 0);
    ASSERT_EQ(velk_sim_cq_set_int("Device1_Process0_Camera_PixelClock", 40000000), 0);
    EXPECT_EQ(get(kPixelClock, 1), 85000000);
    EXPECT_EQ(get(kPixelClock, 0), 40000000);
    EXPECT_EQ(get(kPixelDepth, 0), 12);
    EXPECT_EQ(get(kPixelDepth, 1), 12);
    EXPECT_EQ(get(kDmaStatus, 1), 0);

    velk_sim_inject_failure("Fg_getParameterWithType", kDmaStatus, 0, 1, -33);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kDmaStatus, &value, 0, FG_VALUE_TYPE_INT32), -33);
    for (std::int32_t id : {kPixelClock, kDmaStatus, kFillLevel, kCamStatusExtended, kFormat, kPixelDepth}) {
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, nullptr, 0, FG_VALUE_TYPE_INT32), ErrBadArgument) << id;
    }
}

// ---- output format ---------------------------------------------------------------

// The design offers COL24, COL30, COL36 and COL48 as inputs 0 to 3, with
// trash switches on inputs 1 and 3; its widest component is 16 bits.
TEST_F(OrvalinCameraPortTest, TheFormatSwitchesTheConvertersAndWritesShiftAndSelect) {
    const std::string trash1 = cqName(1, "OutputFormat_Convert1_VirtualTrash_EnableTrash_Value");
    const std::string trash3 = cqName(1, "OutputFormat_Convert3_VirtualTrash_EnableTrash_Value");
    const std::string shift = cqName(1, "OutputFormat_DynamicShift_Shift_Value");
    const std::string select = cqName(1, "OutputFormat_FG_FORMAT_SelectSource");
    ASSERT_EQ(set(kFormat, kCol48, 1), 0);
    // Process 1's converters are switched on DMA index 0 too.
    EXPECT_EQ(writes(), (std::vector<Write>{cq(trash1, 0, 1), cq(trash3, 0, 0), cq(shift, 1, kMaxBits - 16),
                                            cq(select, 1, 3)}));
    EXPECT_EQ(get(kFormat, 1), kCol48);
    EXPECT_EQ(get(kFormat, 0), kCol24);
    EXPECT_EQ(nodeMaximum(kCustomShift, 1), 15);
    EXPECT_EQ(nodeMaximum(kCustomShift, 0), 15);  // the tree's start bound, untouched

    velk_sim_write_clear();
    ASSERT_EQ(set(kFormat, kCol30, 1), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{cq(trash1, 0, 0), cq(trash3, 0, 1), cq(shift, 1, kMaxBits - 10),
                                            cq(select, 1, 1)}));
    EXPECT_EQ(nodeMaximum(kCustomShift, 1), 9);
}

TEST_F(OrvalinCameraPortTest, TheShiftFollowsFormatAndAlignment) {
    struct Case {
        std::int32_t format;
        std::int32_t alignment;
        std::int32_t customShift;
        std::int64_t shift;
    };
    const Case cases[] = {
        {kCol48, kLeft, 0, kMaxBits - 16},    {kCol48, kRight, 0, kMaxBits - 12},
        {kCol24, kLeft, 0, kMaxBits - 8},     {kCol24, kRight, 0, kMaxBits - 8},
        {kCol36, kRight, 0, kMaxBits - 12},   {kCol30, kRight, 0, kMaxBits - 10},
        {kCol36, kCustom, 3, 3 + kMaxBits - 12}, {kCol24, kCustom, 7, kMaxBits - 1},
        {kCol48, kCustom, 0, 0},
    };
    const std::string shift = cqName(0, "OutputFormat_DynamicShift_Shift_Value");
    for (const Case& c : cases) {
        ASSERT_EQ(set(kFormat, c.format, 0), 0);
        ASSERT_EQ(set(kCustomShift, c.customShift, 0), 0);
        ASSERT_EQ(set(kAlignment, c.alignment, 0), 0);
        EXPECT_EQ(design(shift), c.shift) << c.format << " " << c.alignment << " " << c.customShift;
        // Setting the format again writes the same shift.
        ASSERT_EQ(set(kFormat, c.format, 0), 0);
        EXPECT_EQ(design(shift), c.shift);
    }
}

// The custom shift is bounded by the format's component width and kept in
// any alignment, but it moves the output only in the custom mode.
TEST_F(OrvalinCameraPortTest, TheCustomShiftIsBoundedByTheComponentWidth) {
    const std::string shift = cqName(0, "OutputFormat_DynamicShift_Shift_Value");
    ASSERT_EQ(get(kFormat, 0), kCol24);
    ASSERT_EQ(get(kAlignment, 0), kLeft);
    EXPECT_EQ(set(kCustomShift, 8, 0), ErrOutOfRange);
    EXPECT_EQ(set(kCustomShift, 7, 0), 0);
    EXPECT_EQ(get(kCustomShift, 0), 7);
    EXPECT_EQ(design(shift), kMaxBits - 8);

    ASSERT_EQ(set(kFormat, kCol48, 0), 0);
    EXPECT_EQ(set(kCustomShift, 15, 0), 0);
    EXPECT_EQ(set(kCustomShift, 16, 0), ErrOutOfRange);
    EXPECT_EQ(design(shift), kMaxBits - 16);
    EXPECT_EQ(set(kAlignment, kCustom, 0), 0);
    EXPECT_EQ(design(shift), 15);
    // A narrower format would shift 15 + 16 - 8 bits, beyond the output.
    EXPECT_EQ(set(kFormat, kCol24, 0), ErrOutOfRange);
    EXPECT_EQ(get(kFormat, 0), kCol48);
    EXPECT_EQ(design(shift), 15);
}

// A load keeps a refused format in the shadow; such a format has no
// component width, so no custom shift can be bounded by it (the stored state
// fails, -2031), and the alignment's re-applied format is refused.
TEST_F(OrvalinCameraPortTest, AFormatLeftByALoadAdmitsNoCustomShift) {
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
    std::string file = readFile(path);
    const std::string format = "FG_FORMAT=2;";
    const std::size_t at = file.find(format);
    ASSERT_NE(at, std::string::npos);
    file.replace(at, format.size(), "FG_FORMAT=3;");
    ASSERT_EQ(api.Fg_loadConfig(&cell, writeScratchFile(file, ".wqf").c_str()), 0);
    ASSERT_EQ(get(kFormat, 0), 3);
    velk_sim_write_clear();
    EXPECT_EQ(set(kCustomShift, 0, 0), ErrFailure);
    EXPECT_EQ(set(kAlignment, kRight, 0), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(set(kFormat, kCol36, 0), 0);
    EXPECT_EQ(set(kCustomShift, 11, 0), 0);
}

// A failure at the end of the chain reaches the outermost setter: every
// shadow of the chain is restored, the writes made stay, and the code is
// the library's own.
TEST_F(OrvalinCameraPortTest, AFailedSelectWriteRestoresEveryShadowOfTheChain) {
    const std::string select = cqName(0, "OutputFormat_FG_FORMAT_SelectSource");
    const std::string shift = cqName(0, "OutputFormat_DynamicShift_Shift_Value");
    ASSERT_EQ(set(kAlignment, kCustom, 0), 0);
    velk_sim_write_clear();
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(select.c_str()), 0, 1, -55);
    EXPECT_EQ(set(kCustomShift, 5, 0), -55);
    EXPECT_EQ(get(kCustomShift, 0), 0);
    EXPECT_EQ(get(kAlignment, 0), kCustom);
    EXPECT_EQ(get(kFormat, 0), kCol24);
    EXPECT_EQ(design(shift), 5 + kMaxBits - 8);  // written before the select failed
    EXPECT_EQ(writes().size(), 4u);               // two trash switches, shift, failed select

    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(select.c_str()), 0, 1, -55);
    EXPECT_EQ(set(kFormat, kCol36, 0), -55);
    EXPECT_EQ(get(kFormat, 0), kCol24);
    EXPECT_EQ(nodeMaximum(kCustomShift, 0), 7);  // still COL24's: the bound follows successful sets only
}

// A trash switch the library refuses is reported as a failure of the
// applet, not with the library's code.
TEST_F(OrvalinCameraPortTest, ARefusedTrashSwitchFailsTheFormat) {
    const std::string trash3 = cqName(0, "OutputFormat_Convert3_VirtualTrash_EnableTrash_Value");
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(trash3.c_str()), 0, 1, -55);
    EXPECT_EQ(set(kFormat, kCol30, 0), ErrFailure);
    EXPECT_EQ(get(kFormat, 0), kCol24);
    EXPECT_EQ(writes().size(), 2u);  // the first switch was written, the second refused
}

// Without the throw flag (the defaults at start-up) a failing write is not
// reported: the open succeeds.
TEST_F(CameraPortFixture, FailuresDuringTheDefaultsAreSilent) {
    ASSERT_EQ(open(1), 0);
    const std::int32_t select = velk_sim_cq_id(cqName(0, "OutputFormat_FG_FORMAT_SelectSource").c_str());
    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    velk_sim_reset();
    velk_sim_inject_failure("Fg_setParameterWithType", select, 0, -1, -55);
    EXPECT_EQ(open(0), 0);
    EXPECT_EQ(get(kFormat, 0), kCol24);
}

// A format the design has no input for is refused before anything is
// written: the converter of the current format keeps passing its pixels.
TEST_F(OrvalinOutputDesignTest, AFormatTheDesignLacksWritesNothing) {
    ASSERT_EQ(openWithDesign({{"Device1_Process0_OutputFormat_FG_FORMAT_Input3 text access=ro init=\"FG_COL48\"",
                               "Device1_Process0_OutputFormat_FG_FORMAT_Input3 text access=ro init=\"FG_COL42\""}}),
              0);
    ASSERT_EQ(set(kFormat, kCol30, 0), 0);
    velk_sim_write_clear();
    EXPECT_EQ(set(kFormat, kCol48, 0), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(get(kFormat, 0), kCol30);
    EXPECT_EQ(set(kFormat, kCol48, 1), 0);  // process 1's design has it
}

// An input that claims a trash switch the design does not have cannot be
// switched off: every format fails before any converter changes.
TEST_F(OrvalinOutputDesignTest, ATrashSwitchTheDesignLacksFailsBeforeAnyWrite) {
    ASSERT_EQ(openWithDesign({{"Device1_Process0_OutputFormat_FG_FORMAT_InputFlag0 text access=ro init=\"0\"",
                               "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag0 text access=ro init=\"1\""}}),
              0);
    EXPECT_EQ(set(kFormat, kCol30, 0), ErrFailure);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(get(kFormat, 0), kCol24);
    EXPECT_EQ(set(kFormat, kCol30, 1), 0);
}

// With a design whose output is narrower than a component, the shift would
// be negative: such a format is refused, before any converter is switched.
TEST_F(OrvalinOutputDesignTest, AShiftBelowZeroIsRefusedBeforeAnyWrite) {
    ASSERT_EQ(openWithDesign({{"Device1_Process0_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"16\"",
                               "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"12\""}}),
              0);
    const std::string shift = cqName(0, "OutputFormat_DynamicShift_Shift_Value");
    EXPECT_EQ(set(kFormat, kCol48, 0), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    ASSERT_EQ(set(kAlignment, kRight, 0), 0);
    EXPECT_EQ(set(kFormat, kCol48, 0), 0);
    EXPECT_EQ(design(shift), 0);
    ASSERT_EQ(set(kFormat, kCol24, 0), 0);
    EXPECT_EQ(design(shift), 4);
}

// ---- camera status -----------------------------------------------------------------

TEST_F(OrvalinCameraPortTest, TheFillLevelIsTheFullerMemoryOrAllAfterAnOverflow) {
    struct Case {
        std::int64_t overflow;
        std::int64_t first;
        std::int64_t second;
        std::int32_t fillLevel;
        std::int32_t extended;
    };
    const Case cases[] = {
        {0, 30, 70, 70, 0x80}, {0, 70, 30, 70, 0x80}, {0, 10, 0, 10, 0x00}, {0, 24, 25, 25, 0x40},
        {0, 74, 75, 75, 0xC0}, {0, 49, 50, 50, 0x80}, {1, 30, 70, 100, 0xE0},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            ASSERT_EQ(velk_sim_cq_set_int(cqName(port, "Overflow_OverflowOccurred").c_str(), c.overflow), 0);
            ASSERT_EQ(velk_sim_cq_set_int(cqName(port, "Buffer_0_DRAM_A_0_FillLevel").c_str(), c.first), 0);
            ASSERT_EQ(velk_sim_cq_set_int(cqName(port, "Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel").c_str(), c.second), 0);
            EXPECT_EQ(get(kFillLevel, port), c.fillLevel);
            EXPECT_EQ(get(kOverflow, port), c.overflow);
            EXPECT_EQ(get(kCamStatusExtended, port), c.extended) << c.first << " " << c.second;
            EXPECT_EQ(get(kCamStatus, port), 0);
        }
    }
    // After an overflow the fill levels are not read at all.
    const std::int32_t level = velk_sim_cq_id("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel");
    velk_sim_inject_failure("Fg_getParameterWithType", level, 0, -1, -44);
    EXPECT_EQ(get(kFillLevel, 1), 100);
    ASSERT_EQ(velk_sim_cq_set_int("Device1_Process1_Overflow_OverflowOccurred", 0), 0);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kFillLevel, &value, 1, FG_VALUE_TYPE_INT32), -44);
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kCamStatus, &value, 1, FG_VALUE_TYPE_INT32), -44);
}

// Bit 0 the camera (or the simulator), bit 5 the overflow, bits 6 and 7 the
// filled quarter, every other bit as the library reports it.
TEST(CameraStatusWord, ComposesTheLibraryWordWithBufferAndSimulator) {
    struct Case {
        std::uint32_t library;
        bool simulator;
        std::uint32_t fillLevel;
        bool overflow;
        std::uint32_t word;
    };
    const Case cases[] = {
        {0x00, true, 80, false, 0xC1},  {0x00, false, 100, true, 0xE0}, {0xFF, false, 10, false, 0x1F},
        {0xFF, false, 100, true, 0xFF}, {0x100, true, 25, false, 0x141},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(velk::applets::composeCameraStatus(c.library, c.simulator, c.fillLevel, c.overflow), c.word)
            << std::hex << c.library;
    }
}

// A camera simulator that feeds the process counts as a camera.
TEST_F(OrvalinCameraPortTest, TheSimulatorCountsAsACamera) {
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
    std::string file = readFile(path);
    const std::size_t portB = file.find("[Port B]");
    const std::string off = "FG_CAMERASIMULATOR_ENABLE=0;";
    const std::size_t at = file.find(off, portB);
    ASSERT_NE(at, std::string::npos);
    file.replace(at, off.size(), "FG_CAMERASIMULATOR_ENABLE=1;");
    ASSERT_EQ(api.Fg_loadConfig(&cell, writeScratchFile(file, ".wqf").c_str()), 0);
    ASSERT_EQ(velk_sim_cq_set_int("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", 80), 0);
    EXPECT_EQ(get(kCamStatus, 1), 1);
    EXPECT_EQ(get(kCamStatusExtended, 1), 0xC1);
    EXPECT_EQ(get(kCamStatus, 0), 0);
}

}  // namespace
