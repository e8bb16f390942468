// The Istrovan applet: one RGB Camera Link area-scan camera in the medium
// configuration with its trigger module. An instance is the
// shared applet machinery over Istrovan's tables with its handler families
// bound (istrovan.cpp); what it answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::istrovan {

// The answers of the Info export (istrovan_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::istrovan
