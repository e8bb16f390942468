// Gorrant's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (gorrant_tables.h). They are the row-sets
// the applets of the board list alike (board_rows.h) and those of the
// line-scan applets (line_scan_rows.h), named here with Gorrant's own values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "gorrant_shape.h"
#include "line_scan/line_scan_rows.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::gorrant {

namespace parameter_rows {

using namespace applets;

// A medium RGB camera measuring the clock of each of its two chips, 1X taps;
// a colour output stage (starting at 24-bit colour); the white balance and a
// red, green and blue table, always in the pixel path. The line and image
// trigger and the I/O mapping are the line-scan rows of one camera.
inline constexpr auto kRows = joinRowSets(board_rows::kIdentityAndStatusRows,
                                          board_rows::cameraLinkRows<kShape.pixelClocks()>(216),  // FG_CL_MEDIUM_RGB_30
                                          board_rows::kDebugRows,
                                          board_rows::sensorAndRoiRows<SensorRows::WidthOnly>(0x1100000),  // FG_GEOMETRY_1X
                                          board_rows::kColourOutputRows,
                                          line_scan::kSimulatorAndImageSelectorRows,
                                          board_rows::kWhiteBalanceRows,
                                          board_rows::colourLutFieldRows(kShape.lutEntries()),
                                          line_scan::kOneCameraTriggerAndIoRows,
                                          board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kGorrantParameters = parameter_rows::kRows;

}  // namespace velk::gorrant
