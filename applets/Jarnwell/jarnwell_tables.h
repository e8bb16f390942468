// Jarnwell's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "jarnwell_layout.h"
#include "jarnwell_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::jarnwell {

// The views of the parameter rows, for its one camera.
using Parameters = applets::ParameterViews<kJarnwellParameters, kLayout.cameras>;

// The sizes of Jarnwell's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 171, .parameters = 172, .eventRows = 31,
    .cqParameters = 156, .shadowFields = 116, .shadowStarts = 0, .configKeys = 120,
    .keysStoredOnLoad = 105, .keysSetOnLoad = 93,
    .defaultsPerProcess = 93};

// Every table of Jarnwell; the library binds its handler families to them.
const applets::AppletTables& jarnwellTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::jarnwell
