// Dunmire's own image buffer and region of interest: a sorter of four
// multiplexers whose selects do not follow the vantage point, a region
// without a horizontal step, one buffer memory, and white-balance gains
// without a Bayer stage. The family suites cover what Dunmire shares.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "area_buffer_writes.h"
#include "changed_design.h"
#include "design_log.h"
#include "dunmire_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::DunmireFixture;
using velk::test::ExportAccess;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t k1X1Y = 0x1100110;
constexpr std::int32_t k1X2Y = 0x1100210;
constexpr std::int32_t k1X22YE = 0x1200211;
constexpr std::int32_t k2X1Y = 0x2100110;
constexpr std::int32_t k2X2Y = 0x2100210;
constexpr std::int32_t k4X1Y = 0x4100110;

using Setting = std::pair<std::int32_t, std::int32_t>;

std::string cqOf(std::uint32_t port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}

class DunmireGeometryTest : public ExportAccess<DunmireFixture> {
protected:
    void SetUp() override {
        DunmireFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
    // A fresh instance with the start values, on the design as it is or changed.
    void reopen(const velk::test::ChangedDesign::Changes& changes = {}) {
        api.Fg_FreeGrabber(&cell);
        cell = nullptr;
        velk_sim_reset();
        if (!changes.empty()) {
            ASSERT_TRUE(design_.use(velk::test::appletDesign("Dunmire"), "Dunmire", changes));
        }
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
    void apply(const std::vector<Setting>& settings, std::uint32_t port) {
        for (const auto& [id, value] : settings) ASSERT_EQ(set(id, value, port), 0) << id << "=" << value;
    }
    static std::vector<std::string> writes(std::uint32_t port) {
        return velk::test::writeLines(velk::test::designParameterNames(designPath()), port);
    }
    static std::string designPath() { return velk::test::appletDesign("Dunmire"); }

private:
    velk::test::ChangedDesign design_;
};

using Buffer = velk::test::AreaBuffer;
using velk::test::areaBufferWrites;

// The worked configurations of the buffer, on either camera: the sorter
// width is the tap width times the taps (no rounding), and the selects are
// the geometry's whatever the vantage point.
TEST_F(DunmireGeometryTest, TheBufferTakesTheGeometryWithFixedSelects) {
    struct Case {
        const char* name;
        std::vector<Setting> settings;
        std::int32_t tapGeometry;
        Buffer expected;
    };
    const Case cases[] = {
        {"1X-1Y, region end as the basis", {{sdk::FG_WIDTH, 500}, {sdk::FG_XOFFSET, 100}}, k1X1Y,
         {600, 0, 600, 1, 1, 1024, 0, 1024, 1, 600, "0 1 2 3", "0 0 0 0", "0 0", "1 1", {0, 1, 2, 3}}},
        {"1X-1Y from the right, the sensor as the basis",
         {{sdk::FG_WIDTH, 500}, {sdk::FG_XOFFSET, 100}, {sdk::FG_VANTAGEPOINT, 1}}, k1X1Y,
         {1024, 1, 1024, 1, 1, 1024, 0, 1024, 1, 1024, "0 1 2 3", "1 0 0 0", "0 0", "1 1", {0, 1, 2, 3}}},
        {"2X-1Y odd sensor width", {{sdk::FG_SENSORWIDTH, 1001}, {sdk::FG_WIDTH, 1000}}, k2X1Y,
         {1000, 0, 500, 2, 1, 1024, 0, 1024, 1, 1000, "0 1 2 3", "0 0 0 0", "0 0", "1 1", {0, 1, 2, 3}}},
        {"4X-1Y from the top right",
         {{sdk::FG_SENSORWIDTH, 1030}, {sdk::FG_VANTAGEPOINT, 1}}, k4X1Y,
         {1028, 1, 257, 4, 1, 1024, 0, 1024, 1, 1028, "3 2 1 0", "1 1 1 1", "0 0", "1 1", {0, 1, 2, 3}}},
        {"2X-2Y from the bottom right", {{sdk::FG_VANTAGEPOINT, 3}}, k2X2Y,
         {2048, 1, 512, 4, 2, 1024, 0, 1024, 0, 1024, "3 2 1 0", "1 1 1 1", "511 1023", "-1 -1", {0, 1, 2, 3}}},
        {"1X2-2YE from the bottom left", {{sdk::FG_VANTAGEPOINT, 2}}, k1X22YE,
         {2048, 0, 1024, 2, 2, 1024, 0, 1024, 0, 1024, "1 0 2 3", "0 0 0 0", "0 1023", "1 -1", {0, 2, 1, 3}}},
        {"1X-2Y cut at the frame", {{sdk::FG_SENSORHEIGHT, 1000}, {sdk::FG_HEIGHT, 200}, {sdk::FG_YOFFSET, 900}},
         k1X2Y, {2048, 0, 1024, 2, 2, 100, 900, 1000, 0, 1024, "0 1 2 3", "0 0 0 0", "0 500", "1 1", {0, 1, 2, 3}}},
        {"1X-2Y cut past the frame", {{sdk::FG_SENSORHEIGHT, 1000}, {sdk::FG_HEIGHT, 8}, {sdk::FG_YOFFSET, 1000}},
         k1X2Y, {2048, 0, 1024, 2, 2, 1, 999, 1000, 0, 1024, "0 1 2 3", "0 0 0 0", "0 500", "1 1", {0, 1, 2, 3}}},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on port " + std::to_string(port));
            reopen();
            apply(c.settings, port);
            velk_sim_write_clear();
            ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, c.tapGeometry, port), 0);
            EXPECT_EQ(writes(port), areaBufferWrites(c.expected));
            EXPECT_EQ(get(sdk::FG_TAPGEOMETRY, 1 - port), k1X1Y);
        }
    }
}

