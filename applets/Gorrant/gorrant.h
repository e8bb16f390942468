// The Gorrant applet: one Camera Link medium line-scan RGB camera with its
// image path, white balance and colour lookup tables, line and image trigger,
// and the board's I/O block. An instance is the shared applet machinery over
// Gorrant's tables with its handler families bound (gorrant.cpp); what it
// answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::gorrant {

// The answers of the Info export (gorrant_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::gorrant
