// Orvalin's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table Orvalin offers is one other applets offer too (shared_enum_rows.h).
#include <array>
#include <cstddef>

#include "orvalin_info_data.h"
#include "orvalin_tree.h"
#include "applet_info.h"
#include "shared_enum_rows.h"

namespace velk::orvalin {

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kOrvalinEnumTables[kEnumTableCount] = {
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
    rows::kBayerPhase,
    rows::kLUTImplementation,
    rows::kLUTType,
    rows::kColourOutputFormat,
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
    for (const applets::EnumTable& table : kOrvalinEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kOrvalinEnumTables);

}  // namespace velk::orvalin
