// The image trigger of a line-scan camera process: how the continuous stream
// of lines is cut into images (free run, asynchronous trigger, gated, the
// multi-buffer variants and the camera's own frame valid), the Y window that
// the mode and the image height give, which trigger-input parameters the
// parameter-info tree offers as writable in a mode, the trigger source with
// the software trigger among its inputs and the debouncing time. An applet
// binds these classes to its own slots and SDK ids; plain values (enable
// switches, polarities, gate and flash delays, software pulse and level, busy
// flag, debouncing time) use the simple parameters.
#pragma once

#include <cstdint>
#include <span>

#include "cq_access.h"
#include "info_tree.h"
#include "line_trigger.h"
#include "parameter_table.h"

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
    Twin yOffset;
    Twin yLength;
    Twin imageHeight;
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
    Twin cameraFvalMode;
    Twin fvalSelectSource;
    Twin triggerMode;
    Twin maxGatedHeight;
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

}  // namespace velk::applets
