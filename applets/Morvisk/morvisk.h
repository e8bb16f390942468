// The Morvisk applet: one Camera Link full line-scan gray camera with its
// image path, line and image trigger, and the board's I/O block. An
// instance is the shared applet machinery over Morvisk's tables with its
// handler families bound (morvisk.cpp); what it answers without one is its
// Info.
#pragma once

#include "engine/applet_info.h"

namespace velk::morvisk {

// The answers of the Info export (morvisk_info.cpp).
extern const applets::AppletInfo kInfo;

}  // namespace velk::morvisk
