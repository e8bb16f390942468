// Oppalind's camera type and image geometry through the exports: the full
// configuration's sorter (ten table entries, the last two tap 8, the 4X2E
// resort switch kept off), the region checks of a line of 16384 pixels in
// steps of 8 and a frame of 65535 lines with its height and Y offset in the
// buffer, the maxima they leave, and rollback on a failing write.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "oppalind_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::ExportAccess;
using velk::test::OppalindFixture;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t k1X8 = 0x1800000;
constexpr std::int32_t k4X2 = 0x4200000;
constexpr std::int32_t k4X2E = 0x4210000;
constexpr std::int32_t k8X = 0x8100000;
constexpr std::int32_t kTopRight = 1;

using Lines = std::vector<std::string>;

class OppalindGeometryTest : public ExportAccess<OppalindFixture> {
protected:
    void SetUp() override {
        ExportAccess<OppalindFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }
    static Lines writes() {
        Lines lines = velk::test::writeLines(velk::test::designParameterNames(velk::test::appletDesign("Oppalind")), 0);
        velk_sim_write_clear();
        return lines;
    }
    static Lines sorter(std::uint32_t width, std::uint32_t translate, std::uint32_t tapWidth, std::uint32_t taps,
                        std::uint32_t dummies, const std::string& order, const std::string& mirror) {
        const std::string p = "Buffer_0_TapGeometrySorter_";
        return {p + "SensorWidth=" + std::to_string(width),
                p + "TranslateVantagePoint_Value=" + std::to_string(translate),
                p + "TapWidth=" + std::to_string(tapWidth),
                p + "TapCount=" + std::to_string(taps),
                p + "DummyTaps=" + std::to_string(dummies),
                p + "ParallelResort_4X2E_Enable_Value=0",
                p + "TapOrder[0+10]=" + order,
                p + "ReferenceTapMirror_Field[0+10]=" + mirror};
    }
    static Lines with(Lines lines, const std::string& last) {
        lines.push_back(last);
        return lines;
    }
};

// The worked geometries: zones split the line, each tap's part rounded up to
// eight pixels; from the right the zones come in reverse, each mirrored.
TEST_F(OppalindGeometryTest, TheSorterOfEachGeometry) {
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 2048), 0);
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, k4X2), 0);
    EXPECT_EQ(writes(), sorter(2560, 0, 512, 5, 1, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0"));
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, kTopRight), 0);
    EXPECT_EQ(writes(), sorter(2560, 1, 512, 5, 1, "3 2 1 0 4 5 6 7 8 8", "1 1 1 1 0 0 0 0 0 0"));
    // The 4X2E camera's own mirror flags; the design's 4X2E resort stays off.
    ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, k4X2E), 0);
    EXPECT_EQ(writes(), sorter(2560, 1, 512, 5, 1, "3 2 1 0 4 5 6 7 8 8", "1 1 0 0 0 0 0 1 1 0"));
    // Eight zones of 256 on ten taps, two of them dummies.
    ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, k8X), 0);
    EXPECT_EQ(writes(), sorter(2560, 1, 256, 10, 1, "7 6 5 4 3 2 1 0 8 8", "1 1 1 1 1 1 1 1 0 0"));
    // One zone read from the right takes the sensor: 1030 rounds up to 1032.
    ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, k1X8), 0);
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 1030), 0);
    EXPECT_EQ(writes(), sorter(1032, 1, 1030, 1, 0, "0 1 2 3 4 5 6 7 8 8", "1 0 0 0 0 0 0 0 0 0"));
}

