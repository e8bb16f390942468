// The Kestravel applet: one gray Camera Link area-scan camera in the medium
// configuration with its trigger module. An instance is the
// shared applet machinery over Kestravel's tables with its handler families
// bound (kestravel.cpp); what it answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::kestravel {

// The answers of the Info export (kestravel_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::kestravel
