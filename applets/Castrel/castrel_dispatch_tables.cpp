// Castrel's SDK parameters as the dispatch sees them (form and access of
// every id of a process), the keys of its configuration files and its
// defaults, as data.
#include <cstdint>
#include <iterator>

#include "castrel_tables.h"

namespace velk::castrel {

using applets::Access;
using applets::ConfigKeyRow;
using applets::DefaultRow;
using applets::ParameterRow;
using applets::ParameterValue;
using Form = applets::ValueForm;
using Source = applets::ConfigSource;

// Every id of a process, in registry order, and FG_PARAM_DESCR.
constexpr ParameterRow kCastrelParameters[] = {
    {"FG_TIMEOUT", 600, Form::Int32, Access::Writable},
    {"FG_APPLET_VERSION", 24020, Form::Int32, Access::ReadOnly},
    {"FG_APPLET_REVISION", 24030, Form::Int32, Access::ReadOnly},
    {"FG_APPLET_ID", 24010, Form::Text, Access::ReadOnly},
    {"FG_APPLET_BUILD_TIME", 24011, Form::Text, Access::ReadOnly},
    {"FG_HAP_FILE", 24108, Form::Text, Access::ReadOnly},
    {"FG_DMASTATUS", 24092, Form::Int32, Access::ReadOnly},
    {"FG_CAMSTATUS", 2000, Form::Int32, Access::ReadOnly},
    {"FG_CAMSTATUS_EXTENDED", 2050, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378, Form::Int32, Access::ReadOnly},
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, Form::Int64, Access::ReadOnly},
    {"FG_TRANSFER_LEN", 5210, Form::Forwarded, Access::ReadOnly},
    {"FG_NR_OF_PROCESSES", 3070, Form::ProcessCount, Access::ReadOnly},
    {"FG_NR_OF_DMAS", 3050, Form::Forwarded, Access::ReadOnly},
    {"FG_NR_OF_CAMS", 3060, Form::Forwarded, Access::ReadOnly},
    {"FG_DMA_PORT", 3080, Form::Forwarded, Access::ReadOnly},
    {"FG_CAM_PORT", 3090, Form::Forwarded, Access::ReadOnly},
    {"FG_APC_STOP_TIMEOUT", 601, Form::Forwarded, Access::ReadOnly},
    {"FG_CAMERA_LINK_CAMTYPE", 11011, Form::Int32, Access::Writable},
    {"FG_USEDVAL", 5025, Form::Int32, Access::Writable},
    {"FG_CAMERA_LINK_CORE_RESET", 11012, Form::Int32, Access::Writable},
    {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGSOURCE", 900001, Form::Int32, Access::Writable},
    {"FG_DEBUGSOURCENAME", 900006, Form::Text, Access::ReadOnly},
    {"FG_DEBUGINENABLE", 900002, Form::Int32, Access::Writable},
    {"FG_DEBUGFILE", 900000, Form::Text, Access::Writable},
    {"FG_DEBUGINSERT", 900003, Form::Int32, Access::Writable},
    {"FG_DEBUGWRITEPIXEL", 900010, Form::Int64, Access::Writable},
    {"FG_DEBUGWRITEFLAG", 900011, Form::Int32, Access::Writable},
    {"FG_DEBUGOUTENABLE", 900004, Form::Int32, Access::Writable},
    {"FG_DEBUGOUTXPOS", 900007, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGOUTYPOS", 900008, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGOUTPIXEL", 900009, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGREADY", 900012, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGSAVECONFIG", 900013, Form::Text, Access::Writable},
    {"FG_TAPGEOMETRY", 300111, Form::Int32, Access::Writable},
    {"FG_SENSORWIDTH", 200220, Form::Int32, Access::Writable},
    {"FG_VANTAGEPOINT", 300112, Form::Int32, Access::Writable},
    {"FG_WIDTH", 100, Form::Int32, Access::Writable},
    {"FG_HEIGHT", 200, Form::Int32, Access::Writable},
    {"FG_XOFFSET", 300, Form::Int32, Access::Writable},
    {"FG_YOFFSET", 400, Form::Int32, Access::Writable},
    {"FG_FILLLEVEL", 110086, Form::Int32, Access::ReadOnly},
    {"FG_OVERFLOW", 110087, Form::Int32, Access::ReadOnly},
    {"FG_FORMAT", 700, Form::Int32, Access::Writable},
    {"FG_BITALIGNMENT", 4010, Form::Int32, Access::Writable},
    {"FG_PIXELDEPTH", 4000, Form::Int32, Access::ReadOnly},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_ENABLE", 30099, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_WIDTH", 30102, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_PATTERN", 200326, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_ROLL", 200327, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, Form::Double, Access::Writable},
    {"FG_CAMERASIMULATOR_LINERATE", 200329, Form::Double, Access::Writable},
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, Form::Double, Access::Writable},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, Form::Int32, Access::ReadOnly},
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, Form::Int32, Access::ReadOnly},
    {"FG_IMG_SELECT_PERIOD", 25110, Form::Int32, Access::Writable},
    {"FG_IMG_SELECT", 25111, Form::Int32, Access::Writable},
    {"FG_LUT_ENABLE", 12030, Form::Int32, Access::Writable},
    {"FG_LUT_TYPE", 110017, Form::Int32, Access::Writable},
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, Form::Int32, Access::ReadOnly},
    {"FG_LUT_IN_BITS", 300007, Form::Int32, Access::ReadOnly},
    {"FG_LUT_OUT_BITS", 300008, Form::Int32, Access::ReadOnly},
    {"FG_LUT_VALUE", 300001, Form::LutElements, Access::Writable},
    {"FG_LUT_CUSTOM_FILE", 300000, Form::Text, Access::Writable},
    {"FG_LUT_SAVE_FILE", 110021, Form::Text, Access::Writable},
    {"FG_PROCESSING_OFFSET", 300004, Form::Double, Access::Writable},
    {"FG_PROCESSING_GAIN", 300002, Form::Double, Access::Writable},
    {"FG_PROCESSING_GAMMA", 300003, Form::Double, Access::Writable},
    {"FG_PROCESSING_INVERT", 300005, Form::Int32, Access::Writable},
    {"FG_LINETRIGGERMODE", 8102, Form::Int32, Access::Writable},
    {"FG_EXSYNCON", 8300, Form::Int32, Access::Writable},
    {"FG_LINETRIGGERINSRC", 8112, Form::Int32, Access::Writable},
    {"FG_LINETRIGGERINPOLARITY", 8115, Form::Int32, Access::Writable},
    {"FG_LINETRIGGERDEBOUNCING", 110063, Form::Double, Access::Writable},
    {"FG_LINE_DOWNSCALE", 24040, Form::Int32, Access::Writable},
    {"FG_LINE_DOWNSCALEINIT", 24050, Form::Int32, Access::Writable},
    {"FG_SHAFTENCODERON", 9110, Form::Int32, Access::Writable},
    {"FG_SHAFTENCODERMODE", 110065, Form::Int32, Access::Writable},
    {"FG_SHAFTENCODERINSRC", 9100, Form::Int32, Access::Writable},
    {"FG_SHAFTENCODERLEADING", 9120, Form::Int32, Access::Writable},
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, Form::Int32, Access::Writable},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, Form::Int32, Access::Writable},
    {"FG_LINEPERIODE", 96, Form::Double, Access::Writable},
    {"FG_LINEEXPOSURE", 10030, Form::Double, Access::Writable},
    {"FG_EXSYNCPOLARITY", 8420, Form::Int32, Access::Writable},
    {"FG_LINETRIGGERDELAY", 8900, Form::Double, Access::Writable},
    {"FG_IMGTRIGGERMODE", 8104, Form::Int32, Access::Writable},
    {"FG_IMGTRIGGERON", 8106, Form::Int32, Access::Writable},
    {"FG_FLASHON", 8600, Form::Int32, Access::Writable},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, Form::Int32, Access::Writable},
    {"FG_IMGTRIGGER_IS_BUSY", 110066, Form::Int32, Access::ReadOnly},
    {"FG_IMGTRIGGERINSRC", 8113, Form::Int32, Access::Writable},
    {"FG_IMGTRIGGERINPOLARITY", 8116, Form::Int32, Access::Writable},
    {"FG_IMGTRIGGERGATEDELAY", 8118, Form::Int32, Access::Writable},
    {"FG_IMGTRIGGERDEBOUNCING", 110064, Form::Double, Access::Writable},
    {"FG_FLASH_POLARITY", 24060, Form::Int32, Access::Writable},
    {"FG_STROBEPULSEDELAY", 8700, Form::Int32, Access::Writable},
    {"FG_SENDSOFTWARETRIGGER", 8800, Form::Int32, Access::Writable},
    {"FG_SETSOFTWARETRIGGER", 8801, Form::Int32, Access::Writable},
    {"FG_CC1_SOURCE", 14041, Form::Int32, Access::Writable},
    {"FG_CC1_POLARITY", 14031, Form::Int32, Access::Writable},
    {"FG_CC2_SOURCE", 14042, Form::Int32, Access::Writable},
    {"FG_CC2_POLARITY", 14032, Form::Int32, Access::Writable},
    {"FG_CC3_SOURCE", 14043, Form::Int32, Access::Writable},
    {"FG_CC3_POLARITY", 14033, Form::Int32, Access::Writable},
    {"FG_CC4_SOURCE", 14044, Form::Int32, Access::Writable},
    {"FG_CC4_POLARITY", 14034, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419, Form::Int32, Access::Writable},
    {"FG_DIGIO_OUTPUT", 14020, Form::Int32, Access::Writable},
    {"FG_DIGIO_INPUT", 14010, Form::Int32, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420, Form::Int32, Access::Writable},
    {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421, Form::Int32, Access::Writable},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 200422, Form::Double, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 200423, Form::Double, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 200424, Form::Double, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 200425, Form::Int32, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430, Form::Int32, Access::Writable},
    {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431, Form::Int32, Access::Writable},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 200432, Form::Double, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 200433, Form::Double, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 200434, Form::Double, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 200435, Form::Int32, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439, Form::Int64, Access::ReadOnly},
    {"FG_SIGNAL_ANALYZER_CLEAR", 200438, Form::Int32, Access::Writable},
    {"FG_CCSEL0", 14001, Form::Int32, Access::Writable},
    {"FG_CCSEL1", 14002, Form::Int32, Access::Writable},
    {"FG_CCSEL2", 14003, Form::Int32, Access::Writable},
    {"FG_CCSEL3", 14004, Form::Int32, Access::Writable},
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, Form::Int32, Access::Writable},
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, Form::Int32, Access::Writable},
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, Form::Int32, Access::Writable},
    {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, Form::Int32, Access::Writable},
    {"FG_PARAM_DESCR", 24114, Form::Description, Access::ReadOnly},
};

