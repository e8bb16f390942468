// What a Camera Link full camera brings to an applet beside the base
// configuration's port (whose pixel clocks are one per chip X, Y and Z: see
// PixelClocks::ChipsXYZ): its three gray and three RGB camera types and the
// camera input's full-mode code for each, and the tap-geometry sorter of its
// gray designs (ten table entries counting in eights, whose tap-order table starts 0 to 8 and repeats 8, and
// which has the 4X2E resort switch, kept off), its seven tap geometries and
// the enumeration rows of the camera types and geometries. Line- and
// area-scan applets of the full configuration take these alike (an area
// applet through the line decoder: FrameGeometryBinding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/info_tree.h"
#include "image_path/camera_port.h"
#include "image_path/line_geometry.h"
#include "image_path/tap_sorter.h"

namespace velk::applets {

// The full camera types: eight taps of 8 bits, ten taps of 8 bits, eight
// taps of 10 bits; the camera input's full mode skips code 2.
inline constexpr CameraTypeRow kCameraLinkFullTypeRows[] = {
    {308, 0, 8},
    {310, 1, 8},
    {311, 3, 10},
};
inline constexpr CameraLinkTypes kCameraLinkFullTypes{kCameraLinkFullTypeRows, "Device1_Process{cam}_Camera_FullMode"};

// The full RGB camera types: eight or ten taps of three 8-bit components,
// eight taps of three 10-bit ones; the camera input's full mode as for the
// gray types of as many taps and bits.
inline constexpr CameraTypeRow kCameraLinkFullRgbTypeRows[] = {
    {320, 0, 24},
    {321, 1, 24},
    {322, 3, 30},
};
inline constexpr CameraLinkTypes kCameraLinkFullRgbTypes{kCameraLinkFullRgbTypeRows,
                                                         "Device1_Process{cam}_Camera_FullMode"};

// The sorter of a full camera's design.
inline constexpr TapSorterShape kFullConfigurationSorter{
    .tapSlots = 10, .resortSelects = 0, .granularity = 8, .lastPresetTap = 8, .resort4X2ESwitch = true};
static_assert(isValidShape(kFullConfigurationSorter));

// The seven line-scan geometries of a full camera, in the order of the
// FG_TAPGEOMETRY enumeration. A 4X2 camera delivers its four zones on five
// taps and an 8X camera its eight on ten, one of them a dummy; a 4X2E camera
// reads the second pixel of each pair from the other end.
inline constexpr LineTapGeometry kFullLineTapGeometries[] = {
    {0x1800000, 1, 1, 0, true, {}, 0},                                // 1X8
    {0x1A00000, 1, 1, 0, true, {}, 0},                                // 1X10
    {0x4200000, 4, 5, 1, false, {}, 0},                               // 4X2
    {0x4210000, 4, 5, 1, false, {0, 0, 1, 1, 0, 0, 0, 1, 1, 0}, 0},   // 4X2E
    {0x5200000, 5, 5, 0, false, {}, 0},                               // 5X2
    {0x8100000, 8, 10, 1, false, {}, 0},                              // 8X
    {0xA100000, 10, 10, 0, false, {}, 0},                             // 10X
};
static_assert(fitSorter(kFullLineTapGeometries, kFullConfigurationSorter));

namespace enum_rows {

// FG_CAMERA_LINK_CAMTYPE of a full gray and a full RGB camera, and
// FG_TAPGEOMETRY of a full camera.
inline constexpr EnumTableRow kCameraLinkFullCameraType[] = {
    {"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"},
    {"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"},
    {"8 Tap 10bit", 311, "FG_CL_FULL_8_TAP_10_BIT"},
};

inline constexpr EnumTableRow kCameraLinkFullRgbCameraType[] = {
    {"8 Tap RGB 24Bit", 320, "FG_CL_FULL_8_TAP_RGB_24"},
    {"10 Tap RGB 24Bit", 321, "FG_CL_FULL_10_TAP_RGB_24"},
    {"8 Tap RGB 30Bit", 322, "FG_CL_FULL_8_TAP_RGB_30"},
};

inline constexpr EnumTableRow kFullTapGeometry[] = {
    {"1X8", 25165824, "FG_GEOMETRY_1X8"},
    {"1X10", 27262976, "FG_GEOMETRY_1X10"},
    {"4X2", 69206016, "FG_GEOMETRY_4X2"},
    {"4X2E", 69271552, "FG_GEOMETRY_4X2E"},
    {"5X2", 85983232, "FG_GEOMETRY_5X2"},
    {"8X", 135266304, "FG_GEOMETRY_8X"},
    {"10X", 168820736, "FG_GEOMETRY_10X"},
};

}  // namespace enum_rows

// The enumeration lists every geometry of the decoder's table, in its order.
consteval bool enumerationMatchesGeometries() {
    if (std::size(enum_rows::kFullTapGeometry) != std::size(kFullLineTapGeometries)) return false;
    for (std::size_t i = 0; i < std::size(kFullLineTapGeometries); ++i) {
        if (enum_rows::kFullTapGeometry[i].value != kFullLineTapGeometries[i].value) return false;
    }
    return true;
}
static_assert(enumerationMatchesGeometries());

}  // namespace velk::applets
