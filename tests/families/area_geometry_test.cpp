// The tap geometry, sensor size, region of interest and Bayer stage
// through the exports: the image-buffer configuration written for the
// applet's worked geometries,
// the region checks and the maxima they leave in the tree, the Bayer phase
// that follows the region, the white-balance gains, rollback, and the second
// camera's twin.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "area_buffer_writes.h"
#include "design_log.h"
#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
namespace sdk = velk::applets::sdk;

using velk::test::AreaSorterCase;
using velk::test::Setting;

struct BayerCase {
    const char* name;
    std::vector<Setting> settings;
    std::int64_t phase;
};

class AreaGeometryFamily : public velk::test::ExportAccess<AppletUnderTest> {
protected:
    static const velk::test::AreaGeometryTraits& traits() { return *applet().areaGeometry; }
    static bool lineAddressing() { return !traits().frameInTheSorter; }

    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }

    // A fresh instance with the start values.
    void reopen(int flags = 1) {
        api.Fg_FreeGrabber(&cell);
        cell = nullptr;
        velk_sim_reset();
        ASSERT_EQ(open(flags), 0);
        velk_sim_write_clear();
    }

    void apply(const std::vector<Setting>& settings, std::uint32_t port = 0) {
        for (const auto& [id, value] : settings) {
            ASSERT_EQ(set(id, value, port), 0) << id << "=" << value;
        }
    }

    // The design's value of a CQ parameter of a process, by the rest of its name.
    static std::int64_t design(const std::string& rest, std::uint32_t port = 0) {
        return velk::test::design("Device1_Process" + std::to_string(port) + "_" + rest);
    }

    static std::vector<std::string> writes(std::uint32_t port = 0) {
        return velk::test::writeLines(velk::test::designParameterNames(designPath()), port);
    }

    // The maximum of a process's parameter-info node.
    std::uint32_t nodeMaximum(const char* name, int port = 0) {
        const ParameterInfoNode* node = velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, port), name);
        if (node != nullptr) return static_cast<std::uint32_t>(node->u.int32Range.max);
        ADD_FAILURE() << "no node " << name;
        return 0;
    }

    // Whether the simulated design can hold the negative entries of the line
    // step table that every bottom-up readout writes.
    static bool designHoldsSignedTables() {
        const char* name = "Device1_Process0_Buffer_0_LineAddrGen_StepLine";
        std::int64_t previous = 0;
        velk_sim_cq_get_int(name, &previous);
        if (velk_sim_cq_set_int(name, -1) != 0) return false;
        velk_sim_cq_set_int(name, previous);
        return true;
    }

    // Sets up each case read from the top (or the bottom) on a fresh
    // instance, then sets the tap geometry: the write log then holds exactly
    // the buffer configuration, on either camera, and the other camera keeps
    // its own values.
    void expectBufferExamples(bool bottomUp) {
        for (std::uint32_t port : ports()) {
            for (const AreaSorterCase& c : traits().sorterCases) {
                if (c.bottomUp != bottomUp) continue;
                SCOPED_TRACE(std::string(c.name) + " on port " + std::to_string(port));
                reopen();
                apply(c.settings, port);
                velk_sim_write_clear();
                ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, c.tapGeometry, port), 0);
                EXPECT_EQ(writes(port), c.expected);
                EXPECT_EQ(get(sdk::FG_TAPGEOMETRY, port), c.tapGeometry);
                if (twoCameras()) {
                    EXPECT_EQ(get(sdk::FG_TAPGEOMETRY, 1 - port), traits().startGeometry);
                }
            }
        }
    }

    void expectBayerPhases(const std::vector<BayerCase>& cases) {
        for (const BayerCase& c : cases) {
            SCOPED_TRACE(c.name);
            reopen();
            apply(c.settings);
            EXPECT_EQ(design("Bayer_White_BayerInit"), c.phase);
            EXPECT_EQ(design("Bayer_Bayer_BayerInit"), c.phase);
        }
    }
};

TEST_P(AreaGeometryFamily, ATopDownReadoutWritesTheWholeBufferInOrder) { expectBufferExamples(false); }

TEST_P(AreaGeometryFamily, ABottomUpReadoutMirrorsByLineAddressingOrTapOrder) {
    if (!lineAddressing()) GTEST_SKIP() << "no readout from the bottom";
    if (!designHoldsSignedTables()) GTEST_SKIP() << "the simulated design cannot hold a line step of -1";
    expectBufferExamples(true);
}

