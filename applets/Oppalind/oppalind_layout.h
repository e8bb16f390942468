// Oppalind's process layout: one camera in the design's process 0, the
// board's trigger and I/O in process 1. Every handler family finds its CQ
// parameters in Oppalind's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "oppalind_cq_names.h"
#include "oppalind_shape.h"

namespace velk::oppalind {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::oppalind
