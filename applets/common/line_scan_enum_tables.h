// The enumeration tables of a line-scan applet, in the order they all
// keep: the board's and the line trigger's tables, and five whose rows the
// applet chooses (its camera types, tap geometries and output formats, and
// the signal lists of its cameras).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"
#include "shared_enum_rows.h"

namespace velk::applets::line_scan {

// The positions of a line-scan applet's enumeration tables in its list: a
// gray applet's (grayEnumTables) and a colour applet's, which has no bit
// alignment (colourEnumTables). An applet names them as its own
// enum_table::Position, from which the shared rows read the positions they
// use by name.
struct GrayEnumTable {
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

struct ColourEnumTable {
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
// and output stage offer, and the signal lists of its cameras (a pair's or
// one camera's).
struct OwnEnumTables {
    EnumTable cameraTypes;
    EnumTable tapGeometries;
    EnumTable outputFormats;
    EnumTable outputSignalSources;
    EnumTable eventAndAnalyzerSources;
};

// A gray applet's enumeration tables, in the order of GrayEnumTable.
constexpr std::array<EnumTable, GrayEnumTable::kCount> grayEnumTables(OwnEnumTables own) {
    return {{
        enum_rows::kYesNo,
        enum_rows::kOnOff,
        enum_rows::kApply,
        enum_rows::kPoCLState,
        own.cameraTypes,
        enum_rows::kDebugWriteFlag,
        own.tapGeometries,
        enum_rows::kTopVantagePoints,
        own.outputFormats,
        enum_rows::kBitAlignment,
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

// A colour applet's, in the order of ColourEnumTable: the gray list without
// the bit alignment.
constexpr std::array<EnumTable, ColourEnumTable::kCount> colourEnumTables(OwnEnumTables own) {
    const std::array<EnumTable, GrayEnumTable::kCount> gray = grayEnumTables(own);
    std::array<EnumTable, ColourEnumTable::kCount> tables{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < gray.size(); ++i) {
        if (i != GrayEnumTable::kBitAlignment) tables[next++] = gray[i];
    }
    return tables;
}
static_assert(int{ColourEnumTable::kOutputFormat} == int{GrayEnumTable::kOutputFormat} &&
              int{ColourEnumTable::kImageSource} + 1 == int{GrayEnumTable::kImageSource} &&
              int{ColourEnumTable::kLegacyCCSelect} + 1 == int{GrayEnumTable::kLegacyCCSelect});

}  // namespace velk::applets::line_scan
