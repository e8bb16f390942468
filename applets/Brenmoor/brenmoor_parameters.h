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
#include "parameter_table.h"
#include "sdk_ids.h"
#include "shared_parameters.h"

namespace velk::brenmoor {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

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

// The area trigger's rows, with Brenmoor's own help texts.
inline constexpr const char* kAreaTriggerTexts[] = {
    "Trigger mode for the area trigger signal generation.",  // FG_AREATRIGGERMODE
    "State of the trigger system.",  // FG_TRIGGERSTATE
    "Base frequency (=frame rate) of the trigger output.",  // FG_TRIGGER_FRAMESPERSECOND
    "The trigger input signal frequency exceeds the allowed output frequency.",  // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS
    "Clear the exceeded period limits register.",  // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR
    "Set the debounce time for trigger input signals.",  // FG_TRIGGERIN_DEBOUNCE
    "Current input signal levels of all GPI inputs (Bitmask).",  // FG_GPI
    "Current input signal levels of all Front GPI inputs (Bitmask).",  // FG_FRONT_GPI
    "Select the trigger input source for external trigger mode.",  // FG_TRIGGERIN_SRC
    "Polarity of the trigger input signal.",  // FG_TRIGGERIN_POLARITY
    "Downscale of the trigger input signals.",  // FG_TRIGGERIN_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGERIN_DOWNSCALE_PHASE
    "Add pulses to trigger queue.",  // FG_SENDSOFTWARETRIGGER
    "Check if the trigger system is still processing software trigger pulses.",  // FG_SOFTWARETRIGGER_IS_BUSY
    "Number of pulses in queue which have to be processed.",  // FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL
    "Select the trigger input source for statistics.",  // FG_TRIGGERIN_STATS_SOURCE
    "Polarity of the trigger input signal for statistics.",  // FG_TRIGGERIN_STATS_POLARITY
    "Pulse count of input.",  // FG_TRIGGERIN_STATS_PULSECOUNT
    "Clear the input signal pulse counter.",  // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR
    "Current Frequency of the input pulses.",  // FG_TRIGGERIN_STATS_FREQUENCY
    "The detected minimum input frequency.",  // FG_TRIGGERIN_STATS_MINFREQUENCY
    "The detected maximum input frequency.",  // FG_TRIGGERIN_STATS_MAXFREQUENCY
    "Clear minimum and maximum frequency measurement.",  // FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR
    "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC.",  // FG_TRIGGER_MULTIPLY_PULSES
    "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC.",  // FG_TRIGGERQUEUE_MODE
    "Filllevel of trigger queue.",  // FG_TRIGGERQUEUE_FILLLEVEL
    "Set the threshold for generating a queue fill level ON event.",  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
    "Set the threshold for generating a queue fill level OFF event.",  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
    "Downscale factor of the pulse form generator input.",  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
    "Delay between the input and the output.",  // FG_TRIGGER_PULSEFORMGEN0_DELAY
    "Signal Output Width.",  // FG_TRIGGER_PULSEFORMGEN0_WIDTH
    "Downscale factor of the pulse form generator input.",  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
    "Delay between the input and the output.",  // FG_TRIGGER_PULSEFORMGEN1_DELAY
    "Signal Output Width.",  // FG_TRIGGER_PULSEFORMGEN1_WIDTH
    "Downscale factor of the pulse form generator input.",  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE
    "Delay between the input and the output.",  // FG_TRIGGER_PULSEFORMGEN2_DELAY
    "Signal Output Width.",  // FG_TRIGGER_PULSEFORMGEN2_WIDTH
    "Downscale factor of the pulse form generator input.",  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE
    "Delay between the input and the output.",  // FG_TRIGGER_PULSEFORMGEN3_DELAY
    "Signal Output Width.",  // FG_TRIGGER_PULSEFORMGEN3_WIDTH
    "Select the output source.",  // FG_TRIGGERCC_SELECT0
    "Select the output source.",  // FG_TRIGGERCC_SELECT1
    "Select the output source.",  // FG_TRIGGERCC_SELECT2
    "Select the output source.",  // FG_TRIGGERCC_SELECT3
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_0
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_1
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_2
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_3
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_4
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_5
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_6
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_7
    "Select the output source for this Front GPO.",  // FG_TRIGGEROUT_SELECT_FRONT_GPO_0
    "Select the output source for this Front GPO.",  // FG_TRIGGEROUT_SELECT_FRONT_GPO_1
    "Select the pulse form generator which has to be analyzed.",  // FG_TRIGGEROUT_STATS_SOURCE
    "Pulse count.",  // FG_TRIGGEROUT_STATS_PULSECOUNT
    "Clear pulse counter.",  // FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR
    "Frame grabber received no frame for trigger pulse.",  // FG_MISSING_CAMERA_FRAME_RESPONSE
    "Clear Missing Camera Frame Response Register.",  // FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR
    "Select the pulse form generator for event monitoring.",  // FG_TRIGGER_OUTPUT_EVENT_SELECT
};

// The help text request, last.
inline constexpr ParameterDefinition kDescriptionRow[] = {param::FG_PARAM_DESCR};

inline constexpr auto kRows = joinDefinitions<std::size(kOwnRows) + area_trigger::kParameterRowCount + 1>(
    {kOwnRows, area_trigger::parameterRowsDescribed(kAreaTriggerTexts), kDescriptionRow});

}  // namespace parameter_rows

inline constexpr const auto& kBrenmoorParameters = parameter_rows::kRows;

}  // namespace velk::brenmoor
