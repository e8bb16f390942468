// Faldrick's process layout: one camera in the design's process 0, the
// board's I/O in process 1. Every handler family finds its CQ parameters in
// Faldrick's CQ names through it.
#pragma once

#include "engine/process_layout.h"
#include "faldrick_cq_names.h"
#include "faldrick_shape.h"

namespace velk::faldrick {

inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};

}  // namespace velk::faldrick