TEST_P(AreaGeometryFamily, SingleTapVariantsAreConfiguredAs1X1Y) {
    if (traits().singleTapVariants.empty()) GTEST_SKIP() << "no single-tap variants";
    apply({{sdk::FG_WIDTH, 512}, {sdk::FG_XOFFSET, 16}});
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, traits().startGeometry), 0);
    const std::vector<std::string> reference = writes();
    EXPECT_EQ(reference.at(2), "Buffer_0_TapGeometrySorter_TapWidth=528");
    for (std::int32_t geometry : traits().singleTapVariants) {
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, geometry), 0);
        EXPECT_EQ(writes(), reference) << std::hex << geometry;
    }
}

// Each case on a fresh instance: the settings, then one value. A refused
// value leaves the shadow and the design as they were.
TEST_P(AreaGeometryFamily, ValuesAreCheckedAgainstTheRegionLimitsInOrder) {
    struct Case {
        const char* name;
        std::vector<Setting> settings;
        std::int32_t id;
        std::int32_t value;
        std::int32_t expected;
    };
    const std::int32_t low = traits().minHeight;
    const std::int32_t narrow = traits().minWidth;
    const std::int32_t step = traits().xAlignment;
    std::vector<Case> cases = {
        {"width above the limit is refused before its alignment", {}, sdk::FG_WIDTH, 16384 + (step + 1) / 2,
         ErrOutOfRange},
        {"widest region", {}, sdk::FG_WIDTH, 16384, 0},
        {"narrowest region", {}, sdk::FG_WIDTH, narrow, 0},
        {"too narrow a region", {}, sdk::FG_WIDTH, narrow - 1, ErrOutOfRange},
        {"last x offset", {{sdk::FG_WIDTH, narrow}}, sdk::FG_XOFFSET, 16384 - narrow, 0},
        {"x offset past the limit", {{sdk::FG_WIDTH, narrow}}, sdk::FG_XOFFSET, 16384 - narrow + step, ErrOutOfRange},
        {"lowest region", {}, sdk::FG_HEIGHT, low, 0},
        {"too low a region", {}, sdk::FG_HEIGHT, low - 1, ErrOutOfRange},
        {"narrowest sensor", {}, sdk::FG_SENSORWIDTH, narrow, 0},
        {"too narrow a sensor", {}, sdk::FG_SENSORWIDTH, narrow - 1, ErrOutOfRange},
        // Read from the left the region may be wider than the sensor; from the right it may not.
        {"region wider than a sensor read from the left", {}, sdk::FG_WIDTH, 2048, 0},
        {"region wider than a sensor read from the right",
         {{sdk::FG_VANTAGEPOINT, 1}},
         sdk::FG_WIDTH,
         2048,
         ErrOutOfRange},
        {"vantage point the region does not fit", {{sdk::FG_WIDTH, 2000}}, sdk::FG_VANTAGEPOINT, 1, ErrOutOfRange},
        {"sensor narrower than a region read from the right",
         {{sdk::FG_VANTAGEPOINT, 1}},
         sdk::FG_SENSORWIDTH,
         1016,
         ErrOutOfRange},
        {"vantage point outside the rows", {}, sdk::FG_VANTAGEPOINT, lineAddressing() ? 4 : 2, ErrOutOfRange},
        // Below the sensor's last line but inside the 65535-line limit.
        {"last y offset", {}, sdk::FG_YOFFSET, 65535 - 1024, 0},
        {"y offset past the limit", {}, sdk::FG_YOFFSET, 65535 - 1024 + 1, ErrOutOfRange},
        {"tap geometry between two constants", {}, sdk::FG_TAPGEOMETRY, 0x1100111, ErrOutOfRange},
    };
    if (step > 1) {
        cases.push_back({"width off the step", {}, sdk::FG_WIDTH, 1024 - step / 2 - 1, ErrAlignment});
        cases.push_back({"x offset off the step", {}, sdk::FG_XOFFSET, step / 2, ErrAlignment});
    }
    if (lineAddressing()) {
        cases.push_back({"lowest sensor", {}, sdk::FG_SENSORHEIGHT, low, 0});
        cases.push_back({"too low a sensor", {}, sdk::FG_SENSORHEIGHT, low - 1, ErrOutOfRange});
    }
    if (traits().bayerStage) cases.push_back({"Bayer pattern outside the four", {}, sdk::FG_BAYERINIT, 4, ErrOutOfRange});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        apply(c.settings);
        const std::int32_t before = get(c.id);
        velk_sim_write_clear();
        EXPECT_EQ(set(c.id, c.value), c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(get(c.id), c.value);
        } else {
            EXPECT_EQ(get(c.id), before);
            EXPECT_EQ(writes(), std::vector<std::string>{});
        }
    }
}

