// Castrel's camera port, image selector, output format and camera status
// through the exports: what each setter writes to the design (id, DMA index,
// value type, value, in order), what it refuses and leaves untouched, the
// gray format-alignment-shift chain with its rollback, and the status words
// composed from the design's and the library's answers.
#include <cstdint>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "camera_port.h"
#include "castrel_fixture.h"
#include "changed_design.h"
#include "design_log.h"

namespace {

using velk::test::CastrelFixture;
using velk::test::cq;
using velk::test::design;
using velk::test::ExportAccess;
using velk::test::readFile;
using velk::test::replaced;
using velk::test::scratchPath;
using velk::test::Write;
using velk::test::writes;

constexpr std::int32_t kTimeout = 600;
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

constexpr std::int32_t kGray = 3;
constexpr std::int32_t kGray10 = 21;
constexpr std::int32_t kGray12 = 22;
constexpr std::int32_t kGray16 = 1;
constexpr std::int32_t kRight = 0;
constexpr std::int32_t kLeft = 1;
constexpr std::int32_t kCustom = 2;

std::string cqName(std::uint32_t process, const std::string& rest) {
    return "Device1_Process" + std::to_string(process) + "_" + rest;
}

class CastrelCameraPortTest : public ExportAccess<CastrelFixture> {
protected:
    void SetUp() override {
        CastrelFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }

    // Loads the configuration a save writes now, with one key of port B changed.
    std::int32_t loadWithPortB(const std::string& from, const std::string& to) {
        return load(replaced(save(), from, to, "[Port B]"));
    }
};

// ---- camera port and image selector ------------------------------------------------

// Each accepted value reaches its one CQ parameter (process 1 with DMA index
// 1) and is what the getter answers.
TEST_F(CastrelCameraPortTest, AcceptedValuesWriteTheirCqParameter) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        const char* target;
    };
    const Case cases[] = {
        {kUseDval, 0, "Camera_DvalMode"},
        {kUseDval, 1, "Camera_DvalMode"},
        {kCoreReset, 1, "Camera_CameraLinkCoreReset"},
        {kPeriod, 256, "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"},
        {kPhase, 255, "ImageSelector_FG_IMG_SELECT_PHASE_Number"},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            velk_sim_write_clear();
            EXPECT_EQ(set(c.id, c.value, port), 0) << c.id << " " << c.value;
            EXPECT_EQ(writes(), std::vector<Write>{cq(cqName(port, c.target), port, c.value)}) << c.target;
            EXPECT_EQ(get(c.id, port), c.value);
        }
    }
    // The core reset is not a pulse: 1 stays stored until it is set again.
    EXPECT_EQ(get(kCoreReset, 0), 1);
    EXPECT_EQ(design(cqName(0, "Camera_CameraLinkCoreReset")), 1);
    // The two processes keep their own values.
    EXPECT_EQ(set(kUseDval, 0, 0), 0);
    EXPECT_EQ(get(kUseDval, 0), 0);
    EXPECT_EQ(get(kUseDval, 1), 1);
}

TEST_F(CastrelCameraPortTest, TheTimeoutGoesToTheLibraryOnTheProcessDmaIndex) {
    for (std::uint32_t port : {0u, 1u}) {
        for (std::int32_t timeout : {2, 2147483646}) {
            velk_sim_write_clear();
            EXPECT_EQ(set(kTimeout, timeout, port), 0);
            EXPECT_EQ(writes(), (std::vector<Write>{{kTimeout, port, FG_VALUE_TYPE_UINT32, timeout}}));
            EXPECT_EQ(get(kTimeout, port), timeout);
        }
    }
    velk_sim_inject_failure("Fg_setParameterWithType", kTimeout, 0, 1, -77);
    EXPECT_EQ(set(kTimeout, 5, 1), -77);
    EXPECT_EQ(get(kTimeout, 1), 2147483646);
}

