// Kestravel's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "kestravel_layout.h"
#include "kestravel_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::kestravel {

// The views of the parameter rows, for the one camera.
using Parameters = applets::ParameterViews<kKestravelParameters, kLayout.cameras>;

// The sizes of Kestravel's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 154, .parameters = 155, .eventRows = 32,
    .cqParameters = 164, .shadowFields = 98, .shadowStarts = 0, .configKeys = 87,
    .keysStoredOnLoad = 80, .keysSetOnLoad = 70,
    .defaultsPerProcess = 71};

// Every table of Kestravel; the library binds its handler families to them.
const applets::AppletTables& kestravelTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::kestravel
