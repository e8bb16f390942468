// Brenmoor's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "brenmoor_layout.h"
#include "brenmoor_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::brenmoor {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kBrenmoorParameters, kLayout.cameras>;

inline constexpr std::size_t kSdkParameterCount = 154;
inline constexpr std::size_t kEventRowCount = 40;
inline constexpr std::size_t kCqParameterCount = 285;
inline constexpr std::size_t kShadowFieldCount = 99;
// The registry's 154 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 155;
inline constexpr std::size_t kConfigKeyCount = 88;
inline constexpr std::size_t kDefaultCount = 72;

// Every table of Brenmoor; the library binds its handler families to them.
const applets::AppletTables& brenmoorTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::brenmoor
