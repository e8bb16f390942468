// Morvisk's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadow,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "morvisk_layout.h"
#include "morvisk_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::morvisk {

// The views of the parameter rows, for the one camera.
using Parameters = applets::ParameterViews<kMorviskParameters, kLayout.cameras>;

// The sizes of Morvisk's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 172, .parameters = 173, .eventRows = 31,
    .cqParameters = 142, .shadowFields = 116, .shadowStarts = 0, .configKeys = 120,
    .keysStoredOnLoad = 105, .keysSetOnLoad = 93,
    .defaultsPerProcess = 93};

// Every table of Morvisk; the library binds its handler families to them.
const applets::AppletTables& morviskTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::morvisk
