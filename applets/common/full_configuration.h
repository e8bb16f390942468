// What a Camera Link full configuration adds to a camera's port and image
// buffer, for every applet with such a camera (area or line scan): its three
// camera types and the codes of the camera input's full mode, its seven tap
// geometries on a sorter of ten table entries counted in eights, and the
// three pixel clocks of its three cable channels.
#pragma once

#include <cstdint>

#include "camera_port.h"
#include "info_tree.h"
#include "line_geometry.h"
#include "parameter_table.h"
#include "process_layout.h"
#include "sdk_ids.h"
#include "simple_parameters.h"
#include "tap_sorter.h"

namespace velk::applets {

// Eight or ten taps of 8 bits, eight of 10 bits; the camera input takes the
// full-mode code of each.
inline constexpr CameraTypeRow kCameraLinkFullTypeRows[] = {{308, 0, 8}, {310, 1, 8}, {311, 3, 10}};
inline constexpr CameraLinkTypes kCameraLinkFullTypes{kCameraLinkFullTypeRows, "Device1_Process{cam}_Camera_FullMode"};

// The sorter of a full configuration: ten table entries, no resort
// multiplexers, each tap's part of the line a multiple of eight pixels.
inline constexpr TapSorterShape kFullConfigurationSorter{.tapSlots = 10, .resortSelects = 0, .granularity = 8};

// The seven geometries, in the order of the FG_TAPGEOMETRY enumeration. A
// camera of four zones delivers them on five taps, of eight zones on ten,
// the last a dummy; a 4X2E camera reads its second and fourth pair from the
// right.
inline constexpr LineTapGeometry kFullTapGeometries[7] = {
    {0x1800000, 1, 1, 0, true, {}, 0},                                   // 1X8
    {0x1A00000, 1, 1, 0, true, {}, 0},                                   // 1X10
    {0x4200000, 4, 5, 1, false, {}, 0},                                  // 4X2
    {0x4210000, 4, 5, 1, false, {0, 0, 1, 1, 0, 0, 0, 1, 1, 0}, 0},      // 4X2E
    {0x5200000, 5, 5, 0, false, {}, 0},                                  // 5X2
    {0x8100000, 8, 10, 1, false, {}, 0},                                 // 8X
    {0xA100000, 10, 10, 0, false, {}, 0},                                // 10X
};
static_assert(fitSorter(kFullTapGeometries, kFullConfigurationSorter));

namespace enum_rows {

inline constexpr EnumTableRow kCameraLinkFullCameraType[] = {
    {"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"},
    {"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"},
    {"8 Tap 10bit", 311, "FG_CL_FULL_8_TAP_10_BIT"},
};

inline constexpr EnumTableRow kFullTapGeometry[] = {
    {"1X8", 25165824, "FG_GEOMETRY_1X8"},   {"1X10", 27262976, "FG_GEOMETRY_1X10"},
    {"4X2", 69206016, "FG_GEOMETRY_4X2"},   {"4X2E", 69271552, "FG_GEOMETRY_4X2E"},
    {"5X2", 85983232, "FG_GEOMETRY_5X2"},   {"8X", 135266304, "FG_GEOMETRY_8X"},
    {"10X", 168820736, "FG_GEOMETRY_10X"},
};

}  // namespace enum_rows

// The enumeration lists every geometry of the decoder's table, in its order.
consteval bool enumerationMatchesGeometries() {
    if (std::size(enum_rows::kFullTapGeometry) != std::size(kFullTapGeometries)) return false;
    for (std::size_t i = 0; i < std::size(kFullTapGeometries); ++i) {
        if (enum_rows::kFullTapGeometry[i].value != kFullTapGeometries[i].value) return false;
    }
    return true;
}
static_assert(enumerationMatchesGeometries());

// The pixel clocks the camera input measures on the X, Y and Z channels of
// the cable, of every camera of a layout.
template <const ProcessLayout& kLayout>
struct FullPixelClockBinding {
    static constexpr CqReading32 kX{cameraSlots(kLayout, "Device1_Process{cam}_Camera_PixelClockX")};
    static constexpr CqReading32 kY{cameraSlots(kLayout, "Device1_Process{cam}_Camera_PixelClockY")};
    static constexpr CqReading32 kZ{cameraSlots(kLayout, "Device1_Process{cam}_Camera_PixelClockZ")};

    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X, &kX},
        {sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y, &kY},
        {sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z, &kZ},
    };
};

}  // namespace velk::applets
