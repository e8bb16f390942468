// Castrel's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot), the fields of
// the per-process shadow, the dispatch rows, the configuration keys and the
// defaults.
#pragma once

#include <cstddef>
#include <span>

#include "applet_base.h"
#include "process_shadow.h"

namespace velk::castrel {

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

// The registry, event, CQ, tree and design-start tables; the dispatch,
// configuration keys, defaults and shadow starts are added by castrelTables().
const applets::AppletTables& castrelRegistryTables();
const applets::AppletTables& castrelTables();
std::span<const framework::ShadowField> shadowFields();
std::span<const std::int32_t> sharedShadowIds();

extern const applets::ParameterRow kCastrelParameters[kParameterCount];
extern const applets::ConfigKeyRow kCastrelConfigKeys[kConfigKeyCount];
extern const applets::DefaultRow kCastrelDefaults[kDefaultCount + 1];
extern const applets::ProcessShadowStart kCastrelShadowStarts[kShadowStartCount];

}  // namespace velk::castrel
