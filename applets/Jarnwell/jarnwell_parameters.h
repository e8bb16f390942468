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
#include "shared_parameters.h"

namespace velk::jarnwell {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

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
    setting("FG_LINETRIGGERMODE", sdk::FG_LINETRIGGERMODE, 1)  // GRABBER_CONTROLLED
        .described("This parameter selects the operation mode for the Exsync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only."),
    setting("FG_EXSYNCON", sdk::FG_EXSYNCON, 1)  // FG_ON
        .described("Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this signal and interprets it in the expected way. The polarity of this signal is relevant for proper functionality."),
    setting("FG_LINETRIGGERINSRC", sdk::FG_LINETRIGGERINSRC, 1)  // TRGINSRC_GPI_1
        .described("Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."),
    setting("FG_LINETRIGGERINPOLARITY", sdk::FG_LINETRIGGERINPOLARITY, 0)  // HIGH_ON_ZERO_HIGH
        .described("The parameter defines the polarity of the external input trigger signal encoder source A and source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger."),
    setting("FG_LINETRIGGERDEBOUNCING", sdk::FG_LINETRIGGERDEBOUNCING, 0.112)
        .described("This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."),
    setting("FG_LINE_DOWNSCALE", sdk::FG_LINE_DOWNSCALE, 1)
        .described("Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode."),
    setting("FG_LINE_DOWNSCALEINIT", sdk::FG_LINE_DOWNSCALEINIT, 1)
        .described("Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated."),
    setting("FG_SHAFTENCODERON", sdk::FG_SHAFTENCODERON, 0)  // FG_OFF
        .described("Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the Exsync generation, or the signals A and B (on)."),
    setting("FG_SHAFTENCODERMODE", sdk::FG_SHAFTENCODERMODE, 1)  // FILTER_X1
        .described("Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."),
    setting("FG_SHAFTENCODERINSRC", sdk::FG_SHAFTENCODERINSRC, 2)  // TRGINSRC_GPI_2
        .described("Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."),
    setting("FG_SHAFTENCODERLEADING", sdk::FG_SHAFTENCODERLEADING, 0)  // SOURCE_A
        .described("Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A."),
    setting("FG_SHAFTENCODER_COMPENSATION_ENABLE", sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, 1)  // FG_ON
        .described("Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals."),
    setting("FG_SHAFTENCODER_COMPENSATION_COUNT", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, key::kAppliedFromGetter)  // design
        .described("Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps."),
    setting("FG_LINEPERIODE", sdk::FG_LINEPERIODE, 200.0)
        .described("Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay."),
    setting("FG_LINEEXPOSURE", sdk::FG_LINEEXPOSURE, 19.0)
        .described("Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing."),
    setting("FG_EXSYNCPOLARITY", sdk::FG_EXSYNCPOLARITY, 1)  // FG_HIGH
        .described("Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive."),
    setting("FG_LINETRIGGERDELAY", sdk::FG_LINETRIGGERDELAY, 0.0)
        .described("Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used."),
    setting("FG_IMGTRIGGERMODE", sdk::FG_IMGTRIGGERMODE, 0)  // FREE_RUN
        .described("Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."),
    setting("FG_IMGTRIGGERON", sdk::FG_IMGTRIGGERON, 1)  // FG_ON
        .described("Enable or disable the image trigger module. The off state corresponds to FreeRun."),
    setting("FG_FLASHON", sdk::FG_FLASHON, 1)  // FG_ON
        .described("Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's."),
    setting("FG_IMGTRIGGER_ASYNC_HEIGHT", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1024)
        .described("Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used."),
    readOnly("FG_IMGTRIGGER_IS_BUSY", sdk::FG_IMGTRIGGER_IS_BUSY, Form::Int32)
        .described("Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored."),
    setting("FG_IMGTRIGGERINSRC", sdk::FG_IMGTRIGGERINSRC, 0)  // TRGINSRC_GPI_0
        .described("Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."),
    setting("FG_IMGTRIGGERINPOLARITY", sdk::FG_IMGTRIGGERINPOLARITY, 0)  // HIGH_ON_ZERO_HIGH
        .described("Polarity of the image trigger input."),
    setting("FG_IMGTRIGGERGATEDELAY", sdk::FG_IMGTRIGGERGATEDELAY, 0)
        .described("Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines."),
    setting("FG_IMGTRIGGERDEBOUNCING", sdk::FG_IMGTRIGGERDEBOUNCING, 0.112)
        .described("This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."),
    setting("FG_FLASH_POLARITY", sdk::FG_FLASH_POLARITY, 1)  // FG_HIGH
        .described("Defines the generated Flash signal polarity."),
    setting("FG_STROBEPULSEDELAY", sdk::FG_STROBEPULSEDELAY, 0)
        .described("Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."),
    param::FG_SENDSOFTWARETRIGGER
        .described("Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."),
    setting("FG_SETSOFTWARETRIGGER", sdk::FG_SETSOFTWARETRIGGER, 0)  // FG_LOW
        .described("Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode."),
    setting("FG_CC1_SOURCE", sdk::FG_CC1_SOURCE, 2000)  // FG_SIGNAL_CAM0_EXSYNC
        .described("CC 1 signal mapping, in most cameras used for exposure control."),
    setting("FG_CC1_POLARITY", sdk::FG_CC1_POLARITY, 1).described("CC 1 signal mapping polarity"),  // FG_HIGH
    setting("FG_CC2_SOURCE", sdk::FG_CC2_SOURCE, 5).described("CC 2 signal mapping"),  // VCC
    setting("FG_CC2_POLARITY", sdk::FG_CC2_POLARITY, 1).described("CC 2 signal mapping polarity"),  // FG_HIGH
    setting("FG_CC3_SOURCE", sdk::FG_CC3_SOURCE, 5)  // VCC
        .described("CC 3 signal mapping, in most cameras used as direction related input."),
    setting("FG_CC3_POLARITY", sdk::FG_CC3_POLARITY, 1).described("CC 3 signal mapping polarity"),  // FG_HIGH
    setting("FG_CC4_SOURCE", sdk::FG_CC4_SOURCE, 5).described("CC 4 signal mapping"),  // VCC
    setting("FG_CC4_POLARITY", sdk::FG_CC4_POLARITY, 1).described("CC 4 signal mapping polarity"),  // FG_HIGH
    setting("FG_TRIGGEROUT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
        .described("Select the signal source for GPO 0 output"),
    setting("FG_TRIGGEROUT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 0 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_GPO_1_SOURCE, 2001, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC2
        .described("Select the signal source for GPO 1 output"),
    setting("FG_TRIGGEROUT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_GPO_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 1 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_2_SOURCE", sdk::FG_TRIGGEROUT_GPO_2_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
        .described("Select the signal source for GPO 2 output"),
    setting("FG_TRIGGEROUT_GPO_2_POLARITY", sdk::FG_TRIGGEROUT_GPO_2_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 2 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_3_SOURCE", sdk::FG_TRIGGEROUT_GPO_3_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
        .described("Select the signal source for GPO 3 output"),
    setting("FG_TRIGGEROUT_GPO_3_POLARITY", sdk::FG_TRIGGEROUT_GPO_3_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 3 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_4_SOURCE", sdk::FG_TRIGGEROUT_GPO_4_SOURCE, 2012, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM1_FLASH
        .described("Select the signal source for GPO 4 output"),
    setting("FG_TRIGGEROUT_GPO_4_POLARITY", sdk::FG_TRIGGEROUT_GPO_4_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 4 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_5_SOURCE", sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 2011, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM1_EXSYNC2
        .described("Select the signal source for GPO 5 output"),
    setting("FG_TRIGGEROUT_GPO_5_POLARITY", sdk::FG_TRIGGEROUT_GPO_5_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 5 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_6_SOURCE", sdk::FG_TRIGGEROUT_GPO_6_SOURCE, 2010, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM1_EXSYNC
        .described("Select the signal source for GPO 6 output"),
    setting("FG_TRIGGEROUT_GPO_6_POLARITY", sdk::FG_TRIGGEROUT_GPO_6_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 6 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_7_SOURCE", sdk::FG_TRIGGEROUT_GPO_7_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
        .described("Select the signal source for GPO 7 output"),
    setting("FG_TRIGGEROUT_GPO_7_POLARITY", sdk::FG_TRIGGEROUT_GPO_7_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 7 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
        .described("Select the signal source for front GPO 0 output"),
    setting("FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Front GPO 0 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, 2001, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC2
        .described("Select the signal source for front GPO 1 output"),
    setting("FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Front GPO 1 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_DIGIO_OUTPUT", sdk::FG_DIGIO_OUTPUT, 3, key::kAppliedFromGetter)  // derived from the shared sources of GPO 3 and GPO 7
        .described("Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask."),
    readOnly("FG_DIGIO_INPUT", sdk::FG_DIGIO_INPUT, Form::Int32).withKey(key::kReported)  // design
        .described("Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11."),
    setting("FG_SIGNAL_ANALYZER_0_SOURCE", sdk::FG_SIGNAL_ANALYZER_0_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
        .described("Select the signal source analyzer module 0"),
    setting("FG_SIGNAL_ANALYZER_0_POLARITY", sdk::FG_SIGNAL_ANALYZER_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Select the signal analyzer module 0 polarity"),
    readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, Form::Double).withKey(key::kReported)  // design
        .described("Will return the last meassured period of the selected souce and polarity."),
    readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, Form::Double).withKey(key::kReported)  // design
        .described("Will return the maximum meassured period of the selected souce and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, Form::Double).withKey(key::kReported)  // design
        .described("Will return the minimum meassured period of the selected souce and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_0_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, Form::Int32).withKey(key::kReported)  // design
        .described("Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."),
    setting("FG_SIGNAL_ANALYZER_1_SOURCE", sdk::FG_SIGNAL_ANALYZER_1_SOURCE, 2100, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_LINE_START
        .described("Select the signal source analyzer module 0"),
    setting("FG_SIGNAL_ANALYZER_1_POLARITY", sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Select the signal analyzer module 0 polarity"),
    readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, Form::Double).withKey(key::kReported)  // design
        .described("Will return the last meassured period of the selected souce and polarity."),
    readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, Form::Double).withKey(key::kReported)  // design
        .described("Will return the maximum meassured period of the selected souce and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, Form::Double).withKey(key::kReported)  // design
        .described("Will return the minimum meassured period of the selected souce and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_1_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, Form::Int32).withKey(key::kReported)  // design
        .described("Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, Form::Int64).withKey(key::kReported)  // design
        .described("Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 and 1 for sinle line cameras with no extra delay."),
    setting("FG_SIGNAL_ANALYZER_CLEAR", sdk::FG_SIGNAL_ANALYZER_CLEAR, 1)  // FG_APPLY
        .described("Clear all measurement results. "),
    setting("FG_CCSEL0", sdk::FG_CCSEL0, 0, key::kAppliedFromGetter)  // CC_EXSYNC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
        .described("CC 1 signal mapping, in most cameras used for exposure control. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."),
    setting("FG_CCSEL1", sdk::FG_CCSEL1, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
        .described("CC 2 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."),
    setting("FG_CCSEL2", sdk::FG_CCSEL2, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
        .described("CC 3 signal mapping, in most cameras used as direction related input. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."),
    setting("FG_CCSEL3", sdk::FG_CCSEL3, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
        .described("CC 4 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."),
    setting("FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
        .described("Select the signal source for the custom signal event 0"),
    setting("FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Select the signal polarity for the custom signal event 0"),
    setting("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
        .described("Select the signal source for the custom signal event 1"),
    setting("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Select the signal polarity for the custom signal event 1"),
    param::FG_PARAM_DESCR,
};

}  // namespace parameter_rows

inline constexpr const auto& kJarnwellParameters = parameter_rows::kRows;

}  // namespace velk::jarnwell