// A configuration load keeps values its setters refuse; checks and buffer
// values computed from them must not wrap around 32 bits.
TEST_P(AreaGeometryFamily, OffsetsALoadLeftOutOfRangeDoNotWrapAround) {
    const std::string path = velk::test::scratchPath(".wqf");
    ASSERT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
    std::string file = velk::test::readFile(path);
    const std::size_t portA = file.find("[Port A]");
    // A geometry of more than one zone sorts the whole sensor width, so the
    // buffer itself does not depend on the x offset.
    const std::int32_t zones = traits().twoZoneGeometry;
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"FG_TAPGEOMETRY=" + std::to_string(traits().startGeometry) + ";",
                                              "FG_TAPGEOMETRY=" + std::to_string(zones) + ";"},
          {"FG_XOFFSET=0;", "FG_XOFFSET=-8;"},
          {"FG_YOFFSET=0;", "FG_YOFFSET=-1;"}}) {
        const std::size_t at = file.find(from, portA);
        ASSERT_NE(at, std::string::npos) << from;
        file.replace(at, from.size(), to);
    }
    ASSERT_EQ(api.Fg_loadConfig(&cell, velk::test::writeScratchFile(file, ".wqf").c_str()), 0);
    ASSERT_EQ(get(sdk::FG_XOFFSET), -8);
    ASSERT_EQ(get(sdk::FG_TAPGEOMETRY), zones);
    velk_sim_write_clear();

    // 16384 - 4294967288 is no room at all, although it is 16392 in 32 bits.
    EXPECT_EQ(set(sdk::FG_WIDTH, 8), ErrOutOfRange);
    // A frame of 4294967295 + 1024 lines does not fit the design's field.
    EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, traits().startGeometry), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<std::string>{});
    EXPECT_EQ(get(sdk::FG_WIDTH), 1024);
    EXPECT_EQ(get(sdk::FG_TAPGEOMETRY), zones);
}

// An accepted change writes the buffer from the values it leaves in
// the shadows, then the Bayer phase, then its own region field.
TEST_P(AreaGeometryFamily, AChangeRebuildsTheBufferThenThePhaseThenItsOwnField) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        const char* own;
    };
    std::vector<Case> cases = {
        {sdk::FG_WIDTH, 512, "Buffer_0_DRAM_A_0_XLength=512"},
        {sdk::FG_HEIGHT, 500, "Buffer_0_DRAM_A_0_YLength=500"},
        {sdk::FG_XOFFSET, 16, "Buffer_0_DRAM_A_0_XOffset=16"},
        {sdk::FG_YOFFSET, 8, "Buffer_0_DRAM_A_0_YOffset=8"},
        {sdk::FG_SENSORWIDTH, 2048, nullptr},
        {sdk::FG_VANTAGEPOINT, 1, nullptr},
    };
    if (lineAddressing()) cases.push_back({sdk::FG_SENSORHEIGHT, 2000, nullptr});
    const std::int32_t zones = traits().twoZoneGeometry;
    ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, zones), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        velk_sim_write_clear();
        ASSERT_EQ(set(c.id, c.value), 0);
        const std::vector<std::string> change = writes();
        velk_sim_write_clear();
        ASSERT_EQ(set(sdk::FG_TAPGEOMETRY, zones), 0);
        std::vector<std::string> expected = writes();
        if (traits().bayerStage) {
            expected.push_back("Bayer_White_BayerInit:1=" + std::to_string(design("Bayer_White_BayerInit")));
            expected.push_back("Bayer_Bayer_BayerInit:1=" + std::to_string(design("Bayer_White_BayerInit")));
        }
        if (c.own != nullptr) expected.push_back(c.own);
        EXPECT_EQ(change, expected);
    }
}

