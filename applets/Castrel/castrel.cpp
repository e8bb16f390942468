// Castrel: the constants of its handler families, each family of
// applets/common bound to Castrel's process layout, and the library's entry,
// whose instances are AppletBase over Castrel's tables with those handlers.
#include "castrel.h"

#include <cstddef>
#include <cstdint>

#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "castrel_tables.h"
#include "castrel_tree.h"
#include "debug_interface.h"
#include "image_trigger.h"
#include "io_mapping.h"
#include "line_geometry.h"
#include "line_trigger.h"
#include "lookup_table.h"

namespace velk::castrel {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

constexpr const applets::EnumTable* table(std::size_t position) { return &kCastrelEnumTables[position]; }

// Castrel's camera port, image selector, camera status and output format.
// The gray formats of the output stage and their pixel widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {21, 10}, {22, 12}, {1, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kCastrelEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 16,
    // Each camera's converters are switched on its own DMA index.
    .trashOnDmaZero = false,
    .pixelDepth = 16,
    // Each camera's image buffer has one memory.
    .twoBufferMemories = false,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Castrel's gray lookup table: per camera process one table of 4096 entries
// mapping 12-bit pixels to 16-bit values, and a switch that puts it into the
// pixel path.
constexpr applets::LookupTableConstants kLookupTable{
    .layout = applets::LutLayout::Gray,
    .inBits = 12,
    .outBits = 16,
    .types = &kCastrelEnumTables[enum_table::kLUTType],
    .onOff = &kCastrelEnumTables[enum_table::kOnOff],
    .switchable = true,
};
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Castrel's camera simulator: three pixels per 8 ns tick (375 MHz at most).
constexpr applets::CameraSimulatorConstants kSimulator{
    .sources = &kCastrelEnumTables[enum_table::kImageSource],
    .patterns = &kCastrelEnumTables[enum_table::kSimulatorPattern],
    .rolls = &kCastrelEnumTables[enum_table::kOnOff],
    .speedModes = &kCastrelEnumTables[enum_table::kSimulatorSpeedMode],
    .triggerModes = &kCastrelEnumTables[enum_table::kSimulatorTriggerMode],
    .pixelsPerClock = 3,
};

using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Castrel's debug and inject interface.
constexpr applets::DebugInterfaceConstants kDebug{
    .onOff = &kCastrelEnumTables[enum_table::kOnOff],
    .apply = &kCastrelEnumTables[enum_table::kApply],
    .writeFlags = &kCastrelEnumTables[enum_table::kDebugWriteFlag],
    // Castrel inserts only at a source whose operation mode it can read.
    .insertCheck = applets::DebugChoiceCheck::OperationModeReadable,
};
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Castrel's camera type, tap geometry and region of interest.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 16, .granularity = 4},
    .geometries = applets::kLineTapGeometries,
    .vantagePoints = &kCastrelEnumTables[enum_table::kVantagePoint],
    .limits = {.maxLine = 49140,
               .maxHeight = 0x1000000,
               .minSensorWidth = 8,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 4},
    .window = &applets::kImageWindowOf<kLayout>,
};
using Geometry = applets::LineGeometryBinding<kLayout, kGeometry>;

// Castrel's image trigger, flash and software trigger: its enumerations and
// limits, bound for both cameras.

// The general-purpose and front inputs and the software trigger, last in
// the table; gate and flash delays count 16-bit lines.
constexpr applets::ImageTriggerConstants kImageTrigger{
    .onOff = table(enum_table::kOnOff),
    .sources = table(enum_table::kImageTriggerSource),
    .inputPolarities = table(enum_table::kTriggerInputPolarity),
    .outputPolarities = table(enum_table::kOutputPolarity),
    .apply = table(enum_table::kApply),
    .debouncing = {0.008, 30.0},
    .maxGateDelay = 65535,
    .maxFlashDelay = 65535,
};
using ImageTrigger = applets::ImageTriggerBinding<kLayout, kImageTrigger>;

// Castrel's line trigger, ExSync and shaft encoder: its enumerations and
// limits, bound for both cameras.

// Times in steps of 0.008 us: the period up to 2^18 - 1 steps, exposure up to
// 2^17 - 1; the shared prescale counts 24 ns (125 steps in 3 us). The
// compensation counter has 20 bits.
constexpr applets::LineTriggerConstants kLineTrigger{
    .onOff = table(enum_table::kOnOff),
    .outputPolarities = table(enum_table::kOutputPolarity),
    .inputSources = table(enum_table::kTriggerInputSource),
    .inputPolarities = table(enum_table::kTriggerInputPolarity),
    .encoderFilters = table(enum_table::kShaftEncoderFilter),
    .leadingSignals = table(enum_table::kLeadingSignal),
    .period = {0.512, 2097.144},
    .exposure = {0.512, 1048.568},
    .minimumDelay = 0.0,
    .debouncing = {0.008, 30.0},
    .prescaleSteps = 125.0,
    .prescaleMicroseconds = 3.0,
    .maxDownscale = 255,
    .maxCompensationCount = 0xFFFFF,
};
using LineTrigger = applets::LineTriggerBinding<kLayout, kLineTrigger>;

// Castrel's output mapping, signal analyzers and custom signal events: the
// enumerations of its tree, bound for its two cameras.

constexpr applets::IoMappingConstants kIoMapping{
    .outputSources = table(enum_table::kOutputSignalSource),
    .observerSources = table(enum_table::kEventAndAnalyzerSource),
    .polarities = table(enum_table::kOutputPolarity),
    .legacyCcCodes = table(enum_table::kLegacyCCSelect),
    .apply = table(enum_table::kApply),
};
using IoMapping = applets::IoMappingBinding<kLayout, kIoMapping>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
constexpr applets::HandlerSet kHandlerSets[] = {
    Identity::kBindings, CameraPort::kBindings, LookupTable::kBindings, Simulator::kBindings, Debug::kBindings, Geometry::kBindings, ImageTrigger::kBindings, LineTrigger::kBindings, IoMapping::kBindings,
};
static_assert(applets::handlersFitRows(Parameters::kParameters, kHandlerSets, true));
static_assert(applets::lutShadowFits(LookupTable::kConfig, Parameters::kShadowFields), "a LUT shadow of another size than its table");
constexpr applets::AppletHandlers kHandlers{kHandlerSets, nullptr, &Simulator::configValue};

constexpr framework::AppletDefinition kDefinition{
    .name = "Castrel",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kCqParameterCount,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&castrelTables, kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::castrel

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::castrel::kDefinition; }
