// Orvalin's SDK parameters as the dispatch sees them (form, access and
// handler of every id of a process), the keys of its configuration files
// and its defaults. Parameters whose handlers are not part of this build
// answer ErrNotSupported through the dispatch.
#include <cstdint>
#include <iterator>
#include <limits>

#include "board_status.h"
#include "orvalin_handlers.h"
#include "orvalin_tables.h"

namespace velk::orvalin {

namespace {

using applets::Access;
using applets::ConfigKeyRow;
using applets::DefaultRow;
using applets::ParameterRow;
using applets::ParameterValue;
using Form = applets::ValueForm;
using Source = applets::ConfigSource;


}  // namespace

// Defined here rather than in a family file of its own. The returned set is the static kBindings
// of the IdentityAndBoardStatus template, so every call hands back the same bindings.
// orvalinTables calls it once, as the first entry of its handlerSets array, when that array is
// first initialised.
applets::HandlerSet identityAndBoardStatusHandlers() {
    // This family is instantiated directly over kCqParameterNames and two integer arguments. The
    // geometry and lookup-table families instead bind through kLayout plus a constants block. A
    // change to the CQ names therefore reaches this binding at compile time without passing
    // through kLayout.
    return applets::IdentityAndBoardStatus<kCqParameterNames, 2, 1>::kBindings;
}

// The registry's names in index order, then FG_PARAM_DESCR, which only the
// dispatch knows. Both processes have the same rows.
constexpr ParameterRow kOrvalinParameters[] = {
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
    {"FG_SENSORHEIGHT", 200221, Form::Int32, Access::Writable},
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
    {"FG_LUT_TYPE", 110017, Form::Int32, Access::Writable},
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, Form::Int32, Access::ReadOnly},
    {"FG_LUT_IN_BITS", 300007, Form::Int32, Access::ReadOnly},
    {"FG_LUT_OUT_BITS", 300008, Form::Int32, Access::ReadOnly},
    {"FG_LUT_VALUE_RED", 300009, Form::LutElements, Access::Writable},
    {"FG_LUT_VALUE_GREEN", 300010, Form::LutElements, Access::Writable},
    {"FG_LUT_VALUE_BLUE", 300011, Form::LutElements, Access::Writable},
    {"FG_LUT_CUSTOM_FILE", 300000, Form::Text, Access::Writable},
    {"FG_LUT_SAVE_FILE", 110021, Form::Text, Access::Writable},
    {"FG_PROCESSING_OFFSET", 300004, Form::Double, Access::Writable},
    {"FG_PROCESSING_GAIN", 300002, Form::Double, Access::Writable},
    {"FG_PROCESSING_GAMMA", 300003, Form::Double, Access::Writable},
    {"FG_PROCESSING_INVERT", 300005, Form::Int32, Access::Writable},
    {"FG_BAYERINIT", 13020, Form::Int32, Access::Writable},
    {"FG_SCALINGFACTOR_GREEN", 13030, Form::Double, Access::Writable},
    {"FG_SCALINGFACTOR_RED", 13000, Form::Double, Access::Writable},
    {"FG_SCALINGFACTOR_BLUE", 13010, Form::Double, Access::Writable},
    {"FG_AREATRIGGERMODE", 300200, Form::Int32, Access::Writable},
    {"FG_TRIGGERSTATE", 300201, Form::Int32, Access::Writable},
    {"FG_TRIGGER_FRAMESPERSECOND", 90, Form::Double, Access::Writable},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202, Form::Int32, Access::ReadOnly},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, Form::Int32, Access::Writable},
    {"FG_TRIGGERIN_DEBOUNCE", 300204, Form::Double, Access::Writable},
    {"FG_GPI", 140100, Form::Int32, Access::ReadOnly},
    {"FG_FRONT_GPI", 200382, Form::Int32, Access::ReadOnly},
    {"FG_TRIGGERIN_SRC", 8110, Form::Int32, Access::Writable},
    {"FG_TRIGGERIN_POLARITY", 8116, Form::Int32, Access::Writable},
    {"FG_TRIGGERIN_DOWNSCALE", 300205, Form::Int32, Access::Writable},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, Form::Int32, Access::Writable},
    {"FG_SENDSOFTWARETRIGGER", 8800, Form::Int32, Access::Writable},
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075, Form::Int32, Access::ReadOnly},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, Form::Int32, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_SOURCE", 200398, Form::Int32, Access::Writable},
    {"FG_TRIGGERIN_STATS_POLARITY", 200399, Form::Int32, Access::Writable},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207, Form::Int32, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, Form::Int32, Access::Writable},
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209, Form::Double, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, Form::Double, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, Form::Double, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, Form::Int32, Access::Writable},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213, Form::Int32, Access::Writable},
    {"FG_TRIGGERQUEUE_MODE", 300214, Form::Int32, Access::Writable},
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215, Form::Int32, Access::ReadOnly},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, Form::Int32, Access::Writable},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, Form::Double, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, Form::Double, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, Form::Double, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, Form::Double, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, Form::Double, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, Form::Double, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, Form::Int32, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, Form::Double, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, Form::Double, Access::Writable},
    {"FG_TRIGGERCC_SELECT0", 300250, Form::Int32, Access::Writable},
    {"FG_TRIGGERCC_SELECT1", 300251, Form::Int32, Access::Writable},
    {"FG_TRIGGERCC_SELECT2", 300252, Form::Int32, Access::Writable},
    {"FG_TRIGGERCC_SELECT3", 300253, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_GPO_1", 200385, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_GPO_2", 200386, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_GPO_3", 200387, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_GPO_4", 200388, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_GPO_5", 200389, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_GPO_6", 200390, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_GPO_7", 200391, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236, Form::Int32, Access::Writable},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, Form::Int32, Access::ReadOnly},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, Form::Int32, Access::Writable},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, Form::Int32, Access::ReadOnly},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, Form::Int32, Access::Writable},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, Form::Int32, Access::Writable},
    {"FG_PARAM_DESCR", 24114, Form::Description, Access::ReadOnly},
};

