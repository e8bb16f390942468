// The constants of the image families that the area- and line-scan
// applets bind alike, over the enumeration rows they share: the camera
// simulator but for its pixels per tick (and the design's start state it
// gives), the lookup tables but for their layout and widths, and the debug
// and injection interface. An applet binds the families with these and its own values.
#pragma once

#include <bit>
#include <cstdint>

#include "camera_simulator.h"
#include "debug_interface.h"
#include "design_state.h"
#include "info_tree.h"
#include "lookup_table.h"
#include "region_of_interest.h"
#include "sdk_ids.h"
#include "shared_enum_rows.h"

namespace velk::applets::family_constants {

// The tables the families take their values from.
inline constexpr EnumTable kOnOffTable{enum_rows::kOnOff};
inline constexpr EnumTable kApplyTable{enum_rows::kApply};
inline constexpr EnumTable kDebugWriteFlagTable{enum_rows::kDebugWriteFlag};
inline constexpr EnumTable kImageSourceTable{enum_rows::kImageSource};
inline constexpr EnumTable kSimulatorPatternTable{enum_rows::kSimulatorPattern};
inline constexpr EnumTable kSimulatorSpeedModeTable{enum_rows::kSimulatorSpeedMode};
inline constexpr EnumTable kSimulatorTriggerModeTable{enum_rows::kSimulatorTriggerMode};
inline constexpr EnumTable kLUTTypeTable{enum_rows::kLUTType};

// A camera simulator of `pixelsPerClock` pixels per 8 ns tick.
constexpr CameraSimulatorConstants cameraSimulator(std::uint32_t pixelsPerClock) {
    return {
        .sources = &kImageSourceTable,
        .patterns = &kSimulatorPatternTable,
        .rolls = &kOnOffTable,
        .speedModes = &kSimulatorSpeedModeTable,
        .triggerModes = &kSimulatorTriggerModeTable,
        .pixelsPerClock = pixelsPerClock,
    };
}

// What differs between applets in the design's start state.
struct SimulatorStart {
    std::uint32_t pixelsPerClock;
    std::int32_t bayerInit = 0;
    // Whether the design describes an output stage.
    bool outputStage = true;
};

// The largest double below a positive `value`.
constexpr double justBelow(double value) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) - 1); }

// The design's start state: its simulator at 1024 x 1024 pixels with no gaps
// at 10 frames per second; the pixel clock and the highest pixel frequency
// offered are the largest doubles below the simulator's pixels per 8 ns tick.
constexpr DesignStart designStart(SimulatorStart start) {
    const double clockMhz = 125.0 * start.pixelsPerClock;
    return {
        .camSimWidth = 1024,
        .camSimLineGap = 0,
        .camSimHeight = 1024,
        .camSimFrameGap = 0,
        .camSimPixelClockHz = justBelow(clockMhz * 1'000'000.0),
        .camSimRequestedRate = 10.0,
        .bayerInit = start.bayerInit,
        .pixelFrequencyId = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
        .pixelFrequencyMax = justBelow(clockMhz),
        .outputStage = start.outputStage,
    };
}
static_assert(designStart({.pixelsPerClock = 4}).camSimPixelClockHz == 499999999.99999994);
static_assert(designStart({.pixelsPerClock = 1}).pixelFrequencyMax == 124.99999999999999);

// Lookup tables of `layout` with 2^inBits entries of `outBits` bits, which
// the design can switch out of the pixel path where `switchable`.
constexpr LookupTableConstants lookupTables(LutLayout layout, std::uint32_t inBits, std::uint32_t outBits,
                                           bool switchable = false) {
    return {
        .layout = layout,
        .inBits = inBits,
        .outBits = outBits,
        .types = &kLUTTypeTable,
        .onOff = &kOnOffTable,
        .switchable = switchable,
    };
}

inline constexpr DebugInterfaceConstants kDebugInterface{
    .onOff = &kOnOffTable,
    .apply = &kApplyTable,
    .writeFlags = &kDebugWriteFlagTable,
};

// The debug and injection interface of kDebugInterface with what the design
// asks of its own: `insertCheck` is what inserting an image makes sure of at
// the selected source first, `missingPixelNode` what the output pixel's
// maximum becomes where the design shows no pixel-value parameter.
constexpr DebugInterfaceConstants debugInterface(
    DebugChoiceCheck insertCheck, DebugMissingPixelNode missingPixelNode = DebugMissingPixelNode::KeepsMaximum) {
    DebugInterfaceConstants constants = kDebugInterface;
    constants.insertCheck = insertCheck;
    constants.missingPixelNode = missingPixelNode;
    return constants;
}

// The region limits of an area camera in the board's image buffer: up to
// 16384 pixels a line and 65535 lines, at least 8 pixels a line and
// `minHeight` lines (the sensor's too), widths and offsets in steps of
// `xAlignment`.
constexpr RegionLimits areaLimits(std::uint32_t minHeight, std::uint32_t xAlignment) {
    return {.maxWidth = 16384,
            .maxHeight = 65535,
            .minSensorWidth = 8,
            .minSensorHeight = minHeight,
            .minWidth = 8,
            .minHeight = minHeight,
            .xAlignment = xAlignment};
}

}  // namespace velk::applets::family_constants
