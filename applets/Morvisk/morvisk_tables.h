// Morvisk's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadow,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include "engine/applet_base.h"
#include "engine/parameter_views.h"
#include "morvisk_layout.h"
#include "morvisk_parameters.h"
#include "recipe/line_scan_applet.h"

namespace velk::morvisk {

// The views of the parameter rows, for the one camera.
using Parameters = applets::ParameterViews<kMorviskParameters, kLayout.cameras>;
// The recipe of its scan type over Morvisk's shape, layout and rows.
using Recipe = applets::line_scan::LineScanApplet<kShape, kLayout, Parameters>;

// Every table of Morvisk; the library binds its handler families to them.
const applets::AppletTables& morviskTables();

}  // namespace velk::morvisk
