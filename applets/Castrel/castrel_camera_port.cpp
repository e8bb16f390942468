// Castrel's camera port, image selector, camera status and output format.
#include "camera_port.h"
#include "castrel_handlers.h"
#include "castrel_tree.h"

namespace velk::castrel {

namespace {

// The gray formats of the output stage and their pixel widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {21, 10}, {22, 12}, {1, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kCastrelEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 16,
    // Each camera's converters are switched on its own DMA index.
    .trashOnDmaZero = false,
    .pixelDepth = 16,
    // Each camera's image buffer has one memory.
    .twoBufferMemories = false,
};

}  // namespace

applets::HandlerSet cameraPortHandlers() { return applets::CameraPortBinding<kLayout, kCameraPort>::kBindings; }

}  // namespace velk::castrel