// The keys of one port section, in file order.
constexpr ConfigKeyRow kOrvalinConfigKeys[] = {
    {"FG_TIMEOUT", 600, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERA_LINK_CAMTYPE", 11011, Form::Int32, Source::Stored, true, true},
    {"FG_USEDVAL", 5025, Form::Int32, Source::Stored, true, true},
    {"FG_DEBUGSOURCE", 900001, Form::Int32, Source::Stored, false, false},
    {"FG_DEBUGINENABLE", 900002, Form::Int32, Source::Getter, false, false},
    {"FG_DEBUGFILE", 900000, Form::Text, Source::Getter, true, true},
    {"FG_DEBUGOUTENABLE", 900004, Form::Int32, Source::Getter, false, false},
    {"FG_TAPGEOMETRY", 300111, Form::Int32, Source::Stored, true, true},
    {"FG_SENSORWIDTH", 200220, Form::Int32, Source::Stored, true, true},
    {"FG_SENSORHEIGHT", 200221, Form::Int32, Source::Stored, true, true},
    {"FG_VANTAGEPOINT", 300112, Form::Int32, Source::Stored, true, true},
    {"FG_WIDTH", 100, Form::Int32, Source::Stored, true, true},
    {"FG_HEIGHT", 200, Form::Int32, Source::Stored, true, true},
    {"FG_XOFFSET", 300, Form::Int32, Source::Stored, true, true},
    {"FG_YOFFSET", 400, Form::Int32, Source::Stored, true, true},
    {"FG_FORMAT", 700, Form::Int32, Source::Stored, true, true},
    {"FG_BITALIGNMENT", 4010, Form::Int32, Source::Stored, true, true},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_ENABLE", 30099, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_WIDTH", 30102, Form::Int32, Source::Getter, true, false},  // the effective width
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, Form::Int32, Source::Getter, true, false},  // 0 when the select mode is not 0, else the line gap
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, Form::Int32, Source::Stored, true, false},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, Form::Int32, Source::Getter, true, false},  // 0 when the select mode is 2, else the frame gap
    {"FG_CAMERASIMULATOR_PATTERN", 200326, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_ROLL", 200327, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, Form::Double, Source::Computed, true, false},  // pixel-frequency computation, given the select mode
    {"FG_CAMERASIMULATOR_LINERATE", 200329, Form::Double, Source::Computed, true, false},  // line-rate computation, given the select mode
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, Form::Double, Source::Computed, true, false},  // frame-rate computation, given the select mode
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, Form::Int32, Source::Getter, false, false},
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, Form::Int32, Source::Getter, false, false},
    {"FG_IMG_SELECT_PERIOD", 25110, Form::Int32, Source::Stored, true, true},
    {"FG_IMG_SELECT", 25111, Form::Int32, Source::Stored, true, true},
    {"FG_LUT_TYPE", 110017, Form::Int32, Source::Stored, true, true},
    {"FG_LUT_CUSTOM_FILE", 300000, Form::Text, Source::Stored, true, false},
    {"FG_PROCESSING_OFFSET", 300004, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_GAIN", 300002, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_GAMMA", 300003, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_INVERT", 300005, Form::Int32, Source::Stored, true, false},
    {"FG_BAYERINIT", 13020, Form::Int32, Source::Stored, true, true},
    {"FG_SCALINGFACTOR_GREEN", 13030, Form::Double, Source::Stored, true, true},
    {"FG_SCALINGFACTOR_RED", 13000, Form::Double, Source::Stored, true, true},
    {"FG_SCALINGFACTOR_BLUE", 13010, Form::Double, Source::Stored, true, true},
    {"FG_AREATRIGGERMODE", 300200, Form::Int32, Source::Stored, false, true},
    {"FG_TRIGGERSTATE", 300201, Form::Int32, Source::Stored, false, true},
    {"FG_TRIGGER_FRAMESPERSECOND", 90, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGERIN_DEBOUNCE", 300204, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGERIN_SRC", 8110, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERIN_POLARITY", 8116, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERIN_DOWNSCALE", 300205, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERIN_STATS_SOURCE", 200398, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERIN_STATS_POLARITY", 200399, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERQUEUE_MODE", 300214, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, Form::Double, Source::Getter, true, true},
    {"FG_TRIGGERCC_SELECT0", 300250, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERCC_SELECT1", 300251, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERCC_SELECT2", 300252, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGERCC_SELECT3", 300253, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_GPO_1", 200385, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_GPO_2", 200386, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_GPO_3", 200387, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_GPO_4", 200388, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_GPO_5", 200389, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_GPO_6", 200390, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_GPO_7", 200391, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, Form::Int32, Source::Getter, true, true},  // board-wide select code
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236, Form::Int32, Source::Stored, true, true},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, Form::Int32, Source::Stored, true, true},
};

