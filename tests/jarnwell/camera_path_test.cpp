// What Jarnwell's camera path has of its own, through the exports: the
// medium camera types and the code each gives the camera input, the three
// four-tap geometries a medium camera adds, lines of up to 49136 pixels in
// steps of 8, the right alignment of 12 significant bits and the values the
// defaults leave. The family suites cover the rest of each family.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "jarnwell_fixture.h"
#include "named_applet.h"
#include "sdk_ids.h"

namespace {

using velk::test::designParameterNames;
using velk::test::ExportAccess;
using velk::test::JarnwellFixture;
namespace sdk = velk::applets::sdk;

class JarnwellCameraPathTest : public ExportAccess<JarnwellFixture> {
protected:
    void SetUp() override {
        JarnwellFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }
    static std::vector<std::string> writes() {
        return velk::test::writeLines(designParameterNames(velk::test::appletDesign("Jarnwell")), 0);
    }
};

TEST_F(JarnwellCameraPathTest, MediumCameraTypesWriteTheirMediumModeCode) {
    const std::pair<std::int32_t, int> types[] = {{220, 1}, {219, 0}, {212, 4}, {210, 3}, {208, 2}};
    std::vector<std::string> expected;
    for (const auto& [type, code] : types) {
        ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, type), 0) << type;
        expected.push_back("Camera_MediumMode=" + std::to_string(code));
    }
    EXPECT_EQ(writes(), expected);
    ASSERT_EQ(set(sdk::FG_FORMAT, 22), 0);
    ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 220), 0);
    EXPECT_EQ(get(sdk::FG_FORMAT), 22);  // a new type leaves the format
    velk_sim_write_clear();
    for (std::int32_t refused : {8, 108, 120, 214, 218, 0}) {
        EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, refused), ErrOutOfRange) << refused;
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CAMTYPE), 220);
}

// The four-tap geometries of the medium camera: tap order, mirror and the
// sixteen resort selects, from the left and (reversed in groups of four)
// from the right.
TEST_F(JarnwellCameraPathTest, TheMediumGeometriesWriteTheirSorter) {
    struct Case {
        const char* name;
        std::int32_t geometry;
        std::int32_t vantage;
        const char* order;
        const char* mirror;
        std::array<int, 16> selects;
    };
    const Case cases[] = {
        {"4XE", 0x4110000, 0, "0 1 2 3", "0 0 1 1", {0, 4, 8, 12, 1, 5, 9, 13, 14, 10, 6, 2, 15, 11, 7, 3}},
        {"4XE from the right", 0x4110000, 1, "3 2 1 0", "1 1 0 0", {12, 8, 4, 0, 13, 9, 5, 1, 2, 6, 10, 14, 3, 7, 11, 15}},
        {"4X2", 0x4200000, 0, "0 1 2 3", "0 0 0 0", {0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15}},
        {"4X2E", 0x4210000, 0, "0 1 2 3", "0 0 1 1", {0, 1, 8, 9, 2, 3, 10, 11, 13, 12, 5, 4, 15, 14, 7, 6}},
    };
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 4000), 0);
    ASSERT_EQ(set(sdk::FG_WIDTH, 4000), 0);
    for (const Case& c : cases) {
        ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, c.vantage), 0) << c.name;
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, c.geometry), 0) << c.name;
        const std::string prefix = "Buffer_0_TapGeometrySorter_";
        // 4000 / 4 taps of 1000 pixels, each rounded up to 1000 (a multiple of 4).
        std::vector<std::string> expected = {
            prefix + "SensorWidth=4000", prefix + "TranslateVantagePoint_Value=" + std::to_string(c.vantage),
            prefix + "TapWidth=1000",    prefix + "TapCount=4",
            prefix + "DummyTaps=0",      prefix + "TapOrder[0+4]=" + c.order,
            prefix + "ReferenceTapMirror_Field[0+4]=" + c.mirror,
        };
        for (std::size_t i = 0; i < 16; ++i) {
            expected.push_back(prefix + "ParallelResort_Select" + std::to_string(i) +
                               "_Select_Value=" + std::to_string(c.selects[i]));
        }
        EXPECT_EQ(writes(), expected) << c.name;
    }
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, 0x4400000), ErrOutOfRange);
}

// From the left the line ends at 49136 whatever the sensor; from the right
// it ends with the sensor. Widths and offsets go in steps of 8: the limit is
// tested before the step.
TEST_F(JarnwellCameraPathTest, TheRegionTakesLinesOf49136InStepsOf8) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {sdk::FG_WIDTH, 1028, -7080},  {sdk::FG_WIDTH, 4, -6000},       {sdk::FG_XOFFSET, 4, -7080},
        {sdk::FG_WIDTH, 49136, 0},     {sdk::FG_XOFFSET, 8, -6000},     {sdk::FG_WIDTH, 1024, 0},
        {sdk::FG_XOFFSET, 48112, 0},   {sdk::FG_XOFFSET, 48120, -6000}, {sdk::FG_XOFFSET, 0, 0},
        {sdk::FG_SENSORWIDTH, 7, -6000}, {sdk::FG_SENSORWIDTH, 49137, -6000}, {sdk::FG_SENSORWIDTH, 49136, 0},
        {sdk::FG_HEIGHT, 16777216, 0}, {sdk::FG_YOFFSET, 16777216, 0},  {sdk::FG_YOFFSET, 16777217, -6000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set(c.id, c.value), c.result) << c.id << "=" << c.value;
    }
    // From the right a line of 49136 needs a sensor that wide.
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 1024), 0);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 1), 0);
    EXPECT_EQ(set(sdk::FG_WIDTH, 49136), -6000);
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 49136), 0);
    EXPECT_EQ(set(sdk::FG_WIDTH, 49136), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 0);
}

