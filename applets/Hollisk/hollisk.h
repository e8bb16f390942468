// The Hollisk applet: one Camera Link area-scan camera with a Bayer colour
// filter in the medium configuration, with its trigger module. An instance
// is the shared applet machinery over Hollisk's tables with its handler
// families bound (hollisk.cpp); what it answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::hollisk {

// The answers of the Info export (hollisk_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::hollisk