// A value outside its range or list is refused with -6000: nothing is
// written and the getter keeps its answer.
TEST_F(CastrelCameraPortTest, RefusedValuesChangeNothing) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
    };
    const Case cases[] = {
        {kTimeout, 1},     {kTimeout, 2147483647}, {kTimeout, -2},    {kUseDval, 2},      {kUseDval, -1},
        {kCoreReset, 2},   {kCoreReset, -1},       {kPeriod, 0},      {kPeriod, 257},     {kPeriod, -1},
        {kPhase, 256},     {kPhase, -1},           {kFormat, 2},      {kFormat, 0},       {kFormat, 6},
        {kAlignment, 3},   {kAlignment, -1},       {kCustomShift, 8}, {kCustomShift, -1},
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

// The select stays below the period: the pair cannot cross in one step.
TEST_F(CastrelCameraPortTest, TheImageSelectorKeepsTheSelectBelowThePeriod) {
    const std::string period = cqName(1, "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor");
    const std::string phase = cqName(1, "ImageSelector_FG_IMG_SELECT_PHASE_Number");
    EXPECT_EQ(set(kPhase, 1, 1), ErrOutOfRange);  // period 1 admits select 0 only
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
    EXPECT_EQ(set(kPhase, 2, 0), ErrOutOfRange);  // process 0 kept its period of 1
}

TEST_F(CastrelCameraPortTest, ReadingsComeFromTheDesignAndTheLibrary) {
    ASSERT_EQ(velk_sim_cq_set_int("Device1_Process1_Camera_PixelClock", 85), 0);
    ASSERT_EQ(velk_sim_cq_set_int("Device1_Process0_Camera_PixelClock", 40), 0);
    EXPECT_EQ(get(kPixelClock, 1), 85);
    EXPECT_EQ(get(kPixelClock, 0), 40);
    EXPECT_EQ(get(kPixelDepth, 0), 16);
    EXPECT_EQ(get(kPixelDepth, 1), 16);
    EXPECT_EQ(get(kDmaStatus, 1), 0);

    velk_sim_inject_failure("Fg_getParameterWithType", kDmaStatus, 0, 1, -33);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kDmaStatus, &value, 1, FG_VALUE_TYPE_INT32), -33);
    for (std::int32_t id : {kPixelClock, kDmaStatus, kFillLevel, kCamStatus, kFormat, kPixelDepth, kTimeout}) {
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, nullptr, 0, FG_VALUE_TYPE_INT32), ErrBadArgument) << id;
    }
}

// ---- output format ---------------------------------------------------------------

// The design offers FG_GRAY, FG_GRAY10, FG_GRAY12 and FG_GRAY16 as inputs 0
// to 3, with trash switches on inputs 1 to 3; its widest pixel is 16 bits.
// Each camera's switches are written on its own DMA index.
TEST_F(CastrelCameraPortTest, TheFormatSwitchesTheConvertersAndWritesShiftAndSelect) {
    for (std::uint32_t port : {0u, 1u}) {
        const auto trash = [&](int i) {
            return cqName(port, "OutputFormat_Convert" + std::to_string(i) + "_VirtualTrash_EnableTrash_Value");
        };
        const std::string shift = cqName(port, "OutputFormat_DynamicShift_Shift_Value");
        const std::string select = cqName(port, "OutputFormat_FG_FORMAT_SelectSource");
        velk_sim_write_clear();
        ASSERT_EQ(set(kFormat, kGray12, port), 0);
        EXPECT_EQ(writes(), (std::vector<Write>{cq(trash(1), port, 1), cq(trash(2), port, 0), cq(trash(3), port, 1),
                                                cq(shift, port, 4), cq(select, port, 2)}));
        EXPECT_EQ(get(kFormat, port), kGray12);
        EXPECT_EQ(nodeMaximum(kCustomShift, port), 11);

        velk_sim_write_clear();
        ASSERT_EQ(set(kFormat, kGray, port), 0);
        EXPECT_EQ(writes(), (std::vector<Write>{cq(trash(1), port, 1), cq(trash(2), port, 1), cq(trash(3), port, 1),
                                                cq(shift, port, 8), cq(select, port, 0)}));
        EXPECT_EQ(nodeMaximum(kCustomShift, port), 7);
    }
}

