// The constants of the image families that the area- and line-scan
// applets bind alike, over the enumeration rows they share, derived from an
// applet's shape: the camera simulator (and the design's start state it
// gives), the lookup tables, the camera port, an area camera's region
// limits and a line camera's limits (of a line-scan camera or of an area
// camera read through the line sorter); and the debug and injection
// interface.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "engine/applet_shape.h"
#include "engine/design_state.h"
#include "engine/info_tree.h"
#include "engine/sdk_ids.h"
#include "image_path/camera_port.h"
#include "image_path/camera_simulator.h"
#include "image_path/debug_interface.h"
#include "image_path/line_geometry.h"
#include "image_path/lookup_table.h"
#include "image_path/region_of_interest.h"
#include "rows/shared_enum_rows.h"

namespace velk::applets::family_constants {

// The tables the families take their values from.
inline constexpr EnumTable kDebugWriteFlagTable{enum_rows::kDebugWriteFlag};
inline constexpr EnumTable kImageSourceTable{enum_rows::kImageSource};
inline constexpr EnumTable kSimulatorPatternTable{enum_rows::kSimulatorPattern};
inline constexpr EnumTable kSimulatorSpeedModeTable{enum_rows::kSimulatorSpeedMode};
inline constexpr EnumTable kSimulatorTriggerModeTable{enum_rows::kSimulatorTriggerMode};
inline constexpr EnumTable kLUTTypeTable{enum_rows::kLUTType};

// The camera simulator of `shape`: its pixels per 8 ns tick.
constexpr CameraSimulatorConstants cameraSimulator(const AppletShape& shape) {
    return {
        .sources = &kImageSourceTable,
        .patterns = &kSimulatorPatternTable,
        .rolls = &kOnOffTable,
        .speedModes = &kSimulatorSpeedModeTable,
        .triggerModes = &kSimulatorTriggerModeTable,
        .pixelsPerClock = shape.pixelsPerClock,
    };
}

// The largest double below a positive `value`.
constexpr double justBelow(double value) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) - 1); }

// The design's start state: its simulator at 1024 x 1024 pixels with no gaps
// at 10 frames per second; the pixel clock and the highest pixel frequency
// offered are the simulator's pixels per 8 ns tick, or the largest doubles
// below them.
constexpr DesignStart designStart(const AppletShape& shape) {
    const double clockMhz = 125.0 * shape.pixelsPerClock;
    const bool below = shape.simulatorClock == SimulatorClock::JustBelowTick;
    return {
        .camSimWidth = 1024,
        .camSimLineGap = 0,
        .camSimHeight = 1024,
        .camSimFrameGap = 0,
        .camSimPixelClockHz = below ? justBelow(clockMhz * 1'000'000.0) : clockMhz * 1'000'000.0,
        .camSimRequestedRate = 10.0,
        .bayerInit = shape.bayerInit,
        .pixelFrequencyId = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
        .pixelFrequencyMax = below ? justBelow(clockMhz) : clockMhz,
        .outputStage = shape.outputStage,
    };
}
static_assert(justBelow(125.0 * 4 * 1'000'000.0) == 499999999.99999994,
              "the start pixel clock is not just below four pixels per tick");
static_assert(justBelow(125.0) == 124.99999999999999, "the highest pixel frequency is not just below one pixel per tick");
static_assert(justBelow(125.0 * 2 * 1'000'000.0) == 249999999.99999997,
              "the start pixel clock is not just below two pixels per tick");
static_assert(justBelow(125.0 * 2) == 249.99999999999997,
              "the highest pixel frequency is not just below two pixels per tick");

// The lookup tables of `shape`: a gray table or one per colour, of
// 2^lutInBits entries of lutOutBits bits, which the design can switch out of
// the pixel path where the shape says so.
constexpr LookupTableConstants lookupTables(const AppletShape& shape) {
    return {
        .layout = shape.colourLut() ? LutLayout::Colour : LutLayout::Gray,
        .inBits = shape.lutInBits,
        .outBits = shape.lutOutBits,
        .types = &kLUTTypeTable,
        .onOff = &kOnOffTable,
        .switchable = shape.lutSwitchable,
    };
}

// The camera port of `shape` with FG_FORMAT's enumeration `formats` (the
// output stage's, each row with its component's bits; without an output
// stage FG_FORMAT only keeps one of them): the width right alignment keeps
// and FG_PIXELDEPTH (the table's output), its buffer memories and its pixel
// clocks.
constexpr CameraPortConstants cameraPort(const AppletShape& shape, const EnumTable* yesNo, const EnumTable* formats) {
    return {
        .yesNo = yesNo,
        .formats = formats,
        .rightAlignedBits = static_cast<std::int32_t>(shape.lutOutBits),
        .trashOnDmaZero = shape.trashOnDmaZero,
        .pixelDepth = static_cast<std::int32_t>(shape.lutOutBits),
        .bufferMemories = shape.bufferMemories,
        .pixelClocks = shape.pixelClocks(),
        .outputStage = shape.outputStage,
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

// The region limits of an area camera of `shape` in the board's image
// buffer: lines of minWidth to maxLine pixels (widths and offsets in steps of
// xAlignment), images and sensors of minLines to maxLines lines, the widest
// sensor a readout from the bottom allows in steps of sensorWidthStep.
constexpr RegionLimits areaLimits(const AppletShape& shape) {
    return {.maxWidth = shape.maxLine,
            .maxHeight = shape.maxLines,
            .minSensorWidth = shape.minWidth,
            .minSensorHeight = shape.minLines,
            .minWidth = shape.minWidth,
            .minHeight = shape.minLines,
            .xAlignment = shape.xAlignment,
            .sensorWidthStep = shape.sensorWidthStep};
}

// A line camera's limits from its applet's shape: lines of up to maxLine
// pixels, widths and offsets in steps of xAlignment, at least 8 pixels a line
// and a sensor, and images of minLines to maxLines lines.
constexpr LineGeometryLimits lineCameraLimits(const AppletShape& shape) {
    return {.maxLine = shape.maxLine,
            .maxHeight = shape.maxLines,
            .minSensorWidth = shape.minWidth,
            .minWidth = shape.minWidth,
            .minHeight = shape.minLines,
            .xAlignment = shape.xAlignment};
}

}  // namespace velk::applets::family_constants
