// Brenmoor's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (brenmoor_tables.h). The rows every
// applet of the board has alike are shared_parameters.h's.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include <iterator>

#include "area_trigger_tables.h"
#include "brenmoor_layout.h"
#include "parameter_table.h"
#include "sdk_ids.h"
#include "shared_parameters.h"

namespace velk::brenmoor {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

// Ninety rows, and a row's position is its parameter index, so inserting one moves every later
// index. Rows written as param:: come from shared_parameters.h, and .described(text) keeps such a
// row but gives it Brenmoor's own help text. setting(name, id, start) rows set the start value of
// the shadow field, and the trailing comment names the constant it stands for. FG_LUT_VALUE is a
// writable field of lutElements(4096): 4096 = 2^12 entries, one for each value of kShape's 12-bit
// LUT input. The tree's lutEntries repeats the same 4096.
inline constexpr ParameterDefinition kOwnRows[] = {
    param::FG_TIMEOUT,
    param::FG_APPLET_VERSION,
    param::FG_APPLET_REVISION,
    param::FG_APPLET_ID.described("Returns the applet id."),
    param::FG_APPLET_BUILD_TIME.described("Returns the timestamp, the hardware applet file has been generated."),
    param::FG_HAP_FILE,
    param::FG_DMASTATUS.described("Returns the status of the DMA transmission."),
    param::FG_CAMSTATUS,
    param::FG_CAMSTATUS_EXTENDED,
    param::FG_SYSTEMMONITOR_FPGA_TEMPERATURE.described("Returns the current FPGA die temperature."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_INT.described("Returns the current FPGA internal Vcc."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_AUX.described("Returns the current FPGA auxiliary Vcc."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_BRAM.described("Returns the current FPGA BRAM Vcc."),
    param::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH.described("Returns the current PCIe link width."),
    param::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED,
    param::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE.described("Information if the PCIe link is generation 2 capable."),
    param::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE.described("Information if the PCIe link partner is generation 2 capable."),
    param::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE.described("Returns the PCIe trained payload size."),
    param::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT.described("Information if the extension connector is present."),
    param::FG_ALTERNATIVE_BOARD_DETECTION.described("Indicates if the grabber is configured for an alternative PCIe board detection algorithm."),
    param::FG_SYSTEMMONITOR_POCL_STATE_PORT_A,
    param::FG_SYSTEMMONITOR_POCL_STATE_PORT_B,
    param::FG_SYSTEMMONITOR_FPGA_DNA.described("Returns the FPGA DNA."),
    param::FG_TRANSFER_LEN,
    param::FG_NR_OF_PROCESSES,
    param::FG_NR_OF_DMAS,
    param::FG_NR_OF_CAMS,
    param::FG_DMA_PORT,
    param::FG_CAM_PORT,
    param::FG_APC_STOP_TIMEOUT,
    param::FG_CAMERA_LINK_CAMTYPE.described("Select the Camera Link Mode."),
    param::FG_USEDVAL.described("Use the Camera Link DVAL signal or ignore it."),
    param::FG_CAMERA_LINK_CORE_RESET.described("Reset Camera Core."),
    param::FG_CAMERA_LINK_PIXEL_CLOCK.described("Returns the currently measured pixel clock."),
    param::FG_DEBUGSOURCE,
    param::FG_DEBUGSOURCENAME,
    param::FG_DEBUGINENABLE,
    param::FG_DEBUGFILE,
    param::FG_DEBUGINSERT,
    param::FG_DEBUGWRITEPIXEL,
    param::FG_DEBUGWRITEFLAG,
    param::FG_DEBUGOUTENABLE,
    param::FG_DEBUGOUTXPOS,
    param::FG_DEBUGOUTYPOS,
    param::FG_DEBUGOUTPIXEL,
    param::FG_DEBUGREADY,
    param::FG_DEBUGSAVECONFIG,
    setting("FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, 17826064).described("Select the tap geometry according to the GenICam SFNC."),  // FG_GEOMETRY_1X_1Y
    param::FG_SENSORWIDTH,
    setting("FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 1024).described("Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left"),
    param::FG_VANTAGEPOINT.described("Vantage point. Use for mirroring."),
    param::FG_WIDTH.described("Image width of the acquisition ROI."),
    param::FG_HEIGHT.described("Image height of the acquisition ROI."),
    param::FG_XOFFSET.described("X-offset of the acquisition ROI."),
    param::FG_YOFFSET.described("Y-offset of the acquisition ROI."),
    param::FG_FILLLEVEL.described("Fill level of the buffers."),
    param::FG_OVERFLOW.described("Signals if the image buffer is in overflow state."),
    setting("FG_FORMAT", sdk::FG_FORMAT, 3).described("Pixel format of the output image."),  // FG_GRAY
    param::FG_BITALIGNMENT.described("Defines if the output data are right aligned or left aligned."),
    param::FG_PIXELDEPTH.described("Internal processing bit depth of the applet."),
    param::FG_CUSTOM_BIT_SHIFT_RIGHT,
    param::FG_CAMERASIMULATOR_ENABLE.described("Use internal frame generator or Camera input."),
    param::FG_CAMERASIMULATOR_WIDTH.described("Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."),
    param::FG_CAMERASIMULATOR_LINE_GAP,
    param::FG_CAMERASIMULATOR_HEIGHT.described("Image height of camera simulator."),
    param::FG_CAMERASIMULATOR_FRAME_GAP.described("Line Gap between frames of camera simulator."),
    param::FG_CAMERASIMULATOR_PATTERN.described("Camera simulator pattern selector."),
    param::FG_CAMERASIMULATOR_PATTERN_OFFSET.described("Adds the defined value as an offset to the generated patterns."),
    param::FG_CAMERASIMULATOR_ROLL.described("Select rolling or static pattern."),
    setting("FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2).described("Select input parameter for speed control."),  // FG_FRAMERATE
    param::FG_CAMERASIMULATOR_PIXEL_FREQUENCY.described("Defines the pixel frequency of the camera simulator."),
    param::FG_CAMERASIMULATOR_LINERATE.described("Defines the line rate of the camera simulator."),
    param::FG_CAMERASIMULATOR_FRAMERATE.described("Camera simulator framerate."),
    param::FG_CAMERASIMULATOR_TRIGGER_MODE.described("Select the trigger module to trigger the camera simulator."),
    param::FG_CAMERASIMULATOR_ACTIVE.described("Active parts for frequency generation."),
    param::FG_CAMERASIMULATOR_PASSIVE.described("Passive part for frequency generation."),
    param::FG_IMG_SELECT_PERIOD,
    param::FG_IMG_SELECT.described("Defines which image in a sequence is grabbed."),
    setting("FG_LUT_ENABLE", sdk::FG_LUT_ENABLE, 0).described("Switch the LUT and processing functionality on or off."),  // FG_OFF
    param::FG_LUT_TYPE,
    param::FG_LUT_IMPLEMENTATION_TYPE.described("Type of LUT implementation."),
    param::FG_LUT_IN_BITS.described("Pixel bit depth at LUT input."),
    param::FG_LUT_OUT_BITS.described("Pixel bit depth at LUT output."),
    writable("FG_LUT_VALUE", sdk::FG_LUT_VALUE, lutElements(4096)).described("Field with LUT Values."),
    param::FG_LUT_CUSTOM_FILE.described("Filename with custom lookup table values."),
    param::FG_LUT_SAVE_FILE.described("Save current LUT configuration."),
    param::FG_PROCESSING_OFFSET,
    param::FG_PROCESSING_GAIN,
    param::FG_PROCESSING_GAMMA,
    param::FG_PROCESSING_INVERT.described("Invert output. Available when LUT functionality is enabled."),
};

// The help text request, last.
inline constexpr ParameterDefinition kDescriptionRow[] = {param::FG_PARAM_DESCR};

// Its own rows, the area trigger's with the shorter help texts, the help
// text request.
inline constexpr auto kRows = joinDefinitions<std::size(kOwnRows) + area_trigger::kParameterRowCount + 1>(
    {kOwnRows, area_trigger::described(area_trigger::Module<kLayout.cameras>::kParameterRows, area_trigger::kShortTexts),
     kDescriptionRow});

}  // namespace parameter_rows

// The reference is inline, so it and the array it names are one entity in every translation unit
// that includes this header. That keeps ParameterViews<kBrenmoorParameters, kLayout.cameras> the
// same type wherever brenmoor_tables.h is included. kRows ends with FG_PARAM_DESCR, after the 90
// own rows and the area trigger's rows for two cameras, so the registry's last index is the help
// text request.
inline constexpr const auto& kBrenmoorParameters = parameter_rows::kRows;

}  // namespace velk::brenmoor
