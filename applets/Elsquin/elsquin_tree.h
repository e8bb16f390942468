// Elsquin's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows that both processes receive.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"

namespace velk::elsquin {

// The enumeration tables, by position in kElsquinEnumTables.
namespace enum_table {
enum : std::uint16_t {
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
    kCount
};
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;
inline constexpr std::size_t kEnumRowCount = 181;
// 31 categories and 166 nodes.
inline constexpr std::size_t kInfoTreeRowCount = 197;

extern const applets::EnumTable kElsquinEnumTables[kEnumTableCount];
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kElsquinInfoTree;

}  // namespace velk::elsquin
