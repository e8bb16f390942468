// Dunmire's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "dunmire_tree.h"

#include <array>

#include "area_trigger_tables.h"
#include "board_rows.h"
#include "dunmire_layout.h"
#include "shared_tree_rows.h"

namespace velk::dunmire {

using namespace applets;
using namespace enum_table;

// Each camera's port and image (rows 0 to 14), the area trigger with a half
// for each camera (15 to 94), the buffer and image selector (95 to 100), the
// white balance (101 to 104), the colour image path, whose components pass
// as they come (105 to 139), and the board's "Miscellaneous" (140 to 179),
// whose debug output position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kDunmireInfoTree = joinRows<kInfoTreeRowCount>({
    cameraTreeRows<CameraShape{.pixelClocks = PixelClocks::Port}>(
        cameraEnumTablesOf<Position>(), {.minHeight = 1, .widthStep = 1}),
    area_trigger::treeRows<kLayout.cameras>(15, area_trigger::treeTablesOf<Position>()),
    imageSelectorRows(95),
    board_rows::whiteBalanceTreeRows(101),
    imagePathRows<ImagePathShape{.lut = LutRows::Colour, .alignment = false}>(
        105, imagePathEnumTablesOf<Position>(), {.lutEntries = 256, .lutMaxValue = 255}),
    miscellaneousRows(140, sharedEnumTablesOf<Position>(), {8, 16384, 1, 65535}),
});

static_assert(infoTreeIsConsistent(kDunmireInfoTree, kEnumTableCount));

namespace {

// Categories and value nodes that `process` receives.
constexpr std::size_t rowsOf(int process, bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kDunmireInfoTree) {
        const bool isCategory = row.kind == InfoRowKind::Category;
        const bool reaches = row.process == kEveryProcess || row.process == process;
        if (reaches && isCategory == categories) ++count;
    }
    return count;
}
static_assert(rowsOf(0, true) == 30 && rowsOf(1, true) == 30);
static_assert(rowsOf(0, false) == 149 && rowsOf(1, false) == 149);

}  // namespace

}  // namespace velk::dunmire
