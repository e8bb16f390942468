// Orvalin's tables as data: the registry the shared applet machinery builds
// at start-up (SDK parameters, events, CQ parameters by slot) and the fields
// of the per-process shadow.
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

const applets::AppletTables& orvalinTables();
std::span<const framework::ShadowFieldSpec> shadowFields();

}  // namespace velk::orvalin
