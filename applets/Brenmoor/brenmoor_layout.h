// Brenmoor's process layout: two cameras in the design's processes 0 and 1,
// the board's trigger and I/O in process 2. Every handler family finds its
// CQ parameters in Brenmoor's CQ names through it.
#pragma once

#include "brenmoor_cq_names.h"
#include "brenmoor_shape.h"
#include "engine/process_layout.h"

namespace velk::brenmoor {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::brenmoor
