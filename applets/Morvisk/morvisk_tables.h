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

inline constexpr std::size_t kSdkParameterCount = 172;
inline constexpr std::size_t kEventRowCount = 31;
inline constexpr std::size_t kCqParameterCount = 142;
// The registry's 172 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 173;
inline constexpr std::size_t kConfigKeyCount = 120;
inline constexpr std::size_t kDefaultCount = 93;

// Every table of Morvisk; the library binds its handler families to them.
const applets::AppletTables& morviskTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

inline constexpr const auto& kMorviskConfigKeys = Parameters::kConfigKeys;
inline constexpr const auto& kMorviskDefaults = Parameters::kDefaults;

}  // namespace velk::morvisk
