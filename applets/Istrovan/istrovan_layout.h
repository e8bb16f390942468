// Istrovan's process layout: one camera in the design's process 0, its
// trigger and I/O in process 1. Every handler family finds its CQ
// parameters in Istrovan's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "istrovan_cq_names.h"
#include "istrovan_shape.h"

namespace velk::istrovan {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::istrovan
