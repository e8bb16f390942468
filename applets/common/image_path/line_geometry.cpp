/*
 * Validates and applies writes to a line camera's geometry fields: tap geometry, sensor width,
 * vantage point, width, height and the two offsets. LineGeometryParameter::set first checks the
 * new value against the limits and the other fields' current shadows, then stores it through
 * guardedSet, whose action re-checks the whole region with the stored value, programs the tap
 * sorter, recomputes the Bayer phase and writes the image window. Vertical limits, fits and writes
 * go through config.vertical, which lets the same code serve line cameras and buffered area
 * frames. Only after an accepted change does refreshMaxima recompute the tree maxima of the fields
 * the change affects.
 */
#include "image_path/line_geometry.h"

#include <algorithm>

namespace velk::applets {

namespace {

// The tree maxima a setter refreshes after an accepted change.
enum Maximum : std::uint8_t {
    // Each maximum is one bit, so a set of them is a mask. kRefreshedMaxima is indexed by the
    // field's enum value, so its rows must stay in LineGeometryField order. Its 0x1f is all five
    // bits: a vantage point change refreshes every maximum.
    kSensorWidthMaximum = 1 << 0,
    kWidthMaximum = 1 << 1,
    kHeightMaximum = 1 << 2,
    kXOffsetMaximum = 1 << 3,
    kYOffsetMaximum = 1 << 4,
};

// By LineGeometryField.
constexpr std::uint8_t kRefreshedMaxima[] = {
    0,                                                                          // tap geometry
    kWidthMaximum | kHeightMaximum | kXOffsetMaximum | kYOffsetMaximum,         // sensor width
    0x1f,                                                                       // vantage point
    kSensorWidthMaximum | kHeightMaximum | kXOffsetMaximum | kYOffsetMaximum,   // width
    kYOffsetMaximum,                                                            // height
    kSensorWidthMaximum | kWidthMaximum,                                        // x offset
    kHeightMaximum,                                                             // y offset
};

// The return after the switch covers values outside the enumeration and falls back to the tap
// geometry id.
std::int32_t idOf(const LineGeometryIds& ids, LineGeometryField field) {
    switch (field) {
    case LineGeometryField::TapGeometry: return ids.tapGeometry;
    case LineGeometryField::SensorWidth: return ids.sensorWidth;
    case LineGeometryField::VantagePoint: return ids.vantagePoint;
    case LineGeometryField::Width: return ids.width;
    case LineGeometryField::Height: return ids.height;
    case LineGeometryField::XOffset: return ids.xOffset;
    case LineGeometryField::YOffset: return ids.yOffset;
    }
    return ids.tapGeometry;
}

// Reads the current shadows as unsigned, so a negative stored value shows as a large one. Inside
// set's action it already sees the new value. It has no height or Y offset; those go through
// config.vertical.
LineGeometry readLineGeometry(AppletBase& applet, int process, const LineGeometryIds& ids) {
    const auto value = [&](std::int32_t id) { return static_cast<std::uint32_t>(shadowInt32(applet, process, id)); };
    return LineGeometry{value(ids.tapGeometry), value(ids.sensorWidth), value(ids.vantagePoint), value(ids.xOffset),
                        value(ids.width)};
}

// The line limit and the region's fit, wide: shadows a configuration load
// stored unchecked may lie anywhere in 32 bits, and a sum or difference of
// two of them must neither wrap nor let a region through that leaves its
// limit.
std::int64_t lineLimit(const LineGeometryLimits& limits, const LineGeometry& g) {
    // A line read from the right is bounded by the sensor, one read from the left by maxLine. For
    // example, sensorWidth 2048 read from the right, xOffset 1024 and width 1024: 1024 + 1024 <=
    // 2048 fits.
    return g.vantagePoint == kTopRight ? std::int64_t{g.sensorWidth} : std::int64_t{limits.maxLine};
}
bool regionFits(const LineGeometryLimits& limits, const LineGeometry& g) {
    return std::int64_t{g.xOffset} + g.width <= lineLimit(limits, g);
}
// A maximum that a difference gives; a region already beyond its limit
// leaves no room rather than a wrapped one.
std::int64_t room(std::int64_t limit, std::uint32_t used) { return std::max<std::int64_t>(limit - used, 0); }

// The checks made before the value is stored: 0, or the code that refuses it.
std::int32_t checkBeforeStore(AppletBase& applet, int process, const LineGeometryConfig& config,
                              LineGeometryField field, std::uint32_t v) {
    // g still holds the old shadows, since v is not stored yet. wide lets limit differences go
    // negative instead of wrapping. Range is tested before alignment, so a value that is both too
    // large and misaligned reports ErrOutOfRange.
    const LineGeometryLimits& limits = config.limits;
    const LineGeometry g = readLineGeometry(applet, process, config.ids);
    const std::int64_t wide = v;
    switch (field) {
    case LineGeometryField::TapGeometry:
        if (findTapGeometry(config.geometries, v) == nullptr) return ErrOutOfRange;
        break;
    case LineGeometryField::SensorWidth:
        if (v < limits.minSensorWidth || v > limits.maxLine) return ErrOutOfRange;
        break;
    case LineGeometryField::VantagePoint:
        if (!isEnumValue(*config.vantagePoints, static_cast<std::int32_t>(v))) return ErrOutOfRange;
        break;
    case LineGeometryField::Width:
        // Example: read from the left with maxLine 4096 and xOffset 1000, a width above 3096 is
        // refused.
        if (v < limits.minWidth || wide > lineLimit(limits, g) - g.xOffset) return ErrOutOfRange;
        if (v % limits.xAlignment != 0) return ErrAlignment;
        break;
    case LineGeometryField::Height:
        if (v < limits.minHeight || wide > config.vertical->limit(applet, process, config, field)) return ErrOutOfRange;
        break;
    case LineGeometryField::XOffset:
        if (wide > lineLimit(limits, g) - g.width) return ErrOutOfRange;
        if (v % limits.xAlignment != 0) return ErrAlignment;
        break;
    case LineGeometryField::YOffset:
        if (wide > config.vertical->limit(applet, process, config, field)) return ErrOutOfRange;
        break;
    }
    return 0;
}

// Each refresh reads the geometry anew and clamps at 0, so a region already past its limit shows
// maximum 0. A failing tree update is swallowed and leaves the old bound.
void refreshMaxima(AppletBase& applet, int process, const LineGeometryConfig& config, std::uint8_t which) {
    const LineGeometryIds& ids = config.ids;
    const LineGeometryLimits& limits = config.limits;
    const auto refresh = [&](Maximum maximum, std::int32_t id, auto compute) {
        if ((which & maximum) == 0) return;
        try {
            setInfoMaximum(applet, process, id, static_cast<std::int64_t>(compute(readLineGeometry(applet, process, ids))));
        } catch (...) {
            // A range update never fails its setter; the node keeps its bound.
        }
    };
    // The sensor width's maximum depends on no other field.
    refresh(kSensorWidthMaximum, ids.sensorWidth, [&](const LineGeometry&) { return limits.maxLine; });
    refresh(kWidthMaximum, ids.width, [&](const LineGeometry& g) { return room(lineLimit(limits, g), g.xOffset); });
    const auto vertical = [&](LineGeometryField field) {
        return std::max<std::int64_t>(config.vertical->limit(applet, process, config, field), 0);
    };
    refresh(kHeightMaximum, ids.height, [&](const LineGeometry&) { return vertical(LineGeometryField::Height); });
    refresh(kXOffsetMaximum, ids.xOffset, [&](const LineGeometry& g) { return room(lineLimit(limits, g), g.width); });
    refresh(kYOffsetMaximum, ids.yOffset, [&](const LineGeometry&) { return vertical(LineGeometryField::YOffset); });
}

// Everything decodeTapGeometry computes, in the form it is written.
struct LineSorter {
    std::uint32_t sorterWidth = 0;
    std::uint32_t translateVantagePoint = 0;
    std::uint32_t tapWidth = 0;
    std::uint32_t tapOrder[kMaxTapSlots] = {};
    std::uint32_t mirror[kMaxTapSlots] = {};
    std::uint32_t selects[kMaxResortSelects] = {};
};

// The sorter for a line read from the left or (`g.vantagePoint` kTopRight)
// from the right; the resort selects follow the direction where
// `resortFollowsVantage`.
constexpr LineSorter sortLine(const LineTapGeometry& row, const TapSorterShape& shape, const LineGeometry& g,
                              bool resortFollowsVantage = true) {
    LineSorter c;
    const bool right = g.vantagePoint == kTopRight;
    c.translateVantagePoint = right ? 1 : 0;

    // A single-zone camera read from the left needs only the pixels up to the
    // region's right edge; every other line is as long as the sensor.
    const std::uint64_t lineWidth =
        row.singleZone && !right ? std::uint64_t{g.xOffset} + g.width : std::uint64_t{g.sensorWidth};
    const std::uint64_t tapWidth = lineWidth / row.zones;
    c.sorterWidth = sorterLineWidth(shape, tapWidth, row.taps);
    c.tapWidth = narrowToField(tapWidth);

    // Zones read from the right come in reverse order, each mirrored.
    startTapTables(c.tapOrder, c.mirror, row.mirror, shape.lastPresetTap);
    // The loop also stops at kMaxTapSlots, so more zones than slots cannot overrun the tables.
    // Read from the right, 4 zones give tapOrder 3, 2, 1, 0, and each zone's mirror bit is flipped
    // from what startTapTables left.
    for (std::uint32_t i = 0; i < row.zones && i < kMaxTapSlots; ++i) {
        c.tapOrder[i] = right ? row.zones - 1u - i : i;
        if (right) c.mirror[i] ^= 1u;
    }

    // Nibble i of the resort word selects for multiplexer i.
    for (std::size_t i = 0; i < shape.resortSelects; ++i) {
        const std::size_t source = resortSource(i, right && resortFollowsVantage);
        // Source 0 takes the top nibble (bits 60..63). Source 2 shifts by 52.
        c.selects[i] = static_cast<std::uint32_t>((row.resortWord >> (60 - 4 * source)) & 0xF);
    }
    return c;
}

}  // namespace

// Refuses a tap geometry that is not in the table, or a vantage point other than top-left or
// top-right, before writing anything. The dummy-tap count is written only where this camera has a
// slot for it.
void decodeTapGeometry(AppletBase& applet, int process, const LineGeometryConfig& config, const LineGeometry& g) {
    const LineTapGeometry* row = findTapGeometry(config.geometries, g.tapGeometry);
    if (row == nullptr || (g.vantagePoint != kTopLeft && g.vantagePoint != kTopRight)) {
        throw std::int32_t{ErrOutOfRange};
    }
    LineSorter c = sortLine(*row, config.shape, g, config.resortFollowsVantage);

    const LineTapGeometrySlots& s = config.sorter;
    const auto write = [&](PerCamera target, std::uint32_t value) {
        writeCq32(applet, target.of(process), process, value);
    };
    write(s.sorter.sensorWidth, c.sorterWidth);
    write(s.sorter.translateVantagePoint, c.translateVantagePoint);
    write(s.sorter.tapWidth, c.tapWidth);
    write(s.sorter.tapCount, row->taps);
    if (s.dummyTaps.of(process) != kNoSlot) write(s.dummyTaps, row->dummyTaps);
    writeResortSwitchOff(applet, process, s.sorter, config.shape);
    writeTapTables(applet, process, s.sorter, config.shape, c.tapOrder, c.mirror);
    writeResortSelects(applet, process, s.sorter, config.shape, c.selects);
}

// Sets the sensor width's maximum to limits.maxLine.
void updateSensorWidthMaximum(AppletBase& applet, int process, const LineGeometryConfig& config) {
    refreshMaxima(applet, process, config, kSensorWidthMaximum);
}

void LineGeometryParameter::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const LineGeometryConfig& config = *config_;
    // Taken as unsigned, so a negative input such as -1 becomes 4294967295 and fails the upper
    // range checks.
    const auto v = static_cast<std::uint32_t>(value.int32);
    if (const std::int32_t refusal = checkBeforeStore(applet, process, config, field_, v); refusal != 0) {
        if (throwFlag) throw refusal;
        return;
    }

