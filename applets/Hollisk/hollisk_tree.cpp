// Hollisk's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "hollisk_tree.h"

#include <array>

#include "area_trigger_tables.h"
#include "board_rows.h"
#include "hollisk_layout.h"
#include "shared_tree_rows.h"

namespace velk::hollisk {

using namespace applets;
using namespace enum_table;

// The camera's port and image (rows 0 to 15), the area trigger with the one
// camera's half (16 to 94), its buffer and image selector (95 to 100), the
// white balance and Bayer filter (101 to 106), its colour image path (107 to
// 143) and the board's "Miscellaneous" (144 to 183), whose debug output
// position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kHolliskInfoTree = joinRows<kInfoTreeRowCount>({
    cameraTreeRows<CameraShape{.pixelClocks = PixelClocks::ChipsXY}>(
        cameraEnumTablesOf<Position>(), {.minHeight = 4, .widthStep = 4}),
    area_trigger::treeRows<kLayout.cameras>(16, area_trigger::treeTablesOf<Position>()),
    imageSelectorRows(95),
    board_rows::bayerTreeRows(101, kBayerPhase),
    imagePathRows<ImagePathShape{.lut = LutRows::Colour}>(
        107, imagePathEnumTablesOf<Position>(), {.lutEntries = 4096, .lutMaxValue = 4095, .minimumSimulatorParts = 4}),
    miscellaneousRows(144, sharedEnumTablesOf<Position>(), {8, 16384, 4, 65535}),
});

static_assert(infoTreeIsConsistent(kHolliskInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kHolliskInfoTree) {
        if ((row.kind == InfoRowKind::Category) == categories) ++count;
    }
    return count;
}
static_assert(rowsOf(true) == 31 && rowsOf(false) == 153);

}  // namespace

}  // namespace velk::hollisk