// Start values keyed by parameter id alone. Each is built with the ParameterValue factory that
// matches the row's form in kOrvalinParameters: ofInt32 for Int32, ofDouble for Double, and ofText
// for the single Text default. The ids are not the same set as kOrvalinConfigKeys. 300208 has a
// default but no key, while keys such as FG_DEBUGSOURCE, FG_CAMERASIMULATOR_HEIGHT and the three
// computed simulator rates have no default. The select mode starts at 2, so by the config-key
// notes both simulator gaps are written to a file as 0.
constexpr DefaultRow kOrvalinDefaults[] = {
    {600, ParameterValue::ofInt32(1000000)},  // FG_TIMEOUT
    {11011, ParameterValue::ofInt32(108)},  // FG_CAMERA_LINK_CAMTYPE = FG_CL_DUALTAP_8_BIT
    {5025, ParameterValue::ofInt32(1)},  // FG_USEDVAL = FG_YES
    {900000, ParameterValue::ofText("")},  // FG_DEBUGFILE
    {300111, ParameterValue::ofInt32(17826064)},  // FG_TAPGEOMETRY = FG_GEOMETRY_1X_1Y
    {200220, ParameterValue::ofInt32(1024)},  // FG_SENSORWIDTH
    {200221, ParameterValue::ofInt32(1024)},  // FG_SENSORHEIGHT
    {300112, ParameterValue::ofInt32(0)},  // FG_VANTAGEPOINT = FG_VANTAGEPOINT_TOP_LEFT
    {100, ParameterValue::ofInt32(1024)},  // FG_WIDTH
    {200, ParameterValue::ofInt32(1024)},  // FG_HEIGHT
    {300, ParameterValue::ofInt32(0)},  // FG_XOFFSET
    {400, ParameterValue::ofInt32(0)},  // FG_YOFFSET
    {700, ParameterValue::ofInt32(2)},  // FG_FORMAT = FG_COL24
    {4010, ParameterValue::ofInt32(1)},  // FG_BITALIGNMENT = FG_LEFT_ALIGNED
    {200396, ParameterValue::ofInt32(0)},  // FG_CUSTOM_BIT_SHIFT_RIGHT
    {30099, ParameterValue::ofInt32(0)},  // FG_CAMERASIMULATOR_ENABLE = FG_CAMPORT
    {200326, ParameterValue::ofInt32(3)},  // FG_CAMERASIMULATOR_PATTERN = FG_DIAGONAL
    {200356, ParameterValue::ofInt32(0)},  // FG_CAMERASIMULATOR_PATTERN_OFFSET
    {200327, ParameterValue::ofInt32(1)},  // FG_CAMERASIMULATOR_ROLL = FG_ON
    {200328, ParameterValue::ofInt32(2)},  // FG_CAMERASIMULATOR_SELECT_MODE = FG_FRAMERATE
    {200355, ParameterValue::ofInt32(0)},  // FG_CAMERASIMULATOR_TRIGGER_MODE = SIMULATION_FREE_RUN
    {25110, ParameterValue::ofInt32(1)},  // FG_IMG_SELECT_PERIOD
    {25111, ParameterValue::ofInt32(0)},  // FG_IMG_SELECT
    {110017, ParameterValue::ofInt32(3)},  // FG_LUT_TYPE = LUT_TYPE_PROCESSING
    {13020, ParameterValue::ofInt32(2)},  // FG_BAYERINIT = RedFollowedByGreen
    {13030, ParameterValue::ofDouble(1.0)},  // FG_SCALINGFACTOR_GREEN
    {13000, ParameterValue::ofDouble(1.0)},  // FG_SCALINGFACTOR_RED
    {13010, ParameterValue::ofDouble(1.0)},  // FG_SCALINGFACTOR_BLUE
    {300200, ParameterValue::ofInt32(1)},  // FG_AREATRIGGERMODE = ATM_GENERATOR
    {300201, ParameterValue::ofInt32(2)},  // FG_TRIGGERSTATE = TS_SYNC_STOP
    {90, ParameterValue::ofDouble(8.0)},  // FG_TRIGGER_FRAMESPERSECOND
    {300204, ParameterValue::ofDouble(1.0)},  // FG_TRIGGERIN_DEBOUNCE
    {8110, ParameterValue::ofInt32(0)},  // FG_TRIGGERIN_SRC = TRGINSRC_GPI_0
    {8116, ParameterValue::ofInt32(0)},  // FG_TRIGGERIN_POLARITY = HIGH_ACTIVE
    {300205, ParameterValue::ofInt32(1)},  // FG_TRIGGERIN_DOWNSCALE
    {300206, ParameterValue::ofInt32(0)},  // FG_TRIGGERIN_DOWNSCALE_PHASE
    {200398, ParameterValue::ofInt32(0)},  // FG_TRIGGERIN_STATS_SOURCE = TRGINSRC_GPI_0
    {200399, ParameterValue::ofInt32(0)},  // FG_TRIGGERIN_STATS_POLARITY = HIGH_ACTIVE
    {300208, ParameterValue::ofInt32(1)},  // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR = FG_APPLY
    {300213, ParameterValue::ofInt32(1)},  // FG_TRIGGER_MULTIPLY_PULSES
    {300214, ParameterValue::ofInt32(0)},  // FG_TRIGGERQUEUE_MODE = FG_OFF
    {300240, ParameterValue::ofInt32(2047)},  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
    {300241, ParameterValue::ofInt32(2)},  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
    {300216, ParameterValue::ofInt32(1)},  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
    {300217, ParameterValue::ofInt32(0)},  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
    {300218, ParameterValue::ofDouble(0.0)},  // FG_TRIGGER_PULSEFORMGEN0_DELAY
    {300219, ParameterValue::ofDouble(4.0)},  // FG_TRIGGER_PULSEFORMGEN0_WIDTH
    {300220, ParameterValue::ofInt32(1)},  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
    {300221, ParameterValue::ofInt32(0)},  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
    {300222, ParameterValue::ofDouble(0.0)},  // FG_TRIGGER_PULSEFORMGEN1_DELAY
    {300223, ParameterValue::ofDouble(4.0)},  // FG_TRIGGER_PULSEFORMGEN1_WIDTH
    {300224, ParameterValue::ofInt32(1)},  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE
    {300225, ParameterValue::ofInt32(0)},  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE
    {300226, ParameterValue::ofDouble(0.0)},  // FG_TRIGGER_PULSEFORMGEN2_DELAY
    {300227, ParameterValue::ofDouble(4.0)},  // FG_TRIGGER_PULSEFORMGEN2_WIDTH
    {300228, ParameterValue::ofInt32(1)},  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE
    {300229, ParameterValue::ofInt32(0)},  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE
    {300230, ParameterValue::ofDouble(0.0)},  // FG_TRIGGER_PULSEFORMGEN3_DELAY
    {300231, ParameterValue::ofDouble(4.0)},  // FG_TRIGGER_PULSEFORMGEN3_WIDTH
    {300250, ParameterValue::ofInt32(6)},  // FG_TRIGGERCC_SELECT0 = NOT_PULSEGEN0
    {300251, ParameterValue::ofInt32(5)},  // FG_TRIGGERCC_SELECT1 = VCC
    {300252, ParameterValue::ofInt32(5)},  // FG_TRIGGERCC_SELECT2 = VCC
    {300253, ParameterValue::ofInt32(5)},  // FG_TRIGGERCC_SELECT3 = VCC
    {200384, ParameterValue::ofInt32(60)},  // FG_TRIGGEROUT_SELECT_GPO_0 = CAM_A_NOT_PULSEGEN0
    {200385, ParameterValue::ofInt32(61)},  // FG_TRIGGEROUT_SELECT_GPO_1 = CAM_A_NOT_PULSEGEN1
    {200386, ParameterValue::ofInt32(5)},  // FG_TRIGGEROUT_SELECT_GPO_2 = VCC
    {200387, ParameterValue::ofInt32(5)},  // FG_TRIGGEROUT_SELECT_GPO_3 = VCC
    {200388, ParameterValue::ofInt32(6)},  // FG_TRIGGEROUT_SELECT_GPO_4 = NOT_PULSEGEN0
    {200389, ParameterValue::ofInt32(7)},  // FG_TRIGGEROUT_SELECT_GPO_5 = NOT_PULSEGEN1
    {200390, ParameterValue::ofInt32(5)},  // FG_TRIGGEROUT_SELECT_GPO_6 = VCC
    {200391, ParameterValue::ofInt32(5)},  // FG_TRIGGEROUT_SELECT_GPO_7 = VCC
    {200392, ParameterValue::ofInt32(60)},  // FG_TRIGGEROUT_SELECT_FRONT_GPO_0 = CAM_A_NOT_PULSEGEN0
    {200393, ParameterValue::ofInt32(64)},  // FG_TRIGGEROUT_SELECT_FRONT_GPO_1 = CAM_B_NOT_PULSEGEN0
    {300236, ParameterValue::ofInt32(0)},  // FG_TRIGGEROUT_STATS_SOURCE = PULSEGEN0
    {300242, ParameterValue::ofInt32(0)},  // FG_TRIGGER_OUTPUT_EVENT_SELECT = PULSEGEN0
};

