// The Brenmoor applet: two Camera Link area-scan cameras on one board, each
// with its own image path, sharing one trigger module. An instance is the
// shared applet machinery over Brenmoor's tables with its handler families
// bound (brenmoor.cpp); what it answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::brenmoor {

// The answers of the Info export (brenmoor_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::brenmoor
