// The parameter-info catalogue rows that applets of this board have alike,
// written once: the "Miscellaneous" category with the debug interface, the
// identity and the board status, the categories of a camera's port and
// image, and those of an image path from its buffer on. An applet
// places them among its own rows (placeSections) and says where its enumeration
// tables hold the tables they use; the range of the debug output position
// is the camera's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/applet_shape.h"
#include "engine/info_tree.h"
#include "engine/sdk_ids.h"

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

// The positions of the tables in an applet's list whose enumeration
// `Position` names them the common way (kYesNo, kOnOff, ...).
template <typename Position>
constexpr SharedEnumTables sharedEnumTablesOf() {
    return {Position::kYesNo, Position::kOnOff, Position::kApply, Position::kDebugWriteFlag, Position::kPoCLState};
}

inline constexpr std::size_t kMiscellaneousRowCount = 40;

// The rows of "Miscellaneous".
constexpr std::array<InfoTreeRow, kMiscellaneousRowCount> miscellaneousRows(SharedEnumTables tables,
                                                                              DebugOutputRange output) {
    const auto at = [](int offset) { return static_cast<std::int16_t>(offset); };
    const std::int16_t misc = 0;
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

namespace tree_rows_detail {

// Rows added one after another, for a
// set some of whose rows an applet's design may lack: add() answers the
// position of the row it added, the parent of the rows below a category.
template <std::size_t Capacity>
struct RowList {
    std::array<InfoTreeRow, Capacity> rows{};
    std::size_t count = 0;

    constexpr std::int16_t add(InfoTreeRow row) {
        if (count == Capacity) throw "more rows than the list holds";
        rows[count] = row;
        return static_cast<std::int16_t>(count++);
    }
};

// The list's rows as an array of their number.
template <std::size_t N, std::size_t Capacity>
constexpr std::array<InfoTreeRow, N> fitted(const RowList<Capacity>& list) {
    if (list.count != N) throw "another number of rows than N";
    std::array<InfoTreeRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) rows[i] = list.rows[i];
    return rows;
}

}  // namespace tree_rows_detail

// ---- a camera's port and image -------------------------------------------------

// Which rows an applet's camera port and image have.
struct CameraShape {
    PixelClocks pixelClocks = PixelClocks::Port;
    // FG_SENSORHEIGHT (a line camera, or a design reading the camera as
    // lines, lacks it).
    bool sensorHeight = true;
};

// The positions of the tables the rows use.
struct CameraEnumTables {
    std::uint16_t cameraTypes;
    std::uint16_t yesNo;
    std::uint16_t tapGeometries;
    std::uint16_t vantagePoints;
};

template <typename Position>
constexpr CameraEnumTables cameraEnumTablesOf() {
    return {Position::kCameraLinkCameraType, Position::kYesNo, Position::kTapGeometry, Position::kVantagePoint};
}

// What differs between applets in the image's limits: lines of 8 to
// `maxWidth` pixels in steps of `widthStep`, images of `minHeight` to
// `maxHeight` lines (an area camera's sensor and image are at most 16384 by
// 65535).
struct CameraImageLimits {
    std::uint32_t minHeight;
    std::uint32_t widthStep;
    std::uint32_t maxWidth = 16384;
    std::uint32_t maxHeight = 65535;
    std::uint32_t minWidth = 8;  // of the sensor and the region
};