TEST_P(AreaGeometryFamily, AcceptedChangesRefreshTheTreeMaxima) {
    const std::uint32_t otherWidthMaximum = twoCameras() ? nodeMaximum("FG_WIDTH", 1) : 0;
    ASSERT_EQ(set(sdk::FG_XOFFSET, 96), 0);
    EXPECT_EQ(nodeMaximum("FG_WIDTH"), 16384u - 96u);
    ASSERT_EQ(set(sdk::FG_WIDTH, 2000), 0);
    EXPECT_EQ(nodeMaximum("FG_XOFFSET"), 16384u - 2000u);

    // Read from the right the sensor width is the limit.
    apply({{sdk::FG_SENSORWIDTH, 2096}, {sdk::FG_VANTAGEPOINT, 1}});
    EXPECT_EQ(nodeMaximum("FG_WIDTH"), 2000u);
    EXPECT_EQ(nodeMaximum("FG_XOFFSET"), 96u);
    EXPECT_EQ(nodeMaximum("FG_HEIGHT"), 65535u);
    EXPECT_EQ(nodeMaximum("FG_YOFFSET"), 65535u - 1024u);
    EXPECT_EQ(nodeMaximum("FG_SENSORWIDTH"), 16384u);
    if (twoCameras()) {
        EXPECT_EQ(nodeMaximum("FG_WIDTH", 1), otherWidthMaximum);
    }

    // The height and the Y offset share the 65535 lines.
    ASSERT_EQ(set(sdk::FG_YOFFSET, 100), 0);
    EXPECT_EQ(nodeMaximum("FG_HEIGHT"), 65435u);
    ASSERT_EQ(set(sdk::FG_HEIGHT, 2048), 0);
    EXPECT_EQ(nodeMaximum("FG_YOFFSET"), 63487u);
}

// A frame stored whole to be read from the bottom must fit the buffer's
// memories: M memories of 2^(A-1) words of D bits hold M 2^(A-1) D / b
// pixels of b bits, in lines of the other extent + D - 1.
TEST_P(AreaGeometryFamily, TheBufferMemoryLimitsASensorReadFromTheBottom) {
    if (!lineAddressing()) GTEST_SKIP() << "no readout from the bottom";
    if (!designHoldsSignedTables()) GTEST_SKIP() << "the simulated design cannot hold a line step of -1";
    // The memory's size parameters, under the name the design gives them.
    std::string memory = "Buffer_0_DRAM_A_0_DRAM_A_0_Ram";
    if (velk_sim_cq_id(("Device1_Process0_" + memory + "AddressWidth").c_str()) <= 0) memory = "Buffer_0_DRAM_A_0_Ram";
    const std::uint64_t pixels = traits().bufferMemories * (std::uint64_t{1} << (design(memory + "AddressWidth") - 1)) *
                                 static_cast<std::uint64_t>(design(memory + "DataWidth")) / traits().pixelBits;
    const std::uint64_t pad = static_cast<std::uint64_t>(design(memory + "DataWidth")) - 1;
    const auto fits = [&](std::uint64_t otherExtent, std::uint64_t limit) {
        return static_cast<std::uint32_t>(std::min(pixels / (otherExtent + pad), limit));
    };
    // The widest sensor is rounded down to the applet's step.
    const auto widestBeside = [&](std::uint64_t height) {
        const std::uint32_t width = fits(height, 16384);
        return width - width % traits().sensorWidthStep;
    };
    apply({{sdk::FG_SENSORWIDTH, 2048}, {sdk::FG_VANTAGEPOINT, 3}});
    EXPECT_EQ(nodeMaximum("FG_WIDTH"), 2048u);
    EXPECT_EQ(nodeMaximum("FG_HEIGHT"), 1024u);
    EXPECT_EQ(nodeMaximum("FG_SENSORWIDTH"), widestBeside(1024));

    reopen();
    apply({{sdk::FG_SENSORHEIGHT, 65535}, {sdk::FG_VANTAGEPOINT, 2}});
    const std::uint32_t widest = widestBeside(65535);
    ASSERT_LT(widest + 4, 16384u) << "a sensor of 65535 lines fills the memories";
    EXPECT_EQ(nodeMaximum("FG_SENSORWIDTH"), widest);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, static_cast<std::int32_t>(widest + 4)), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_SENSORWIDTH), 1024);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, static_cast<std::int32_t>(widest)), 0);
    // The sensor's width bounds its height the same way.
    EXPECT_EQ(nodeMaximum("FG_SENSORHEIGHT"), fits(widest, 65535));
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 0), 0);
    EXPECT_EQ(nodeMaximum("FG_SENSORWIDTH"), 16384u);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, static_cast<std::int32_t>(widest + 4)), 0);

    // A failed read of the memory size refuses the value with its code.
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2), 0);
    const std::int32_t code = -4242;
    velk_sim_inject_failure("Fg_getParameterWithType",
                            velk_sim_cq_id(("Device1_Process0_" + memory + "AddressWidth").c_str()), 0, 1, code);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 2048), code);
    EXPECT_EQ(get(sdk::FG_SENSORWIDTH), static_cast<std::int32_t>(widest + 4));
    EXPECT_EQ(writes(), std::vector<std::string>{});
}

