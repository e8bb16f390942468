// The constants of the image families that the area-scan applets bind
// alike, over the enumeration rows they share: the camera simulator but for
// its pixels per tick, the lookup tables but for their layout and widths, and
// the debug and injection interface. An applet binds the families with these
// and its own values.
#pragma once

#include <cstdint>

#include "camera_simulator.h"
#include "debug_interface.h"
#include "info_tree.h"
#include "lookup_table.h"
#include "shared_enum_rows.h"

namespace velk::applets::area_families {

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

}  // namespace velk::applets::area_families
