// Dunmire's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (dunmire_tables.h). They are the
// row-sets the applets of the board list alike (board_rows.h, many rows with
// the texts of area_parameter_texts.h) and those of the area trigger
// (area_trigger_rows.h), named here with Dunmire's own values.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "area_trigger/area_trigger_rows.h"
#include "dunmire_shape.h"
#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "rows/area_parameter_texts.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

namespace velk::dunmire {

namespace parameter_rows {

using namespace applets;

// An RGB camera, 1X_1Y taps; 24-bit colour with no alignment stage; a red,
// green and blue table and the white balance after them. The
// board's row-sets, some of their rows with the full help texts.
inline constexpr ParameterDefinition kColourOutputRows[] = {
    setting("FG_FORMAT", sdk::FG_FORMAT, 2)  // FG_COL24
        .described("Select the pixel format of the images transferred to the host."),
    param::FG_PIXELDEPTH.described("Internal processing bit depth of the applet."),
};

inline constexpr auto kRows = joinRowSets(
    withTextsOf(board_rows::kIdentityAndStatusRows,
                {param::explained::FG_APPLET_ID, param::explained::FG_DMASTATUS,
                 param::explained::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, param::explained::FG_SYSTEMMONITOR_FPGA_VCC_INT,
                 param::explained::FG_SYSTEMMONITOR_FPGA_VCC_AUX, param::explained::FG_SYSTEMMONITOR_FPGA_VCC_BRAM,
                 param::explained::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH,
                 param::explained::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, param::explained::FG_SYSTEMMONITOR_FPGA_DNA}),
    board_rows::cameraLinkRows<kShape.pixelClocks()>(500),  // FG_CL_RGB
    board_rows::kDebugRows,
    withTextsOf(board_rows::sensorAndRoiRows<SensorRows::WidthAndHeight>(17826064),  // FG_GEOMETRY_1X_1Y
                {param::explained::FG_WIDTH, param::explained::FG_HEIGHT, param::explained::FG_XOFFSET,
                 param::explained::FG_YOFFSET, param::explained::FG_FILLLEVEL}),
    kColourOutputRows,
    withTextsOf(board_rows::simulatorAndImageSelectorRows(2),  // FG_FRAMERATE
                {param::explained::FG_CAMERASIMULATOR_HEIGHT, param::explained::FG_CAMERASIMULATOR_PATTERN,
                 param::explained::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, param::explained::FG_CAMERASIMULATOR_LINERATE,
                 param::explained::FG_CAMERASIMULATOR_FRAMERATE}),
    withTextsOf(board_rows::colourLutRows(kShape.lutEntries()),
                {param::explained::FG_LUT_IMPLEMENTATION_TYPE, param::explained::FG_LUT_CUSTOM_FILE,
                 param::explained::FG_LUT_SAVE_FILE}),
    board_rows::kWhiteBalanceRows,
    area_trigger::described(area_trigger::Module<kShape.cameras>::kParameterRows, area_trigger::kShortTexts),
    board_rows::kDescriptionRow);

}  // namespace parameter_rows

inline constexpr const auto& kDunmireParameters = parameter_rows::kRows;

}  // namespace velk::dunmire
