// Gorrant's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include "engine/applet_base.h"
#include "engine/parameter_views.h"
#include "gorrant_layout.h"
#include "gorrant_parameters.h"
#include "recipe/line_scan_applet.h"

namespace velk::gorrant {

// The views of the parameter rows, for its one camera.
using Parameters = applets::ParameterViews<kGorrantParameters, kLayout.cameras>;
// The recipe of its scan type over Gorrant's shape, layout and rows.
using Recipe = applets::line_scan::LineScanApplet<kShape, kLayout, Parameters>;

// Every table of Gorrant; the library binds its handler families to them.
const applets::AppletTables& gorrantTables();

}  // namespace velk::gorrant
