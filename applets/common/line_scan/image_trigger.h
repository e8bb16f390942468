// The image trigger of a line-scan camera process: how the continuous stream
// of lines is cut into images (free run, asynchronous trigger, gated, the
// multi-buffer variants and the camera's own frame valid), the Y window that
// the mode and the image height give, which trigger-input parameters the
// parameter-info tree offers as writable in a mode, the trigger source with
// the software trigger among its inputs and the debouncing time. Plain values
// (enable switches, polarities, gate and flash delays, software pulse and
// level, busy flag, debouncing time) use the simple parameters.
// ImageTriggerBinding binds them all for an applet's layout and constants;
// LineGeometryBinding places a line camera's image rows in the same window.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"
#include "image_path/line_geometry.h"
#include "line_scan/line_trigger.h"

namespace velk::applets {

// How long the Y window of a mode is: the image height, as long as the design
// can count (the input or the camera ends the image), or the height that the
// asynchronous multi-buffer mode keeps of its own.
enum class WindowLength : std::uint8_t { Height, Unlimited, AsyncHeight };

// One image trigger mode and what it writes.
struct ImageTriggerModeRow {
    std::int32_t mode;
    std::uint32_t cameraFvalMode;    // 1: the camera's FVAL is ignored
    std::uint32_t fvalSelectSource;  // 1: images are cut at the camera's FVAL
    std::uint32_t triggerCode;       // 0 free, 1 edge, 2 gate
    std::uint32_t maxGatedHeight;    // 1: a gate may run past the image height
    bool inputsWritable;             // the trigger input's parameters mean something
    WindowLength window;
};

// The modes of the line-scan image trigger.
extern const ImageTriggerModeRow kLineImageTriggerModes[6];

// The Y window: written by the mode, the image height and the Y offset.
struct ImageWindowConfig {
    std::int32_t heightId;       // FG_HEIGHT
    std::int32_t yOffsetId;      // FG_YOFFSET
    std::int32_t modeId;         // FG_IMGTRIGGERMODE
    std::int32_t asyncHeightId;  // FG_IMGTRIGGER_ASYNC_HEIGHT
    std::span<const ImageTriggerModeRow> modes;
    std::uint32_t unlimitedLength;
    PerCamera yOffset;
    PerCamera yLength;
    PerCamera imageHeight;
};

// Writes the window of `mode` for `offset` and `height` (the Y offset is
// cleared first, so that the window never reaches past the design's count
// while it is moved) and the image height. A mode the configuration does not
// know is refused with ErrOutOfRange before anything is written; a failing
// write is thrown and the writes after it are not made.
void programImageHeight(AppletBase& applet, int process, const ImageWindowConfig& config, std::int32_t offset,
                        std::int32_t height, std::int32_t mode);

struct ImageTriggerModeConfig {
    const ImageWindowConfig* window;
    PerCamera cameraFvalMode;
    PerCamera fvalSelectSource;
    PerCamera triggerMode;
    PerCamera maxGatedHeight;
    // The trigger input's parameters (source, polarity, gate delay,
    // debouncing), read only in the modes that do not use the input.
    std::span<const std::int32_t> inputIds;
};

// FG_IMGTRIGGERMODE: switches the access of the input parameters and of the
// asynchronous height, writes the mode and programs the window from the
// stored height and offset.
class ImageTriggerMode final : public ParameterHandler {
public:
    explicit constexpr ImageTriggerMode(const ImageTriggerModeConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const ImageTriggerModeConfig* config_;
};

// FG_IMGTRIGGER_ASYNC_HEIGHT: 1 to the window's unlimited length. Kept in any
// mode, written to the window only in the mode that uses it.
class AsyncImageHeight final : public ParameterHandler {
public:
    explicit constexpr AsyncImageHeight(const ImageWindowConfig* window) : window_(window) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const ImageWindowConfig* window_;
};

// The Y window of each camera of a layout, which the geometry's height and Y
// offset setters reach too: a window as long as the design counts
// (16,777,216 lines) in the modes the input or the camera ends.
template <const ProcessLayout& kLayout>
inline constexpr ImageWindowConfig kImageWindowOf{
    .heightId = sdk::FG_HEIGHT,
    .yOffsetId = sdk::FG_YOFFSET,
    .modeId = sdk::FG_IMGTRIGGERMODE,
    .asyncHeightId = sdk::FG_IMGTRIGGER_ASYNC_HEIGHT,
    .modes = kLineImageTriggerModes,
    .unlimitedLength = 0x1000000,
    .yOffset = cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_YOffset"),
    .yLength = cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_YLength"),
    .imageHeight = cameraSlots(kLayout, "Device1_Process{cam}_ImageHeight_ImageHeight"),
};

namespace image_trigger_detail {
std::int64_t windowLimit(AppletBase& applet, int process, const LineGeometryConfig& config, LineGeometryField field);
bool windowFits(AppletBase& applet, int process, const LineGeometryConfig& config);
void writeWindowRows(AppletBase& applet, int process, const LineGeometryConfig& config,
                     const ImageWindowConfig& window, LineGeometryField field, std::int32_t value);
template <const ProcessLayout& kLayout>
void writeWindowRowsOf(AppletBase& applet, int process, const LineGeometryConfig& config, LineGeometryField field,
                       std::int32_t value) {
    writeWindowRows(applet, process, config, kImageWindowOf<kLayout>, field, value);
}
}  // namespace image_trigger_detail

// A line camera's rows: each of height and Y offset up to the limit, both
// programmed into the image trigger's window of the camera.
template <const ProcessLayout& kLayout>
inline constexpr VerticalPlacement kImageTriggerWindow{
    &image_trigger_detail::windowLimit, &image_trigger_detail::windowFits,
    &image_trigger_detail::writeWindowRowsOf<kLayout>, false};

// The camera type, tap geometry and region of interest of every line camera
// of a layout, its rows in the image trigger's window.
template <const AppletShape& kShape, const ProcessLayout& kLayout, const LineGeometryConstants& kConstants>
using LineGeometryBinding = PlacedLineGeometryBinding<kShape, kLayout, kConstants, kImageTriggerWindow<kLayout>>;

// The trigger input's parameters, which the modes without an input make read only.
inline constexpr std::int32_t kImageTriggerInputIds[] = {
    sdk::FG_IMGTRIGGERINSRC, sdk::FG_IMGTRIGGERINPOLARITY, sdk::FG_IMGTRIGGERGATEDELAY, sdk::FG_IMGTRIGGERDEBOUNCING};

// What an applet's image trigger, flash and software trigger have of their
// own: the enumerations of its tree and its limits.
struct ImageTriggerConstants {
    const EnumTable* onOff;
    const EnumTable* sources;  // the inputs, then the software trigger
    const EnumTable* inputPolarities;
    const EnumTable* outputPolarities;  // flash and software trigger level
    const EnumTable* apply;             // software trigger pulse
    TimeRange debouncing;
    std::uint32_t maxGateDelay;   // lines
    std::uint32_t maxFlashDelay;  // lines
};

// The image trigger, flash and software trigger of each camera of a layout,
// all in the camera's trigger module.
template <const ProcessLayout& kLayout, const ImageTriggerConstants& kConstants>
class ImageTriggerBinding {
    static constexpr const ImageWindowConfig& kWindow = kImageWindowOf<kLayout>;
    static constexpr ImageTriggerModeConfig kModeConfig{
        .window = &kWindow,
        .cameraFvalMode = cameraSlots(kLayout, "Device1_Process{cam}_Camera_FvalMode"),
        .fvalSelectSource = cameraSlots(kLayout, "Device1_Process{cam}_Trigger_CameraFVALMode_SelectSource"),
        .triggerMode = cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ImgTriggerMode"),
        .maxGatedHeight = cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_MaxGatedHeight"),
        .inputIds = kImageTriggerInputIds,
    };
    // The general-purpose and front inputs select 0 to 11 with source code 2;
    // the software trigger (TRGINSOFTWARE) is code 4.
    static constexpr LineInputSource kSource{{
        .id = sdk::FG_IMGTRIGGERINSRC,
        .inputs = kConstants.sources,
        .sourceCode = 2,
        .source = cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ImgTrgInSource"),
        .select = cameraSlots(kLayout, "Device1_Process{cam}_Trigger_InputSignal_ImgTrgInSource_Input_Select"),
        .softwareSource = -1,
        .softwareCode = 4,
    }};

