// Elsquin's Info data that lives in source files of its own: the
// enumeration constants of code 4352 and the icon of code 1041.
#pragma once

#include <array>
#include <cstddef>

#include "applet_info.h"

namespace velk::elsquin {

inline constexpr std::size_t kInfoConstantCount = 143;
// The names of the enumeration rows, each once (elsquin_enums.cpp).
extern const std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants;

inline constexpr std::size_t kIconSize = 375;
extern const unsigned char kIcon[kIconSize];

}  // namespace velk::elsquin
