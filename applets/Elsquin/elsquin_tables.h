// Elsquin's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "elsquin_layout.h"
#include "elsquin_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::elsquin {

// The views of the parameter rows, for both cameras.
using Parameters = applets::ParameterViews<kElsquinParameters, kLayout.cameras>;

inline constexpr std::size_t kSdkParameterCount = 173;
inline constexpr std::size_t kEventRowCount = 36;
inline constexpr std::size_t kCqParameterCount = 232;
inline constexpr std::size_t kShadowFieldCount = 119;
inline constexpr std::size_t kShadowStartCount = 1;
// The registry's 173 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 174;
inline constexpr std::size_t kConfigKeyCount = 121;
// Per process; FG_CC1_SOURCE has a row for each.
inline constexpr std::size_t kDefaultCount = 94;

// Every table of Elsquin; the library binds its handler families to them.
const applets::AppletTables& elsquinTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

inline constexpr const auto& kElsquinConfigKeys = Parameters::kConfigKeys;
inline constexpr const auto& kElsquinDefaults = Parameters::kDefaults;
inline constexpr const auto& kElsquinShadowStarts = Parameters::kShadowStarts;

}  // namespace velk::elsquin
