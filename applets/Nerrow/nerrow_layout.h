// Nerrow's process layout: one camera in the design's process 0, the
// board's trigger and I/O in process 1. Every handler family finds its CQ
// parameters in Nerrow's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "nerrow_cq_names.h"
#include "nerrow_shape.h"

namespace velk::nerrow {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::nerrow
