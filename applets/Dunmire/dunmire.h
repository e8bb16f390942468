// The Dunmire applet: two Camera Link area-scan RGB cameras on one board, each
// with its own image path, sharing one trigger module. An instance is the
// shared applet machinery over Dunmire's tables with its handler families
// bound (dunmire.cpp); what it answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::dunmire {

// The answers of the Info export (dunmire_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::dunmire
