// The SDK parameters that applets of this board have alike, one row each
// (see ParameterDefinition): the identity and board status, the Camera Link port,
// the debug interface, the region of interest and output format, the camera
// simulator, the image selector, the lookup table and its processing. An
// applet lists these by name among its own rows, in its own order, and
// gives the help text where the applets' texts differ.
#pragma once

#include "engine/parameter_table.h"
#include "engine/sdk_ids.h"

// NOLINTBEGIN(readability-identifier-naming): the SDK's own names.
namespace velk::applets::param {

using Form = ValueForm;

// Identity and board status.
inline constexpr ParameterDefinition FG_TIMEOUT = setting("FG_TIMEOUT", sdk::FG_TIMEOUT, 1000000)
    .described("Internal framegrabber image timeout. This is independend of the runtime timeout value.");
// In the catalogue this is an unsigned 32-bit row whose minimum, maximum and step are all 0, like
// FG_APPLET_REVISION, FG_DMASTATUS and the two LUT bit counts.
inline constexpr ParameterDefinition FG_APPLET_VERSION = readOnly("FG_APPLET_VERSION", sdk::FG_APPLET_VERSION, Form::Int32)
    .described("Returns the applet version.");
inline constexpr ParameterDefinition FG_APPLET_REVISION = readOnly("FG_APPLET_REVISION", sdk::FG_APPLET_REVISION, Form::Int32)
    .described("Returns the applet revision.");
inline constexpr ParameterDefinition FG_APPLET_ID = readOnly("FG_APPLET_ID", sdk::FG_APPLET_ID, Form::Text);
inline constexpr ParameterDefinition FG_APPLET_BUILD_TIME = readOnly("FG_APPLET_BUILD_TIME", sdk::FG_APPLET_BUILD_TIME, Form::Text);
// The catalogue row gives "*.hap" as its pattern, as the LUT files give "*.lut" and
// FG_DEBUGSAVECONFIG gives "*.wqf".
inline constexpr ParameterDefinition FG_HAP_FILE = readOnly("FG_HAP_FILE", sdk::FG_HAP_FILE, Form::Text)
    .described("The name of the Hardware-Applet (HAP) file on which this Travenne is based.");
inline constexpr ParameterDefinition FG_DMASTATUS = readOnly("FG_DMASTATUS", sdk::FG_DMASTATUS, Form::Int32);
// The catalogue row ranges 0 to 1.
inline constexpr ParameterDefinition FG_CAMSTATUS = readOnly("FG_CAMSTATUS", sdk::FG_CAMSTATUS, Form::Int32)
    .described("Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest.");
// The catalogue range 0 to 255 covers exactly the eight bits 0 to 7 that the help text lists. A
// ninth bit would need that row's maximum raised as well.
inline constexpr ParameterDefinition FG_CAMSTATUS_EXTENDED = readOnly("FG_CAMSTATUS_EXTENDED", sdk::FG_CAMSTATUS_EXTENDED, Form::Int32)
    .described("Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_TEMPERATURE = readOnly("FG_SYSTEMMONITOR_FPGA_TEMPERATURE", sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, Form::Double);
// The three voltage rows each range -1000.0 to 1000.0 V in the catalogue.
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_VCC_INT = readOnly("FG_SYSTEMMONITOR_FPGA_VCC_INT", sdk::FG_SYSTEMMONITOR_FPGA_VCC_INT, Form::Double);
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_VCC_AUX = readOnly("FG_SYSTEMMONITOR_FPGA_VCC_AUX", sdk::FG_SYSTEMMONITOR_FPGA_VCC_AUX, Form::Double);
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_VCC_BRAM = readOnly("FG_SYSTEMMONITOR_FPGA_VCC_BRAM", sdk::FG_SYSTEMMONITOR_FPGA_VCC_BRAM, Form::Double);
// The catalogue row ranges 0 to 15 lanes.
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH = readOnly("FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", sdk::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, Form::Int32);
// The catalogue row gives the unit as "GB/s" and the range as 0.0 to 1000.0.
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_CURRENT_LINK_SPEED = readOnly("FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", sdk::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, Form::Double)
    .described("Returns the current PCIe link speed in Gibibyte (2^30 byte).");
// Both Gen 2 flags, and the extension-connector flag, are shown through the yesNo table of
// SharedEnumTables.
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE = readOnly("FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", sdk::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE, Form::Int32);
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE = readOnly("FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", sdk::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE, Form::Int32);
// The catalogue row ranges 0 to 15 with the unit "byte".
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE = readOnly("FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", sdk::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, Form::Int32);
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT = readOnly("FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", sdk::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT, Form::Int32);
// Unlike the yes/no board flags above, its catalogue row uses the onOff table.
inline constexpr ParameterDefinition FG_ALTERNATIVE_BOARD_DETECTION = readOnly("FG_ALTERNATIVE_BOARD_DETECTION", sdk::FG_ALTERNATIVE_BOARD_DETECTION, Form::Int32);
// Ports A and B both use the poclState table of SharedEnumTables.
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_POCL_STATE_PORT_A = readOnly("FG_SYSTEMMONITOR_POCL_STATE_PORT_A", sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_A, Form::Int32)
    .described("Power over Camera Link state for port A.");
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_POCL_STATE_PORT_B = readOnly("FG_SYSTEMMONITOR_POCL_STATE_PORT_B", sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_B, Form::Int32)
    .described("Power over Camera Link state for port B.");
// The only Int64 read-only form in this group. Its catalogue row is unsigned 64-bit, with the same
// upper bound as FG_DEBUGWRITEPIXEL.
inline constexpr ParameterDefinition FG_SYSTEMMONITOR_FPGA_DNA = readOnly("FG_SYSTEMMONITOR_FPGA_DNA", sdk::FG_SYSTEMMONITOR_FPGA_DNA, Form::Int64);

// Answered by the frame-grabber library, or by the applet information.
inline constexpr ParameterDefinition FG_TRANSFER_LEN = readOnly("FG_TRANSFER_LEN", sdk::FG_TRANSFER_LEN, Form::Forwarded).described("");
// The only row of this group with the ProcessCount form; the others are Forwarded. The shared
// catalogue rows list none of the group.
inline constexpr ParameterDefinition FG_NR_OF_PROCESSES = readOnly("FG_NR_OF_PROCESSES", sdk::FG_NR_OF_PROCESSES, Form::ProcessCount).described("");
inline constexpr ParameterDefinition FG_NR_OF_DMAS = readOnly("FG_NR_OF_DMAS", sdk::FG_NR_OF_DMAS, Form::Forwarded).described("");
inline constexpr ParameterDefinition FG_NR_OF_CAMS = readOnly("FG_NR_OF_CAMS", sdk::FG_NR_OF_CAMS, Form::Forwarded).described("");
inline constexpr ParameterDefinition FG_DMA_PORT = readOnly("FG_DMA_PORT", sdk::FG_DMA_PORT, Form::Forwarded).described("");
inline constexpr ParameterDefinition FG_CAM_PORT = readOnly("FG_CAM_PORT", sdk::FG_CAM_PORT, Form::Forwarded).described("");
inline constexpr ParameterDefinition FG_APC_STOP_TIMEOUT = readOnly("FG_APC_STOP_TIMEOUT", sdk::FG_APC_STOP_TIMEOUT, Form::Forwarded).described("");

// The Camera Link port.
inline constexpr ParameterDefinition FG_CAMERA_LINK_CAMTYPE = setting("FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, 108);  // FG_CL_DUALTAP_8_BIT
// The catalogue shows it as "Use DVAL" under the "Camera Link" category, through the yesNo table
// of CameraEnumTables.
inline constexpr ParameterDefinition FG_USEDVAL = setting("FG_USEDVAL", sdk::FG_USEDVAL, 1);  // FG_YES
// Writable rather than a setting. The catalogue row takes 0 to 1 in steps of 1.
inline constexpr ParameterDefinition FG_CAMERA_LINK_CORE_RESET = writable("FG_CAMERA_LINK_CORE_RESET", sdk::FG_CAMERA_LINK_CORE_RESET, 0);
// cameraTreeRows adds this single clock row only when CameraShape.pixelClocks is
// PixelClocks::Port. Every other shape gets the X and Y rows in its place. Each clock row ranges 0
// to 85 MHz.
inline constexpr ParameterDefinition FG_CAMERA_LINK_PIXEL_CLOCK = readOnly("FG_CAMERA_LINK_PIXEL_CLOCK", sdk::FG_CAMERA_LINK_PIXEL_CLOCK, Form::Int32);
// The clocks of a port that measures one per Camera Link chip.
inline constexpr ParameterDefinition FG_CAMERA_LINK_PIXEL_CLOCK_X =
    readOnly("FG_CAMERA_LINK_PIXEL_CLOCK_X", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X, Form::Int32)
        .described("Returns the currently measured pixel clock for Camera Link chip X.");
// Y is added together with X for every shape other than PixelClocks::Port.
inline constexpr ParameterDefinition FG_CAMERA_LINK_PIXEL_CLOCK_Y =
    readOnly("FG_CAMERA_LINK_PIXEL_CLOCK_Y", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y, Form::Int32)
        .described("Returns the currently measured pixel clock for Camera Link chip Y.");
// Z is added only for PixelClocks::ChipsXYZ. That shape with a sensor height fills all 17 places
// of the list in cameraTreeRows (1+3+3 Camera Link, 1+3 Tap Geometry, 1+4 ROI). Port without a
// sensor height gives 14.
inline constexpr ParameterDefinition FG_CAMERA_LINK_PIXEL_CLOCK_Z =
    readOnly("FG_CAMERA_LINK_PIXEL_CLOCK_Z", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z, Form::Int32)
        .described("Returns the currently measured pixel clock for Camera Link chip Z.");

// The debug interface.
inline constexpr ParameterDefinition FG_DEBUGSOURCE = writable("FG_DEBUGSOURCE", sdk::FG_DEBUGSOURCE, 0).withKey(key::kSavedOnly)
    .described("Debug-Interface, Internal Use ONLY.");
// A read-only text row. The catalogue puts it directly under "Debug", beside FG_DEBUGSOURCE, not
// under Input or Output.
inline constexpr ParameterDefinition FG_DEBUGSOURCENAME = readOnly("FG_DEBUGSOURCENAME", sdk::FG_DEBUGSOURCENAME, Form::Text)
    .described("Debug-Interface, Internal Use ONLY.");
// Carries key::kReported. It appears as "Debug Input Mode" through the onOff table, under "Input",
// which is position 2 of miscellaneousRows.
inline constexpr ParameterDefinition FG_DEBUGINENABLE = writable("FG_DEBUGINENABLE", sdk::FG_DEBUGINENABLE, 0).withKey(key::kReported)
    .described("Debug-Interface, Internal Use ONLY.");
// Unlike the other debug rows it is a setting, with kAppliedFromGetter passed as its fourth
// argument. The catalogue shows it as a text row.
inline constexpr ParameterDefinition FG_DEBUGFILE = setting("FG_DEBUGFILE", sdk::FG_DEBUGFILE, "", key::kAppliedFromGetter)
    .described("Debug-Interface, Internal Use ONLY.");
// Writable with a starting value of 1. The catalogue shows it through the apply table of
// SharedEnumTables.
inline constexpr ParameterDefinition FG_DEBUGINSERT = writable("FG_DEBUGINSERT", sdk::FG_DEBUGINSERT, 1)
    .described("Debug-Interface, Internal Use ONLY.");
// The only default here written with int64Start. The catalogue row is unsigned 64-bit, from 0 up
// to 144115188075855871.
inline constexpr ParameterDefinition FG_DEBUGWRITEPIXEL = writable("FG_DEBUGWRITEPIXEL", sdk::FG_DEBUGWRITEPIXEL, int64Start(0))
    .described("Debug-Interface, Internal Use ONLY.");
// Shown through the debugWriteFlag table of SharedEnumTables.
inline constexpr ParameterDefinition FG_DEBUGWRITEFLAG = writable("FG_DEBUGWRITEFLAG", sdk::FG_DEBUGWRITEFLAG, 0)
    .described("Debug-Interface, Internal Use ONLY.");
// Carries key::kReported, as FG_DEBUGINENABLE does. Its "Output" parent sits at position 9 of
// miscellaneousRows, because the six input rows fill positions 3 to 8.
inline constexpr ParameterDefinition FG_DEBUGOUTENABLE = writable("FG_DEBUGOUTENABLE", sdk::FG_DEBUGOUTENABLE, 0).withKey(key::kReported)
    .described("Debug-Interface, Internal Use ONLY.");
// The catalogue range comes from DebugOutputRange. miscellaneousRowsOf fills it from AppletShape's
// minWidth to maxLine, for example 8 to 16384.
inline constexpr ParameterDefinition FG_DEBUGOUTXPOS = readOnly("FG_DEBUGOUTXPOS", sdk::FG_DEBUGOUTXPOS, Form::Int32)
    .described("Debug-Interface, Internal Use ONLY.");
// The y range comes from AppletShape's minLines to maxLines, through miscellaneousRowsOf.
inline constexpr ParameterDefinition FG_DEBUGOUTYPOS = readOnly("FG_DEBUGOUTYPOS", sdk::FG_DEBUGOUTYPOS, Form::Int32)
    .described("Debug-Interface, Internal Use ONLY.");
// The catalogue range is 0 to 4294967295, the whole unsigned 32-bit span.
inline constexpr ParameterDefinition FG_DEBUGOUTPIXEL = readOnly("FG_DEBUGOUTPIXEL", sdk::FG_DEBUGOUTPIXEL, Form::Int32)
    .described("Debug-Interface, Internal Use ONLY.");
// Shown through the yesNo table with access 1, the value every read-only row in the catalogue
// gets. The writable debug rows get 7.
inline constexpr ParameterDefinition FG_DEBUGREADY = readOnly("FG_DEBUGREADY", sdk::FG_DEBUGREADY, Form::Int32)
    .described("Debug-Interface, Internal Use ONLY.");
// The catalogue text row offers "*.wqf" as its pattern.
inline constexpr ParameterDefinition FG_DEBUGSAVECONFIG = writable("FG_DEBUGSAVECONFIG", sdk::FG_DEBUGSAVECONFIG, "")
    .described("Debug-Interface, Internal Use ONLY.");

// Sensor, region of interest and image buffer.
inline constexpr ParameterDefinition FG_SENSORWIDTH = setting("FG_SENSORWIDTH", sdk::FG_SENSORWIDTH, 1024)
    .described("Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left");
// Shown under "Tap Geometry" through the vantagePoints table of CameraEnumTables.
inline constexpr ParameterDefinition FG_VANTAGEPOINT = setting("FG_VANTAGEPOINT", sdk::FG_VANTAGEPOINT, 0);  // FG_VANTAGEPOINT_TOP_LEFT
// The catalogue row ranges minWidth to maxWidth in steps of widthStep. Its default 1024 lies
// inside CameraImageLimits' default range of 8 to 16384.
inline constexpr ParameterDefinition FG_WIDTH = setting("FG_WIDTH", sdk::FG_WIDTH, 1024);
// Ranges minHeight to maxHeight. CameraImageLimits gives no default for minHeight, so each applet
// supplies it.
inline constexpr ParameterDefinition FG_HEIGHT = setting("FG_HEIGHT", sdk::FG_HEIGHT, 1024);
// The range runs 0 to maxWidth minus minWidth, in steps of widthStep. With the defaults that is 0
// to 16376.
inline constexpr ParameterDefinition FG_XOFFSET = setting("FG_XOFFSET", sdk::FG_XOFFSET, 0);
// The range runs 0 to maxHeight minus minHeight. With maxHeight 65535 and minHeight 1 that is 0 to
// 65534.
inline constexpr ParameterDefinition FG_YOFFSET = setting("FG_YOFFSET", sdk::FG_YOFFSET, 0);
// Listed under "Overflow" in imageSelectorRows, ranging 0 to 100 %.
inline constexpr ParameterDefinition FG_FILLLEVEL = readOnly("FG_FILLLEVEL", sdk::FG_FILLLEVEL, Form::Int32);
// The catalogue row ranges 0 to 1.
inline constexpr ParameterDefinition FG_OVERFLOW = readOnly("FG_OVERFLOW", sdk::FG_OVERFLOW, Form::Int32);

// Output format.
inline constexpr ParameterDefinition FG_BITALIGNMENT = setting("FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, 1);  // FG_LEFT_ALIGNED
// The catalogue lists it in every image path, ranging 0 to 128 bit, whether or not the alignment
// rows are present.
inline constexpr ParameterDefinition FG_PIXELDEPTH = readOnly("FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, Form::Int32);
// This row and FG_BITALIGNMENT are listed only when ImagePathShape.alignment is set.
// imagePathRowsOf takes that flag from AppletShape.outputStage. The shift ranges 0 to 15 bit.
inline constexpr ParameterDefinition FG_CUSTOM_BIT_SHIFT_RIGHT = setting("FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0)
    .described("Define a custom right bit shift. Set FG_BITALIGNEMENT to custom.");

// The camera simulator.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_ENABLE = setting("FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, 0);  // FG_CAMPORT
// The catalogue row ranges 1 to 65536 pixel.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_WIDTH = writable("FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1024).withKey(key::kRestoredFromGetter)  // the effective width
    .described("Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.");
// The select mode is FG_CAMERASIMULATOR_SELECT_MODE, the catalogue's "Speed Mode" row. The gap
// ranges 0 to 65536.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_LINE_GAP = writable("FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0).withKey(key::kRestoredFromGetter)  // 0 when the select mode is not 0, else the line gap
    .described("Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.");
// Keyed kRestored, not kRestoredFromGetter like the width and the two gaps. The catalogue row
// ranges 1 to 65536.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_HEIGHT = writable("FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1024).withKey(key::kRestored);
// The catalogue row ranges 0 to 65536 pixel.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_FRAME_GAP = writable("FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0).withKey(key::kRestoredFromGetter);  // 0 when the select mode is 2, else the frame gap
// Shown through the patterns table of ImagePathEnumTables.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_PATTERN = setting("FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, 3);  // FG_DIAGONAL
// The catalogue row ranges 0 to 255, with the unit "pixel value".
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_PATTERN_OFFSET = setting("FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0);
// Shown through the onOff table.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_ROLL = setting("FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, 1);  // FG_ON
// The catalogue row ranges 0.0 to 4000.0 MHz with a step of 0x1p-52, as the other double rows of
// the image path do.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_PIXEL_FREQUENCY = writable("FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0).withKey(key::kRestoredComputed);  // pixel-frequency computation, given the select mode
// The catalogue row ranges 0.1 to 10000000.0 Hz, so the default 10240.0 lies within it.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_LINERATE = writable("FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 10240.0).withKey(key::kRestoredComputed);  // line-rate computation, given the select mode
// Same range as the line rate. The default 10.0 lies within it.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_FRAMERATE = writable("FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0).withKey(key::kRestoredComputed);  // frame-rate computation, given the select mode
// Shown through the simulatorTriggerModes table.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_TRIGGER_MODE = setting("FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, 0);  // SIMULATION_FREE_RUN
// Ranges minimumSimulatorParts to 2000. imagePathRowsOf passes 1 unless the applet gives another
// minimum.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_ACTIVE = readOnly("FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, Form::Int32).withKey(key::kReported);
// Same range as the active parts.
inline constexpr ParameterDefinition FG_CAMERASIMULATOR_PASSIVE = readOnly("FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, Form::Int32).withKey(key::kReported);

// The image selector.
inline constexpr ParameterDefinition FG_IMG_SELECT_PERIOD = setting("FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1)
    .described("Select the length of an image sequence. Only a single image of the sequence is grabbed.");
// The catalogue range is 0 to 255, while the select period ranges 1 to 256.
inline constexpr ParameterDefinition FG_IMG_SELECT = setting("FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0);

// The lookup table and its processing.
inline constexpr ParameterDefinition FG_LUT_TYPE = setting("FG_LUT_TYPE", sdk::FG_LUT_TYPE, 3)  // LUT_TYPE_PROCESSING
    .described("Enables the LUT to be load with custom values or use the applet's processor.");
// Shown under the "Applet Properties" subcategory of "Lookup Table", through the
// lutImplementations table.
inline constexpr ParameterDefinition FG_LUT_IMPLEMENTATION_TYPE = readOnly("FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, Form::Int32);
// Both bit counts have minimum, maximum and step all 0 in the catalogue.
inline constexpr ParameterDefinition FG_LUT_IN_BITS = readOnly("FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, Form::Int32);
inline constexpr ParameterDefinition FG_LUT_OUT_BITS = readOnly("FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, Form::Int32);
// Keyed kRestored. The catalogue text row offers "*.lut" as its pattern.
inline constexpr ParameterDefinition FG_LUT_CUSTOM_FILE = writable("FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "").withKey(key::kRestored);
// Offers the same "*.lut" pattern as the load file, but carries no key.
inline constexpr ParameterDefinition FG_LUT_SAVE_FILE = writable("FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "");
// Listed under "Processing", ranging -1.0 to 1.0.
inline constexpr ParameterDefinition FG_PROCESSING_OFFSET = writable("FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, 0.0).withKey(key::kRestored)
    .described("Offset correction value. Available when LUT functionality is enabled.");
// The upper bound is the number of LUT entries. For example, lutEntries 4096 lets the gain reach
// 4096.0.
inline constexpr ParameterDefinition FG_PROCESSING_GAIN = writable("FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 1.0).withKey(key::kRestored)
    .described("Gain correction value. Available when LUT functionality is enabled.");
// The catalogue row ranges -1000.0 to 1000.0.
inline constexpr ParameterDefinition FG_PROCESSING_GAMMA = writable("FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, 1.0).withKey(key::kRestored)
    .described("Gamma correction value. Available when LUT functionality is enabled.");
// Shown through the onOff table.
inline constexpr ParameterDefinition FG_PROCESSING_INVERT = writable("FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, 0).withKey(key::kRestored);

// The software trigger.
inline constexpr ParameterDefinition FG_SENDSOFTWARETRIGGER = writable("FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, 1);

// The help text of an SDK name, answered by the dispatch and kept out of the registry.
inline constexpr ParameterDefinition FG_PARAM_DESCR = readOnly("FG_PARAM_DESCR", sdk::FG_PARAM_DESCR, Form::Description);

}  // namespace velk::applets::param
// NOLINTEND(readability-identifier-naming)
