// Dunmire's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its processes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"

namespace velk::dunmire {

// The enumeration tables, by position in dunmireEnumTables; the shared rows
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
    kLUTImplementation,
    kLUTType,
    kOutputFormat,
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
inline constexpr std::size_t kEnumRowCount = 137;
// 30 categories and 149 nodes, one of them (FG_AREATRIGGERMODE) written
// once per process.
inline constexpr std::size_t kInfoTreeRowCount = 180;

extern const applets::EnumTable kDunmireEnumTables[kEnumTableCount];
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kDunmireInfoTree;

}  // namespace velk::dunmire