// Right alignment keeps 12 significant bits: the two alignments differ only
// for 16-bit pixels. The custom shift stays below the format's width.
TEST_F(JarnwellCameraPathTest, RightAlignmentKeepsTwelveBits) {
    const std::string shift = "Device1_Process0_OutputFormat_DynamicShift_Shift_Value";
    struct Case {
        std::int32_t format;
        std::int32_t alignment;
        std::int64_t shift;
    };
    // The design's output is 16 bits wide.
    const Case cases[] = {{1, 1, 0}, {1, 0, 4}, {22, 1, 4}, {22, 0, 4}, {3, 0, 8}, {3, 1, 8}};
    for (const Case& c : cases) {
        ASSERT_EQ(set(sdk::FG_FORMAT, c.format), 0);
        ASSERT_EQ(set(sdk::FG_BITALIGNMENT, c.alignment), 0);
        EXPECT_EQ(velk::test::design(shift), c.shift) << c.format << "/" << c.alignment;
    }
    ASSERT_EQ(set(sdk::FG_BITALIGNMENT, 2), 0);
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 7), 0);
    EXPECT_EQ(velk::test::design(shift), 15);
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 8), ErrOutOfRange);
    ASSERT_EQ(set(sdk::FG_FORMAT, 1), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT), 15);
    EXPECT_EQ(set(sdk::FG_FORMAT, 2), ErrOutOfRange);  // a colour format
}

// What the getters answer after start-up: the defaults, and the values the
// defaults leave as the instance began with them.
TEST_F(JarnwellCameraPathTest, TheDefaultsGettersAnswer) {
    const std::pair<std::int32_t, std::int32_t> integers[] = {
        {sdk::FG_TIMEOUT, 1000000},
        {sdk::FG_CAMERA_LINK_CAMTYPE, 208},
        {sdk::FG_USEDVAL, 1},
        {sdk::FG_TAPGEOMETRY, 0x1100000},
        {sdk::FG_SENSORWIDTH, 1024},
        {sdk::FG_WIDTH, 1024},
        {sdk::FG_HEIGHT, 1024},
        {sdk::FG_FORMAT, 3},
        {sdk::FG_BITALIGNMENT, 1},
        {sdk::FG_PIXELDEPTH, 12},
        {sdk::FG_CAMERASIMULATOR_ENABLE, 0},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3},
        {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1},
        {sdk::FG_LUT_TYPE, 3},
        {sdk::FG_LUT_IN_BITS, 12},
        {sdk::FG_LUT_OUT_BITS, 12},
        {sdk::FG_LINETRIGGERMODE, 1},
        {sdk::FG_EXSYNCON, 1},
        {sdk::FG_LINETRIGGERINSRC, 1},
        {sdk::FG_SHAFTENCODERINSRC, 2},
        {sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, 1},
        {sdk::FG_EXSYNCPOLARITY, 1},
        {sdk::FG_IMGTRIGGERMODE, 0},
        {sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1024},
        {sdk::FG_SENDSOFTWARETRIGGER, 1},
        {sdk::FG_CC1_SOURCE, 2000},
        {sdk::FG_CC2_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2002},
        {sdk::FG_TRIGGEROUT_GPO_1_SOURCE, 2001},
        {sdk::FG_TRIGGEROUT_GPO_2_SOURCE, 2000},
        {sdk::FG_TRIGGEROUT_GPO_4_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_GPO_6_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_GPO_7_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, 2001},
        {sdk::FG_DIGIO_OUTPUT, 3},
        {sdk::FG_SIGNAL_ANALYZER_1_SOURCE, 2100},
        {sdk::FG_CCSEL0, 0},
        {sdk::FG_CCSEL3, 5},
        {sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 2002},
        {sdk::FG_DEBUGINSERT, 1},
        {sdk::FG_PROCESSING_INVERT, 0},
    };
    for (const auto& [id, value] : integers) {
        EXPECT_EQ(get(id), value) << id;
    }
    const std::pair<std::int32_t, double> doubles[] = {
        {sdk::FG_LINEPERIODE, 200.0},          {sdk::FG_LINEEXPOSURE, 19.0},
        {sdk::FG_LINETRIGGERDELAY, 0.0},       {sdk::FG_LINETRIGGERDEBOUNCING, 0.112},
        {sdk::FG_IMGTRIGGERDEBOUNCING, 0.112}, {sdk::FG_PROCESSING_GAMMA, 1.0},
        {sdk::FG_PROCESSING_GAIN, 1.0},        {sdk::FG_PROCESSING_OFFSET, 0.0},
    };
    for (const auto& [id, value] : doubles) {
        EXPECT_EQ(getDouble(id), value) << id;
    }
    // The period bounds the exposure and the delay in the tree.
    EXPECT_EQ(node(sdk::FG_LINEEXPOSURE)->u.doubleRange.max, 200.0);
    EXPECT_EQ(node(sdk::FG_LINETRIGGERDELAY)->u.doubleRange.max, 200.0);
}

}  // namespace
