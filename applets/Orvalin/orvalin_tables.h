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

inline constexpr std::size_t kSdkParameterCount = 159;
inline constexpr std::size_t kEventRowCount = 40;
inline constexpr std::size_t kCqParameterCount = 297;
inline constexpr std::size_t kShadowFieldCount = 104;
// The registry's 159 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 160;
inline constexpr std::size_t kConfigKeyCount = 91;
inline constexpr std::size_t kDefaultCount = 75;

// Every table of Orvalin; the library binds its handler families to them.
const applets::AppletTables& orvalinTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::orvalin