TEST_F(CastrelCameraPortTest, TheShiftFollowsFormatAndAlignment) {
    struct Case {
        std::int32_t format;
        std::int32_t alignment;
        std::int32_t customShift;
        std::int64_t shift;
    };
    const Case cases[] = {
        {kGray, kLeft, 0, 8},     {kGray, kRight, 0, 8},      {kGray16, kLeft, 0, 0},   {kGray16, kRight, 0, 0},
        {kGray10, kRight, 0, 6},  {kGray12, kLeft, 0, 4},     {kGray, kCustom, 3, 11},  {kGray16, kCustom, 15, 15},
        {kGray, kCustom, 7, 15},  {kGray10, kCustom, 8, 14},  {kGray16, kCustom, 0, 0},
    };
    const std::string shift = cqName(1, "OutputFormat_DynamicShift_Shift_Value");
    for (const Case& c : cases) {
        ASSERT_EQ(set(kAlignment, kLeft, 1), 0);
        ASSERT_EQ(set(kFormat, c.format, 1), 0);
        ASSERT_EQ(set(kCustomShift, c.customShift, 1), 0);
        ASSERT_EQ(set(kAlignment, c.alignment, 1), 0);
        EXPECT_EQ(design(shift), c.shift) << c.format << " " << c.alignment << " " << c.customShift;
    }
}

// The custom shift is kept in every alignment but moves the output only in
// the custom mode; a format change that would push it past the output is
// refused there, and nowhere else.
TEST_F(CastrelCameraPortTest, AStoredCustomShiftBoundsTheCustomModeOnly) {
    const std::string shift = cqName(0, "OutputFormat_DynamicShift_Shift_Value");
    ASSERT_EQ(set(kFormat, kGray16, 0), 0);
    ASSERT_EQ(set(kCustomShift, 12, 0), 0);
    ASSERT_EQ(get(kAlignment, 0), kLeft);
    EXPECT_EQ(design(shift), 0);

    EXPECT_EQ(set(kFormat, kGray, 0), 0);
    EXPECT_EQ(design(shift), 8);
    EXPECT_EQ(nodeMaximum(kCustomShift, 0), 7);
    EXPECT_EQ(get(kCustomShift, 0), 12);
    // 12 + 16 - 8 = 20 is beyond the 16-bit output.
    EXPECT_EQ(set(kAlignment, kCustom, 0), ErrOutOfRange);
    EXPECT_EQ(get(kAlignment, 0), kLeft);
    EXPECT_EQ(design(shift), 8);

    ASSERT_EQ(set(kFormat, kGray16, 0), 0);
    ASSERT_EQ(set(kAlignment, kCustom, 0), 0);
    EXPECT_EQ(design(shift), 12);
    velk_sim_write_clear();
    // Refused before any converter is switched.
    EXPECT_EQ(set(kFormat, kGray, 0), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(get(kFormat, 0), kGray16);
    EXPECT_EQ(nodeMaximum(kCustomShift, 0), 15);
    EXPECT_EQ(design(shift), 12);
}

// Setting the alignment rewrites the converters, the shift and the select
// even when nothing else changed.
// A load keeps a format its setter refuses; the custom shift then has no
// width to be bounded by and fails on the stored state (-2031), while the
// alignment's re-applied format is refused like any other.
TEST_F(CastrelCameraPortTest, AFormatLeftByALoadAdmitsNoCustomShift) {
    ASSERT_EQ(loadWithPortB("FG_FORMAT=3;", "FG_FORMAT=2;"), 0);
    ASSERT_EQ(get(kFormat, 1), 2);
    velk_sim_write_clear();
    EXPECT_EQ(set(kCustomShift, 0, 1), ErrFailure);
    EXPECT_EQ(set(kAlignment, kRight, 1), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(set(kFormat, kGray12, 1), 0);
    EXPECT_EQ(set(kCustomShift, 11, 1), 0);
}

TEST_F(CastrelCameraPortTest, TheAlignmentRewritesTheWholeFormat) {
    const auto trash = [](int i) {
        return cqName(0, "OutputFormat_Convert" + std::to_string(i) + "_VirtualTrash_EnableTrash_Value");
    };
    ASSERT_EQ(set(kAlignment, kCustom, 0), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{cq(trash(1), 0, 1), cq(trash(2), 0, 1), cq(trash(3), 0, 1),
                                            cq(cqName(0, "OutputFormat_DynamicShift_Shift_Value"), 0, 8),
                                            cq(cqName(0, "OutputFormat_FG_FORMAT_SelectSource"), 0, 0)}));
    EXPECT_EQ(get(kAlignment, 0), kCustom);
    EXPECT_EQ(get(kAlignment, 1), kLeft);
}

// A failure at the end of the chain reaches the outermost setter: every
// shadow of the chain is restored, the writes made stay, and the code is
// the library's own.
TEST_F(CastrelCameraPortTest, AFailedSelectWriteRestoresEveryShadowOfTheChain) {
    const std::string select = cqName(1, "OutputFormat_FG_FORMAT_SelectSource");
    const std::string shift = cqName(1, "OutputFormat_DynamicShift_Shift_Value");
    ASSERT_EQ(set(kAlignment, kCustom, 1), 0);
    velk_sim_write_clear();
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(select.c_str()), 0, 1, -55);
    EXPECT_EQ(set(kCustomShift, 5, 1), -55);
    EXPECT_EQ(get(kCustomShift, 1), 0);
    EXPECT_EQ(get(kAlignment, 1), kCustom);
    EXPECT_EQ(get(kFormat, 1), kGray);
    EXPECT_EQ(design(shift), 5 + 8);  // written before the select failed
    EXPECT_EQ(writes().size(), 5u);   // three trash switches, shift, failed select

    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(select.c_str()), 0, 1, -55);
    EXPECT_EQ(set(kFormat, kGray12, 1), -55);
    EXPECT_EQ(get(kFormat, 1), kGray);
    EXPECT_EQ(nodeMaximum(kCustomShift, 1), 7);  // still FG_GRAY's: only successful sets move the bound
}

