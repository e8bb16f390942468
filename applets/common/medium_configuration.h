// The camera types of a Camera Link port in the medium configuration (three
// or four taps of one gray pixel each), shared by the area-scan and the
// line-scan applets that offer them: the enumeration rows of
// FG_CAMERA_LINK_CAMTYPE and the code the camera input's medium mode takes
// for each type.
#pragma once

#include "camera_port.h"
#include "info_tree.h"

namespace velk::applets {

namespace enum_rows {

inline constexpr EnumTableRow kCameraLinkMediumCameraType[] = {
    {"Medium 4 Tap 8bit", 208, "FG_CL_MEDIUM_4_TAP_8_BIT"},
    {"Medium 4 Tap 10bit", 210, "FG_CL_MEDIUM_4_TAP_10_BIT"},
    {"Medium 4 Tap 12bit", 212, "FG_CL_MEDIUM_4_TAP_12_BIT"},
    {"Medium 3 Tap 10bit", 219, "FG_CL_MEDIUM_3_TAP_10_BIT"},
    {"Medium 3 Tap 12bit", 220, "FG_CL_MEDIUM_3_TAP_12_BIT"},
};

}  // namespace enum_rows

// The medium mode counts the three-tap types first: 0 and 1, then the
// four-tap types 2 to 4.
inline constexpr CameraTypeRow kCameraLinkMediumTypeRows[] = {
    {208, 2, 8}, {210, 3, 10}, {212, 4, 12}, {219, 0, 10}, {220, 1, 12},
};
inline constexpr CameraLinkTypes kCameraLinkMediumTypes{kCameraLinkMediumTypeRows,
                                                        "Device1_Process{cam}_Camera_MediumMode"};

}  // namespace velk::applets
