/*
 * Checks, stores and applies the seven sensor-size, vantage-point and region parameters of a
 * camera process, and keeps their parameter-info maxima current. RegionParameter::set first tests
 * the new value against limits derived from the geometry as it stands, then hands it to guardedSet
 * with a callback that re-reads the geometry, tests the touched axis again, rebuilds the
 * tap-geometry buffer, re-phases any Bayer stage and writes the region registers. Once a value is
 * accepted, refreshMaxima recomputes the info-tree maxima that kRefreshedMaxima lists for that
 * field. The vantage point chooses each axis's limit: the sensor extent when that axis is
 * mirrored, the fixed limit otherwise.
 */
#include "image_path/region_of_interest.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velk::applets {

namespace {

// The tree maxima a setter refreshes after an accepted change.
enum Maximum : std::uint8_t {
    // Single bits, so a setter's whole refresh set fits in one byte; 0x3f is all six.
    kSensorWidthMaximum = 1 << 0,
    kSensorHeightMaximum = 1 << 1,
    kWidthMaximum = 1 << 2,
    kHeightMaximum = 1 << 3,
    kXOffsetMaximum = 1 << 4,
    kYOffsetMaximum = 1 << 5,
};

// By RegionField.
constexpr std::uint8_t kRefreshedMaxima[] = {
    kSensorHeightMaximum | kWidthMaximum | kHeightMaximum | kXOffsetMaximum | kYOffsetMaximum,   // sensor width
    kSensorWidthMaximum | kWidthMaximum | kHeightMaximum | kXOffsetMaximum | kYOffsetMaximum,    // sensor height
    0x3f,                                                                                        // vantage point
    kSensorWidthMaximum | kSensorHeightMaximum | kHeightMaximum | kXOffsetMaximum | kYOffsetMaximum,  // width
    kWidthMaximum | kXOffsetMaximum | kYOffsetMaximum,                                           // height
    kSensorWidthMaximum | kSensorHeightMaximum | kWidthMaximum,                                  // x offset
    kSensorHeightMaximum | kHeightMaximum,                                                       // y offset
};

// Maps a field to the shadow id it is stored under; the same id is used for storing, reading back
// and the info maximum.
std::int32_t idOf(const ImageGeometryIds& ids, RegionField field) {
    switch (field) {
    case RegionField::SensorWidth: return ids.sensorWidth;
    case RegionField::SensorHeight: return ids.sensorHeight;
    case RegionField::VantagePoint: return ids.vantagePoint;
    case RegionField::Width: return ids.width;
    case RegionField::Height: return ids.height;
    case RegionField::XOffset: return ids.xOffset;
    case RegionField::YOffset: return ids.yOffset;
    }
    // Reached only for a value outside the enum; it falls back to the sensor-width id.
    return ids.sensorWidth;
}

// The region's limits, wide: shadows a configuration load stored unchecked
// may lie anywhere in 32 bits, and a sum or difference of two of them must
// neither wrap nor let a region through that leaves its limit.
std::int64_t horizontalLimit(const RegionLimits& limits, const ImageGeometry& g) {
    return mirrorsHorizontally(g.vantagePoint) ? std::int64_t{g.sensorWidth} : std::int64_t{limits.maxWidth};
}
std::int64_t verticalLimit(const RegionLimits& limits, const ImageGeometry& g) {
    return mirrorsVertically(g.vantagePoint) ? std::int64_t{g.sensorHeight} : std::int64_t{limits.maxHeight};
}
bool fitsHorizontally(const RegionLimits& limits, const ImageGeometry& g) {
    // Adding in 64 bits means an offset near 2^32 plus any width is compared as it is rather than
    // wrapping to a small sum.
    return std::int64_t{g.xOffset} + g.width <= horizontalLimit(limits, g);
}
bool fitsVertically(const RegionLimits& limits, const ImageGeometry& g) {
    return std::int64_t{g.yOffset} + g.height <= verticalLimit(limits, g);
}

// The memory limits only bind when the buffer stores the whole frame before
// it is read out upside down (vantage points 2 and 3).
std::uint32_t sensorWidthMaximum(AppletBase& applet, int process, const RegionConfig& config, const ImageGeometry& g) {
    const RegionLimits& limits = config.limits;
    // Without vertical mirroring the memory description is never read, so a read failure cannot
    // refuse the value.
    if (!mirrorsVertically(g.vantagePoint)) return limits.maxWidth;
    const std::uint32_t extent =
        computeMaxSensorExtent(applet, process, config, g.sensorHeight, config.bitsPerPixel(applet, process));
    // Example: an extent of 1000 with a step of 64 leaves 960, which is then capped at maxWidth.
    // The step is never 0 because the binding asserts it.
    return std::min(extent - extent % limits.sensorWidthStep, limits.maxWidth);
}

std::uint32_t sensorHeightMaximum(AppletBase& applet, int process, const RegionConfig& config, const ImageGeometry& g) {
    const RegionLimits& limits = config.limits;
    if (!mirrorsVertically(g.vantagePoint)) return limits.maxHeight;
    const std::uint32_t extent =
        computeMaxSensorExtent(applet, process, config, g.sensorWidth, config.bitsPerPixel(applet, process));
    // Unlike the width, the height is not rounded to a step.
    return std::min(extent, limits.maxHeight);
}

// The checks made before the value is stored: 0, or the code that refuses it.
std::int32_t checkBeforeStore(AppletBase& applet, int process, const RegionConfig& config, RegionField field,
                              std::uint32_t v) {
    const RegionLimits& limits = config.limits;
    // Read before the store, so the other fields hold their current values and bound the new one.
    const ImageGeometry g = readImageGeometry(applet, process, config.buffer->ids);
    const std::int64_t wide = v;
    switch (field) {
    case RegionField::SensorWidth:
        if (v < limits.minSensorWidth || v > sensorWidthMaximum(applet, process, config, g)) return ErrOutOfRange;
        break;
    case RegionField::SensorHeight:
        if (v < limits.minSensorHeight || v > sensorHeightMaximum(applet, process, config, g)) return ErrOutOfRange;
        break;
    case RegionField::VantagePoint:
        if (!isEnumValue(*config.vantagePoints, static_cast<std::int32_t>(v))) return ErrOutOfRange;
        break;
    case RegionField::Width:
        // Example: a limit of 1024 and an x offset of 100 allow widths up to 924. If the offset
        // already exceeds the limit, the difference is negative and every width is refused.
        if (v < limits.minWidth || wide > horizontalLimit(limits, g) - g.xOffset) return ErrOutOfRange;
        // The binding asserts xAlignment > 0, so the modulo is defined.
        if (v % limits.xAlignment != 0) return ErrAlignment;
        break;
    case RegionField::Height:
        if (v < limits.minHeight || wide > verticalLimit(limits, g) - g.yOffset) return ErrOutOfRange;
        break;
    case RegionField::XOffset:
        // X offset and y offset have no lower bound here; 0 always passes this test.
        if (wide > horizontalLimit(limits, g) - g.width) return ErrOutOfRange;
        if (v % limits.xAlignment != 0) return ErrAlignment;
        break;
    case RegionField::YOffset:
        if (wide > verticalLimit(limits, g) - g.height) return ErrOutOfRange;
        break;
    }
    return 0;
}

// The checks made with the new value in place.
bool regionFits(const RegionLimits& limits, RegionField field, const ImageGeometry& g) {
    // Only the axis a field affects is tested, while a vantage change can move both limits. A
    // sensor size is tested too, because under mirroring it is the limit that the region must stay
    // inside.
    switch (field) {
    case RegionField::SensorWidth:
    case RegionField::Width:
    case RegionField::XOffset:
        return fitsHorizontally(limits, g);
    case RegionField::SensorHeight:
    case RegionField::Height:
    case RegionField::YOffset:
        return fitsVertically(limits, g);
    case RegionField::VantagePoint:
        return fitsHorizontally(limits, g) && fitsVertically(limits, g);
    }
    // Fallback for a value outside the enum: it refuses.
    return false;
}

// A maximum that a difference gives; a region already beyond its limit
// leaves no room rather than a wrapped one.
std::int64_t room(std::int64_t limit, std::uint32_t used) { return std::max<std::int64_t>(limit - used, 0); }

// Handles each bit of `which` on its own, and any exception is swallowed per maximum, so one
// failed read leaves only that node at its old bound. Example: a horizontal limit of 1024 and a
// width of 900 give an x-offset maximum of 124, and a width of 1100 gives 0.
void refreshMaxima(AppletBase& applet, int process, const RegionConfig& config, std::uint8_t which) {
    const ImageGeometryIds& ids = config.buffer->ids;
    const RegionLimits& limits = config.limits;
    const auto refresh = [&](Maximum maximum, std::int32_t id, auto compute) {
        if ((which & maximum) == 0) return;
        try {
            const ImageGeometry g = readImageGeometry(applet, process, ids);
            setInfoMaximum(applet, process, id, static_cast<std::int64_t>(compute(g)));
        } catch (...) {
            // A range update never fails its setter; the node keeps its bound.
        }
    };
    refresh(kSensorWidthMaximum, ids.sensorWidth,
            [&](const ImageGeometry& g) { return sensorWidthMaximum(applet, process, config, g); });
    refresh(kSensorHeightMaximum, ids.sensorHeight,
            [&](const ImageGeometry& g) { return sensorHeightMaximum(applet, process, config, g); });
    refresh(kWidthMaximum, ids.width,
            [&](const ImageGeometry& g) { return room(horizontalLimit(limits, g), g.xOffset); });
    refresh(kHeightMaximum, ids.height,
            [&](const ImageGeometry& g) { return room(verticalLimit(limits, g), g.yOffset); });
    refresh(kXOffsetMaximum, ids.xOffset,
            [&](const ImageGeometry& g) { return room(horizontalLimit(limits, g), g.width); });
    refresh(kYOffsetMaximum, ids.yOffset,
            [&](const ImageGeometry& g) { return room(verticalLimit(limits, g), g.height); });
}

}  // namespace

