// Orvalin's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include "engine/applet_base.h"
#include "engine/parameter_views.h"
#include "orvalin_layout.h"
#include "orvalin_parameters.h"
#include "recipe/area_applet.h"

namespace velk::orvalin {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kOrvalinParameters, kLayout.cameras>;
// The recipe of its scan type over Orvalin's shape, layout and rows.
using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

// Every table of Orvalin; the library binds its handler families to them.
const applets::AppletTables& orvalinTables();

}  // namespace velk::orvalin
