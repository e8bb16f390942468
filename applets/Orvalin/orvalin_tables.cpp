// Orvalin's registry tables: the SDK parameters in index order with their
// help texts, the SDK event names and the design events they stand for,
// the order in which the two camera passes bind them, and the design's CQ
// parameters by slot. Kept as data; the counts are checked at compile time.
#include "orvalin_tables.h"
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

constexpr const char* kCqParameterNames[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",  // 0
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",  // 1
    "Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth",  // 2
    "Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",  // 3
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth",  // 4
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapCount",  // 5
    "Device1_Process0_Buffer_0_LineAddrGen_Taps",  // 6
    "Device1_Process0_Buffer_0_DRAM_A_0_OperationMode",  // 7
    "Device1_Process0_Buffer_0_DRAM_A_0_YLength",  // 8
    "Device1_Process0_Buffer_0_DRAM_A_0_YOffset",  // 9
    "Device1_Process0_Buffer_0_DRAM_A_0_InputFrameHeight",  // 10
    "Device1_Process0_Buffer_0_InterleaveLines_LineLength",  // 11
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder",  // 12
    "Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",  // 13
    "Device1_Process0_Buffer_0_LineAddrGen_StartLine",  // 14
    "Device1_Process0_Buffer_0_LineAddrGen_StepLine",  // 15
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",  // 16
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",  // 17
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",  // 18
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",  // 19
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",  // 20
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",  // 21
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",  // 22
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",  // 23
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",  // 24
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",  // 25
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",  // 26
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",  // 27
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",  // 28
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",  // 29
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",  // 30
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",  // 31
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",  // 32
    "Device1_Process0_CameraSimulator_Size_ImageWidth",  // 33
    "Device1_Process0_CameraSimulator_LineGap_Number",  // 34
    "Device1_Process0_CameraSimulator_Size_ImageHeight",  // 35
    "Device1_Process0_CameraSimulator_FrameGap_Number",  // 36
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",  // 37
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",  // 38
    "Device1_Process0_LookupTable_R_LUTcontent",  // 39
    "Device1_Process0_LookupTable_G_LUTcontent",  // 40
    "Device1_Process0_LookupTable_B_LUTcontent",  // 41
    "Device1_Process0_Bayer_White_BayerInit",  // 42
    "Device1_Process0_Bayer_Bayer_BayerInit",  // 43
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode",  // 44
    "Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select",  // 45
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select",  // 46
    "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",  // 47
    "Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode",  // 48
    "Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select",  // 49
    "Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode",  // 50
    "Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode",  // 51
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",  // 52
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",  // 53
    "Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth",  // 54
    "Device1_Process1_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",  // 55
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth",  // 56
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapCount",  // 57
    "Device1_Process1_Buffer_0_LineAddrGen_Taps",  // 58
    "Device1_Process1_Buffer_0_DRAM_A_0_OperationMode",  // 59
    "Device1_Process1_Buffer_0_DRAM_A_0_YLength",  // 60
    "Device1_Process1_Buffer_0_DRAM_A_0_YOffset",  // 61
    "Device1_Process1_Buffer_0_DRAM_A_0_InputFrameHeight",  // 62
    "Device1_Process1_Buffer_0_InterleaveLines_LineLength",  // 63
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapOrder",  // 64
    "Device1_Process1_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",  // 65
    "Device1_Process1_Buffer_0_LineAddrGen_StartLine",  // 66
    "Device1_Process1_Buffer_0_LineAddrGen_StepLine",  // 67
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",  // 68
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",  // 69
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",  // 70
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",  // 71
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",  // 72
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",  // 73
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",  // 74
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",  // 75
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",  // 76
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",  // 77
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",  // 78
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",  // 79
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",  // 80
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",  // 81
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",  // 82
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",  // 83
    "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",  // 84
    "Device1_Process1_CameraSimulator_Size_ImageWidth",  // 85
    "Device1_Process1_CameraSimulator_LineGap_Number",  // 86
    "Device1_Process1_CameraSimulator_Size_ImageHeight",  // 87
    "Device1_Process1_CameraSimulator_FrameGap_Number",  // 88
    "Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number",  // 89
    "Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",  // 90
    "Device1_Process1_LookupTable_R_LUTcontent",  // 91
    "Device1_Process1_LookupTable_G_LUTcontent",  // 92
    "Device1_Process1_LookupTable_B_LUTcontent",  // 93
    "Device1_Process1_Bayer_White_BayerInit",  // 94
    "Device1_Process1_Bayer_Bayer_BayerInit",  // 95
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode",  // 96
    "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select",  // 97
    "Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select",  // 98
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select",  // 99
    "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode",  // 100
    "Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode",  // 101
    "Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select",  // 102
    "Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode",  // 103
    "Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode",  // 104
    "Device1_Process0_AppletProperties_AppletUid",  // 105
    "Device1_Process0_AppletProperties_BuildTime",  // 106
    "Device1_Process0_BoardStatus_FpgaTemperature",  // 107
    "Device1_Process0_BoardStatus_FpgaVccInt",  // 108
    "Device1_Process0_BoardStatus_FpgaVccAux",  // 109
    "Device1_Process0_BoardStatus_FpgaVccBram",  // 110
    "Device1_Process0_BoardStatus_PcieCurrentLinkWidth",  // 111
    "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed",  // 112
    "Device1_Process0_BoardStatus_PcieLinkGen2Capable",  // 113
    "Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable",  // 114
    "Device1_Process0_BoardStatus_PcieTrainedPayloadSize",  // 115
    "Device1_Process0_BoardStatus_ExtensionConnectorPresent",  // 116
    "Device1_Process0_BoardStatus_AlternativeBoardDetection",  // 117
    "Device1_Process0_BoardStatus_PoCLStatePortA",  // 118
    "Device1_Process0_BoardStatus_PoCLStatePortB",  // 119
    "Device1_Process0_BoardStatus_FpgaDNA",  // 120
    "Device1_Process0_Camera_BaseMode",  // 121
    "Device1_Process1_Camera_BaseMode",  // 122
    "Device1_Process0_Camera_DvalMode",  // 123
    "Device1_Process1_Camera_DvalMode",  // 124
    "Device1_Process0_Camera_CameraLinkCoreReset",  // 125
    "Device1_Process1_Camera_CameraLinkCoreReset",  // 126
    "Device1_Process0_Camera_PixelClock",  // 127
    "Device1_Process1_Camera_PixelClock",  // 128
    "Device1_Process0_Buffer_0_DRAM_A_0_XLength",  // 129
    "Device1_Process1_Buffer_0_DRAM_A_0_XLength",  // 130
    "Device1_Process0_Buffer_0_DRAM_A_0_XOffset",  // 131
    "Device1_Process1_Buffer_0_DRAM_A_0_XOffset",  // 132
    "Device1_Process0_Overflow_OverflowOccurred",  // 133
    "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel",  // 134
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",  // 135
    "Device1_Process1_Overflow_OverflowOccurred",  // 136
    "Device1_Process1_Buffer_0_DRAM_A_0_FillLevel",  // 137
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",  // 138
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",  // 139
    "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",  // 140
    "Device1_Process0_CameraSimulator_Enable_SelectSource",  // 141
    "Device1_Process1_CameraSimulator_Enable_SelectSource",  // 142
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",  // 143
    "Device1_Process0_CameraSimulator_Y_Divisor",  // 144
    "Device1_Process1_CameraSimulator_EnableX_Enable_Value",  // 145
    "Device1_Process1_CameraSimulator_Y_Divisor",  // 146
    "Device1_Process0_CameraSimulator_Offset_Value",  // 147
    "Device1_Process1_CameraSimulator_Offset_Value",  // 148
    "Device1_Process0_CameraSimulator_Frame_Divisor",  // 149
    "Device1_Process1_CameraSimulator_Frame_Divisor",  // 150
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",  // 151
    "Device1_Process1_CameraSimulator_ControlPixelClock_Mode",  // 152
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",  // 153
    "Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor",  // 154
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",  // 155
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",  // 156
    "Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select",  // 157
    "Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode",  // 158
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",  // 159
    "Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",  // 160
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",  // 161
    "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number",  // 162
    "Device1_Process0_Bayer_White_GreenCoefficient",  // 163
    "Device1_Process1_Bayer_White_GreenCoefficient",  // 164
    "Device1_Process0_Bayer_White_RedCoefficient",  // 165
    "Device1_Process1_Bayer_White_RedCoefficient",  // 166
    "Device1_Process0_Bayer_White_BlueCoefficient",  // 167
    "Device1_Process1_Bayer_White_BlueCoefficient",  // 168
    "Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number",  // 169
    "Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number",  // 170
    "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status",  // 171
    "Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode",  // 172
    "Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode",  // 173
    "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",  // 174
    "Device1_Process2_Trigger_TriggerInput_InputStatus_Status",  // 175
    "Device1_Process2_Trigger_TriggerInput_InputStatusFrontGPI_Status",  // 176
    "Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Value",  // 177
    "Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Value",  // 178
    "Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert",  // 179
    "Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert",  // 180
    "Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale",  // 181
    "Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale",  // 182
    "Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse",  // 183
    "Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse",  // 184
    "Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode",  // 185
    "Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode",  // 186
    "Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status",  // 187
    "Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status",  // 188
    "Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status",  // 189
    "Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status",  // 190
    "Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Select_Value",  // 191
    "Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Select_Value",  // 192
    "Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert",  // 193
    "Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Polarity_Invert",  // 194
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status",  // 195
    "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status",  // 196
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode",  // 197
    "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode",  // 198
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status",  // 199
    "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status",  // 200
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status",  // 201
    "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status",  // 202
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status",  // 203
    "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status",  // 204
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value",  // 205
    "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value",  // 206
    "Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale",  // 207
    "Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse",  // 208
    "Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale",  // 209
    "Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse",  // 210
    "Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number",  // 211
    "Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select",  // 212
    "Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number",  // 213
    "Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select",  // 214
    "Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number",  // 215
    "Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number",  // 216
    "Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number",  // 217
    "Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number",  // 218
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",  // 219
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",  // 220
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse",  // 221
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse",  // 222
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width",  // 223
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width",  // 224
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width",  // 225
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width",  // 226
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",  // 227
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",  // 228
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse",  // 229
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse",  // 230
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width",  // 231
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width",  // 232
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width",  // 233
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width",  // 234
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale",  // 235
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale",  // 236
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse",  // 237
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse",  // 238
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width",  // 239
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width",  // 240
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width",  // 241
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width",  // 242
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale",  // 243
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale",  // 244
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse",  // 245
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse",  // 246
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width",  // 247
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width",  // 248
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width",  // 249
    "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width",  // 250
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value",  // 251
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert",  // 252
    "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Select_Select_Value",  // 253
    "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Polarity_Invert",  // 254
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value",  // 255
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert",  // 256
    "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Select_Select_Value",  // 257
    "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Polarity_Invert",  // 258
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value",  // 259
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert",  // 260
    "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Select_Select_Value",  // 261
    "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Polarity_Invert",  // 262
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value",  // 263
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert",  // 264
    "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Select_Select_Value",  // 265
    "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Polarity_Invert",  // 266
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value",  // 267
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert",  // 268
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value",  // 269
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert",  // 270
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value",  // 271
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert",  // 272
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value",  // 273
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert",  // 274
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value",  // 275
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert",  // 276
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value",  // 277
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert",  // 278
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value",  // 279
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert",  // 280
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value",  // 281
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert",  // 282
    "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value",  // 283
    "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert",  // 284
    "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value",  // 285
    "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert",  // 286
    "Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select",  // 287
    "Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select",  // 288
    "Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status",  // 289
    "Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status",  // 290
    "Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode",  // 291
    "Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode",  // 292
    "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode",  // 293
    "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode",  // 294
    "Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select",  // 295
    "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",  // 296
};

constexpr applets::AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = kSdkParameters,
    .eventRows = kEventRows,
    .eventBinding = kEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kOrvalinEnumTables,
    .infoTree = kOrvalinInfoTree,
};

static_assert(std::size(kSdkParameters) == kSdkParameterCount);
static_assert(std::size(kEventRows) == kEventRowCount);
static_assert(std::size(kCqParameterNames) == kCqParameterCount);
static_assert(applets::tablesAreConsistent(kTables));

}  // namespace

const applets::AppletTables& orvalinTables() { return kTables; }

}  // namespace velk::orvalin
