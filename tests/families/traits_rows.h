// Parts of the traits records that applets share because they share the
// rows behind them: the gray or RGB lookup table, in the pixel path or
// switched, the gray inputs and base-configuration camera types of a camera
// port, the debug sources of an area-scan or line-scan design, the design
// registers direct register access appends, the line-scan and colour area
// designs' identities, and the settings of the families a line-scan or
// area-scan applet binds and the keys its load keeps. An applet names them
// with its own values (its last camera's port, its pixel maxima) and adds
// its own rows around them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "applet_traits.h"
#include "sdk_ids.h"

namespace velk::test {

// ---- lookup table --------------------------------------------------------------------------
// One gray table, in the "[gray]" section of a LUT file.
inline std::vector<LutColour> grayLutColours() {
    return {{applets::sdk::FG_LUT_VALUE, "LookupTable_LookupTable_LUTcontent", "[gray]", 3}};
}
// A table per colour, red first.
inline std::vector<LutColour> rgbLutColours() {
    return {{applets::sdk::FG_LUT_VALUE_RED, "LookupTable_R_LUTcontent", "[red]", 0},
            {applets::sdk::FG_LUT_VALUE_GREEN, "LookupTable_G_LUTcontent", "[green]", 1},
            {applets::sdk::FG_LUT_VALUE_BLUE, "LookupTable_B_LUTcontent", "[blue]", 2}};
}

// A table always in the pixel path: an entry for each input value, of
// `outBits` bits; the defaults leave the processing values writable.
inline LookupTableTraits lookupTableInPath(std::uint32_t inBits, std::uint32_t outBits,
                                           std::vector<LutColour> colours) {
    return {.entries = 1u << inBits,
            .inBits = inBits,
            .outBits = outBits,
            .colours = std::move(colours),
            .enableRest = nullptr,
            .startsEnabled = true};
}
// A gray table the design switches out of the pixel path, out at start.
inline LookupTableTraits switchedGrayLookupTable(std::uint32_t inBits, std::uint32_t outBits) {
    LookupTableTraits table = lookupTableInPath(inBits, outBits, grayLutColours());
    table.enableRest = "LookupTable_EnableLUT_Value";
    table.startsEnabled = false;
    return table;
}

// ---- camera port ----------------------------------------------------------------------------
// A design's gray inputs, 8 to 16 bits: the 8-bit one without a trash
// switch, the 10- and 16-bit ones with one; the 12-bit one, where there is
// one, as the design has it.
enum class TwelveBitGray { Absent, WithoutTrash, WithTrash };
inline std::vector<OutputFormat> grayOutputFormats(TwelveBitGray twelveBit) {
    std::vector<OutputFormat> out{{"FG_GRAY", 3, 8, false}, {"FG_GRAY10", 21, 10, true}};
    if (twelveBit != TwelveBitGray::Absent) {
        out.push_back({"FG_GRAY12", 22, 12, twelveBit == TwelveBitGray::WithTrash});
    }
    out.push_back({"FG_GRAY16", 1, 16, true});
    return out;
}

// The camera types a base-configuration area-scan port writes to its
// camera's base mode, and types it refuses.
inline std::vector<CameraType> baseAreaCameraTypes() { return {{120, 8}, {8, 0}, {112, 7}}; }
inline std::vector<std::int32_t> baseAreaRefusedCameraTypes() { return {500, 9, 109}; }

// ---- debug and injection --------------------------------------------------------------------
// An area-scan design monitors and injects at the camera input and the
// table's output, and injects at the buffer's output.
inline std::vector<DebugSource> areaScanDebugSources(std::uint32_t cameraInMax, std::uint32_t lutOutMax) {
    return {{"CameraIn", "Debug_CameraIn", true, cameraInMax},
            {"BufferOut", "Debug_BufferOut", false, 0},
            {"LutOut", "Debug_LutOut", true, lutOutMax}};
}
// A line-scan design monitors and injects at the camera input, and injects
// at the table's output.
inline std::vector<DebugSource> lineScanDebugSources(std::uint32_t cameraInMax) {
    return {{"CameraIn", "Debug_CameraIn", true, cameraInMax}, {"LutOut", "Debug_LutOut", false, 0}};
}

// ---- registry and dispatch --------------------------------------------------------------------
// The registers direct register access appends: the area-scan designs' and
// the line-scan designs'.
inline std::vector<DesignRegister> areaScanDesignRegisters() {
    return {{"DRA_ControlFlags", 1000016},
            {"DRA_BoardRevision", 1000032},
            {"DRA_FrameCounter", 1000048},
            {"DRA_Timestamp", 1000064}};
}
inline std::vector<DesignRegister> lineScanDesignRegisters() {
    return {{"DRA_LineControl", 1000008},
            {"DRA_DesignRevision", 1000024},
            {"DRA_LineCounter", 1000040},
            {"DRA_Heartbeat", 1000056}};
}

// ---- identity ------------------------------------------------------------------------------
// What a line-scan design says of itself: its own id and build time, and
// the board readings the line-scan designs share.
constexpr IdentityTraits lineScanDesignIdentity(const char* appletId, const char* buildTime) {
    return {
        .version = 2,
        .revision = 1,
        .appletId = appletId,
        .buildTime = buildTime,
        .temperature = 51.5,
        .dna = 0x0051c4e7a90b3f26u,
    };
}

// The same for a colour area-scan design of two cameras.
constexpr IdentityTraits colourAreaDesignIdentity(const char* appletId, const char* buildTime) {
    return {
        .version = 2,
        .revision = 1,
        .appletId = appletId,
        .buildTime = buildTime,
        .temperature = 47.25,
        .dna = 0x0047a3c19e2b5d18u,
    };
}

// ---- configuration files -------------------------------------------------------------------
// Settings lists, one after another, in order.
template <class... Rest>
std::vector<ConfigSetting> joinSettings(std::vector<ConfigSetting> first, const Rest&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

// A line-scan applet's families away from their defaults, after its camera
// and geometry settings: line trigger and ExSync, shaft encoder, image
// trigger and flash, camera-control lines, outputs, signal analyzers, custom
// signal events, camera simulator and processing. `lastPort` is the port of
// the last camera (0 with one camera), which takes the settings a
// two-camera test gives the second camera.
//
// A camera-control line is saved as its legacy code as well, which a load
// applies last; a line at a fixed level has one code whatever its polarity,
// so the lines here carry signals.
inline std::vector<ConfigSetting> lineScanFamilySettings(std::uint32_t lastPort) {
    return {
        {"FG_LINETRIGGERDEBOUNCING", 0, 1.0, true},
        {"FG_LINEPERIODE", lastPort, 100.0, true},
        {"FG_LINEEXPOSURE", lastPort, 50.0, true},
        {"FG_LINETRIGGERDELAY", lastPort, 20.0, true},
        {"FG_LINE_DOWNSCALE", 0, 3},
        {"FG_LINETRIGGERMODE", 0, 2},                     // ASYNC_TRIGGER
        {"FG_SHAFTENCODERON", 0, 1},
        {"FG_SHAFTENCODERMODE", 0, 2},
        {"FG_IMGTRIGGERMODE", lastPort, 8},               // ASYNC_TRIGGER_MULTIFRAME
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", lastPort, 300},
        {"FG_SHAFTENCODERINSRC", lastPort, 17},           // TRGINSRC_FRONT_GPI_1
        {"FG_IMGTRIGGERINSRC", 0, 2},                     // TRGINSRC_GPI_2
        {"FG_IMGTRIGGERDEBOUNCING", lastPort, 2.5, true},
        {"FG_STROBEPULSEDELAY", 0, 100},
        {"FG_FLASH_POLARITY", lastPort, 0},
        {"FG_CC2_SOURCE", lastPort, 4},                   // GND
        {"FG_CC3_SOURCE", 0, 2001},                       // FG_SIGNAL_CAM0_EXSYNC2, saved as CC_NOT_PRESCALER
        {"FG_CC3_POLARITY", 0, 0},
        {"FG_TRIGGEROUT_GPO_2_SOURCE", 0, 5},             // VCC
        {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", lastPort, 0},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", lastPort, 2001},  // FG_SIGNAL_CAM0_EXSYNC2
        {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 0, 0},
        {"FG_CAMERASIMULATOR_ENABLE", lastPort, 1},
        {"FG_CAMERASIMULATOR_WIDTH", lastPort, 1000},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 2},         // frame rate
        {"FG_CAMERASIMULATOR_FRAMERATE", 0, 5.0, true},
        {"FG_PROCESSING_GAIN", 0, 1.5, true},
    };
}

// File values a line-scan applet's load keeps: port A's width, and the last
// camera's line period and table file (`lutFile`, the whole key line).
inline std::vector<KeyChange> lineScanStoredOnLoad(const char* lastSection, const char* lutFile) {
    return {{"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=2048;"},
            {lastSection, "FG_LINEPERIODE=200;", "FG_LINEPERIODE=123.5;"},
            {lastSection, "FG_LUT_CUSTOM_FILE='';", lutFile}};
}

// File values an area-scan applet's load keeps: port A's simulator height,
// the last camera's gamma and table file (`lutFile`, the whole key line),
// the applet's own key `own`, and the last camera's trigger polarity.
inline std::vector<KeyChange> areaStoredOnLoad(const char* lastSection, const char* lutFile, const KeyChange& own) {
    return {{"[Port A]", "FG_CAMERASIMULATOR_HEIGHT=1024;", "FG_CAMERASIMULATOR_HEIGHT=480;"},
            {lastSection, "FG_PROCESSING_GAMMA=1;", "FG_PROCESSING_GAMMA=1.5;"},
            {lastSection, "FG_LUT_CUSTOM_FILE='';", lutFile},
            own,
            {lastSection, "FG_TRIGGERIN_POLARITY=0;", "FG_TRIGGERIN_POLARITY=1;"}};
}

// An area-scan applet's processing and area trigger away from their
// defaults: the gain on port 0, the inversion and an external trigger on the
// last camera's port, the debounce and the generator's rate on port 0.
inline std::vector<ConfigSetting> areaProcessingAndTriggerSettings(std::uint32_t lastPort) {
    return {
        {"FG_PROCESSING_GAIN", 0, 1.5, true},
        {"FG_PROCESSING_INVERT", lastPort, 1},
        {"FG_TRIGGERIN_DEBOUNCE", 0, 0.96, true},
        {"FG_AREATRIGGERMODE", lastPort, 2},  // ATM_EXTERNAL
        {"FG_TRIGGER_FRAMESPERSECOND", 0, 4.0, true},
    };
}

// An area-scan applet's camera simulator away from its defaults: on the last
// camera's port, `width` pixels wide; at a line rate of 5000 on port 0.
inline std::vector<ConfigSetting> areaSimulatorSettings(std::uint32_t lastPort, double width = 1000) {
    return {
        {"FG_CAMERASIMULATOR_ENABLE", lastPort, 1},
        {"FG_CAMERASIMULATOR_WIDTH", lastPort, width},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 1},  // line rate
        {"FG_CAMERASIMULATOR_LINERATE", 0, 5000.0, true},
    };
}

}  // namespace velk::test