// A failed write keeps the writes made before it and gives the shadow back:
// the last of the four selects, a region field after its buffer, a gain.
TEST_F(DunmireGeometryTest, AFailedWriteKeepsTheEarlierWritesAndRestoresTheShadow) {
    const std::int32_t code = -4242;
    const auto failNext = [&](const std::string& name) {
        velk_sim_clear_failures();
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(name.c_str()), 0, 1, code);
        velk_sim_write_clear();
    };
    failNext(cqOf(1, "Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value"));
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, k1X22YE, 1), code);
    const std::vector<std::string> made = writes(1);
    ASSERT_EQ(made.size(), 19u);
    EXPECT_EQ(made[17], "Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value=1");
    EXPECT_EQ(made[18], "Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value=3 failed -4242");
    EXPECT_EQ(get(sdk::FG_TAPGEOMETRY, 1), k1X1Y);

    failNext(cqOf(1, "Buffer_0_DRAM_A_0_XOffset"));
    EXPECT_EQ(set(sdk::FG_XOFFSET, 7, 1), code);
    EXPECT_EQ(get(sdk::FG_XOFFSET, 1), 0);
    EXPECT_EQ(velk::test::design(cqOf(1, "Buffer_0_TapGeometrySorter_TapWidth")), 1031);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH, 1), 16384);

    failNext(cqOf(0, "WhiteBalance_White_BlueCoefficient"));
    EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_BLUE, 2.0, 0), code);
    EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_BLUE, 0), 1.0);
}

