// Orvalin's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "orvalin_layout.h"
#include "orvalin_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::orvalin {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kOrvalinParameters, kLayout.cameras>;

// The sizes of Orvalin's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 159, .parameters = 160, .eventRows = 40,
    .cqParameters = 297, .shadowFields = 104, .shadowStarts = 0, .configKeys = 91,
    .keysStoredOnLoad = 84, .keysSetOnLoad = 74,
    .defaultsPerProcess = 75};

// Every table of Orvalin; the library binds its handler families to them.
const applets::AppletTables& orvalinTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::orvalin
