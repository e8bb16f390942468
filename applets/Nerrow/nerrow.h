// The Nerrow applet: one Camera Link full-configuration area-scan camera
// with a Bayer colour filter on one board, with its image path in one process and the board's
// trigger module in another. An instance is the shared applet machinery over
// Nerrow's tables with its handler families bound (nerrow.cpp); what it
// answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::nerrow {

// The answers of the Info export (nerrow_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::nerrow
