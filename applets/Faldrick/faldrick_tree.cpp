// Faldrick's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "faldrick_tree.h"

#include <array>

#include "board_rows.h"
#include "line_scan_rows.h"
#include "shared_tree_rows.h"

namespace velk::faldrick {

using namespace applets;
using namespace enum_table;

// The Camera Link port of a full camera; the digital I/O to the image
// selector (rows 16 to 114) are the line-scan applets', over the signals of
// one camera; after it the white balance (115 to 118) and a colour image
// path whose tables are always in the pixel path (119 to 155).
// "Miscellaneous" (rows 156 to 195) is the board's; the debug output
// position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kFaldrickInfoTree = joinRows<kInfoTreeRowCount>({
    line_scan::lineCameraTreeRows<PixelClocks::ChipsXYZ>(cameraEnumTablesOf<Position>(), {32768, 4}),
    line_scan::triggerAndIoTreeRows(16, line_scan::triggerAndIoEnumTablesOf<Position>()),
    board_rows::whiteBalanceTreeRows(115),
    imagePathRows<ImagePathShape{.lut = LutRows::Colour}>(
        119, imagePathEnumTablesOf<Position>(), {.lutEntries = 1024, .lutMaxValue = 1023}),
    miscellaneousRows(156, sharedEnumTablesOf<Position>(), {8, 32768, 1, 16777216}),
    line_scan::legacyCcTreeRows(196, kLegacyCCSelect),
});

static_assert(infoTreeIsConsistent(kFaldrickInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kFaldrickInfoTree) count += (row.kind == InfoRowKind::Category) == categories ? 1 : 0;
    return count;
}
static_assert(rowsOf(true) == 31 && rowsOf(false) == 170);

}  // namespace

}  // namespace velk::faldrick
