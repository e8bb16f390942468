// Orvalin's camera type, tap geometry, sensor size, region of interest and Bayer stage.
#include "orvalin_handlers.h"
#include "orvalin_tree.h"
#include "region_of_interest.h"

namespace velk::orvalin {

namespace {

constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 16, .granularity = 4},
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kOrvalinEnumTables[enum_table::kVantagePoint],
    .limits = {.maxWidth = 16384,
               .maxHeight = 65535,
               .minSensorWidth = 8,
               .minSensorHeight = 4,
               .minWidth = 8,
               .minHeight = 4,
               .xAlignment = 4},
    .bayerStage = true,
    .bayerPatterns = &kOrvalinEnumTables[enum_table::kBayerPhase],
    // The gains reach the design in steps of 1/1024 up to 4095/1024.
    .maxGain = 4095.0 / 1024.0,
};

}  // namespace

applets::HandlerSet imageGeometryHandlers() {
    return applets::AreaGeometryBinding<kLayout, kImageGeometry>::kBindings;
}

}  // namespace velk::orvalin
