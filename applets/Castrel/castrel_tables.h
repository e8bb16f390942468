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

inline constexpr std::size_t kSdkParameterCount = 171;
inline constexpr std::size_t kEventRowCount = 36;
inline constexpr std::size_t kCqParameterCount = 256;
inline constexpr std::size_t kShadowFieldCount = 117;
inline constexpr std::size_t kShadowStartCount = 1;
// The registry's 171 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 172;
inline constexpr std::size_t kConfigKeyCount = 121;
// Per process; FG_CC1_SOURCE has a row for each.
inline constexpr std::size_t kDefaultCount = 94;

// Every table of Castrel; the library binds its handler families to them.
const applets::AppletTables& castrelTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

inline constexpr const auto& kCastrelConfigKeys = Parameters::kConfigKeys;
inline constexpr const auto& kCastrelDefaults = Parameters::kDefaults;
inline constexpr const auto& kCastrelShadowStarts = Parameters::kShadowStarts;

}  // namespace velk::castrel
