// The camera type, line-scan tap geometry and region of interest
// through the exports: the 23 sorter writes of a geometry and readout
// direction, the region checks and the maxima they leave in the tree, the
// buffer and Y-window writes of each setter, rollback, and the second
// camera's twin.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "line_scan_fixture.h"

namespace {

using velk::test::LineScanTest;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t k1X = 0x1100000;
constexpr std::int32_t k2X = 0x2100000;
constexpr std::int32_t k2XE = 0x2110000;
constexpr std::int32_t k2XM = 0x2120000;
constexpr std::int32_t k3X = 0x3100000;
constexpr std::int32_t k4X = 0x4100000;
constexpr std::int32_t kTopRight = 1;

using Setting = std::pair<std::int32_t, std::int32_t>;

// What decodeTapGeometry writes.
struct Sorter {
    std::uint32_t sorterWidth;
    std::uint32_t translate;
    std::uint32_t tapWidth;
    std::uint32_t taps;
    std::uint32_t dummyTaps;
    const char* order;
    const char* mirror;
    std::array<int, 16> selects;
};

// A sorter without dummy taps has no count of them to write.
std::vector<std::string> sorterWrites(const Sorter& s, bool dummyTaps) {
    const std::string prefix = "Buffer_0_TapGeometrySorter_";
    const auto line = [&](const std::string& name, std::uint32_t value) {
        return prefix + name + "=" + std::to_string(value);
    };
    std::vector<std::string> out = {
        line("SensorWidth", s.sorterWidth),
        line("TranslateVantagePoint_Value", s.translate),
        line("TapWidth", s.tapWidth),
        line("TapCount", s.taps),
    };
    if (dummyTaps) out.push_back(line("DummyTaps", s.dummyTaps));
    out.push_back(prefix + "TapOrder[0+4]=" + s.order);
    out.push_back(prefix + "ReferenceTapMirror_Field[0+4]=" + s.mirror);
    for (std::size_t i = 0; i < 16; ++i) {
        out.push_back(line("ParallelResort_Select" + std::to_string(i) + "_Select_Value",
                           static_cast<std::uint32_t>(s.selects[i])));
    }
    return out;
}

constexpr std::array<int, 16> kIdentity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::array<int, 16> kIdentityFromRight = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};
constexpr std::array<int, 16> kPairs = {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15};
constexpr std::array<int, 16> kPairsFromRight = {6, 4, 2, 0, 7, 5, 3, 1, 14, 12, 10, 8, 15, 13, 11, 9};
constexpr std::array<int, 16> kQuads = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
constexpr std::array<int, 16> kQuadsFromRight = {12, 8, 4, 0, 13, 9, 5, 1, 14, 10, 6, 2, 15, 11, 7, 3};

// Region settings that fit every case below, applied before the geometry.
const std::vector<Setting> kSensor2048FromRight = {
    {sdk::FG_SENSORWIDTH, 2048}, {sdk::FG_WIDTH, 2048}, {sdk::FG_VANTAGEPOINT, kTopRight}};

struct SorterCase {
    const char* name;
    std::vector<Setting> settings;
    std::int32_t tapGeometry;
    Sorter expected;
};

