// Faldrick's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (faldrick_tables.h). They are the row-sets
// the applets of the board list alike (board_rows.h) and those of the
// line-scan applets (line_scan_rows.h), named here with Faldrick's own values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "faldrick_shape.h"
#include "line_scan/line_scan_rows.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::faldrick {

namespace parameter_rows {

using namespace applets;

// A full RGB camera measuring the clock of each of its three chips, 1X taps;
// a colour output stage (starting at 24-bit colour); the white balance and a
// red, green and blue table of 1024 entries each, always in the pixel path.
// The line and image trigger and the I/O mapping are the line-scan rows of
// one camera.
inline constexpr auto kRows = joinRowSets(board_rows::kIdentityAndStatusRows,
                                          board_rows::cameraLinkRows<kShape.pixelClocks()>(320),  // FG_CL_FULL_8_TAP_RGB_24
                                          board_rows::kDebugRows,
                                          board_rows::sensorAndRoiRows<SensorRows::WidthOnly>(0x1100000),  // FG_GEOMETRY_1X
                                          board_rows::kColourOutputRows,
                                          line_scan::kSimulatorAndImageSelectorRows,
                                          board_rows::kWhiteBalanceRows,
                                          board_rows::colourLutFieldRows(kShape.lutEntries()),
                                          line_scan::kOneCameraTriggerAndIoRows,
                                          board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kFaldrickParameters = parameter_rows::kRows;

}  // namespace velk::faldrick
