// Orvalin's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its processes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"

namespace velk::orvalin {

// The enumeration tables, by position in orvalinEnumTables; the shared rows
// read the positions they use from Position by these names.
namespace enum_table {
enum Position : std::uint16_t {
    kCameraLinkCameraType,
    kYesNo,
    kTapGeometry,
    kVantagePoint,
    kTriggerInputSource,
    kPolarity,
    kBusyFlag,
    kApply,
    kOnOff,
    kOutputSource,
    kPulseGenerator,
    kAreaTriggerMode,
    kAreaTriggerModeWithSynchronization,
    kTriggerState,
    kBayerPhase,
    kLUTImplementation,
    kLUTType,
    kOutputFormat,
    kBitAlignment,
    kImageSource,
    kSimulatorPattern,
    kSimulatorSpeedMode,
    kSimulatorTriggerMode,
    kDebugWriteFlag,
    kPoCLState,
    kCount
};
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;
inline constexpr std::size_t kEnumRowCount = 155;
// 31 categories and 152 nodes, one of them (FG_AREATRIGGERMODE) written
// once per process.
inline constexpr std::size_t kInfoTreeRowCount = 184;

extern const applets::EnumTable kOrvalinEnumTables[kEnumTableCount];
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kOrvalinInfoTree;

}  // namespace velk::orvalin
