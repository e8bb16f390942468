// Faldrick's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadow,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "faldrick_layout.h"
#include "faldrick_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::faldrick {

// The views of the parameter rows, for the one camera.
using Parameters = applets::ParameterViews<kFaldrickParameters, kLayout.cameras>;

// The sizes of Faldrick's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 177, .parameters = 178, .eventRows = 31,
    .cqParameters = 161, .shadowFields = 121, .shadowStarts = 0, .configKeys = 123,
    .keysStoredOnLoad = 108, .keysSetOnLoad = 96,
    .defaultsPerProcess = 96};

// Every table of Faldrick; the library binds its handler families to them.
const applets::AppletTables& faldrickTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::faldrick
