// Faldrick's Info data that lives in source files of its own: the
// enumeration constants of code 4352 and the icon of code 1041.
#pragma once

#include <array>
#include <cstddef>

#include "applet_info.h"

namespace velk::faldrick {

inline constexpr std::size_t kInfoConstantCount = 141;
// The names of the enumeration rows, each once (faldrick_enums.cpp).
extern const std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants;

inline constexpr std::size_t kIconSize = 138;
extern const unsigned char kIcon[kIconSize];

}  // namespace velk::faldrick
