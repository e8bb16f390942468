// The fields of Orvalin's ProcessShadow with their start values, the same
// for both processes: one per configurable SDK parameter of a process.
#include "orvalin_tables.h"

#include <iterator>

namespace velk::orvalin {

namespace {

using framework::ShadowField;
using framework::ShadowType;

// Sets the length of each of the three colour LUT array fields: one entry per 12-bit input value,
// so 2^12 = 4096, matching kShape.lutInBits of 12 and the lutEntries of 4096 given to the
// image-path tree rows.
constexpr std::uint32_t kLutEntries = 4096;

// Each entry gives name, SDK id and shadow type, then an integer start value, a double start
// value, a text start and an array length, in that order. Integer fields fill only the fourth
// slot. Double fields put 0 there and their start in the fifth, so FG_PROCESSING_GAIN starts at
// 1.0. Text fields give only the first three slots. Array32 fields spell out every slot up to the
// length. Several starts repeat values passed to the parameter rows: 108 for
// FG_CAMERA_LINK_CAMTYPE, 17826064 for FG_TAPGEOMETRY, 2 for FG_FORMAT, and 2 for FG_BAYERINIT as
// in kShape.bayerInit. A start changed here should be changed there too. Read-only parameters such
// as FG_TRIGGERIN_STATS_PULSECOUNT have no field.
constexpr ShadowField kShadowFields[] = {
    {"FG_TIMEOUT", 600, ShadowType::Int32, 1000000},
    {"FG_CAMERA_LINK_CAMTYPE", 11011, ShadowType::Int32, 108},
    {"FG_USEDVAL", 5025, ShadowType::Int32, 1},
    {"FG_CAMERA_LINK_CORE_RESET", 11012, ShadowType::Int32, 0},
    {"FG_DEBUGSOURCE", 900001, ShadowType::Int32, 0},
    {"FG_DEBUGINENABLE", 900002, ShadowType::Int32, 0},
    {"FG_DEBUGFILE", 900000, ShadowType::Text},
    {"FG_DEBUGINSERT", 900003, ShadowType::Int32, 1},
    {"FG_DEBUGWRITEPIXEL", 900010, ShadowType::Int64, 0},
    {"FG_DEBUGWRITEFLAG", 900011, ShadowType::Int32, 0},
    {"FG_DEBUGOUTENABLE", 900004, ShadowType::Int32, 0},
    {"FG_DEBUGSAVECONFIG", 900013, ShadowType::Text},
    {"FG_TAPGEOMETRY", 300111, ShadowType::Int32, 17826064},
    {"FG_SENSORWIDTH", 200220, ShadowType::Int32, 1024},
    {"FG_SENSORHEIGHT", 200221, ShadowType::Int32, 1024},
    {"FG_VANTAGEPOINT", 300112, ShadowType::Int32, 0},
    {"FG_WIDTH", 100, ShadowType::Int32, 1024},
    {"FG_HEIGHT", 200, ShadowType::Int32, 1024},
    {"FG_XOFFSET", 300, ShadowType::Int32, 0},
    {"FG_YOFFSET", 400, ShadowType::Int32, 0},
    {"FG_FORMAT", 700, ShadowType::Int32, 2},
    {"FG_BITALIGNMENT", 4010, ShadowType::Int32, 1},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_ENABLE", 30099, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_WIDTH", 30102, ShadowType::Int32, 1024},
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, ShadowType::Int32, 1024},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_PATTERN", 200326, ShadowType::Int32, 3},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_ROLL", 200327, ShadowType::Int32, 1},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, ShadowType::Int32, 2},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, ShadowType::Double, 0, 40.0},
    {"FG_CAMERASIMULATOR_LINERATE", 200329, ShadowType::Double, 0, 10240.0},
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, ShadowType::Double, 0, 10.0},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, ShadowType::Int32, 0},
    {"FG_IMG_SELECT_PERIOD", 25110, ShadowType::Int32, 1},
    {"FG_IMG_SELECT", 25111, ShadowType::Int32, 0},
    {"FG_LUT_TYPE", 110017, ShadowType::Int32, 3},
    {"FG_LUT_VALUE_RED", 300009, ShadowType::Array32, 0, 0.0, "", kLutEntries},
    {"FG_LUT_VALUE_GREEN", 300010, ShadowType::Array32, 0, 0.0, "", kLutEntries},
    {"FG_LUT_VALUE_BLUE", 300011, ShadowType::Array32, 0, 0.0, "", kLutEntries},
    {"FG_LUT_CUSTOM_FILE", 300000, ShadowType::Text},
    {"FG_LUT_SAVE_FILE", 110021, ShadowType::Text},
    {"FG_PROCESSING_OFFSET", 300004, ShadowType::Double, 0, 0.0},
    {"FG_PROCESSING_GAIN", 300002, ShadowType::Double, 0, 1.0},
    {"FG_PROCESSING_GAMMA", 300003, ShadowType::Double, 0, 1.0},
    {"FG_PROCESSING_INVERT", 300005, ShadowType::Int32, 0},
    {"FG_BAYERINIT", 13020, ShadowType::Int32, 2},
    {"FG_SCALINGFACTOR_GREEN", 13030, ShadowType::Double, 0, 1.0},
    {"FG_SCALINGFACTOR_RED", 13000, ShadowType::Double, 0, 1.0},
    {"FG_SCALINGFACTOR_BLUE", 13010, ShadowType::Double, 0, 1.0},
    {"FG_AREATRIGGERMODE", 300200, ShadowType::Int32, 1},
    {"FG_TRIGGERSTATE", 300201, ShadowType::Int32, 2},
    {"FG_TRIGGER_FRAMESPERSECOND", 90, ShadowType::Double, 0, 8.0},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, ShadowType::Int32, 1},
    {"FG_TRIGGERIN_DEBOUNCE", 300204, ShadowType::Double, 0, 1.0},
    {"FG_TRIGGERIN_SRC", 8110, ShadowType::Int32, 0},
    {"FG_TRIGGERIN_POLARITY", 8116, ShadowType::Int32, 0},
    {"FG_TRIGGERIN_DOWNSCALE", 300205, ShadowType::Int32, 1},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, ShadowType::Int32, 0},
    {"FG_SENDSOFTWARETRIGGER", 8800, ShadowType::Int32, 1},
    {"FG_TRIGGERIN_STATS_SOURCE", 200398, ShadowType::Int32, 0},
    {"FG_TRIGGERIN_STATS_POLARITY", 200399, ShadowType::Int32, 0},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, ShadowType::Int32, 1},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, ShadowType::Int32, 1},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213, ShadowType::Int32, 1},
    {"FG_TRIGGERQUEUE_MODE", 300214, ShadowType::Int32, 0},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, ShadowType::Int32, 2047},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, ShadowType::Int32, 2},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, ShadowType::Int32, 1},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, ShadowType::Int32, 0},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, ShadowType::Double, 0, 0.0},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, ShadowType::Double, 0, 4.0},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, ShadowType::Int32, 1},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, ShadowType::Int32, 0},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, ShadowType::Double, 0, 0.0},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, ShadowType::Double, 0, 4.0},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, ShadowType::Int32, 1},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, ShadowType::Int32, 0},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, ShadowType::Double, 0, 0.0},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, ShadowType::Double, 0, 4.0},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, ShadowType::Int32, 1},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, ShadowType::Int32, 0},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, ShadowType::Double, 0, 0.0},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, ShadowType::Double, 0, 4.0},
    {"FG_TRIGGERCC_SELECT0", 300250, ShadowType::Int32, 6},
    {"FG_TRIGGERCC_SELECT1", 300251, ShadowType::Int32, 5},
    {"FG_TRIGGERCC_SELECT2", 300252, ShadowType::Int32, 5},
    {"FG_TRIGGERCC_SELECT3", 300253, ShadowType::Int32, 5},
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384, ShadowType::Int32, 60},
    {"FG_TRIGGEROUT_SELECT_GPO_1", 200385, ShadowType::Int32, 61},
    {"FG_TRIGGEROUT_SELECT_GPO_2", 200386, ShadowType::Int32, 5},
    {"FG_TRIGGEROUT_SELECT_GPO_3", 200387, ShadowType::Int32, 5},
    {"FG_TRIGGEROUT_SELECT_GPO_4", 200388, ShadowType::Int32, 6},
    {"FG_TRIGGEROUT_SELECT_GPO_5", 200389, ShadowType::Int32, 7},
    {"FG_TRIGGEROUT_SELECT_GPO_6", 200390, ShadowType::Int32, 5},
    {"FG_TRIGGEROUT_SELECT_GPO_7", 200391, ShadowType::Int32, 5},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, ShadowType::Int32, 60},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, ShadowType::Int32, 64},
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236, ShadowType::Int32, 0},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, ShadowType::Int32, 1},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, ShadowType::Int32, 1},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, ShadowType::Int32, 0},
};

// Ties the array to the count declared with the tables, so adding or removing a field without
// updating kShadowFieldCount fails to compile.
static_assert(std::size(kShadowFields) == kShadowFieldCount);

}  // namespace

// The span views the namespace-scope array, which has static storage, so the returned span stays
// valid for the whole program. Both processes read their start values from this one array.
std::span<const framework::ShadowField> shadowFields() { return kShadowFields; }

}  // namespace velk::orvalin
