// Jarnwell's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "jarnwell_tree.h"

#include <array>

#include "line_scan_rows.h"
#include "shared_tree_rows.h"

namespace velk::jarnwell {

using namespace applets;
using namespace enum_table;

// The Camera Link port of a medium camera; the digital I/O to the image
// selector (rows 15 to 113) are the line-scan applets', over the signals of
// one camera; the image path after it (rows 114 to 148) a gray one whose
// table is always in the pixel path. "Miscellaneous" (rows 149 to 188) is the
// board's; the debug output position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kJarnwellInfoTree = joinRows<kInfoTreeRowCount>({
    line_scan::lineCameraTreeRows<PixelClocks::ChipsXY>(cameraEnumTablesOf<Position>(), {49136, 8}),
    line_scan::triggerAndIoTreeRows(15, line_scan::triggerAndIoEnumTablesOf<Position>()),
    imagePathRows<ImagePathShape{.lut = LutRows::Gray}>(
        114, imagePathEnumTablesOf<Position>(), {.lutEntries = 4096, .lutMaxValue = 4095}),
    miscellaneousRows(149, sharedEnumTablesOf<Position>(), {8, 49136, 1, 16777216}),
    line_scan::legacyCcTreeRows(189, kLegacyCCSelect),
});

static_assert(infoTreeIsConsistent(kJarnwellInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kJarnwellInfoTree) count += (row.kind == InfoRowKind::Category) == categories ? 1 : 0;
    return count;
}
static_assert(rowsOf(true) == 30 && rowsOf(false) == 164);

}  // namespace

}  // namespace velk::jarnwell
