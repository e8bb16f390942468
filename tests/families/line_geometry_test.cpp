// The camera type, line-scan tap geometry and region of interest
// through the exports: the sorter writes of a geometry and readout
// direction (the applet's worked geometries), the region checks and the maxima they leave in the tree, the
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

constexpr std::int32_t kTopRight = 1;

using velk::test::LineSorter;
using velk::test::Setting;

class LineGeometryFamily : public LineScanTest {
protected:
    static const velk::test::LineGeometryTraits& geometry() { return *applet().lineGeometry; }
    static std::vector<std::string> sorterWrites(const LineSorter& sorter) {
        return velk::test::lineSorterWrites(geometry().sorter, sorter);
    }
    // A single zone of `width` pixels.
    static LineSorter oneZone(std::uint32_t width, bool fromRight = false) {
        return velk::test::oneZoneLineSorter(geometry().sorter, width, fromRight);
    }
    void apply(const std::vector<Setting>& settings, std::uint32_t port = 0) {
        for (const auto& [id, value] : settings) {
            ASSERT_EQ(set(id, value, port), 0) << id << "=" << value;
        }
    }
    // The sorter's writes followed by `tail`.
    static std::vector<std::string> withSorter(const LineSorter& sorter, const std::vector<std::string>& tail) {
        std::vector<std::string> out = sorterWrites(sorter);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
};

// The sorter as a geometry and readout direction give it, on both cameras.
TEST_P(LineGeometryFamily, TheTapGeometryWritesTheSorterInOrder) {
    for (std::uint32_t port : ports()) {
        for (const velk::test::LineSorterCase& c : geometry().sorterCases) {
            apply(c.settings, port);
            velk_sim_write_clear();
            ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, c.tapGeometry, port), 0) << c.name;
            EXPECT_EQ(writes(port), sorterWrites(c.expected)) << c.name << " on port " << port;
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
    const LineSorter start = oneZone(1024);
    const LineSorter narrow = oneZone(1000);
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

    // The camera type writes its code for the camera input and nothing of
    // the geometry; the format stays.
    const std::int32_t format = get(sdk::FG_FORMAT);
    velk_sim_write_clear();
    std::vector<std::string> expected;
    for (const velk::test::CameraType& type : geometry().typeSwitch) {
        EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, type.code), 0);
        expected.push_back(std::string(applet().cameraPort->cameraTypeTarget) + "=" + std::to_string(type.baseMode));
    }
    EXPECT_EQ(writes(), expected);
    EXPECT_EQ(get(sdk::FG_FORMAT), format);
    if (!geometry().typeSwitch.empty()) {
        EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CAMTYPE), geometry().typeSwitch.back().code);
    }
}

// Values outside a limit or list are refused before anything is stored or
// written; the limits themselves are accepted.
TEST_P(LineGeometryFamily, LimitsAndLists) {
    const auto line = static_cast<std::int32_t>(geometry().maxLine);
    const auto step = static_cast<std::int32_t>(geometry().xAlignment);
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::int32_t result;
    };
    std::vector<Case> cases = {
        {sdk::FG_SENSORWIDTH, 7, -6000},       {sdk::FG_SENSORWIDTH, line + 1, -6000},  {sdk::FG_SENSORWIDTH, -1, -6000},
        {sdk::FG_SENSORWIDTH, 8, 0},           {sdk::FG_SENSORWIDTH, line, 0},          {sdk::FG_HEIGHT, 0, -6000},
        {sdk::FG_HEIGHT, 16777217, -6000},     {sdk::FG_HEIGHT, -1, -6000},           {sdk::FG_HEIGHT, 16777216, 0},
        {sdk::FG_YOFFSET, 16777217, -6000},    {sdk::FG_YOFFSET, 16777216, 0},        {sdk::FG_VANTAGEPOINT, 2, -6000},
        {sdk::FG_VANTAGEPOINT, -1, -6000},     {sdk::FG_TAPGEOMETRY, 0x1100110, -6000}, {sdk::FG_TAPGEOMETRY, 0, -6000},
        {sdk::FG_CAMERA_LINK_CAMTYPE, 118, -6000},      {sdk::FG_CAMERA_LINK_CAMTYPE, 0, -6000},
        // The width: at least 8, within the line, then a multiple of the step.
        {sdk::FG_WIDTH, 4, -6000},             {sdk::FG_WIDTH, 7, -6000},             {sdk::FG_WIDTH, line + step, -6000},
    };
    if (step > 1) {
        cases.insert(cases.end(), {{sdk::FG_WIDTH, 1000 + step / 2, -7080},
                                   {sdk::FG_WIDTH, line + step / 2, -6000},  // beyond the line before the step
                                   {sdk::FG_XOFFSET, step / 2, -7080}});
    }
    cases.insert(cases.end(), {{sdk::FG_WIDTH, 1000, 0}, {sdk::FG_WIDTH, line, 0}});
    for (std::int32_t geometryCode : geometry().refusedGeometries) cases.push_back({sdk::FG_TAPGEOMETRY, geometryCode, -6000});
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
    ASSERT_EQ(log.size(), sorterWrites(oneZone(1000)).size() + 1);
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
    EXPECT_EQ(writes(lastPort()), withSorter(oneZone(2048, true),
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
