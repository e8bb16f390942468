/*
 * Turns the eight image inputs of a process into the area-scan buffer's configuration and writes
 * it. decodeTapGeometry finds the row for the tap geometry and has configure compute every value
 * into a BufferConfiguration. No write is made until that computation has finished, so an unknown
 * geometry or an oversized value leaves the design untouched. The writes then go out in a fixed
 * order. TapGeometryParameter checks a new geometry against the configured rows and passes
 * guardedSet a callback that rebuilds the buffer from the inputs held in the shadow.
 */
#include "tap_geometry.h"

#include <cstring>
#include <limits>

namespace velk::applets {

namespace {

// Short names that keep each row of the geometry table on one line.
constexpr YReadout k1Y = YReadout::OneLine;
constexpr YReadout k2Y = YReadout::TwoLines;
constexpr YReadout k2YE = YReadout::TwoLinesConverging;

}  // namespace

// Rows in the order of the FG_TAPGEOMETRY enumeration. The resort pattern
// depends only on the X readout and on whether one or two lines arrive at
// once; E geometries read their second tap from the right, M geometries their
// first.
const AreaTapGeometry kAreaTapGeometries[20] = {
    {0x1100110, k1Y, 1, 1, true, {0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // 1X-1Y
    {0x1100210, k2Y, 2, 2, true, {0, 0, 0, 0}, {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15}},  // 1X-2Y
    {0x1100211, k2YE, 2, 2, true, {0, 0, 0, 0}, {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15}},  // 1X-2YE
    {0x1200110, k1Y, 1, 1, true, {0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // 1X2-1Y
    {0x1200211, k2YE, 2, 2, false, {0, 0, 0, 0}, {0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15}},  // 1X2-2YE
    {0x1300110, k1Y, 1, 1, true, {0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // 1X3-1Y
    {0x1400110, k1Y, 1, 1, true, {0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // 1X4-1Y
    {0x2100110, k1Y, 1, 2, false, {0, 0, 0, 0}, {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15}},  // 2X-1Y
    {0x2110110, k1Y, 1, 2, false, {0, 1, 0, 1}, {0, 2, 4, 6, 7, 5, 3, 1, 8, 10, 12, 14, 15, 13, 11, 9}},  // 2XE-1Y
    {0x2120110, k1Y, 1, 2, false, {1, 0, 1, 0}, {6, 4, 2, 0, 1, 3, 5, 7, 14, 12, 10, 8, 9, 11, 13, 15}},  // 2XM-1Y
    {0x2100210, k2Y, 2, 4, false, {0, 0, 0, 0}, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},  // 2X-2Y
    {0x2100211, k2YE, 2, 4, false, {0, 0, 0, 0}, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},  // 2X-2YE
    {0x2110210, k2Y, 2, 4, false, {0, 1, 0, 1}, {0, 4, 8, 12, 13, 9, 5, 1, 2, 6, 10, 14, 15, 11, 7, 3}},  // 2XE-2Y
    {0x2110211, k2YE, 2, 4, false, {0, 1, 0, 1}, {0, 4, 8, 12, 13, 9, 5, 1, 2, 6, 10, 14, 15, 11, 7, 3}},  // 2XE-2YE
    {0x2120210, k2Y, 2, 4, false, {1, 0, 1, 0}, {12, 8, 4, 0, 1, 5, 9, 13, 14, 10, 6, 2, 3, 7, 11, 15}},  // 2XM-2Y
    {0x2120211, k2YE, 2, 4, false, {1, 0, 1, 0}, {12, 8, 4, 0, 1, 5, 9, 13, 14, 10, 6, 2, 3, 7, 11, 15}},  // 2XM-2YE
    {0x2200110, k1Y, 1, 2, false, {0, 0, 0, 0}, {0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15}},  // 2X2-1Y
    {0x2210110, k1Y, 1, 2, false, {0, 1, 0, 1}, {0, 1, 4, 5, 7, 6, 3, 2, 8, 9, 12, 13, 15, 14, 11, 10}},  // 2X2E-1Y
    {0x2220110, k1Y, 1, 2, false, {1, 0, 1, 0}, {5, 4, 1, 0, 2, 3, 6, 7, 13, 12, 9, 8, 10, 11, 14, 15}},  // 2X2M-1Y
    {0x4100110, k1Y, 1, 4, false, {0, 0, 0, 0}, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},  // 4X-1Y
};

std::uint32_t narrowToField(std::uint64_t value) {
    if (value > std::numeric_limits<std::uint32_t>::max()) throw std::int32_t{ErrOutOfRange};
    return static_cast<std::uint32_t>(value);
}

// Rounds up to a multiple of 4: 13 gives 16, and 12 stays 12.
std::uint64_t roundUpTo4(std::uint64_t value) { return value % 4 == 0 ? value : 4 * (value / 4) + 4; }

// The block only points at the caller's entries, so they must stay alive until writeCq returns.
void writeFieldTable(AppletBase& applet, Twin target, int process, std::int32_t elementType, void* entries,
                     std::uint32_t count) {
    FieldAccessBlock block{};
    block.valueType = elementType;
    block.firstIndex = 0;
    block.count = count;
    block.values = entries;
    writeCq(applet, target.of(process), process, &block, FG_VALUE_TYPE_FIELD_BLOCK);
}

namespace {

// Linear search that returns the first row with a matching value, or nullptr for a geometry the
// applet does not list.
const AreaTapGeometry* findGeometry(std::span<const AreaTapGeometry> geometries, std::uint32_t value) {
    for (const AreaTapGeometry& geometry : geometries) {
        if (static_cast<std::uint32_t>(geometry.value) == value) return &geometry;
    }
    return nullptr;
}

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
    // Identity order and +1 steps are the defaults. Slots beyond lines × tapsPerLine keep them,
    // and a vantage point outside 0–3 leaves the whole tap order as identity.
    std::int32_t tapOrder[kAreaTapSlots] = {0, 1, 2, 3};
    std::int32_t mirror[kAreaTapSlots] = {};
    std::int32_t startLine[2] = {};
    std::int32_t stepLine[2] = {1, 1};
    std::uint32_t resort[kAreaResortSelects] = {};
};

// Pure computation that writes nothing; narrowToField may throw ErrOutOfRange from inside it.
BufferConfiguration configure(const AreaTapGeometry& row, const ImageGeometry& g) {
    BufferConfiguration c;
    const std::uint32_t lines = row.lines;
    const std::uint32_t taps = row.taps;
    const bool right = mirrorsHorizontally(g.vantagePoint);
    const bool bottom = mirrorsVertically(g.vantagePoint);
    const std::uint32_t sensorHeight = g.sensorHeight;

    // Vertical set-up: where each delivered line goes in the frame.
    std::uint32_t halfHeight = sensorHeight;
    std::uint32_t start[2] = {0, 0};
    switch (row.yReadout) {
    case YReadout::OneLine:
        c.operationMode = 1;
        // Read from the top, a one-line buffer only needs the lines down to the region's bottom
        // edge: yOffset 100 and height 200 give 300. Read from the bottom, it needs every sensor
        // line.
        c.frameHeight = bottom ? sensorHeight : narrowToField(std::uint64_t{g.yOffset} + g.height);
        break;
    case YReadout::TwoLines:
        start[1] = sensorHeight / 2;
        c.operationMode = 0;
        c.frameHeight = sensorHeight;
        halfHeight = sensorHeight / 2;
        break;
    case YReadout::TwoLinesConverging:
        // The second stream starts at the last line (1023 of 1024) and moves upward.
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
    c.sorterWidth = narrowToField(taps * roundUpTo4(tapWidth));
    c.lineLength = narrowToField(tapsPerLine * tapWidth);
    c.tapCount = taps;
    c.lines = lines;
    c.translateVantagePoint = right ? 1 : 0;

    // Tap order and mirror flags.
    for (std::size_t k = 0; k < kAreaTapSlots; ++k) c.mirror[k] = row.mirror[k];
    // Vantage point 1 reverses the taps within each line and toggles their mirror flags. Point 2
    // swaps the line groups, and point 3 does both. With 2 lines of 2 taps at point 3, the tap
    // order becomes {3, 2, 1, 0} and slots 2 and 3 toggle their mirror flags.
    for (std::uint32_t i = 0; i < lines; ++i) {
        for (std::uint32_t j = 0; j < tapsPerLine; ++j) {
            const std::uint32_t k = i * tapsPerLine + j;
            const std::uint32_t flipped = (lines - 1 - i) * tapsPerLine + j;
            const auto reversed = static_cast<std::int32_t>((i + 1) * tapsPerLine - 1 - j);
            switch (g.vantagePoint) {
            case 0:
                c.tapOrder[k] = static_cast<std::int32_t>(k);
                break;
            case 1:
                c.tapOrder[k] = reversed;
                c.mirror[k] ^= 1;
                break;
            case 2:
                c.tapOrder[flipped] = static_cast<std::int32_t>(k);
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
        // Each stream now starts at its own last line and steps backward. For 2Y with height 1024,
        // start {0, 512} becomes {511, 1023} and the step is −1. Both steps are still +1 at this
        // point, so the cast is exact.
        for (std::uint32_t k = 0; k < lines; ++k) {
            start[k] += (halfHeight - 1) * static_cast<std::uint32_t>(c.stepLine[k]);
            c.stepLine[k] = -c.stepLine[k];
        }
        // Operation mode 1 is therefore left only for a one-line readout seen from the top.
        c.operationMode = 0;
    }
    for (std::size_t k = 0; k < 2; ++k) c.startLine[k] = static_cast<std::int32_t>(start[k]);

    // A right-hand vantage point reverses each group of four resort selects, so {0, 2, 4, 6}
    // becomes {6, 4, 2, 0}.
    for (std::size_t group = 0; group < kAreaResortSelects; group += 4) {
        for (std::size_t r = 0; r < 4; ++r) c.resort[group + r] = row.resort[right ? group + 3 - r : group + r];
    }

    // Vertical cut, kept inside the frame when the buffer runs in mode 0.
    c.yLength = g.height;
    c.yOffset = g.yOffset;
    // The region is cut to the frame. With frame height 1024, yOffset 900 and height 200, yLength
    // becomes 124. With yOffset 1100 nothing is left, so a single line at 1023 is kept.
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
    // Each shadow value is reinterpreted as unsigned, so a negative one becomes large. The
    // initializer follows ImageGeometry's field order (x before y), not the order of
    // ImageGeometryIds.
    const auto value = [&](std::int32_t id) { return static_cast<std::uint32_t>(shadowInt32(applet, process, id)); };
    return ImageGeometry{value(ids.tapGeometry), value(ids.sensorWidth), value(ids.sensorHeight),
                         value(ids.vantagePoint), value(ids.xOffset),     value(ids.width),
                         value(ids.yOffset),      value(ids.height)};
}

void decodeTapGeometry(AppletBase& applet, int process, const AreaTapGeometryConfig& config,
                       const ImageGeometry& geometry) {
    // Refused before configure runs, so nothing is written.
    const AreaTapGeometry* row = findGeometry(config.geometries, geometry.tapGeometry);
    if (row == nullptr) throw std::int32_t{ErrOutOfRange};
    BufferConfiguration c = configure(*row, geometry);

    const AreaTapGeometrySlots& s = config.slots;
    const auto write = [&](Twin target, std::uint32_t value) { writeCq32(applet, target.of(process), process, value); };
    write(s.sorterSensorWidth, c.sorterWidth);
    write(s.translateVantagePoint, c.translateVantagePoint);
    write(s.tapWidth, c.tapWidth);
    write(s.tapCount, c.tapCount);
    write(s.lineTaps, c.lines);
    // The buffer takes the new frame in operation mode 1, then the mode it runs in.
    write(s.operationMode, 1);
    write(s.yLength, c.yLength);
    write(s.yOffset, c.yOffset);
    write(s.inputFrameHeight, c.frameHeight);
    write(s.operationMode, c.operationMode);
    write(s.lineLength, c.lineLength);
    // startLine is sent as UINT32, while stepLine is sent as INT32 because it may hold −1.
    writeFieldTable(applet, s.tapOrder, process, FG_VALUE_TYPE_UINT32, c.tapOrder, kAreaTapSlots);
    writeFieldTable(applet, s.referenceTapMirror, process, FG_VALUE_TYPE_UINT32, c.mirror, kAreaTapSlots);
    writeFieldTable(applet, s.startLine, process, FG_VALUE_TYPE_UINT32, c.startLine, 2);
    writeFieldTable(applet, s.stepLine, process, FG_VALUE_TYPE_INT32, c.stepLine, 2);
    // The resort selects go out last, one write each.
    for (std::size_t i = 0; i < kAreaResortSelects; ++i) write(s.resortSelects[i], c.resort[i]);
}

void TapGeometryParameter::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // The value is checked against the applet's rows before guardedSet runs.
    if (findGeometry(config_->geometries, static_cast<std::uint32_t>(value.int32)) == nullptr) {
        return refuseValue(throwFlag);
    }
    // The callback re-reads all eight inputs, the tap geometry included, from the shadow rather
    // than using value directly.
    guardedSet(shadowInt32(applet, process, config_->ids.tapGeometry), value.int32, throwFlag, [&] {
        decodeTapGeometry(applet, process, *config_, readImageGeometry(applet, process, config_->ids));
    });
}

void TapGeometryParameter::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // The answer comes from the shadow, not from the design.
    const std::int32_t answer = shadowInt32(applet, process, config_->ids.tapGeometry);
    std::memcpy(value, &answer, sizeof answer);
}

}  // namespace velk::applets