// Works in bits: capacity = 2^(A-1) words × D bits × banks, and extent = capacity / bitsPerPixel /
// (otherExtent + D - 1). Example: A=20, D=64 and 2 banks give 67108864 bits; at 8 bits per pixel
// with otherExtent 1024 that is 8388608 / 1087 = 7717.
std::uint32_t computeMaxSensorExtent(AppletBase& applet, int process, const RegionConfig& config,
                                     std::uint32_t otherExtent, std::uint32_t bitsPerPixel) {
    const std::uint64_t addressWidth = readCq32(applet, config.ramAddressWidth.of(process), process);
    const std::uint64_t dataWidth = readCq32(applet, config.ramDataWidth.of(process), process);
    const std::uint64_t divisor = std::uint64_t{otherExtent} + dataWidth - 1;
    // Thrown as a bare int32, which set catches and uses as the refusal code.
    if (bitsPerPixel == 0 || divisor == 0) throw std::int32_t{ErrOutOfRange};

    // (2^A / 2) words of D bits in each memory; a memory too large to count
    // in 64 bits is as good as unlimited.
    constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t capacity = 0;
    // Guards the shift: more than 64 address bits would shift past the word, so the capacity
    // saturates. An address width of 0 leaves the capacity at 0, so the extent is 0.
    if (addressWidth > 64) {
        capacity = kAll;
    } else if (addressWidth > 0) {
        const std::uint64_t words = std::uint64_t{1} << (addressWidth - 1);
        // An overflowing product saturates instead of wrapping to a small capacity.
        if (__builtin_mul_overflow(words, dataWidth, &capacity) || __builtin_mul_overflow(capacity, std::uint64_t{config.memoryBanks}, &capacity)) {
            capacity = kAll;
        }
    }
    const std::uint64_t extent = capacity / bitsPerPixel / divisor;
    // Saturates instead of truncating to the low 32 bits.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(extent, std::numeric_limits<std::uint32_t>::max()));
}

