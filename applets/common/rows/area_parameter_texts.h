// The rows of shared_parameters.h with the help texts that explain each in
// full, which Orvalin, Dunmire and Oppalind give them (other applets give
// shorter ones): written once, for an applet to list by name among its rows
// (param::explained::FG_WIDTH) or to give a shared row-set (withTextsOf),
// and the identity and status rows with them.
#pragma once

#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"

// NOLINTBEGIN(readability-identifier-naming): the SDK's own names.
namespace velk::applets::param::explained {

// Each row below is the shared_parameters.h row with a longer help text from described().
// board_rows.h gives the same parameters shorter texts, so for FG_APPLET_ID this text stands where
// board_rows::kIdentityAndStatusRows has "Returns the applet id."
inline constexpr ParameterDefinition FG_APPLET_ID =
    param::FG_APPLET_ID.described("Returns the unique identifier of the applet.");
inline constexpr ParameterDefinition FG_APPLET_BUILD_TIME =
    param::FG_APPLET_BUILD_TIME.described("Returns the build time of the applet.");
inline constexpr ParameterDefinition FG_DMASTATUS =
    param::FG_DMASTATUS.described("Returns the status of the DMA channel of this port.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_TEMPERATURE =
    param::FG_SYSTEMMONITOR_FPGA_TEMPERATURE.described("Returns the die temperature of the FPGA in degrees Celsius.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_VCC_INT =
    param::FG_SYSTEMMONITOR_FPGA_VCC_INT.described("Returns the internal supply voltage of the FPGA in volts.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_VCC_AUX =
    param::FG_SYSTEMMONITOR_FPGA_VCC_AUX.described("Returns the auxiliary supply voltage of the FPGA in volts.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_VCC_BRAM =
    param::FG_SYSTEMMONITOR_FPGA_VCC_BRAM.described("Returns the block RAM supply voltage of the FPGA in volts.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH =
    param::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH.described("Returns the number of lanes of the current PCIe link.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE =
    param::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE.described("Returns whether the board supports the PCIe Gen2 link speed.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE =
    param::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE.described("Returns whether the PCIe link partner supports the Gen2 link speed.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE =
    param::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE.described("Returns the PCIe payload size negotiated during link training, in bytes.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT =
    param::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT.described("Returns whether a module is plugged into the extension connector.");
inline constexpr ParameterDefinition FG_ALTERNATIVE_BOARD_DETECTION =
    param::FG_ALTERNATIVE_BOARD_DETECTION.described("Returns whether the board was detected through the alternative board detection.");
// FG_SYSTEMMONITOR_FPGA_DNA is the last of the 14 rows that kIdentityAndStatusRows below names.
// The other 16 of the 30 rows of board_rows::kIdentityAndStatusRows, such as FG_TIMEOUT,
// FG_HAP_FILE and FG_CAM_PORT, get no text from this file.
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_DNA =
    param::FG_SYSTEMMONITOR_FPGA_DNA.described("Returns the unique device identifier of the FPGA.");
// FG_USEDVAL and FG_CAMERA_LINK_CORE_RESET go into cameraLinkRows below. The camera-type text is
// written inline there instead, because no param:: row exists for it.
inline constexpr ParameterDefinition FG_USEDVAL =
    param::FG_USEDVAL.described("Select whether the data valid signal of the camera is used.");
inline constexpr ParameterDefinition FG_CAMERA_LINK_CORE_RESET =
    param::FG_CAMERA_LINK_CORE_RESET.described("Resets the Camera Link receiver of this port. Use it after the camera has been reconnected.");
inline constexpr ParameterDefinition FG_VANTAGEPOINT =
    param::FG_VANTAGEPOINT.described("Select the corner of the sensor from which the image is read out.");
inline constexpr ParameterDefinition FG_WIDTH = param::FG_WIDTH.described("Width of the region of interest in pixels.");
inline constexpr ParameterDefinition FG_HEIGHT =
    param::FG_HEIGHT.described("Height of the region of interest in lines.");
inline constexpr ParameterDefinition FG_XOFFSET =
    param::FG_XOFFSET.described("Horizontal offset of the region of interest from the left image border, in pixels.");
inline constexpr ParameterDefinition FG_YOFFSET =
    param::FG_YOFFSET.described("Vertical offset of the region of interest from the top image border, in lines.");
// FG_FILLLEVEL and FG_OVERFLOW close the list of sensorAndRoiRows below, after the region of
// interest.
inline constexpr ParameterDefinition FG_FILLLEVEL =
    param::FG_FILLLEVEL.described("Returns the fill level of the image buffer in percent.");
inline constexpr ParameterDefinition FG_OVERFLOW =
    param::FG_OVERFLOW.described("Returns whether the image buffer has overflowed since the last read.");
// No function in this file names FG_BITALIGNMENT or FG_PIXELDEPTH, so an applet reaches these
// texts only by listing the rows by name among its own.
inline constexpr ParameterDefinition FG_BITALIGNMENT =
    param::FG_BITALIGNMENT.described("Select the alignment of the pixel bits within the output format.");
inline constexpr ParameterDefinition FG_PIXELDEPTH =
    param::FG_PIXELDEPTH.described("Returns the pixel depth of the output format in bits.");
// The simulator rows from here to FG_CAMERASIMULATOR_PASSIVE are the ones
// simulatorAndImageSelectorRows below names. Width, the two gaps and the image selector rows of
// board_rows.h have no entry here.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_ENABLE =
    param::FG_CAMERASIMULATOR_ENABLE.described("Select whether the image source is the camera or the internal camera simulator.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_HEIGHT =
    param::FG_CAMERASIMULATOR_HEIGHT.described("Image height of camera simulator in lines.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_PATTERN =
    param::FG_CAMERASIMULATOR_PATTERN.described("Select the test pattern generated by the camera simulator.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_PATTERN_OFFSET =
    param::FG_CAMERASIMULATOR_PATTERN_OFFSET.described("Offset added to the pixel values of the camera simulator pattern.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_ROLL =
    param::FG_CAMERASIMULATOR_ROLL.described("Select whether the camera simulator pattern moves from frame to frame.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_PIXEL_FREQUENCY =
    param::FG_CAMERASIMULATOR_PIXEL_FREQUENCY.described("Pixel frequency of the camera simulator in MHz.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_LINERATE =
    param::FG_CAMERASIMULATOR_LINERATE.described("Line rate of the camera simulator in lines per second.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_FRAMERATE =
    param::FG_CAMERASIMULATOR_FRAMERATE.described("Frame rate of the camera simulator in frames per second.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_TRIGGER_MODE =
    param::FG_CAMERASIMULATOR_TRIGGER_MODE.described("Select whether the camera simulator runs freely or waits for a trigger pulse per frame.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_ACTIVE =
    param::FG_CAMERASIMULATOR_ACTIVE.described("Returns whether the camera simulator is producing an image.");
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_PASSIVE =
    param::FG_CAMERASIMULATOR_PASSIVE.described("Returns whether the camera simulator is waiting for a trigger pulse.");
// The four LUT rows from here, with the file rows after them, make up the list of lutRows below.
// FG_LUT_TYPE and the processing rows have no entry here.
inline constexpr ParameterDefinition FG_LUT_IMPLEMENTATION_TYPE =
    param::FG_LUT_IMPLEMENTATION_TYPE.described("Returns the implementation type of the lookup table.");
inline constexpr ParameterDefinition FG_LUT_IN_BITS =
    param::FG_LUT_IN_BITS.described("Returns the number of input bits of the lookup table.");
inline constexpr ParameterDefinition FG_LUT_OUT_BITS =
    param::FG_LUT_OUT_BITS.described("Returns the number of output bits of the lookup table.");
inline constexpr ParameterDefinition FG_LUT_CUSTOM_FILE =
    param::FG_LUT_CUSTOM_FILE.described("File from which custom lookup table values are loaded.");
inline constexpr ParameterDefinition FG_LUT_SAVE_FILE =
    param::FG_LUT_SAVE_FILE.described("File to which the current lookup table values are saved.");

// The identity and status rows (board_rows::kIdentityAndStatusRows) with
// these texts.
inline constexpr auto kIdentityAndStatusRows = withTextsOf(
    board_rows::kIdentityAndStatusRows,
    {FG_APPLET_ID, FG_APPLET_BUILD_TIME, FG_DMASTATUS, FG_SYSTEMMONITOR_FPGA_TEMPERATURE, FG_SYSTEMMONITOR_FPGA_VCC_INT,
     FG_SYSTEMMONITOR_FPGA_VCC_AUX, FG_SYSTEMMONITOR_FPGA_VCC_BRAM, FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH,
     FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE, FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE,
     FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT,
     FG_ALTERNATIVE_BOARD_DETECTION, FG_SYSTEMMONITOR_FPGA_DNA});

// The board's row-sets (board_rows.h) with these texts.
template <PixelClocks kClocks>
constexpr auto cameraLinkRows(std::int32_t cameraType) {
    // board_rows.h builds the camera-type row with setting() from `cameraType`, so its text is
    // given by SDK id through textFor rather than by a described param:: row. The pixel-clock rows
    // that kClocks chooses, one to three of them, are not named in this list.
    return withTextsOf(
        board_rows::cameraLinkRows<kClocks>(cameraType),
        {textFor(sdk::FG_CAMERA_LINK_CAMTYPE, "Select the Camera Link configuration and tap format of the connected camera."),
         FG_USEDVAL, FG_CAMERA_LINK_CORE_RESET});
}
// As in board_rows.h, the result has 10 rows for SensorRows::WidthAndHeight and 9 otherwise. Only
// the sensor height row is added in the first case.
template <SensorRows kSensor>
constexpr auto sensorAndRoiRows(std::int32_t tapGeometry) {
    // The tap geometry, like the camera type, is a setting() row started at `tapGeometry`, so it
    // takes its text through textFor. FG_SENSORWIDTH and FG_SENSORHEIGHT are not named.
    return withTextsOf(board_rows::sensorAndRoiRows<kSensor>(tapGeometry),
                       {textFor(sdk::FG_TAPGEOMETRY, "Select the tap geometry of the camera sensor."), FG_VANTAGEPOINT,
                        FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET, FG_FILLLEVEL, FG_OVERFLOW});
}
// No SimulatorGapKeys argument is taken or passed on, so board_rows::simulatorAndImageSelectorRows
// builds its gap rows with the default, SimulatorGapKeys::AsAnswered.
constexpr auto simulatorAndImageSelectorRows(std::int32_t speedMode) {
    // The speed-mode row is a setting() started at `speedMode`, so its text comes through textFor
    // by SDK id. The 12 entries cover 12 of the 17 rows. FG_CAMERASIMULATOR_WIDTH, both gaps,
    // FG_IMG_SELECT_PERIOD and FG_IMG_SELECT are not among them.
    return withTextsOf(
        board_rows::simulatorAndImageSelectorRows(speedMode),
        {FG_CAMERASIMULATOR_ENABLE, FG_CAMERASIMULATOR_HEIGHT, FG_CAMERASIMULATOR_PATTERN, FG_CAMERASIMULATOR_PATTERN_OFFSET,
         FG_CAMERASIMULATOR_ROLL,
         textFor(sdk::FG_CAMERASIMULATOR_SELECT_MODE,
                 "Select whether the speed of the camera simulator is given by its pixel frequency, line rate or frame rate."),
         FG_CAMERASIMULATOR_PIXEL_FREQUENCY, FG_CAMERASIMULATOR_LINERATE, FG_CAMERASIMULATOR_FRAMERATE,
         FG_CAMERASIMULATOR_TRIGGER_MODE, FG_CAMERASIMULATOR_ACTIVE, FG_CAMERASIMULATOR_PASSIVE});
}
// `rows` may be any LUT row-set of board_rows.h. For example, grayLutRows(entries) has
// kGrayLutRowCount = 4 + 1 + 6 = 11 rows, and colourLutRows(entries) has kColourLutRowCount = 4 +
// 3 + 6 = 13. N follows from the argument, so neither count is stated here.
template <std::size_t N>
constexpr auto lutRows(const std::array<ParameterDefinition, N>& rows) {
    // withTextsOf keeps the array's length, as colourLutFieldRows in board_rows.h shows by
    // returning its result as an array of kColourLutRowCount. Value rows such as FG_LUT_VALUE and
    // FG_LUT_VALUE_RED are not named in the list.
    return withTextsOf(rows, {FG_LUT_IMPLEMENTATION_TYPE, FG_LUT_IN_BITS, FG_LUT_OUT_BITS, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE});
}

}  // namespace velk::applets::param::explained
// NOLINTEND(readability-identifier-naming)