// The start select code of each of the ten board outputs, in id order 200384 to 200393 (GPO 0 to
// 7, then front GPO 0 and 1). The values equal the defaults of those ids above entry for entry:
// 60, 61, 5, 5, 6, 7, 5, 5, 60, 64. Changing one of those defaults without this array leaves the
// two disagreeing. orvalinTables hands the array on as outputSelectStart.
constexpr std::int32_t kOrvalinOutputSelectStart[] = {60, 61, 5, 5, 6, 7, 5, 5, 60, 64};

namespace {

// A reduced set of tables that exists only for the static_assert below. It holds the same three
// arrays that orvalinTables installs, and every member not named here keeps its default
// initialiser. The check therefore sees the parameter rows, config keys and defaults, without the
// handler sets, registry tables or hooks.
constexpr applets::AppletTables kDispatchTables{
    .parameters = kOrvalinParameters,
    .configKeys = kOrvalinConfigKeys,
    .defaults = kOrvalinDefaults,
};
// Evaluated by the compiler, so the build stops if dispatchTablesAreConsistent returns false for
// these three tables or cannot be evaluated as a constant expression. Any disagreement among
// kOrvalinParameters, kOrvalinConfigKeys and kOrvalinDefaults that the function detects is
// reported when this file is compiled.
static_assert(applets::dispatchTablesAreConsistent(kDispatchTables));

}  // namespace

