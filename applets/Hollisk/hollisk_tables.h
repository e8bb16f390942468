// Hollisk's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "hollisk_layout.h"
#include "hollisk_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::hollisk {

// The views of the parameter rows, for the one camera.
using Parameters = applets::ParameterViews<kHolliskParameters, kLayout.cameras>;

// The sizes of Hollisk's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 160, .parameters = 161, .eventRows = 32,
    .cqParameters = 171, .shadowFields = 104, .shadowStarts = 0, .configKeys = 91,
    .keysStoredOnLoad = 84, .keysSetOnLoad = 74,
    .defaultsPerProcess = 75};

// Every table of Hollisk; the library binds its handler families to them.
const applets::AppletTables& holliskTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::hollisk
