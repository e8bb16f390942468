// Brenmoor's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table Brenmoor offers is one other applets offer too (shared_enum_rows.h).
#include <array>
#include <cstddef>

#include "applet_info.h"
#include "brenmoor_info_data.h"
#include "brenmoor_tree.h"
#include "shared_enum_rows.h"

namespace velk::brenmoor {

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kBrenmoorEnumTables[kEnumTableCount] = {
    rows::kCameraLinkCameraType,
    rows::kYesNo,
    rows::kAreaTapGeometry,
    rows::kVantagePoint,
    rows::kTriggerInputSource,
    rows::kPolarity,
    rows::kBusyFlag,
    rows::kApply,
    rows::kOnOff,
    rows::kOutputSource,
    rows::kPulseGenerator,
    rows::kAreaTriggerMode,
    rows::kAreaTriggerModeWithSynchronization,
    rows::kTriggerState,
    rows::kLUTImplementation,
    rows::kLUTType,
    rows::kGrayOutputFormat,
    rows::kBitAlignment,
    rows::kImageSource,
    rows::kSimulatorPattern,
    rows::kSimulatorSpeedMode,
    rows::kSimulatorTriggerMode,
    rows::kDebugWriteFlag,
    rows::kPoCLState,
};

namespace {

constexpr std::size_t rowTotal() {
    std::size_t total = 0;
    for (const applets::EnumTable& table : kBrenmoorEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kBrenmoorEnumTables);

}  // namespace velk::brenmoor
