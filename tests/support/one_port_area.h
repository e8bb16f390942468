// What the one-port full-link area applets' own tests share: the defaults
// their getters answer alike after an open, the identity curve of their
// lookup tables, what a missing key of the port's section does on a load,
// how general outputs are saved, and their one port's info tree and XML.
// Each applet's test states its own values; the checks are written once.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "info_walk.h"
#include "startup_defaults.h"

namespace velk::test {

// The rows a one-port full-link area applet answers alike after an open:
// its link, geometry and format as given, the simulator (whose pixel rate
// follows the taps), the lookup table and the area trigger.
constexpr std::array<StartupDefault, 32> fullLinkAreaDefaults(std::int32_t cameraType, std::int32_t tapGeometry,
                                                              std::int32_t format, double pixelFrequency) {
    namespace sdk = applets::sdk;
    return {{
        {sdk::FG_TIMEOUT, 1000000},
        {sdk::FG_CAMERA_LINK_CAMTYPE, double(cameraType)},
        {sdk::FG_USEDVAL, 1},
        {sdk::FG_TAPGEOMETRY, double(tapGeometry)},
        {sdk::FG_SENSORWIDTH, 1024},
        {sdk::FG_VANTAGEPOINT, 0},
        {sdk::FG_WIDTH, 1024},
        {sdk::FG_HEIGHT, 1024},
        {sdk::FG_FORMAT, double(format)},
        {sdk::FG_BITALIGNMENT, 1},
        {sdk::FG_PIXELDEPTH, 10},
        {sdk::FG_CAMERASIMULATOR_ENABLE, 0},
        {sdk::FG_CAMERASIMULATOR_WIDTH, 1024},
        {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3},
        {sdk::FG_LUT_TYPE, 3},
        {sdk::FG_LUT_IN_BITS, 10},
        {sdk::FG_LUT_OUT_BITS, 10},
        {sdk::FG_AREATRIGGERMODE, 1},
        {sdk::FG_TRIGGERSTATE, 2},
        {sdk::FG_TRIGGERQUEUE_MODE, 0},
        {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047},
        {sdk::FG_TRIGGERCC_SELECT0, 6},
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61},
        {sdk::FG_NR_OF_PROCESSES, 1},
        {sdk::FG_TRIGGER_FRAMESPERSECOND, 8.000000000000002, true},
        {sdk::FG_TRIGGERIN_DEBOUNCE, 1.008, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.008, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0, true},
        {sdk::FG_PROCESSING_GAMMA, 1.0, true},
        {sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, pixelFrequency, true},
        {sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.000025600065536, true},
    }};
}

// An applet's defaults and configuration test: the applet opened with its
// defaults.
template <class Fixture>
class OnePortConfigTest : public ExportAccess<Fixture> {
protected:
    void SetUp() override {
        ExportAccess<Fixture>::SetUp();
        ASSERT_EQ(this->open(0), 0);
    }

    // Every row answers its value on port 0.
    void expectDefaults(std::span<const StartupDefault> rows) {
        expectStartupDefaults(
            rows, 0, RealMatch::Nearly, [this](std::int32_t id, std::uint32_t port) { return this->get(id, port); },
            [this](std::int32_t id, std::uint32_t port) { return this->getDouble(id, port); });
    }

    // Each of the lookup tables holds the identity curve.
    void expectIdentityTables(std::initializer_list<std::int32_t> tables) {
        for (std::int32_t table : tables) {
            for (std::uint32_t index : {0u, 511u, 1023u}) {
                FieldAccessEntry entry{0, index};
                ASSERT_EQ(this->api.Fg_getParameterWithType(&this->cell, table, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY),
                          0);
                EXPECT_EQ(entry.value, index) << table;
            }
        }
    }

    // A key the first pass reads, missing (its line `missingLine` cut from
    // the port's section), ends the load before anything is applied: a
    // changed width does not reach the design.
    void expectAFirstPassKeyMissingEndsTheLoadBeforeAnything(const std::string& missingLine) {
        std::string file = this->save();
        file = replaced(file, "FG_WIDTH=1024;", "FG_WIDTH=512;", "[Port A]");
        file = replaced(file, missingLine, "", "[Port A]");
        EXPECT_EQ(this->load(file), ErrConfigMismatch);
        EXPECT_EQ(design("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 1024);
    }

    // A key applied only in the second pass, missing, ends the load after
    // the setters before it: the changed width is applied.
    void expectASecondPassKeyMissingEndsTheLoadAfterTheSettersBefore() {
        std::string file = this->save();
        file = replaced(file, "FG_WIDTH=1024;", "FG_WIDTH=512;", "[Port A]");
        file = replaced(file, "FG_AREATRIGGERMODE=1;\r\n", "", "[Port A]");
        EXPECT_EQ(this->load(file), ErrConfigMismatch);
        EXPECT_EQ(design("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 512);
        EXPECT_EQ(this->get(applets::sdk::FG_WIDTH), 512);
    }

    // A generic generator on a general output is saved as the camera's own
    // code, which selects the same output when loaded; a camera-control
    // line is saved as it was set.
    void expectGeneralOutputsSavedAsTheirCodes() {
        namespace sdk = applets::sdk;
        ASSERT_EQ(this->set(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + 3, 1), 0);  // PULSEGEN1
        ASSERT_EQ(this->set(sdk::FG_TRIGGERCC_SELECT0 + 2, 8), 0);        // NOT_PULSEGEN2
        const std::string file = this->save();
        EXPECT_EQ(keyValue(file, "[Port A]", "FG_TRIGGEROUT_SELECT_GPO_3"), "51");
        EXPECT_EQ(keyValue(file, "[Port A]", "FG_TRIGGERCC_SELECT2"), "8");
        EXPECT_EQ(this->load(file), 0);
        EXPECT_EQ(this->save(), file);
    }
};

// An applet's tree test of its one port, without direct register or CQ
// access; each test opens the applet as it needs.
template <class Fixture>
class OnePortTreeTest : public ExportAccess<Fixture> {
protected:
    InfoWalk port0() { return walkPort(this->api.Fg_getParameterInfo(&this->cell, 0)); }

    // Port 0's XML holds each of `present` and none of `absent`, and there
    // is no port 1.
    void expectTheOnePortXml(std::initializer_list<const char*> present, std::initializer_list<const char*> absent) {
        std::string document;
        ASSERT_NO_FATAL_FAILURE(fetchPortXml(this->api, this->cell, 0, document));
        for (const char* text : present) EXPECT_NE(document.find(text), std::string::npos) << text;
        for (const char* text : absent) EXPECT_EQ(document.find(text), std::string::npos) << text;
        std::uint64_t size = 0;
        EXPECT_NE(this->api.Fg_getParameterInfoXML(&this->cell, 1, nullptr, &size), 0);
    }

    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

}  // namespace velk::test
