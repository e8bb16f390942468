// The Jarnwell applet: one Camera Link medium line-scan gray camera with its
// image path, line and image trigger, and the board's I/O block. An instance
// is the shared applet machinery over Jarnwell's tables with its handler
// families bound (jarnwell.cpp); what it answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::jarnwell {

// The answers of the Info export (jarnwell_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::jarnwell
