// Orvalin's registry tables: the SDK parameters in index order with their
// help texts, the SDK event names and the design events they stand for,
// the order in which the two camera passes bind them, and the design's CQ
// parameters by slot. Kept as data; the counts are checked at compile time.
#include "orvalin_tables.h"
#include "orvalin_cq_names.h"
#include "orvalin_tree.h"

#include <iterator>

namespace velk::orvalin {

namespace {

using applets::EventBindingStep;
using applets::EventRow;
using applets::EventRowRange;
using applets::PortProcess;
using applets::SdkParameterRow;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

// FG_PARAM_DESCR (24114) is answered by the dispatchers and stays out of the registry.
constexpr SdkParameterRow kSdkParameters[] = {
    {"FG_TIMEOUT", 600, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},  // 0
    {"FG_APPLET_VERSION", 24020, "Returns the applet version."},  // 1
    {"FG_APPLET_REVISION", 24030, "Returns the applet revision."},  // 2
    {"FG_APPLET_ID", 24010, "Returns the unique identifier of the applet."},  // 3
    {"FG_APPLET_BUILD_TIME", 24011, "Returns the build time of the applet."},  // 4
    {"FG_HAP_FILE", 24108, "The name of the Hardware-Applet (HAP) file on which this Travenne is based."},  // 5
    {"FG_DMASTATUS", 24092, "Returns the status of the DMA channel of this port."},  // 6
    {"FG_CAMSTATUS", 2000, "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},  // 7
    {"FG_CAMSTATUS_EXTENDED", 2050, "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},  // 8
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, "Returns the die temperature of the FPGA in degrees Celsius."},  // 9
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, "Returns the internal supply voltage of the FPGA in volts."},  // 10
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, "Returns the auxiliary supply voltage of the FPGA in volts."},  // 11
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, "Returns the block RAM supply voltage of the FPGA in volts."},  // 12
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, "Returns the number of lanes of the current PCIe link."},  // 13
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, "Returns the current PCIe link speed in Gibibyte (2^30 byte)."},  // 14
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, "Returns whether the board supports the PCIe Gen2 link speed."},  // 15
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, "Returns whether the PCIe link partner supports the Gen2 link speed."},  // 16
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, "Returns the PCIe payload size negotiated during link training, in bytes."},  // 17
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378, "Returns whether a module is plugged into the extension connector."},  // 18
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381, "Returns whether the board was detected through the alternative board detection."},  // 19
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379, "Power over Camera Link state for port A."},  // 20
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380, "Power over Camera Link state for port B."},  // 21
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, "Returns the unique device identifier of the FPGA."},  // 22
    {"FG_TRANSFER_LEN", 5210, ""},  // 23
    {"FG_NR_OF_PROCESSES", 3070, ""},  // 24
    {"FG_NR_OF_DMAS", 3050, ""},  // 25
    {"FG_NR_OF_CAMS", 3060, ""},  // 26
    {"FG_DMA_PORT", 3080, ""},  // 27
    {"FG_CAM_PORT", 3090, ""},  // 28
    {"FG_APC_STOP_TIMEOUT", 601, ""},  // 29
    {"FG_CAMERA_LINK_CAMTYPE", 11011, "Select the Camera Link configuration and tap format of the connected camera."},  // 30
    {"FG_USEDVAL", 5025, "Select whether the data valid signal of the camera is used."},  // 31
    {"FG_CAMERA_LINK_CORE_RESET", 11012, "Resets the Camera Link receiver of this port. Use it after the camera has been reconnected."},  // 32
    {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013, "Returns the measured pixel clock of the connected camera in MHz."},  // 33
    {"FG_DEBUGSOURCE", 900001, "Debug-Interface, Internal Use ONLY."},  // 34
    {"FG_DEBUGSOURCENAME", 900006, "Debug-Interface, Internal Use ONLY."},  // 35
    {"FG_DEBUGINENABLE", 900002, "Debug-Interface, Internal Use ONLY."},  // 36
    {"FG_DEBUGFILE", 900000, "Debug-Interface, Internal Use ONLY."},  // 37
    {"FG_DEBUGINSERT", 900003, "Debug-Interface, Internal Use ONLY."},  // 38
    {"FG_DEBUGWRITEPIXEL", 900010, "Debug-Interface, Internal Use ONLY."},  // 39
    {"FG_DEBUGWRITEFLAG", 900011, "Debug-Interface, Internal Use ONLY."},  // 40
    {"FG_DEBUGOUTENABLE", 900004, "Debug-Interface, Internal Use ONLY."},  // 41
    {"FG_DEBUGOUTXPOS", 900007, "Debug-Interface, Internal Use ONLY."},  // 42
    {"FG_DEBUGOUTYPOS", 900008, "Debug-Interface, Internal Use ONLY."},  // 43
    {"FG_DEBUGOUTPIXEL", 900009, "Debug-Interface, Internal Use ONLY."},  // 44
    {"FG_DEBUGREADY", 900012, "Debug-Interface, Internal Use ONLY."},  // 45
    {"FG_DEBUGSAVECONFIG", 900013, "Debug-Interface, Internal Use ONLY."},  // 46
    {"FG_TAPGEOMETRY", 300111, "Select the tap geometry of the camera sensor."},  // 47
    {"FG_SENSORWIDTH", 200220, "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left"},  // 48
    {"FG_SENSORHEIGHT", 200221, "Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left"},  // 49
    {"FG_VANTAGEPOINT", 300112, "Select the corner of the sensor from which the image is read out."},  // 50
    {"FG_WIDTH", 100, "Width of the region of interest in pixels."},  // 51
    {"FG_HEIGHT", 200, "Height of the region of interest in lines."},  // 52
    {"FG_XOFFSET", 300, "Horizontal offset of the region of interest from the left image border, in pixels."},  // 53
    {"FG_YOFFSET", 400, "Vertical offset of the region of interest from the top image border, in lines."},  // 54
    {"FG_FILLLEVEL", 110086, "Returns the fill level of the image buffer in percent."},  // 55
    {"FG_OVERFLOW", 110087, "Returns whether the image buffer has overflowed since the last read."},  // 56
    {"FG_FORMAT", 700, "Select the pixel format of the images transferred to the host."},  // 57
    {"FG_BITALIGNMENT", 4010, "Select the alignment of the pixel bits within the output format."},  // 58
    {"FG_PIXELDEPTH", 4000, "Returns the pixel depth of the output format in bits."},  // 59
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},  // 60
    {"FG_CAMERASIMULATOR_ENABLE", 30099, "Select whether the image source is the camera or the internal camera simulator."},  // 61
    {"FG_CAMERASIMULATOR_WIDTH", 30102, "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},  // 62
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},  // 63
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, "Image height of camera simulator in lines."},  // 64
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, "Gap between frames of camera simulator in lines."},  // 65
    {"FG_CAMERASIMULATOR_PATTERN", 200326, "Select the test pattern generated by the camera simulator."},  // 66
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, "Offset added to the pixel values of the camera simulator pattern."},  // 67
    {"FG_CAMERASIMULATOR_ROLL", 200327, "Select whether the camera simulator pattern moves from frame to frame."},  // 68
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, "Select whether the speed of the camera simulator is given by its pixel frequency, line rate or frame rate."},  // 69
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, "Pixel frequency of the camera simulator in MHz."},  // 70
    {"FG_CAMERASIMULATOR_LINERATE", 200329, "Line rate of the camera simulator in lines per second."},  // 71
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, "Frame rate of the camera simulator in frames per second."},  // 72
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, "Select whether the camera simulator runs freely or waits for a trigger pulse per frame."},  // 73
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, "Returns whether the camera simulator is producing an image."},  // 74
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, "Returns whether the camera simulator is waiting for a trigger pulse."},  // 75
    {"FG_IMG_SELECT_PERIOD", 25110, "Select the length of an image sequence. Only a single image of the sequence is grabbed."},  // 76
    {"FG_IMG_SELECT", 25111, "Select the image of each image sequence that is grabbed."},  // 77
    {"FG_LUT_TYPE", 110017, "Enables the LUT to be load with custom values or use the applet's processor."},  // 78
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, "Returns the implementation type of the lookup table."},  // 79
    {"FG_LUT_IN_BITS", 300007, "Returns the number of input bits of the lookup table."},  // 80
    {"FG_LUT_OUT_BITS", 300008, "Returns the number of output bits of the lookup table."},  // 81
    {"FG_LUT_VALUE_RED", 300009, "Values of the red lookup table, one entry per input value."},  // 82
    {"FG_LUT_VALUE_GREEN", 300010, "Values of the green lookup table, one entry per input value."},  // 83
    {"FG_LUT_VALUE_BLUE", 300011, "Values of the blue lookup table, one entry per input value."},  // 84
    {"FG_LUT_CUSTOM_FILE", 300000, "File from which custom lookup table values are loaded."},  // 85
    {"FG_LUT_SAVE_FILE", 110021, "File to which the current lookup table values are saved."},  // 86
    {"FG_PROCESSING_OFFSET", 300004, "Offset correction value. Available when LUT functionality is enabled."},  // 87
    {"FG_PROCESSING_GAIN", 300002, "Gain correction value. Available when LUT functionality is enabled."},  // 88
    {"FG_PROCESSING_GAMMA", 300003, "Gamma correction value. Available when LUT functionality is enabled."},  // 89
    {"FG_PROCESSING_INVERT", 300005, "Inverts the pixel values. Available when LUT functionality is enabled."},  // 90
    {"FG_BAYERINIT", 13020, "Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer pattern will stick to the mirroring."},  // 91
    {"FG_SCALINGFACTOR_GREEN", 13030, "White balance scaling factor of the green color component."},  // 92
    {"FG_SCALINGFACTOR_RED", 13000, "White balance scaling factor of the red color component."},  // 93
    {"FG_SCALINGFACTOR_BLUE", 13010, "White balance scaling factor of the blue color component."},  // 94
    {"FG_AREATRIGGERMODE", 300200, "Select the trigger mode: free run, generator, external or synchronized."},  // 95
    {"FG_TRIGGERSTATE", 300201, "Select the state of the trigger: active, synchronous stop or asynchronous stop."},  // 96
    {"FG_TRIGGER_FRAMESPERSECOND", 90, "Frequency of the trigger pulses in frames per second."},  // 97
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202, "The trigger input signal frequency exceeds the allowed output frequency."},  // 98
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, "Clear the flag that the trigger input frequency exceeded the output frequency."},  // 99
    {"FG_TRIGGERIN_DEBOUNCE", 300204, "Debounce time of the trigger inputs in microseconds."},  // 100
    {"FG_GPI", 140100, "Returns the state of the general purpose inputs, one bit per input."},  // 101
    {"FG_FRONT_GPI", 200382, "Returns the state of the front general purpose inputs, one bit per input."},  // 102
    {"FG_TRIGGERIN_SRC", 8110, "Select the trigger input source."},  // 103
    {"FG_TRIGGERIN_POLARITY", 8116, "Select the active edge of the trigger input."},  // 104
    {"FG_TRIGGERIN_DOWNSCALE", 300205, "Downscale factor of the trigger input pulses."},  // 105
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, "Select the pulse index for each downscale series."},  // 106
    {"FG_SENDSOFTWARETRIGGER", 8800, "Generates the given number of software trigger pulses."},  // 107
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075, "Returns whether software trigger pulses are still being processed."},  // 108
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, "Returns the number of software trigger pulses waiting in the queue."},  // 109
    {"FG_TRIGGERIN_STATS_SOURCE", 200398, "Select the input whose pulses the trigger input statistics measure."},  // 110
    {"FG_TRIGGERIN_STATS_POLARITY", 200399, "Select the edge counted by the trigger input statistics."},  // 111
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207, "Returns the number of pulses counted by the trigger input statistics."},  // 112
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, "Clear the pulse counter of the trigger input statistics."},  // 113
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209, "Returns the frequency of the pulses measured by the trigger input statistics, in Hz."},  // 114
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, "Returns the lowest frequency measured by the trigger input statistics since the last clear."},  // 115
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, "Returns the highest frequency measured by the trigger input statistics since the last clear."},  // 116
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, "Clear the lowest and highest frequency of the trigger input statistics."},  // 117
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213, "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."},  // 118
    {"FG_TRIGGERQUEUE_MODE", 300214, "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},  // 119
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215, "Returns the number of trigger pulses waiting in the trigger queue."},  // 120
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, "Fill level of the trigger queue at which the fill level event is switched on."},  // 121
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, "Fill level of the trigger queue at which the fill level event is switched off."},  // 122
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, "Downscale factor of the pulse form generator input."},  // 123
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, "Select the pulse index for each downscale series."},  // 124
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, "Delay between the input and the output."},  // 125
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, "Signal Output Width."},  // 126
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, "Downscale factor of the pulse form generator input."},  // 127
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, "Select the pulse index for each downscale series."},  // 128
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, "Delay between the input and the output."},  // 129
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, "Signal Output Width."},  // 130
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, "Downscale factor of the pulse form generator input."},  // 131
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, "Select the pulse index for each downscale series."},  // 132
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, "Delay between the input and the output."},  // 133
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, "Signal Output Width."},  // 134
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, "Downscale factor of the pulse form generator input."},  // 135
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, "Select the pulse index for each downscale series."},  // 136
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, "Delay between the input and the output."},  // 137
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, "Signal Output Width."},  // 138
    {"FG_TRIGGERCC_SELECT0", 300250, "Select the output source."},  // 139
    {"FG_TRIGGERCC_SELECT1", 300251, "Select the output source."},  // 140
    {"FG_TRIGGERCC_SELECT2", 300252, "Select the output source."},  // 141
    {"FG_TRIGGERCC_SELECT3", 300253, "Select the output source."},  // 142
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384, "Select the output source for this GPO."},  // 143
    {"FG_TRIGGEROUT_SELECT_GPO_1", 200385, "Select the output source for this GPO."},  // 144
    {"FG_TRIGGEROUT_SELECT_GPO_2", 200386, "Select the output source for this GPO."},  // 145
    {"FG_TRIGGEROUT_SELECT_GPO_3", 200387, "Select the output source for this GPO."},  // 146
    {"FG_TRIGGEROUT_SELECT_GPO_4", 200388, "Select the output source for this GPO."},  // 147
    {"FG_TRIGGEROUT_SELECT_GPO_5", 200389, "Select the output source for this GPO."},  // 148
    {"FG_TRIGGEROUT_SELECT_GPO_6", 200390, "Select the output source for this GPO."},  // 149
    {"FG_TRIGGEROUT_SELECT_GPO_7", 200391, "Select the output source for this GPO."},  // 150
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, "Select the output source for this Front GPO."},  // 151
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, "Select the output source for this Front GPO."},  // 152
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236, "Select the output whose pulses the trigger output statistics count."},  // 153
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, "Returns the number of pulses counted by the trigger output statistics."},  // 154
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, "Clear the pulse counter of the trigger output statistics."},  // 155
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, "Returns whether the camera missed sending a frame for a trigger pulse."},  // 156
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, "Clear Missing Camera Frame Response Register."},  // 157
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, "Select the pulse form generator whose output raises the trigger output event."},  // 158
};

