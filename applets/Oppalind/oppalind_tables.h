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

inline constexpr std::size_t kSdkParameterCount = 154;
inline constexpr std::size_t kEventRowCount = 32;
inline constexpr std::size_t kCqParameterCount = 142;
inline constexpr std::size_t kShadowFieldCount = 97;
// The registry's 154 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 155;
inline constexpr std::size_t kConfigKeyCount = 86;
inline constexpr std::size_t kDefaultCount = 70;

// Every table of Oppalind; the library binds its handler families to them.
const applets::AppletTables& oppalindTables();

inline constexpr std::span<const framework::ShadowField> shadowFields() { return Parameters::kShadowFields; }

}  // namespace velk::oppalind