// A trash switch the library refuses is reported as a failure of the
// applet, not with the library's code.
TEST_F(CastrelCameraPortTest, ARefusedTrashSwitchFailsTheFormat) {
    const std::string trash2 = cqName(1, "OutputFormat_Convert2_VirtualTrash_EnableTrash_Value");
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(trash2.c_str()), 0, 1, -55);
    EXPECT_EQ(set(kFormat, kGray10, 1), ErrFailure);
    EXPECT_EQ(get(kFormat, 1), kGray);
    EXPECT_EQ(writes().size(), 2u);  // the first switch was written, the second refused
}

// Without the throw flag (the defaults at start-up) a failing write is not
// reported: the open succeeds and the defaults' values stay stored.
TEST_F(CastrelCameraPortTest, FailuresDuringTheDefaultsAreSilent) {
    // The design's ids are the same in every run; they are known while it is loaded.
    const std::int32_t dvalMode = velk_sim_cq_id(cqName(1, "Camera_DvalMode").c_str());
    ASSERT_GT(dvalMode, 0);
    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    velk_sim_reset();
    velk_sim_inject_failure("Fg_setParameterWithType", dvalMode, 0, -1, -55);
    EXPECT_EQ(open(0), 0);
    EXPECT_EQ(get(kFormat, 1), kGray);
    EXPECT_EQ(get(kUseDval, 1), 1);
}

// Opens Castrel on its design with some lines changed.
class CastrelOutputDesignTest : public CastrelCameraPortTest {
protected:
    void SetUp() override { CastrelFixture::SetUp(); }

    std::int32_t openWithDesign(const std::string& from, const std::string& to) {
        if (!design_.use(VELK_CASTREL_HAP, "Castrel", {{from, to}})) return -1;
        const std::int32_t code = open(1);
        velk_sim_write_clear();
        return code;
    }

private:
    velk::test::ChangedDesign design_;
};

