// Jarnwell's process layout: one camera in the design's process 0, the
// board's I/O in process 1. Every handler family finds its CQ parameters in
// Jarnwell's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "jarnwell_cq_names.h"
#include "jarnwell_shape.h"

namespace velk::jarnwell {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::jarnwell
