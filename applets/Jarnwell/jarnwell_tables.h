// Jarnwell's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include "engine/applet_base.h"
#include "engine/parameter_views.h"
#include "jarnwell_layout.h"
#include "jarnwell_parameters.h"
#include "recipe/line_scan_applet.h"

namespace velk::jarnwell {

// The views of the parameter rows, for its one camera.
using Parameters = applets::ParameterViews<kJarnwellParameters, kLayout.cameras>;
// The recipe of its scan type over Jarnwell's shape, layout and rows.
using Recipe = applets::line_scan::LineScanApplet<kShape, kLayout, Parameters>;

// Every table of Jarnwell; the library binds its handler families to them.
const applets::AppletTables& jarnwellTables();

}  // namespace velk::jarnwell
