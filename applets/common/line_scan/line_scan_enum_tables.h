// The enumeration tables of a line-scan applet, in the order they all
// keep: the board's and the line trigger's tables, and six whose rows the
// applet chooses (its camera types, tap geometries, output formats and
// alignments, and the signal lists of its cameras).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/info_tree.h"
#include "rows/shared_enum_rows.h"

namespace velk::applets::line_scan {

// The positions of the tables in a line-scan applet's list. An applet names
// them as its own enum_table::Position, from which the shared rows read the
// positions they use by name.
struct LineScanEnumTable {
    enum Position : std::uint16_t {
        kYesNo,
        kOnOff,
        kApply,
        kPoCLState,
        kCameraLinkCameraType,
        kDebugWriteFlag,
        kTapGeometry,
        kVantagePoint,
        kOutputFormat,
        kBitAlignment,
        kImageSource,
        kSimulatorPattern,
        kSimulatorSpeedMode,
        kSimulatorTriggerMode,
        kLUTType,
        kLUTImplementation,
        kLineTriggerMode,
        kTriggerInputSource,
        kTriggerInputPolarity,
        kShaftEncoderFilter,
        kLeadingSignal,
        kOutputPolarity,
        kImageTriggerMode,
        kBusyFlag,
        kImageTriggerSource,
        kOutputSignalSource,
        kEventAndAnalyzerSource,
        kLegacyCCSelect,
        kCount,
    };
};

// The tables whose rows are the applet's own choice: what its camera input
// and output stage offer (no alignments where the stage has no alignment to
// choose: that table stays empty), and the signal lists of its cameras (a
// pair's or one camera's).
struct OwnEnumTables {
    EnumTable cameraTypes;
    EnumTable tapGeometries;
    EnumTable outputFormats;
    EnumTable bitAlignments;
    EnumTable outputSignalSources;
    EnumTable eventAndAnalyzerSources;
};

// A line-scan applet's enumeration tables, in the order of LineScanEnumTable.
constexpr std::array<EnumTable, LineScanEnumTable::kCount> lineScanEnumTables(OwnEnumTables own) {
    return {{
        enum_rows::kYesNo,
        enum_rows::kOnOff,
        enum_rows::kApply,
        enum_rows::kPoCLState,
        own.cameraTypes,
        enum_rows::kDebugWriteFlag,
        own.tapGeometries,
        enum_rows::kTopVantagePoints,
        outputFormatTable(own.outputFormats),
        own.bitAlignments,
        enum_rows::kImageSource,
        enum_rows::kSimulatorPattern,
        enum_rows::kSimulatorSpeedMode,
        enum_rows::kSimulatorTriggerMode,
        enum_rows::kLUTType,
        enum_rows::kLUTImplementation,
        enum_rows::kLineTriggerMode,
        enum_rows::kTriggerInputSource,
        enum_rows::kTriggerInputPolarity,
        enum_rows::kShaftEncoderFilter,
        enum_rows::kLeadingSignal,
        enum_rows::kOutputPolarity,
        enum_rows::kImageTriggerMode,
        enum_rows::kBusyFlag,
        enum_rows::kTriggerInputSourceOrSoftware,
        own.outputSignalSources,
        own.eventAndAnalyzerSources,
        enum_rows::kLegacyCCSelect,
    }};
}

}  // namespace velk::applets::line_scan