// Sensor 1024 x 1024 and region 1024 x 1024 at 0, 0 unless a case changes
// them; the settings end with the phase in both Bayer parameters.
TEST_P(AreaGeometryFamily, TheBayerPhaseFollowsTheRegionStartAndTheLeftRightMirror) {
    if (!traits().bayerStage) GTEST_SKIP() << "no Bayer stage";
    expectBayerPhases({
        {"top left", {{sdk::FG_BAYERINIT, 2}}, 2},
        {"one line down", {{sdk::FG_BAYERINIT, 2}, {sdk::FG_YOFFSET, 1}}, 0},
        {"two lines down", {{sdk::FG_BAYERINIT, 2}, {sdk::FG_YOFFSET, 2}}, 2},
        {"pattern set first, region moved after", {{sdk::FG_BAYERINIT, 0}, {sdk::FG_YOFFSET, 1}}, 2},
        {"from the right", {{sdk::FG_BAYERINIT, 2}, {sdk::FG_VANTAGEPOINT, 1}}, 3},
        {"from the right, even distance to the edge",
         {{sdk::FG_BAYERINIT, 2}, {sdk::FG_VANTAGEPOINT, 1}, {sdk::FG_WIDTH, 1000}},
         3},
        {"from the right, odd distance to the edge",
         {{sdk::FG_BAYERINIT, 2}, {sdk::FG_WIDTH, 1000}, {sdk::FG_VANTAGEPOINT, 1}, {sdk::FG_SENSORWIDTH, 1023}},
         2},
    });

    // Both parameters take the phase as a signed 32-bit value, white balance first.
    reopen();
    const std::uint32_t last = lastPort();
    ASSERT_EQ(set(sdk::FG_BAYERINIT, 3, last), 0);
    EXPECT_EQ(writes(last), (std::vector<std::string>{"Bayer_White_BayerInit:1=3", "Bayer_Bayer_BayerInit:1=3"}));
    // A refused pattern is not applied: the next region change keeps pattern 3.
    ASSERT_EQ(set(sdk::FG_BAYERINIT, 4, last), ErrOutOfRange);
    ASSERT_EQ(set(sdk::FG_YOFFSET, 1, last), 0);
    EXPECT_EQ(design("Bayer_Bayer_BayerInit", last), 1);
}

TEST_P(AreaGeometryFamily, TheBayerPhaseFollowsTheTopBottomMirror) {
    if (!traits().bayerStage) GTEST_SKIP() << "no Bayer stage";
    if (!designHoldsSignedTables()) GTEST_SKIP() << "the simulated design cannot hold a line step of -1";
    expectBayerPhases({
        {"from the bottom right", {{sdk::FG_BAYERINIT, 2}, {sdk::FG_VANTAGEPOINT, 3}}, 1},
        {"from the bottom right, even distance to the edge",
         {{sdk::FG_BAYERINIT, 2}, {sdk::FG_VANTAGEPOINT, 3}, {sdk::FG_HEIGHT, 1023}, {sdk::FG_YOFFSET, 1}},
         1},
        {"from the bottom left, odd distance to the edge",
         {{sdk::FG_BAYERINIT, 0}, {sdk::FG_VANTAGEPOINT, 2}, {sdk::FG_HEIGHT, 1023}},
         0},
    });
}

TEST_P(AreaGeometryFamily, WhiteBalanceGainsPassTheirRangeUnchanged) {
    if (traits().whiteBalance == nullptr) GTEST_SKIP() << "no white balance";
    const std::string prefix = traits().whiteBalance;
    const std::pair<std::int32_t, std::string> gains[] = {
        {sdk::FG_SCALINGFACTOR_RED, prefix + "RedCoefficient"},
        {sdk::FG_SCALINGFACTOR_GREEN, prefix + "GreenCoefficient"},
        {sdk::FG_SCALINGFACTOR_BLUE, prefix + "BlueCoefficient"},
    };
    for (std::uint32_t port : ports()) {
        for (const auto& [id, coefficient] : gains) {
            SCOPED_TRACE(std::string(coefficient) + " on port " + std::to_string(port));
            velk_sim_write_clear();
            ASSERT_EQ(setDouble(id, 3.9990234375, port), 0);
            ASSERT_EQ(setDouble(id, 0.0, port), 0);
            EXPECT_EQ(writes(port), (std::vector<std::string>{std::string(coefficient) + ":5=3.9990234375",
                                                              std::string(coefficient) + ":5=0"}));
            ASSERT_EQ(setDouble(id, 0.5, port), 0);
            velk_sim_write_clear();
            for (double refused : {4.0, -0.001, std::numeric_limits<double>::quiet_NaN()}) {
                EXPECT_EQ(setDouble(id, refused, port), ErrOutOfRange) << refused;
            }
            EXPECT_EQ(getDouble(id, port), 0.5);
            EXPECT_EQ(writes(port), std::vector<std::string>{});
        }
    }
}

