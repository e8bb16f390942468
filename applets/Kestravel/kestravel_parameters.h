// Kestravel's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (kestravel_tables.h). The rows every
// applet of the board has alike are shared_parameters.h's.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "parameter_table.h"
#include "sdk_ids.h"
#include "shared_parameters.h"

namespace velk::kestravel {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

// The position of a row is its parameter's index, so inserting or removing a row shifts every
// later index. kestravel_tables.cpp asserts the totals these rows yield (98 shadow fields, 80 keys
// stored and 70 set on load), so a row added, dropped or given another key breaks that check until
// the numbers there are updated. Start values are raw numbers, with the named constant beside them
// where one exists. FG_LUT_VALUE holds 4096 elements because a 12-bit LUT input (kShape.lutInBits)
// addresses 2^12 = 4096 entries. Each of the four pulse form generators has the same four rows
// with the same start values.
inline constexpr ParameterDefinition kRows[] = {
    param::FG_TIMEOUT,
    param::FG_APPLET_VERSION,
    param::FG_APPLET_REVISION,
    param::FG_APPLET_ID
        .described("Returns the applet id."),
    param::FG_APPLET_BUILD_TIME
        .described("Returns the timestamp, the hardware applet file has been generated."),
    param::FG_HAP_FILE,
    param::FG_DMASTATUS
        .described("Returns the status of the DMA transmission."),
    param::FG_CAMSTATUS,
    param::FG_CAMSTATUS_EXTENDED,
    param::FG_SYSTEMMONITOR_FPGA_TEMPERATURE
        .described("Returns the current FPGA die temperature."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_INT
        .described("Returns the current FPGA internal Vcc."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_AUX
        .described("Returns the current FPGA auxiliary Vcc."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_BRAM
        .described("Returns the current FPGA BRAM Vcc."),
    param::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH
        .described("Returns the current PCIe link width."),
    param::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED,
    param::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE
        .described("Information if the PCIe link is generation 2 capable."),
    param::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE
        .described("Information if the PCIe link partner is generation 2 capable."),
    param::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE
        .described("Returns the PCIe trained payload size."),
    param::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT
        .described("Information if the extension connector is present."),
    param::FG_ALTERNATIVE_BOARD_DETECTION
        .described("Indicates if the grabber is configured for an alternative PCIe board detection algorithm."),
    param::FG_SYSTEMMONITOR_POCL_STATE_PORT_A,
    param::FG_SYSTEMMONITOR_POCL_STATE_PORT_B,
    param::FG_SYSTEMMONITOR_FPGA_DNA
        .described("Returns the FPGA DNA."),
    param::FG_TRANSFER_LEN,
    param::FG_NR_OF_PROCESSES,
    param::FG_NR_OF_DMAS,
    param::FG_NR_OF_CAMS,
    param::FG_DMA_PORT,
    param::FG_CAM_PORT,
    param::FG_APC_STOP_TIMEOUT,
    setting("FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, 208)  // FG_CL_MEDIUM_4_TAP_8_BIT
        .described("Select the Camera Link Mode."),
    param::FG_USEDVAL
        .described("Use the Camera Link DVAL signal or ignore it."),
    param::FG_CAMERA_LINK_CORE_RESET
        .described("Reset Camera Core."),
    readOnly("FG_CAMERA_LINK_PIXEL_CLOCK_X", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X, Form::Int32)
        .described("Returns the currently measured pixel clock for Camera Link chip X."),
    readOnly("FG_CAMERA_LINK_PIXEL_CLOCK_Y", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y, Form::Int32)
        .described("Returns the currently measured pixel clock for Camera Link chip Y."),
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
        .described("Select the tap geometry according to the GenICam SFNC."),
    param::FG_SENSORWIDTH,
    setting("FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 1024)
        .described("Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left"),
    param::FG_VANTAGEPOINT
        .described("Vantage point. Use for mirroring."),
    param::FG_WIDTH
        .described("Image width of the acquisition ROI."),
    param::FG_HEIGHT
        .described("Image height of the acquisition ROI."),
    param::FG_XOFFSET
        .described("X-offset of the acquisition ROI."),
    param::FG_YOFFSET
        .described("Y-offset of the acquisition ROI."),
    param::FG_FILLLEVEL
        .described("Fill level of the buffers."),
    param::FG_OVERFLOW
        .described("Signals if the image buffer is in overflow state."),
    setting("FG_FORMAT", sdk::FG_FORMAT, 3)  // FG_GRAY
        .described("Pixel format of the output image."),
    param::FG_BITALIGNMENT
        .described("Defines if the output data are right aligned or left aligned."),
    param::FG_PIXELDEPTH
        .described("Internal processing bit depth of the applet."),
    param::FG_CUSTOM_BIT_SHIFT_RIGHT,
    param::FG_CAMERASIMULATOR_ENABLE
        .described("Use internal frame generator or Camera input."),
    param::FG_CAMERASIMULATOR_WIDTH
        .described("Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."),
    param::FG_CAMERASIMULATOR_LINE_GAP,
    param::FG_CAMERASIMULATOR_HEIGHT
        .described("Image height of camera simulator."),
    param::FG_CAMERASIMULATOR_FRAME_GAP
        .described("Line Gap between frames of camera simulator."),
    param::FG_CAMERASIMULATOR_PATTERN
        .described("Camera simulator pattern selector."),
    param::FG_CAMERASIMULATOR_PATTERN_OFFSET
        .described("Adds the defined value as an offset to the generated patterns."),
    param::FG_CAMERASIMULATOR_ROLL
        .described("Select rolling or static pattern."),
    setting("FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2)  // FG_FRAMERATE
        .described("Select input parameter for speed control."),
    param::FG_CAMERASIMULATOR_PIXEL_FREQUENCY
        .described("Defines the pixel frequency of the camera simulator."),
    param::FG_CAMERASIMULATOR_LINERATE
        .described("Defines the line rate of the camera simulator."),
    param::FG_CAMERASIMULATOR_FRAMERATE
        .described("Camera simulator framerate."),
    param::FG_CAMERASIMULATOR_TRIGGER_MODE
        .described("Select the trigger module to trigger the camera simulator."),
    param::FG_CAMERASIMULATOR_ACTIVE
        .described("Active parts for frequency generation."),
    param::FG_CAMERASIMULATOR_PASSIVE
        .described("Passive part for frequency generation."),
    param::FG_IMG_SELECT_PERIOD,
    param::FG_IMG_SELECT
        .described("Defines which image in a sequence is grabbed."),
    param::FG_LUT_TYPE,
    param::FG_LUT_IMPLEMENTATION_TYPE
        .described("Type of LUT implementation."),
    param::FG_LUT_IN_BITS
        .described("Pixel bit depth at LUT input."),
    param::FG_LUT_OUT_BITS
        .described("Pixel bit depth at LUT output."),
    writable("FG_LUT_VALUE", sdk::FG_LUT_VALUE, lutElements(4096))
        .described("Field with LUT Values."),
    param::FG_LUT_CUSTOM_FILE
        .described("Filename with custom lookup table values."),
    param::FG_LUT_SAVE_FILE
        .described("Save current LUT configuration."),
    param::FG_PROCESSING_OFFSET,
    param::FG_PROCESSING_GAIN,
    param::FG_PROCESSING_GAMMA,
    param::FG_PROCESSING_INVERT
        .described("Invert output. Available when LUT functionality is enabled."),
    setting("FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, 1, key::kSetOnLoad)  // ATM_GENERATOR
        .described("Trigger mode for the area trigger signal generation."),
    setting("FG_TRIGGERSTATE", sdk::FG_TRIGGERSTATE, 2, key::kSetOnLoad)  // TS_SYNC_STOP
        .described("State of the trigger system."),
    setting("FG_TRIGGER_FRAMESPERSECOND", sdk::FG_TRIGGER_FRAMESPERSECOND, 8.0, key::kAppliedFromGetter)
        .described("Base frequency (=frame rate) of the trigger output."),
    readOnly("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, Form::Int32)
        .described("The trigger input signal frequency exceeds the allowed output frequency."),
    writable("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 1)
        .described("Clear the exceeded period limits register."),
    setting("FG_TRIGGERIN_DEBOUNCE", sdk::FG_TRIGGERIN_DEBOUNCE, 1.0, key::kAppliedFromGetter)
        .described("Set the debounce time for trigger input signals."),
    readOnly("FG_GPI", sdk::FG_GPI, Form::Int32)
        .described("Current input signal levels of all GPI inputs (Bitmask)."),
    readOnly("FG_FRONT_GPI", sdk::FG_FRONT_GPI, Form::Int32)
        .described("Current input signal levels of all Front GPI inputs (Bitmask)."),
    setting("FG_TRIGGERIN_SRC", sdk::FG_TRIGGERIN_SRC, 0)  // TRGINSRC_GPI_0
        .described("Select the trigger input source for external trigger mode."),
    setting("FG_TRIGGERIN_POLARITY", sdk::FG_TRIGGERIN_POLARITY, 0)  // HIGH_ACTIVE
        .described("Polarity of the trigger input signal."),
    setting("FG_TRIGGERIN_DOWNSCALE", sdk::FG_TRIGGERIN_DOWNSCALE, 1)
        .described("Downscale of the trigger input signals."),
    setting("FG_TRIGGERIN_DOWNSCALE_PHASE", sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0)
        .described("Select the pulse index for each downscale series."),
    param::FG_SENDSOFTWARETRIGGER
        .described("Add pulses to trigger queue."),
    readOnly("FG_SOFTWARETRIGGER_IS_BUSY", sdk::FG_SOFTWARETRIGGER_IS_BUSY, Form::Int32)
        .described("Check if the trigger system is still processing software trigger pulses."),
    readOnly("FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, Form::Int32)
        .described("Number of pulses in queue which have to be processed."),
    setting("FG_TRIGGERIN_STATS_SOURCE", sdk::FG_TRIGGERIN_STATS_SOURCE, 0)  // TRGINSRC_GPI_0
        .described("Select the trigger input source for statistics."),
    setting("FG_TRIGGERIN_STATS_POLARITY", sdk::FG_TRIGGERIN_STATS_POLARITY, 0)  // HIGH_ACTIVE
        .described("Polarity of the trigger input signal for statistics."),
    readOnly("FG_TRIGGERIN_STATS_PULSECOUNT", sdk::FG_TRIGGERIN_STATS_PULSECOUNT, Form::Int32)
        .described("Pulse count of input."),
    setting("FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1, key::kNone)  // FG_APPLY
        .described("Clear the input signal pulse counter."),
    readOnly("FG_TRIGGERIN_STATS_FREQUENCY", sdk::FG_TRIGGERIN_STATS_FREQUENCY, Form::Double)
        .described("Current Frequency of the input pulses."),
    readOnly("FG_TRIGGERIN_STATS_MINFREQUENCY", sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, Form::Double)
        .described("The detected minimum input frequency."),
    readOnly("FG_TRIGGERIN_STATS_MAXFREQUENCY", sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, Form::Double)
        .described("The detected maximum input frequency."),
    writable("FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1)
        .described("Clear minimum and maximum frequency measurement."),
    setting("FG_TRIGGER_MULTIPLY_PULSES", sdk::FG_TRIGGER_MULTIPLY_PULSES, 1)
        .described("Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."),
    setting("FG_TRIGGERQUEUE_MODE", sdk::FG_TRIGGERQUEUE_MODE, 0)  // FG_OFF
        .described("Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."),
    readOnly("FG_TRIGGERQUEUE_FILLLEVEL", sdk::FG_TRIGGERQUEUE_FILLLEVEL, Form::Int32)
        .described("Filllevel of trigger queue."),
    setting("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047)
        .described("Set the threshold for generating a queue fill level ON event."),
    setting("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2)
        .described("Set the threshold for generating a queue fill level OFF event."),
    setting("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1)
        .described("Downscale factor of the pulse form generator input."),
    setting("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0)
        .described("Select the pulse index for each downscale series."),
    setting("FG_TRIGGER_PULSEFORMGEN0_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, key::kAppliedFromGetter)
        .described("Delay between the input and the output."),
    setting("FG_TRIGGER_PULSEFORMGEN0_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4.0, key::kAppliedFromGetter)
        .described("Signal Output Width."),
    setting("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1)
        .described("Downscale factor of the pulse form generator input."),
    setting("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0)
        .described("Select the pulse index for each downscale series."),
    setting("FG_TRIGGER_PULSEFORMGEN1_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, key::kAppliedFromGetter)
        .described("Delay between the input and the output."),
    setting("FG_TRIGGER_PULSEFORMGEN1_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0, key::kAppliedFromGetter)
        .described("Signal Output Width."),
    setting("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1)
        .described("Downscale factor of the pulse form generator input."),
    setting("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0)
        .described("Select the pulse index for each downscale series."),
    setting("FG_TRIGGER_PULSEFORMGEN2_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, key::kAppliedFromGetter)
        .described("Delay between the input and the output."),
    setting("FG_TRIGGER_PULSEFORMGEN2_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0, key::kAppliedFromGetter)
        .described("Signal Output Width."),
    setting("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1)
        .described("Downscale factor of the pulse form generator input."),
    setting("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0)
        .described("Select the pulse index for each downscale series."),
    setting("FG_TRIGGER_PULSEFORMGEN3_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, key::kAppliedFromGetter)
        .described("Delay between the input and the output."),
    setting("FG_TRIGGER_PULSEFORMGEN3_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0, key::kAppliedFromGetter)
        .described("Signal Output Width."),
    setting("FG_TRIGGERCC_SELECT0", sdk::FG_TRIGGERCC_SELECT0, 6)  // NOT_PULSEGEN0
        .described("Select the output source."),
    setting("FG_TRIGGERCC_SELECT1", sdk::FG_TRIGGERCC_SELECT1, 5)
        .described("Select the output source."),
    setting("FG_TRIGGERCC_SELECT2", sdk::FG_TRIGGERCC_SELECT2, 5)
        .described("Select the output source."),
    setting("FG_TRIGGERCC_SELECT3", sdk::FG_TRIGGERCC_SELECT3, 5)
        .described("Select the output source."),
    setting("FG_TRIGGEROUT_SELECT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60, key::kAppliedFromGetter)  // CAM_A_NOT_PULSEGEN0
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_GPO_1, 61, key::kAppliedFromGetter)  // CAM_A_NOT_PULSEGEN1
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_2", sdk::FG_TRIGGEROUT_SELECT_GPO_2, 5, key::kAppliedFromGetter)  // VCC
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_3", sdk::FG_TRIGGEROUT_SELECT_GPO_3, 5, key::kAppliedFromGetter)  // VCC
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_4", sdk::FG_TRIGGEROUT_SELECT_GPO_4, 5, key::kAppliedFromGetter)  // VCC
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_5", sdk::FG_TRIGGEROUT_SELECT_GPO_5, 5, key::kAppliedFromGetter)  // VCC
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_6", sdk::FG_TRIGGEROUT_SELECT_GPO_6, 5, key::kAppliedFromGetter)  // VCC
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_7", sdk::FG_TRIGGEROUT_SELECT_GPO_7, 5, key::kAppliedFromGetter)  // VCC
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_FRONT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 60, key::kAppliedFromGetter)  // CAM_A_NOT_PULSEGEN0
        .described("Select the output source for this Front GPO."),
    setting("FG_TRIGGEROUT_SELECT_FRONT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61, key::kAppliedFromGetter)  // CAM_A_NOT_PULSEGEN1
        .described("Select the output source for this Front GPO."),
    setting("FG_TRIGGEROUT_STATS_SOURCE", sdk::FG_TRIGGEROUT_STATS_SOURCE, 0)  // PULSEGEN0
        .described("Select the pulse form generator which has to be analyzed."),
    readOnly("FG_TRIGGEROUT_STATS_PULSECOUNT", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, Form::Int32)
        .described("Pulse count."),
    writable("FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 1)
        .described("Clear pulse counter."),
    readOnly("FG_MISSING_CAMERA_FRAME_RESPONSE", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, Form::Int32)
        .described("Frame grabber received no frame for trigger pulse."),
    writable("FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1)
        .described("Clear Missing Camera Frame Response Register."),
    setting("FG_TRIGGER_OUTPUT_EVENT_SELECT", sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 0)  // PULSEGEN0
        .described("Select the pulse form generator for event monitoring."),
    param::FG_PARAM_DESCR,
};

}  // namespace parameter_rows

// kKestravelParameters is a reference to kRows, not a copy. kestravel_tables.h passes it as the
// template argument of ParameterViews, so the views and the compile-time checks of the handler
// bindings read these very rows. Exposing it outside parameter_rows keeps that namespace's
// using-directive for applets out of the rest of velk::kestravel.
inline constexpr const auto& kKestravelParameters = parameter_rows::kRows;

}  // namespace velk::kestravel
