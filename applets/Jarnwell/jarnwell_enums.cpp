// Jarnwell's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. Every table's rows are ones
// other applets offer too (shared_enum_rows.h, medium_configuration.h).
#include <array>
#include <cstddef>

#include "jarnwell_info_data.h"
#include "jarnwell_tree.h"
#include "applet_info.h"
#include "medium_configuration.h"
#include "shared_enum_rows.h"

namespace velk::jarnwell {

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kJarnwellEnumTables[kEnumTableCount] = {
    rows::kYesNo,
    rows::kOnOff,
    rows::kApply,
    rows::kPoCLState,
    rows::kCameraLinkMediumCameraType,
    rows::kDebugWriteFlag,
    rows::kMediumLineTapGeometry,
    rows::kTopVantagePoints,
    rows::kGrayOutputFormat,
    rows::kBitAlignment,
    rows::kImageSource,
    rows::kSimulatorPattern,
    rows::kSimulatorSpeedMode,
    rows::kSimulatorTriggerMode,
    rows::kLUTType,
    rows::kLUTImplementation,
    rows::kLineTriggerMode,
    rows::kTriggerInputSource,
    rows::kTriggerInputPolarity,
    rows::kShaftEncoderFilter,
    rows::kLeadingSignal,
    rows::kOutputPolarity,
    rows::kImageTriggerMode,
    rows::kBusyFlag,
    rows::kTriggerInputSourceOrSoftware,
    rows::kOneCameraOutputSignalSource,
    rows::kOneCameraEventAndAnalyzerSource,
    rows::kLegacyCCSelect,
};

namespace {

constexpr std::size_t rowTotal() {
    std::size_t total = 0;
    for (const applets::EnumTable& table : kJarnwellEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kJarnwellEnumTables);

}  // namespace velk::jarnwell
