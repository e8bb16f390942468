// The Elsquin applet: two Camera Link base line-scan gray cameras on one
// board, each with its own image path, line and image trigger, sharing one
// I/O block. An instance is the shared applet machinery over Elsquin's
// tables with its handler families bound (elsquin.cpp); what it answers
// without one is its Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::elsquin {

// The answers of the Info export (elsquin_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::elsquin
