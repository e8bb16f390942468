// Hollisk's process layout: one camera in the design's process 0, its
// trigger and I/O in process 1. Every handler family finds its CQ
// parameters in Hollisk's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "hollisk_cq_names.h"
#include "hollisk_shape.h"

namespace velk::hollisk {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::hollisk
