// Dunmire's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. The
// tables other applets offer too are shared_enum_rows.h's; those here are
// Dunmire's own.
#include <array>
#include <cstddef>

#include "dunmire_info_data.h"
#include "dunmire_tree.h"
#include "applet_info.h"
#include "shared_enum_rows.h"

namespace velk::dunmire {

namespace {

using applets::EnumTableRow;

// Output format (1 row), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Color 24bit", 2, "FG_COL24"},
};

// Camera Link camera type (1 row), used by FG_CAMERA_LINK_CAMTYPE
constexpr EnumTableRow kCameraTypeRows[] = {
    {"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
};

}  // namespace

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kDunmireEnumTables[kEnumTableCount] = {
    kCameraTypeRows,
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
    kOutputFormatRows,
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
    for (const applets::EnumTable& table : kDunmireEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kDunmireEnumTables);

}  // namespace velk::dunmire
