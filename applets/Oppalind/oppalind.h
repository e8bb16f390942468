// The Oppalind applet: one Camera Link full-configuration gray area-scan
// camera on one board, with its image path in one process and the board's
// trigger module in another. An instance is the shared applet machinery over
// Oppalind's tables with its handler families bound (oppalind.cpp); what it
// answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::oppalind {

// The answers of the Info export (oppalind_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::oppalind
