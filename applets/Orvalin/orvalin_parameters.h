// Orvalin's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (orvalin_tables.h). The rows every
// applet of the board has alike are shared_parameters.h's, those of the
// area trigger area_trigger_tables.h's.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "area_trigger_tables.h"
#include "orvalin_layout.h"
#include "parameter_table.h"
#include "sdk_ids.h"
#include "shared_parameters.h"

namespace velk::orvalin {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

// Its own rows, before the area trigger's.
inline constexpr ParameterDefinition kOwnRows[] = {
    param::FG_TIMEOUT,
    param::FG_APPLET_VERSION,
    param::FG_APPLET_REVISION,
    param::FG_APPLET_ID.described("Returns the unique identifier of the applet."),
    param::FG_APPLET_BUILD_TIME.described("Returns the build time of the applet."),
    param::FG_HAP_FILE,
    param::FG_DMASTATUS.described("Returns the status of the DMA channel of this port."),
    param::FG_CAMSTATUS,
    param::FG_CAMSTATUS_EXTENDED,
    param::FG_SYSTEMMONITOR_FPGA_TEMPERATURE.described("Returns the die temperature of the FPGA in degrees Celsius."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_INT.described("Returns the internal supply voltage of the FPGA in volts."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_AUX.described("Returns the auxiliary supply voltage of the FPGA in volts."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_BRAM.described("Returns the block RAM supply voltage of the FPGA in volts."),
    param::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH.described("Returns the number of lanes of the current PCIe link."),
    param::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED,
    param::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE
        .described("Returns whether the board supports the PCIe Gen2 link speed."),
    param::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE
        .described("Returns whether the PCIe link partner supports the Gen2 link speed."),
    param::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE
        .described("Returns the PCIe payload size negotiated during link training, in bytes."),
    param::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT
        .described("Returns whether a module is plugged into the extension connector."),
    param::FG_ALTERNATIVE_BOARD_DETECTION
        .described("Returns whether the board was detected through the alternative board detection."),
    param::FG_SYSTEMMONITOR_POCL_STATE_PORT_A,
    param::FG_SYSTEMMONITOR_POCL_STATE_PORT_B,
    param::FG_SYSTEMMONITOR_FPGA_DNA.described("Returns the unique device identifier of the FPGA."),
    param::FG_TRANSFER_LEN,
    param::FG_NR_OF_PROCESSES,
    param::FG_NR_OF_DMAS,
    param::FG_NR_OF_CAMS,
    param::FG_DMA_PORT,
    param::FG_CAM_PORT,
    param::FG_APC_STOP_TIMEOUT,
    param::FG_CAMERA_LINK_CAMTYPE
        .described("Select the Camera Link configuration and tap format of the connected camera."),
    param::FG_USEDVAL.described("Select whether the data valid signal of the camera is used."),
    param::FG_CAMERA_LINK_CORE_RESET
        .described("Resets the Camera Link receiver of this port. Use it after the camera has been reconnected."),
    param::FG_CAMERA_LINK_PIXEL_CLOCK.described("Returns the measured pixel clock of the connected camera in MHz."),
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
    setting("FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, 17826064)  // FG_GEOMETRY_1X_1Y
        .described("Select the tap geometry of the camera sensor."),
    param::FG_SENSORWIDTH,
    setting("FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 1024)
        .described("Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left"),
    param::FG_VANTAGEPOINT.described("Select the corner of the sensor from which the image is read out."),
    param::FG_WIDTH.described("Width of the region of interest in pixels."),
    param::FG_HEIGHT.described("Height of the region of interest in lines."),
    param::FG_XOFFSET.described("Horizontal offset of the region of interest from the left image border, in pixels."),
    param::FG_YOFFSET.described("Vertical offset of the region of interest from the top image border, in lines."),
    param::FG_FILLLEVEL.described("Returns the fill level of the image buffer in percent."),
    param::FG_OVERFLOW.described("Returns whether the image buffer has overflowed since the last read."),
    setting("FG_FORMAT", sdk::FG_FORMAT, 2)  // FG_COL24
        .described("Select the pixel format of the images transferred to the host."),
    param::FG_BITALIGNMENT.described("Select the alignment of the pixel bits within the output format."),
    param::FG_PIXELDEPTH.described("Returns the pixel depth of the output format in bits."),
    param::FG_CUSTOM_BIT_SHIFT_RIGHT,
    param::FG_CAMERASIMULATOR_ENABLE
        .described("Select whether the image source is the camera or the internal camera simulator."),
    param::FG_CAMERASIMULATOR_WIDTH,
    param::FG_CAMERASIMULATOR_LINE_GAP,
    param::FG_CAMERASIMULATOR_HEIGHT.described("Image height of camera simulator in lines."),
    param::FG_CAMERASIMULATOR_FRAME_GAP.described("Gap between frames of camera simulator in lines."),
    param::FG_CAMERASIMULATOR_PATTERN.described("Select the test pattern generated by the camera simulator."),
    param::FG_CAMERASIMULATOR_PATTERN_OFFSET
        .described("Offset added to the pixel values of the camera simulator pattern."),
    param::FG_CAMERASIMULATOR_ROLL.described("Select whether the camera simulator pattern moves from frame to frame."),
    setting("FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2)  // FG_FRAMERATE
        .described("Select whether the speed of the camera simulator is given by its pixel frequency, line rate or frame rate."),
    param::FG_CAMERASIMULATOR_PIXEL_FREQUENCY.described("Pixel frequency of the camera simulator in MHz."),
    param::FG_CAMERASIMULATOR_LINERATE.described("Line rate of the camera simulator in lines per second."),
    param::FG_CAMERASIMULATOR_FRAMERATE.described("Frame rate of the camera simulator in frames per second."),
    param::FG_CAMERASIMULATOR_TRIGGER_MODE
        .described("Select whether the camera simulator runs freely or waits for a trigger pulse per frame."),
    param::FG_CAMERASIMULATOR_ACTIVE.described("Returns whether the camera simulator is producing an image."),
    param::FG_CAMERASIMULATOR_PASSIVE.described("Returns whether the camera simulator is waiting for a trigger pulse."),
    param::FG_IMG_SELECT_PERIOD,
    param::FG_IMG_SELECT.described("Select the image of each image sequence that is grabbed."),
    param::FG_LUT_TYPE,
    param::FG_LUT_IMPLEMENTATION_TYPE.described("Returns the implementation type of the lookup table."),
    param::FG_LUT_IN_BITS.described("Returns the number of input bits of the lookup table."),
    param::FG_LUT_OUT_BITS.described("Returns the number of output bits of the lookup table."),
    writable("FG_LUT_VALUE_RED", sdk::FG_LUT_VALUE_RED, lutElements(4096))
        .described("Values of the red lookup table, one entry per input value."),
    writable("FG_LUT_VALUE_GREEN", sdk::FG_LUT_VALUE_GREEN, lutElements(4096))
        .described("Values of the green lookup table, one entry per input value."),
    writable("FG_LUT_VALUE_BLUE", sdk::FG_LUT_VALUE_BLUE, lutElements(4096))
        .described("Values of the blue lookup table, one entry per input value."),
    param::FG_LUT_CUSTOM_FILE.described("File from which custom lookup table values are loaded."),
    param::FG_LUT_SAVE_FILE.described("File to which the current lookup table values are saved."),
    param::FG_PROCESSING_OFFSET,
    param::FG_PROCESSING_GAIN,
    param::FG_PROCESSING_GAMMA,
    param::FG_PROCESSING_INVERT.described("Inverts the pixel values. Available when LUT functionality is enabled."),
    setting("FG_BAYERINIT", sdk::FG_BAYERINIT, 2)  // RedFollowedByGreen
        .described("Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer pattern will stick to the mirroring."),
    setting("FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 1.0)
        .described("White balance scaling factor of the green color component."),
    setting("FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 1.0)
        .described("White balance scaling factor of the red color component."),
    setting("FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 1.0)
        .described("White balance scaling factor of the blue color component."),
};

// The help text request, last.
inline constexpr ParameterDefinition kDescriptionRow[] = {param::FG_PARAM_DESCR};

inline constexpr auto kRows = joinDefinitions<160>({kOwnRows, area_trigger::Module<kLayout.cameras>::kParameterRows, kDescriptionRow});

}  // namespace parameter_rows

inline constexpr const auto& kOrvalinParameters = parameter_rows::kRows;

}  // namespace velk::orvalin
