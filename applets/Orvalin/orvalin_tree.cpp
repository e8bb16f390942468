// Orvalin's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "orvalin_tree.h"

#include <array>

#include "area_trigger_tables.h"
#include "board_rows.h"
#include "orvalin_layout.h"
#include "shared_tree_rows.h"

namespace velk::orvalin {

using namespace applets;
using namespace enum_table;

// Each camera's port and image (rows 0 to 14), the area trigger with a half
// for each camera (15 to 94), the buffer and image selector (95 to 100), the
// white balance and Bayer filter (101 to 106), the colour image path (107 to
// 143) and the board's "Miscellaneous" (144 to 183), whose debug output
// position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kOrvalinInfoTree = joinRows<kInfoTreeRowCount>({
    cameraTreeRows<CameraShape{.pixelClocks = PixelClocks::Port}>(
        cameraEnumTablesOf<Position>(), {.minHeight = 4, .widthStep = 4}),
    area_trigger::treeRows<kLayout.cameras>(15, area_trigger::treeTablesOf<Position>()),
    imageSelectorRows(95),
    board_rows::bayerTreeRows(101, kBayerPhase),
    imagePathRows<ImagePathShape{.lut = LutRows::Colour}>(
        107, imagePathEnumTablesOf<Position>(), {.lutEntries = 4096, .lutMaxValue = 4095, .minimumSimulatorParts = 4}),
    miscellaneousRows(144, sharedEnumTablesOf<Position>(), {8, 16384, 4, 65535}),
});

static_assert(infoTreeIsConsistent(kOrvalinInfoTree, kEnumTableCount));

namespace {

// Categories and value nodes that `process` receives.
constexpr std::size_t rowsOf(int process, bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kOrvalinInfoTree) {
        const bool isCategory = row.kind == InfoRowKind::Category;
        const bool reaches = row.process == kEveryProcess || row.process == process;
        if (reaches && isCategory == categories) ++count;
    }
    return count;
}
static_assert(rowsOf(0, true) == 31 && rowsOf(1, true) == 31);
static_assert(rowsOf(0, false) == 152 && rowsOf(1, false) == 152);

}  // namespace

}  // namespace velk::orvalin