// The keys of one port section, in file order: read on load (first flag),
// and applied through the setter on load (second flag).
constexpr ConfigKeyRow kCastrelConfigKeys[] = {
    {"FG_TIMEOUT", 600, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERA_LINK_CAMTYPE", 11011, Form::Int32, Source::Stored, true, true},
    {"FG_USEDVAL", 5025, Form::Int32, Source::Stored, true, true},
    {"FG_DEBUGSOURCE", 900001, Form::Int32, Source::Stored, false, false},
    {"FG_DEBUGINENABLE", 900002, Form::Int32, Source::Getter, false, false},  // design: bit 0 of the debug operation-mode CQ of the debug source selected by FG_DEBUGSOURCE
    {"FG_DEBUGFILE", 900000, Form::Text, Source::Getter, true, true},  // design: the debug-file text CQ of the selected debug source
    {"FG_DEBUGOUTENABLE", 900004, Form::Int32, Source::Getter, false, false},  // design: bit 1 of the same operation-mode CQ, or 0 without a design read when the selected debug source has no output side
    {"FG_TAPGEOMETRY", 300111, Form::Int32, Source::Stored, true, true},
    {"FG_SENSORWIDTH", 200220, Form::Int32, Source::Stored, true, true},
    {"FG_VANTAGEPOINT", 300112, Form::Int32, Source::Stored, true, true},
    {"FG_WIDTH", 100, Form::Int32, Source::Stored, true, true},
    {"FG_HEIGHT", 200, Form::Int32, Source::Stored, true, true},
    {"FG_XOFFSET", 300, Form::Int32, Source::Stored, true, true},
    {"FG_YOFFSET", 400, Form::Int32, Source::Stored, true, true},
    {"FG_FORMAT", 700, Form::Int32, Source::Stored, true, true},
    {"FG_BITALIGNMENT", 4010, Form::Int32, Source::Stored, true, true},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_ENABLE", 30099, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_WIDTH", 30102, Form::Int32, Source::Getter, true, false},  // derived: the simulator width in effect (the requested width rounded up to a multiple of 3)
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, Form::Int32, Source::Getter, true, false},  // derived: 0 when FG_CAMERASIMULATOR_SELECT_MODE is not 0, else the line gap in effect
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, Form::Int32, Source::Stored, true, false},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, Form::Int32, Source::Getter, true, false},  // derived: 0 when FG_CAMERASIMULATOR_SELECT_MODE is 2, else the frame gap in effect
    {"FG_CAMERASIMULATOR_PATTERN", 200326, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_ROLL", 200327, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, Form::Double, Source::Computed, true, false},  // pixel-frequency computation, given the stored select mode
    {"FG_CAMERASIMULATOR_LINERATE", 200329, Form::Double, Source::Computed, true, false},  // line-rate computation, given the stored select mode
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, Form::Double, Source::Computed, true, false},  // frame-rate computation, given the stored select mode
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, Form::Int32, Source::Getter, false, false},  // design; 0 when FG_CAMERASIMULATOR_SELECT_MODE is not 0
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, Form::Int32, Source::Getter, false, false},  // design; 0 when FG_CAMERASIMULATOR_SELECT_MODE is not 0
    {"FG_IMG_SELECT_PERIOD", 25110, Form::Int32, Source::Stored, true, true},
    {"FG_IMG_SELECT", 25111, Form::Int32, Source::Stored, true, true},
    {"FG_LUT_ENABLE", 12030, Form::Int32, Source::Stored, true, true},
    {"FG_LUT_TYPE", 110017, Form::Int32, Source::Stored, true, true},
    {"FG_LUT_CUSTOM_FILE", 300000, Form::Text, Source::Stored, true, false},
    {"FG_PROCESSING_OFFSET", 300004, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_GAIN", 300002, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_GAMMA", 300003, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_INVERT", 300005, Form::Int32, Source::Stored, true, false},
    {"FG_LINETRIGGERMODE", 8102, Form::Int32, Source::Stored, true, true},
    {"FG_EXSYNCON", 8300, Form::Int32, Source::Stored, true, true},
    {"FG_LINETRIGGERINSRC", 8112, Form::Int32, Source::Stored, true, true},
    {"FG_LINETRIGGERINPOLARITY", 8115, Form::Int32, Source::Stored, true, true},
    {"FG_LINETRIGGERDEBOUNCING", 110063, Form::Double, Source::Stored, true, true},
    {"FG_LINE_DOWNSCALE", 24040, Form::Int32, Source::Stored, true, true},
    {"FG_LINE_DOWNSCALEINIT", 24050, Form::Int32, Source::Stored, true, true},
    {"FG_SHAFTENCODERON", 9110, Form::Int32, Source::Stored, true, true},
    {"FG_SHAFTENCODERMODE", 110065, Form::Int32, Source::Stored, true, true},
    {"FG_SHAFTENCODERINSRC", 9100, Form::Int32, Source::Stored, true, true},
    {"FG_SHAFTENCODERLEADING", 9120, Form::Int32, Source::Stored, true, true},
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, Form::Int32, Source::Stored, true, true},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, Form::Int32, Source::Getter, true, true},  // design
    {"FG_LINEPERIODE", 96, Form::Double, Source::Stored, true, true},
    {"FG_LINEEXPOSURE", 10030, Form::Double, Source::Stored, true, true},
    {"FG_EXSYNCPOLARITY", 8420, Form::Int32, Source::Stored, true, true},
    {"FG_LINETRIGGERDELAY", 8900, Form::Double, Source::Stored, true, true},
    {"FG_IMGTRIGGERMODE", 8104, Form::Int32, Source::Stored, true, true},
    {"FG_IMGTRIGGERON", 8106, Form::Int32, Source::Stored, true, true},
    {"FG_FLASHON", 8600, Form::Int32, Source::Stored, true, true},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, Form::Int32, Source::Stored, true, true},
    {"FG_IMGTRIGGERINSRC", 8113, Form::Int32, Source::Stored, true, true},
    {"FG_IMGTRIGGERINPOLARITY", 8116, Form::Int32, Source::Stored, true, true},
    {"FG_IMGTRIGGERGATEDELAY", 8118, Form::Int32, Source::Stored, true, true},
    {"FG_IMGTRIGGERDEBOUNCING", 110064, Form::Double, Source::Stored, true, true},
    {"FG_FLASH_POLARITY", 24060, Form::Int32, Source::Stored, true, true},
    {"FG_STROBEPULSEDELAY", 8700, Form::Int32, Source::Stored, true, true},
    {"FG_SETSOFTWARETRIGGER", 8801, Form::Int32, Source::Stored, true, true},
    {"FG_CC1_SOURCE", 14041, Form::Int32, Source::Stored, true, true},
    {"FG_CC1_POLARITY", 14031, Form::Int32, Source::Stored, true, true},
    {"FG_CC2_SOURCE", 14042, Form::Int32, Source::Stored, true, true},
    {"FG_CC2_POLARITY", 14032, Form::Int32, Source::Stored, true, true},
    {"FG_CC3_SOURCE", 14043, Form::Int32, Source::Stored, true, true},
    {"FG_CC3_POLARITY", 14033, Form::Int32, Source::Stored, true, true},
    {"FG_CC4_SOURCE", 14044, Form::Int32, Source::Stored, true, true},
    {"FG_CC4_POLARITY", 14034, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_DIGIO_OUTPUT", 14020, Form::Int32, Source::Getter, true, true},  // derived from the shared sources of GPO 3 and GPO 7
    {"FG_DIGIO_INPUT", 14010, Form::Int32, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 200422, Form::Double, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 200423, Form::Double, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 200424, Form::Double, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 200425, Form::Int32, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 200432, Form::Double, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 200433, Form::Double, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 200434, Form::Double, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 200435, Form::Int32, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439, Form::Int64, Source::Getter, false, false},  // design
    {"FG_SIGNAL_ANALYZER_CLEAR", 200438, Form::Int32, Source::Stored, true, true},
    {"FG_CCSEL0", 14001, Form::Int32, Source::Getter, true, true},  // derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
    {"FG_CCSEL1", 14002, Form::Int32, Source::Getter, true, true},  // derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
    {"FG_CCSEL2", 14003, Form::Int32, Source::Getter, true, true},  // derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
    {"FG_CCSEL3", 14004, Form::Int32, Source::Getter, true, true},  // derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, Form::Int32, Source::Getter, true, true},  // shared
    {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, Form::Int32, Source::Getter, true, true},  // shared
};

