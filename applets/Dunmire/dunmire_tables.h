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

inline constexpr std::size_t kSdkParameterCount = 156;
inline constexpr std::size_t kEventRowCount = 40;
inline constexpr std::size_t kCqParameterCount = 261;
inline constexpr std::size_t kShadowFieldCount = 101;
// The registry's 156 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 157;
inline constexpr std::size_t kConfigKeyCount = 88;
inline constexpr std::size_t kDefaultCount = 72;

// Every table of Dunmire; the library binds its handler families to them.
const applets::AppletTables& dunmireTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::dunmire