TEST_P(AreaGeometryFamily, AFailedWriteKeepsTheEarlierWritesAndRestoresTheShadow) {
    const std::int32_t code = -4242;
    const auto failNext = [&](const char* name) {
        velk_sim_clear_failures();
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(name), 0, 1, code);
        velk_sim_write_clear();
    };

    if (lineAddressing()) {
        failNext("Device1_Process0_Buffer_0_DRAM_A_0_YLength");
        EXPECT_EQ(set(sdk::FG_TAPGEOMETRY, 0x2100110), code);  // FG_GEOMETRY_2X_1Y
        const std::vector<std::string> made = writes();
        ASSERT_EQ(made.size(), 7u);
        EXPECT_EQ(made[5], "Buffer_0_DRAM_A_0_OperationMode=1");
        EXPECT_EQ(made[6], "Buffer_0_DRAM_A_0_YLength=1024 failed -4242");
        EXPECT_EQ(get(sdk::FG_TAPGEOMETRY), traits().startGeometry);
    }

    // The buffer was rebuilt for the new width before its own field failed.
    failNext("Device1_Process0_Buffer_0_DRAM_A_0_XLength");
    EXPECT_EQ(set(sdk::FG_WIDTH, 512), code);
    EXPECT_EQ(get(sdk::FG_WIDTH), 1024);
    EXPECT_EQ(design("Buffer_0_TapGeometrySorter_TapWidth"), 512);

    if (traits().whiteBalance != nullptr) {
        failNext(("Device1_Process0_" + std::string(traits().whiteBalance) + "RedCoefficient").c_str());
        EXPECT_EQ(setDouble(sdk::FG_SCALINGFACTOR_RED, 2.0), code);
        EXPECT_EQ(getDouble(sdk::FG_SCALINGFACTOR_RED), 1.0);
    }
    if (!traits().bayerStage) return;

    // The pattern counts as applied once its phase is being written: the shadow
    // is restored, the next region change uses the new pattern.
    failNext("Device1_Process0_Bayer_Bayer_BayerInit");
    EXPECT_EQ(set(sdk::FG_BAYERINIT, 0), code);
    EXPECT_EQ(get(sdk::FG_BAYERINIT), 2);
    EXPECT_EQ(design("Bayer_White_BayerInit"), 0);
    ASSERT_EQ(set(sdk::FG_YOFFSET, 2), 0);
    EXPECT_EQ(design("Bayer_Bayer_BayerInit"), 0);
}

TEST_P(AreaGeometryFamily, TheDefaultsConfigureBothCamerasAndFailuresThereAreSilent) {
    reopen(0);
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        EXPECT_EQ(design("Buffer_0_TapGeometrySorter_TapCount", port), 1);
        if (lineAddressing()) {
            EXPECT_EQ(design("Buffer_0_LineAddrGen_Taps", port), 1);
            EXPECT_EQ(design("Buffer_0_DRAM_A_0_OperationMode", port), 1);
        }
        if (traits().bayerStage) {
            EXPECT_EQ(design("Bayer_Bayer_BayerInit", port), 2);
        }
    }

    const std::string taps = lineAddressing() ? "Buffer_0_LineAddrGen_Taps" : "Buffer_0_TapGeometrySorter_TapCount";
    const std::int32_t id = velk_sim_cq_id(("Device1_Process0_" + taps).c_str());
    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    velk_sim_reset();
    velk_sim_inject_failure("Fg_setParameterWithType", id, 0, -1, -4242);
    ASSERT_EQ(open(0), 0);
    EXPECT_EQ(design(taps), 0);
    if (twoCameras()) {
        EXPECT_EQ(design(taps, 1), 1);
    }
    EXPECT_EQ(get(sdk::FG_WIDTH), 1024);
}

VELK_FAMILY_SUITE(AreaGeometryFamily, areaGeometry);

}  // namespace
