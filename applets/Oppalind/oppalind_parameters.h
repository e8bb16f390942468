// Oppalind's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (oppalind_tables.h). They are the
// row-sets the applets of the board list alike (board_rows.h, with the texts
// of area_parameter_texts.h) and those of the area trigger
// (area_trigger_rows.h, whose general outputs keep their board-wide select
// codes), named here with Oppalind's own values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "area_trigger/area_trigger_rows.h"
#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "oppalind_shape.h"
#include "rows/area_parameter_texts.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::oppalind {

namespace parameter_rows {

using namespace applets;

// A full camera measuring the clock of each of its chips, 1X8 taps read as
// lines; a gray lookup table, always in the pixel path. The board's row-sets
// with the full help texts.
inline constexpr auto kOwnRows = joinRowSets(
    withTextsOf(param::explained::cameraLinkRows<kShape.pixelClocks()>(308),  // FG_CL_FULL_8_TAP_8_BIT
                {textFor(sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X, "Returns the measured pixel clock of the X channel of the camera in MHz."),
                 textFor(sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y, "Returns the measured pixel clock of the Y channel of the camera in MHz."),
                 textFor(sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z, "Returns the measured pixel clock of the Z channel of the camera in MHz.")}),
    board_rows::kDebugRows,
    param::explained::sensorAndRoiRows<SensorRows::WidthOnly>(25165824),  // FG_GEOMETRY_1X8
    withTextsOf(board_rows::kGrayOutputRows,
                {textFor(sdk::FG_FORMAT, "Select the pixel format of the images transferred to the host."),
                 param::explained::FG_BITALIGNMENT, param::explained::FG_PIXELDEPTH}),
    param::explained::simulatorAndImageSelectorRows(2),  // FG_FRAMERATE
    withTextsOf(param::explained::lutRows(board_rows::grayLutRows(kShape.lutEntries())),
                {textFor(sdk::FG_LUT_VALUE, "Values of the lookup table, one entry per input value.")}));

// The area trigger's rows; some with shorter help texts, and the trigger
// modes without the synchronized one of a second camera.
inline constexpr auto kAreaTriggerRows = area_trigger::described(
    area_trigger::Module<kShape.cameras>::kParameterRows,
    {{sdk::FG_AREATRIGGERMODE, "Select the trigger mode: generator, external or software."},
     {sdk::FG_TRIGGER_FRAMESPERSECOND, "Base frequency (=frame rate) of the trigger output."},
     {sdk::FG_GPI, "Current input signal levels of all GPI inputs (Bitmask)."},
     {sdk::FG_FRONT_GPI, "Current input signal levels of all Front GPI inputs (Bitmask)."},
     {sdk::FG_TRIGGERIN_SRC, "Select the trigger input source for external trigger mode."},
     {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, "Set the threshold for generating a queue fill level ON event."},
     {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, "Set the threshold for generating a queue fill level OFF event."},
     {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, "Select the pulse form generator for event monitoring."}});

inline constexpr auto kRows =
    joinRowSets(param::explained::kIdentityAndStatusRows, kOwnRows, kAreaTriggerRows, board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kOppalindParameters = parameter_rows::kRows;

}  // namespace velk::oppalind
