// Dunmire's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "dunmire_layout.h"
#include "dunmire_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::dunmire {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kDunmireParameters, kLayout.cameras>;

// The sizes of Dunmire's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 156, .parameters = 157, .eventRows = 40,
    .cqParameters = 261, .shadowFields = 101, .shadowStarts = 0, .configKeys = 88,
    .keysStoredOnLoad = 81, .keysSetOnLoad = 71,
    .defaultsPerProcess = 72};

// Every table of Dunmire; the library binds its handler families to them.
const applets::AppletTables& dunmireTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::dunmire