// The defaults, in the order the setters are called for each process; the
// order of the applied configuration keys is the same.
constexpr DefaultRow kCastrelDefaults[] = {
    {600, ParameterValue::ofInt32(1000000)},  // FG_TIMEOUT
    {11011, ParameterValue::ofInt32(108)},  // FG_CAMERA_LINK_CAMTYPE = FG_CL_DUALTAP_8_BIT
    {5025, ParameterValue::ofInt32(1)},  // FG_USEDVAL = FG_YES
    {900000, ParameterValue::ofText("")},  // FG_DEBUGFILE
    {300111, ParameterValue::ofInt32(17825792)},  // FG_TAPGEOMETRY = FG_GEOMETRY_1X
    {200220, ParameterValue::ofInt32(1024)},  // FG_SENSORWIDTH
    {300112, ParameterValue::ofInt32(0)},  // FG_VANTAGEPOINT = FG_VANTAGEPOINT_TOP_LEFT
    {100, ParameterValue::ofInt32(1024)},  // FG_WIDTH
    {200, ParameterValue::ofInt32(1024)},  // FG_HEIGHT
    {300, ParameterValue::ofInt32(0)},  // FG_XOFFSET
    {400, ParameterValue::ofInt32(0)},  // FG_YOFFSET
    {700, ParameterValue::ofInt32(3)},  // FG_FORMAT = FG_GRAY
    {4010, ParameterValue::ofInt32(1)},  // FG_BITALIGNMENT = FG_LEFT_ALIGNED
    {200396, ParameterValue::ofInt32(0)},  // FG_CUSTOM_BIT_SHIFT_RIGHT
    {30099, ParameterValue::ofInt32(0)},  // FG_CAMERASIMULATOR_ENABLE = FG_CAMPORT
    {200326, ParameterValue::ofInt32(3)},  // FG_CAMERASIMULATOR_PATTERN = FG_DIAGONAL
    {200356, ParameterValue::ofInt32(0)},  // FG_CAMERASIMULATOR_PATTERN_OFFSET
    {200327, ParameterValue::ofInt32(1)},  // FG_CAMERASIMULATOR_ROLL = FG_ON
    {200328, ParameterValue::ofInt32(1)},  // FG_CAMERASIMULATOR_SELECT_MODE = FG_LINERATE
    {200355, ParameterValue::ofInt32(0)},  // FG_CAMERASIMULATOR_TRIGGER_MODE = SIMULATION_FREE_RUN
    {25110, ParameterValue::ofInt32(1)},  // FG_IMG_SELECT_PERIOD
    {25111, ParameterValue::ofInt32(0)},  // FG_IMG_SELECT
    {12030, ParameterValue::ofInt32(0)},  // FG_LUT_ENABLE = FG_OFF
    {110017, ParameterValue::ofInt32(3)},  // FG_LUT_TYPE = LUT_TYPE_PROCESSING
    {8102, ParameterValue::ofInt32(1)},  // FG_LINETRIGGERMODE = GRABBER_CONTROLLED
    {8300, ParameterValue::ofInt32(1)},  // FG_EXSYNCON = FG_ON
    {8112, ParameterValue::ofInt32(1)},  // FG_LINETRIGGERINSRC = TRGINSRC_GPI_1
    {8115, ParameterValue::ofInt32(0)},  // FG_LINETRIGGERINPOLARITY = HIGH_ON_ZERO_HIGH
    {110063, ParameterValue::ofDouble(0.112)},  // FG_LINETRIGGERDEBOUNCING
    {24040, ParameterValue::ofInt32(1)},  // FG_LINE_DOWNSCALE
    {24050, ParameterValue::ofInt32(1)},  // FG_LINE_DOWNSCALEINIT
    {9110, ParameterValue::ofInt32(0)},  // FG_SHAFTENCODERON = FG_OFF
    {110065, ParameterValue::ofInt32(1)},  // FG_SHAFTENCODERMODE = FILTER_X1
    {9100, ParameterValue::ofInt32(2)},  // FG_SHAFTENCODERINSRC = TRGINSRC_GPI_2
    {9120, ParameterValue::ofInt32(0)},  // FG_SHAFTENCODERLEADING = SOURCE_A
    {200370, ParameterValue::ofInt32(1)},  // FG_SHAFTENCODER_COMPENSATION_ENABLE = FG_ON
    {200371, ParameterValue::ofInt32(0)},  // FG_SHAFTENCODER_COMPENSATION_COUNT
    {96, ParameterValue::ofDouble(200.0)},  // FG_LINEPERIODE
    {10030, ParameterValue::ofDouble(19.0)},  // FG_LINEEXPOSURE
    {8420, ParameterValue::ofInt32(1)},  // FG_EXSYNCPOLARITY = FG_HIGH
    {8900, ParameterValue::ofDouble(0.0)},  // FG_LINETRIGGERDELAY
    {8104, ParameterValue::ofInt32(0)},  // FG_IMGTRIGGERMODE = FREE_RUN
    {8106, ParameterValue::ofInt32(1)},  // FG_IMGTRIGGERON = FG_ON
    {8600, ParameterValue::ofInt32(1)},  // FG_FLASHON = FG_ON
    {110067, ParameterValue::ofInt32(1024)},  // FG_IMGTRIGGER_ASYNC_HEIGHT
    {8113, ParameterValue::ofInt32(0)},  // FG_IMGTRIGGERINSRC = TRGINSRC_GPI_0
    {8116, ParameterValue::ofInt32(0)},  // FG_IMGTRIGGERINPOLARITY = HIGH_ON_ZERO_HIGH
    {8118, ParameterValue::ofInt32(0)},  // FG_IMGTRIGGERGATEDELAY
    {110064, ParameterValue::ofDouble(0.112)},  // FG_IMGTRIGGERDEBOUNCING
    {24060, ParameterValue::ofInt32(1)},  // FG_FLASH_POLARITY = FG_HIGH
    {8700, ParameterValue::ofInt32(0)},  // FG_STROBEPULSEDELAY
    {8801, ParameterValue::ofInt32(0)},  // FG_SETSOFTWARETRIGGER = FG_LOW
    {14041, ParameterValue::ofInt32(2000), 0},  // FG_CC1_SOURCE = FG_SIGNAL_CAM0_EXSYNC, camera 0
    {14041, ParameterValue::ofInt32(2010), 1},  // FG_CC1_SOURCE = FG_SIGNAL_CAM1_EXSYNC, camera 1
    {14031, ParameterValue::ofInt32(1)},  // FG_CC1_POLARITY = FG_HIGH
    {14042, ParameterValue::ofInt32(5)},  // FG_CC2_SOURCE = VCC
    {14032, ParameterValue::ofInt32(1)},  // FG_CC2_POLARITY = FG_HIGH
    {14043, ParameterValue::ofInt32(5)},  // FG_CC3_SOURCE = VCC
    {14033, ParameterValue::ofInt32(1)},  // FG_CC3_POLARITY = FG_HIGH
    {14044, ParameterValue::ofInt32(5)},  // FG_CC4_SOURCE = VCC
    {14034, ParameterValue::ofInt32(1)},  // FG_CC4_POLARITY = FG_HIGH
    {200384, ParameterValue::ofInt32(2002)},  // FG_TRIGGEROUT_GPO_0_SOURCE = FG_SIGNAL_CAM0_FLASH
    {200410, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_GPO_0_POLARITY = FG_HIGH
    {200385, ParameterValue::ofInt32(2001)},  // FG_TRIGGEROUT_GPO_1_SOURCE = FG_SIGNAL_CAM0_EXSYNC2
    {200411, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_GPO_1_POLARITY = FG_HIGH
    {200386, ParameterValue::ofInt32(2000)},  // FG_TRIGGEROUT_GPO_2_SOURCE = FG_SIGNAL_CAM0_EXSYNC
    {200412, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_GPO_2_POLARITY = FG_HIGH
    {200387, ParameterValue::ofInt32(5)},  // FG_TRIGGEROUT_GPO_3_SOURCE = VCC
    {200413, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_GPO_3_POLARITY = FG_HIGH
    {200388, ParameterValue::ofInt32(2012)},  // FG_TRIGGEROUT_GPO_4_SOURCE = FG_SIGNAL_CAM1_FLASH
    {200414, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_GPO_4_POLARITY = FG_HIGH
    {200389, ParameterValue::ofInt32(2011)},  // FG_TRIGGEROUT_GPO_5_SOURCE = FG_SIGNAL_CAM1_EXSYNC2
    {200415, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_GPO_5_POLARITY = FG_HIGH
    {200390, ParameterValue::ofInt32(2010)},  // FG_TRIGGEROUT_GPO_6_SOURCE = FG_SIGNAL_CAM1_EXSYNC
    {200416, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_GPO_6_POLARITY = FG_HIGH
    {200391, ParameterValue::ofInt32(5)},  // FG_TRIGGEROUT_GPO_7_SOURCE = VCC
    {200417, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_GPO_7_POLARITY = FG_HIGH
    {200392, ParameterValue::ofInt32(2002)},  // FG_TRIGGEROUT_FRONT_GPO_0_SOURCE = FG_SIGNAL_CAM0_FLASH
    {200418, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_FRONT_GPO_0_POLARITY = FG_HIGH
    {200393, ParameterValue::ofInt32(2001)},  // FG_TRIGGEROUT_FRONT_GPO_1_SOURCE = FG_SIGNAL_CAM0_EXSYNC2
    {200419, ParameterValue::ofInt32(1)},  // FG_TRIGGEROUT_FRONT_GPO_1_POLARITY = FG_HIGH
    {14020, ParameterValue::ofInt32(3)},  // FG_DIGIO_OUTPUT
    {200420, ParameterValue::ofInt32(2000)},  // FG_SIGNAL_ANALYZER_0_SOURCE = FG_SIGNAL_CAM0_EXSYNC
    {200421, ParameterValue::ofInt32(1)},  // FG_SIGNAL_ANALYZER_0_POLARITY = FG_HIGH
    {200430, ParameterValue::ofInt32(2100)},  // FG_SIGNAL_ANALYZER_1_SOURCE = FG_SIGNAL_CAM0_LINE_START
    {200431, ParameterValue::ofInt32(1)},  // FG_SIGNAL_ANALYZER_1_POLARITY = FG_HIGH
    {200438, ParameterValue::ofInt32(1)},  // FG_SIGNAL_ANALYZER_CLEAR = FG_APPLY
    {14001, ParameterValue::ofInt32(0)},  // FG_CCSEL0 = CC_EXSYNC
    {14002, ParameterValue::ofInt32(5)},  // FG_CCSEL1 = CC_VCC
    {14003, ParameterValue::ofInt32(5)},  // FG_CCSEL2 = CC_VCC
    {14004, ParameterValue::ofInt32(5)},  // FG_CCSEL3 = CC_VCC
    {200440, ParameterValue::ofInt32(2000)},  // FG_CUSTOM_SIGNAL_EVENT_0_SOURCE = FG_SIGNAL_CAM0_EXSYNC
    {200441, ParameterValue::ofInt32(1)},  // FG_CUSTOM_SIGNAL_EVENT_0_POLARITY = FG_HIGH
    {200442, ParameterValue::ofInt32(2002)},  // FG_CUSTOM_SIGNAL_EVENT_1_SOURCE = FG_SIGNAL_CAM0_FLASH
    {200443, ParameterValue::ofInt32(1)},  // FG_CUSTOM_SIGNAL_EVENT_1_POLARITY = FG_HIGH
};

namespace {

// Only the three dispatch views are given; every other member of AppletTables keeps its default
// initializer. Nothing else in this file reads the object: it exists for the compile-time checks
// below. It views the parameters (172 rows, FG_PARAM_DESCR last), the configuration keys of one
// port section (121 rows) and the defaults (95 rows).
constexpr applets::AppletTables kDispatchTables{
    .parameters = kCastrelParameters,
    .configKeys = kCastrelConfigKeys,
    .defaults = kCastrelDefaults,
};
// Evaluated while compiling: if dispatchTablesAreConsistent returns false for these three tables,
// the build stops here. The tables repeat each SDK id by hand. For example, FG_TIMEOUT is 600 in
// its parameter row, its key row and the first default. An id edited in one place has to be edited
// in every place it occurs.
static_assert(applets::dispatchTablesAreConsistent(kDispatchTables));
// kParameterCount must follow any row added or removed above. Today there are 172 rows: 171 ids of
// a process in registry order, then FG_PARAM_DESCR. Dispatch sees ids in this order, so inserting
// a row shifts the position of every row after it, not only the count.
static_assert(std::size(kCastrelParameters) == kParameterCount);
// There are 121 keys. A port section holds only the ids listed in kCastrelConfigKeys. Read-only
// identity and monitor parameters such as FG_APPLET_VERSION or FG_SYSTEMMONITOR_FPGA_TEMPERATURE
// have no key. Some read-only ones do have a key, such as FG_DIGIO_INPUT, which has both flags
// false.
static_assert(std::size(kCastrelConfigKeys) == kConfigKeyCount);

// Counts the key rows whose bool member, chosen by the pointer-to-member flag, is true, so one
// function serves both flags. The counts asserted below match storedOnLoad to the first flag of
// each row's initializer and setOnLoad to the second.
constexpr std::size_t keysWhere(bool ConfigKeyRow::* flag) {
    std::size_t count = 0;
    // key.*flag applies the member pointer to each row, and the conditional turns the bool into 1
    // or 0 before adding.
    for (const ConfigKeyRow& key : kCastrelConfigKeys) count += key.*flag ? 1 : 0;
    return count;
}
// Of the 121 keys, 15 have the first flag false, which leaves 106. They are FG_DEBUGSOURCE,
// FG_DEBUGINENABLE, FG_DEBUGOUTENABLE, the simulator's ACTIVE and PASSIVE, FG_DIGIO_INPUT and the
// nine signal-analyzer readings. Of those 106, 12 are read but not applied, which leaves 94: the
// simulator width, line gap, height and frame gap, its three rate keys, FG_LUT_CUSTOM_FILE and the
// four processing keys. That 94 equals the number of defaults each process receives.
static_assert(keysWhere(&ConfigKeyRow::storedOnLoad) == 106 && keysWhere(&ConfigKeyRow::setOnLoad) == 94);

// 94 defaults for each process: one row per process where the two differ.
constexpr std::size_t defaultsOf(int process) {
    // Counts the default rows that reach process: rows carrying kEveryProcessDefault, and rows
    // naming process itself.
    std::size_t count = 0;
    // Scans every row, so a per-process row may stand anywhere in setter order. Here the pair sits
    // where FG_CC1_SOURCE falls.
    for (const DefaultRow& row : kCastrelDefaults) {
        // Of the 95 rows, 93 are written without a process, and the two FG_CC1_SOURCE rows name
        // process 0 (2000) and process 1 (2010). For the assertion below to hold, the 93 must
        // count for both processes, giving each process 93 + 1 = 94.
        count += row.process == applets::kEveryProcessDefault || row.process == process ? 1 : 0;
    }
    return count;
}
// Each process must see kDefaultCount rows, the 94 given above. A per-process pair like
// FG_CC1_SOURCE has to cover both processes: a default given to process 0 alone would leave
// process 1 with 93 and fail here. A new default for every process raises both counts by one, so
// kDefaultCount must follow.
static_assert(defaultsOf(0) == kDefaultCount && defaultsOf(1) == kDefaultCount);

}  // namespace

}  // namespace velk::castrel