// From the left a single zone needs only the pixels up to the region's end,
// whatever the sensor width: a sensor narrower than the region is taken.
TEST_F(OppalindGeometryTest, FromTheLeftOneZoneEndsWithTheRegion) {
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 8), 0);
    EXPECT_EQ(writes(), sorter(1024, 0, 1024, 1, 0, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0"));
    ASSERT_EQ(set(sdk::FG_WIDTH, 1000), 0);
    EXPECT_EQ(writes(), with(sorter(1000, 0, 1000, 1, 0, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0"),
                             "Buffer_0_DRAM_A_0_XLength=1000"));
    // From the right the region must fit the sensor.
    EXPECT_EQ(set(sdk::FG_VANTAGEPOINT, kTopRight), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_VANTAGEPOINT), 0);
}

// The horizontal checks in their order: range, then the step of 8; the
// frame's height and Y offset share 65535 lines and go to the buffer.
TEST_F(OppalindGeometryTest, TheRegionChecks) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {sdk::FG_WIDTH, 1001, ErrAlignment}, {sdk::FG_WIDTH, 4, ErrOutOfRange},  {sdk::FG_WIDTH, 16392, ErrOutOfRange},
        {sdk::FG_XOFFSET, 12, ErrAlignment}, {sdk::FG_WIDTH, 984, 0},             {sdk::FG_XOFFSET, 15400, 0},
        {sdk::FG_WIDTH, 1000, ErrOutOfRange}, {sdk::FG_SENSORWIDTH, 7, ErrOutOfRange},
        {sdk::FG_SENSORWIDTH, 16385, ErrOutOfRange}, {sdk::FG_HEIGHT, 0, ErrOutOfRange},
        {sdk::FG_HEIGHT, 65535, 0},           {sdk::FG_YOFFSET, 1, ErrOutOfRange}, {sdk::FG_HEIGHT, 1024, 0},
        {sdk::FG_YOFFSET, 64511, 0},          {sdk::FG_HEIGHT, 1025, ErrOutOfRange}, {sdk::FG_VANTAGEPOINT, 2, ErrOutOfRange},
    };
    for (const Case& c : cases) EXPECT_EQ(set(c.id, c.value), c.result) << c.id << " = " << c.value;
    EXPECT_EQ(get(sdk::FG_WIDTH), 984);
    EXPECT_EQ(get(sdk::FG_XOFFSET), 15400);
    EXPECT_EQ(get(sdk::FG_YOFFSET), 64511);
    EXPECT_EQ(velk::test::design("Device1_Process0_Buffer_0_DRAM_A_0_YOffset"), 64511);
    EXPECT_EQ(velk::test::design("Device1_Process0_Buffer_0_DRAM_A_0_YLength"), 1024);
    EXPECT_EQ(nodeMaximum(sdk::FG_HEIGHT), 1024);
}

// The maxima follow the line limit (the sensor from the right) and the
// frame's other extent.
TEST_F(OppalindGeometryTest, TheMaximaFollowTheRegion) {
    ASSERT_EQ(set(sdk::FG_XOFFSET, 16), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 16368);
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 4096), 0);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, kTopRight), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 4080);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 4096 - 1024);
    ASSERT_EQ(set(sdk::FG_YOFFSET, 100), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_HEIGHT), 65435);
    ASSERT_EQ(set(sdk::FG_HEIGHT, 2048), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_YOFFSET), 63487);
}

// A write the design refuses keeps the value before; the sorter writes made
// before it stay.
TEST_F(OppalindGeometryTest, AFailedBufferWriteKeepsTheRegion) {
    velk_sim_inject_failure("Fg_setParameterWithType",
                            velk_sim_cq_id("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 0, 1, -55);
    EXPECT_EQ(set(sdk::FG_WIDTH, 1000), -55);
    EXPECT_EQ(get(sdk::FG_WIDTH), 1024);
    EXPECT_EQ(velk::test::design("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth"), 1000);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 16384 - 1024);
}

// The full configuration's camera types, as the camera input's full-mode codes.
TEST_F(OppalindGeometryTest, CameraTypesWriteTheirFullModeCode) {
    for (const auto& [type, code] : {std::pair{310, 1}, std::pair{311, 3}, std::pair{308, 0}}) {
        ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, type), 0) << type;
        EXPECT_EQ(writes(), Lines{"Camera_FullMode=" + std::to_string(code)});
    }
    EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 108), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_PIXELDEPTH), 10);
}

}  // namespace
