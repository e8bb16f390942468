/*
 * Programs the Y window and image height of a line-scan camera's trigger module from the image
 * trigger mode, the stored height and Y offset, and the asynchronous height. Each setter finds the
 * row for a mode with findMode and then writes through programImageHeight or writeWindow to the
 * process's slots. The mode setter also switches which input parameters are writable. The
 * geometry's height and Y offset setters reach the same window through writeWindowRows. The mode,
 * height, offset and asynchronous height are always read back from the process shadow, so each
 * path programs the window from the values stored at that moment.
 */
#include "line_scan/image_trigger.h"

namespace velk::applets {

namespace {

// Access values given to setInfoAccess: read-write for the parameters a mode uses, read only for
// the others.
constexpr std::int32_t kReadWrite = 7;
constexpr std::int32_t kReadOnly = 1;

constexpr WindowLength kHeight = WindowLength::Height;
constexpr WindowLength kUnlimited = WindowLength::Unlimited;
constexpr WindowLength kAsync = WindowLength::AsyncHeight;

// Linear search that returns the first row with the mode. Callers refuse the value when it returns
// nullptr.
const ImageTriggerModeRow* findMode(std::span<const ImageTriggerModeRow> modes, std::int32_t mode) {
    for (const ImageTriggerModeRow& row : modes) {
        if (row.mode == mode) return &row;
    }
    return nullptr;
}

// The window of the asynchronous height: cleared offset, length, offset.
void writeWindow(AppletBase& applet, int process, const ImageWindowConfig& config, std::uint32_t offset,
                 std::uint32_t length) {
    // Writing the length while the offset is still old could briefly overrun the design's count.
    // For example, an offset of 100 with the unlimited length 16,777,216 would reach past the
    // count, so the offset is zeroed first.
    writeCq32(applet, config.yOffset.of(process), process, 0);
    writeCq32(applet, config.yLength.of(process), process, length);
    writeCq32(applet, config.yOffset.of(process), process, offset);
}

// Answers from the process shadow, not from the design.
void answerInt32(AppletBase& applet, int process, std::int32_t id, void* value) {
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, id));
}

}  // namespace

// Free run, asynchronous trigger (single and multi-buffer), gated (single and
// multi-buffer) and the camera's frame valid, by their FG_IMGTRIGGERMODE values.
const ImageTriggerModeRow kLineImageTriggerModes[6] = {
    {0, 1, 0, 0, 0, false, kHeight},    // FREE_RUN
    {2, 1, 0, 1, 0, true, kHeight},     // ASYNC_TRIGGER
    {8, 1, 0, 1, 0, true, kAsync},      // ASYNC_TRIGGER_MULTIFRAME
    {5, 1, 0, 2, 0, true, kHeight},     // ASYNC_GATED
    {6, 1, 0, 2, 1, true, kUnlimited},  // ASYNC_GATED_MULTIFRAME
    {9, 0, 1, 0, 0, false, kUnlimited}, // CAMERA_FVAL_MULTIFRAME
};

void programImageHeight(AppletBase& applet, int process, const ImageWindowConfig& config, std::int32_t offset,
                        std::int32_t height, std::int32_t mode) {
    const ImageTriggerModeRow* row = findMode(config.modes, mode);
    if (row == nullptr) throw std::int32_t{ErrOutOfRange};
    std::uint32_t length = static_cast<std::uint32_t>(height);
    // Mode 6 (gated multi-buffer) and mode 9 (camera FVAL) ignore the height here and take
    // unlimitedLength, 0x1000000 in kImageWindowOf.
    if (row->window == kUnlimited) length = config.unlimitedLength;
    // Mode 8 takes the value stored by AsyncImageHeight::set, whatever the requested height.
    if (row->window == kAsync) length = static_cast<std::uint32_t>(shadowInt32(applet, process, config.asyncHeightId));
    writeWindow(applet, process, config, static_cast<std::uint32_t>(offset), length);
    // The image height module always takes the requested height, also where
    // the window's length is fixed.
    writeCq32(applet, config.imageHeight.of(process), process, static_cast<std::uint32_t>(height));
}