    static constexpr ImageTriggerMode kMode{&kModeConfig};
    static constexpr AsyncImageHeight kAsyncHeight{&kWindow};
    static constexpr EnumToCq kTriggerOn{sdk::FG_IMGTRIGGERON, kConstants.onOff,
                                         cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ImgTriggerEnable")};
    static constexpr EnumToCq kPolarity{sdk::FG_IMGTRIGGERINPOLARITY, kConstants.inputPolarities,
                                        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ImgTrgInPolarity")};
    static constexpr RangeToCq kGateDelay{sdk::FG_IMGTRIGGERGATEDELAY, 0, kConstants.maxGateDelay,
                                          cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ImgTrgDelay")};
    static constexpr RealRangeToCq kDebouncing{
        sdk::FG_IMGTRIGGERDEBOUNCING, kConstants.debouncing.minimum, kConstants.debouncing.maximum,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ImgTrgDebouncingTime")};
    static constexpr CqReading32 kBusy{cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ImgTrgIsBusy")};
    static constexpr EnumToCq kFlashOn{sdk::FG_FLASHON, kConstants.onOff,
                                       cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_FlashEnable")};
    static constexpr EnumToCq kFlashPolarity{sdk::FG_FLASH_POLARITY, kConstants.outputPolarities,
                                             cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_FlashPolarity"),
                                             Written::Inverted};
    static constexpr RangeToCq kFlashDelay{sdk::FG_STROBEPULSEDELAY, 0, kConstants.maxFlashDelay,
                                           cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_FlashDelay")};
    // Every pulse request writes 1 again; nothing waits for the trigger.
    static constexpr EnumToCq kSoftwarePulse{
        sdk::FG_SENDSOFTWARETRIGGER, kConstants.apply,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_SoftwareTrgPulse")};
    static constexpr EnumToCq kSoftwareLevel{
        sdk::FG_SETSOFTWARETRIGGER, kConstants.outputPolarities,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_SoftwareTrgInput")};

public:
    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_IMGTRIGGERMODE, &kMode},
        {sdk::FG_IMGTRIGGERON, &kTriggerOn},
        {sdk::FG_IMGTRIGGERINSRC, &kSource},
        {sdk::FG_IMGTRIGGERINPOLARITY, &kPolarity},
        {sdk::FG_IMGTRIGGERGATEDELAY, &kGateDelay},
        {sdk::FG_IMGTRIGGERDEBOUNCING, &kDebouncing},
        {sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, &kAsyncHeight},
        {sdk::FG_IMGTRIGGER_IS_BUSY, &kBusy},
        {sdk::FG_FLASHON, &kFlashOn},
        {sdk::FG_FLASH_POLARITY, &kFlashPolarity},
        {sdk::FG_STROBEPULSEDELAY, &kFlashDelay},
        {sdk::FG_SENDSOFTWARETRIGGER, &kSoftwarePulse},
        {sdk::FG_SETSOFTWARETRIGGER, &kSoftwareLevel},
    };
};

}  // namespace velk::applets
