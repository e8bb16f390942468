// Dunmire's parameter-info trees, walked the way a host walks them: every
// node of a port as it is listed, the one difference between the ports, the
// nesting of the categories and the GenICam rendering of each port.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dunmire_fixture.h"
#include "info_walk.h"
#include "shared_tree_nodes.h"

namespace {

using velk::test::DunmireFixture;
using velk::test::entries;

struct Walk {
    std::vector<const ParameterInfoNode*> categories;  // top-level first, newest to oldest, each subtree in pre-order
    std::vector<const ParameterInfoNode*> values;
    std::map<std::string, const ParameterInfoNode*> byName;
    std::map<std::string, std::string> categoryOf;  // a value node's category, by the node's name
};

void walkBelow(const ParameterInfoNode* node, const char* category, Walk& walk) {
    if (node->kind != PNK_CATEGORY) {
        walk.values.push_back(node);
        if (node->parameterName != nullptr) {
            walk.byName[node->parameterName] = node;
            walk.categoryOf[node->parameterName] = category;
        }
        return;
    }
    walk.categories.push_back(node);
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) {
        walkBelow(node->u.category.children[i], node->displayName, walk);
    }
}

Walk walkPort(const ParameterInfoNode* root) {
    Walk walk;
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->nextRoot) walkBelow(top, "", walk);
    return walk;
}

class DunmireTreeTest : public velk::test::AppletTreeTest<DunmireFixture> {
protected:
    // A port walked with the category of each value node.
    Walk port(int number) { return walkPort(api.Fg_getParameterInfo(&cell, number)); }
};

// A value node as a host sees it: for integers and doubles the limits are
// minimum, maximum and increment, for an enumeration its entry count, for an
// array its count, minimum and maximum; a text node shows its filter.
struct Node {
    const char* name;
    const char* display;
    const char* category;
    std::int32_t id;
    std::int32_t kind;
    std::vector<double> limits;
    std::int32_t access;
    std::int32_t flagB;
    const char* unit;
    const char* text = nullptr;
};

std::vector<double> limitsOf(const ParameterInfoNode* node) {
    switch (node->kind) {
    case PNK_UINT32:
        return {double(static_cast<std::uint32_t>(node->u.int32Range.min)),
                double(static_cast<std::uint32_t>(node->u.int32Range.max)),
                double(static_cast<std::uint32_t>(node->u.int32Range.inc))};
    case PNK_UINT64:
        return {double(node->u.int64Range.min), double(node->u.int64Range.max), double(node->u.int64Range.inc)};
    case PNK_DOUBLE: return {node->u.doubleRange.min, node->u.doubleRange.max, node->u.doubleRange.inc};
    case PNK_ENUM: return {double(node->u.enumeration.entryCount)};
    case PNK_ARRAY32:
        return {double(node->u.array32.count), double(node->u.array32.min), double(node->u.array32.max)};
    default: return {};
    }
}

