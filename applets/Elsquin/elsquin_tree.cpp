// Elsquin's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
// Both camera processes get the same catalogue.
#include "elsquin_tree.h"

#include <array>

#include "board_rows.h"
#include "line_scan_rows.h"
#include "shared_tree_rows.h"

namespace velk::elsquin {

using namespace applets;
using namespace enum_table;

// The Camera Link port of an RGB camera; the digital I/O to the image
// selector (rows 14 to 112) are the line-scan pair's; after it the white
// balance (113 to 116) and a colour image path whose components pass as they
// come (117 to 151). "Miscellaneous" (rows 152 to 191) is the board's; the
// debug output position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kElsquinInfoTree = joinRows<kInfoTreeRowCount>({
    line_scan::lineCameraTreeRows<PixelClocks::Port>(cameraEnumTablesOf<Position>(), {32768, 1}),
    line_scan::triggerAndIoTreeRows(14, line_scan::triggerAndIoEnumTablesOf<Position>()),
    board_rows::whiteBalanceTreeRows(113),
    imagePathRows<ImagePathShape{.lut = LutRows::Colour, .alignment = false}>(
        117, imagePathEnumTablesOf<Position>(), {.lutEntries = 256, .lutMaxValue = 255}),
    miscellaneousRows(152, sharedEnumTablesOf<Position>(), {8, 32768, 1, 16777216}),
    line_scan::legacyCcTreeRows(192, kLegacyCCSelect),
});

static_assert(infoTreeIsConsistent(kElsquinInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kElsquinInfoTree) count += (row.kind == InfoRowKind::Category) == categories ? 1 : 0;
    return count;
}
static_assert(rowsOf(true) == 31 && rowsOf(false) == 166);

}  // namespace

}  // namespace velk::elsquin
