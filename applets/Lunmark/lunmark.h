// The Lunmark applet: one Camera Link full-configuration RGB area-scan
// camera on one board, with its image path in one process and the board's
// trigger module in another. An instance is the shared applet machinery over
// Lunmark's tables with its handler families bound (lunmark.cpp); what it
// answers without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::lunmark {

// The answers of the Info export (lunmark_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::lunmark
