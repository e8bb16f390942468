// Castrel's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
// Both camera processes get the same catalogue.
#include "castrel_tree.h"

#include <array>

#include "line_scan_rows.h"
#include "shared_tree_rows.h"

namespace velk::castrel {

using namespace applets;
using namespace enum_table;

// The Camera Link port of a base camera; the digital I/O to the image
// selector (rows 14 to 112) are the line-scan pair's, the image path after it
// (rows 113 to 148) a gray one with a switchable table. "Miscellaneous" (rows
// 149 to 188) is the board's; the debug output position ranges over the
// camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kCastrelInfoTree = joinRows<kInfoTreeRowCount>({
    line_scan::lineCameraTreeRows<PixelClocks::Port>(cameraEnumTablesOf<Position>(), {49140, 4}),
    line_scan::triggerAndIoTreeRows(14, line_scan::triggerAndIoEnumTablesOf<Position>()),
    imagePathRows<ImagePathShape{.lut = LutRows::SwitchableGray}>(
        113, imagePathEnumTablesOf<Position>(), {.lutEntries = 4096, .lutMaxValue = 65535}),
    miscellaneousRows(149, sharedEnumTablesOf<Position>(), {8, 49140, 1, 16777216}),
    line_scan::legacyCcTreeRows(189, kLegacyCCSelect),
});

static_assert(infoTreeIsConsistent(kCastrelInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kCastrelInfoTree) count += (row.kind == InfoRowKind::Category) == categories ? 1 : 0;
    return count;
}
static_assert(rowsOf(true) == 30 && rowsOf(false) == 164);

}  // namespace

}  // namespace velk::castrel
