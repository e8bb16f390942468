// The Faldrick applet: one Camera Link full line-scan RGB camera with its
// image path, line and image trigger, and the board's I/O block. An
// instance is the shared applet machinery over Faldrick's tables with its
// handler families bound (faldrick.cpp); what it answers without one is its
// Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::faldrick {

// The answers of the Info export (faldrick_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::faldrick