const SorterCase kSorterCases[] = {
    {"2X from the left", {{sdk::FG_SENSORWIDTH, 2048}}, k2X, {2048, 0, 1024, 2, 0, "0 1 2 3", "0 0 0 0", kPairs}},
    {"2X from the right", kSensor2048FromRight, k2X, {2048, 1, 1024, 2, 0, "1 0 2 3", "1 1 0 0", kPairsFromRight}},
    // The E and M rows start with a mirrored tap, which the right readout flips again.
    {"2XE from the right",
     kSensor2048FromRight,
     k2XE,
     {2048, 1, 1024, 2, 0, "1 0 2 3", "1 0 0 0", {6, 4, 2, 0, 1, 3, 5, 7, 14, 12, 10, 8, 9, 11, 13, 15}}},
    {"2XM from the left",
     {{sdk::FG_SENSORWIDTH, 2048}},
     k2XM,
     {2048, 0, 1024, 2, 0, "0 1 2 3", "1 0 0 0", {6, 4, 2, 0, 1, 3, 5, 7, 14, 12, 10, 8, 9, 11, 13, 15}}},
    // Three zones on four taps: 1000 / 3 = 333 (the remainder dropped), 336 per tap.
    {"3X from the left",
     {{sdk::FG_SENSORWIDTH, 1000}, {sdk::FG_WIDTH, 1000}},
     k3X,
     {1344, 0, 333, 4, 1, "0 1 2 3", "0 0 0 0", kQuads}},
    {"3X from the right",
     {{sdk::FG_SENSORWIDTH, 1000}, {sdk::FG_WIDTH, 1000}, {sdk::FG_VANTAGEPOINT, kTopRight}},
     k3X,
     {1344, 1, 333, 4, 1, "2 1 0 3", "1 1 1 0", kQuadsFromRight}},
    // Four zones of a line of 1001: 250 pixels each, 252 in the sorter.
    {"4X from the right",
     {{sdk::FG_SENSORWIDTH, 1001}, {sdk::FG_WIDTH, 1000}, {sdk::FG_VANTAGEPOINT, kTopRight}},
     k4X,
     {1008, 1, 250, 4, 0, "3 2 1 0", "1 1 1 1", kQuadsFromRight}},
    // A single zone read from the left needs the line only up to the region's end.
    {"1X from the left",
     {{sdk::FG_SENSORWIDTH, 4096}, {sdk::FG_WIDTH, 1000}, {sdk::FG_XOFFSET, 8}},
     k1X,
     {1008, 0, 1008, 1, 0, "0 1 2 3", "0 0 0 0", kIdentity}},
    {"1X from the right",
     {{sdk::FG_SENSORWIDTH, 4096}, {sdk::FG_WIDTH, 1000}, {sdk::FG_XOFFSET, 8}, {sdk::FG_VANTAGEPOINT, kTopRight}},
     k1X,
     {4096, 1, 4096, 1, 0, "0 1 2 3", "1 0 0 0", kIdentityFromRight}},
};

class LineGeometryFamily : public LineScanTest {
protected:
    static const velk::test::LineGeometryTraits& geometry() { return *applet().lineGeometry; }
    void apply(const std::vector<Setting>& settings, std::uint32_t port = 0) {
        for (const auto& [id, value] : settings) {
            ASSERT_EQ(set(id, value, port), 0) << id << "=" << value;
        }
    }
    // The sorter's writes followed by `tail`.
    static std::vector<std::string> withSorter(const Sorter& sorter, const std::vector<std::string>& tail) {
        std::vector<std::string> out = sorterWrites(sorter, geometry().dummyTaps);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
};

// The sorter as a geometry and readout direction give it, on both cameras.
TEST_P(LineGeometryFamily, TheTapGeometryWritesTheSorterInOrder) {
    for (std::uint32_t port : ports()) {
        for (const SorterCase& c : kSorterCases) {
            if (c.expected.dummyTaps != 0 && !geometry().dummyTaps) {
                // Without dummy taps there is no geometry that leaves a tap empty.
                EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, c.tapGeometry, port), ErrOutOfRange) << c.name;
                continue;
            }
            apply(c.settings, port);
            velk_sim_write_clear();
            ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, c.tapGeometry, port), 0) << c.name;
            EXPECT_EQ(writes(port), sorterWrites(c.expected, geometry().dummyTaps)) << c.name << " on port " << port;
            EXPECT_EQ(get(sdk::FG_TAPGEOMETRY, port), c.tapGeometry);
            // Back to the start region for the next case.
            apply({{sdk::FG_VANTAGEPOINT, 0}, {sdk::FG_XOFFSET, 0}, {sdk::FG_SENSORWIDTH, 1024}, {sdk::FG_WIDTH, 1024}},
                  port);
        }
    }
}

