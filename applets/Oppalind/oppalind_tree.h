// Oppalind's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its one process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"

namespace velk::oppalind {

// The enumeration tables, by position in kOppalindEnumTables; the shared rows
// read the positions they use from Position by these names.
namespace enum_table {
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
    kAreaTriggerMode,
    kTriggerState,
    kTriggerInputSource,
    kPolarity,
    kBusyFlag,
    kOutputSource,
    kPulseGenerator,
    kCount
};
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;
inline constexpr std::size_t kEnumRowCount = 117;
// 29 categories and 147 nodes.
inline constexpr std::size_t kInfoTreeRowCount = 176;

extern const applets::EnumTable kOppalindEnumTables[kEnumTableCount];
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kOppalindInfoTree;

}  // namespace velk::oppalind
