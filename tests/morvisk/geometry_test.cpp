// What Morvisk's full camera makes of the line-scan geometry: the camera
// types and their full-mode codes, the ten-entry sorter with its preset
// tap order and the 4X2E switch kept off, the 8-pixel steps and the line
// of 52416 pixels. Writes through the exports, named by the design's CQ
// names.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "morvisk_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::ExportAccess;
using velk::test::MorviskFixture;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kTopRight = 1;

class MorviskGeometryTest : public ExportAccess<MorviskFixture> {
protected:
    void SetUp() override {
        MorviskFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
    static std::vector<std::string> writes() {
        return velk::test::writeLines(velk::test::designParameterNames(velk::test::appletDesign("Morvisk")), 0);
    }
};

struct Sorter {
    std::uint32_t sorterWidth, translate, tapWidth, taps, dummyTaps;
    const char* order;
    const char* mirror;
};

std::vector<std::string> sorterWrites(const Sorter& s) {
    const std::string prefix = "Buffer_0_TapGeometrySorter_";
    return {prefix + "SensorWidth=" + std::to_string(s.sorterWidth),
            prefix + "TranslateVantagePoint_Value=" + std::to_string(s.translate),
            prefix + "TapWidth=" + std::to_string(s.tapWidth),
            prefix + "TapCount=" + std::to_string(s.taps),
            prefix + "DummyTaps=" + std::to_string(s.dummyTaps),
            prefix + "ParallelResort_4X2E_Enable_Value=0",
            prefix + "TapOrder[0+10]=" + s.order,
            prefix + "ReferenceTapMirror_Field[0+10]=" + s.mirror};
}

// Each geometry as a sensor width, region and direction give it: the table
// entries past the taps keep their preset (order 8, 8; the 4X2E mirror
// flags), and a one-zone line read from the left ends with the region.
TEST_F(MorviskGeometryTest, EachGeometryWritesTheTenEntrySorter) {
    struct Case {
        const char* name;
        std::int32_t geometry;
        std::int32_t sensorWidth, xOffset, width, vantage;
        Sorter expected;
    };
    const Case cases[] = {
        {"1X10 from the left", 0x1A00000, 4096, 16, 1000, 0,
         {1016, 0, 1016, 1, 0, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0"}},
        {"4X2 of an odd sensor", 0x4200000, 1001, 0, 1000, 0,
         {1280, 0, 250, 5, 1, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0"}},
        {"4X2E from the right", 0x4210000, 1024, 0, 1024, kTopRight,
         {1280, 1, 256, 5, 1, "3 2 1 0 4 5 6 7 8 8", "1 1 0 0 0 0 0 1 1 0"}},
        {"8X from the left", 0x8100000, 4100, 0, 1024, 0,
         {5120, 0, 512, 10, 1, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0"}},
        {"8X from the right", 0x8100000, 4096, 0, 1024, kTopRight,
         {5120, 1, 512, 10, 1, "7 6 5 4 3 2 1 0 8 8", "1 1 1 1 1 1 1 1 0 0"}},
        {"10X from the right", 0xA100000, 1000, 0, 1000, kTopRight,
         {1040, 1, 100, 10, 0, "9 8 7 6 5 4 3 2 1 0", "1 1 1 1 1 1 1 1 1 1"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 0), 0) << c.name;
        ASSERT_EQ(set(sdk::FG_XOFFSET, 0), 0) << c.name;
        ASSERT_EQ(set(sdk::FG_WIDTH, c.width), 0) << c.name;
        ASSERT_EQ(set(sdk::FG_SENSORWIDTH, c.sensorWidth), 0) << c.name;
        ASSERT_EQ(set(sdk::FG_XOFFSET, c.xOffset), 0) << c.name;
        ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, c.vantage), 0) << c.name;
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, c.geometry), 0) << c.name;
        EXPECT_EQ(writes(), sorterWrites(c.expected)) << c.name;
    }
}

// The three full camera types and the camera input's codes, which skip 2;
// a base type is refused without a write.
TEST_F(MorviskGeometryTest, CameraTypesWriteTheFullMode) {
    for (const auto& [type, mode] : {std::pair{311, 3}, std::pair{310, 1}, std::pair{308, 0}}) {
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, type), 0) << type;
        EXPECT_EQ(writes(), std::vector<std::string>{"Camera_FullMode=" + std::to_string(mode)}) << type;
    }
    velk_sim_write_clear();
    for (std::int32_t refused : {309, 108, 320}) {
        EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, refused), ErrOutOfRange) << refused;
    }
    EXPECT_EQ(writes(), std::vector<std::string>{});
    EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CAMTYPE), 308);
}

// From the left the line ends at 52416; widths and offsets step by 8, the
// step checked after the range; heights reach 2^24.
TEST_F(MorviskGeometryTest, RegionLimitsOfTheFullCamera) {
    struct Case {
        std::int32_t id, value, result;
    };
    const Case cases[] = {
        {sdk::FG_WIDTH, 52416, 0},          {sdk::FG_WIDTH, 52424, ErrOutOfRange}, {sdk::FG_WIDTH, 1001, ErrAlignment},
        {sdk::FG_WIDTH, 4, ErrOutOfRange},  {sdk::FG_WIDTH, 1024, 0},              {sdk::FG_XOFFSET, 1020, ErrAlignment},
        {sdk::FG_XOFFSET, 51392, 0},        {sdk::FG_XOFFSET, 51400, ErrOutOfRange}, {sdk::FG_XOFFSET, 0, 0},
        {sdk::FG_SENSORWIDTH, 52416, 0},    {sdk::FG_SENSORWIDTH, 52417, ErrOutOfRange},
        {sdk::FG_HEIGHT, 0, ErrOutOfRange}, {sdk::FG_HEIGHT, 16777216, 0},         {sdk::FG_HEIGHT, 16777217, ErrOutOfRange},
    };
    for (const Case& c : cases) {
        const std::int32_t before = get(c.id);
        EXPECT_EQ(set(c.id, c.value), c.result) << c.id << " " << c.value;
        EXPECT_EQ(get(c.id), c.result == 0 ? c.value : before) << c.id;
    }
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 52416);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 52416 - 1024);
}

// A failing sorter write stops the decoder and restores the geometry's
// shadow; the writes before it stay.
TEST_F(MorviskGeometryTest, AFailedSwitchWriteRestoresTheGeometry) {
    velk_sim_inject_failure("Fg_setParameterWithType",
                            velk_sim_cq_id("Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value"),
                            0, 1, -42);
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, 0x5200000), -42);
    EXPECT_EQ(get(sdk::FG_TAPGEOMETRY), 0x1800000);
    const std::vector<std::string> all = writes();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[3], "Buffer_0_TapGeometrySorter_TapCount=5");
    EXPECT_EQ(all[4], "Buffer_0_TapGeometrySorter_DummyTaps=0");
    velk_sim_clear_failures();
}

}  // namespace
