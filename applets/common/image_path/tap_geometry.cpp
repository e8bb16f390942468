/*
 * Turns the eight image-geometry inputs of a process into the image buffer's register values and
 * writes them. decodeTapGeometry looks up the tap geometry row. It then has configure compute
 * every value into a BufferConfiguration without touching the design, and writes those values in a
 * fixed order. A value configure refuses is thrown before the first write. TapGeometryParameter
 * screens a new FG_TAPGEOMETRY value against the same table and, through guardedSet, reruns the
 * decode with the other inputs read from the shadow.
 */
#include "image_path/tap_geometry.h"

#include <cstring>

namespace velk::applets {

namespace {

// Everything decodeTapGeometry writes, in the form it is written.
struct BufferConfiguration {
    std::uint32_t sorterWidth = 0;
    std::uint32_t translateVantagePoint = 0;
    std::uint32_t tapWidth = 0;
    std::uint32_t tapCount = 0;
    std::uint32_t lines = 0;
    std::uint32_t operationMode = 0;
    std::uint32_t yLength = 0;
    std::uint32_t yOffset = 0;
    std::uint32_t frameHeight = 0;
    std::uint32_t lineLength = 0;
    std::uint32_t tapOrder[kMaxTapSlots] = {};
    std::uint32_t mirror[kMaxTapSlots] = {};
    std::int32_t startLine[2] = {};
    std::int32_t stepLine[2] = {1, 1};
    std::uint32_t resort[kMaxResortSelects] = {};
};

// Reads only its arguments and returns the values; narrowToField and sorterLineWidth throw
// ErrOutOfRange when a value computed wide does not fit 32 bits.
BufferConfiguration configure(const AreaTapGeometry& row, const AreaTapGeometryConfig& config, const ImageGeometry& g) {
    const TapSorterShape& shape = config.shape;
    BufferConfiguration c;
    const std::uint32_t lines = row.lines;
    const std::uint32_t taps = row.taps;
    const bool right = mirrorsHorizontally(g.vantagePoint);
    const bool bottom = mirrorsVertically(g.vantagePoint);
    const std::uint32_t sensorHeight = g.sensorHeight;

    // Vertical set-up: where each delivered line goes in the frame.
    std::uint32_t halfHeight = sensorHeight;
    // The first frame line each delivered line is stored at; it stays unsigned while it is
    // adjusted and is copied into startLine at the end.
    std::uint32_t start[2] = {0, 0};
    switch (row.yReadout) {
    case YReadout::OneLine:
        c.operationMode = 1;
        // Read from the top, the frame ends at the region's bottom edge (yOffset 100, height 400
        // gives 500); read from the bottom, the whole sensor height is needed.
        c.frameHeight = bottom ? sensorHeight : narrowToField(std::uint64_t{g.yOffset} + g.height);
        break;
    case YReadout::TwoLines:
        // The second line starts halfway down, and each line covers halfHeight rows; sensorHeight
        // 1000 gives starts 0 and 500.
        start[1] = sensorHeight / 2;
        c.operationMode = 0;
        c.frameHeight = sensorHeight;
        halfHeight = sensorHeight / 2;
        break;
    case YReadout::TwoLinesConverging:
        // The second line starts at the last row and walks up; halfHeight stays the full height
        // because the mirror below skips this readout.
        start[1] = sensorHeight - 1;
        c.stepLine[1] = -1;
        c.operationMode = 0;
        c.frameHeight = sensorHeight;
        break;
    }

    // Horizontal extent: a single-tap camera read from the left needs only
    // the columns up to the region's right edge.
    const std::uint64_t extent =
        row.singleTap && !right ? std::uint64_t{g.xOffset} + g.width : std::uint64_t{g.sensorWidth};
    const std::uint64_t tapWidth = (extent / taps) * lines;
    const std::uint32_t tapsPerLine = taps / lines;
    c.tapWidth = narrowToField(tapWidth);
    c.sorterWidth = sorterLineWidth(shape, tapWidth, taps);
    c.lineLength = narrowToField(tapsPerLine * tapWidth);
    c.tapCount = taps;
    c.lines = lines;
    c.translateVantagePoint = right ? 1 : 0;

    // Tap order and mirror flags.
    startTapTables(c.tapOrder, c.mirror, row.mirror);
    for (std::uint32_t i = 0; i < lines; ++i) {
        for (std::uint32_t j = 0; j < tapsPerLine; ++j) {
            const std::uint32_t k = i * tapsPerLine + j;
            const std::uint32_t flipped = (lines - 1 - i) * tapsPerLine + j;
            const std::uint32_t reversed = (i + 1) * tapsPerLine - 1 - j;
            switch (g.vantagePoint) {
            case 0:
                c.tapOrder[k] = k;
                break;
            case 1:
                c.tapOrder[k] = reversed;
                c.mirror[k] ^= 1;
                break;
            case 2:
                c.tapOrder[flipped] = k;
                break;
            case 3:
                c.tapOrder[flipped] = reversed;
                c.mirror[flipped] ^= 1;
                break;
            default:
                break;
            }
        }
    }

    // Vertical mirror by line addressing; a converging readout is mirrored by
    // its tap order alone.
    if (bottom && row.yReadout != YReadout::TwoLinesConverging) {
        // Each line starts at its last row and steps backwards: one line on a 1000-row sensor
        // gives start 999 and step -1, while 2Y gives starts 499 and 999, both stepping -1. Mode 0
        // also enables the vertical cut below.
        for (std::uint32_t k = 0; k < lines; ++k) {
            start[k] += (halfHeight - 1) * static_cast<std::uint32_t>(c.stepLine[k]);
            c.stepLine[k] = -c.stepLine[k];
        }
        c.operationMode = 0;
    }
    for (std::size_t k = 0; k < 2; ++k) c.startLine[k] = static_cast<std::int32_t>(start[k]);

    const bool resortFromRight = right && config.resortFollowsVantage;
    // Read from the right, each group of four multiplexers takes its pattern entries in reverse,
    // so select 0 takes entry 3 and select 5 takes entry 6.
    for (std::size_t i = 0; i < shape.resortSelects; ++i) c.resort[i] = row.resort[resortSource(i, resortFromRight)];

    // Vertical cut, kept inside the frame when the buffer runs in mode 0.
    c.yLength = g.height;
    c.yOffset = g.yOffset;
    // In mode 1, frameHeight is yOffset + height, so it is never exceeded. With frameHeight 1000,
    // yOffset 900 and height 200, yLength becomes 100; with yOffset 1200 no rows remain, so the
    // cut falls back to the last row with length 1.
    if (std::uint64_t{g.yOffset} + g.height > c.frameHeight && c.operationMode == 0) {
        const std::int64_t remaining = std::int64_t{c.frameHeight} - std::int64_t{g.yOffset};
        if (remaining >= 1) {
            c.yLength = static_cast<std::uint32_t>(remaining);
        } else {
            c.yLength = 1;
            c.yOffset = c.frameHeight - 1;
        }
    }
    return c;
}

}  // namespace

ImageGeometry readImageGeometry(AppletBase& applet, int process, const ImageGeometryIds& ids) {
    // Shadow values are reinterpreted as unsigned, so a negative int32 becomes a large value; the
    // initializer follows ImageGeometry's field order, which differs from the order in
    // ImageGeometryIds.
    const auto value = [&](std::int32_t id) { return static_cast<std::uint32_t>(shadowInt32(applet, process, id)); };
    return ImageGeometry{value(ids.tapGeometry), value(ids.sensorWidth), value(ids.sensorHeight),
                         value(ids.vantagePoint), value(ids.xOffset),     value(ids.width),
                         value(ids.yOffset),      value(ids.height)};
}

void decodeTapGeometry(AppletBase& applet, int process, const AreaTapGeometryConfig& config,
                       const ImageGeometry& geometry) {
    // Checked here so an unknown geometry is refused before configure runs or anything is written.
    const AreaTapGeometry* row = findTapGeometry(config.geometries, geometry.tapGeometry);
    if (row == nullptr) throw std::int32_t{ErrOutOfRange};
    BufferConfiguration c = configure(*row, config, geometry);

    const AreaTapGeometrySlots& s = config.slots;
    const auto write = [&](PerCamera target, std::uint32_t value) {
        writeCq32(applet, target.of(process), process, value);
    };
    write(s.sorter.sensorWidth, c.sorterWidth);
    write(s.sorter.translateVantagePoint, c.translateVantagePoint);
    write(s.sorter.tapWidth, c.tapWidth);
    write(s.sorter.tapCount, c.tapCount);
    write(s.lineTaps, c.lines);
    // The buffer takes the new frame in operation mode 1, then the mode it runs in.
    write(s.operationMode, 1);
    write(s.yLength, c.yLength);
    write(s.yOffset, c.yOffset);
    write(s.inputFrameHeight, c.frameHeight);
    write(s.operationMode, c.operationMode);
    write(s.lineLength, c.lineLength);
    // The table writes send the shape's tapSlots entries, including preset entries beyond the
    // geometry's taps.
    writeTapTables(applet, process, s.sorter, config.shape, c.tapOrder, c.mirror);
    writeFieldTable(applet, s.startLine, process, FG_VALUE_TYPE_UINT32, c.startLine, 2);
    writeFieldTable(applet, s.stepLine, process, FG_VALUE_TYPE_INT32, c.stepLine, 2);
    writeResortSelects(applet, process, s.sorter, config.shape, c.resort);
}

void TapGeometryParameter::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // Refused before guardedSet is reached, so an unknown value neither touches the shadow here
    // nor triggers a decode.
    if (findTapGeometry(config_->geometries, static_cast<std::uint32_t>(value.int32)) == nullptr) {
        return refuseValue(throwFlag);
    }
    guardedSet(shadowInt32(applet, process, config_->ids.tapGeometry), value.int32, throwFlag, [&] {
        // The decode reads tapGeometry back from the shadow along with the other seven inputs, so
        // it works on whatever the shadow holds when the callback runs.
        decodeTapGeometry(applet, process, *config_, readImageGeometry(applet, process, config_->ids));
    });
}

void TapGeometryParameter::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::int32_t answer = shadowInt32(applet, process, config_->ids.tapGeometry);
    // memcpy writes into the caller's untyped buffer without assuming int32 alignment.
    std::memcpy(value, &answer, sizeof answer);
}

}  // namespace velk::applets
