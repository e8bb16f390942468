// The constants that the line-scan applets give their families alike,
// written once: an applet binds ImageTriggerBinding<kLayout,
// line_scan::kImageTrigger> and so on. The camera simulator, lookup tables,
// debug interface and a line camera's limits follow from an applet's shape
// (recipe/family_constants.h, for every applet of the board).
#pragma once

#include <cstdint>

#include "engine/info_tree.h"
#include "line_scan/image_trigger.h"
#include "line_scan/io_mapping.h"
#include "line_scan/line_trigger.h"
#include "rows/shared_enum_rows.h"

namespace velk::applets::line_scan {

// The enumerations the handlers check values against (the same rows as
// the tree's lists).
inline constexpr EnumTable kImageTriggerSourceTable{enum_rows::kTriggerInputSourceOrSoftware};
inline constexpr EnumTable kTriggerInputSourceTable{enum_rows::kTriggerInputSource};
inline constexpr EnumTable kTriggerInputPolarityTable{enum_rows::kTriggerInputPolarity};
inline constexpr EnumTable kOutputPolarityTable{enum_rows::kOutputPolarity};
inline constexpr EnumTable kShaftEncoderFilterTable{enum_rows::kShaftEncoderFilter};
inline constexpr EnumTable kLeadingSignalTable{enum_rows::kLeadingSignal};
inline constexpr EnumTable kOutputSignalSourceTable{enum_rows::kOutputSignalSource};
inline constexpr EnumTable kEventAndAnalyzerSourceTable{enum_rows::kEventAndAnalyzerSource};
inline constexpr EnumTable kLegacyCCSelectTable{enum_rows::kLegacyCCSelect};

// The image trigger, flash and software trigger: enumerations and limits.

// The general-purpose and front inputs and the software trigger, last in
// the table; gate and flash delays count 16-bit lines.
inline constexpr ImageTriggerConstants kImageTrigger{
    .onOff = &kOnOffTable,
    .sources = &kImageTriggerSourceTable,
    .inputPolarities = &kTriggerInputPolarityTable,
    .outputPolarities = &kOutputPolarityTable,
    .apply = &kApplyTable,
    .debouncing = {0.008, 30.0},
    .maxGateDelay = 65535,
    .maxFlashDelay = 65535,
};

// The line trigger, ExSync and shaft encoder: enumerations and limits.

// Times in steps of 0.008 us: the period up to 2^18 - 1 steps, exposure up to
// 2^17 - 1; the shared prescale counts 24 ns (125 steps in 3 us). The
// compensation counter has 20 bits.
inline constexpr LineTriggerConstants kLineTrigger{
    .onOff = &kOnOffTable,
    .outputPolarities = &kOutputPolarityTable,
    .inputSources = &kTriggerInputSourceTable,
    .inputPolarities = &kTriggerInputPolarityTable,
    .encoderFilters = &kShaftEncoderFilterTable,
    .leadingSignals = &kLeadingSignalTable,
    .period = {0.512, 2097.144},
    .exposure = {0.512, 1048.568},
    .minimumDelay = 0.0,
    .debouncing = {0.008, 30.0},
    .prescaleSteps = 125.0,
    .prescaleMicroseconds = 3.0,
    .maxDownscale = 255,
    .maxCompensationCount = 0xFFFFF,
};

// The output mapping, signal analyzers and custom signal events: the
// enumerations of the tree.

inline constexpr IoMappingConstants kIoMapping{
    .outputSources = &kOutputSignalSourceTable,
    .observerSources = &kEventAndAnalyzerSourceTable,
    .polarities = &kOutputPolarityTable,
    .legacyCcCodes = &kLegacyCCSelectTable,
    .apply = &kApplyTable,
};

// The same for a design with one camera: its signals only.
inline constexpr EnumTable kOneCameraOutputSignalSourceTable{enum_rows::kOneCameraOutputSignalSource};
inline constexpr EnumTable kOneCameraEventAndAnalyzerSourceTable{enum_rows::kOneCameraEventAndAnalyzerSource};
inline constexpr IoMappingConstants kOneCameraIoMapping{
    .outputSources = &kOneCameraOutputSignalSourceTable,
    .observerSources = &kOneCameraEventAndAnalyzerSourceTable,
    .polarities = &kOutputPolarityTable,
    .legacyCcCodes = &kLegacyCCSelectTable,
    .apply = &kApplyTable,
};

}  // namespace velk::applets::line_scan