// Every setter but the camera type's rewrites the whole sorter, then its own
// buffer field; the height and Y offset reach the design through the image
// trigger's window (Y offset cleared, length, offset, image height).
TEST_P(LineGeometryFamily, EachSetterRewritesTheSorterThenItsOwnFields) {
    const Sorter start{1024, 0, 1024, 1, 0, "0 1 2 3", "0 0 0 0", kIdentity};
    const Sorter narrow{1000, 0, 1000, 1, 0, "0 1 2 3", "0 0 0 0", kIdentity};
    EXPECT_EQ(set(sdk::FG_WIDTH, 1000), 0);
    EXPECT_EQ(writes(), withSorter(narrow, {"Buffer_0_DRAM_A_0_XLength=1000"}));
    EXPECT_EQ(set(sdk::FG_WIDTH, 1024), 0);

    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_HEIGHT, 500), 0);
    EXPECT_EQ(writes(), withSorter(start, {"Buffer_0_DRAM_A_0_YLength=500", "Trigger_Trigger_YOffset=0",
                                           "Trigger_Trigger_YLength=500", "Trigger_Trigger_YOffset=0",
                                           "ImageHeight_ImageHeight=500"}));
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_YOFFSET, 16777216), 0);
    EXPECT_EQ(writes(), withSorter(start, {"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=500",
                                           "Trigger_Trigger_YOffset=16777216", "ImageHeight_ImageHeight=500"}));
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_XOFFSET, 0), 0);
    EXPECT_EQ(writes(), withSorter(start, {"Buffer_0_DRAM_A_0_XOffset=0"}));

    // In a mode with a fixed window length the image height module still
    // takes the height.
    ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, 9), 0);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_HEIGHT, 700), 0);
    EXPECT_EQ(writes(), withSorter(start, {"Buffer_0_DRAM_A_0_YLength=700", "Trigger_Trigger_YOffset=0",
                                           "Trigger_Trigger_YLength=16777216", "Trigger_Trigger_YOffset=16777216",
                                           "ImageHeight_ImageHeight=700"}));

    // The camera type writes its code for the camera input and nothing of the geometry.
    velk_sim_write_clear();
    std::vector<std::string> expected;
    for (const velk::test::CameraType& type : geometry().typeSwitch) {
        EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, type.code), 0);
        expected.push_back(std::string(applet().cameraPort->cameraTypeTarget) + "=" + std::to_string(type.baseMode));
    }
    EXPECT_EQ(writes(), expected);
    EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CAMTYPE), geometry().typeSwitch.back().code);
}

// Values outside a limit or list are refused before anything is stored or
// written; the limits themselves are accepted.
TEST_P(LineGeometryFamily, LimitsAndLists) {
    const auto line = static_cast<std::int32_t>(geometry().maxLine);
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {sdk::FG_SENSORWIDTH, 7, -6000},       {sdk::FG_SENSORWIDTH, line + 1, -6000},  {sdk::FG_SENSORWIDTH, -1, -6000},
        {sdk::FG_SENSORWIDTH, 8, 0},           {sdk::FG_SENSORWIDTH, line, 0},          {sdk::FG_HEIGHT, 0, -6000},
        {sdk::FG_HEIGHT, 16777217, -6000},     {sdk::FG_HEIGHT, -1, -6000},           {sdk::FG_HEIGHT, 16777216, 0},
        {sdk::FG_YOFFSET, 16777217, -6000},    {sdk::FG_YOFFSET, 16777216, 0},        {sdk::FG_VANTAGEPOINT, 2, -6000},
        {sdk::FG_VANTAGEPOINT, -1, -6000},     {sdk::FG_TAPGEOMETRY, 0x1100110, -6000}, {sdk::FG_TAPGEOMETRY, 0, -6000},
        {sdk::FG_CAMERA_LINK_CAMTYPE, 118, -6000},      {sdk::FG_CAMERA_LINK_CAMTYPE, 0, -6000},
        // The width: at least 8, within the line, then a multiple of the step.
        {sdk::FG_WIDTH, 4, -6000},             {sdk::FG_WIDTH, 1002, -7080},          {sdk::FG_WIDTH, 49144, -6000},
        {sdk::FG_WIDTH, 49142, -6000},         {sdk::FG_WIDTH, 1000, 0},              {sdk::FG_XOFFSET, 2, -7080},
    };
    for (const Case& c : cases) {
        const std::int32_t before = get(c.id);
        velk_sim_write_clear();
        EXPECT_EQ(set(c.id, c.value), c.result) << c.id << "=" << c.value;
        if (c.result != 0) {
            EXPECT_TRUE(writes().empty()) << c.id << "=" << c.value;
            EXPECT_EQ(get(c.id), before) << c.id;
        } else {
            EXPECT_EQ(get(c.id), c.value) << c.id;
        }
    }
}

