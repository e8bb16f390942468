// The parameter-info catalogue rows that applets of this board have alike,
// written once: the "Miscellaneous" category with the debug interface, the
// identity and the board status, and the categories of a gray image path
// after its image selector. An applet places them among its own rows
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
    // The table for the Yes/No rows: Debug Write Ready, both PCIe Gen 2 rows and Extension
    // Connector Present.
    std::uint16_t yesNo;
    // The table for Debug Input Mode, Debug Output Mode and Alternative Board Detection.
    std::uint16_t onOff;
    // The table for Debug Insert Image.
    std::uint16_t apply;
    // The table for the Debug Write Flag row.
    std::uint16_t debugWriteFlag;
    // Shared by the PoCL State rows of port A and port B.
    std::uint16_t poclState;
};

// These are the bounds of the Debug Output XPosition (xMin to xMax) and YPosition (yMin to yMax)
// rows, in pixels; the other debug rows have fixed ranges.
struct DebugOutputRange {
    std::uint32_t xMin;
    std::uint32_t xMax;
    std::uint32_t yMin;
    std::uint32_t yMax;
};

// The number of rows miscellaneousRows returns; they take catalogue positions first through first
// + 39. Adding a row to the list without raising this count is a compile error, since the array
// would get too many initializers.
inline constexpr std::size_t kMiscellaneousRowCount = 40;

// The rows of "Miscellaneous", the first of them at position `first` of the catalogue.
constexpr std::array<InfoTreeRow, kMiscellaneousRowCount> miscellaneousRows(std::int16_t first, SharedEnumTables tables,
                                                                              DebugOutputRange output) {
    // Rows name their parent category by its absolute catalogue position, so each offset here is
    // the index of a category row in the list below. With first = 120, Debug is at 121, Input at
    // 122 and Output at 129. at() narrows first + offset to std::int16_t, so a position above
    // 32767 would not fit.
    const auto at = [first](int offset) { return static_cast<std::int16_t>(first + offset); };
    // "Miscellaneous" itself is row 0 with parent -1 (top level), so its position is first.
    const std::int16_t misc = first;
    // Debug is row 1; its children are Input, Output and the three Debug Source rows.
    const std::int16_t debug = at(1);
    // Input is row 2 and is the parent of rows 3 to 8, Debug Input Mode through Debug Write Ready.
    const std::int16_t in = at(2);
    // Output is row 9, after Input's six rows; inserting or removing a row before it moves Output,
    // and this offset, like any offset after the change, must follow.
    const std::int16_t out = at(9);
    // The rows are listed in catalogue order: rows 14 to 16 return to the Debug parent, and rows
    // 17 to 39 hang directly under Miscellaneous, covering the timeout, the applet identity and
    // the board monitor values.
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

// The positions of the tables a gray image path's rows use.
struct GrayImagePathEnumTables {
    // Offered by the LUT Implementation Type row under Applet Properties.
    std::uint16_t lutImplementations;
    // Shared by the Enabled, Invert and simulator Roll rows.
    std::uint16_t onOff;
    // For the lookup table's Type row.
    std::uint16_t lutTypes;
    // For the Output Format row.
    std::uint16_t formats;
    // For the Alignment row.
    std::uint16_t alignments;
    // For the simulator's Image Source row.
    std::uint16_t imageSources;
    // For the simulator's Pattern row.
    std::uint16_t patterns;
    // For the simulator's Speed Mode row.
    std::uint16_t speedModes;
    // For the simulator's Trigger Mode row.
    std::uint16_t simulatorTriggerModes;
};

// A gray lookup table's entries and their largest value.
struct GrayLutShape {
    // The length of the LUT Values array row and, as a double, the upper bound of Gain; with 1024
    // entries, Gain runs from 0.0 to 1024.0.
    std::uint32_t entries;
    // The largest value each LUT Values element may take; the lower bound is 0.
    std::uint32_t maxValue;
};

// The number of rows grayImagePathRows returns, at positions first through first + 35; as with
// kMiscellaneousRowCount, an extra row without raising it fails to compile.
inline constexpr std::size_t kGrayImagePathRowCount = 36;

// The categories of a camera's gray image path, the first of its rows at
// position `first` of the catalogue: one switchable gray lookup table with
// its processing curve, output format and camera simulator.
constexpr std::array<InfoTreeRow, kGrayImagePathRowCount> grayImagePathRows(std::int16_t first,
                                                                            GrayImagePathEnumTables tables,
                                                                            GrayLutShape lut) {
    // Unlike miscellaneousRows, there is no common root: Lookup Table (offset 0), Processing (10),
    // Output Format (15) and Camera Simulator (20) each have parent -1, and Applet Properties (1)
    // sits under Lookup Table. Each row's parent is at(k) for its category's row index k, so with
    // first = 200, Processing's four rows name 210 as their parent. A row added before a category
    // shifts every later at() argument.
    const auto at = [first](int offset) { return static_cast<std::int16_t>(first + offset); };
    return {{
        categoryRow(-1, "Lookup Table"),
        categoryRow(at(0), "Applet Properties"),
        enumRow(at(1), "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, tables.lutImplementations, 1, 1, ""),
        uint32Row(at(1), "LUT In Bits", "FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
        uint32Row(at(1), "LUT Out Bits", "FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
        enumRow(at(0), "Enabled", "FG_LUT_ENABLE", sdk::FG_LUT_ENABLE, tables.onOff, 7, 1, ""),
        enumRow(at(0), "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, tables.lutTypes, 7, 1, ""),
        arrayRow(at(0), "LUT Values", "FG_LUT_VALUE", sdk::FG_LUT_VALUE, lut.entries, 0, lut.maxValue, 1, 7, 1, ""),
        textRow(at(0), "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
        textRow(at(0), "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
        categoryRow(-1, "Processing"),
        doubleRow(at(10), "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, 0x1p-52, 7, 1, ""),
        doubleRow(at(10), "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, static_cast<double>(lut.entries), 0x1p-52, 7, 1, ""),
        doubleRow(at(10), "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, 0x1p-52, 7, 1, ""),
        enumRow(at(10), "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, tables.onOff, 7, 1, ""),
        categoryRow(-1, "Output Format"),
        enumRow(at(15), "Output Format", "FG_FORMAT", sdk::FG_FORMAT, tables.formats, 3, 1, ""),
        enumRow(at(15), "Alignment", "FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, tables.alignments, 7, 1, ""),
        uint32Row(at(15), "Pixel Depth", "FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
        uint32Row(at(15), "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7, 2, "bit"),
        categoryRow(-1, "Camera Simulator"),
        enumRow(at(20), "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, tables.imageSources, 7, 1, ""),
        uint32Row(at(20), "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
        uint32Row(at(20), "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
        uint32Row(at(20), "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
        uint32Row(at(20), "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
        enumRow(at(20), "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, tables.patterns, 7, 1, ""),
        uint32Row(at(20), "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
        enumRow(at(20), "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, tables.onOff, 7, 1, ""),
        enumRow(at(20), "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, tables.speedModes, 7, 1, ""),
        doubleRow(at(20), "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, 0x1p-52, 7, 2, "MHz"),
        doubleRow(at(20), "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
        doubleRow(at(20), "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
        enumRow(at(20), "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, tables.simulatorTriggerModes, 7, 1, ""),
        uint32Row(at(20), "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
        uint32Row(at(20), "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1, 1, 1, "pixel"),
    }};
}

}  // namespace velk::applets
