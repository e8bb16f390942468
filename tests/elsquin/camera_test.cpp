// What Elsquin's camera process has of its own, through the exports: one
// camera type and one pixel format that reach no design parameter, a tap
// sorter of four taps and four resort selects that do not follow the
// readout direction, a line of up to 32,768 pixels without a width step,
// and the white-balance gains written to the design as doubles.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "elsquin_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::ElsquinFixture;
using velk::test::ExportAccess;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t k1X = 0x1100000;
constexpr std::int32_t k2X = 0x2100000;
constexpr std::int32_t k2XE = 0x2110000;
constexpr std::int32_t k2X2 = 0x2200000;
constexpr std::int32_t k4X = 0x4100000;
constexpr std::int32_t kTopRight = 1;

class ElsquinCameraTest : public ExportAccess<ElsquinFixture> {
protected:
    void SetUp() override {
        ElsquinFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }
    static std::vector<std::string> writes(std::uint32_t port = 0) {
        return velk::test::writeLines(velk::test::designParameterNames(velk::test::appletDesign("Elsquin")), port);
    }
    // The ten sorter writes: sensor width, direction, tap width, tap count,
    // the order and mirror tables and the four selects.
    static std::vector<std::string> sorter(int sensorWidth, int right, int tapWidth, int taps, const char* order,
                                           const char* mirror, const char* selects) {
        const std::string p = "Buffer_0_TapGeometrySorter_";
        std::vector<std::string> out = {
            p + "SensorWidth=" + std::to_string(sensorWidth),
            p + "TranslateVantagePoint_Value=" + std::to_string(right),
            p + "TapWidth=" + std::to_string(tapWidth),
            p + "TapCount=" + std::to_string(taps),
            p + "TapOrder[0+4]=" + order,
            p + "ReferenceTapMirror_Field[0+4]=" + mirror,
        };
        for (int i = 0; i < 4; ++i) {
            out.push_back(p + "ParallelResort_Select" + std::to_string(i) + "_Select_Value=" + selects[2 * i]);
        }
        return out;
    }
};

// The camera type and the format have one value each and write nothing.
TEST_F(ElsquinCameraTest, CameraTypeAndFormatAreKeptOnly) {
    for (std::uint32_t port : {0u, 1u}) {
        EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 500, port), 0);
        EXPECT_EQ(set(sdk::FG_FORMAT, 2, port), 0);
        EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 108, port), ErrOutOfRange);
        for (std::int32_t format : {3, 0, 1, 6}) EXPECT_EQ(set(sdk::FG_FORMAT, format, port), ErrOutOfRange);
        EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CAMTYPE, port), 500);
        EXPECT_EQ(get(sdk::FG_FORMAT, port), 2);
        EXPECT_EQ(get(sdk::FG_PIXELDEPTH, port), 8);
        EXPECT_EQ(set(sdk::FG_BITALIGNMENT, 1, port), ErrBadArgument);
    }
    EXPECT_TRUE(writes().empty());
}

// Sorters worked out by hand: the selects never depend on the direction.
TEST_F(ElsquinCameraTest, TheTapGeometryWritesTheFourTapSorter) {
    struct Case {
        const char* name;
        std::int32_t geometry;
        std::int32_t sensorWidth;
        std::int32_t vantagePoint;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"2X of 1001", k2X, 1001, 0, sorter(1000, 0, 500, 2, "0 1 2 3", "0 0 0 0", "0 1 2 3")},
        {"4X from the right", k4X, 1024, kTopRight, sorter(1024, 1, 256, 4, "3 2 1 0", "1 1 1 1", "0 1 2 3")},
        {"2XE from the right", k2XE, 1024, kTopRight, sorter(1024, 1, 512, 2, "1 0 2 3", "1 0 0 0", "0 1 2 3")},
        {"1X from the right", k1X, 1024, kTopRight, sorter(1024, 1, 1024, 1, "0 1 2 3", "1 0 0 0", "0 1 2 3")},
        {"2X2 from the left", k2X2, 1024, 0, sorter(1024, 0, 512, 2, "0 1 2 3", "0 0 0 0", "0 2 1 3")},
        {"2X2 from the right", k2X2, 1024, kTopRight, sorter(1024, 1, 512, 2, "1 0 2 3", "1 1 0 0", "0 2 1 3")},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 0), 0);
        ASSERT_EQ(set(sdk::FG_WIDTH, 8), 0);
        ASSERT_EQ(set(sdk::FG_SENSORWIDTH, c.sensorWidth), 0);
        ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, c.vantagePoint), 0);
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, c.geometry), 0) << c.name;
        EXPECT_EQ(writes(), c.expected) << c.name;
    }
    // A single tap read from the left ends the line with the region.
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 0), 0);
    ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, k1X), 0);
    ASSERT_EQ(set(sdk::FG_XOFFSET, 100), 0);
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_WIDTH, 31000), 0);
    std::vector<std::string> expected = sorter(31100, 0, 31100, 1, "0 1 2 3", "0 0 0 0", "0 1 2 3");
    expected.push_back("Buffer_0_DRAM_A_0_XLength=31000");
    EXPECT_EQ(writes(), expected);
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, 0x3100000), ErrOutOfRange);  // 3X is the gray applet's
}

