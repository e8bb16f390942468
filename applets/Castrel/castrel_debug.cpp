// Castrel's handlers of the debug and inject interface.
#include <cstdint>

#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "debug_interface.h"
#include "design_state.h"

namespace velk::castrel {

namespace {

namespace id {
constexpr std::int32_t kDebugFile = 900000;
constexpr std::int32_t kDebugSource = 900001;
constexpr std::int32_t kDebugInEnable = 900002;
constexpr std::int32_t kDebugInsert = 900003;
constexpr std::int32_t kDebugOutEnable = 900004;
constexpr std::int32_t kDebugSourceName = 900006;
constexpr std::int32_t kDebugOutXPos = 900007;
constexpr std::int32_t kDebugOutYPos = 900008;
constexpr std::int32_t kDebugOutPixel = 900009;
constexpr std::int32_t kDebugWritePixel = 900010;
constexpr std::int32_t kDebugWriteFlag = 900011;
constexpr std::int32_t kDebugReady = 900012;
constexpr std::int32_t kDebugSaveConfig = 900013;
}  // namespace id

// A written pixel carries up to 57 bits.
constexpr applets::DebugInterface kDebug{
    {"Device1_Process0_", "Device1_Process1_"},
    "Debug_Entries",
    id::kDebugSource,
    id::kDebugOutEnable,
    id::kDebugOutPixel,
    (std::uint64_t{1} << 57) - 1,
};

// A name of a source's parameter may have at most 2047 characters. The
// family builds names whole, and the longest one a design can describe (the
// longer prefix, a path filling its field, the longest suffix) stays far
// inside that, so no name is ever cut short into another parameter's.
static_assert(sizeof "Device1_Process1_" - 1 + (applets::kDesignTextSize - 1) + sizeof "_Inject_ReadyForInjection" - 1 <=
              2047);

namespace suffix = applets::debug_suffix;
using applets::DebugChoiceCheck;
using applets::DebugSwitchBit;

constexpr applets::DebugSourceSelect kSource{&kDebug};
constexpr applets::DebugSourceName kSourceName{&kDebug};
constexpr applets::DebugSwitch kInEnable{&kDebug, id::kDebugInEnable, &kCastrelEnumTables[enum_table::kOnOff],
                                         DebugSwitchBit::Input};
constexpr applets::DebugSwitch kOutEnable{&kDebug, id::kDebugOutEnable, &kCastrelEnumTables[enum_table::kOnOff],
                                          DebugSwitchBit::Output};
// Castrel inserts only at a source whose operation mode it can read.
constexpr applets::DebugChoice kInsert{&kDebug, id::kDebugInsert, &kCastrelEnumTables[enum_table::kApply],
                                       suffix::kInsert, DebugChoiceCheck::OperationModeReadable};
constexpr applets::DebugChoice kWriteFlag{&kDebug, id::kDebugWriteFlag,
                                          &kCastrelEnumTables[enum_table::kDebugWriteFlag], suffix::kWriteFlag};
constexpr applets::DebugWritePixel kWritePixel{&kDebug, id::kDebugWritePixel};
constexpr applets::DebugFile kFile{&kDebug, id::kDebugFile};
constexpr applets::DebugSaveConfig kSaveConfig{id::kDebugSaveConfig};
constexpr applets::DebugReading kOutXPos{&kDebug, suffix::kXPosition, true};
constexpr applets::DebugReading kOutYPos{&kDebug, suffix::kYPosition, true};
constexpr applets::DebugReading kOutPixel{&kDebug, suffix::kPixelValue, true};
constexpr applets::DebugReading kReady{&kDebug, suffix::kReady, false};

constexpr applets::HandlerBinding kDebugHandlers[] = {
    {id::kDebugSource, &kSource},         {id::kDebugSourceName, &kSourceName}, {id::kDebugInEnable, &kInEnable},
    {id::kDebugFile, &kFile},             {id::kDebugInsert, &kInsert},         {id::kDebugWritePixel, &kWritePixel},
    {id::kDebugWriteFlag, &kWriteFlag},   {id::kDebugOutEnable, &kOutEnable},   {id::kDebugOutXPos, &kOutXPos},
    {id::kDebugOutYPos, &kOutYPos},       {id::kDebugOutPixel, &kOutPixel},     {id::kDebugReady, &kReady},
    {id::kDebugSaveConfig, &kSaveConfig},
};

}  // namespace

applets::HandlerSet debugHandlers() { return kDebugHandlers; }

}  // namespace velk::castrel
