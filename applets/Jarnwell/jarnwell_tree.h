// Jarnwell's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"

namespace velk::jarnwell {

// The enumeration tables, by position in kJarnwellEnumTables.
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
    kCount
};
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;
inline constexpr std::size_t kEnumRowCount = 181;
// 30 categories and 164 nodes.
inline constexpr std::size_t kInfoTreeRowCount = 194;

extern const applets::EnumTable kJarnwellEnumTables[kEnumTableCount];
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kJarnwellInfoTree;

}  // namespace velk::jarnwell