// Rows 0 to 31 belong to camera 0, 32 to 39 to camera 1; rows 3 to 26 (the
// trigger inputs and front inputs) are shared by both cameras.
constexpr EventRow kEventRows[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},  // 0
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},  // 1
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},  // 2
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},  // 3
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},  // 4
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},  // 5
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},  // 6
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},  // 7
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},  // 8
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},  // 9
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},  // 10
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},  // 11
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},  // 12
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},  // 13
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},  // 14
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},  // 15
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},  // 16
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},  // 17
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},  // 18
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},  // 19
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},  // 20
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},  // 21
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},  // 22
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},  // 23
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},  // 24
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},  // 25
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},  // 26
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},  // 27
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},  // 28
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},  // 29
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},  // 30
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},  // 31
    {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"},  // 32
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameStart"},  // 33
    {"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameEnd"},  // 34
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1Override"},  // 35
    {"FG_MISSING_CAM1_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame"},  // 36
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn"},  // 37
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff"},  // 38
    {"FG_TRIGGER_OUTPUT_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent"},  // 39
};

// Each camera pass is preceded by a pass over the design's own events; the
// second camera binds its own rows around the shared trigger rows.
constexpr EventRowRange kCamera0Rows[] = {{0, 31}};
constexpr EventRowRange kCamera1Rows[] = {{32, 34}, {3, 26}, {35, 39}};
constexpr EventBindingStep kEventBinding[] = {
    applets::designEventPass(),
    applets::rowPass(kCamera0Rows),
    applets::designEventPass(),
    applets::rowPass(kCamera1Rows),
};

constexpr applets::AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = kSdkParameters,
    .eventRows = kEventRows,
    .eventBinding = kEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kOrvalinEnumTables,
    .infoTree = kOrvalinInfoTree,
    // The simulator starts at 1024 x 1024 pixels with no gaps at 10 frames
    // per second; the pixel clock and the highest pixel frequency offered
    // are the largest doubles below 500 MHz.
    .designStart = {.camSimWidth = 1024,
                    .camSimLineGap = 0,
                    .camSimHeight = 1024,
                    .camSimFrameGap = 0,
                    .camSimPixelClockHz = 499999999.99999994,
                    .camSimRequestedRate = 10.0,
                    .bayerInit = 2,
                    .pixelFrequencyId = 30106,
                    .pixelFrequencyMax = 499.99999999999994},
};

static_assert(std::size(kSdkParameters) == kSdkParameterCount);
static_assert(std::size(kEventRows) == kEventRowCount);
static_assert(std::size(kCqParameterNames) == kCqParameterCount);
static_assert(applets::registryTablesAreConsistent(kTables));

}  // namespace

const applets::AppletTables& orvalinRegistryTables() { return kTables; }

}  // namespace velk::orvalin