// Every node of both ports, in the order of the walk; the pixel frequency's
// maximum is the one start-up sets, one pixel per 8 ns tick.
TEST_F(DunmireTreeTest, EveryNodeIsLaidOutAsListed) {
    const Node nodes[] = {
        {"FG_CAMERA_LINK_CAMTYPE", "Input Format", "Camera Link", 11011, PNK_ENUM, {1}, 7, 1, ""},
        {"FG_USEDVAL", "Use DVAL", "Camera Link", 5025, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_CAMERA_LINK_CORE_RESET", "Camera Link Core Reset", "Camera Link", 11012, PNK_UINT32, {0, 1, 1}, 7, 1, ""},
        {"FG_CAMERA_LINK_PIXEL_CLOCK", "Pixel Clock", "Camera Link", 11013, PNK_UINT32, {0, 85, 1}, 1, 1, "MHz"},
        {"FG_TAPGEOMETRY", "Tap Geometry", "Tap Geometry", 300111, PNK_ENUM, {20}, 3, 1, ""},
        {"FG_SENSORWIDTH", "Sensor Width", "Tap Geometry", 200220, PNK_UINT32, {8, 16384, 1}, 3, 2, "pixel"},
        {"FG_SENSORHEIGHT", "Sensor Height", "Tap Geometry", 200221, PNK_UINT32, {1, 65535, 1}, 3, 2, "pixel"},
        {"FG_VANTAGEPOINT", "Vantage Point", "Tap Geometry", 300112, PNK_ENUM, {4}, 3, 1, ""},
        {"FG_WIDTH", "Width", "ROI", 100, PNK_UINT32, {8, 16384, 1}, 3, 2, "pixel"},
        {"FG_HEIGHT", "Height", "ROI", 200, PNK_UINT32, {1, 65535, 1}, 3, 2, "pixel"},
        {"FG_XOFFSET", "XOffset", "ROI", 300, PNK_UINT32, {0, 16376, 1}, 3, 2, "pixel"},
        {"FG_YOFFSET", "YOffset", "ROI", 400, PNK_UINT32, {0, 65534, 1}, 3, 2, "pixel"},
        {"FG_TRIGGERIN_DEBOUNCE", "Input Debounce", "External", 300204, PNK_DOUBLE, {0.048, 1.512, 0.024}, 7, 1, "\xB5" "s"},
        {"FG_GPI", "Digital Input at GPI", "External", 140100, PNK_UINT32, {0, 255, 1}, 1, 1, ""},
        {"FG_FRONT_GPI", "Digital Input at Front GPI", "External", 200382, PNK_UINT32, {0, 15, 1}, 1, 1, ""},
        {"FG_TRIGGERIN_SRC", "Source", "External", 8110, PNK_ENUM, {12}, 7, 1, ""},
        {"FG_TRIGGERIN_POLARITY", "Polarity", "External", 8116, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_TRIGGERIN_DOWNSCALE", "Input Downscale", "External", 300205, PNK_UINT32, {1, 2147483647, 1}, 7, 2, ""},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", "Downscale Phase", "External", 300206, PNK_UINT32, {0, 4294967294, 1}, 7, 2, ""},
        {"FG_SENDSOFTWARETRIGGER", "Send Pulses", "Software Trigger", 8800, PNK_UINT32, {1, 1, 1}, 7, 2, "pulses"},
        {"FG_SOFTWARETRIGGER_IS_BUSY", "Software Trigger Busy", "Software Trigger", 110075, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", "Software Trigger Queue Filllevel", "Software Trigger", 8802, PNK_UINT32, {0, 2040, 1}, 1, 2, "pulses"},
        {"FG_TRIGGERIN_STATS_SOURCE", "Statistics Source", "Statistics", 200398, PNK_ENUM, {12}, 7, 1, ""},
        {"FG_TRIGGERIN_STATS_POLARITY", "Statistics Polarity", "Statistics", 200399, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_TRIGGERIN_STATS_PULSECOUNT", "Input Pulses", "Statistics", 300207, PNK_UINT32, {0, 65535, 1}, 1, 1, "pulses"},
        {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", "Clear Pulse Count", "Statistics", 300208, PNK_ENUM, {1}, 7, 1, ""},
        {"FG_TRIGGERIN_STATS_FREQUENCY", "Current Frequency", "Statistics", 300209, PNK_DOUBLE, {0, 125000000, 0x1p-52}, 1, 1, "Hz"},
        {"FG_TRIGGERIN_STATS_MINFREQUENCY", "Minimum Frequency", "Statistics", 300210, PNK_DOUBLE, {0, 125000000, 0x1p-52}, 1, 1, "Hz"},
        {"FG_TRIGGERIN_STATS_MAXFREQUENCY", "Maximum Frequency", "Statistics", 300211, PNK_DOUBLE, {0, 125000000, 0x1p-52}, 1, 1, "Hz"},
        {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", "Clear MinMax Frequency", "Statistics", 300212, PNK_ENUM, {1}, 7, 1, ""},
        {"FG_TRIGGER_MULTIPLY_PULSES", "Upscale Trigger Pulses", "Sequencer", 300213, PNK_UINT32, {1, 65535, 1}, 7, 1, ""},
        {"FG_TRIGGERQUEUE_MODE", "Queue Mode", "Queue", 300214, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_TRIGGERQUEUE_FILLLEVEL", "Filllevel", "Queue", 300215, PNK_UINT32, {0, 2040, 1}, 1, 1, "pulses"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", "Queue Fill Level Event On Threshold", "Queue", 300240, PNK_UINT32, {2, 2047, 1}, 7, 1, "pulses"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", "Queue Fill Level Event Off Threshold", "Queue", 300241, PNK_UINT32, {2, 2047, 1}, 7, 1, "pulses"},
        {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "Downscale", "Pulse Form Generator 0", 300216, PNK_UINT32, {1, 7, 1}, 7, 2, ""},
        {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "Phase", "Pulse Form Generator 0", 300217, PNK_UINT32, {0, 6, 1}, 7, 2, ""},
        {"FG_TRIGGER_PULSEFORMGEN0_DELAY", "Delay", "Pulse Form Generator 0", 300218, PNK_DOUBLE, {0, 34000000, 0.008}, 7, 1, "\xB5" "s"},
        {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "Signal Width", "Pulse Form Generator 0", 300219, PNK_DOUBLE, {1, 68000000, 0.008}, 7, 1, "\xB5" "s"},
        {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "Downscale", "Pulse Form Generator 1", 300220, PNK_UINT32, {1, 7, 1}, 7, 2, ""},
        {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "Phase", "Pulse Form Generator 1", 300221, PNK_UINT32, {0, 6, 1}, 7, 2, ""},
        {"FG_TRIGGER_PULSEFORMGEN1_DELAY", "Delay", "Pulse Form Generator 1", 300222, PNK_DOUBLE, {0, 34000000, 0.008}, 7, 1, "\xB5" "s"},
        {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "Signal Width", "Pulse Form Generator 1", 300223, PNK_DOUBLE, {1, 68000000, 0.008}, 7, 1, "\xB5" "s"},
        {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "Downscale", "Pulse Form Generator 2", 300224, PNK_UINT32, {1, 7, 1}, 7, 2, ""},
        {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", "Phase", "Pulse Form Generator 2", 300225, PNK_UINT32, {0, 6, 1}, 7, 2, ""},
        {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "Delay", "Pulse Form Generator 2", 300226, PNK_DOUBLE, {0, 34000000, 0.008}, 7, 1, "\xB5" "s"},
        {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", "Signal Width", "Pulse Form Generator 2", 300227, PNK_DOUBLE, {1, 68000000, 0.008}, 7, 1, "\xB5" "s"},
        {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "Downscale", "Pulse Form Generator 3", 300228, PNK_UINT32, {1, 7, 1}, 7, 2, ""},
        {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "Phase", "Pulse Form Generator 3", 300229, PNK_UINT32, {0, 6, 1}, 7, 2, ""},
        {"FG_TRIGGER_PULSEFORMGEN3_DELAY", "Delay", "Pulse Form Generator 3", 300230, PNK_DOUBLE, {0, 34000000, 0.008}, 7, 1, "\xB5" "s"},
        {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", "Signal Width", "Pulse Form Generator 3", 300231, PNK_DOUBLE, {1, 68000000, 0.008}, 7, 1, "\xB5" "s"},
        {"FG_TRIGGERCC_SELECT0", "CC0", "CC Signal Mapping", 300250, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGERCC_SELECT1", "CC1", "CC Signal Mapping", 300251, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGERCC_SELECT2", "CC2", "CC Signal Mapping", 300252, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGERCC_SELECT3", "CC3", "CC Signal Mapping", 300253, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", "Trigger Exceeded Period Limits", "Statistics", 300202, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", "Clear Exceeded Period Limits Register", "Statistics", 300203, PNK_ENUM, {1}, 7, 1, ""},
        {"FG_TRIGGEROUT_STATS_SOURCE", "Source", "Statistics", 300236, PNK_ENUM, {4}, 7, 1, ""},
        {"FG_TRIGGEROUT_STATS_PULSECOUNT", "Pulse Count", "Statistics", 300237, PNK_UINT32, {0, 65535, 1}, 1, 1, "pulses"},
        {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", "Clear pulse counter", "Statistics", 300238, PNK_ENUM, {1}, 7, 1, ""},
        {"FG_MISSING_CAMERA_FRAME_RESPONSE", "Missing Camera Frame Response", "Statistics", 300248, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", "Clear Frame Response Register", "Statistics", 300249, PNK_ENUM, {1}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_GPO_0", "Output GPO 0", "Digital Output", 200384, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_GPO_1", "Output GPO 1", "Digital Output", 200385, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_GPO_2", "Output GPO 2", "Digital Output", 200386, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_GPO_3", "Output GPO 3", "Digital Output", 200387, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_GPO_4", "Output GPO 4 (not available on Quasimir)", "Digital Output", 200388, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_GPO_5", "Output GPO 5 (not available on Quasimir)", "Digital Output", 200389, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_GPO_6", "Output GPO 6 (not available on Quasimir)", "Digital Output", 200390, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_GPO_7", "Output GPO 7 (not available on Quasimir)", "Digital Output", 200391, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", "Output Front GPO 0", "Digital Output", 200392, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", "Output Front GPO 1", "Digital Output", 200393, PNK_ENUM, {50}, 7, 1, ""},
        {"FG_TRIGGER_OUTPUT_EVENT_SELECT", "Output Event Select", "Output Event", 300242, PNK_ENUM, {4}, 7, 1, ""},
        {"FG_AREATRIGGERMODE", "Area Trigger Mode", "Trigger", 300200, PNK_ENUM, {3}, 7, 1, ""},
        {"FG_TRIGGERSTATE", "Trigger State", "Trigger", 300201, PNK_ENUM, {3}, 7, 1, ""},
        {"FG_TRIGGER_FRAMESPERSECOND", "Frames/Sec", "Trigger", 90, PNK_DOUBLE, {0.0291038304567337, 12500000, 0x1p-52}, 7, 2, "Hz"},
        {"FG_FILLLEVEL", "Buffer fill level", "Overflow", 110086, PNK_UINT32, {0, 100, 1}, 1, 1, "%"},
        {"FG_OVERFLOW", "Buffer overflow", "Overflow", 110087, PNK_UINT32, {0, 1, 1}, 1, 1, ""},
        {"FG_IMG_SELECT_PERIOD", "Image select period", "Image Selector", 25110, PNK_UINT32, {1, 256, 1}, 7, 1, "image"},
        {"FG_IMG_SELECT", "Image select", "Image Selector", 25111, PNK_UINT32, {0, 255, 1}, 7, 1, "image"},
        {"FG_SCALINGFACTOR_RED", "Red Gain", "White Balance", 13000, PNK_DOUBLE, {0, 3.9990234375, 0.0009765625}, 7, 1, ""},
        {"FG_SCALINGFACTOR_BLUE", "Blue Gain", "White Balance", 13010, PNK_DOUBLE, {0, 3.9990234375, 0.0009765625}, 7, 1, ""},
        {"FG_SCALINGFACTOR_GREEN", "Green Gain", "White Balance", 13030, PNK_DOUBLE, {0, 3.9990234375, 0.0009765625}, 7, 1, ""},
        {"FG_LUT_IMPLEMENTATION_TYPE", "LUT Implementation Type", "Applet Properties", 300006, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_LUT_IN_BITS", "LUT In Bits", "Applet Properties", 300007, PNK_UINT32, {0, 0, 0}, 1, 1, "bit"},
        {"FG_LUT_OUT_BITS", "LUT Out Bits", "Applet Properties", 300008, PNK_UINT32, {0, 0, 0}, 1, 1, "bit"},
        {"FG_LUT_TYPE", "Type", "Lookup Table", 110017, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_LUT_VALUE_RED", "Red LUT Values", "Lookup Table", 300009, PNK_ARRAY32, {256, 0, 255}, 7, 1, ""},
        {"FG_LUT_VALUE_GREEN", "Green LUT Values", "Lookup Table", 300010, PNK_ARRAY32, {256, 0, 255}, 7, 1, ""},
        {"FG_LUT_VALUE_BLUE", "Blue LUT Values", "Lookup Table", 300011, PNK_ARRAY32, {256, 0, 255}, 7, 1, ""},
        {"FG_LUT_CUSTOM_FILE", "Load File", "Lookup Table", 300000, PNK_TEXT, {}, 7, 1, "", "*.lut"},
        {"FG_LUT_SAVE_FILE", "Save File", "Lookup Table", 110021, PNK_TEXT, {}, 7, 1, "", "*.lut"},
        {"FG_PROCESSING_OFFSET", "Offset", "Processing", 300004, PNK_DOUBLE, {-1, 1, 0x1p-52}, 7, 1, ""},
        {"FG_PROCESSING_GAIN", "Gain", "Processing", 300002, PNK_DOUBLE, {0, 256, 0x1p-52}, 7, 1, ""},
        {"FG_PROCESSING_GAMMA", "Gamma", "Processing", 300003, PNK_DOUBLE, {-1000, 1000, 0x1p-52}, 7, 1, ""},
        {"FG_PROCESSING_INVERT", "Invert", "Processing", 300005, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_FORMAT", "Output Format", "Output Format", 700, PNK_ENUM, {1}, 3, 1, ""},
        {"FG_PIXELDEPTH", "Pixel Depth", "Output Format", 4000, PNK_UINT32, {0, 128, 1}, 1, 1, "bit"},
        {"FG_CAMERASIMULATOR_ENABLE", "Image Source", "Camera Simulator", 30099, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_CAMERASIMULATOR_WIDTH", "Width", "Camera Simulator", 30102, PNK_UINT32, {1, 65536, 1}, 7, 2, "pixel"},
        {"FG_CAMERASIMULATOR_LINE_GAP", "Line Gap", "Camera Simulator", 30105, PNK_UINT32, {0, 65536, 1}, 7, 2, "pixel"},
        {"FG_CAMERASIMULATOR_HEIGHT", "Height", "Camera Simulator", 200322, PNK_UINT32, {1, 65536, 1}, 7, 2, "pixel"},
        {"FG_CAMERASIMULATOR_FRAME_GAP", "Frame Gap", "Camera Simulator", 200325, PNK_UINT32, {0, 65536, 1}, 7, 2, "pixel"},
        {"FG_CAMERASIMULATOR_PATTERN", "Pattern", "Camera Simulator", 200326, PNK_ENUM, {3}, 7, 1, ""},
        {"FG_CAMERASIMULATOR_PATTERN_OFFSET", "Pattern Offset", "Camera Simulator", 200356, PNK_UINT32, {0, 255, 1}, 7, 2, "pixel value"},
        {"FG_CAMERASIMULATOR_ROLL", "Roll", "Camera Simulator", 200327, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_CAMERASIMULATOR_SELECT_MODE", "Speed Mode", "Camera Simulator", 200328, PNK_ENUM, {3}, 7, 1, ""},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "Pixel Frequency", "Camera Simulator", 30106, PNK_DOUBLE, {0, 124.99999999999999, 0x1p-52}, 7, 2, "MHz"},
        {"FG_CAMERASIMULATOR_LINERATE", "Line Rate", "Camera Simulator", 200329, PNK_DOUBLE, {0.1, 10000000, 0x1p-52}, 7, 2, "Hz"},
        {"FG_CAMERASIMULATOR_FRAMERATE", "Framerate", "Camera Simulator", 200352, PNK_DOUBLE, {0.1, 10000000, 0x1p-52}, 7, 2, "Hz"},
        {"FG_CAMERASIMULATOR_TRIGGER_MODE", "Trigger Mode", "Camera Simulator", 200355, PNK_ENUM, {3}, 7, 1, ""},
        {"FG_CAMERASIMULATOR_ACTIVE", "Active Parts", "Camera Simulator", 30101, PNK_UINT32, {1, 2000, 1}, 1, 1, "pixel"},
        {"FG_CAMERASIMULATOR_PASSIVE", "Passive Parts", "Camera Simulator", 30100, PNK_UINT32, {1, 2000, 1}, 1, 1, "pixel"},
        {"FG_DEBUGINENABLE", "Debug Input Mode", "Input", 900002, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_DEBUGFILE", "Debug File", "Input", 900000, PNK_TEXT, {}, 7, 1, "", ""},
        {"FG_DEBUGINSERT", "Debug Insert Image", "Input", 900003, PNK_ENUM, {1}, 7, 1, ""},
        {"FG_DEBUGWRITEPIXEL", "Debug Write Pixel", "Input", 900010, PNK_UINT64, {0, 144115188075855871.0, 1}, 7, 2, ""},
        {"FG_DEBUGWRITEFLAG", "Debug Write Flag", "Input", 900011, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_DEBUGREADY", "Debug Write Ready", "Input", 900012, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_DEBUGOUTENABLE", "Debug Output Mode", "Output", 900004, PNK_ENUM, {2}, 7, 1, ""},
        {"FG_DEBUGOUTXPOS", "Debug Output XPosition", "Output", 900007, PNK_UINT32, {8, 16384, 1}, 1, 1, "pixel"},
        {"FG_DEBUGOUTYPOS", "Debug Output YPosition", "Output", 900008, PNK_UINT32, {1, 65535, 1}, 1, 1, "pixel"},
        {"FG_DEBUGOUTPIXEL", "Debug Output Pixel", "Output", 900009, PNK_UINT32, {0, 4294967295, 1}, 1, 2, "pixel"},
        {"FG_DEBUGSOURCE", "Debug Source", "Debug", 900001, PNK_UINT32, {0, 10, 1}, 7, 2, ""},
        {"FG_DEBUGSOURCENAME", "Debug Source Name", "Debug", 900006, PNK_TEXT, {}, 1, 1, "", ""},
        {"FG_DEBUGSAVECONFIG", "Debug Save Config", "Debug", 900013, PNK_TEXT, {}, 7, 1, "", "*.wqf"},
        {"FG_TIMEOUT", "Timeout", "Miscellaneous", 600, PNK_UINT32, {2, 2147483646, 1}, 7, 1, "seconds"},
        {"FG_APPLET_VERSION", "Applet version", "Miscellaneous", 24020, PNK_UINT32, {0, 0, 0}, 1, 1, ""},
        {"FG_APPLET_REVISION", "Applet revision", "Miscellaneous", 24030, PNK_UINT32, {0, 0, 0}, 1, 1, ""},
        {"FG_APPLET_ID", "Applet Id", "Miscellaneous", 24010, PNK_TEXT, {}, 1, 1, "", ""},
        {"FG_APPLET_BUILD_TIME", "Build Time", "Miscellaneous", 24011, PNK_TEXT, {}, 1, 1, "", ""},
        {"FG_HAP_FILE", "HAP file", "Miscellaneous", 24108, PNK_TEXT, {}, 1, 1, "", "*.hap"},
        {"FG_DMASTATUS", "DMA Status", "Miscellaneous", 24092, PNK_UINT32, {0, 0, 0}, 1, 1, ""},
        {"FG_CAMSTATUS", "Camera Status", "Miscellaneous", 2000, PNK_UINT32, {0, 1, 1}, 1, 1, ""},
        {"FG_CAMSTATUS_EXTENDED", "Camera Status Extended", "Miscellaneous", 2050, PNK_UINT32, {0, 255, 1}, 1, 1, ""},
        {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", "FGPA Temperature", "Miscellaneous", 200341, PNK_DOUBLE, {0, 1000, 0}, 1, 1, "Celsius"},
        {"FG_SYSTEMMONITOR_FPGA_VCC_INT", "FGPA Vcc Int", "Miscellaneous", 200342, PNK_DOUBLE, {-1000, 1000, 0}, 1, 1, "V"},
        {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", "FGPA Vcc Aux", "Miscellaneous", 200343, PNK_DOUBLE, {-1000, 1000, 0}, 1, 1, "V"},
        {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", "FGPA Vcc BRAM", "Miscellaneous", 200372, PNK_DOUBLE, {-1000, 1000, 0}, 1, 1, "V"},
        {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", "Current Link Width", "Miscellaneous", 200373, PNK_UINT32, {0, 15, 0}, 1, 1, "lanes"},
        {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", "Current Link Speed", "Miscellaneous", 200374, PNK_DOUBLE, {0, 1000, 0}, 1, 1, "GB/s"},
        {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", "PCIe Link Gen 2 Capable", "Miscellaneous", 200375, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", "PCIe Link Partner Gen 2 Capable", "Miscellaneous", 200376, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", "PCIe Trained Payload Size", "Miscellaneous", 200377, PNK_UINT32, {0, 15, 0}, 1, 1, "byte"},
        {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", "Extension Connector Present", "Miscellaneous", 200378, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_ALTERNATIVE_BOARD_DETECTION", "Alternative Board Detection", "Miscellaneous", 200381, PNK_ENUM, {2}, 1, 1, ""},
        {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", "PoCL State Port A", "Miscellaneous", 200379, PNK_ENUM, {9}, 1, 1, ""},
        {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", "PoCL State Port B", "Miscellaneous", 200380, PNK_ENUM, {9}, 1, 1, ""},
        {"FG_SYSTEMMONITOR_FPGA_DNA", "FPGA DNA", "Miscellaneous", 200349, PNK_UINT64, {0, 144115188075855871.0, 0}, 1, 1, ""},
    };
    for (int number : {0, 1}) {
        SCOPED_TRACE(number);
        const Walk walk = port(number);
        EXPECT_EQ(walk.categories.size(), 30u);
        ASSERT_EQ(walk.values.size(), std::size(nodes));
        // Without direct access the newest top-level category is "Miscellaneous".
        EXPECT_STREQ(walk.categories.front()->displayName, "Miscellaneous");
        std::vector<const ParameterInfoNode*> inOrder;
        for (const Node& expected : nodes) {
            SCOPED_TRACE(expected.name);
            ASSERT_EQ(walk.byName.count(expected.name), 1u);
            const ParameterInfoNode* node = walk.byName.at(expected.name);
            inOrder.push_back(node);
            EXPECT_STREQ(node->displayName, expected.display);
            EXPECT_EQ(walk.categoryOf.at(expected.name), expected.category);
            EXPECT_EQ(node->id, expected.id);
            EXPECT_EQ(node->kind, expected.kind);
            const std::vector<double> limits = limitsOf(node);
            if (expected.kind == PNK_ENUM) {
                const bool synchronized = number == 1 && std::string(expected.name) == "FG_AREATRIGGERMODE";
                EXPECT_EQ(limits, std::vector<double>{synchronized ? 4.0 : expected.limits.at(0)});
            } else {
                EXPECT_EQ(limits, expected.limits);
            }
            EXPECT_EQ(node->accessFlags, expected.access);
            EXPECT_EQ(node->flagB, expected.flagB);
            EXPECT_EQ(node->flagC, 1);
            EXPECT_EQ(node->port, number);
            EXPECT_STREQ(node->unit, expected.unit);
            if (expected.text != nullptr) {
                EXPECT_STREQ(node->u.text.text, expected.text);
            }
        }
        // In the order of creation: the oldest top-level category first.
        std::vector<const ParameterInfoNode*> roots;
        for (const ParameterInfoNode* top = api.Fg_getParameterInfo(&cell, number); top != nullptr; top = top->nextRoot) {
            roots.insert(roots.begin(), top);
        }
        Walk created;
        for (const ParameterInfoNode* top : roots) walkBelow(top, "", created);
        EXPECT_EQ(inOrder, created.values);
    }
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 2), nullptr);
}

// Entries keep table order, which is not the order of the values; the
// camera type and the format have one entry each.
TEST_F(DunmireTreeTest, EnumerationEntriesKeepTableOrder) {
    const Walk walk = port(1);
    EXPECT_EQ(entries(walk.byName.at("FG_CAMERA_LINK_CAMTYPE")),
              (std::vector<std::string>{"1x24bit RGB (Parallel 8bit)=500/FG_CL_RGB"}));
    EXPECT_EQ(entries(walk.byName.at("FG_FORMAT")), (std::vector<std::string>{"Color 24bit=2/FG_COL24"}));
    EXPECT_EQ(entries(walk.byName.at("FG_SYSTEMMONITOR_POCL_STATE_PORT_A")).at(2),
              "PoCL wait for Connection=6/FG_POCL_WAIT_FOR_CONNECTION");
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGERIN_POLARITY")),
              (std::vector<std::string>{"Low Active=1/LOW_ACTIVE", "High Active=0/HIGH_ACTIVE"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TAPGEOMETRY")).back(), "4X-1Y=68157712/FG_GEOMETRY_4X_1Y");
    const std::vector<std::string> outputs = entries(walk.byName.at("FG_TRIGGERCC_SELECT3"));
    ASSERT_EQ(outputs.size(), 50u);
    EXPECT_EQ(outputs[14], "Not Cam B Pulse Generator 0=64/CAM_B_NOT_PULSEGEN0");
    EXPECT_EQ(outputs[49], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

// The ports differ only in the port number and in the area trigger mode,
// which offers "Synchronized" on the second port alone.
TEST_F(DunmireTreeTest, PortsDifferOnlyInTheAreaTriggerMode) {
    const Walk first = port(0);
    const Walk second = port(1);
    ASSERT_EQ(first.values.size(), second.values.size());
    for (std::size_t i = 0; i < first.values.size(); ++i) {
        const ParameterInfoNode* a = first.values[i];
        const ParameterInfoNode* b = second.values[i];
        ASSERT_STREQ(a->parameterName, b->parameterName);
        if (a->kind == PNK_ENUM && std::string(a->parameterName) != "FG_AREATRIGGERMODE") {
            EXPECT_EQ(entries(a), entries(b)) << a->parameterName;
        }
    }
    EXPECT_EQ(entries(first.byName.at("FG_AREATRIGGERMODE")), velk::test::areaTriggerModeEntries(false));
    EXPECT_EQ(entries(second.byName.at("FG_AREATRIGGERMODE")), velk::test::areaTriggerModeEntries(true));
}

// The top-level categories in the order of creation; there is no Bayer
// stage and the output format has no alignment.
TEST_F(DunmireTreeTest, CategoriesNestAsListed) {
    EXPECT_EQ(velk::test::topLevelNamesOldestFirst(api.Fg_getParameterInfo(&cell, 0)),
              (std::vector<std::string>{"Camera Link", "Tap Geometry", "ROI", "Trigger", "Overflow",
                                        "Image Selector", "White Balance", "Lookup Table", "Processing",
                                        "Output Format", "Camera Simulator", "Miscellaneous"}));
}

TEST_F(DunmireTreeTest, XmlOfEachPortIsWellFormed) {
    const bool haveXmllint = velk::test::haveXmllint();
    for (int number : {0, 1}) {
        std::string document;
        ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, number, document));
        EXPECT_NE(document.find("FG_SCALINGFACTOR_BLUE"), std::string::npos);
        EXPECT_EQ(document.find("FG_BAYERINIT"), std::string::npos);
        EXPECT_EQ(document.find("ATM_SYNCHRONIZED") != std::string::npos, number == 1);
        if (!haveXmllint) continue;
        ASSERT_NO_FATAL_FAILURE(velk::test::expectWellFormedXml(
            document, "velk_DunmireTreeTest_port" + std::to_string(number) + ".xml"));
    }
    if (!haveXmllint) GTEST_SKIP() << "xmllint is not installed";
}

}  // namespace
