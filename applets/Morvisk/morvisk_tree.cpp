// Morvisk's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "morvisk_tree.h"

#include <array>

#include "line_scan_rows.h"
#include "shared_tree_rows.h"

namespace velk::morvisk {

using namespace applets;
using namespace enum_table;

// The Camera Link port of a full camera; the digital I/O to the image
// selector (rows 16 to 114) are the line-scan applets', over the signals of
// one camera, with the exposure up to the line trigger's own maximum; the
// image path after it (rows 115 to 149) a gray one whose table is always in
// the pixel path. "Miscellaneous" (rows 150 to 189) is the board's; the debug
// output position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kMorviskInfoTree = joinRows<kInfoTreeRowCount>({
    line_scan::lineCameraTreeRows<PixelClocks::ChipsXYZ>(cameraEnumTablesOf<Position>(), {52416, 8}),
    line_scan::triggerAndIoTreeRows(16, line_scan::triggerAndIoEnumTablesOf<Position>(), 1048.568),
    imagePathRows<ImagePathShape{.lut = LutRows::Gray}>(
        115, imagePathEnumTablesOf<Position>(), {.lutEntries = 1024, .lutMaxValue = 1023}),
    miscellaneousRows(150, sharedEnumTablesOf<Position>(), {8, 52416, 1, 16777216}),
    line_scan::legacyCcTreeRows(190, kLegacyCCSelect),
});

static_assert(infoTreeIsConsistent(kMorviskInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kMorviskInfoTree) count += (row.kind == InfoRowKind::Category) == categories ? 1 : 0;
    return count;
}
static_assert(rowsOf(true) == 30 && rowsOf(false) == 165);

}  // namespace

}  // namespace velk::morvisk
