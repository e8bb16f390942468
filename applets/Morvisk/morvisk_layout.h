// Morvisk's process layout: one camera in the design's process 0, the
// board's I/O in process 1. Every handler family finds its CQ parameters in
// Morvisk's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "morvisk_cq_names.h"
#include "morvisk_shape.h"

namespace velk::morvisk {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::morvisk
