// Dunmire's Info data that lives in source files of its own: the
// enumeration constants of code 4352 and the icon of code 1041.
#pragma once

#include <cstddef>
#include <span>

#include "engine/applet_info.h"

namespace velk::dunmire {

// The names of the enumeration rows, each once (dunmire_enums.cpp).
extern const std::span<const applets::InfoConstant> kInfoConstants;

extern const unsigned char kIcon[];
extern const std::size_t kIconSize;

}  // namespace velk::dunmire
