// The fields of Castrel's ProcessShadow with their start values: one per
// writable SDK parameter of a process, the same for both processes except
// the source of the first camera-control line, which drives each camera's
// own ExSync.
#include "castrel_tables.h"

#include <iterator>

namespace velk::castrel {

namespace {

using framework::ShadowField;
using framework::ShadowType;

// The length of the FG_LUT_VALUE array field, one entry per possible input pixel: the lookup table
// takes 12-bit pixels, and 2^12 = 4096. The tree passes the same 4096 as its lutEntries, so
// changing the table's input width means changing both this value and that one, or the shadow
// array and the table the tree describes will differ in length.
constexpr std::uint32_t kLutEntries = 4096;

// One field per writable SDK parameter: its name, its numeric ID and its storage type, then its
// start value. Int32 and Int64 fields carry it in the fourth slot; Double fields carry a 0 there
// and the value in the fifth. Text fields give none. FG_LUT_VALUE, an Array32, adds an empty text
// and kLutEntries as its element count. The IDs are the keys kCastrelShadowStarts and
// kCastrelSharedShadowIds use. The line-trigger doubles sit inside that family's limits:
// FG_LINEPERIODE 200.0 lies in 0.512 to 2097.144, and a debouncing of 0.112 is 14 steps of 0.008.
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
    {"FG_TAPGEOMETRY", 300111, ShadowType::Int32, 17825792},
    {"FG_SENSORWIDTH", 200220, ShadowType::Int32, 1024},
    {"FG_VANTAGEPOINT", 300112, ShadowType::Int32, 0},
    {"FG_WIDTH", 100, ShadowType::Int32, 1024},
    {"FG_HEIGHT", 200, ShadowType::Int32, 1024},
    {"FG_XOFFSET", 300, ShadowType::Int32, 0},
    {"FG_YOFFSET", 400, ShadowType::Int32, 0},
    {"FG_FORMAT", 700, ShadowType::Int32, 3},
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
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, ShadowType::Int32, 1},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, ShadowType::Double, 0, 40.0},
    {"FG_CAMERASIMULATOR_LINERATE", 200329, ShadowType::Double, 0, 10240.0},
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, ShadowType::Double, 0, 10.0},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, ShadowType::Int32, 0},
    {"FG_IMG_SELECT_PERIOD", 25110, ShadowType::Int32, 1},
    {"FG_IMG_SELECT", 25111, ShadowType::Int32, 0},
    {"FG_LUT_ENABLE", 12030, ShadowType::Int32, 0},
    {"FG_LUT_TYPE", 110017, ShadowType::Int32, 3},
    {"FG_LUT_VALUE", 300001, ShadowType::Array32, 0, 0.0, "", kLutEntries},
    {"FG_LUT_CUSTOM_FILE", 300000, ShadowType::Text},
    {"FG_LUT_SAVE_FILE", 110021, ShadowType::Text},
    {"FG_PROCESSING_OFFSET", 300004, ShadowType::Double, 0, 0.0},
    {"FG_PROCESSING_GAIN", 300002, ShadowType::Double, 0, 1.0},
    {"FG_PROCESSING_GAMMA", 300003, ShadowType::Double, 0, 1.0},
    {"FG_PROCESSING_INVERT", 300005, ShadowType::Int32, 0},
    {"FG_LINETRIGGERMODE", 8102, ShadowType::Int32, 1},
    {"FG_EXSYNCON", 8300, ShadowType::Int32, 1},
    {"FG_LINETRIGGERINSRC", 8112, ShadowType::Int32, 1},
    {"FG_LINETRIGGERINPOLARITY", 8115, ShadowType::Int32, 0},
    {"FG_LINETRIGGERDEBOUNCING", 110063, ShadowType::Double, 0, 0.112},
    {"FG_LINE_DOWNSCALE", 24040, ShadowType::Int32, 1},
    {"FG_LINE_DOWNSCALEINIT", 24050, ShadowType::Int32, 1},
    {"FG_SHAFTENCODERON", 9110, ShadowType::Int32, 0},
    {"FG_SHAFTENCODERMODE", 110065, ShadowType::Int32, 1},
    {"FG_SHAFTENCODERINSRC", 9100, ShadowType::Int32, 2},
    {"FG_SHAFTENCODERLEADING", 9120, ShadowType::Int32, 0},
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, ShadowType::Int32, 1},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, ShadowType::Int32, 0},
    {"FG_LINEPERIODE", 96, ShadowType::Double, 0, 200.0},
    {"FG_LINEEXPOSURE", 10030, ShadowType::Double, 0, 19.0},
    {"FG_EXSYNCPOLARITY", 8420, ShadowType::Int32, 1},
    {"FG_LINETRIGGERDELAY", 8900, ShadowType::Double, 0, 0.0},
    {"FG_IMGTRIGGERMODE", 8104, ShadowType::Int32, 0},
    {"FG_IMGTRIGGERON", 8106, ShadowType::Int32, 1},
    {"FG_FLASHON", 8600, ShadowType::Int32, 1},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, ShadowType::Int32, 1024},
    {"FG_IMGTRIGGERINSRC", 8113, ShadowType::Int32, 0},
    {"FG_IMGTRIGGERINPOLARITY", 8116, ShadowType::Int32, 0},
    {"FG_IMGTRIGGERGATEDELAY", 8118, ShadowType::Int32, 0},
    {"FG_IMGTRIGGERDEBOUNCING", 110064, ShadowType::Double, 0, 0.112},
    {"FG_FLASH_POLARITY", 24060, ShadowType::Int32, 1},
    {"FG_STROBEPULSEDELAY", 8700, ShadowType::Int32, 0},
    {"FG_SENDSOFTWARETRIGGER", 8800, ShadowType::Int32, 1},
    {"FG_SETSOFTWARETRIGGER", 8801, ShadowType::Int32, 0},
    {"FG_CC1_SOURCE", 14041, ShadowType::Int32, 2000},
    {"FG_CC1_POLARITY", 14031, ShadowType::Int32, 1},
    {"FG_CC2_SOURCE", 14042, ShadowType::Int32, 5},
    {"FG_CC2_POLARITY", 14032, ShadowType::Int32, 1},
    {"FG_CC3_SOURCE", 14043, ShadowType::Int32, 5},
    {"FG_CC3_POLARITY", 14033, ShadowType::Int32, 1},
    {"FG_CC4_SOURCE", 14044, ShadowType::Int32, 5},
    {"FG_CC4_POLARITY", 14034, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384, ShadowType::Int32, 2002},
    {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385, ShadowType::Int32, 2001},
    {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386, ShadowType::Int32, 2000},
    {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387, ShadowType::Int32, 5},
    {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388, ShadowType::Int32, 2012},
    {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389, ShadowType::Int32, 2011},
    {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390, ShadowType::Int32, 2010},
    {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391, ShadowType::Int32, 5},
    {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392, ShadowType::Int32, 2002},
    {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418, ShadowType::Int32, 1},
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393, ShadowType::Int32, 2001},
    {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419, ShadowType::Int32, 1},
    {"FG_DIGIO_OUTPUT", 14020, ShadowType::Int32, 3},
    {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420, ShadowType::Int32, 2000},
    {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421, ShadowType::Int32, 1},
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430, ShadowType::Int32, 2100},
    {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431, ShadowType::Int32, 1},
    {"FG_SIGNAL_ANALYZER_CLEAR", 200438, ShadowType::Int32, 1},
    {"FG_CCSEL0", 14001, ShadowType::Int32, 0},
    {"FG_CCSEL1", 14002, ShadowType::Int32, 5},
    {"FG_CCSEL2", 14003, ShadowType::Int32, 5},
    {"FG_CCSEL3", 14004, ShadowType::Int32, 5},
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, ShadowType::Int32, 2000},
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, ShadowType::Int32, 1},
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, ShadowType::Int32, 2002},
    {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, ShadowType::Int32, 1},
};
// Compilation fails if a row is added or removed without kShadowFieldCount changing with it.
// Recipe::fits in castrel_tables.cpp separately expects 117 shadow fields, so both counts have to
// move together.
static_assert(std::size(kShadowFields) == kShadowFieldCount);

}  // namespace