    const LineGeometryIds& ids = config.ids;
    // The action runs with the new value already in the shadow. It re-checks the combinations that
    // checkBeforeStore could not see: for example, switching to top-right when xOffset + width
    // exceeds the sensor width throws ErrOutOfRange there.
    const bool accepted = guardedSet(shadowInt32(applet, process, idOf(ids, field_)), value.int32, throwFlag, [&] {
        const LineGeometry g = readLineGeometry(applet, process, ids);
        const bool horizontal = field_ == LineGeometryField::SensorWidth || field_ == LineGeometryField::VantagePoint ||
                                field_ == LineGeometryField::Width || field_ == LineGeometryField::XOffset;
        const bool vertical = field_ == LineGeometryField::VantagePoint || field_ == LineGeometryField::Height ||
                              field_ == LineGeometryField::YOffset;
        if (horizontal && !regionFits(config.limits, g)) throw std::int32_t{ErrOutOfRange};
        if (vertical && !config.vertical->fits(applet, process, config)) throw std::int32_t{ErrOutOfRange};
        decodeTapGeometry(applet, process, config, g);
        // Every field except the tap geometry can move the Bayer phase, so it is recomputed with
        // the applied vantage point.
        if (config.bayer != nullptr && field_ != LineGeometryField::TapGeometry) {
            computeBayerPhase(applet, process, *config.bayer, applet.familyState<BayerState>(process).appliedInit,
                              static_cast<std::int32_t>(g.vantagePoint));
        }
        switch (field_) {
        case LineGeometryField::Width: writeCq32(applet, config.xLength.of(process), process, v); break;
        case LineGeometryField::XOffset: writeCq32(applet, config.xOffset.of(process), process, v); break;
        // The height goes both to the Y length and to the vertical placement. For kBufferFrame,
        // that placement's write acts only on a Y offset, so the height reaches the buffer through
        // yLength alone.
        case LineGeometryField::Height:
            writeCq32(applet, config.yLength.of(process), process, v);
            config.vertical->write(applet, process, config, field_, value.int32);
            break;
        case LineGeometryField::YOffset: config.vertical->write(applet, process, config, field_, value.int32); break;
        default: break;
        }
    });
    // Maxima are refreshed only after guardedSet reports the change accepted.
    if (accepted) refreshMaxima(applet, process, config, kRefreshedMaxima[static_cast<std::size_t>(field_)]);
}

void LineGeometryParameter::get(AppletBase& applet, int process, void* value) const {
    // Answered from the shadow, not from the hardware.
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, idOf(config_->ids, field_)));
}

}  // namespace velk::applets
