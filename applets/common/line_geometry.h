// The camera format and image geometry of a line-scan camera process: the
// tap-geometry sorter that puts the pixels of a multi-tap line back into line
// order and mirrors them for a right-to-left readout, the sensor width, the
// readout direction and the region of interest with its image-buffer writes,
// the Y window that the image trigger owns, and the maxima of the
// parameter-info tree kept in step with the current values. Area-scan applets
// sort their taps in two dimensions and have a decoder of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "cq_access.h"
#include "image_trigger.h"
#include "parameter_table.h"

namespace velk::applets {

inline constexpr std::size_t kLineTapSlots = 4;        // tap order and mirror entries
inline constexpr std::size_t kLineResortSelects = 16;  // parallel-resort selects

// One tap geometry constant and the sorter configuration it stands for.
struct LineTapGeometry {
    std::int32_t value;
    std::uint8_t zones;      // taps that carry pixel data
    std::uint8_t taps;       // tap count written, dummy taps included
    std::uint8_t dummyTaps;
    bool singleZone;         // the line ends with the region, not the sensor, unless read from the right
    std::uint8_t mirror[kLineTapSlots];
    // The selects of the 16 resort multiplexers, one nibble each, the first
    // in the most significant nibble.
    std::uint64_t resortWord;
};

// The 12 geometries of the line-scan sorter.
extern const LineTapGeometry kLineTapGeometries[12];

// The sorter's CQ parameters of one applet.
struct LineTapGeometrySlots {
    Twin sorterSensorWidth;
    Twin translateVantagePoint;
    Twin tapWidth;
    Twin tapCount;
    Twin dummyTaps;
    Twin tapOrder;            // table of kLineTapSlots entries
    Twin referenceTapMirror;  // table of kLineTapSlots entries
    Twin resortSelects[kLineResortSelects];
};

// The SDK ids of the inputs, each kept in its process's shadow.
struct LineGeometryIds {
    std::int32_t tapGeometry;
    std::int32_t sensorWidth;
    std::int32_t vantagePoint;
    std::int32_t width;
    std::int32_t height;
    std::int32_t xOffset;
    std::int32_t yOffset;
};

struct LineGeometryLimits {
    std::uint32_t maxLine;    // longest line the design accepts: sensor width and region from the left
    std::uint32_t maxHeight;  // height and Y offset
    std::uint32_t minSensorWidth;
    std::uint32_t minWidth;
    std::uint32_t minHeight;
    std::uint32_t xAlignment;  // FG_WIDTH and FG_XOFFSET are multiples of it (else ErrAlignment)
};

// The vantage points of a line: read from the left, or from the right.
inline constexpr std::uint32_t kTopLeft = 0;
inline constexpr std::uint32_t kTopRight = 1;

struct LineGeometryConfig {
    LineTapGeometrySlots sorter;
    LineGeometryIds ids;
    // The geometries the applet's design supports; FG_TAPGEOMETRY accepts these.
    std::span<const LineTapGeometry> geometries;
    const EnumTable* vantagePoints;
    LineGeometryLimits limits;
    Twin xLength;
    Twin yLength;
    Twin xOffset;
    // The image trigger's window, which the height and the Y offset reach
    // the design through (the buffer has no Y offset of its own).
    const ImageWindowConfig* window;
};

// The inputs as they stand in a process's shadow.
struct LineGeometry {
    std::uint32_t tapGeometry;
    std::uint32_t sensorWidth;
    std::uint32_t vantagePoint;
    std::uint32_t xOffset;
    std::uint32_t width;
};

// Computes and writes the sorter configuration of a process. A tap geometry
// or a vantage point the configuration does not know, or a value the design
// fields cannot hold, is refused with ErrOutOfRange before anything is
// written; the first failing write is thrown and the writes after it are not
// made.
void decodeTapGeometry(AppletBase& applet, int process, const LineGeometryConfig& config, const LineGeometry& geometry);

enum class LineGeometryField : std::uint8_t { TapGeometry, SensorWidth, VantagePoint, Width, Height, XOffset, YOffset };

// Refreshes the tree maximum of FG_SENSORWIDTH, for the camera type's setter.
// Never fails.
void updateSensorWidthMaximum(AppletBase& applet, int process, const LineGeometryConfig& config);

// One of the seven parameters; answered from the shadow.
class LineGeometryParameter final : public ParameterHandler {
public:
    constexpr LineGeometryParameter(const LineGeometryConfig* config, LineGeometryField field)
        : config_(config), field_(field) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LineGeometryConfig* config_;
    LineGeometryField field_;
};

}  // namespace velk::applets
