// The Orvalin applet: two Camera Link area-scan cameras on one board, each
// with its own image path, sharing one trigger module. An instance is the
// shared applet machinery over Orvalin's tables with its handler families
// bound (orvalin.cpp); what it answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::orvalin {

// The answers of the Info export (orvalin_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::orvalin
