// Kestravel's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), its
// parameter-info tree, and what the dispatch, the process shadows,
// configuration files and defaults read, all views of its parameter rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "applet_base.h"
#include "kestravel_layout.h"
#include "kestravel_parameters.h"
#include "parameter_views.h"
#include "process_shadow.h"

namespace velk::kestravel {

// The views of the parameter rows, for the one camera.
using Parameters = applets::ParameterViews<kKestravelParameters, kLayout.cameras>;

inline constexpr std::size_t kSdkParameterCount = 154;
inline constexpr std::size_t kEventRowCount = 32;
inline constexpr std::size_t kCqParameterCount = 164;
inline constexpr std::size_t kShadowFieldCount = 98;
// The registry's 154 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 155;
inline constexpr std::size_t kConfigKeyCount = 87;
inline constexpr std::size_t kDefaultCount = 71;

// Every table of Kestravel; the library binds its handler families to them.
const applets::AppletTables& kestravelTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::kestravel
