// Castrel's process layout: two cameras in the design's processes 0 and 1,
// the board's trigger and I/O in process 2. Every handler family finds its
// CQ parameters in Castrel's CQ names through it.
#pragma once

#include "castrel_cq_names.h"
#include "castrel_shape.h"
#include "engine/process_layout.h"

namespace velk::castrel {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::castrel