// From the left the line ends at its longest (49140 for Castrel): 8 pixels
// before it a width of 8 fits and 12 does not, and the tree offers what is
// left as the width's maximum.
TEST_P(LineGeometryFamily, TheRegionEndsAtTheLongestLineFromTheLeft) {
    const auto line = static_cast<std::int32_t>(geometry().maxLine);
    const auto offset = static_cast<std::int32_t>(25 * geometry().xAlignment);
    ASSERT_EQ(set(sdk::FG_XOFFSET, line - 8), -6000);  // with 1024 the region leaves the line
    ASSERT_EQ(set(sdk::FG_WIDTH, 8), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), line - 8);
    ASSERT_EQ(set(sdk::FG_XOFFSET, line - 8), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 8);
    EXPECT_EQ(set(sdk::FG_WIDTH, 12), -6000);
    EXPECT_EQ(set(sdk::FG_WIDTH, 10), -6000);  // beyond the line decides before the alignment
    EXPECT_EQ(set(sdk::FG_WIDTH, 8), 0);
    ASSERT_EQ(set(sdk::FG_XOFFSET, offset), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), line - offset);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH), line);
    EXPECT_EQ(nodeMaximum(sdk::FG_HEIGHT), 16777216);
}

// From the right the region must stay within the sensor: a setter whose
// value would leave it is refused and its old value kept, whichever of the
// four values moves.
TEST_P(LineGeometryFamily, FromTheRightTheRegionStaysWithinTheSensor) {
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 2048), 0);
    ASSERT_EQ(set(sdk::FG_WIDTH, 2048), 0);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, kTopRight), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), 2048);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_XOFFSET, 4), -6000);
    EXPECT_EQ(set(sdk::FG_WIDTH, 2052), -6000);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 2044), -6000);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(sdk::FG_SENSORWIDTH), 2048);

    // Back from the left, a region beyond the sensor cannot turn to the right.
    const auto step = static_cast<std::int32_t>(geometry().xAlignment);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 0), 0);
    ASSERT_EQ(set(sdk::FG_XOFFSET, step), 0);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_VANTAGEPOINT, kTopRight), -6000);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(sdk::FG_VANTAGEPOINT), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), static_cast<std::int32_t>(geometry().maxLine) - step);
}

