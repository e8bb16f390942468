// Dunmire's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include "applet_base.h"
#include "area_applet.h"
#include "dunmire_layout.h"
#include "dunmire_parameters.h"
#include "parameter_views.h"

namespace velk::dunmire {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kDunmireParameters, kLayout.cameras>;
// The recipe of its scan type over Dunmire's shape, layout and rows.
using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

// Every table of Dunmire; the library binds its handler families to them.
const applets::AppletTables& dunmireTables();

}  // namespace velk::dunmire
