// Elsquin's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include "elsquin_layout.h"
#include "elsquin_parameters.h"
#include "engine/applet_base.h"
#include "engine/parameter_views.h"
#include "recipe/line_scan_applet.h"

namespace velk::elsquin {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kElsquinParameters, kLayout.cameras>;
// The recipe of its scan type over Elsquin's shape, layout and rows.
using Recipe = applets::line_scan::LineScanApplet<kShape, kLayout, Parameters>;

// Every table of Elsquin; the library binds its handler families to them.
const applets::AppletTables& elsquinTables();

}  // namespace velk::elsquin
