// Castrel's handlers of the output mapping, signal analyzers and custom signal events.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "board_status.h"
#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "io_mapping.h"
#include "signal_analyzer.h"
#include "simple_parameters.h"

namespace velk::castrel {

namespace {

using applets::OutputSignalSelect;
using applets::SelectableOutput;
using Half = applets::OutputSignalSelect::Half;

// Camera 0 is driven through port A (process 0), camera 1 through port B.
constexpr applets::SignalTables kSignals{applets::kLineScanSignalSources, applets::kLineScanLegacyCcCodes,
                                         {2000, 2010}};

constexpr const applets::EnumTable* kPolarities = &kCastrelEnumTables[enum_table::kOutputPolarity];
constexpr const applets::EnumTable* kOutputSources = &kCastrelEnumTables[enum_table::kOutputSignalSource];
constexpr const applets::EnumTable* kEventSources = &kCastrelEnumTables[enum_table::kEventAndAnalyzerSource];

// The slot of the CQ name made of `parts`.
template <typename... Parts>
consteval std::uint16_t slotOfJoined(Parts... parts) {
    char name[128] = {};
    std::size_t length = 0;
    for (std::string_view part : {std::string_view(parts)...}) {
        for (char c : part) name[length++] = c;
    }
    return slot(std::string_view(name, length));
}

consteval std::string_view digit(int n) {
    return std::string_view("0123456789").substr(static_cast<std::size_t>(n), 1);
}

constexpr std::string_view kSelect = "_SelectSignal_Select";
constexpr std::string_view kInvert = "_Polarity_Invert";

consteval std::uint16_t cameraLineSlot(int camera, int line, std::string_view half) {
    return slotOfJoined("Device1_Process2_Trigger_OutputMapping_CamTrigger", digit(camera), "_CC", digit(line), half);
}

// Camera-control line `line` (1 to 4) of the process's camera: CamTrigger0
// for process 0, CamTrigger1 for process 1.
consteval SelectableOutput cameraLine(int line, std::int32_t sourceId, std::int32_t polarityId) {
    return {sourceId,
            polarityId,
            kOutputSources,
            kPolarities,
            applets::Twin{{cameraLineSlot(0, line, kSelect), cameraLineSlot(1, line, kSelect)}},
            applets::Twin{{cameraLineSlot(0, line, kInvert), cameraLineSlot(1, line, kInvert)}},
            false,
            &kSignals};
}

// Output `n` of a bank of the board, which both processes drive; the CQ
// names are "<stem><n>" followed by the select or invert ending.
consteval SelectableOutput boardOutput(std::string_view stem, int n, std::int32_t sourceId, std::int32_t polarityId,
                                       const applets::EnumTable* sources) {
    const std::uint16_t select = slotOfJoined(stem, digit(n), kSelect);
    const std::uint16_t invert = slotOfJoined(stem, digit(n), kInvert);
    return {sourceId, polarityId, sources, kPolarities, {{select, select}}, {{invert, invert}}, true, &kSignals};
}

constexpr std::string_view kGpo = "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select";
constexpr std::string_view kFrontGpo = "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select";
constexpr std::string_view kAnalyzer = "Device1_Process2_Trigger_Analyzer_Analyzer";
constexpr std::string_view kEvent = "Device1_Process2_Trigger_Events_SelectCustomSignalEvent";

// The analyzers' names carry "_Select" between the number and the ending.
consteval SelectableOutput analyzer(int n, std::int32_t sourceId, std::int32_t polarityId) {
    const std::uint16_t select = slotOfJoined(kAnalyzer, digit(n), "_Select", kSelect);
    const std::uint16_t invert = slotOfJoined(kAnalyzer, digit(n), "_Select", kInvert);
    return {sourceId, polarityId, kEventSources, kPolarities, {{select, select}}, {{invert, invert}}, true, &kSignals};
}

constexpr SelectableOutput kOutputs[] = {
    cameraLine(1, 14041, 14031),
    cameraLine(2, 14042, 14032),
    cameraLine(3, 14043, 14033),
    cameraLine(4, 14044, 14034),
    boardOutput(kGpo, 0, 200384, 200410, kOutputSources),
    boardOutput(kGpo, 1, 200385, 200411, kOutputSources),
    boardOutput(kGpo, 2, 200386, 200412, kOutputSources),
    boardOutput(kGpo, 3, 200387, 200413, kOutputSources),
    boardOutput(kGpo, 4, 200388, 200414, kOutputSources),
    boardOutput(kGpo, 5, 200389, 200415, kOutputSources),
    boardOutput(kGpo, 6, 200390, 200416, kOutputSources),
    boardOutput(kGpo, 7, 200391, 200417, kOutputSources),
    boardOutput(kFrontGpo, 0, 200392, 200418, kOutputSources),
    boardOutput(kFrontGpo, 1, 200393, 200419, kOutputSources),
    analyzer(0, 200420, 200421),
    analyzer(1, 200430, 200431),
    boardOutput(kEvent, 0, 200440, 200441, kEventSources),
    boardOutput(kEvent, 1, 200442, 200443, kEventSources),
};
constexpr std::size_t kOutputCount = std::size(kOutputs);

// The source and polarity handlers of each output, in the order above.
template <std::size_t... I>
consteval auto selectHandlers(std::index_sequence<I...>, Half half) {
    return std::array<OutputSignalSelect, kOutputCount>{OutputSignalSelect{&kOutputs[I], half}...};
}
constexpr auto kSources = selectHandlers(std::make_index_sequence<kOutputCount>{}, Half::Source);
constexpr auto kPolarityHandlers = selectHandlers(std::make_index_sequence<kOutputCount>{}, Half::Polarity);

// FG_CCSEL0 to FG_CCSEL3 drive CC1 to CC4 of the process's camera.
constexpr const applets::EnumTable* kLegacyCodes = &kCastrelEnumTables[enum_table::kLegacyCCSelect];
constexpr applets::LegacyCcSelectConfig kCcSel0{14001, kLegacyCodes, 14041, 14031, &kSignals};
constexpr applets::LegacyCcSelectConfig kCcSel1{14002, kLegacyCodes, 14042, 14032, &kSignals};
constexpr applets::LegacyCcSelectConfig kCcSel2{14003, kLegacyCodes, 14043, 14033, &kSignals};
constexpr applets::LegacyCcSelectConfig kCcSel3{14004, kLegacyCodes, 14044, 14034, &kSignals};
constexpr applets::LegacyCcSelect kCcSel0Handler{&kCcSel0};
constexpr applets::LegacyCcSelect kCcSel1Handler{&kCcSel1};
constexpr applets::LegacyCcSelect kCcSel2Handler{&kCcSel2};
constexpr applets::LegacyCcSelect kCcSel3Handler{&kCcSel3};

// FG_DIGIO_OUTPUT: bit 0 drives GPO 3, bit 1 GPO 7.
constexpr std::int32_t kLevelOutputSources[] = {200387, 200391};
constexpr applets::LegacyLevelOutputsConfig kDigitalOutputs{14020, kLevelOutputSources};
constexpr applets::LegacyLevelOutputs kDigitalOutput{&kDigitalOutputs};
constexpr applets::DesignReading kDigitalInput{slot("Device1_Process2_Trigger_Inputs_InputStatus_Status"),
                                               FG_VALUE_TYPE_UINT32};

// The clear restarts every analyzer: a pulse, 1 and then 0.
constexpr applets::ApplyClear kAnalyzerClear{200438, &kCastrelEnumTables[enum_table::kApply],
                                             shared("Device1_Process2_Trigger_Analyzer_Clear_Value"), 1,
                                             applets::ApplyClear::Action::Pulse};
constexpr applets::AnalyzerDifference kDifference{shared("Device1_Process2_Trigger_Analyzer_Difference_Status")};

consteval applets::DesignReading period(std::string_view name) { return {slot(name), FG_VALUE_TYPE_DOUBLE}; }
consteval applets::DesignReading count(std::string_view name) { return {slot(name), FG_VALUE_TYPE_UINT32}; }
constexpr applets::DesignReading kPeriod0Current = period("Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodCurrent");
constexpr applets::DesignReading kPeriod0Max = period("Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMax");
constexpr applets::DesignReading kPeriod0Min = period("Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMin");
constexpr applets::DesignReading kCount0 = count("Device1_Process2_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status");
constexpr applets::DesignReading kPeriod1Current = period("Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodCurrent");
constexpr applets::DesignReading kPeriod1Max = period("Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMax");
constexpr applets::DesignReading kPeriod1Min = period("Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMin");
constexpr applets::DesignReading kCount1 = count("Device1_Process2_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status");

constexpr applets::HandlerBinding kIoMapping[] = {
    {14041, &kSources[0]},          {14031, &kPolarityHandlers[0]},  // CC1
    {14042, &kSources[1]},          {14032, &kPolarityHandlers[1]},  // CC2
    {14043, &kSources[2]},          {14033, &kPolarityHandlers[2]},  // CC3
    {14044, &kSources[3]},          {14034, &kPolarityHandlers[3]},  // CC4
    {200384, &kSources[4]},         {200410, &kPolarityHandlers[4]},
    {200385, &kSources[5]},         {200411, &kPolarityHandlers[5]},
    {200386, &kSources[6]},         {200412, &kPolarityHandlers[6]},
    {200387, &kSources[7]},         {200413, &kPolarityHandlers[7]},
    {200388, &kSources[8]},         {200414, &kPolarityHandlers[8]},
    {200389, &kSources[9]},         {200415, &kPolarityHandlers[9]},
    {200390, &kSources[10]},        {200416, &kPolarityHandlers[10]},
    {200391, &kSources[11]},        {200417, &kPolarityHandlers[11]},
    {200392, &kSources[12]},        {200418, &kPolarityHandlers[12]},
    {200393, &kSources[13]},        {200419, &kPolarityHandlers[13]},
    {200420, &kSources[14]},        {200421, &kPolarityHandlers[14]},  // analyzer 0
    {200430, &kSources[15]},        {200431, &kPolarityHandlers[15]},  // analyzer 1
    {200440, &kSources[16]},        {200441, &kPolarityHandlers[16]},  // custom signal event 0
    {200442, &kSources[17]},        {200443, &kPolarityHandlers[17]},  // custom signal event 1
    {14001, &kCcSel0Handler},       {14002, &kCcSel1Handler},
    {14003, &kCcSel2Handler},       {14004, &kCcSel3Handler},
    {14020, &kDigitalOutput},       {14010, &kDigitalInput},
    {200438, &kAnalyzerClear},      {200439, &kDifference},
    {200422, &kPeriod0Current},     {200423, &kPeriod0Max},
    {200424, &kPeriod0Min},         {200425, &kCount0},
    {200432, &kPeriod1Current},     {200433, &kPeriod1Max},
    {200434, &kPeriod1Min},         {200435, &kCount1},
};

// Each binding names the source or polarity of the output it was made for.
consteval bool bindingsMatchOutputs() {
    for (std::size_t i = 0; i < kOutputCount; ++i) {
        if (kIoMapping[2 * i].id != kOutputs[i].sourceId || kIoMapping[2 * i + 1].id != kOutputs[i].polarityId) {
            return false;
        }
    }
    return true;
}
static_assert(bindingsMatchOutputs());

}  // namespace

applets::HandlerSet ioMappingHandlers() { return kIoMapping; }

}  // namespace velk::castrel
