// The white balance of a colour camera process whose design has a stage of
// its own for it: a gain per colour component, a double from 0 up to the
// applet's largest gain, handed to the design unchanged. (A design with a
// Bayer stage keeps the gains there; see BayerStageBinding.)
#pragma once

#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "image_path/bayer.h"

namespace velk::applets {

// What differs between applets in their white balance.
struct WhiteBalanceConstants {
    double maxGain;  // of each gain, from 0
};

// The three gains of every camera of a layout.
template <const ProcessLayout& kLayout, const WhiteBalanceConstants& kConstants>
struct WhiteBalanceBinding {
    static_assert(kConstants.maxGain > 0.0, "a white-balance gain that can only be 0");

    static constexpr WhiteBalanceGain kRedGain{
        sdk::FG_SCALINGFACTOR_RED, 0.0, kConstants.maxGain,
        cameraSlots(kLayout, "Device1_Process{cam}_WhiteBalance_White_RedCoefficient")};
    static constexpr WhiteBalanceGain kGreenGain{
        sdk::FG_SCALINGFACTOR_GREEN, 0.0, kConstants.maxGain,
        cameraSlots(kLayout, "Device1_Process{cam}_WhiteBalance_White_GreenCoefficient")};
    static constexpr WhiteBalanceGain kBlueGain{
        sdk::FG_SCALINGFACTOR_BLUE, 0.0, kConstants.maxGain,
        cameraSlots(kLayout, "Device1_Process{cam}_WhiteBalance_White_BlueCoefficient")};

    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_SCALINGFACTOR_RED, &kRedGain},
        {sdk::FG_SCALINGFACTOR_GREEN, &kGreenGain},
        {sdk::FG_SCALINGFACTOR_BLUE, &kBlueGain},
    };
};

}  // namespace velk::applets
