// Orvalin's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot) and the fields
// of the per-process shadow, the dispatch rows, the configuration keys and
// the defaults.
#pragma once

#include <cstddef>
#include <span>

#include "applet_base.h"
#include "process_shadow.h"

namespace velk::orvalin {

inline constexpr std::size_t kSdkParameterCount = 159;
inline constexpr std::size_t kEventRowCount = 40;
inline constexpr std::size_t kCqParameterCount = 297;
inline constexpr std::size_t kShadowFieldCount = 104;
// The registry's 159 names and FG_PARAM_DESCR.
inline constexpr std::size_t kParameterCount = 160;
inline constexpr std::size_t kConfigKeyCount = 91;
inline constexpr std::size_t kDefaultCount = 75;

// The registry, event, CQ, tree and design-start tables; the dispatch,
// configuration keys and defaults are added by orvalinTables().
const applets::AppletTables& orvalinRegistryTables();
const applets::AppletTables& orvalinTables();
std::span<const framework::ShadowField> shadowFields();

extern const applets::ParameterRow kOrvalinParameters[kParameterCount];
extern const applets::ConfigKeyRow kOrvalinConfigKeys[kConfigKeyCount];
extern const applets::DefaultRow kOrvalinDefaults[kDefaultCount];
extern const std::int32_t kOrvalinOutputSelectStart[10];

}  // namespace velk::orvalin