// FG_CC1_SOURCE: FG_SIGNAL_CAM1_EXSYNC on the second camera.
constexpr applets::ProcessShadowStart kCastrelShadowStarts[kShadowStartCount] = {
    {1, 14041, applets::ParameterValue::ofInt32(2010)},
};

// The I/O-mapping fields, which exist once more for the whole board: the
// outputs and analyzers both cameras drive answer from that copy.
constexpr std::int32_t kCastrelSharedShadowIds[] = {
    200384, 200410, 200385, 200411, 200386, 200412, 200387, 200413, 200388, 200414,
    200389, 200415, 200390, 200416, 200391, 200417, 200392, 200418, 200393, 200419,
    200420, 200421, 200430, 200431, 200440, 200441, 200442, 200443,
};

// Returns a view of the whole array in table order. The array is a namespace-scope constant, so it
// has static storage duration and the span stays valid for the whole run.
std::span<const framework::ShadowField> shadowFields() { return kShadowFields; }
// Each of the 28 IDs names a field of kShadowFields: the GPO and front-GPO sources and polarities,
// the two signal analyzers and the two custom signal events. The camera-control lines,
// FG_DIGIO_OUTPUT and FG_SIGNAL_ANALYZER_CLEAR are not in the list, so they stay per process.
std::span<const std::int32_t> sharedShadowIds() { return kCastrelSharedShadowIds; }

}  // namespace velk::castrel
