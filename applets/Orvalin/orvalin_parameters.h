// Orvalin's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (orvalin_tables.h). They are the
// row-sets the applets of the board list alike (board_rows.h, with the texts
// of area_parameter_texts.h) and those of the area trigger
// (area_trigger_rows.h), named here with Orvalin's own values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "area_trigger/area_trigger_rows.h"
#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "orvalin_shape.h"
#include "rows/area_parameter_texts.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::orvalin {

namespace parameter_rows {

using namespace applets;

// A base camera, 1X_1Y taps; 24-bit colour, a red, green and blue table of 4096
// entries, the Bayer pattern and the white balance. The board's row-sets with
// the full help texts.
inline constexpr ParameterDefinition kColourOutputRows[] = {
    setting("FG_FORMAT", sdk::FG_FORMAT, 2)  // FG_COL24
        .described("Select the pixel format of the images transferred to the host."),
    param::explained::FG_BITALIGNMENT,
    param::explained::FG_PIXELDEPTH,
    param::FG_CUSTOM_BIT_SHIFT_RIGHT,
};
// The board's Bayer stage, with Orvalin's words for the gains.
inline constexpr auto kBayerAndWhiteBalanceRows = withTextsOf(
    board_rows::kBayerAndWhiteBalanceRows,
    {textFor(sdk::FG_SCALINGFACTOR_GREEN, "White balance scaling factor of the green color component."),
     textFor(sdk::FG_SCALINGFACTOR_RED, "White balance scaling factor of the red color component."),
     textFor(sdk::FG_SCALINGFACTOR_BLUE, "White balance scaling factor of the blue color component.")});

inline constexpr auto kRows = joinRowSets(
    param::explained::kIdentityAndStatusRows,
    withTextsOf(param::explained::cameraLinkRows<kShape.pixelClocks()>(108),  // FG_CL_DUALTAP_8_BIT
                {textFor(sdk::FG_CAMERA_LINK_PIXEL_CLOCK, "Returns the measured pixel clock of the connected camera in MHz.")}),
    board_rows::kDebugRows,
    param::explained::sensorAndRoiRows<SensorRows::WidthAndHeight>(17826064),  // FG_GEOMETRY_1X_1Y
    kColourOutputRows,
    withTextsOf(param::explained::simulatorAndImageSelectorRows(2),  // FG_FRAMERATE
                {textFor(sdk::FG_CAMERASIMULATOR_FRAME_GAP, "Gap between frames of camera simulator in lines."),
                 textFor(sdk::FG_IMG_SELECT, "Select the image of each image sequence that is grabbed.")}),
    withTextsOf(param::explained::lutRows(board_rows::colourLutRows(kShape.lutEntries())),
                {textFor(sdk::FG_PROCESSING_INVERT, "Inverts the pixel values. Available when LUT functionality is enabled.")}),
    kBayerAndWhiteBalanceRows,
    area_trigger::Module<kShape.cameras>::kParameterRows,
    board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kOrvalinParameters = parameter_rows::kRows;

}  // namespace velk::orvalin
