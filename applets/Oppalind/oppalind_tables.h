// Oppalind's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadow,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "oppalind_layout.h"
#include "oppalind_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::oppalind {

// The views of the parameter rows, for the one camera.
using Parameters = applets::ParameterViews<kOppalindParameters, kLayout.cameras>;

// The sizes of Oppalind's tables, checked where they are built.
inline constexpr applets::TableCounts kTableCounts{
    .sdkParameters = 154, .parameters = 155, .eventRows = 32,
    .cqParameters = 142, .shadowFields = 97, .shadowStarts = 0, .configKeys = 86,
    .keysStoredOnLoad = 79, .keysSetOnLoad = 69,
    .defaultsPerProcess = 70};

// Every table of Oppalind; the library binds its handler families to them.
const applets::AppletTables& oppalindTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::oppalind
