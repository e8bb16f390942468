// The parameter-info catalogue rows that applets of this board have alike,
// written once: the "Miscellaneous" category with the debug interface, the
// identity and the board status, the "Trigger" category of the area
// trigger module, and the categories of a gray image path. An applet places them among its own rows
// (joinRows) and says where its enumeration tables hold the tables they use;
// the range of the debug output position is the camera's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"
#include "sdk_ids.h"

namespace velk::applets {

// Positions in the applet's list of enumeration tables.
struct SharedEnumTables {
    std::uint16_t yesNo;
    std::uint16_t onOff;
    std::uint16_t apply;
    std::uint16_t debugWriteFlag;
    std::uint16_t poclState;
};

struct DebugOutputRange {
    std::uint32_t xMin;
    std::uint32_t xMax;
    std::uint32_t yMin;
    std::uint32_t yMax;
};

inline constexpr std::size_t kMiscellaneousRowCount = 40;

// The rows of "Miscellaneous", the first of them at position `first` of the catalogue.
constexpr std::array<InfoTreeRow, kMiscellaneousRowCount> miscellaneousRows(std::int16_t first, SharedEnumTables tables,
                                                                              DebugOutputRange output) {
    const auto at = [first](int offset) { return static_cast<std::int16_t>(first + offset); };
    const std::int16_t misc = first;
    const std::int16_t debug = at(1);
    const std::int16_t in = at(2);
    const std::int16_t out = at(9);
    return {{
        categoryRow(-1, "Miscellaneous"),
        categoryRow(misc, "Debug"),
        categoryRow(debug, "Input"),
        enumRow(in, "Debug Input Mode", "FG_DEBUGINENABLE", sdk::FG_DEBUGINENABLE, tables.onOff, 7, 1, ""),
        textRow(in, "Debug File", "FG_DEBUGFILE", sdk::FG_DEBUGFILE, "", 7, 1, ""),
        enumRow(in, "Debug Insert Image", "FG_DEBUGINSERT", sdk::FG_DEBUGINSERT, tables.apply, 7, 1, ""),
        uint64Row(in, "Debug Write Pixel", "FG_DEBUGWRITEPIXEL", sdk::FG_DEBUGWRITEPIXEL, 0, 144115188075855871, 1, 7,
                  2, ""),
        enumRow(in, "Debug Write Flag", "FG_DEBUGWRITEFLAG", sdk::FG_DEBUGWRITEFLAG, tables.debugWriteFlag, 7, 1, ""),
        enumRow(in, "Debug Write Ready", "FG_DEBUGREADY", sdk::FG_DEBUGREADY, tables.yesNo, 1, 1, ""),
        categoryRow(debug, "Output"),
        enumRow(out, "Debug Output Mode", "FG_DEBUGOUTENABLE", sdk::FG_DEBUGOUTENABLE, tables.onOff, 7, 1, ""),
        uint32Row(out, "Debug Output XPosition", "FG_DEBUGOUTXPOS", sdk::FG_DEBUGOUTXPOS, output.xMin, output.xMax, 1,
                  1, 1, "pixel"),
        uint32Row(out, "Debug Output YPosition", "FG_DEBUGOUTYPOS", sdk::FG_DEBUGOUTYPOS, output.yMin, output.yMax, 1,
                  1, 1, "pixel"),
        uint32Row(out, "Debug Output Pixel", "FG_DEBUGOUTPIXEL", sdk::FG_DEBUGOUTPIXEL, 0, 4294967295, 1, 1, 2,
                  "pixel"),
        uint32Row(debug, "Debug Source", "FG_DEBUGSOURCE", sdk::FG_DEBUGSOURCE, 0, 10, 1, 7, 2, ""),
        textRow(debug, "Debug Source Name", "FG_DEBUGSOURCENAME", sdk::FG_DEBUGSOURCENAME, "", 1, 1, ""),
        textRow(debug, "Debug Save Config", "FG_DEBUGSAVECONFIG", sdk::FG_DEBUGSAVECONFIG, "*.wqf", 7, 1, ""),
        uint32Row(misc, "Timeout", "FG_TIMEOUT", sdk::FG_TIMEOUT, 2, 2147483646, 1, 7, 1, "seconds"),
        uint32Row(misc, "Applet version", "FG_APPLET_VERSION", sdk::FG_APPLET_VERSION, 0, 0, 0, 1, 1, ""),
        uint32Row(misc, "Applet revision", "FG_APPLET_REVISION", sdk::FG_APPLET_REVISION, 0, 0, 0, 1, 1, ""),
        textRow(misc, "Applet Id", "FG_APPLET_ID", sdk::FG_APPLET_ID, "", 1, 1, ""),
        textRow(misc, "Build Time", "FG_APPLET_BUILD_TIME", sdk::FG_APPLET_BUILD_TIME, "", 1, 1, ""),
        textRow(misc, "HAP file", "FG_HAP_FILE", sdk::FG_HAP_FILE, "*.hap", 1, 1, ""),
        uint32Row(misc, "DMA Status", "FG_DMASTATUS", sdk::FG_DMASTATUS, 0, 0, 0, 1, 1, ""),
        uint32Row(misc, "Camera Status", "FG_CAMSTATUS", sdk::FG_CAMSTATUS, 0, 1, 1, 1, 1, ""),
        uint32Row(misc, "Camera Status Extended", "FG_CAMSTATUS_EXTENDED", sdk::FG_CAMSTATUS_EXTENDED, 0, 255, 1, 1, 1,
                  ""),
        doubleRow(misc, "FGPA Temperature", "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE,
                  0.0, 1000.0, 0.0, 1, 1, "Celsius"),
        doubleRow(misc, "FGPA Vcc Int", "FG_SYSTEMMONITOR_FPGA_VCC_INT", sdk::FG_SYSTEMMONITOR_FPGA_VCC_INT, -1000.0,
                  1000.0, 0.0, 1, 1, "V"),
        doubleRow(misc, "FGPA Vcc Aux", "FG_SYSTEMMONITOR_FPGA_VCC_AUX", sdk::FG_SYSTEMMONITOR_FPGA_VCC_AUX, -1000.0,
                  1000.0, 0.0, 1, 1, "V"),
        doubleRow(misc, "FGPA Vcc BRAM", "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", sdk::FG_SYSTEMMONITOR_FPGA_VCC_BRAM, -1000.0,
                  1000.0, 0.0, 1, 1, "V"),
        uint32Row(misc, "Current Link Width", "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH",
                  sdk::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, 0, 15, 0, 1, 1, "lanes"),
        doubleRow(misc, "Current Link Speed", "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED",
                  sdk::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, 0.0, 1000.0, 0.0, 1, 1, "GB/s"),
        enumRow(misc, "PCIe Link Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE",
                sdk::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE, tables.yesNo, 1, 1, ""),
        enumRow(misc, "PCIe Link Partner Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE",
                sdk::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE, tables.yesNo, 1, 1, ""),
        uint32Row(misc, "PCIe Trained Payload Size", "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE",
                  sdk::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, 0, 15, 0, 1, 1, "byte"),
        enumRow(misc, "Extension Connector Present", "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT",
                sdk::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT, tables.yesNo, 1, 1, ""),
        enumRow(misc, "Alternative Board Detection", "FG_ALTERNATIVE_BOARD_DETECTION",
                sdk::FG_ALTERNATIVE_BOARD_DETECTION, tables.onOff, 1, 1, ""),
        enumRow(misc, "PoCL State Port A", "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_A,
                tables.poclState, 1, 1, ""),
        enumRow(misc, "PoCL State Port B", "FG_SYSTEMMONITOR_POCL_STATE_PORT_B", sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_B,
                tables.poclState, 1, 1, ""),
        uint64Row(misc, "FPGA DNA", "FG_SYSTEMMONITOR_FPGA_DNA", sdk::FG_SYSTEMMONITOR_FPGA_DNA, 0, 144115188075855871,
                  0, 1, 1, ""),
    }};
}

// The positions of the tables the area trigger's rows use.
struct AreaTriggerEnumTables {
    std::uint16_t inputSources;
    std::uint16_t polarities;
    std::uint16_t busyFlag;
    std::uint16_t apply;
    std::uint16_t onOff;
    std::uint16_t yesNo;
    std::uint16_t outputSources;
    std::uint16_t pulseGenerators;
    std::uint16_t modes;
    std::uint16_t modesWithSynchronization;  // the second camera's, which can follow the first
    std::uint16_t states;
};

inline constexpr std::size_t kAreaTriggerRowCount = 80;

// The "Trigger" category of a two-camera area trigger module, the first of
// its rows at position `first` of the catalogue: inputs, software trigger,
// statistics, sequencer, queue, the four pulse-form generators, the camera's
// CC lines and the board's outputs, and the trigger mode, state and rate.
constexpr std::array<InfoTreeRow, kAreaTriggerRowCount> areaTriggerRows(std::int16_t first, AreaTriggerEnumTables tables) {
    const auto at = [first](int offset) { return static_cast<std::int16_t>(first + offset); };
    const std::int16_t trigger = first;
    return {{
        categoryRow(-1, "Trigger"),
        categoryRow(trigger, "Trigger Input"),
        categoryRow(at(1), "External"),
        doubleRow(at(2), "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", sdk::FG_TRIGGERIN_DEBOUNCE, 0.048, 1.512, 0.024, 7, 1, "\xB5" "s"),
        uint32Row(at(2), "Digital Input at GPI", "FG_GPI", sdk::FG_GPI, 0, 255, 1, 1, 1, ""),
        uint32Row(at(2), "Digital Input at Front GPI", "FG_FRONT_GPI", sdk::FG_FRONT_GPI, 0, 15, 1, 1, 1, ""),
        enumRow(at(2), "Source", "FG_TRIGGERIN_SRC", sdk::FG_TRIGGERIN_SRC, tables.inputSources, 7, 1, ""),
        enumRow(at(2), "Polarity", "FG_TRIGGERIN_POLARITY", sdk::FG_TRIGGERIN_POLARITY, tables.polarities, 7, 1, ""),
        uint32Row(at(2), "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", sdk::FG_TRIGGERIN_DOWNSCALE, 1, 2147483647, 1, 7, 2, ""),
        uint32Row(at(2), "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0, 4294967294, 1, 7, 2, ""),
        categoryRow(at(1), "Software Trigger"),
        uint32Row(at(10), "Send Pulses", "FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"),
        enumRow(at(10), "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", sdk::FG_SOFTWARETRIGGER_IS_BUSY, tables.busyFlag, 1, 1, ""),
        uint32Row(at(10), "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 0, 2040, 1, 1, 2, "pulses"),
        categoryRow(at(1), "Statistics"),
        enumRow(at(14), "Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", sdk::FG_TRIGGERIN_STATS_SOURCE, tables.inputSources, 7, 1, ""),
        enumRow(at(14), "Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", sdk::FG_TRIGGERIN_STATS_POLARITY, tables.polarities, 7, 1, ""),
        uint32Row(at(14), "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", sdk::FG_TRIGGERIN_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
        enumRow(at(14), "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, tables.apply, 7, 1, ""),
        doubleRow(at(14), "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", sdk::FG_TRIGGERIN_STATS_FREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
        doubleRow(at(14), "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
        doubleRow(at(14), "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
        enumRow(at(14), "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, tables.apply, 7, 1, ""),
        categoryRow(trigger, "Sequencer"),
        uint32Row(at(23), "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", sdk::FG_TRIGGER_MULTIPLY_PULSES, 1, 65535, 1, 7, 1, ""),
        categoryRow(trigger, "Queue"),
        enumRow(at(25), "Queue Mode", "FG_TRIGGERQUEUE_MODE", sdk::FG_TRIGGERQUEUE_MODE, tables.onOff, 7, 1, ""),
        uint32Row(at(25), "Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", sdk::FG_TRIGGERQUEUE_FILLLEVEL, 0, 2040, 1, 1, 1, "pulses"),
        uint32Row(at(25), "Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2, 2047, 1, 7, 1, "pulses"),
        uint32Row(at(25), "Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2, 2047, 1, 7, 1, "pulses"),
        categoryRow(trigger, "Pulse Form Generator 0"),
        uint32Row(at(30), "Downscale", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, 7, 1, 7, 2, ""),
        uint32Row(at(30), "Phase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
        doubleRow(at(30), "Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(30), "Signal Width", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(trigger, "Pulse Form Generator 1"),
        uint32Row(at(35), "Downscale", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1, 7, 1, 7, 2, ""),
        uint32Row(at(35), "Phase", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
        doubleRow(at(35), "Delay", "FG_TRIGGER_PULSEFORMGEN1_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(35), "Signal Width", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(trigger, "Pulse Form Generator 2"),
        uint32Row(at(40), "Downscale", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1, 7, 1, 7, 2, ""),
        uint32Row(at(40), "Phase", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
        doubleRow(at(40), "Delay", "FG_TRIGGER_PULSEFORMGEN2_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(40), "Signal Width", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(trigger, "Pulse Form Generator 3"),
        uint32Row(at(45), "Downscale", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1, 7, 1, 7, 2, ""),
        uint32Row(at(45), "Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
        doubleRow(at(45), "Delay", "FG_TRIGGER_PULSEFORMGEN3_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(45), "Signal Width", "FG_TRIGGER_PULSEFORMGEN3_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(trigger, "CC Signal Mapping"),
        enumRow(at(50), "CC0", "FG_TRIGGERCC_SELECT0", sdk::FG_TRIGGERCC_SELECT0, tables.outputSources, 7, 1, ""),
        enumRow(at(50), "CC1", "FG_TRIGGERCC_SELECT1", sdk::FG_TRIGGERCC_SELECT1, tables.outputSources, 7, 1, ""),
        enumRow(at(50), "CC2", "FG_TRIGGERCC_SELECT2", sdk::FG_TRIGGERCC_SELECT2, tables.outputSources, 7, 1, ""),
        enumRow(at(50), "CC3", "FG_TRIGGERCC_SELECT3", sdk::FG_TRIGGERCC_SELECT3, tables.outputSources, 7, 1, ""),
        categoryRow(trigger, "Digital Output"),
        categoryRow(at(55), "Statistics"),
        enumRow(at(56), "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, tables.yesNo, 1, 1, ""),
        enumRow(at(56), "Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, tables.apply, 7, 1, ""),
        enumRow(at(56), "Source", "FG_TRIGGEROUT_STATS_SOURCE", sdk::FG_TRIGGEROUT_STATS_SOURCE, tables.pulseGenerators, 7, 1, ""),
        uint32Row(at(56), "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
        enumRow(at(56), "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, tables.apply, 7, 1, ""),
        enumRow(at(56), "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, tables.yesNo, 1, 1, ""),
        enumRow(at(56), "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, tables.apply, 7, 1, ""),
        enumRow(at(55), "Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_GPO_0, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_GPO_1, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2", sdk::FG_TRIGGEROUT_SELECT_GPO_2, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3", sdk::FG_TRIGGEROUT_SELECT_GPO_3, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output GPO 4 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_4", sdk::FG_TRIGGEROUT_SELECT_GPO_4, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output GPO 5 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_5", sdk::FG_TRIGGEROUT_SELECT_GPO_5, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output GPO 6 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_6", sdk::FG_TRIGGEROUT_SELECT_GPO_6, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output GPO 7 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_7", sdk::FG_TRIGGEROUT_SELECT_GPO_7, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, tables.outputSources, 7, 1, ""),
        enumRow(at(55), "Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, tables.outputSources, 7, 1, ""),
        categoryRow(trigger, "Output Event"),
        enumRow(at(74), "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, tables.pulseGenerators, 7, 1, ""),
        onProcess(0, enumRow(trigger, "Area Trigger Mode", "FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, tables.modes, 7, 1, "")),
        onProcess(1, enumRow(trigger, "Area Trigger Mode", "FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, tables.modesWithSynchronization, 7, 1, "")),
        enumRow(trigger, "Trigger State", "FG_TRIGGERSTATE", sdk::FG_TRIGGERSTATE, tables.states, 7, 1, ""),
        doubleRow(trigger, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", sdk::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337, 12500000.0, 0x1p-52, 7, 2, "Hz"),
    }};
}

// The positions of the tables a gray image path's rows use.
struct GrayImagePathEnumTables {
    std::uint16_t lutImplementations;
    std::uint16_t onOff;
    std::uint16_t lutTypes;
    std::uint16_t formats;
    std::uint16_t alignments;
    std::uint16_t imageSources;
    std::uint16_t patterns;
    std::uint16_t speedModes;
    std::uint16_t simulatorTriggerModes;
};

// A gray lookup table's entries and their largest value.
struct GrayLutShape {
    std::uint32_t entries;
    std::uint32_t maxValue;
};

inline constexpr std::size_t kGrayImagePathRowCount = 42;

// The categories of a camera's gray image path, the first of its rows at
// position `first` of the catalogue: buffer fill level and overflow, image
// selector, one switchable gray lookup table with its processing curve,
// output format and camera simulator.
constexpr std::array<InfoTreeRow, kGrayImagePathRowCount> grayImagePathRows(std::int16_t first,
                                                                            GrayImagePathEnumTables tables,
                                                                            GrayLutShape lut) {
    const auto at = [first](int offset) { return static_cast<std::int16_t>(first + offset); };
    return {{
        categoryRow(-1, "Overflow"),
        uint32Row(at(0), "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
        uint32Row(at(0), "Buffer overflow", "FG_OVERFLOW", sdk::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
        categoryRow(-1, "Image Selector"),
        uint32Row(at(3), "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
        uint32Row(at(3), "Image select", "FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
        categoryRow(-1, "Lookup Table"),
        categoryRow(at(6), "Applet Properties"),
        enumRow(at(7), "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, tables.lutImplementations, 1, 1, ""),
        uint32Row(at(7), "LUT In Bits", "FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
        uint32Row(at(7), "LUT Out Bits", "FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
        enumRow(at(6), "Enabled", "FG_LUT_ENABLE", sdk::FG_LUT_ENABLE, tables.onOff, 7, 1, ""),
        enumRow(at(6), "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, tables.lutTypes, 7, 1, ""),
        arrayRow(at(6), "LUT Values", "FG_LUT_VALUE", sdk::FG_LUT_VALUE, lut.entries, 0, lut.maxValue, 1, 7, 1, ""),
        textRow(at(6), "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
        textRow(at(6), "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
        categoryRow(-1, "Processing"),
        doubleRow(at(16), "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, 0x1p-52, 7, 1, ""),
        doubleRow(at(16), "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, static_cast<double>(lut.entries), 0x1p-52, 7, 1, ""),
        doubleRow(at(16), "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, 0x1p-52, 7, 1, ""),
        enumRow(at(16), "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, tables.onOff, 7, 1, ""),
        categoryRow(-1, "Output Format"),
        enumRow(at(21), "Output Format", "FG_FORMAT", sdk::FG_FORMAT, tables.formats, 3, 1, ""),
        enumRow(at(21), "Alignment", "FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, tables.alignments, 7, 1, ""),
        uint32Row(at(21), "Pixel Depth", "FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
        uint32Row(at(21), "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7, 2, "bit"),
        categoryRow(-1, "Camera Simulator"),
        enumRow(at(26), "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, tables.imageSources, 7, 1, ""),
        uint32Row(at(26), "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
        uint32Row(at(26), "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
        uint32Row(at(26), "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
        uint32Row(at(26), "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
        enumRow(at(26), "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, tables.patterns, 7, 1, ""),
        uint32Row(at(26), "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
        enumRow(at(26), "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, tables.onOff, 7, 1, ""),
        enumRow(at(26), "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, tables.speedModes, 7, 1, ""),
        doubleRow(at(26), "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, 0x1p-52, 7, 2, "MHz"),
        doubleRow(at(26), "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
        doubleRow(at(26), "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
        enumRow(at(26), "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, tables.simulatorTriggerModes, 7, 1, ""),
        uint32Row(at(26), "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
        uint32Row(at(26), "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1, 1, 1, "pixel"),
    }};
}

}  // namespace velk::applets
