// Lunmark's process layout: one camera in the design's process 0, the
// board's trigger and I/O in process 1. Every handler family finds its CQ
// parameters in Lunmark's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "lunmark_cq_names.h"
#include "lunmark_shape.h"

namespace velk::lunmark {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::lunmark