// A format the design has no input for is refused before anything is
// written: the converter of the current format keeps passing its pixels.
TEST_F(CastrelOutputDesignTest, AFormatTheDesignLacksWritesNothing) {
    ASSERT_EQ(openWithDesign("Device1_Process0_OutputFormat_FG_FORMAT_Input2 text access=ro init=\"FG_GRAY12\"",
                             "Device1_Process0_OutputFormat_FG_FORMAT_Input2 text access=ro init=\"FG_GRAY14\""),
              0);
    ASSERT_EQ(set(kFormat, kGray10, 0), 0);
    velk_sim_write_clear();
    EXPECT_EQ(set(kFormat, kGray12, 0), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(get(kFormat, 0), kGray10);
    EXPECT_EQ(set(kFormat, kGray12, 1), 0);  // process 1's design has it
}

// A CQ parameter the design lacks keeps the id its look-up gave at start-up:
// every access to it fails with the library's code and changes nothing,
// while the rest of the applet works on.
TEST_F(CastrelOutputDesignTest, AParameterTheDesignLacksFailsAloneWithTheLibrarysCode) {
    ASSERT_EQ(openWithDesign("Device1_Process0_Camera_DvalMode ", "Device1_Process0_Camera_DvalModeX "), 0);
    EXPECT_EQ(set(kUseDval, 0, 0), ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);
    EXPECT_EQ(get(kUseDval, 0), 1);
    EXPECT_EQ(set(kUseDval, 0, 1), 0);
    EXPECT_EQ(set(kCoreReset, 1, 0), 0);
    // The refused attempt carries the id the look-up gave, 0.
    EXPECT_EQ(writes(), (std::vector<Write>{{0, 0, FG_VALUE_TYPE_UINT32, 0},
                                            cq(cqName(1, "Camera_DvalMode"), 1, 0),
                                            cq(cqName(0, "Camera_CameraLinkCoreReset"), 0, 1)}));
}

// ---- camera status -----------------------------------------------------------------

TEST_F(CastrelCameraPortTest, TheFillLevelIsAllAfterAnOverflow) {
    struct Case {
        std::int64_t overflow;
        std::int64_t level;
        std::int32_t fillLevel;
        std::int32_t extended;
    };
    const Case cases[] = {
        {0, 0, 0, 0x00},   {0, 24, 24, 0x00}, {0, 25, 25, 0x40}, {0, 49, 49, 0x40},
        {0, 60, 60, 0x80}, {0, 75, 75, 0xC0}, {1, 10, 100, 0xE0},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            ASSERT_EQ(velk_sim_cq_set_int(cqName(port, "Overflow_OverflowOccurred").c_str(), c.overflow), 0);
            ASSERT_EQ(velk_sim_cq_set_int(cqName(port, "Buffer_0_DRAM_A_0_FillLevel").c_str(), c.level), 0);
            EXPECT_EQ(get(kFillLevel, port), c.fillLevel);
            EXPECT_EQ(get(kOverflow, port), c.overflow);
            EXPECT_EQ(get(kCamStatusExtended, port), c.extended) << c.level;
            EXPECT_EQ(get(kCamStatus, port), 0);
        }
    }
    // After an overflow the fill level is not read at all.
    const std::int32_t level = velk_sim_cq_id("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel");
    velk_sim_inject_failure("Fg_getParameterWithType", level, 0, -1, -44);
    EXPECT_EQ(get(kFillLevel, 1), 100);
    ASSERT_EQ(velk_sim_cq_set_int("Device1_Process1_Overflow_OverflowOccurred", 0), 0);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kFillLevel, &value, 1, FG_VALUE_TYPE_INT32), -44);
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kCamStatus, &value, 1, FG_VALUE_TYPE_INT32), -44);
}

// The library's bits 0 to 4 pass; bit 5 the overflow, bits 6 and 7 the
// filled quarter.
TEST(CastrelCameraStatusWord, KeepsTheLibraryBitsBelowTheBufferBits) {
    EXPECT_EQ(velk::applets::composeCameraStatus(0x1F, false, 60, false), 0x9Fu);
    EXPECT_EQ(velk::applets::composeCameraStatus(0x1E, false, 100, true), 0xFEu);
}

// A camera simulator that feeds the port counts as a camera.
TEST_F(CastrelCameraPortTest, TheSimulatorCountsAsACamera) {
    ASSERT_EQ(loadWithPortB("FG_CAMERASIMULATOR_ENABLE=0;", "FG_CAMERASIMULATOR_ENABLE=1;"), 0);
    ASSERT_EQ(velk_sim_cq_set_int("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", 80), 0);
    EXPECT_EQ(get(kCamStatus, 1), 1);
    EXPECT_EQ(get(kCamStatusExtended, 1), 0xC1);
    EXPECT_EQ(get(kCamStatus, 0), 0);
}

}  // namespace
