// Kestravel's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "kestravel_tree.h"

#include <array>

#include "area_trigger_tables.h"
#include "kestravel_layout.h"
#include "shared_tree_rows.h"

namespace velk::kestravel {

using namespace applets;
using namespace enum_table;

// The camera's port and image (rows 0 to 15), the area trigger with the one
// camera's half (16 to 94), its buffer and image selector (95 to 100), its
// gray image path (101 to 135) and the board's "Miscellaneous" (136 to 175),
// whose debug output position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kKestravelInfoTree = joinRows<kInfoTreeRowCount>({
    cameraTreeRows<CameraShape{.pixelClocks = PixelClocks::ChipsXY}>(
        cameraEnumTablesOf<Position>(), {.minHeight = 1, .widthStep = 4}),
    area_trigger::treeRows<kLayout.cameras>(16, area_trigger::treeTablesOf<Position>()),
    imageSelectorRows(95),
    imagePathRows<ImagePathShape{.lut = LutRows::Gray}>(
        101, imagePathEnumTablesOf<Position>(), {.lutEntries = 4096, .lutMaxValue = 4095}),
    miscellaneousRows(136, sharedEnumTablesOf<Position>(), {8, 16384, 1, 65535}),
});

static_assert(infoTreeIsConsistent(kKestravelInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kKestravelInfoTree) {
        if ((row.kind == InfoRowKind::Category) == categories) ++count;
    }
    return count;
}
static_assert(rowsOf(true) == 29 && rowsOf(false) == 147);

}  // namespace

}  // namespace velk::kestravel
