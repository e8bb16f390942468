// The Bayer stage of a colour camera process: the phase of the colour pattern
// at the first pixel the design receives, and the white-balance gains.
//
// The user names the pattern at the top left corner of the unmirrored sensor;
// the phase the design needs follows from it, from the readout mirroring and
// from where the region of interest starts, so it is rewritten whenever one
// of these changes.
#pragma once

#include <cstdint>
#include <string_view>

#include "cq_access.h"
#include "parameter_table.h"
#include "process_layout.h"
#include "simple_parameters.h"
#include "tap_geometry.h"

namespace velk::applets {

struct BayerConfig {
    PerCamera whiteBayerInit;  // both take the phase, white balance first
    PerCamera bayerBayerInit;
    std::int32_t bayerInitId;
    ImageGeometryIds geometry;  // the shadows the phase depends on
    const EnumTable* patterns;  // the accepted FG_BAYERINIT codes
};

// The slots of a parameter of the Bayer stage ("{cam}" in the pattern); none
// where the design has no Bayer stage.
constexpr PerCamera bayerSlots(const ProcessLayout& layout, bool bayerStage, std::string_view pattern) {
    return bayerStage ? cameraSlots(layout, pattern) : PerCamera{{kNoSlot, kNoSlot}};
}

// The stage of an applet whose FG_BAYERINIT accepts `patterns`, where the
// design has one (`stage`).
constexpr BayerConfig bayerConfig(const ProcessLayout& layout, bool stage, const EnumTable* patterns) {
    return {
        .whiteBayerInit = bayerSlots(layout, stage, "Device1_Process{cam}_Bayer_White_BayerInit"),
        .bayerBayerInit = bayerSlots(layout, stage, "Device1_Process{cam}_Bayer_Bayer_BayerInit"),
        .bayerInitId = sdk::FG_BAYERINIT,
        .geometry = kImageGeometryIds,
        .patterns = patterns,
    };
}

// The phase of `pattern` for the process's sensor and region seen from
// `vantagePoint`. Codes: bit 0 flips with a one-column shift or a left-right
// mirror, bit 1 with a one-line shift or a top-bottom mirror.
std::int32_t bayerPhaseOf(std::int32_t pattern, std::uint32_t vantagePoint, const ImageGeometry& geometry);

// Remembers `pattern` as the process's applied pattern, then writes its phase
// to both Bayer parameters.
void computeBayerPhase(AppletBase& applet, int process, const BayerConfig& config, std::int32_t pattern,
                       std::int32_t vantagePoint);

// FG_BAYERINIT: one of the pattern codes; the phase follows at once.
class BayerInitParameter final : public ParameterHandler {
public:
    explicit constexpr BayerInitParameter(const BayerConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const BayerConfig* config_;
};

// A white-balance gain: a double within [minimum, maximum], passed to the
// design unchanged.
using WhiteBalanceGain = RealRangeToCq;

}  // namespace velk::applets
