// The camera types of a Camera Link port in the medium configuration (three
// or four taps of one gray pixel each, or one RGB pixel of three components),
// shared by the area-scan and the line-scan applets that offer them: the
// enumeration rows of FG_CAMERA_LINK_CAMTYPE and the code the camera input's
// medium mode takes for each type; and, for a line-scan camera, the four-tap geometries of the
// medium configuration (those of a base camera and three more of four taps).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "engine/info_tree.h"
#include "image_path/camera_port.h"
#include "image_path/line_geometry.h"
#include "rows/shared_enum_rows.h"

namespace velk::applets {

namespace enum_rows {

inline constexpr EnumTableRow kCameraLinkMediumCameraType[] = {
    {"Medium 4 Tap 8bit", 208, "FG_CL_MEDIUM_4_TAP_8_BIT"},
    {"Medium 4 Tap 10bit", 210, "FG_CL_MEDIUM_4_TAP_10_BIT"},
    {"Medium 4 Tap 12bit", 212, "FG_CL_MEDIUM_4_TAP_12_BIT"},
    {"Medium 3 Tap 10bit", 219, "FG_CL_MEDIUM_3_TAP_10_BIT"},
    {"Medium 3 Tap 12bit", 220, "FG_CL_MEDIUM_3_TAP_12_BIT"},
};

inline constexpr EnumTableRow kCameraLinkMediumRgbCameraType[] = {
    {"24bit RGB Medium", 214, "FG_CL_MEDIUM_RGB_24"},
    {"30bit RGB Medium", 216, "FG_CL_MEDIUM_RGB_30"},
    {"36bit RGB Medium", 218, "FG_CL_MEDIUM_RGB_36"},
};

}  // namespace enum_rows

// The medium mode counts the three-tap types first: 0 and 1, then the
// four-tap types 2 to 4.
inline constexpr CameraTypeRow kCameraLinkMediumTypeRows[] = {
    {208, 2, 8}, {210, 3, 10}, {212, 4, 12}, {219, 0, 10}, {220, 1, 12},
};
inline constexpr CameraLinkTypes kCameraLinkMediumTypes{kCameraLinkMediumTypeRows,
                                                        "Device1_Process{cam}_Camera_MediumMode"};

// An RGB camera in the medium configuration: the medium mode takes 2 for
// 8-bit components and 0 and 1 for the wider ones; the image buffer counts
// the 36-bit type as 10 bits a component, as it counts the 30-bit one.
inline constexpr CameraTypeRow kCameraLinkMediumRgbTypeRows[] = {{214, 2, 24}, {216, 0, 30}, {218, 1, 30}};
inline constexpr CameraLinkTypes kCameraLinkMediumRgbTypes{kCameraLinkMediumRgbTypeRows,
                                                           "Device1_Process{cam}_Camera_MediumMode"};

// The four-tap geometries a medium line camera adds to those of a base one.
inline constexpr LineTapGeometry kMediumOnlyLineTapGeometries[] = {
    {0x4110000, 4, 4, 0, false, {0, 0, 1, 1}, 0x048C159DEA62FB73},  // 4XE
    {0x4200000, 4, 4, 0, false, {0, 0, 0, 0}, 0x018923AB45CD67EF},  // 4X2
    {0x4210000, 4, 4, 0, false, {0, 0, 1, 1}, 0x018923ABDC54FE76},  // 4X2E
};

// The 15 geometries of the medium line-scan sorter, in the order of the
// FG_TAPGEOMETRY enumeration.
inline constexpr auto kMediumLineTapGeometries = [] {
    std::array<LineTapGeometry, std::size(kLineTapGeometries) + std::size(kMediumOnlyLineTapGeometries)> all{};
    auto next = std::copy(std::begin(kLineTapGeometries), std::end(kLineTapGeometries), all.begin());
    std::copy(std::begin(kMediumOnlyLineTapGeometries), std::end(kMediumOnlyLineTapGeometries), next);
    return all;
}();

namespace enum_rows {
// The line-scan tap geometries of the medium configuration, in the order of
// kMediumLineTapGeometries: those of a base camera, then the medium ones.
inline constexpr EnumTableRow kMediumOnlyLineTapGeometry[] = {
    {"4XE", 68222976, "FG_GEOMETRY_4XE"},
    {"4X2", 69206016, "FG_GEOMETRY_4X2"},
    {"4X2E", 69271552, "FG_GEOMETRY_4X2E"},
};
inline constexpr auto kMediumLineTapGeometry = [] {
    std::array<EnumTableRow, std::size(kLineTapGeometry) + std::size(kMediumOnlyLineTapGeometry)> all{};
    auto next = std::copy(std::begin(kLineTapGeometry), std::end(kLineTapGeometry), all.begin());
    std::copy(std::begin(kMediumOnlyLineTapGeometry), std::end(kMediumOnlyLineTapGeometry), next);
    return all;
}();
}  // namespace enum_rows

constexpr bool geometriesFollowEnumeration() {
    if (std::size(kMediumLineTapGeometries) != std::size(enum_rows::kMediumLineTapGeometry)) return false;
    for (std::size_t i = 0; i < std::size(kMediumLineTapGeometries); ++i) {
        if (kMediumLineTapGeometries[i].value != enum_rows::kMediumLineTapGeometry[i].value) return false;
    }
    return true;
}
static_assert(geometriesFollowEnumeration(), "the sorter's geometries in another order than FG_TAPGEOMETRY's");

}  // namespace velk::applets