// The region takes any width and offset (no step), a height from one line,
// and refuses what leaves the limits; a refusal changes nothing.
TEST_F(DunmireGeometryTest, TheRegionHasNoHorizontalStepAndStartsAtOneLine) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {sdk::FG_WIDTH, 1001, 0},           {sdk::FG_XOFFSET, 3, 0},
        {sdk::FG_XOFFSET, 16384 - 1001 + 1, ErrOutOfRange},
        {sdk::FG_WIDTH, 7, ErrOutOfRange},  {sdk::FG_HEIGHT, 1, 0},
        {sdk::FG_HEIGHT, 0, ErrOutOfRange}, {sdk::FG_YOFFSET, 65534, 0},
        {sdk::FG_SENSORHEIGHT, 1, 0},       {sdk::FG_SENSORHEIGHT, 0, ErrOutOfRange},
        {sdk::FG_SENSORWIDTH, 7, ErrOutOfRange},
    };
    for (const Case& c : cases) {
        const std::int32_t before = get(c.id, 1);
        EXPECT_EQ(set(c.id, c.value, 1), c.result) << c.id << "=" << c.value;
        EXPECT_EQ(get(c.id, 1), c.result == 0 ? c.value : before) << c.id;
    }
    EXPECT_EQ(velk::test::design(cqOf(1, "Buffer_0_DRAM_A_0_XLength")), 1001);
    EXPECT_EQ(velk::test::design(cqOf(1, "Buffer_0_DRAM_A_0_XOffset")), 3);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET, 1), 16384 - 1001);
    EXPECT_EQ(nodeMaximum(sdk::FG_HEIGHT, 1), 1);
    // Port A's tree keeps its start maximum.
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET, 0), 16376);
}

// A sensor read from the bottom must fit the one memory of the buffer:
// 2^(A-1) words of W bits hold W * 2^(A-1) / 24 RGB pixels, in lines of the
// other extent plus W - 1. With A = 20 and W = 64 and 1024 lines that is
// 1,398,101 / 1087 = 1286 columns; from the top the memory does not bound.
TEST_F(DunmireGeometryTest, OneBufferMemoryBoundsASensorReadFromTheBottom) {
    reopen({{"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth u32 access=ro init=24",
             "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth u32 access=ro init=20"},
            {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth u32 access=ro init=128",
             "Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth u32 access=ro init=64"}});
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH, 0), 16384);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2, 0), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH, 0), 1286);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 1287, 0), ErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 1286, 0), 0);
    // 1,398,101 / (1286 + 63) = 1036 lines.
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORHEIGHT, 0), 1036);
    EXPECT_EQ(set(sdk::FG_SENSORHEIGHT, 1037, 0), ErrOutOfRange);
    // Port B keeps its larger memory.
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2, 1), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH, 1), 16384);
}

// The gains pass their range to the design's own white-balance parameters
// unchanged, as doubles; there is no Bayer stage to set.
TEST_F(DunmireGeometryTest, WhiteBalanceGainsReachTheirOwnParameters) {
    struct Gain {
        std::int32_t id;
        const char* rest;
    };
    const Gain gains[] = {{sdk::FG_SCALINGFACTOR_RED, "WhiteBalance_White_RedCoefficient"},
                          {sdk::FG_SCALINGFACTOR_BLUE, "WhiteBalance_White_BlueCoefficient"},
                          {sdk::FG_SCALINGFACTOR_GREEN, "WhiteBalance_White_GreenCoefficient"}};
    for (std::uint32_t port : {0u, 1u}) {
        for (const Gain& g : gains) {
            SCOPED_TRACE(g.rest);
            for (const double accepted : {0.0, 3.9990234375, 0.123}) {
                EXPECT_EQ(setDouble(g.id, accepted, port), 0);
                double inDesign = -1.0;
                ASSERT_EQ(velk_sim_cq_get_double(cqOf(port, g.rest).c_str(), &inDesign), 0);
                EXPECT_EQ(inDesign, accepted);
            }
            velk_sim_write_clear();
            for (const double refused : {-0.001, 3.9990234376, std::numeric_limits<double>::quiet_NaN()}) {
                EXPECT_EQ(setDouble(g.id, refused, port), ErrOutOfRange) << refused;
            }
            EXPECT_EQ(velk_sim_write_count(), 0u);
        }
    }
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, sdk::FG_BAYERINIT, &value, 0, FG_VALUE_TYPE_INT32),
              ErrBadArgument);
}

}  // namespace