// A line of up to 32,768 pixels from the left, any width of 8 or more.
TEST_F(ElsquinCameraTest, TheRegionHasNoStepAndEndsAt32768) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {sdk::FG_WIDTH, 7, ErrOutOfRange},          {sdk::FG_WIDTH, 8, 0},
        {sdk::FG_WIDTH, 1001, 0},                   {sdk::FG_XOFFSET, 3, 0},
        {sdk::FG_WIDTH, 32765, 0},                  {sdk::FG_WIDTH, 32766, ErrOutOfRange},
        {sdk::FG_SENSORWIDTH, 7, ErrOutOfRange},    {sdk::FG_SENSORWIDTH, 32769, ErrOutOfRange},
        {sdk::FG_SENSORWIDTH, 32768, 0},            {sdk::FG_HEIGHT, 0, ErrOutOfRange},
        {sdk::FG_HEIGHT, 16777217, ErrOutOfRange},  {sdk::FG_HEIGHT, 16777216, 0},
        {sdk::FG_YOFFSET, 16777216, 0},             {sdk::FG_YOFFSET, 16777217, ErrOutOfRange},
        // From the right the region must stay within the sensor: 3 + 32765 does not fit 1024.
        {sdk::FG_SENSORWIDTH, 1024, 0},             {sdk::FG_VANTAGEPOINT, kTopRight, ErrOutOfRange},
    };
    for (const Case& c : cases) EXPECT_EQ(set(c.id, c.value), c.result) << c.id << "=" << c.value;
    EXPECT_EQ(get(sdk::FG_VANTAGEPOINT), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 32765);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 3);
}

// Gains from 0 to 4095/1024 reach the design as doubles, each camera its own.
TEST_F(ElsquinCameraTest, WhiteBalanceGainsAreWrittenAsTheyAre) {
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_RED, 0.0), 0);
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_GREEN, 3.9990234375, 1), 0);
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, 1.2345), 0);
    // Port 0's lines name another port's parameter in full.
    EXPECT_EQ(writes(0), (std::vector<std::string>{
                             "WhiteBalance_White_RedCoefficient:5=0",
                             "Device1_Process1_WhiteBalance_White_GreenCoefficient:5=3.9990234375 dma 1",
                             "WhiteBalance_White_BlueCoefficient:5=1.2344999999999999",
                         }));
    velk_sim_write_clear();
    for (double refused : {-0.001, 3.9990234376, 4.0}) {
        EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, refused), ErrOutOfRange) << refused;
    }
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, std::nan("")), ErrOutOfRange);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_BLUE), 1.2345);
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_GREEN), 1.0);
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_GREEN, 1), 3.9990234375);
}

// A failing write restores the setter's own value; the writes made before
// it stay, none after it is made.
TEST_F(ElsquinCameraTest, AFailingWriteRestoresTheValue) {
    const std::int32_t select2 =
        velk_sim_cq_id("Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value");
    velk_sim_inject_failure("Fg_setParameterWithType", select2, 0, 1, -77);
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, k2X2, 1), -77);
    EXPECT_EQ(get(sdk::FG_TAPGEOMETRY, 1), k1X);
    const std::vector<std::string> lines = writes(1);
    ASSERT_EQ(lines.size(), 9u);  // up to the refused third select
    EXPECT_EQ(lines.back(), "Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value=1 failed -77");

    velk_sim_inject_failure("Fg_setParameterWithType",
                            velk_sim_cq_id("Device1_Process0_WhiteBalance_White_BlueCoefficient"), 0, 1, -78);
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, 2.0), -78);
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_BLUE), 1.0);
}

}  // namespace
