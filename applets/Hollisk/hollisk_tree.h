// Hollisk's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its one process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"

namespace velk::hollisk {

// The enumeration tables, by position in kHolliskEnumTables; the shared rows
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
inline constexpr std::size_t kEnumRowCount = 139;
// 31 categories and 153 nodes.
inline constexpr std::size_t kInfoTreeRowCount = 184;

extern const applets::EnumTable kHolliskEnumTables[kEnumTableCount];
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kHolliskInfoTree;

}  // namespace velk::hollisk
