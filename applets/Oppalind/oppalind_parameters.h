// Oppalind's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (oppalind_tables.h). The rows every
// applet of the board has alike are shared_parameters.h's. The general
// outputs keep their normalised select codes.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "parameter_table.h"
#include "sdk_ids.h"
#include "shared_parameters.h"

namespace velk::oppalind {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

inline constexpr ParameterDefinition kRows[] = {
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
    setting("FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, 308)  // FG_CL_FULL_8_TAP_8_BIT
        .described("Select the Camera Link configuration and tap format of the connected camera."),
    param::FG_USEDVAL.described("Select whether the data valid signal of the camera is used."),
    param::FG_CAMERA_LINK_CORE_RESET
        .described("Resets the Camera Link receiver of this port. Use it after the camera has been reconnected."),
    param::FG_CAMERA_LINK_PIXEL_CLOCK_X
        .described("Returns the measured pixel clock of the X channel of the camera in MHz."),
    param::FG_CAMERA_LINK_PIXEL_CLOCK_Y
        .described("Returns the measured pixel clock of the Y channel of the camera in MHz."),
    param::FG_CAMERA_LINK_PIXEL_CLOCK_Z
        .described("Returns the measured pixel clock of the Z channel of the camera in MHz."),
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
    setting("FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, 25165824)  // FG_GEOMETRY_1X8
        .described("Select the tap geometry of the camera sensor."),
    param::FG_SENSORWIDTH,
    param::FG_VANTAGEPOINT.described("Select the corner of the sensor from which the image is read out."),
    param::FG_WIDTH.described("Width of the region of interest in pixels."),
    param::FG_HEIGHT.described("Height of the region of interest in lines."),
    param::FG_XOFFSET.described("Horizontal offset of the region of interest from the left image border, in pixels."),
    param::FG_YOFFSET.described("Vertical offset of the region of interest from the top image border, in lines."),
    param::FG_FILLLEVEL.described("Returns the fill level of the image buffer in percent."),
    param::FG_OVERFLOW.described("Returns whether the image buffer has overflowed since the last read."),
    setting("FG_FORMAT", sdk::FG_FORMAT, 3)  // FG_GRAY
        .described("Select the pixel format of the images transferred to the host."),
    param::FG_BITALIGNMENT.described("Select the alignment of the pixel bits within the output format."),
    param::FG_PIXELDEPTH.described("Returns the pixel depth of the output format in bits."),
    param::FG_CUSTOM_BIT_SHIFT_RIGHT,
    param::FG_CAMERASIMULATOR_ENABLE
        .described("Select whether the image source is the camera or the internal camera simulator."),
    param::FG_CAMERASIMULATOR_WIDTH,
    param::FG_CAMERASIMULATOR_LINE_GAP,
    param::FG_CAMERASIMULATOR_HEIGHT.described("Image height of camera simulator in lines."),
    param::FG_CAMERASIMULATOR_FRAME_GAP.described("Line Gap between frames of camera simulator."),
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
    param::FG_IMG_SELECT.described("Defines which image in a sequence is grabbed."),
    param::FG_LUT_TYPE,
    param::FG_LUT_IMPLEMENTATION_TYPE.described("Returns the implementation type of the lookup table."),
    param::FG_LUT_IN_BITS.described("Returns the number of input bits of the lookup table."),
    param::FG_LUT_OUT_BITS.described("Returns the number of output bits of the lookup table."),
    writable("FG_LUT_VALUE", sdk::FG_LUT_VALUE, lutElements(1024))
        .described("Values of the lookup table, one entry per input value."),
    param::FG_LUT_CUSTOM_FILE.described("File from which custom lookup table values are loaded."),
    param::FG_LUT_SAVE_FILE.described("File to which the current lookup table values are saved."),
    param::FG_PROCESSING_OFFSET,
    param::FG_PROCESSING_GAIN,
    param::FG_PROCESSING_GAMMA,
    param::FG_PROCESSING_INVERT.described("Invert output. Available when LUT functionality is enabled."),
    setting("FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, 1, key::kSetOnLoad)  // ATM_GENERATOR
        .described("Select the trigger mode: generator, external or software."),
    setting("FG_TRIGGERSTATE", sdk::FG_TRIGGERSTATE, 2, key::kSetOnLoad)  // TS_SYNC_STOP
        .described("Select the state of the trigger: active, synchronous stop or asynchronous stop."),
    setting("FG_TRIGGER_FRAMESPERSECOND", sdk::FG_TRIGGER_FRAMESPERSECOND, 8.0, key::kAppliedFromGetter)
        .described("Base frequency (=frame rate) of the trigger output."),
    readOnly("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, Form::Int32)
        .described("The trigger input signal frequency exceeds the allowed output frequency."),
    writable("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 1)
        .described("Clear the flag that the trigger input frequency exceeded the output frequency."),
    setting("FG_TRIGGERIN_DEBOUNCE", sdk::FG_TRIGGERIN_DEBOUNCE, 1.0, key::kAppliedFromGetter)
        .described("Debounce time of the trigger inputs in microseconds."),
    readOnly("FG_GPI", sdk::FG_GPI, Form::Int32)
        .described("Current input signal levels of all GPI inputs (Bitmask)."),
    readOnly("FG_FRONT_GPI", sdk::FG_FRONT_GPI, Form::Int32)
        .described("Current input signal levels of all Front GPI inputs (Bitmask)."),
    setting("FG_TRIGGERIN_SRC", sdk::FG_TRIGGERIN_SRC, 0)  // TRGINSRC_GPI_0
        .described("Select the trigger input source for external trigger mode."),
    setting("FG_TRIGGERIN_POLARITY", sdk::FG_TRIGGERIN_POLARITY, 0)  // HIGH_ACTIVE
        .described("Select the active edge of the trigger input."),
    setting("FG_TRIGGERIN_DOWNSCALE", sdk::FG_TRIGGERIN_DOWNSCALE, 1)
        .described("Downscale factor of the trigger input pulses."),
    setting("FG_TRIGGERIN_DOWNSCALE_PHASE", sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0)
        .described("Select the pulse index for each downscale series."),
    param::FG_SENDSOFTWARETRIGGER.described("Generates the given number of software trigger pulses."),
    readOnly("FG_SOFTWARETRIGGER_IS_BUSY", sdk::FG_SOFTWARETRIGGER_IS_BUSY, Form::Int32)
        .described("Returns whether software trigger pulses are still being processed."),
    readOnly("FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, Form::Int32)
        .described("Returns the number of software trigger pulses waiting in the queue."),
    setting("FG_TRIGGERIN_STATS_SOURCE", sdk::FG_TRIGGERIN_STATS_SOURCE, 0)  // TRGINSRC_GPI_0
        .described("Select the input whose pulses the trigger input statistics measure."),
    setting("FG_TRIGGERIN_STATS_POLARITY", sdk::FG_TRIGGERIN_STATS_POLARITY, 0)  // HIGH_ACTIVE
        .described("Select the edge counted by the trigger input statistics."),
    readOnly("FG_TRIGGERIN_STATS_PULSECOUNT", sdk::FG_TRIGGERIN_STATS_PULSECOUNT, Form::Int32)
        .described("Returns the number of pulses counted by the trigger input statistics."),
    setting("FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1, key::kNone)  // FG_APPLY
        .described("Clear the pulse counter of the trigger input statistics."),
    readOnly("FG_TRIGGERIN_STATS_FREQUENCY", sdk::FG_TRIGGERIN_STATS_FREQUENCY, Form::Double)
        .described("Returns the frequency of the pulses measured by the trigger input statistics, in Hz."),
    readOnly("FG_TRIGGERIN_STATS_MINFREQUENCY", sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, Form::Double)
        .described("Returns the lowest frequency measured by the trigger input statistics since the last clear."),
    readOnly("FG_TRIGGERIN_STATS_MAXFREQUENCY", sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, Form::Double)
        .described("Returns the highest frequency measured by the trigger input statistics since the last clear."),
    writable("FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1)
        .described("Clear the lowest and highest frequency of the trigger input statistics."),
    setting("FG_TRIGGER_MULTIPLY_PULSES", sdk::FG_TRIGGER_MULTIPLY_PULSES, 1)
        .described("Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."),
    setting("FG_TRIGGERQUEUE_MODE", sdk::FG_TRIGGERQUEUE_MODE, 0)  // FG_OFF
        .described("Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."),
    readOnly("FG_TRIGGERQUEUE_FILLLEVEL", sdk::FG_TRIGGERQUEUE_FILLLEVEL, Form::Int32)
        .described("Returns the number of trigger pulses waiting in the trigger queue."),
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
    setting("FG_TRIGGERCC_SELECT1", sdk::FG_TRIGGERCC_SELECT1, 5).described("Select the output source."),  // VCC
    setting("FG_TRIGGERCC_SELECT2", sdk::FG_TRIGGERCC_SELECT2, 5).described("Select the output source."),  // VCC
    setting("FG_TRIGGERCC_SELECT3", sdk::FG_TRIGGERCC_SELECT3, 5).described("Select the output source."),  // VCC
    setting("FG_TRIGGEROUT_SELECT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60, key::kAppliedFromGetter)  // CAM_A_NOT_PULSEGEN0; the normalised select code
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_GPO_1, 61, key::kAppliedFromGetter)  // CAM_A_NOT_PULSEGEN1; the normalised select code
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_2", sdk::FG_TRIGGEROUT_SELECT_GPO_2, 5, key::kAppliedFromGetter)  // VCC; the normalised select code
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_3", sdk::FG_TRIGGEROUT_SELECT_GPO_3, 5, key::kAppliedFromGetter)  // VCC; the normalised select code
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_4", sdk::FG_TRIGGEROUT_SELECT_GPO_4, 5, key::kAppliedFromGetter)  // VCC; the normalised select code
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_5", sdk::FG_TRIGGEROUT_SELECT_GPO_5, 5, key::kAppliedFromGetter)  // VCC; the normalised select code
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_6", sdk::FG_TRIGGEROUT_SELECT_GPO_6, 5, key::kAppliedFromGetter)  // VCC; the normalised select code
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_GPO_7", sdk::FG_TRIGGEROUT_SELECT_GPO_7, 5, key::kAppliedFromGetter)  // VCC; the normalised select code
        .described("Select the output source for this GPO."),
    setting("FG_TRIGGEROUT_SELECT_FRONT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 60, key::kAppliedFromGetter)  // CAM_A_NOT_PULSEGEN0; the normalised select code
        .described("Select the output source for this Front GPO."),
    setting("FG_TRIGGEROUT_SELECT_FRONT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61, key::kAppliedFromGetter)  // CAM_A_NOT_PULSEGEN1; the normalised select code
        .described("Select the output source for this Front GPO."),
    setting("FG_TRIGGEROUT_STATS_SOURCE", sdk::FG_TRIGGEROUT_STATS_SOURCE, 0)  // PULSEGEN0
        .described("Select the output whose pulses the trigger output statistics count."),
    readOnly("FG_TRIGGEROUT_STATS_PULSECOUNT", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, Form::Int32)
        .described("Returns the number of pulses counted by the trigger output statistics."),
    writable("FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 1)
        .described("Clear the pulse counter of the trigger output statistics."),
    readOnly("FG_MISSING_CAMERA_FRAME_RESPONSE", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, Form::Int32)
        .described("Returns whether the camera missed sending a frame for a trigger pulse."),
    writable("FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1)
        .described("Clear Missing Camera Frame Response Register."),
    setting("FG_TRIGGER_OUTPUT_EVENT_SELECT", sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 0)  // PULSEGEN0
        .described("Select the pulse form generator for event monitoring."),
    param::FG_PARAM_DESCR,
};

}  // namespace parameter_rows

inline constexpr const auto& kOppalindParameters = parameter_rows::kRows;

}  // namespace velk::oppalind
