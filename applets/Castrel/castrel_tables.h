// Castrel's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "castrel_layout.h"
#include "castrel_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::castrel {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kCastrelParameters, kLayout.cameras>;

// The sizes of Castrel's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 171, .parameters = 172, .eventRows = 36,
    .cqParameters = 256, .shadowFields = 117, .shadowStarts = 1, .configKeys = 121,
    .keysStoredOnLoad = 106, .keysSetOnLoad = 94,
    // FG_CC1_SOURCE has a row for each process.
    .defaultsPerProcess = 94};

// Every table of Castrel; the library binds its handler families to them.
const applets::AppletTables& castrelTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::castrel
