// Castrel's camera type, tap geometry and region of interest.
#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "image_trigger.h"
#include "line_geometry.h"

namespace velk::castrel {

namespace {

// Castrel's line-geometry limits for the shared binding: the vantage points are Castrel's own
// enumeration table, images are at least 8 pixels wide and 1 line high, and x positions align to
// 4, matching the sorter's granularity.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 16, .granularity = 4},
    .geometries = applets::kLineTapGeometries,
    .vantagePoints = &kCastrelEnumTables[enum_table::kVantagePoint],
    .limits = {.maxLine = 49140,
               .maxHeight = 0x1000000,
               .minSensorWidth = 8,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 4},
    .window = &applets::kImageWindowOf<kLayout>,
};

}  // namespace

// The bindings are built at compile time from kLayout and kGeometry as template arguments, so both
// must stay constant expressions.
applets::HandlerSet geometryHandlers() { return applets::LineGeometryBinding<kLayout, kGeometry>::kBindings; }

}  // namespace velk::castrel