namespace tree_rows_detail {

constexpr RowList<17> cameraTreeRows(CameraShape shape, CameraEnumTables tables, CameraImageLimits limits) {
    RowList<17> list;
    const std::int16_t link = list.add(categoryRow(-1, "Camera Link"));
    list.add(enumRow(link, "Input Format", "FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, tables.cameraTypes, 7, 1, ""));
    list.add(enumRow(link, "Use DVAL", "FG_USEDVAL", sdk::FG_USEDVAL, tables.yesNo, 7, 1, ""));
    list.add(uint32Row(link, "Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", sdk::FG_CAMERA_LINK_CORE_RESET, 0, 1, 1, 7, 1, ""));
    if (shape.pixelClocks == PixelClocks::Port) {
        list.add(uint32Row(link, "Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", sdk::FG_CAMERA_LINK_PIXEL_CLOCK, 0, 85, 1, 1, 1, "MHz"));
    } else {
        list.add(uint32Row(link, "Pixel Clock X", "FG_CAMERA_LINK_PIXEL_CLOCK_X", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X, 0, 85, 1, 1, 1, "MHz"));
        list.add(uint32Row(link, "Pixel Clock Y", "FG_CAMERA_LINK_PIXEL_CLOCK_Y", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y, 0, 85, 1, 1, 1, "MHz"));
    }
    if (shape.pixelClocks == PixelClocks::ChipsXYZ) {
        list.add(uint32Row(link, "Pixel Clock Z", "FG_CAMERA_LINK_PIXEL_CLOCK_Z", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z, 0, 85, 1, 1, 1, "MHz"));
    }
    const std::int16_t taps = list.add(categoryRow(-1, "Tap Geometry"));
    list.add(enumRow(taps, "Tap Geometry", "FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, tables.tapGeometries, 3, 1, ""));
    list.add(uint32Row(taps, "Sensor Width", "FG_SENSORWIDTH", sdk::FG_SENSORWIDTH, limits.minWidth, limits.maxWidth, 1, 3, 2, "pixel"));
    if (shape.sensorHeight) {
        list.add(uint32Row(taps, "Sensor Height", "FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, limits.minHeight, limits.maxHeight, 1, 3, 2, "pixel"));
    }
    list.add(enumRow(taps, "Vantage Point", "FG_VANTAGEPOINT", sdk::FG_VANTAGEPOINT, tables.vantagePoints, 3, 1, ""));
    const std::int16_t roi = list.add(categoryRow(-1, "ROI"));
    list.add(uint32Row(roi, "Width", "FG_WIDTH", sdk::FG_WIDTH, limits.minWidth, limits.maxWidth, limits.widthStep, 3, 2, "pixel"));
    list.add(uint32Row(roi, "Height", "FG_HEIGHT", sdk::FG_HEIGHT, limits.minHeight, limits.maxHeight, 1, 3, 2, "pixel"));
    list.add(uint32Row(roi, "XOffset", "FG_XOFFSET", sdk::FG_XOFFSET, 0, limits.maxWidth - limits.minWidth, limits.widthStep, 3, 2, "pixel"));
    list.add(uint32Row(roi, "YOffset", "FG_YOFFSET", sdk::FG_YOFFSET, 0, limits.maxHeight - limits.minHeight, 1, 3, 2, "pixel"));
    return list;
}

}  // namespace tree_rows_detail

// The first rows of a catalogue: the categories "Camera Link", "Tap
// Geometry" and "ROI" of the camera's port and image, area or line scan.
template <CameraShape kShape>
constexpr auto cameraTreeRows(CameraEnumTables tables, CameraImageLimits limits) {
    constexpr std::size_t kCount = tree_rows_detail::cameraTreeRows(kShape, {}, {}).count;
    return tree_rows_detail::fitted<kCount>(tree_rows_detail::cameraTreeRows(kShape, tables, limits));
}

// ---- the image path -------------------------------------------------------------

inline constexpr std::size_t kImageSelectorRowCount = 6;

// The categories "Overflow" and "Image Selector" of a camera's image buffer.
constexpr std::array<InfoTreeRow, kImageSelectorRowCount> imageSelectorRows() {
    const auto at = [](int offset) { return static_cast<std::int16_t>(offset); };
    return {{
        categoryRow(-1, "Overflow"),
        uint32Row(at(0), "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
        uint32Row(at(0), "Buffer overflow", "FG_OVERFLOW", sdk::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
        categoryRow(-1, "Image Selector"),
        uint32Row(at(3), "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
        uint32Row(at(3), "Image select", "FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
    }};
}

// The lookup tables of an image path: one gray table, which the design may
// switch out of the pixel path (FG_LUT_ENABLE), or a table per colour.
enum class LutRows : std::uint8_t { Gray, SwitchableGray, Colour };

// Which rows an applet's image path has.
struct ImagePathShape {
    LutRows lut = LutRows::SwitchableGray;
    // FG_BITALIGNMENT and FG_CUSTOM_BIT_SHIFT_RIGHT (a design that passes the
    // camera's pixels on as they come lacks them).
    bool alignment = true;
};

// The positions of the tables an image path's rows use.
struct ImagePathEnumTables {
    std::uint16_t lutImplementations;
    std::uint16_t onOff;
    std::uint16_t lutTypes;
    std::uint16_t formats;
    std::uint16_t imageSources;
    std::uint16_t patterns;
    std::uint16_t speedModes;
    std::uint16_t simulatorTriggerModes;
    // With the alignment rows.
    std::uint16_t alignments = 0;
};

template <typename Position>
constexpr ImagePathEnumTables imagePathEnumTablesOf() {
    ImagePathEnumTables tables{.lutImplementations = Position::kLUTImplementation,
                               .onOff = Position::kOnOff,
                               .lutTypes = Position::kLUTType,
                               .formats = Position::kOutputFormat,
                               .imageSources = Position::kImageSource,
                               .patterns = Position::kSimulatorPattern,
                               .speedModes = Position::kSimulatorSpeedMode,
                               .simulatorTriggerModes = Position::kSimulatorTriggerMode};
    if constexpr (requires { Position::kBitAlignment; }) tables.alignments = Position::kBitAlignment;
    return tables;
}

// What differs between applets in the values of an image path: each lookup
// table's entries and their largest value (the processing gain goes up to
// the number of entries), and the fewest active and passive parts of the
// camera simulator's frequency.
struct ImagePathLimits {
    std::uint32_t lutEntries;
    std::uint32_t lutMaxValue;
    std::uint32_t minimumSimulatorParts = 1;
};

namespace tree_rows_detail {

constexpr RowList<40> imagePathRows(ImagePathShape shape, ImagePathEnumTables tables,
                                    ImagePathLimits limits) {
    RowList<40> list;
    const auto entries = static_cast<std::int32_t>(limits.lutEntries);
    const std::int16_t lut = list.add(categoryRow(-1, "Lookup Table"));
    const std::int16_t properties = list.add(categoryRow(lut, "Applet Properties"));
    list.add(enumRow(properties, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, tables.lutImplementations, 1, 1, ""));
    list.add(uint32Row(properties, "LUT In Bits", "FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"));
    list.add(uint32Row(properties, "LUT Out Bits", "FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"));
    if (shape.lut == LutRows::SwitchableGray) {
        list.add(enumRow(lut, "Enabled", "FG_LUT_ENABLE", sdk::FG_LUT_ENABLE, tables.onOff, 7, 1, ""));
    }
    list.add(enumRow(lut, "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, tables.lutTypes, 7, 1, ""));
    if (shape.lut == LutRows::Colour) {
        list.add(arrayRow(lut, "Red LUT Values", "FG_LUT_VALUE_RED", sdk::FG_LUT_VALUE_RED, entries, 0, limits.lutMaxValue, 1, 7, 1, ""));
        list.add(arrayRow(lut, "Green LUT Values", "FG_LUT_VALUE_GREEN", sdk::FG_LUT_VALUE_GREEN, entries, 0, limits.lutMaxValue, 1, 7, 1, ""));
        list.add(arrayRow(lut, "Blue LUT Values", "FG_LUT_VALUE_BLUE", sdk::FG_LUT_VALUE_BLUE, entries, 0, limits.lutMaxValue, 1, 7, 1, ""));
    } else {
        list.add(arrayRow(lut, "LUT Values", "FG_LUT_VALUE", sdk::FG_LUT_VALUE, entries, 0, limits.lutMaxValue, 1, 7, 1, ""));
    }
    list.add(textRow(lut, "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""));
    list.add(textRow(lut, "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""));
    const std::int16_t processing = list.add(categoryRow(-1, "Processing"));
    list.add(doubleRow(processing, "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, 0x1p-52, 7, 1, ""));
    list.add(doubleRow(processing, "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, static_cast<double>(limits.lutEntries), 0x1p-52, 7, 1, ""));
    list.add(doubleRow(processing, "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, 0x1p-52, 7, 1, ""));
    list.add(enumRow(processing, "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, tables.onOff, 7, 1, ""));
    const std::int16_t format = list.add(categoryRow(-1, "Output Format"));
    list.add(enumRow(format, "Output Format", "FG_FORMAT", sdk::FG_FORMAT, tables.formats, 3, 1, ""));
    if (shape.alignment) {
        list.add(enumRow(format, "Alignment", "FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, tables.alignments, 7, 1, ""));
    }
    list.add(uint32Row(format, "Pixel Depth", "FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"));
    if (shape.alignment) {
        list.add(uint32Row(format, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7, 2, "bit"));
    }
    const std::int16_t simulator = list.add(categoryRow(-1, "Camera Simulator"));
    list.add(enumRow(simulator, "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, tables.imageSources, 7, 1, ""));
    list.add(uint32Row(simulator, "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"));
    list.add(uint32Row(simulator, "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"));
    list.add(uint32Row(simulator, "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"));
    list.add(uint32Row(simulator, "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"));
    list.add(enumRow(simulator, "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, tables.patterns, 7, 1, ""));
    list.add(uint32Row(simulator, "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"));
    list.add(enumRow(simulator, "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, tables.onOff, 7, 1, ""));
    list.add(enumRow(simulator, "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, tables.speedModes, 7, 1, ""));
    list.add(doubleRow(simulator, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, 0x1p-52, 7, 2, "MHz"));
    list.add(doubleRow(simulator, "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"));
    list.add(doubleRow(simulator, "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"));
    list.add(enumRow(simulator, "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, tables.simulatorTriggerModes, 7, 1, ""));
    list.add(uint32Row(simulator, "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, limits.minimumSimulatorParts, 2000, 1, 1, 1, "pixel"));
    list.add(uint32Row(simulator, "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, limits.minimumSimulatorParts, 2000, 1, 1, 1, "pixel"));
    return list;
}

}  // namespace tree_rows_detail

// The categories of a camera's image path after its image selector: its
// lookup tables with their processing curve, its output format and its camera
// simulator.
template <ImagePathShape kShape>
constexpr auto imagePathRows(ImagePathEnumTables tables, ImagePathLimits limits) {
    constexpr std::size_t kCount = tree_rows_detail::imagePathRows(kShape, {}, {1, 0}).count;
    return tree_rows_detail::fitted<kCount>(tree_rows_detail::imagePathRows(kShape, tables, limits));
}

// ---- from an applet's shape ------------------------------------------------------

// The camera's port and image rows of an area applet of `kShape`: its pixel
// clocks, its line and image limits (no sensor height where the frame is
// gathered in the sorter).
template <const AppletShape& kShape>
constexpr auto cameraTreeRowsOf(CameraEnumTables tables) {
    return cameraTreeRows<CameraShape{.pixelClocks = kShape.pixelClocks(), .sensorHeight = !kShape.framesInSorter}>(
        tables, {.minHeight = kShape.minLines, .widthStep = kShape.xAlignment, .maxWidth = kShape.maxLine,
                 .maxHeight = kShape.maxLines, .minWidth = kShape.minWidth});
}

// The image path rows of `kShape`: its lookup tables, the alignment rows
// where it has an output stage.
template <const AppletShape& kShape>
constexpr auto imagePathRowsOf(ImagePathEnumTables tables, std::uint32_t minimumSimulatorParts = 1) {
    constexpr ImagePathShape kPath{
        .lut = kShape.colourLut() ? LutRows::Colour : kShape.lutSwitchable ? LutRows::SwitchableGray : LutRows::Gray,
        .alignment = kShape.outputStage};
    return imagePathRows<kPath>(tables, {.lutEntries = kShape.lutEntries(),
                                         .lutMaxValue = kShape.lutMaxValue(),
                                         .minimumSimulatorParts = minimumSimulatorParts});
}

// "Miscellaneous" of `kShape`: the debug output position ranges over the
// camera's image.
template <const AppletShape& kShape>
constexpr auto miscellaneousRowsOf(SharedEnumTables tables) {
    return miscellaneousRows(tables, {kShape.minWidth, kShape.maxLine, kShape.minLines, kShape.maxLines});
}

}  // namespace velk::applets
