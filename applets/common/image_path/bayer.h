// The Bayer stage of a colour camera process: the phase of the colour pattern
// at the first pixel the design receives, and the white-balance gains.
//
// The user names the pattern at the top left corner of the unmirrored sensor;
// the phase the design needs follows from it, from the readout mirroring and
// from where the region of interest starts, so it is rewritten whenever one
// of these changes: by the region setters of an area camera's geometry
// (region_of_interest.h) and of one read as lines into the frame
// (line_geometry.h) alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/applet_shape.h"
#include "engine/cq_access.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"
#include "image_path/tap_geometry.h"

namespace velk::applets {

// The pattern the stage was last phased from (the design start's at first).
struct BayerState {
    std::int32_t appliedInit = 0;

    static BayerState startOf(const AppletTables& tables) { return {tables.designStart.bayerInit}; }
};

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
// design has one (`stage`), phased by the region that `geometry` names.
constexpr BayerConfig bayerConfig(const ProcessLayout& layout, bool stage, const EnumTable* patterns,
                                  const ImageGeometryIds& geometry = kImageGeometryIds) {
    return {
        .whiteBayerInit = bayerSlots(layout, stage, "Device1_Process{cam}_Bayer_White_BayerInit"),
        .bayerBayerInit = bayerSlots(layout, stage, "Device1_Process{cam}_Bayer_Bayer_BayerInit"),
        .bayerInitId = sdk::FG_BAYERINIT,
        .geometry = geometry,
        .patterns = patterns,
    };
}

// The region of a camera read as lines into the frame: no sensor height
// (its readout never starts at the bottom, so the phase never needs one).
inline constexpr ImageGeometryIds kLineImageGeometryIds{
    .tapGeometry = sdk::FG_TAPGEOMETRY,
    .sensorWidth = sdk::FG_SENSORWIDTH,
    .sensorHeight = 0,
    .vantagePoint = sdk::FG_VANTAGEPOINT,
    .width = sdk::FG_WIDTH,
    .height = sdk::FG_HEIGHT,
    .xOffset = sdk::FG_XOFFSET,
    .yOffset = sdk::FG_YOFFSET,
};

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

// What differs between applets in their Bayer stage and white balance; a
// Bayer camera's shape has the stage.
struct BayerStageConstants {
    // The FG_BAYERINIT codes the Bayer stage accepts.
    const EnumTable* patterns = nullptr;
    // White-balance gains without a Bayer stage (a Bayer stage has them).
    bool whiteBalance = false;
    double maxGain = 0.0;  // of the gains, from 0
    // The design's names of the gains up to "RedCoefficient".
    std::string_view whiteBalancePrefix = "Device1_Process{cam}_Bayer_White_";
};

// The Bayer stage of every camera of a layout, phased by the region that
// `kIds` names, whichever geometry family writes that region: the pattern
// and the three gains (a Bayer camera's shape), or the gains alone, or
// nothing.
template <const AppletShape& kShape, const ProcessLayout& kLayout, const BayerStageConstants& kStage,
          const ImageGeometryIds& kIds>
struct BayerStageBinding {
    static constexpr bool kBayerStage = kShape.pixels == PixelFormat::Bayer;
    static constexpr bool kWhiteBalance = kBayerStage || kStage.whiteBalance;
    static_assert(kWhiteBalance || kStage.maxGain == 0.0, "white-balance gains without a stage");

    static constexpr BayerConfig kConfig = bayerConfig(kLayout, kBayerStage, kStage.patterns, kIds);
    // What the geometry setters re-phase after every change: null without a
    // Bayer stage.
    static constexpr const BayerConfig* kPhase = kBayerStage ? &kConfig : nullptr;

    static constexpr PerCamera gainSlots(std::string_view colour) {
        return kWhiteBalance ? cameraSlots(kLayout, kStage.whiteBalancePrefix, kUnnumbered, colour)
                             : PerCamera{{kNoSlot, kNoSlot}};
    }

    static constexpr BayerInitParameter kBayerInit{&kConfig};
    static constexpr WhiteBalanceGain kRedGain{sdk::FG_SCALINGFACTOR_RED, 0.0, kStage.maxGain,
                                               gainSlots("RedCoefficient")};
    static constexpr WhiteBalanceGain kGreenGain{sdk::FG_SCALINGFACTOR_GREEN, 0.0, kStage.maxGain,
                                                 gainSlots("GreenCoefficient")};
    static constexpr WhiteBalanceGain kBlueGain{sdk::FG_SCALINGFACTOR_BLUE, 0.0, kStage.maxGain,
                                                gainSlots("BlueCoefficient")};

    static constexpr HandlerBinding kAllBindings[] = {
        {sdk::FG_BAYERINIT, &kBayerInit},
        {sdk::FG_SCALINGFACTOR_RED, &kRedGain},
        {sdk::FG_SCALINGFACTOR_GREEN, &kGreenGain},
        {sdk::FG_SCALINGFACTOR_BLUE, &kBlueGain},
    };
    static constexpr auto kGainsAlone = bindingsWithout(kAllBindings, {sdk::FG_BAYERINIT});
    static constexpr HandlerSet kBindings = kBayerStage     ? HandlerSet(kAllBindings)
                                            : kWhiteBalance ? kGainsAlone.set()
                                                            : HandlerSet(kAllBindings).first(0);
};

// A geometry family's bindings followed by its Bayer stage's.
template <std::size_t N>
constexpr BindingSubset<N + 4> withBayerStage(const HandlerBinding (&geometry)[N], HandlerSet stage) {
    BindingSubset<N + 4> all;
    for (const HandlerBinding& binding : geometry) all.bindings[all.count++] = binding;
    for (const HandlerBinding& binding : stage) all.bindings[all.count++] = binding;
    return all;
}

}  // namespace velk::applets
