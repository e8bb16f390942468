// Lunmark's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (lunmark_tables.h). They are the
// row-sets the applets of the board list alike (board_rows.h, with the texts
// of area_parameter_texts.h) and those of the area trigger
// (area_trigger_rows.h), named here with Lunmark's own values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "area_trigger/area_trigger_rows.h"
#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "lunmark_shape.h"
#include "rows/area_parameter_texts.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::lunmark {

namespace parameter_rows {

using namespace applets;

// A full RGB camera measuring the clock of each of its chips, 1X taps read
// as lines; a colour output stage; red, green and blue lookup tables, always
// in the pixel path, and the white balance after them: the board's row-sets
// with their short help texts.
inline constexpr auto kOwnRows = joinRowSets(
    board_rows::cameraLinkRows<kShape.pixelClocks()>(320),  // FG_CL_FULL_8_TAP_RGB_24
    board_rows::kDebugRows,
    board_rows::sensorAndRoiRows<SensorRows::WidthOnly>(17825792),  // FG_GEOMETRY_1X
    board_rows::kColourOutputRows,
    board_rows::simulatorAndImageSelectorRows(2),  // FG_FRAMERATE
    withTextsOf(board_rows::colourLutRows(kShape.lutEntries()),
                {textFor(sdk::FG_LUT_VALUE_RED, "Field with red LUT Values."),
                 textFor(sdk::FG_LUT_VALUE_GREEN, "Field with green LUT Values."),
                 textFor(sdk::FG_LUT_VALUE_BLUE, "Field with blue LUT Values.")}),
    board_rows::kWhiteBalanceRows);

// The area trigger's rows with their short help texts, and the trigger
// modes without the synchronized one of a second camera.
inline constexpr auto kAreaTriggerRows =
    area_trigger::described(area_trigger::Module<kShape.cameras>::kParameterRows, area_trigger::kShortTexts);

inline constexpr auto kRows =
    joinRowSets(board_rows::kIdentityAndStatusRows, kOwnRows, kAreaTriggerRows, board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kLunmarkParameters = parameter_rows::kRows;

}  // namespace velk::lunmark
