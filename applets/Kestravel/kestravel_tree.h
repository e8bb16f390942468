// Kestravel's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its one process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"

namespace velk::kestravel {

// The enumeration tables, by position in kKestravelEnumTables; the shared rows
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
inline constexpr std::size_t kEnumRowCount = 135;
// 29 categories and 147 nodes.
inline constexpr std::size_t kInfoTreeRowCount = 176;

extern const applets::EnumTable kKestravelEnumTables[kEnumTableCount];
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kKestravelInfoTree;

}  // namespace velk::kestravel
