// The image buffer of an area-scan camera process: the taps a camera delivers
// in parallel are sorted back into a raster, mirrored to the vantage point the
// application asks for and cut to the region of interest in the buffer's DRAM.
// The whole buffer configuration is derived from eight values (tap geometry,
// sensor size, vantage point, region) and rewritten in full whenever one of
// them changes. Line-scan applets sort their taps differently and have a
// decoder of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "cq_access.h"
#include "parameter_table.h"

namespace velk::applets {

inline constexpr std::size_t kAreaTapSlots = 4;       // tap order and mirror entries
inline constexpr std::size_t kAreaResortSelects = 16;  // parallel-resort selects

// How the camera delivers its lines: one line at a time (1Y), two lines from
// the top and the middle (2Y), or two lines from the top and the bottom
// towards each other (2YE).
enum class YReadout : std::uint8_t { OneLine, TwoLines, TwoLinesConverging };

// One tap geometry constant and the sorter configuration it stands for.
struct AreaTapGeometry {
    std::int32_t value;
    YReadout yReadout;
    std::uint8_t lines;  // lines delivered at once (L)
    std::uint8_t taps;   // total tap count (M)
    bool singleTap;      // the horizontal extent is the region, not the sensor, unless mirrored
    std::uint8_t mirror[kAreaTapSlots];
    std::uint8_t resort[kAreaResortSelects];
};

// The 20 geometries of the area-scan image buffer.
extern const AreaTapGeometry kAreaTapGeometries[20];

// The image buffer's CQ parameters of one applet.
struct AreaTapGeometrySlots {
    Twin sorterSensorWidth;
    Twin translateVantagePoint;
    Twin tapWidth;
    Twin tapCount;
    Twin lineTaps;
    Twin operationMode;
    Twin yLength;
    Twin yOffset;
    Twin inputFrameHeight;
    Twin lineLength;
    Twin tapOrder;            // table of kAreaTapSlots entries
    Twin referenceTapMirror;  // table of kAreaTapSlots entries
    Twin startLine;           // table of 2 entries
    Twin stepLine;            // table of 2 signed entries
    Twin resortSelects[kAreaResortSelects];
};

// The SDK ids of the eight inputs, each kept in its process's shadow.
struct ImageGeometryIds {
    std::int32_t tapGeometry;
    std::int32_t sensorWidth;
    std::int32_t sensorHeight;
    std::int32_t vantagePoint;
    std::int32_t width;
    std::int32_t height;
    std::int32_t xOffset;
    std::int32_t yOffset;
};

struct AreaTapGeometryConfig {
    AreaTapGeometrySlots slots;
    ImageGeometryIds ids;
    // The geometries the applet's design supports; FG_TAPGEOMETRY accepts these.
    std::span<const AreaTapGeometry> geometries;
};

// The eight inputs as they stand in a process's shadow.
struct ImageGeometry {
    std::uint32_t tapGeometry;
    std::uint32_t sensorWidth;
    std::uint32_t sensorHeight;
    std::uint32_t vantagePoint;
    std::uint32_t xOffset;
    std::uint32_t width;
    std::uint32_t yOffset;
    std::uint32_t height;
};

ImageGeometry readImageGeometry(AppletBase& applet, int process, const ImageGeometryIds& ids);

// A vantage point whose first pixel is at the right (1, 3) or whose first line
// is at the bottom (2, 3).
constexpr bool mirrorsHorizontally(std::uint32_t vantagePoint) { return vantagePoint == 1 || vantagePoint == 3; }
constexpr bool mirrorsVertically(std::uint32_t vantagePoint) { return vantagePoint == 2 || vantagePoint == 3; }

// Shared with the line-scan decoder.
// A value computed wide that a 32-bit design field must hold: one that does
// not fit (only reachable with shadows a configuration load stored unchecked)
// is refused with ErrOutOfRange rather than written cut to its low bits.
std::uint32_t narrowToField(std::uint64_t value);
std::uint64_t roundUpTo4(std::uint64_t value);
// Writes `count` entries of `elementType` from index 0 of a table parameter.
void writeFieldTable(AppletBase& applet, Twin target, int process, std::int32_t elementType, void* entries,
                     std::uint32_t count);

// Computes and writes the image-buffer configuration of a process. A tap
// geometry the configuration does not know, or a value the design fields
// cannot hold, is refused with ErrOutOfRange before anything is written; the
// first failing write is thrown and the writes after it are not made.
void decodeTapGeometry(AppletBase& applet, int process, const AreaTapGeometryConfig& config,
                       const ImageGeometry& geometry);

// FG_TAPGEOMETRY: one of the configuration's geometries; the buffer is rebuilt
// with the other seven inputs from the shadow.
class TapGeometryParameter final : public ParameterHandler {
public:
    explicit constexpr TapGeometryParameter(const AreaTapGeometryConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const AreaTapGeometryConfig* config_;
};

}  // namespace velk::applets
