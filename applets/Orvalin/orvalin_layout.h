// Orvalin's process layout: two cameras in the design's processes 0 and 1,
// the board's trigger and I/O in process 2. Every handler family finds its
// CQ parameters in Orvalin's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "orvalin_cq_names.h"
#include "orvalin_shape.h"

namespace velk::orvalin {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::orvalin
