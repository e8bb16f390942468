// Castrel's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include "castrel_layout.h"
#include "castrel_parameters.h"
#include "engine/applet_base.h"
#include "engine/parameter_views.h"
#include "recipe/line_scan_applet.h"

namespace velk::castrel {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kCastrelParameters, kLayout.cameras>;
// The recipe of its scan type over Castrel's shape, layout and rows.
using Recipe = applets::line_scan::LineScanApplet<kShape, kLayout, Parameters>;

// Every table of Castrel; the library binds its handler families to them.
const applets::AppletTables& castrelTables();

}  // namespace velk::castrel
