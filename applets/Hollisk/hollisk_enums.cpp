// Hollisk's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table Hollisk offers is one other applets offer too (shared_enum_rows.h,
// medium_configuration.h).
#include <array>
#include <cstddef>

#include "applet_info.h"
#include "hollisk_info_data.h"
#include "hollisk_tree.h"
#include "medium_configuration.h"
#include "shared_enum_rows.h"

namespace velk::hollisk {

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kHolliskEnumTables[kEnumTableCount] = {
    rows::kCameraLinkMediumCameraType,
    rows::kYesNo,
    rows::kAreaTapGeometry,
    rows::kVantagePoint,
    rows::kTriggerInputSource,
    rows::kPolarity,
    rows::kBusyFlag,
    rows::kApply,
    rows::kOnOff,
    rows::kOneCameraOutputSource,
    rows::kPulseGenerator,
    rows::kAreaTriggerMode,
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
    for (const applets::EnumTable& table : kHolliskEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kHolliskEnumTables);

}  // namespace velk::hollisk
