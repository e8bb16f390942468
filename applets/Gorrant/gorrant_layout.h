// Gorrant's process layout: one camera in the design's process 0, the
// board's I/O in process 1. Every handler family finds its CQ parameters in
// Gorrant's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "gorrant_cq_names.h"
#include "gorrant_shape.h"

namespace velk::gorrant {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::gorrant
