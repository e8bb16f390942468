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

inline constexpr std::size_t kSdkParameterCount = 171;
inline constexpr std::size_t kEventRowCount = 31;
inline constexpr std::size_t kCqParameterCount = 156;
inline constexpr std::size_t kShadowFieldCount = 116;
inline constexpr std::size_t kShadowStartCount = 0;
// The registry's 171 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 172;
inline constexpr std::size_t kConfigKeyCount = 120;
inline constexpr std::size_t kDefaultCount = 93;

// Every table of Jarnwell; the library binds its handler families to them.
const applets::AppletTables& jarnwellTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

inline constexpr const auto& kJarnwellConfigKeys = Parameters::kConfigKeys;
inline constexpr const auto& kJarnwellDefaults = Parameters::kDefaults;
inline constexpr const auto& kJarnwellShadowStarts = Parameters::kShadowStarts;

}  // namespace velk::jarnwell