// A failing write after the store: with the throw flag (an SDK set) the code
// comes back, the writes before it stay, the old value is restored and the
// tree's maxima are left alone; with the flag clear (a configuration load)
// the failure is silent.
TEST_P(LineGeometryFamily, AFailingWriteRestoresTheValue) {
    const std::int32_t xOffsetMaximum = nodeMaximum(sdk::FG_XOFFSET);
    const std::int32_t xLength = cqId(0, "Buffer_0_DRAM_A_0_XLength");
    velk_sim_inject_failure("Fg_setParameterWithType", xLength, 0, 1, -77);
    EXPECT_EQ(set(sdk::FG_WIDTH, 1000), -77);
    const std::vector<std::string> log = writes();
    // The sorter's 22 writes (23 with a dummy-tap count), then the length.
    ASSERT_EQ(log.size(), geometry().dummyTaps ? 24u : 23u);
    EXPECT_EQ(log[0], "Buffer_0_TapGeometrySorter_SensorWidth=1000");
    EXPECT_EQ(log.back(), "Buffer_0_DRAM_A_0_XLength=1000 failed -77");
    EXPECT_EQ(get(sdk::FG_WIDTH), 1024);
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET), xOffsetMaximum);

    // The window write of programImageHeight fails the same way.
    const std::int32_t yLength = cqId(0, "Trigger_Trigger_YLength");
    velk_sim_inject_failure("Fg_setParameterWithType", yLength, 0, 1, -78);
    EXPECT_EQ(set(sdk::FG_YOFFSET, 40), -78);
    EXPECT_EQ(get(sdk::FG_YOFFSET), 0);

    velk_sim_inject_failure("Fg_setParameterWithType", xLength, 0, 1, -79);
    velk_sim_write_clear();
    EXPECT_EQ(loadWithPortA("FG_WIDTH", "1000"), 0);
    bool failed = false;
    for (const std::string& line : writes()) failed |= line == "Buffer_0_DRAM_A_0_XLength=1000 failed -79";
    EXPECT_TRUE(failed);
}

// Shadows a configuration load stored unchecked may lie far beyond the line:
// the checks are computed wide, so an offset near 2^32 neither lets a width
// through by wrapping nor hands the tree a wrapped maximum.
TEST_P(LineGeometryFamily, AnOffsetBeyondTheLineFromALoadAdmitsNoWidth) {
    EXPECT_EQ(loadWithPortA("FG_XOFFSET", "-256"), 0);
    ASSERT_EQ(get(sdk::FG_XOFFSET), -256);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_WIDTH, 1024), -6000);
    EXPECT_EQ(set(sdk::FG_WIDTH, 8), -6000);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 2048), -6000);  // the region does not fit
    EXPECT_EQ(get(sdk::FG_SENSORWIDTH), 1024);
    EXPECT_EQ(set(sdk::FG_XOFFSET, 0), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_WIDTH), static_cast<std::int32_t>(geometry().maxLine));
}

// The second camera keeps its own geometry and writes its own parameters on
// DMA index 1.
TEST_P(LineGeometryFamily, TheSecondCameraIsATwin) {
    if (!twoCameras()) GTEST_SKIP() << "one camera";
    ASSERT_EQ(set(sdk::FG_SENSORWIDTH, 2048, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_WIDTH, 2048, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, kTopRight, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, 6, lastPort()), 0);
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_HEIGHT, 300, lastPort()), 0);
    EXPECT_EQ(writes(lastPort()), withSorter({2048, 1, 2048, 1, 0, "0 1 2 3", "1 0 0 0", kIdentityFromRight},
                                    {"Buffer_0_DRAM_A_0_YLength=300", "Trigger_Trigger_YOffset=0",
                                     "Trigger_Trigger_YLength=16777216", "Trigger_Trigger_YOffset=0",
                                     "ImageHeight_ImageHeight=300"}));
    EXPECT_EQ(nodeMaximum(sdk::FG_XOFFSET, lastPort()), 0);
    EXPECT_EQ(get(sdk::FG_VANTAGEPOINT, 0), 0);
    EXPECT_EQ(get(sdk::FG_HEIGHT, 0), 1024);
    EXPECT_EQ(get(sdk::FG_HEIGHT, lastPort()), 300);
}

VELK_FAMILY_SUITE(LineGeometryFamily, lineGeometry);

}  // namespace
