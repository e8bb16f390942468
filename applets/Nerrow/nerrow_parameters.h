// Nerrow's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (nerrow_tables.h). They are the
// row-sets the applets of the board list alike (board_rows.h) and those of
// the area trigger (area_trigger_rows.h), named here with Nerrow's own
// values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "area_trigger/area_trigger_rows.h"
#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "nerrow_shape.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::nerrow {

namespace parameter_rows {

using namespace applets;

// A full camera measuring the clock of each of its chips, 1X8 taps read as
// lines; 24-bit colour, a red, green and blue table always in the pixel path,
// the Bayer pattern and the white balance. The area trigger's rows have the
// shorter help texts.
inline constexpr auto kRows = joinRowSets(
    board_rows::kIdentityAndStatusRows,
    board_rows::cameraLinkRows<kShape.pixelClocks()>(308),  // FG_CL_FULL_8_TAP_8_BIT
    board_rows::kDebugRows,
    board_rows::sensorAndRoiRows<SensorRows::WidthOnly>(25165824),  // FG_GEOMETRY_1X8
    board_rows::kColourOutputRows,
    // FG_FRAMERATE; the file keeps the gaps in effect.
    board_rows::simulatorAndImageSelectorRows(2, board_rows::SimulatorGapKeys::InEffect),
    board_rows::colourLutRows(kShape.lutEntries()),
    board_rows::kBayerAndWhiteBalanceRows,
    area_trigger::described(area_trigger::Module<kShape.cameras>::kParameterRows, area_trigger::kShortTexts),
    board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kNerrowParameters = parameter_rows::kRows;

}  // namespace velk::nerrow
