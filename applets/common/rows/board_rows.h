// Row-sets that applets of this board list alike. SDK parameters, in
// registry order and with the short help texts most applets give: the
// identity and board status, the Camera Link port, the debug interface, the
// sensor and region of interest, a gray or colour output stage, the camera
// simulator with the image selector, the lookup table with its processing
// and a Bayer stage with its white balance; and the catalogue rows of the
// white balance and of the Bayer filter with it. An applet, area or line
// scan, names the sets among its own rows (joinRowSets, placeSections), with its own values
// where a set takes one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>

#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "rows/shared_parameters.h"
#include "rows/shared_tree_rows.h"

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

// Whether a camera's sensor rows name its height: an area camera's sensor
// has one, a line camera's none.
enum class SensorRows : std::uint8_t { WidthOnly, WidthAndHeight };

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

// The tap geometry, which starts at `tapGeometry`, the sensor (its width,
// and its height where kSensor names it) and vantage point, the region of
// interest and the image buffer.
template <SensorRows kSensor>
constexpr std::array<ParameterDefinition, kSensor == SensorRows::WidthAndHeight ? 10 : 9> sensorAndRoiRows(
    std::int32_t tapGeometry) {
    const ParameterDefinition sensor[] = {
        setting("FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, tapGeometry)
            .described("Select the tap geometry according to the GenICam SFNC."),
        param::FG_SENSORWIDTH,
    };
    const ParameterDefinition height[] = {
        setting("FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 1024)
            .described("Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left"),
    };
    const ParameterDefinition region[] = {
        param::FG_VANTAGEPOINT.described("Vantage point. Use for mirroring."),
        param::FG_WIDTH.described("Image width of the acquisition ROI."),
        param::FG_HEIGHT.described("Image height of the acquisition ROI."),
        param::FG_XOFFSET.described("X-offset of the acquisition ROI."),
        param::FG_YOFFSET.described("Y-offset of the acquisition ROI."),
        param::FG_FILLLEVEL.described("Fill level of the buffers."),
        param::FG_OVERFLOW.described("Signals if the image buffer is in overflow state."),
    };
    if constexpr (kSensor == SensorRows::WidthAndHeight) return joinDefinitions<10>({sensor, height, region});
    else return joinDefinitions<9>({sensor, region});
}

// What a configuration file keeps of the simulator's gaps: what their
// getters answer (0 for a gap that does not count in the speed mode), or
// the gaps in effect whatever the mode.
enum class SimulatorGapKeys : std::uint8_t { AsAnswered, InEffect };

// The camera simulator, whose speed mode starts at `speedMode` (an
// area-scan applet sets its frame rate first, a line-scan one its line
// rate), and the image selector after it.
constexpr std::array<ParameterDefinition, 17> simulatorAndImageSelectorRows(
    std::int32_t speedMode, SimulatorGapKeys gaps = SimulatorGapKeys::AsAnswered) {
    const auto gapKey = [gaps](const ParameterDefinition& row) {
        return gaps == SimulatorGapKeys::InEffect ? row.withKey(key::kRestoredComputed) : row;
    };
    return {{
        param::FG_CAMERASIMULATOR_ENABLE.described("Use internal frame generator or Camera input."),
        param::FG_CAMERASIMULATOR_WIDTH,
        gapKey(param::FG_CAMERASIMULATOR_LINE_GAP),
        param::FG_CAMERASIMULATOR_HEIGHT.described("Image height of camera simulator."),
        gapKey(param::FG_CAMERASIMULATOR_FRAME_GAP.described("Line Gap between frames of camera simulator.")),
        param::FG_CAMERASIMULATOR_PATTERN.described("Camera simulator pattern selector."),
        param::FG_CAMERASIMULATOR_PATTERN_OFFSET.described("Adds the defined value as an offset to the generated patterns."),
        param::FG_CAMERASIMULATOR_ROLL.described("Select rolling or static pattern."),
        setting("FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, speedMode)
            .described("Select input parameter for speed control."),
        param::FG_CAMERASIMULATOR_PIXEL_FREQUENCY.described("Defines the pixel frequency of the camera simulator."),
        param::FG_CAMERASIMULATOR_LINERATE.described("Defines the line rate of the camera simulator."),
        param::FG_CAMERASIMULATOR_FRAMERATE.described("Camera simulator framerate."),
        param::FG_CAMERASIMULATOR_TRIGGER_MODE.described("Select the trigger module to trigger the camera simulator."),
        param::FG_CAMERASIMULATOR_ACTIVE.described("Active parts for frequency generation."),
        param::FG_CAMERASIMULATOR_PASSIVE.described("Passive part for frequency generation."),
        param::FG_IMG_SELECT_PERIOD,
        param::FG_IMG_SELECT.described("Defines which image in a sequence is grabbed."),
    }};
}

// An output stage: the format, which starts at `format`, its alignment, the
// pixel depth and the shift of a right-aligned pixel.
constexpr std::array<ParameterDefinition, 4> outputRows(std::int32_t format) {
    return {{
        setting("FG_FORMAT", sdk::FG_FORMAT, format).described("Pixel format of the output image."),
        param::FG_BITALIGNMENT.described("Defines if the output data are right aligned or left aligned."),
        param::FG_PIXELDEPTH.described("Internal processing bit depth of the applet."),
        param::FG_CUSTOM_BIT_SHIFT_RIGHT,
    }};
}

// A gray output stage, starting at 8-bit gray (FG_GRAY), and a colour one,
// starting at 8 bits a component (FG_COL24).
inline constexpr auto kGrayOutputRows = outputRows(3);
inline constexpr auto kColourOutputRows = outputRows(2);

// The white balance of an RGB image path: a gain per colour, passed on.
inline constexpr ParameterDefinition kWhiteBalanceRows[] = {
    setting("FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 1.0).described("Red gain of the Rgb white balancing."),
    setting("FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 1.0).described("Blue gain of the Rgb white balancing."),
    setting("FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 1.0).described("Green gain of the Rgb white balancing."),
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

inline constexpr std::size_t kColourLutRowCount = std::size(kLutPropertyRows) + 3 + std::size(kLutFileAndProcessingRows);

// A red, a green and a blue lookup table of `entries` values each.
constexpr std::array<ParameterDefinition, kColourLutRowCount> colourLutRows(std::uint32_t entries) {
    const ParameterDefinition values[] = {
        writable("FG_LUT_VALUE_RED", sdk::FG_LUT_VALUE_RED, lutElements(entries))
            .described("Values of the red lookup table, one entry per input value."),
        writable("FG_LUT_VALUE_GREEN", sdk::FG_LUT_VALUE_GREEN, lutElements(entries))
            .described("Values of the green lookup table, one entry per input value."),
        writable("FG_LUT_VALUE_BLUE", sdk::FG_LUT_VALUE_BLUE, lutElements(entries))
            .described("Values of the blue lookup table, one entry per input value."),
    };
    return joinDefinitions<kColourLutRowCount>({kLutPropertyRows, values, kLutFileAndProcessingRows});
}

// The same tables with the shorter help texts ("Field with red LUT Values.").
constexpr std::array<ParameterDefinition, kColourLutRowCount> colourLutFieldRows(std::uint32_t entries) {
    return withTextsOf(colourLutRows(entries), {textFor(sdk::FG_LUT_VALUE_RED, "Field with red LUT Values."),
                                                textFor(sdk::FG_LUT_VALUE_GREEN, "Field with green LUT Values."),
                                                textFor(sdk::FG_LUT_VALUE_BLUE, "Field with blue LUT Values.")});
}

// The Bayer stage of a colour camera, which starts at red followed by green
// (RedFollowedByGreen), and its white balance.
inline constexpr ParameterDefinition kBayerAndWhiteBalanceRows[] = {
    setting("FG_BAYERINIT", sdk::FG_BAYERINIT, 2)
        .described("Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer "
                   "pattern will stick to the mirroring."),
    setting("FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 1.0)
        .described("Green gain of the Bayer white balancing."),
    setting("FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 1.0).described("Red gain of the Bayer white balancing."),
    setting("FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 1.0)
        .described("Blue gain of the Bayer white balancing."),
};

// The last row of every applet: the help texts, answered by the dispatch.
inline constexpr ParameterDefinition kDescriptionRow[] = {param::FG_PARAM_DESCR};

// ---- catalogue rows ----

inline constexpr std::size_t kWhiteBalanceTreeRowCount = 4;

// The white-balance gains of the board's designs: from 0 in steps of 1/1024
// up to 4095/1024, in a white-balance or a Bayer stage alike.
inline constexpr double kWhiteBalanceGainStep = 1.0 / 1024.0;
inline constexpr double kWhiteBalanceMaxGain = 4095.0 / 1024.0;

// The node of one gain, under the section's first row.
constexpr InfoTreeRow whiteBalanceGainRow(const char* displayName, const char* name, std::int32_t id) {
    return doubleRow(0, displayName, name, id, 0.0, kWhiteBalanceMaxGain, kWhiteBalanceGainStep, 7, 1, "");
}

// "White Balance": the gains, where a colour image path starts.
constexpr std::array<InfoTreeRow, kWhiteBalanceTreeRowCount> whiteBalanceTreeRows() {
    return {{
        categoryRow(-1, "White Balance"),
        whiteBalanceGainRow("Red Gain", "FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED),
        whiteBalanceGainRow("Blue Gain", "FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE),
        whiteBalanceGainRow("Green Gain", "FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN),
    }};
}

inline constexpr std::size_t kBayerTreeRowCount = 6;

// "White Balance" and "Bayer Filter": the gains of a Bayer stage, green
// first, and its pattern from the enumeration table `bayerPhases`.
constexpr std::array<InfoTreeRow, kBayerTreeRowCount> bayerTreeRows(std::uint16_t bayerPhases) {
    return {{
        categoryRow(-1, "White Balance"),
        whiteBalanceGainRow("Green Gain", "FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN),
        whiteBalanceGainRow("Red Gain", "FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED),
        whiteBalanceGainRow("Blue Gain", "FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE),
        categoryRow(-1, "Bayer Filter"),
        enumRow(4, "Bayer Init Value", "FG_BAYERINIT", sdk::FG_BAYERINIT, bayerPhases, 3, 1, ""),
    }};
}

}  // namespace board_rows

}  // namespace velk::applets
