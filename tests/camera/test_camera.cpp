// A second test applet, built on the shared applet machinery: a two-camera
// design described by its tables alone. What it adds of its own is one
// default step that writes each CQ slot's number (from 1) to the id bound in
// that slot, so that tests see the bound ids, in slot order, in the write log.
#include "engine/applet_base.h"

namespace velk::testcamera {

namespace {

using applets::AppletTables;
using applets::EventBindingStep;
using applets::EventRow;
using applets::EventRowRange;
using applets::PortProcess;
using applets::SdkParameterRow;
using framework::AppletDefinition;
using framework::FgCqWrapperImpl;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

// FG_PARAM_DESCR (24114) is answered by the dispatchers and stays out of the registry.
constexpr SdkParameterRow kSdkParameters[] = {
    {"FG_TIMEOUT", 600, "Internal framegrabber image timeout."},
    {"FG_WIDTH", 100, "Width of the image."},
    {"FG_HEIGHT", 200, "Height of the image."},
    {"FG_NR_OF_DMAS", 3050, ""},
    {"FG_CAMSTATUS", 2000, "Returns the status of the camera."},
};

constexpr EventRow kEventRows[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process0_FrameStart"},
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Trigger_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Trigger_NotPin0"},  // not in the design
    {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process1_FrameStart"},  // not in the design
};

// Camera 0 binds rows 0 to 3; camera 1 its own rows around the shared
// trigger rows 2 and 3, which are thus bound twice.
constexpr EventRowRange kCamera0Rows[] = {{0, 3}};
constexpr EventRowRange kCamera1Rows[] = {{4, 4}, {2, 3}, {5, 5}};
constexpr EventBindingStep kEventBinding[] = {
    applets::designEventPass(),
    applets::rowPass(kCamera0Rows),
    applets::designEventPass(),
    applets::rowPass(kCamera1Rows),
};

constexpr const char* kCqParameterNames[] = {
    "Device1_Process0_Format_Width",
    "Device1_Process1_Format_Width",
    "Device1_Process0_Format_Missing",  // not in the design
    "Device1_Process0_Format_Height",
};

// A small catalogue for the generic tree builder: a nested category, one
// node of each kind the catalogues use, and an enumeration whose table
// differs between the processes.
constexpr applets::EnumTableRow kStatusRows[] = {{"Off", 0, "STATUS_OFF"}, {"On", 1, "STATUS_ON"}};
constexpr applets::EnumTableRow kStatusWithSyncRows[] = {
    {"Off", 0, "STATUS_OFF"}, {"On", 1, "STATUS_ON"}, {"Synchronized", 3, "STATUS_SYNC"}};
constexpr applets::EnumTable kEnumTables[] = {kStatusRows, kStatusWithSyncRows};

constexpr applets::InfoTreeRow kInfoTree[] = {
    applets::categoryRow(-1, "Image"),  // 0
    applets::categoryRow(0, "Size"),    // 1
    applets::uint32Row(1, "Width", "FG_WIDTH", 100, 8, 4294967295u, 4, 3, 2, "pixel"),
    applets::doubleRow(1, "Height", "FG_HEIGHT", 200, 0.5, 1.5, 0x1p-52, 7, 1, "\xB5" "s"),
    applets::onProcess(0, applets::enumRow(0, "Status", "FG_CAMSTATUS", 2000, 0, 1, 1, "")),
    applets::onProcess(1, applets::enumRow(0, "Status", "FG_CAMSTATUS", 2000, 1, 1, 1, "")),
    applets::categoryRow(-1, "Miscellaneous"),  // 6
    applets::textRow(6, "Timeout", "FG_TIMEOUT", 600, "*.txt", 7, 1, ""),
    applets::uint64Row(6, "Lanes", "FG_NR_OF_DMAS", 3050, 0, (std::uint64_t{1} << 57) - 1, 1, 1, 2, ""),
    applets::arrayRow(6, "Values", "FG_TRANSFER_LEN", 5210, 16, 0, 255, 1, 7, 1, ""),
};
static_assert(applets::infoTreeIsConsistent(kInfoTree, std::size(kEnumTables)));

constexpr AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = kSdkParameters,
    .eventRows = kEventRows,
    .eventBinding = kEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kEnumTables,
    .infoTree = kInfoTree,
};
static_assert(applets::registryTablesAreConsistent(kTables));

class TestCamera final : public applets::AppletBase {
public:
    explicit TestCamera(const AppletDefinition& definition) : AppletBase(definition, kTables) {}

    void applyDefaults() override {
        for (std::size_t slot = 0; slot < cqParameterIds.size(); ++slot) {
            const auto value = static_cast<std::uint32_t>(slot + 1);
            librarySetParameterWithType(cqParameterIds[slot], &value, 0, FG_VALUE_TYPE_UINT32);
        }
    }
};

FgCqWrapperImpl* create(const AppletDefinition& definition) { return new TestCamera(definition); }

const AppletDefinition kDefinition{
    .name = "TestCamera",
    .vendorName = "Norvanta GmbH",
    .version = "1.0",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = std::size(kCqParameterNames),
    .shadowFields = {},
    .create = &create,
    .info = nullptr,
};

}  // namespace

}  // namespace velk::testcamera

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    return velk::testcamera::kDefinition;
}
