#include "image_path/bayer.h"

#include <cstring>

namespace velk::applets {

namespace {

// The region as the shadows hold it; a geometry without a sensor height
// (an id of 0) reads 0 for it.
ImageGeometry readRegion(AppletBase& applet, int process, const ImageGeometryIds& ids) {
    const auto value = [&](std::int32_t id) {
        return id == 0 ? 0u : static_cast<std::uint32_t>(shadowInt32(applet, process, id));
    };
    return ImageGeometry{value(ids.tapGeometry), value(ids.sensorWidth), value(ids.sensorHeight),
                         value(ids.vantagePoint), value(ids.xOffset),     value(ids.width),
                         value(ids.yOffset),      value(ids.height)};
}

}  // namespace

std::int32_t bayerPhaseOf(std::int32_t pattern, std::uint32_t vantagePoint, const ImageGeometry& g) {
    std::uint32_t columnShift = g.xOffset & 1u;
    std::uint32_t lineShift = g.yOffset & 1u;
    std::int32_t code = pattern;
    // Read from the right (or the bottom) the region starts where it ends on
    // the sensor; only the parity of that distance matters, so a difference
    // that wraps still gives the right bit.
    if (mirrorsHorizontally(vantagePoint)) {
        code ^= 1;
        columnShift = (g.sensorWidth - g.width - g.xOffset) & 1u;
    }
    if (mirrorsVertically(vantagePoint)) {
        code ^= 2;
        lineShift = (g.sensorHeight - g.height - g.yOffset) & 1u;
    }
    return code ^ static_cast<std::int32_t>(columnShift) ^ static_cast<std::int32_t>(2 * lineShift);
}

void computeBayerPhase(AppletBase& applet, int process, const BayerConfig& config, std::int32_t pattern,
                       std::int32_t vantagePoint) {
    const ImageGeometry geometry = readRegion(applet, process, config.geometry);
    std::int32_t phase = bayerPhaseOf(pattern, static_cast<std::uint32_t>(vantagePoint), geometry);
    applet.familyState<BayerState>(process).appliedInit = pattern;
    writeCq(applet, config.whiteBayerInit.of(process), process, &phase, FG_VALUE_TYPE_INT32);
    writeCq(applet, config.bayerBayerInit.of(process), process, &phase, FG_VALUE_TYPE_INT32);
}

void BayerInitParameter::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*config_->patterns, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, config_->bayerInitId), value.int32, throwFlag, [&] {
        computeBayerPhase(applet, process, *config_, value.int32,
                          shadowInt32(applet, process, config_->geometry.vantagePoint));
    });
}

void BayerInitParameter::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::int32_t answer = shadowInt32(applet, process, config_->bayerInitId);
    std::memcpy(value, &answer, sizeof answer);
}

}  // namespace velk::applets
