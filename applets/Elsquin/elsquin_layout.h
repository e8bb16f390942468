// Elsquin's process layout: two cameras in the design's processes 0 and 1,
// the board's trigger and I/O in process 2. Every handler family finds its
// CQ parameters in Elsquin's CQ names through it.
#pragma once

#include "elsquin_cq_names.h"
#include "elsquin_shape.h"
#include "engine/process_layout.h"

namespace velk::elsquin {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::elsquin
