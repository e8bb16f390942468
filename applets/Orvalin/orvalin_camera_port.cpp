// Orvalin's camera port, output format and camera status.
#include "camera_port.h"
#include "orvalin_handlers.h"
#include "orvalin_tree.h"

namespace velk::orvalin {

namespace {

// The colour formats of the output stage and their component widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{2, 8}, {5, 10}, {7, 12}, {6, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kOrvalinEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 12,
    // Both cameras' converters are switched on DMA index 0.
    .trashOnDmaZero = true,
    .pixelDepth = 12,
    .twoBufferMemories = true,
};

}  // namespace

applets::HandlerSet cameraPortHandlers() { return applets::CameraPortBinding<kLayout, kCameraPort>::kBindings; }

}  // namespace velk::orvalin
