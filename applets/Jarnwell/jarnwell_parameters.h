// Jarnwell's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (jarnwell_tables.h). The rows every
// applet of the board has alike are shared_parameters.h's. The outputs of
// the I/O block keep the pair the design took in a field of the board.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "parameter_table.h"
#include "sdk_ids.h"
#include "line_scan_parameters.h"
#include "shared_parameters.h"

namespace velk::jarnwell {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

// There are three kinds of row here: shared param:: rows as they stand, shared rows given their
// help text here through .described, and rows built here by setting, readOnly or writable from a
// name and SDK id, with settings also taking a start value. Position is index, so inserting or
// removing a row shifts every later index. It can also change the counts Recipe::fits asserts in
// jarnwell_tables.cpp, which then stops compiling. FG_LUT_VALUE's 4096 elements are 2 to the 12th,
// from kShape's 12 LUT input bits. The GPO 4 to 6 sources are the only rows this table marks
// boardWide, each with key::kAppliedFromGetter.
inline constexpr ParameterDefinition kRows[] = {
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
    param::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE
        .described("Information if the PCIe link partner is generation 2 capable."),
    param::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE.described("Returns the PCIe trained payload size."),
    param::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT.described("Information if the extension connector is present."),
    param::FG_ALTERNATIVE_BOARD_DETECTION
        .described("Indicates if the grabber is configured for an alternative PCIe board detection algorithm."),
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
    setting("FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, 208)  // FG_CL_MEDIUM_4_TAP_8_BIT
        .described("Select the Camera Link Mode."),
    param::FG_USEDVAL.described("Use the Camera Link DVAL signal or ignore it."),
    param::FG_CAMERA_LINK_CORE_RESET.described("Reset Camera Core."),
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
    setting("FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, 17825792)  // FG_GEOMETRY_1X
        .described("Select the tap geometry according to the GenICam SFNC."),
    param::FG_SENSORWIDTH,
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
    param::FG_CAMERASIMULATOR_WIDTH,
    param::FG_CAMERASIMULATOR_LINE_GAP,
    param::FG_CAMERASIMULATOR_HEIGHT.described("Image height of camera simulator."),
    param::FG_CAMERASIMULATOR_FRAME_GAP.described("Line Gap between frames of camera simulator."),
    param::FG_CAMERASIMULATOR_PATTERN.described("Camera simulator pattern selector."),
    param::FG_CAMERASIMULATOR_PATTERN_OFFSET
        .described("Adds the defined value as an offset to the generated patterns."),
    param::FG_CAMERASIMULATOR_ROLL.described("Select rolling or static pattern."),
    setting("FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1)  // FG_LINERATE
        .described("Select input parameter for speed control."),
    param::FG_CAMERASIMULATOR_PIXEL_FREQUENCY.described("Defines the pixel frequency of the camera simulator."),
    param::FG_CAMERASIMULATOR_LINERATE.described("Defines the line rate of the camera simulator."),
    param::FG_CAMERASIMULATOR_FRAMERATE.described("Camera simulator framerate."),
    param::FG_CAMERASIMULATOR_TRIGGER_MODE.described("Select the trigger module to trigger the camera simulator."),
    param::FG_CAMERASIMULATOR_ACTIVE.described("Active parts for frequency generation."),
    param::FG_CAMERASIMULATOR_PASSIVE.described("Passive part for frequency generation."),
    param::FG_IMG_SELECT_PERIOD,
    param::FG_IMG_SELECT.described("Defines which image in a sequence is grabbed."),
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
    param::FG_LINETRIGGERMODE,
    param::FG_EXSYNCON,
    param::FG_LINETRIGGERINSRC,
    param::FG_LINETRIGGERINPOLARITY,
    param::FG_LINETRIGGERDEBOUNCING,
    param::FG_LINE_DOWNSCALE,
    param::FG_LINE_DOWNSCALEINIT,
    param::FG_SHAFTENCODERON,
    param::FG_SHAFTENCODERMODE,
    param::FG_SHAFTENCODERINSRC,
    param::FG_SHAFTENCODERLEADING,
    param::FG_SHAFTENCODER_COMPENSATION_ENABLE,
    param::FG_SHAFTENCODER_COMPENSATION_COUNT,
    param::FG_LINEPERIODE,
    param::FG_LINEEXPOSURE,
    param::FG_EXSYNCPOLARITY,
    param::FG_LINETRIGGERDELAY,
    param::FG_IMGTRIGGERMODE,
    param::FG_IMGTRIGGERON,
    param::FG_FLASHON,
    param::FG_IMGTRIGGER_ASYNC_HEIGHT,
    param::FG_IMGTRIGGER_IS_BUSY,
    param::FG_IMGTRIGGERINSRC,
    param::FG_IMGTRIGGERINPOLARITY,
    param::FG_IMGTRIGGERGATEDELAY,
    param::FG_IMGTRIGGERDEBOUNCING,
    param::FG_FLASH_POLARITY,
    param::FG_STROBEPULSEDELAY,
    param::FG_SENDSOFTWARETRIGGER
        .described("Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."),
    param::FG_SETSOFTWARETRIGGER,
    setting("FG_CC1_SOURCE", sdk::FG_CC1_SOURCE, 2000)  // FG_SIGNAL_CAM0_EXSYNC
        .described("CC 1 signal mapping, in most cameras used for exposure control."),
    param::FG_CC1_POLARITY,
    param::FG_CC2_SOURCE,
    param::FG_CC2_POLARITY,
    param::FG_CC3_SOURCE,
    param::FG_CC3_POLARITY,
    param::FG_CC4_SOURCE,
    param::FG_CC4_POLARITY,
    param::FG_TRIGGEROUT_GPO_0_SOURCE,
    param::FG_TRIGGEROUT_GPO_0_POLARITY,
    param::FG_TRIGGEROUT_GPO_1_SOURCE,
    param::FG_TRIGGEROUT_GPO_1_POLARITY,
    param::FG_TRIGGEROUT_GPO_2_SOURCE,
    param::FG_TRIGGEROUT_GPO_2_POLARITY,
    param::FG_TRIGGEROUT_GPO_3_SOURCE,
    param::FG_TRIGGEROUT_GPO_3_POLARITY,
    setting("FG_TRIGGEROUT_GPO_4_SOURCE", sdk::FG_TRIGGEROUT_GPO_4_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
        .described("Select the signal source for GPO 4 output"),
    param::FG_TRIGGEROUT_GPO_4_POLARITY,
    setting("FG_TRIGGEROUT_GPO_5_SOURCE", sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
        .described("Select the signal source for GPO 5 output"),
    param::FG_TRIGGEROUT_GPO_5_POLARITY,
    setting("FG_TRIGGEROUT_GPO_6_SOURCE", sdk::FG_TRIGGEROUT_GPO_6_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
        .described("Select the signal source for GPO 6 output"),
    param::FG_TRIGGEROUT_GPO_6_POLARITY,
    param::FG_TRIGGEROUT_GPO_7_SOURCE,
    param::FG_TRIGGEROUT_GPO_7_POLARITY,
    param::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE,
    param::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY,
    param::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE,
    param::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY,
    param::FG_DIGIO_OUTPUT,
    param::FG_DIGIO_INPUT,
    param::FG_SIGNAL_ANALYZER_0_SOURCE,
    param::FG_SIGNAL_ANALYZER_0_POLARITY,
    param::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT,
    param::FG_SIGNAL_ANALYZER_0_PERIOD_MAX,
    param::FG_SIGNAL_ANALYZER_0_PERIOD_MIN,
    param::FG_SIGNAL_ANALYZER_0_PULSE_COUNT,
    param::FG_SIGNAL_ANALYZER_1_SOURCE,
    param::FG_SIGNAL_ANALYZER_1_POLARITY,
    param::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT,
    param::FG_SIGNAL_ANALYZER_1_PERIOD_MAX,
    param::FG_SIGNAL_ANALYZER_1_PERIOD_MIN,
    param::FG_SIGNAL_ANALYZER_1_PULSE_COUNT,
    param::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE,
    param::FG_SIGNAL_ANALYZER_CLEAR,
    param::FG_CCSEL0,
    param::FG_CCSEL1,
    param::FG_CCSEL2,
    param::FG_CCSEL3,
    param::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE,
    param::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY,
    param::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE,
    param::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY,
    param::FG_PARAM_DESCR,
};

}  // namespace parameter_rows

// This is a const reference to kRows, not a copy. jarnwell_tables.h passes it to ParameterViews as
// a template argument, which needs an object of static storage. The array's size is the count of
// its initializers, so the views follow every row added or removed.
inline constexpr const auto& kJarnwellParameters = parameter_rows::kRows;

}  // namespace velk::jarnwell
