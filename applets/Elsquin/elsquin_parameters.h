// Elsquin's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (elsquin_tables.h). They are the row-sets
// the applets of the board list alike (board_rows.h) and those of the
// line-scan applets (line_scan_rows.h), named here with Elsquin's own values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "elsquin_shape.h"
#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "line_scan/line_scan_rows.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::elsquin {

namespace parameter_rows {

using namespace applets;

// An RGB camera, 1X taps; no output stage (24-bit colour, kept); white
// balance and a red, green and blue table. The line and image
// trigger and the I/O mapping are the line-scan pair's.
inline constexpr ParameterDefinition kColourOutputRows[] = {
    setting("FG_FORMAT", sdk::FG_FORMAT, 2).described("Pixel format of the output image."),  // FG_COL24
    param::FG_PIXELDEPTH.described("Internal processing bit depth of the applet."),
};
inline constexpr ParameterDefinition kWhiteBalanceRows[] = {
    setting("FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 1.0)
        .described("White balance scaling factor of the red color component."),
    setting("FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 1.0)
        .described("White balance scaling factor of the blue color component."),
    setting("FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 1.0)
        .described("White balance scaling factor of the green color component."),
};
inline constexpr auto kRows = joinRowSets(board_rows::kIdentityAndStatusRows,
                                          board_rows::cameraLinkRows<kShape.pixelClocks()>(500),  // FG_CL_RGB
                                          board_rows::kDebugRows,
                                          board_rows::sensorAndRoiRows<SensorRows::WidthOnly>(0x1100000),  // FG_GEOMETRY_1X
                                          kColourOutputRows,
                                          line_scan::kSimulatorAndImageSelectorRows,
                                          kWhiteBalanceRows,
                                          board_rows::colourLutRows(kShape.lutEntries()),
                                          line_scan::kTriggerAndIoRows,
                                          board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kElsquinParameters = parameter_rows::kRows;

}  // namespace velk::elsquin
