// Istrovan's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (istrovan_tables.h). They are the
// row-sets the applets of the board list alike (board_rows.h) and those of
// the area trigger (area_trigger_rows.h), named here with Istrovan's own
// values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "area_trigger/area_trigger_rows.h"
#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "istrovan_shape.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::istrovan {

namespace parameter_rows {

using namespace applets;

// A medium RGB camera measuring the clock of each of its chips, 1X_1Y taps; a
// colour output stage starting at 24-bit colour; a red, green and blue table,
// always in the pixel path, and the white balance after them. The area
// trigger's rows have the shorter help texts; start-up leaves the output
// event's generator at its start value.
inline constexpr auto kRows = joinRowSets(
    board_rows::kIdentityAndStatusRows,
    board_rows::cameraLinkRows<kShape.pixelClocks()>(216),  // FG_CL_MEDIUM_RGB_30
    board_rows::kDebugRows,
    board_rows::sensorAndRoiRows<SensorRows::WidthAndHeight>(17826064),  // FG_GEOMETRY_1X_1Y
    board_rows::kColourOutputRows,
    board_rows::simulatorAndImageSelectorRows(2),  // FG_FRAMERATE
    board_rows::colourLutFieldRows(kShape.lutEntries()),
    board_rows::kWhiteBalanceRows,
    withoutStartUpSet(
        area_trigger::described(area_trigger::Module<kShape.cameras>::kParameterRows, area_trigger::kShortTexts),
        sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT),
    board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kIstrovanParameters = parameter_rows::kRows;

}  // namespace velk::istrovan