namespace image_trigger_detail {

// The buffer's Y length takes the height too.
std::int64_t windowLimit(AppletBase&, int, const LineGeometryConfig& config, LineGeometryField) {
    // Every field has the same limit.
    return config.limits.maxHeight;
}
bool windowFits(AppletBase&, int, const LineGeometryConfig&) { return true; }
void writeWindowRows(AppletBase& applet, int process, const LineGeometryConfig& config,
                     const ImageWindowConfig& window, LineGeometryField field, std::int32_t value) {
    const LineGeometryIds& ids = config.ids;
    // The stored mode decides the window length, so a geometry change keeps the current mode's
    // rule.
    const std::int32_t mode = shadowInt32(applet, process, window.modeId);
    if (field == LineGeometryField::Height) {
        // A height change keeps the stored Y offset.
        programImageHeight(applet, process, window, shadowInt32(applet, process, ids.yOffset), value, mode);
    } else {
        // An offset change keeps the stored height.
        programImageHeight(applet, process, window, value, shadowInt32(applet, process, ids.height), mode);
    }
}

}  // namespace image_trigger_detail

void ImageTriggerMode::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const ImageTriggerModeConfig& config = *config_;
    const ImageWindowConfig& window = *config.window;
    const ImageTriggerModeRow* row = findMode(window.modes, value.int32);
    // An unknown mode is refused before the shadow or any access changes.
    if (row == nullptr) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, window.modeId), value.int32, throwFlag, [&] {
        // For example, mode 0 makes the four input parameters read only, and mode 2 makes them
        // read-write.
        for (std::int32_t id : config.inputIds) setInfoAccess(applet, process, id, row->inputsWritable ? kReadWrite : kReadOnly);
        // The asynchronous height is writable only in mode 8, the only row whose window is
        // AsyncHeight.
        setInfoAccess(applet, process, window.asyncHeightId, row->window == kAsync ? kReadWrite : kReadOnly);
        writeCq32(applet, config.cameraFvalMode.of(process), process, row->cameraFvalMode);
        writeCq32(applet, config.fvalSelectSource.of(process), process, row->fvalSelectSource);
        writeCq32(applet, config.triggerMode.of(process), process, row->triggerCode);
        writeCq32(applet, config.maxGatedHeight.of(process), process, row->maxGatedHeight);
        // Switching from mode 2 to mode 6 changes the window length from the stored height to the
        // unlimited length, while the offset stays the same.
        programImageHeight(applet, process, window, shadowInt32(applet, process, window.yOffsetId),
                           shadowInt32(applet, process, window.heightId), row->mode);
    });
}

void ImageTriggerMode::get(AppletBase& applet, int process, void* value) const {
    answerInt32(applet, process, config_->window->modeId, value);
}

void AsyncImageHeight::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const ImageWindowConfig& window = *window_;
    // 1 to the unlimited length, tested as one unsigned comparison.
    const std::uint32_t height = static_cast<std::uint32_t>(value.int32);
    // A value of 0 becomes 0xFFFFFFFF after the subtraction and is refused, as is any negative
    // value. Values 1 through 0x1000000 give 0 through 0xFFFFFF and pass.
    if (height - 1u > window.unlimitedLength - 1u) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, window.asyncHeightId), value.int32, throwFlag, [&] {
        const ImageTriggerModeRow* row = findMode(window.modes, shadowInt32(applet, process, window.modeId));
        // In any other mode the value is only stored. ImageTriggerMode::set reads it back through
        // programImageHeight when the mode later becomes 8.
        if (row == nullptr || row->window != kAsync) return;
        writeWindow(applet, process, window, static_cast<std::uint32_t>(shadowInt32(applet, process, window.yOffsetId)),
                    height);
    });
}

void AsyncImageHeight::get(AppletBase& applet, int process, void* value) const {
    answerInt32(applet, process, window_->asyncHeightId, value);
}

}  // namespace velk::applets