// Builds Orvalin's complete tables on the first call and returns the same object on every later
// one. Both locals are function-local statics, so the language initialises each exactly once, and
// concurrent first callers wait for the caller doing the initialising. As a result, the eight
// handler-family functions and orvalinRegistryTables each run once per program.
const applets::AppletTables& orvalinTables() {
    // Static and declared before tables, so it is initialised first and its storage lasts for the
    // whole program. tables.handlerSets is assigned from this array, so whatever view of it that
    // member holds stays valid for every caller. The order of the eight families here is the order
    // in which they appear in tables.handlerSets.
    static const applets::HandlerSet handlerSets[] = {
        identityAndBoardStatusHandlers(), cameraPortHandlers(),   imageGeometryHandlers(),
        cameraSimulatorHandlers(),        lookupTableHandlers(),  triggerInputOutputHandlers(),
        triggerGeneratorHandlers(),       debugHandlers(),
    };
    // An immediately invoked lambda lets a const static be built by starting from one table and
    // overwriting some of its members. The lambda captures nothing, because handlerSets and the
    // arrays it reads have static storage and can be named without capture.
    static const applets::AppletTables tables = [] {
        // Starting from the registry's tables means every member not assigned below keeps the
        // value orvalinRegistryTables gave it. The assignments that follow take precedence over
        // whatever the registry set for those members.
        applets::AppletTables all = orvalinRegistryTables();
        // Together with configKeys and defaults, these are the same arrays that kDispatchTables
        // holds, so the compile-time check covers exactly what is installed here. The table has
        // six Form::Forwarded rows (5210, 3050, 3060, 3080, 3090, 601), all read-only, and three
        // writable Form::LutElements rows for the red, green and blue lookup values.
        // FG_NR_OF_PROCESSES is the only row with Form::ProcessCount.
        all.parameters = kOrvalinParameters;
        // Adding a handler family means adding its function to the initialiser of handlerSets
        // above; nothing else in this function lists the families.
        all.handlerSets = handlerSets;
        // Each key row repeats the name, id and form of a kOrvalinParameters row and keeps that
        // table's relative order, adding where the written value comes from: Stored, Getter or
        // Computed. Read-only status rows such as FG_FILLLEVEL have no key at all, yet the
        // read-only FG_CAMERASIMULATOR_ACTIVE and PASSIVE do, as Getter rows. The simulator width
        // and both gaps are also Getter rows, so a file carries the effective values noted beside
        // them rather than stored ones.
        all.configKeys = kOrvalinConfigKeys;
        // The four pulse-form generators share identical defaults: downscale 1, phase 0, delay 0.0
        // and width 4.0. Their start-up outputs differ only through the output-select defaults.
        all.defaults = kOrvalinDefaults;
        // Ten codes handed on through the table; they mirror the output-select defaults, as noted
        // at kOrvalinOutputSelectStart.
        all.outputSelectStart = kOrvalinOutputSelectStart;
        // The address of the start-up function declared in orvalin_handlers.h, stored so that the
        // dispatch can invoke it with an applet and a process number.
        all.idleTriggerGenerators = &idleTriggerGenerators;
        // In kOrvalinConfigKeys, the only Source::Computed rows are the simulator's pixel
        // frequency (30106), line rate (200329) and frame rate (200352), each noted as depending
        // on the select mode. This hook, taking the applet, a process and an id, is the one the
        // table offers for those rows.
        all.computeConfigValue = &computeConfigValue;
        // The finished copy initialises the static const tables, and no member can change after
        // that.
        return all;
    }();
    // A reference to the function-local static, valid for the rest of the program; every caller
    // shares this one const object.
    return tables;
}

}  // namespace velk::orvalin
