// Brenmoor's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "brenmoor_tree.h"

#include <array>

#include "area_trigger_tables.h"
#include "brenmoor_layout.h"
#include "shared_tree_rows.h"

namespace velk::brenmoor {

using namespace applets;
using namespace enum_table;

// Each camera's port and image (rows 0 to 14), the area trigger with a half
// for each camera (15 to 94), the buffer and image selector (95 to 100), a
// gray image path (101 to 136) and the board's "Miscellaneous" (137 to 176),
// whose debug output position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kBrenmoorInfoTree = joinRows<kInfoTreeRowCount>({
    cameraTreeRows<CameraShape{.pixelClocks = PixelClocks::Port}>(
        cameraEnumTablesOf<Position>(), {.minHeight = 1, .widthStep = 4}),
    area_trigger::treeRows<kLayout.cameras>(15, area_trigger::treeTablesOf<Position>()),
    imageSelectorRows(95),
    imagePathRows<ImagePathShape{.lut = LutRows::SwitchableGray}>(
        101, imagePathEnumTablesOf<Position>(), {.lutEntries = 4096, .lutMaxValue = 65535}),
    miscellaneousRows(137, sharedEnumTablesOf<Position>(), {8, 16384, 1, 65535}),
});

static_assert(infoTreeIsConsistent(kBrenmoorInfoTree, kEnumTableCount));

namespace {

// Categories and value nodes that `process` receives.
constexpr std::size_t rowsOf(int process, bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kBrenmoorInfoTree) {
        const bool isCategory = row.kind == InfoRowKind::Category;
        const bool reaches = row.process == kEveryProcess || row.process == process;
        if (reaches && isCategory == categories) ++count;
    }
    return count;
}
static_assert(rowsOf(0, true) == 29 && rowsOf(1, true) == 29);
static_assert(rowsOf(0, false) == 147 && rowsOf(1, false) == 147);

}  // namespace

}  // namespace velk::brenmoor