void updateSensorSizeMaxima(AppletBase& applet, int process, const RegionConfig& config) {
    refreshMaxima(applet, process, config, kSensorWidthMaximum | kSensorHeightMaximum);
}

void RegionParameter::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const RegionConfig& config = *config_;
    // A negative int32 becomes a value of 2^31 or more, so the unsigned range tests see it as very
    // large.
    const auto v = static_cast<std::uint32_t>(value.int32);
    // A failed read of the memory size or the camera's format refuses the
    // value with the code of that failure.
    std::int32_t refusal = 0;
    // readImageGeometry and computeMaxSensorExtent can throw during the check; their code becomes
    // the refusal.
    try {
        refusal = checkBeforeStore(applet, process, config, field_, v);
    } catch (std::int32_t code) {
        refusal = code;
    }
    if (refusal != 0) {
        // With throwFlag false, a refusal is dropped silently and nothing is stored or refreshed.
        if (throwFlag) throw refusal;
        return;
    }

    const ImageGeometryIds& ids = config.buffer->ids;
    // The callback throwing ErrOutOfRange is how a value that passed the pre-store test can still
    // be refused.
    const bool accepted = guardedSet(shadowInt32(applet, process, idOf(ids, field_)), value.int32, throwFlag, [&] {
        const ImageGeometry g = readImageGeometry(applet, process, ids);
        // Needed for sensor sizes and the vantage point, whose pre-store tests do not look at the
        // region. Example: shrinking a mirrored sensor width below xOffset + width is caught only
        // here.
        if (!regionFits(config.limits, field_, g)) throw std::int32_t{ErrOutOfRange};
        decodeTapGeometry(applet, process, *config.buffer, g);
        // Skipped when the applet has no Bayer stage.
        if (config.bayer != nullptr) {
            computeBayerPhase(applet, process, *config.bayer, applet.familyState<BayerState>(process).appliedInit,
                              static_cast<std::int32_t>(g.vantagePoint));
        }
        // Only the four region fields write a register of their own; sensor size and vantage point
        // write none here.
        switch (field_) {
        case RegionField::Width: writeCq32(applet, config.xLength.of(process), process, v); break;
        case RegionField::Height: writeCq32(applet, config.yLength.of(process), process, v); break;
        case RegionField::XOffset: writeCq32(applet, config.xOffset.of(process), process, v); break;
        case RegionField::YOffset: writeCq32(applet, config.yOffset.of(process), process, v); break;
        default: break;
        }
    });
    // Indexed by the enum's value, so the order of kRefreshedMaxima's rows must match
    // RegionField's order.
    if (accepted) refreshMaxima(applet, process, config, kRefreshedMaxima[static_cast<std::size_t>(field_)]);
}

void RegionParameter::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // Answered from the shadow, not from hardware.
    const std::int32_t answer = shadowInt32(applet, process, idOf(config_->buffer->ids, field_));
    // memcpy writes the four bytes into the caller's untyped buffer without requiring any
    // alignment.
    std::memcpy(value, &answer, sizeof answer);
}

}  // namespace velk::applets
