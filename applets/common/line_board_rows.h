// Row-sets that applets of this board list alike. SDK parameters, in
// registry order and with the short help texts most applets give: the
// identity and board status, the Camera Link port, the debug interface, a
// gray output stage and the lookup table with its processing. Catalogue
// rows: the Camera Link category and a colour image path. An applet names
// the sets among its own rows (joinRowSets, joinRows), with its own values
// where a set takes one; a set it has all but one row of, it names without
// that row (withoutCatalogueRow). The area-scan applets that have these rows
// alike can take them as they stand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>

#include "info_tree.h"
#include "parameter_table.h"
#include "sdk_ids.h"
#include "shared_parameters.h"

namespace velk::applets {

namespace row_set_detail {
template <typename T>
inline constexpr std::size_t kRowCount = std::tuple_size_v<T>;
template <typename T, std::size_t N>
inline constexpr std::size_t kRowCount<T[N]> = N;
}  // namespace row_set_detail

// The rows of `parts` in order, as one table; its size is counted from the
// parts' types, so that no applet states it.
template <typename... Parts>
constexpr auto joinRowSets(const Parts&... parts) {
    return joinDefinitions<(row_set_detail::kRowCount<std::remove_cvref_t<Parts>> + ...)>(
        {std::span<const ParameterDefinition>(parts)...});
}

namespace board_rows {

// FG_TIMEOUT to FG_APC_STOP_TIMEOUT: the applet's identity, the board's
// monitors and what the frame-grabber library answers itself.
inline constexpr ParameterDefinition kIdentityAndStatusRows[] = {
    param::FG_TIMEOUT,
    param::FG_APPLET_VERSION,
    param::FG_APPLET_REVISION,
    param::FG_APPLET_ID.described("Returns the applet id."),
    param::FG_APPLET_BUILD_TIME.described("Returns the timestamp, the hardware applet file has been generated."),
    param::FG_HAP_FILE,
    param::FG_DMASTATUS.described("Returns the status of the DMA transmission."),
    param::FG_CAMSTATUS,
    param::FG_CAMSTATUS_EXTENDED,
    param::FG_SYSTEMMONITOR_FPGA_TEMPERATURE.described("Returns the current FPGA die temperature."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_INT.described("Returns the current FPGA internal Vcc."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_AUX.described("Returns the current FPGA auxiliary Vcc."),
    param::FG_SYSTEMMONITOR_FPGA_VCC_BRAM.described("Returns the current FPGA BRAM Vcc."),
    param::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH.described("Returns the current PCIe link width."),
    param::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED,
    param::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE.described("Information if the PCIe link is generation 2 capable."),
    param::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE
        .described("Information if the PCIe link partner is generation 2 capable."),
    param::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE.described("Returns the PCIe trained payload size."),
    param::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT.described("Information if the extension connector is present."),
    param::FG_ALTERNATIVE_BOARD_DETECTION
        .described("Indicates if the grabber is configured for an alternative PCIe board detection algorithm."),
    param::FG_SYSTEMMONITOR_POCL_STATE_PORT_A,
    param::FG_SYSTEMMONITOR_POCL_STATE_PORT_B,
    param::FG_SYSTEMMONITOR_FPGA_DNA.described("Returns the FPGA DNA."),
    param::FG_TRANSFER_LEN,
    param::FG_NR_OF_PROCESSES,
    param::FG_NR_OF_DMAS,
    param::FG_NR_OF_CAMS,
    param::FG_DMA_PORT,
    param::FG_CAM_PORT,
    param::FG_APC_STOP_TIMEOUT,
};

// Which pixel clocks a Camera Link port measures: one for the port, or one
// per chip of a medium (X and Y) or full (X, Y and Z) camera input.
enum class PixelClocks : std::size_t { Port = 1, ChipsXY = 2, ChipsXYZ = 3 };

// The Camera Link port: the camera type, which starts at `cameraType`, the
// DVAL switch, the core reset and the pixel clocks.
template <PixelClocks kClocks>
constexpr std::array<ParameterDefinition, 3 + static_cast<std::size_t>(kClocks)> cameraLinkRows(
    std::int32_t cameraType) {
    std::array<ParameterDefinition, 3 + static_cast<std::size_t>(kClocks)> rows{
        setting("FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, cameraType)
            .described("Select the Camera Link Mode."),
        param::FG_USEDVAL.described("Use the Camera Link DVAL signal or ignore it."),
        param::FG_CAMERA_LINK_CORE_RESET.described("Reset Camera Core."),
    };
    if constexpr (kClocks == PixelClocks::Port) {
        rows[3] = param::FG_CAMERA_LINK_PIXEL_CLOCK.described("Returns the currently measured pixel clock.");
    } else {
        rows[3] = param::FG_CAMERA_LINK_PIXEL_CLOCK_X;
        rows[4] = param::FG_CAMERA_LINK_PIXEL_CLOCK_Y;
        if constexpr (kClocks == PixelClocks::ChipsXYZ) rows[5] = param::FG_CAMERA_LINK_PIXEL_CLOCK_Z;
    }
    return rows;
}

// The debug and inject interface.
inline constexpr ParameterDefinition kDebugRows[] = {
    param::FG_DEBUGSOURCE,     param::FG_DEBUGSOURCENAME, param::FG_DEBUGINENABLE, param::FG_DEBUGFILE,
    param::FG_DEBUGINSERT,     param::FG_DEBUGWRITEPIXEL, param::FG_DEBUGWRITEFLAG, param::FG_DEBUGOUTENABLE,
    param::FG_DEBUGOUTXPOS,    param::FG_DEBUGOUTYPOS,    param::FG_DEBUGOUTPIXEL, param::FG_DEBUGREADY,
    param::FG_DEBUGSAVECONFIG,
};

// A gray output stage: the format (starting at 8-bit gray), its alignment,
// the pixel depth and the shift of a right-aligned pixel.
inline constexpr ParameterDefinition kGrayOutputRows[] = {
    setting("FG_FORMAT", sdk::FG_FORMAT, 3).described("Pixel format of the output image."),  // FG_GRAY
    param::FG_BITALIGNMENT.described("Defines if the output data are right aligned or left aligned."),
    param::FG_PIXELDEPTH.described("Internal processing bit depth of the applet."),
    param::FG_CUSTOM_BIT_SHIFT_RIGHT,
};

// The switch of a lookup table that can be taken out of the pixel path; it
// stands before the table's rows.
inline constexpr ParameterDefinition kLutSwitchRow[] = {
    setting("FG_LUT_ENABLE", sdk::FG_LUT_ENABLE, 0)  // FG_OFF
        .described("Switch the LUT and processing functionality on or off."),
};

// The rows of a lookup table before its values, and those after them: its
// files and the processing curve that fills it.
inline constexpr ParameterDefinition kLutPropertyRows[] = {
    param::FG_LUT_TYPE,
    param::FG_LUT_IMPLEMENTATION_TYPE.described("Type of LUT implementation."),
    param::FG_LUT_IN_BITS.described("Pixel bit depth at LUT input."),
    param::FG_LUT_OUT_BITS.described("Pixel bit depth at LUT output."),
};
inline constexpr ParameterDefinition kLutFileAndProcessingRows[] = {
    param::FG_LUT_CUSTOM_FILE.described("Filename with custom lookup table values."),
    param::FG_LUT_SAVE_FILE.described("Save current LUT configuration."),
    param::FG_PROCESSING_OFFSET,
    param::FG_PROCESSING_GAIN,
    param::FG_PROCESSING_GAMMA,
    param::FG_PROCESSING_INVERT.described("Invert output. Available when LUT functionality is enabled."),
};

inline constexpr std::size_t kGrayLutRowCount = std::size(kLutPropertyRows) + 1 + std::size(kLutFileAndProcessingRows);

// A gray lookup table of `entries` values.
constexpr std::array<ParameterDefinition, kGrayLutRowCount> grayLutRows(std::uint32_t entries) {
    const ParameterDefinition values[] = {
        writable("FG_LUT_VALUE", sdk::FG_LUT_VALUE, lutElements(entries)).described("Field with LUT Values."),
    };
    return joinDefinitions<kGrayLutRowCount>({kLutPropertyRows, values, kLutFileAndProcessingRows});
}

inline constexpr std::size_t kColorLutRowCount = std::size(kLutPropertyRows) + 3 + std::size(kLutFileAndProcessingRows);

// A red, a green and a blue lookup table of `entries` values each.
constexpr std::array<ParameterDefinition, kColorLutRowCount> colorLutRows(std::uint32_t entries) {
    const ParameterDefinition values[] = {
        writable("FG_LUT_VALUE_RED", sdk::FG_LUT_VALUE_RED, lutElements(entries))
            .described("Values of the red lookup table, one entry per input value."),
        writable("FG_LUT_VALUE_GREEN", sdk::FG_LUT_VALUE_GREEN, lutElements(entries))
            .described("Values of the green lookup table, one entry per input value."),
        writable("FG_LUT_VALUE_BLUE", sdk::FG_LUT_VALUE_BLUE, lutElements(entries))
            .described("Values of the blue lookup table, one entry per input value."),
    };
    return joinDefinitions<kColorLutRowCount>({kLutPropertyRows, values, kLutFileAndProcessingRows});
}

// The last row of every applet: the help texts, answered by the dispatch.
inline constexpr ParameterDefinition kDescriptionRow[] = {param::FG_PARAM_DESCR};

// ---- catalogue rows ----

// The catalogue rows `rows`, whose first stands at position `first`, but
// that of the value node `id`: every category after it moves up by one
// position, and so do the parent numbers that name one.
template <std::size_t N>
constexpr std::array<InfoTreeRow, N - 1> withoutCatalogueRow(const std::array<InfoTreeRow, N>& rows, std::int16_t first,
                                                             std::int32_t id) {
    std::size_t dropped = N;
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].kind != InfoRowKind::Category && rows[i].id == id) dropped = i;
    }
    if (dropped == N) throw "withoutCatalogueRow: no value row of that id";
    const auto position = static_cast<std::int16_t>(first + static_cast<std::int16_t>(dropped));
    std::array<InfoTreeRow, N - 1> kept{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i == dropped) continue;
        kept[next] = rows[i];
        if (kept[next].parent > position) --kept[next].parent;
        ++next;
    }
    return kept;
}

// Positions in the applet's list of enumeration tables.
struct CameraLinkEnumTables {
    std::uint16_t cameraType;
    std::uint16_t yesNo;
};

// "Camera Link", the catalogue's first category: the camera type, DVAL,
// the core reset and the pixel clocks.
template <PixelClocks kClocks>
constexpr std::array<InfoTreeRow, 4 + static_cast<std::size_t>(kClocks)> cameraLinkTreeRows(
    CameraLinkEnumTables tables) {
    std::array<InfoTreeRow, 4 + static_cast<std::size_t>(kClocks)> rows{
        categoryRow(-1, "Camera Link"),
        enumRow(0, "Input Format", "FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, tables.cameraType, 7, 1, ""),
        enumRow(0, "Use DVAL", "FG_USEDVAL", sdk::FG_USEDVAL, tables.yesNo, 7, 1, ""),
        uint32Row(0, "Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", sdk::FG_CAMERA_LINK_CORE_RESET, 0, 1, 1, 7, 1, ""),
    };
    const auto clock = [](const char* displayName, const char* parameterName, std::int32_t id) {
        return uint32Row(0, displayName, parameterName, id, 0, 85, 1, 1, 1, "MHz");
    };
    if constexpr (kClocks == PixelClocks::Port) {
        rows[4] = clock("Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", sdk::FG_CAMERA_LINK_PIXEL_CLOCK);
    } else {
        rows[4] = clock("Pixel Clock X", "FG_CAMERA_LINK_PIXEL_CLOCK_X", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X);
        rows[5] = clock("Pixel Clock Y", "FG_CAMERA_LINK_PIXEL_CLOCK_Y", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y);
        if constexpr (kClocks == PixelClocks::ChipsXYZ) {
            rows[6] = clock("Pixel Clock Z", "FG_CAMERA_LINK_PIXEL_CLOCK_Z", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z);
        }
    }
    return rows;
}

// "Processing", at position `first`: the curve that fills a lookup table,
// whose gain reaches `maxGain`.
constexpr std::array<InfoTreeRow, 5> processingTreeRows(std::int16_t first, std::uint16_t onOff, double maxGain) {
    return {{
        categoryRow(-1, "Processing"),
        doubleRow(first, "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, 0x1p-52, 7, 1, ""),
        doubleRow(first, "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, maxGain, 0x1p-52, 7, 1, ""),
        doubleRow(first, "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, 0x1p-52, 7, 1, ""),
        enumRow(first, "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, onOff, 7, 1, ""),
    }};
}

// Positions in the applet's list of enumeration tables.
struct CameraSimulatorEnumTables {
    std::uint16_t imageSources;
    std::uint16_t onOff;
    std::uint16_t patterns;
    std::uint16_t speedModes;
    std::uint16_t triggerModes;
};

// "Camera Simulator", at position `first`.
constexpr std::array<InfoTreeRow, 16> cameraSimulatorTreeRows(std::int16_t first, CameraSimulatorEnumTables tables) {
    return {{
        categoryRow(-1, "Camera Simulator"),
        enumRow(first, "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, tables.imageSources, 7, 1, ""),
        uint32Row(first, "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
        uint32Row(first, "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
        uint32Row(first, "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
        uint32Row(first, "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
        enumRow(first, "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, tables.patterns, 7, 1, ""),
        uint32Row(first, "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
        enumRow(first, "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, tables.onOff, 7, 1, ""),
        enumRow(first, "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, tables.speedModes, 7, 1, ""),
        doubleRow(first, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, 0x1p-52, 7, 2, "MHz"),
        doubleRow(first, "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
        doubleRow(first, "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
        enumRow(first, "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, tables.triggerModes, 7, 1, ""),
        uint32Row(first, "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
        uint32Row(first, "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1, 1, 1, "pixel"),
    }};
}

// Positions in the applet's list of enumeration tables.
struct ColorImagePathEnumTables {
    std::uint16_t lutImplementations;
    std::uint16_t onOff;
    std::uint16_t lutTypes;
    std::uint16_t formats;
    CameraSimulatorEnumTables simulator;
};

// A colour lookup table's entries per component and their largest value.
struct ColorLutShape {
    std::uint32_t entries;
    std::uint32_t maxValue;
};

inline constexpr std::size_t kColorImagePathRowCount = 39;

// The categories of a camera's colour image path, the first of its rows at
// position `first` of the catalogue: the white balance (gains in steps of
// 1/1024 below 4), a red, a green and a blue lookup table always in the
// pixel path with their processing curve, the output format (no alignment,
// no shift) and the camera simulator.
constexpr std::array<InfoTreeRow, kColorImagePathRowCount> colorImagePathRows(std::int16_t first,
                                                                              ColorImagePathEnumTables tables,
                                                                              ColorLutShape lut) {
    const auto at = [first](int offset) { return static_cast<std::int16_t>(first + offset); };
    const InfoTreeRow whiteBalanceAndLut[] = {
        categoryRow(-1, "White Balance"),
        doubleRow(at(0), "Red Gain", "FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 0.0, 4095.0 / 1024.0, 1.0 / 1024.0, 7, 1, ""),
        doubleRow(at(0), "Blue Gain", "FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 0.0, 4095.0 / 1024.0, 1.0 / 1024.0, 7, 1, ""),
        doubleRow(at(0), "Green Gain", "FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 0.0, 4095.0 / 1024.0, 1.0 / 1024.0, 7, 1, ""),
        categoryRow(-1, "Lookup Table"),
        categoryRow(at(4), "Applet Properties"),
        enumRow(at(5), "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, tables.lutImplementations, 1, 1, ""),
        uint32Row(at(5), "LUT In Bits", "FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
        uint32Row(at(5), "LUT Out Bits", "FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
        enumRow(at(4), "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, tables.lutTypes, 7, 1, ""),
        arrayRow(at(4), "Red LUT Values", "FG_LUT_VALUE_RED", sdk::FG_LUT_VALUE_RED, static_cast<std::int32_t>(lut.entries), 0, lut.maxValue, 1, 7, 1, ""),
        arrayRow(at(4), "Green LUT Values", "FG_LUT_VALUE_GREEN", sdk::FG_LUT_VALUE_GREEN, static_cast<std::int32_t>(lut.entries), 0, lut.maxValue, 1, 7, 1, ""),
        arrayRow(at(4), "Blue LUT Values", "FG_LUT_VALUE_BLUE", sdk::FG_LUT_VALUE_BLUE, static_cast<std::int32_t>(lut.entries), 0, lut.maxValue, 1, 7, 1, ""),
        textRow(at(4), "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
        textRow(at(4), "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
    };
    const InfoTreeRow output[] = {
        categoryRow(-1, "Output Format"),
        enumRow(at(20), "Output Format", "FG_FORMAT", sdk::FG_FORMAT, tables.formats, 3, 1, ""),
        uint32Row(at(20), "Pixel Depth", "FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
    };
    return joinRows<kColorImagePathRowCount>({
        whiteBalanceAndLut,
        processingTreeRows(at(15), tables.onOff, static_cast<double>(lut.entries)),
        output,
        cameraSimulatorTreeRows(at(23), tables.simulator),
    });
}

}  // namespace board_rows

}  // namespace velk::applets
