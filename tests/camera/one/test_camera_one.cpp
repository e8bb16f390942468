// A one-camera test applet: the shared handler families bound through the
// same templates as the two-camera applets, over a layout of one camera
// (process 0, port 0; the board would be process 1), with constants of its
// own: the camera port with a gray output stage of 8 and 10 bits, a camera
// simulator of two pixels per clock, one gray lookup table of 1024 entries
// of 10 bits without a switch, the debug interface and the identity and
// board status. The rest is its tables.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/applet_base.h"
#include "engine/applet_info.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "image_path/board_status.h"
#include "image_path/camera_port.h"
#include "image_path/camera_simulator.h"
#include "image_path/debug_interface.h"
#include "image_path/lookup_table.h"

namespace velk::testcamera::one {

namespace {

// The families, their table rows and the row makers.
using namespace applets;
using framework::ShadowField;
using framework::ShadowType;
using Form = ValueForm;
using Source = ConfigSource;

// CQ parameter names, all of process 0, since the layout has a single camera. kLayout and kTables
// both take this array, and the definition's CQ parameter count is its length, so a name added
// here is counted there without further edits.
constexpr const char* kCqNames[] = {
    "Device1_Process0_Camera_DvalMode",
    "Device1_Process0_Camera_CameraLinkCoreReset",
    "Device1_Process0_Camera_PixelClock",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process0_Overflow_OverflowOccurred",
    "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel",
    "Device1_Process0_CameraSimulator_Enable_SelectSource",
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process0_CameraSimulator_Y_Divisor",
    "Device1_Process0_CameraSimulator_Offset_Value",
    "Device1_Process0_CameraSimulator_Frame_Divisor",
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process0_CameraSimulator_Size_ImageWidth",
    "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight",
    "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    "Device1_Process0_AppletProperties_AppletUid",
    "Device1_Process0_AppletProperties_BuildTime",
    "Device1_Process0_BoardStatus_FpgaTemperature",
    "Device1_Process0_BoardStatus_FpgaVccInt",
    "Device1_Process0_BoardStatus_FpgaVccAux",
    "Device1_Process0_BoardStatus_FpgaVccBram",
    "Device1_Process0_BoardStatus_PcieCurrentLinkWidth",
    "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed",
    "Device1_Process0_BoardStatus_PcieLinkGen2Capable",
    "Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable",
    "Device1_Process0_BoardStatus_PcieTrainedPayloadSize",
    "Device1_Process0_BoardStatus_ExtensionConnectorPresent",
    "Device1_Process0_BoardStatus_AlternativeBoardDetection",
    "Device1_Process0_BoardStatus_PoCLStatePortA",
    "Device1_Process0_BoardStatus_PoCLStatePortB",
    "Device1_Process0_BoardStatus_FpgaDNA",
};

// The 1 is the camera count: kInfo reports it as the process count, and every family binding below
// is instantiated over this layout.
constexpr ProcessLayout kLayout{kCqNames, 1};

// ---- enumerations ---------------------------------------------------------------

namespace enum_table {
// Positions into kEnumTables, in the same order; tree enum rows and the constants structs name a
// table by its position, so a new table needs a position here at the same place it takes in
// kEnumTables.
enum : std::uint16_t {
    kYesNo,
    kOutputFormat,
    kBitAlignment,
    kOnOff,
    kApply,
    kDebugWriteFlag,
    kImageSource,
    kSimulatorPattern,
    kSimulatorSpeedMode,
    kSimulatorTriggerMode,
    kLutType,
    // Not a table: it counts the positions above so the static_assert after kEnumTables can
    // compare them.
    kCount
};
}  // namespace enum_table

// Each row gives a label, the value the parameter holds and the constant's name. Rows keep their
// own order, here 1 before 0, and the tree lists entries in that order, not by value.
constexpr EnumTableRow kYesNoRows[] = {{"Yes", 1, "FG_YES"}, {"No", 0, "FG_NO"}};
// The fourth field is each format's bit count, 8 and 10; the defaults start on 21, Gray 10bit.
constexpr EnumTableRow kOutputFormatRows[] = {{"Gray 8bit", 3, "FG_GRAY", 8}, {"Gray 10bit", 21, "FG_GRAY10", 10}};
// The default alignment 1 is the first row, left aligned; FG_CUSTOM_BIT_SHIFT_RIGHT has its own
// tree row ranging 0 to 15.
constexpr EnumTableRow kBitAlignmentRows[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"}, {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"}};
// Shared by the simulator's roll, the lookup table constants, the processing invert and both debug
// modes.
constexpr EnumTableRow kOnOffRows[] = {{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}};
// A single entry, so FG_DEBUGINSERT takes only Apply; its shadow starts at 1.
constexpr EnumTableRow kApplyRows[] = {{"Apply", 1, "FG_APPLY"}};
// End of line is 0, the write flag's starting value.
constexpr EnumTableRow kDebugWriteFlagRows[] = {{"EndOfLine", 0, "FG_ENDOFLINE"}, {"EndOfFrame", 1, "FG_ENDOFFRAME"}};
// Camera is 0, the starting value of FG_CAMERASIMULATOR_ENABLE.
constexpr EnumTableRow kImageSourceRows[] = {{"Camera", 0, "FG_CAMPORT"}, {"Simulator", 1, "FG_CAMERASIMULATOR"}};
// Values begin at 1, so 0 is not among them; the pattern starts at 3, Diagonal.
constexpr EnumTableRow kPatternRows[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"}, {"Vertical", 2, "FG_VERTICAL"}, {"Diagonal", 3, "FG_DIAGONAL"}};
// The speed mode starts at 1, line rate.
constexpr EnumTableRow kSpeedModeRows[] = {
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"}, {"Line Rate", 1, "FG_LINERATE"}, {"Frame Rate", 2, "FG_FRAMERATE"}};
// Values jump from 0 to 8 and 9; free run, 0, is the starting mode.
constexpr EnumTableRow kTriggerModeRows[] = {{"Free Run", 0, "SIMULATION_FREE_RUN"},
                                             {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
                                             {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"}};
// Processor, 3, comes first and is the starting type; the user file is 0.
constexpr EnumTableRow kLutTypeRows[] = {{"Processor", 3, "LUT_TYPE_PROCESSING"}, {"User file", 0, "LUT_TYPE_CUSTOM"}};

// Must follow enum_table entry for entry, since a position there is an index here.
constexpr EnumTable kEnumTables[] = {kYesNoRows,       kOutputFormatRows, kBitAlignmentRows, kOnOffRows,
                                     kApplyRows,       kDebugWriteFlagRows, kImageSourceRows, kPatternRows,
                                     kSpeedModeRows,   kTriggerModeRows,  kLutTypeRows};
// A table added without a position, or the reverse, stops the build here.
static_assert(std::size(kEnumTables) == enum_table::kCount);

// Used only in constant initializers, where an index past the array is not a constant expression
// and stops the build instead of reading past kEnumTables.
constexpr const EnumTable* table(std::uint16_t position) { return &kEnumTables[position]; }

// ---- the families -----------------------------------------------------------------

constexpr CameraPortConstants kCameraPort{
    .yesNo = table(enum_table::kYesNo),
    .formats = table(enum_table::kOutputFormat),
    .rightAlignedBits = 10,
    .trashOnDmaZero = false,
    .pixelDepth = 10,
    .bufferMemories = 1,
};
using CameraPort = CameraPortBinding<kLayout, kCameraPort>;

// Two pixels per clock; the static_assert after kPixelClockHz ties this value to the stated clock
// rate.
constexpr CameraSimulatorConstants kSimulator{
    .sources = table(enum_table::kImageSource),
    .patterns = table(enum_table::kSimulatorPattern),
    .rolls = table(enum_table::kOnOff),
    .speedModes = table(enum_table::kSimulatorSpeedMode),
    .triggerModes = table(enum_table::kSimulatorTriggerMode),
    .pixelsPerClock = 2,
};
using Simulator = CameraSimulatorBinding<kLayout, kSimulator>;

// A gray layout with 10 input and 10 output bits; kLutEntries and kLutMaximum below are derived
// from them. kParameters has no FG_LUT_ENABLE row for this table.
constexpr LookupTableConstants kLookupTable{
    .layout = LutLayout::Gray,
    .inBits = 10,
    .outBits = 10,
    .types = table(enum_table::kLutType),
    .onOff = table(enum_table::kOnOff),
};
using LookupTable = LookupTableBinding<kLayout, kLookupTable>;

// Debug::kDebug also supplies writePixelMaximum, the upper bound of the tree's Debug Write Pixel
// row.
constexpr DebugInterfaceConstants kDebug{
    .onOff = table(enum_table::kOnOff),
    .apply = table(enum_table::kApply),
    .writeFlags = table(enum_table::kDebugWriteFlag),
};
using Debug = DebugInterfaceBinding<kLayout, kDebug>;

using Identity = IdentityAndBoardStatus<kLayout, 1, 7>;

// Every family's bindings; handlersFitRows checks them against kParameters at compile time.
constexpr HandlerSet kHandlerSets[] = {
    Identity::kBindings,
    CameraPort::kBindings,
    Simulator::kBindings,
    LookupTable::kBindings,
    Debug::kBindings,
};

// The simulator's highest pixel rate: two pixels per tick of 8 ns. Stated
// exactly: 2 / 8 ns computed in double lies just below 250 MHz, and the
// limits that divide by it would lose a pixel.
constexpr double kPixelClockHz = 250000000.0;
// Guards kPixelClockHz: 2 pixels every 0.000000008 s is 250000000 Hz, and a change to either
// simulator constant stops the build instead of leaving the stated rate stale.
static_assert(Simulator::kConfig.pixelsPerClock == 2 && Simulator::kConfig.tickSeconds == 0.000000008);
// The table's entry count, used as the shadow array's length, the tree's array length and the
// upper bound of the processing gain.
constexpr std::uint32_t kLutEntries = LookupTable::kConfig.entries();
// The highest entry value, the upper bound of the tree's LUT Values row.
constexpr std::uint32_t kLutMaximum = LookupTable::kConfig.maxValue();

// ---- dispatch, configuration keys, defaults, shadow fields -------------------------

// Every SDK id the applet answers, then FG_PARAM_DESCR, which only the
// dispatch knows; the registry lists the rows before it.
constexpr ParameterRow kParameters[] = {
    {"FG_APPLET_VERSION", sdk::FG_APPLET_VERSION, Form::Int32, Access::ReadOnly},
    {"FG_APPLET_REVISION", sdk::FG_APPLET_REVISION, Form::Int32, Access::ReadOnly},
    {"FG_APPLET_ID", sdk::FG_APPLET_ID, Form::Text, Access::ReadOnly},
    {"FG_APPLET_BUILD_TIME", sdk::FG_APPLET_BUILD_TIME, Form::Text, Access::ReadOnly},
    {"FG_HAP_FILE", sdk::FG_HAP_FILE, Form::Text, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", sdk::FG_SYSTEMMONITOR_FPGA_VCC_INT, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", sdk::FG_SYSTEMMONITOR_FPGA_VCC_AUX, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", sdk::FG_SYSTEMMONITOR_FPGA_VCC_BRAM, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", sdk::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", sdk::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, Form::Double, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", sdk::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE, Form::Int32,
     Access::ReadOnly},
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", sdk::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE,
     Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", sdk::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, Form::Int32,
     Access::ReadOnly},
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", sdk::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT, Form::Int32,
     Access::ReadOnly},
    {"FG_ALTERNATIVE_BOARD_DETECTION", sdk::FG_ALTERNATIVE_BOARD_DETECTION, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_A, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_B, Form::Int32, Access::ReadOnly},
    {"FG_SYSTEMMONITOR_FPGA_DNA", sdk::FG_SYSTEMMONITOR_FPGA_DNA, Form::Int64, Access::ReadOnly},
    {"FG_NR_OF_PROCESSES", sdk::FG_NR_OF_PROCESSES, Form::ProcessCount, Access::ReadOnly},
    {"FG_TIMEOUT", sdk::FG_TIMEOUT, Form::Int32, Access::Writable},
    {"FG_DMASTATUS", sdk::FG_DMASTATUS, Form::Int32, Access::ReadOnly},
    {"FG_CAMSTATUS", sdk::FG_CAMSTATUS, Form::Int32, Access::ReadOnly},
    {"FG_CAMSTATUS_EXTENDED", sdk::FG_CAMSTATUS_EXTENDED, Form::Int32, Access::ReadOnly},
    {"FG_USEDVAL", sdk::FG_USEDVAL, Form::Int32, Access::Writable},
    {"FG_CAMERA_LINK_CORE_RESET", sdk::FG_CAMERA_LINK_CORE_RESET, Form::Int32, Access::Writable},
    {"FG_CAMERA_LINK_PIXEL_CLOCK", sdk::FG_CAMERA_LINK_PIXEL_CLOCK, Form::Int32, Access::ReadOnly},
    {"FG_FILLLEVEL", sdk::FG_FILLLEVEL, Form::Int32, Access::ReadOnly},
    {"FG_OVERFLOW", sdk::FG_OVERFLOW, Form::Int32, Access::ReadOnly},
    {"FG_FORMAT", sdk::FG_FORMAT, Form::Int32, Access::Writable},
    {"FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, Form::Int32, Access::Writable},
    {"FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, Form::Int32, Access::ReadOnly},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, Form::Int32, Access::Writable},
    {"FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, Form::Int32, Access::Writable},
    {"FG_IMG_SELECT", sdk::FG_IMG_SELECT, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, Form::Double, Access::Writable},
    {"FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, Form::Double, Access::Writable},
    {"FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, Form::Double, Access::Writable},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, Form::Int32, Access::Writable},
    {"FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, Form::Int32, Access::ReadOnly},
    {"FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, Form::Int32, Access::ReadOnly},
    {"FG_LUT_TYPE", sdk::FG_LUT_TYPE, Form::Int32, Access::Writable},
    {"FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, Form::Int32, Access::ReadOnly},
    {"FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, Form::Int32, Access::ReadOnly},
    {"FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, Form::Int32, Access::ReadOnly},
    {"FG_LUT_VALUE", sdk::FG_LUT_VALUE, Form::LutElements, Access::Writable},
    {"FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, Form::Text, Access::Writable},
    {"FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, Form::Text, Access::Writable},
    {"FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, Form::Double, Access::Writable},
    {"FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, Form::Double, Access::Writable},
    {"FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, Form::Double, Access::Writable},
    {"FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, Form::Int32, Access::Writable},
    {"FG_DEBUGSOURCE", sdk::FG_DEBUGSOURCE, Form::Int32, Access::Writable},
    {"FG_DEBUGSOURCENAME", sdk::FG_DEBUGSOURCENAME, Form::Text, Access::ReadOnly},
    {"FG_DEBUGINENABLE", sdk::FG_DEBUGINENABLE, Form::Int32, Access::Writable},
    {"FG_DEBUGFILE", sdk::FG_DEBUGFILE, Form::Text, Access::Writable},
    {"FG_DEBUGINSERT", sdk::FG_DEBUGINSERT, Form::Int32, Access::Writable},
    {"FG_DEBUGWRITEPIXEL", sdk::FG_DEBUGWRITEPIXEL, Form::Int64, Access::Writable},
    {"FG_DEBUGWRITEFLAG", sdk::FG_DEBUGWRITEFLAG, Form::Int32, Access::Writable},
    {"FG_DEBUGOUTENABLE", sdk::FG_DEBUGOUTENABLE, Form::Int32, Access::Writable},
    {"FG_DEBUGOUTXPOS", sdk::FG_DEBUGOUTXPOS, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGOUTYPOS", sdk::FG_DEBUGOUTYPOS, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGOUTPIXEL", sdk::FG_DEBUGOUTPIXEL, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGREADY", sdk::FG_DEBUGREADY, Form::Int32, Access::ReadOnly},
    {"FG_DEBUGSAVECONFIG", sdk::FG_DEBUGSAVECONFIG, Form::Text, Access::Writable},
    {"FG_PARAM_DESCR", sdk::FG_PARAM_DESCR, Form::Description, Access::ReadOnly},
};

// The registry: the dispatch's rows but the last, without help texts.
constexpr auto kSdkParameters = [] {
    // One row fewer than kParameters: the copy drops the last row by position, so FG_PARAM_DESCR
    // must stay last or another parameter would vanish from the registry.
    std::array<SdkParameterRow, std::size(kParameters) - 1> rows{};
    // Names and ids keep the dispatch's order; every help text is empty.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {kParameters[i].name, kParameters[i].id, ""};
    return rows;
}();

// The keys of the port section, in file order.
constexpr ConfigKeyRow kConfigKeys[] = {
    {"FG_TIMEOUT", sdk::FG_TIMEOUT, Form::Int32, Source::Stored, true, true},
    {"FG_USEDVAL", sdk::FG_USEDVAL, Form::Int32, Source::Stored, true, true},
    {"FG_DEBUGSOURCE", sdk::FG_DEBUGSOURCE, Form::Int32, Source::Stored, false, false},
    {"FG_DEBUGINENABLE", sdk::FG_DEBUGINENABLE, Form::Int32, Source::Getter, false, false},
    {"FG_DEBUGFILE", sdk::FG_DEBUGFILE, Form::Text, Source::Getter, true, true},
    {"FG_DEBUGOUTENABLE", sdk::FG_DEBUGOUTENABLE, Form::Int32, Source::Getter, false, false},
    {"FG_FORMAT", sdk::FG_FORMAT, Form::Int32, Source::Stored, true, true},
    {"FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, Form::Int32, Source::Stored, true, true},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, Form::Int32, Source::Getter, true, false},
    {"FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, Form::Int32, Source::Getter, true, false},
    {"FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, Form::Int32, Source::Stored, true, false},
    {"FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, Form::Int32, Source::Getter, true, false},
    {"FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, Form::Int32, Source::Stored, true,
     true},
    {"FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, Form::Int32, Source::Stored, true, true},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, Form::Double, Source::Computed,
     true, false},
    {"FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, Form::Double, Source::Computed, true, false},
    {"FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, Form::Double, Source::Computed, true, false},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, Form::Int32, Source::Stored, true,
     true},
    {"FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, Form::Int32, Source::Stored, true, true},
    {"FG_IMG_SELECT", sdk::FG_IMG_SELECT, Form::Int32, Source::Stored, true, true},
    {"FG_LUT_TYPE", sdk::FG_LUT_TYPE, Form::Int32, Source::Stored, true, true},
    {"FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, Form::Text, Source::Stored, true, false},
    {"FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, Form::Double, Source::Stored, true, false},
    {"FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, Form::Int32, Source::Stored, true, false},
};

// Ten-bit gray output, left aligned; the simulator starts in line-rate mode,
// the table on the processing curve.
constexpr DefaultRow kDefaults[] = {
    {sdk::FG_TIMEOUT, ParameterValue::ofInt32(1000000)},
    {sdk::FG_USEDVAL, ParameterValue::ofInt32(1)},
    {sdk::FG_DEBUGFILE, ParameterValue::ofText("")},
    {sdk::FG_FORMAT, ParameterValue::ofInt32(21)},
    {sdk::FG_BITALIGNMENT, ParameterValue::ofInt32(1)},
    {sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, ParameterValue::ofInt32(0)},
    {sdk::FG_CAMERASIMULATOR_ENABLE, ParameterValue::ofInt32(0)},
    {sdk::FG_CAMERASIMULATOR_PATTERN, ParameterValue::ofInt32(3)},
    {sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, ParameterValue::ofInt32(0)},
    {sdk::FG_CAMERASIMULATOR_ROLL, ParameterValue::ofInt32(1)},
    {sdk::FG_CAMERASIMULATOR_SELECT_MODE, ParameterValue::ofInt32(1)},
    {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, ParameterValue::ofInt32(0)},
    {sdk::FG_IMG_SELECT_PERIOD, ParameterValue::ofInt32(1)},
    {sdk::FG_IMG_SELECT, ParameterValue::ofInt32(0)},
    {sdk::FG_LUT_TYPE, ParameterValue::ofInt32(3)},
};

// The stored value of each parameter, with its start: name, id and type, then as far as given an
// integer, a double, a text and an array length. The integer starts agree with kDefaults
// (FG_FORMAT 21, FG_TIMEOUT 1000000). The line rate 10240 matches 10 frames per second times 1024
// lines with no frame gap, as designStart sets. FG_LUT_VALUE holds kLutEntries entries, which
// lutShadowFits checks.
constexpr ShadowField kShadowFields[] = {
    {"FG_TIMEOUT", sdk::FG_TIMEOUT, ShadowType::Int32, 1000000},
    {"FG_USEDVAL", sdk::FG_USEDVAL, ShadowType::Int32, 1},
    {"FG_CAMERA_LINK_CORE_RESET", sdk::FG_CAMERA_LINK_CORE_RESET, ShadowType::Int32, 0},
    {"FG_FORMAT", sdk::FG_FORMAT, ShadowType::Int32, 21},
    {"FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, ShadowType::Int32, 1},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, ShadowType::Int32, 0},
    {"FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, ShadowType::Int32, 1},
    {"FG_IMG_SELECT", sdk::FG_IMG_SELECT, ShadowType::Int32, 0},
    {"FG_DEBUGSOURCE", sdk::FG_DEBUGSOURCE, ShadowType::Int32, 0},
    {"FG_DEBUGINENABLE", sdk::FG_DEBUGINENABLE, ShadowType::Int32, 0},
    {"FG_DEBUGFILE", sdk::FG_DEBUGFILE, ShadowType::Text},
    {"FG_DEBUGINSERT", sdk::FG_DEBUGINSERT, ShadowType::Int32, 1},
    {"FG_DEBUGWRITEPIXEL", sdk::FG_DEBUGWRITEPIXEL, ShadowType::Int64, 0},
    {"FG_DEBUGWRITEFLAG", sdk::FG_DEBUGWRITEFLAG, ShadowType::Int32, 0},
    {"FG_DEBUGOUTENABLE", sdk::FG_DEBUGOUTENABLE, ShadowType::Int32, 0},
    {"FG_DEBUGSAVECONFIG", sdk::FG_DEBUGSAVECONFIG, ShadowType::Text},
    {"FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, ShadowType::Int32, 1024},
    {"FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, ShadowType::Int32, 1024},
    {"FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, ShadowType::Int32, 3},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, ShadowType::Int32, 0},
    {"FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, ShadowType::Int32, 1},
    {"FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, ShadowType::Int32, 1},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, ShadowType::Double, 0, 40.0},
    {"FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, ShadowType::Double, 0, 10240.0},
    {"FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, ShadowType::Double, 0, 10.0},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, ShadowType::Int32, 0},
    {"FG_LUT_TYPE", sdk::FG_LUT_TYPE, ShadowType::Int32, 3},
    {"FG_LUT_VALUE", sdk::FG_LUT_VALUE, ShadowType::Array32, 0, 0.0, "", kLutEntries},
    {"FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, ShadowType::Text},
    {"FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, ShadowType::Text},
    {"FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, ShadowType::Double, 0, 0.0},
    {"FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, ShadowType::Double, 0, 1.0},
    {"FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, ShadowType::Double, 0, 1.0},
    {"FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, ShadowType::Int32, 0},
};

// ---- the parameter-info tree ---------------------------------------------------

constexpr double kFine = 0x1p-52;

// Rows name their parent by position, and the trailing comments give each category's position, so
// a row inserted before a category shifts it and every later parent number must follow;
// infoTreeIsConsistent checks the tree when it compiles. Read-only parameters carry 1 where
// writable ones carry 7, double rows step by kFine (2^-52), gain is bounded by kLutEntries, and
// the array row spans 0 to kLutMaximum.
constexpr InfoTreeRow kInfoTree[] = {
    categoryRow(-1, "Camera Simulator"),  // 0
    enumRow(0, "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, enum_table::kImageSource,
            7, 1, ""),
    uint32Row(0, "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(0, "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2,
              "pixel"),
    uint32Row(0, "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(0, "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2,
              "pixel"),
    enumRow(0, "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, enum_table::kSimulatorPattern,
            7, 1, ""),
    uint32Row(0, "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0,
              255, 1, 7, 2, "pixel value"),
    enumRow(0, "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, enum_table::kOnOff, 7, 1, ""),
    enumRow(0, "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE,
            enum_table::kSimulatorSpeedMode, 7, 1, ""),
    doubleRow(0, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0,
              4000.0, kFine, 7, 2, "MHz"),
    doubleRow(0, "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, kFine,
              7, 2, "Hz"),
    doubleRow(0, "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0,
              kFine, 7, 2, "Hz"),
    enumRow(0, "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
            enum_table::kSimulatorTriggerMode, 7, 1, ""),
    uint32Row(0, "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1,
              "pixel"),
    uint32Row(0, "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1, 1, 1,
              "pixel"),
    categoryRow(-1, "Lookup Table"),  // 16
    uint32Row(16, "LUT In Bits", "FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
    uint32Row(16, "LUT Out Bits", "FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
    enumRow(16, "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, enum_table::kLutType, 7, 1, ""),
    arrayRow(16, "LUT Values", "FG_LUT_VALUE", sdk::FG_LUT_VALUE, kLutEntries, 0, kLutMaximum, 1, 7, 1, ""),
    textRow(16, "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
    textRow(16, "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
    categoryRow(-1, "Processing"),  // 23
    doubleRow(23, "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, kFine, 7, 1, ""),
    doubleRow(23, "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, kLutEntries, kFine, 7, 1, ""),
    doubleRow(23, "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, kFine, 7, 1, ""),
    enumRow(23, "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, enum_table::kOnOff, 7, 1, ""),
    categoryRow(-1, "Miscellaneous"),  // 28
    categoryRow(28, "Debug"),          // 29
    enumRow(29, "Debug Input Mode", "FG_DEBUGINENABLE", sdk::FG_DEBUGINENABLE, enum_table::kOnOff, 7, 1, ""),
    textRow(29, "Debug File", "FG_DEBUGFILE", sdk::FG_DEBUGFILE, "", 7, 1, ""),
    enumRow(29, "Debug Insert Image", "FG_DEBUGINSERT", sdk::FG_DEBUGINSERT, enum_table::kApply, 7, 1, ""),
    uint64Row(29, "Debug Write Pixel", "FG_DEBUGWRITEPIXEL", sdk::FG_DEBUGWRITEPIXEL, 0, Debug::kDebug.writePixelMaximum,
              1, 7, 2, ""),
    enumRow(29, "Debug Write Flag", "FG_DEBUGWRITEFLAG", sdk::FG_DEBUGWRITEFLAG, enum_table::kDebugWriteFlag, 7, 1,
            ""),
    enumRow(29, "Debug Output Mode", "FG_DEBUGOUTENABLE", sdk::FG_DEBUGOUTENABLE, enum_table::kOnOff, 7, 1, ""),
    uint32Row(29, "Debug Output Pixel", "FG_DEBUGOUTPIXEL", sdk::FG_DEBUGOUTPIXEL, 0, 4294967295u, 1, 1, 2, "pixel"),
    uint32Row(29, "Debug Source", "FG_DEBUGSOURCE", sdk::FG_DEBUGSOURCE, 0, 10, 1, 7, 2, ""),
    textRow(29, "Debug Source Name", "FG_DEBUGSOURCENAME", sdk::FG_DEBUGSOURCENAME, "", 1, 1, ""),
    textRow(29, "Debug Save Config", "FG_DEBUGSAVECONFIG", sdk::FG_DEBUGSAVECONFIG, "*.wqf", 7, 1, ""),
    uint32Row(28, "Applet version", "FG_APPLET_VERSION", sdk::FG_APPLET_VERSION, 0, 0, 0, 1, 1, ""),
    textRow(28, "Applet Id", "FG_APPLET_ID", sdk::FG_APPLET_ID, "", 1, 1, ""),
    textRow(28, "HAP file", "FG_HAP_FILE", sdk::FG_HAP_FILE, "*.hap", 1, 1, ""),
    doubleRow(28, "FPGA Temperature", "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 0.0,
              1000.0, 0.0, 1, 1, "Celsius"),
    categoryRow(-1, "Camera"),  // 44
    enumRow(44, "Use DVAL", "FG_USEDVAL", sdk::FG_USEDVAL, enum_table::kYesNo, 7, 1, ""),
    enumRow(44, "Output Format", "FG_FORMAT", sdk::FG_FORMAT, enum_table::kOutputFormat, 7, 1, ""),
    enumRow(44, "Bit Alignment", "FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, enum_table::kBitAlignment, 7, 1, ""),
    uint32Row(44, "Custom Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7,
              1, "bit"),
    uint32Row(44, "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    uint32Row(44, "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
};
// The build stops if the tree fails this check against the number of enumeration tables.
static_assert(infoTreeIsConsistent(kInfoTree, std::size(kEnumTables)));

// One row, so one port, on process 0; this array's length is the port count of both kInfo and
// kDefinition.
constexpr PortProcess kProcessOfPort[] = {{0, 0}};

// Bundles every table with the simulator's start. pixelFrequencyMax is 250000000 / 1000000 = 250
// MHz exactly, because kPixelClockHz is stated exactly rather than computed from the tick.
constexpr AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = kSdkParameters,
    .cqParameterNames = kCqNames,
    .enumTables = kEnumTables,
    .infoTree = kInfoTree,
    .parameters = kParameters,
    .configKeys = kConfigKeys,
    .defaults = kDefaults,
    // The simulator starts at 1024 x 1024 pixels without gaps at 10 frames
    // per second, and offers its highest pixel rate.
    .designStart = {.camSimWidth = 1024,
                    .camSimLineGap = 0,
                    .camSimHeight = 1024,
                    .camSimFrameGap = 0,
                    .camSimPixelClockHz = kPixelClockHz,
                    .camSimRequestedRate = 10.0,
                    .bayerInit = 0,
                    .pixelFrequencyId = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                    .pixelFrequencyMax = kPixelClockHz / 1000000.0},
};
// A compile-time check of the registry tables as a whole.
static_assert(registryTablesAreConsistent(kTables));
// Checks only the parameters, configuration keys and defaults; every other member of this
// AppletTables stays at its default.
static_assert(dispatchTablesAreConsistent(
    AppletTables{.parameters = kParameters, .configKeys = kConfigKeys, .defaults = kDefaults}));
// Checks kParameters against the handler sets at compile time.
static_assert(handlersFitRows(kParameters, kHandlerSets, true));
// The FG_LUT_VALUE shadow must fit the lookup table configuration.
static_assert(lutShadowFits(LookupTable::kConfig, kShadowFields));
// Besides the handler sets, only Simulator::configValue is given; the second member is null.
constexpr AppletHandlers kHandlers{kHandlerSets, nullptr, &Simulator::configValue};

// ---- the applet ---------------------------------------------------------------------

const AppletTables& tables() { return kTables; }

// The icon's byte count is zero and its data pointer is null; the count has static storage so
// kInfo can point at it.
constexpr std::size_t kNoBytes = 0;

// constinit keeps kInfo constant-initialized, before any dynamic initialization, so info can
// answer without an instance. The process count comes from kLayout (1) and the port count from
// kProcessOfPort (1); numbers, port answers and constants are empty.
constinit const AppletInfo kInfo{
    .firstIdentifier = "5f0c7a1e-2b94-4d3e-8a61-c07e93b25d18",
    .secondIdentifier = "a4d21e6b-7c38-49f0-b5e2-1d96f80c3a47",
    .description = "Test applet for one gray area-scan camera with a camera simulator and a lookup table.",
    .boardFamily = "Travenne:Area",
    .properties = "class=test,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
    .name = "TestCamera1",
    .version = "1.0",
    .buildVersion = "1.0.0.0",
    .icon = {nullptr, &kNoBytes},
    .designImage = kEmbeddedDesign,
    .processCount = kLayout.cameras,
    .portCount = std::size(kProcessOfPort),
    .numbers = {},
    .portAnswers = {},
    .constants = ConstantNames{{}},
};

// Passes the code, both indices and both output pointers unchanged to answerInfo with kInfo; it
// touches no instance state.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2) {
    return answerInfo(kInfo, code, index, third, out1, out2);
}

// The framework's definition of this applet. Name and version match kInfo, portCount converts the
// port array's length to int, and create instantiates createApplet over tables and kHandlers.
const framework::AppletDefinition kDefinition{
    .name = "TestCamera1",
    .vendorName = "Norvanta GmbH",
    .version = "1.0",
    .loadAppletId = 0,
    .portCount = static_cast<int>(std::size(kProcessOfPort)),
    .cqParameterCount = std::size(kCqNames),
    .shadowFields = kShadowFields,
    .create = &createApplet<&tables, kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::testcamera::one

// Defined outside the anonymous namespace so the framework's declared accessor resolves; it
// returns a reference to an object of static storage, valid for the whole run.
const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    return velk::testcamera::one::kDefinition;
}
