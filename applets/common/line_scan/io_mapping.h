// The output mapping of a line-scan I/O block: which board signal drives
// each camera-control line of a camera, each general-purpose and front
// output and each analyzer or event input. The application names a signal
// by its code and a polarity; the design takes a select index and an invert
// bit. The legacy combined codes of the camera-control lines map to and
// from a code and a polarity of the process's own camera.
//
// Outputs that belong to a camera keep their source and polarity in the
// process's shadow; outputs that belong to the board keep the pair the
// design last took in the applet's shared shadow, which every process
// answers from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"
#include "image_path/board_status.h"
#include "line_scan/signal_analyzer.h"

namespace velk::applets {

inline constexpr std::int32_t kSignalGnd = 4;
inline constexpr std::int32_t kSignalVcc = 5;
inline constexpr std::int32_t kPolarityLow = 0;
inline constexpr std::int32_t kPolarityHigh = 1;
// The legacy code of a signal that the legacy codes cannot name.
inline constexpr std::int32_t kLegacyOther = -1;

// A signal code and the select index the design gives it. The invert bit of
// GND and VCC is fixed (0 and 1); every other signal is inverted when it is
// asked for low active.
struct SignalSource {
    std::int32_t code;
    std::uint32_t select;
    // A transfer signal, which only the analyzers and the signal events
    // observe; no output drives it.
    bool observedOnly = false;
};
using SignalSourceTable = std::span<const SignalSource>;

// The signals of a line-scan I/O block with one camera. A signal has the
// same select index as with two cameras.
inline constexpr SignalSource kOneCameraSignalSources[] = {
    {kSignalGnd, 0}, {kSignalVcc, 0},                                             // fixed levels
    {2000, 1},       {2001, 2},       {2002, 3},  {2007, 4},  {2008, 5},          // camera 0 ExSync .. FVAL
    {1001, 21},      {1011, 22},      {1021, 23}, {1031, 24}, {1041, 25},         // GPI 0 .. 4
    {1051, 26},      {1061, 27},      {1071, 28},                                 // GPI 5 .. 7
    {1081, 29},      {1091, 30},      {1101, 31}, {1111, 32},                     // front GPI 0 .. 3
    {2100, 33, true}, {2101, 34, true}, {2102, 35, true}, {2103, 36, true},       // camera 0 line/frame transfer
};

// The signals of a dual-camera line-scan I/O block. Select indices 11 to 20
// are not used by these designs.
inline constexpr SignalSource kLineScanSignalSources[] = {
    {kSignalGnd, 0}, {kSignalVcc, 0},                                             // fixed levels
    {2000, 1},       {2001, 2},       {2002, 3},  {2007, 4},  {2008, 5},          // camera 0 ExSync .. FVAL
    {2010, 6},       {2011, 7},       {2012, 8},  {2017, 9},  {2018, 10},         // camera 1 ExSync .. FVAL
    {1001, 21},      {1011, 22},      {1021, 23}, {1031, 24}, {1041, 25},         // GPI 0 .. 4
    {1051, 26},      {1061, 27},      {1071, 28},                                 // GPI 5 .. 7
    {1081, 29},      {1091, 30},      {1101, 31}, {1111, 32},                     // front GPI 0 .. 3
    {2100, 33, true}, {2101, 34, true}, {2102, 35, true}, {2103, 36, true},       // camera 0 line/frame transfer
    {2110, 37, true}, {2111, 38, true}, {2112, 39, true}, {2113, 40, true},       // camera 1 line/frame transfer
};

// How many of the signals an output can drive; the analyzers and signal
// events take them all.
constexpr std::size_t outputSignalCount(SignalSourceTable table) {
    std::size_t count = 0;
    for (const SignalSource& row : table) count += row.observedOnly ? 0 : 1;
    return count;
}
static_assert(std::size(kOneCameraSignalSources) == 23 && outputSignalCount(kOneCameraSignalSources) == 19);
static_assert(std::size(kLineScanSignalSources) == 32 && outputSignalCount(kLineScanSignalSources) == 24);

struct SignalSelect {
    std::uint32_t select;
    std::uint32_t invert;
    bool operator==(const SignalSelect&) const = default;
};

// The design's select index and invert bit of a signal code and polarity;
// a code the table does not have is thrown as ErrFailure.
constexpr SignalSelect translateSignalSource(SignalSourceTable table, std::int32_t code, std::int32_t polarity) {
    for (const SignalSource& row : table) {
        if (row.code != code) continue;
        if (code == kSignalGnd) return {row.select, 0};
        if (code == kSignalVcc) return {row.select, 1};
        return {row.select, polarity == kPolarityLow ? 1u : 0u};
    }
    throw std::int32_t{ErrFailure};
}

// One legacy camera-control code: the signal it stands for (an offset from
// the ExSync code of the process's camera when `ofCamera`) and its polarity.
struct LegacyCcCode {
    std::int32_t value;
    std::int32_t signal;
    bool ofCamera;
    std::int32_t polarity;
};
using LegacyCcTable = std::span<const LegacyCcCode>;

inline constexpr LegacyCcCode kLineScanLegacyCcCodes[] = {
    {0, 0, true, 1},   {6, 0, true, 0},   // ExSync, !ExSync
    {1, 1, true, 1},   {7, 1, true, 0},   // Prescaler (ExSync2), !Prescaler
    {2, 2, true, 1},   {8, 2, true, 0},   // Flash, !Flash
    {4, kSignalGnd, false, 1}, {5, kSignalVcc, false, 1},
    {1001, 1001, false, 1}, {1000, 1001, false, 0}, {1011, 1011, false, 1}, {1010, 1011, false, 0},
    {1021, 1021, false, 1}, {1020, 1021, false, 0}, {1031, 1031, false, 1}, {1030, 1031, false, 0},
    {1041, 1041, false, 1}, {1040, 1041, false, 0}, {1051, 1051, false, 1}, {1050, 1051, false, 0},
    {1061, 1061, false, 1}, {1060, 1061, false, 0}, {1071, 1071, false, 1}, {1070, 1071, false, 0},
    {1081, 1081, false, 1}, {1080, 1081, false, 0}, {1091, 1091, false, 1}, {1090, 1091, false, 0},
    {1101, 1101, false, 1}, {1100, 1101, false, 0}, {1111, 1111, false, 1}, {1110, 1111, false, 0},
};

struct SignalAndPolarity {
    std::int32_t signal;
    std::int32_t polarity;
    bool operator==(const SignalAndPolarity&) const = default;
};

constexpr std::int32_t legacySignal(const LegacyCcCode& row, std::int32_t cameraExsync) {
    return row.ofCamera ? cameraExsync + row.signal : row.signal;
}

// The signal and polarity of a legacy code for the camera whose ExSync code
// is `cameraExsync`; none for kLegacyOther; a code the table does not have
// is thrown as ErrFailure.
constexpr std::optional<SignalAndPolarity> translateCcSource(LegacyCcTable table, std::int32_t cameraExsync,
                                                             std::int32_t value) {
    if (value == kLegacyOther) return std::nullopt;
    for (const LegacyCcCode& row : table) {
        if (row.value == value) return SignalAndPolarity{legacySignal(row, cameraExsync), row.polarity};
    }
    throw std::int32_t{ErrFailure};
}

// The legacy code of a signal and polarity of that camera: GND and VCC
// whatever the polarity, polarity 1 the plain codes, any other polarity
// the inverted ones; kLegacyOther for whatever the codes cannot name.
constexpr std::int32_t reverseCcSource(LegacyCcTable table, std::int32_t cameraExsync, std::int32_t signal,
                                       std::int32_t polarity) {
    const std::int32_t wanted = polarity == kPolarityHigh ? kPolarityHigh : kPolarityLow;
    for (const LegacyCcCode& row : table) {
        if (legacySignal(row, cameraExsync) != signal) continue;
        const bool fixedLevel = signal == kSignalGnd || signal == kSignalVcc;
        if (fixedLevel || row.polarity == wanted) return row.value;
    }
    return kLegacyOther;
}

// The signal tables of an applet's I/O block, and the ExSync code of each
// process's camera.
struct SignalTables {
    SignalSourceTable sources;
    LegacyCcTable legacy;
    std::int32_t cameraExsync[kMaxCameras];
};

// The line-scan I/O blocks with one camera and with two: camera 0 is driven
// through port A (process 0), camera 1 through port B.
inline constexpr SignalTables kLineScanSignalTables[kMaxCameras] = {
    {kOneCameraSignalSources, kLineScanLegacyCcCodes, {2000}},
    {kLineScanSignalSources, kLineScanLegacyCcCodes, {2000, 2010}},
};

constexpr const SignalTables& lineScanSignals(const ProcessLayout& layout) {
    return kLineScanSignalTables[layout.cameras - 1];
}

// One output and its two parameters. A camera's output writes the slots of
// the process's camera and keeps its pair in the process's shadow; a board
// output (`board`) writes the same slots from both processes and keeps the
// pair the design took in the applet's shared shadow.
struct SelectableOutput {
    std::int32_t sourceId;
    std::int32_t polarityId;
    const EnumTable* sources;
    const EnumTable* polarities;
    PerCamera select;
    PerCamera invert;
    bool board;
    const SignalTables* signals;
};

// The source or the polarity of an output: the other half of the pair is
// taken as it stands, the pair translated, and the select index and then
// the invert bit written. A board output's shared pair takes the new value
// only once both writes have succeeded.
class OutputSignalSelect final : public ParameterHandler {
public:
    enum class Half : std::uint8_t { Source, Polarity };
    constexpr OutputSignalSelect(const SelectableOutput* output, Half half) : output_(output), half_(half) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const SelectableOutput* output_;
    Half half_;
};

// A camera-control line set through one legacy code: translated for the
// process's camera and given to the line's source and polarity setters;
// answered from the line's source and polarity, translated back.
struct LegacyCcSelectConfig {
    std::int32_t id;
    const EnumTable* codes;
    std::int32_t sourceId;
    std::int32_t polarityId;
    const SignalTables* signals;
};

class LegacyCcSelect final : public ParameterHandler {
public:
    explicit constexpr LegacyCcSelect(const LegacyCcSelectConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LegacyCcSelectConfig* config_;
};

// Outputs driven as static levels through one bit each (bit n: the source
// parameter `sourceIds[n]` set to VCC when set, GND when clear); -1 leaves
// them alone. Answered from the outputs' sources: -1 when any of them is
// neither level.
struct LegacyLevelOutputsConfig {
    std::int32_t id;
    std::span<const std::int32_t> sourceIds;
};

class LegacyLevelOutputs final : public ParameterHandler {
public:
    explicit constexpr LegacyLevelOutputs(const LegacyLevelOutputsConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LegacyLevelOutputsConfig* config_;
};

// ---- the binding of a line-scan I/O block ------------------------------------------

// A bank of numbered outputs of the board. The CQ names of output n are the
// pattern with "{n}" replaced by n, followed by the select or the invert
// ending; its SDK ids step by `idStep` from those of the bank's first output.
struct OutputBank {
    std::string_view pattern;
    int first;  // the number of the first output
    int count;
    std::int32_t sourceId;
    std::int32_t polarityId;
    std::int32_t idStep;
    bool ofCamera;  // a line of each camera ("{cam}"), else one output of the board
    bool observer;  // takes every signal, else those an output can drive
};

// The camera-control lines CC1 to CC4 of each camera first, then the
// board's general-purpose and front outputs, analyzers and signal events.
inline constexpr OutputBank kLineScanOutputBanks[] = {
    {"Device1_Process{board}_Trigger_OutputMapping_CamTrigger{cam}_CC{n}", 1, 4, sdk::FG_CC1_SOURCE,
     sdk::FG_CC1_POLARITY, 1, true, false},
    {"Device1_Process{board}_Trigger_OutputMapping_SelectGPO_Select{n}", 0, 8, sdk::FG_TRIGGEROUT_GPO_0_SOURCE,
     sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 1, false, false},
    {"Device1_Process{board}_Trigger_OutputMapping_SelectFrontGPO_Select{n}", 0, 2,
     sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, 1, false, false},
    {"Device1_Process{board}_Trigger_Analyzer_Analyzer{n}_Select", 0, 2, sdk::FG_SIGNAL_ANALYZER_0_SOURCE,
     sdk::FG_SIGNAL_ANALYZER_0_POLARITY, 10, false, true},
    {"Device1_Process{board}_Trigger_Events_SelectCustomSignalEvent{n}", 0, 2, sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE,
     sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, 2, false, true},
};
// The camera-control lines, the first bank.
inline constexpr std::size_t kLineScanCcLines = static_cast<std::size_t>(kLineScanOutputBanks[0].count);

// One reading of each signal analyzer, named like the banks above.
struct AnalyzerReading {
    std::string_view pattern;
    std::int32_t firstId;
    std::int32_t valueType;
};

inline constexpr std::size_t kSignalAnalyzers = 2;
inline constexpr std::int32_t kAnalyzerIdStep = 10;
inline constexpr AnalyzerReading kAnalyzerReadings[] = {
    {"Device1_Process{board}_Trigger_Analyzer_Analyzer{n}_PeriodCurrent", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT,
     FG_VALUE_TYPE_DOUBLE},
    {"Device1_Process{board}_Trigger_Analyzer_Analyzer{n}_PeriodMax", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX,
     FG_VALUE_TYPE_DOUBLE},
    {"Device1_Process{board}_Trigger_Analyzer_Analyzer{n}_PeriodMin", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN,
     FG_VALUE_TYPE_DOUBLE},
    {"Device1_Process{board}_Trigger_Analyzer_Analyzer{n}_PulseCountSignal_Status",
     sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, FG_VALUE_TYPE_UINT32},
};

// FG_DIGIO_OUTPUT: bit 0 drives GPO 3, bit 1 GPO 7.
inline constexpr std::int32_t kLevelOutputSourceIds[] = {sdk::FG_TRIGGEROUT_GPO_3_SOURCE,
                                                         sdk::FG_TRIGGEROUT_GPO_7_SOURCE};

// What an applet's I/O block has of its own: the enumerations of its tree.
// The output sources list the signals of lineScanSignals() an output can
// drive, the observer sources all of them.
struct IoMappingConstants {
    const EnumTable* outputSources;
    const EnumTable* observerSources;
    const EnumTable* polarities;
    const EnumTable* legacyCcCodes;
    const EnumTable* apply;  // the analyzers' clear
};

namespace io_detail {

constexpr std::size_t outputCount() {
    std::size_t count = 0;
    for (const OutputBank& bank : kLineScanOutputBanks) count += static_cast<std::size_t>(bank.count);
    return count;
}

// The select or invert parameter of output n of a bank, for each camera.
constexpr PerCamera outputSlots(const ProcessLayout& layout, const OutputBank& bank, int n, std::string_view ending) {
    return bank.ofCamera ? cameraSlots(layout, bank.pattern, n, ending) : sharedSlots(layout, bank.pattern, n, ending);
}

// Every output of the banks, in their order, for the layout's cameras.
constexpr std::array<SelectableOutput, outputCount()> outputs(const ProcessLayout& layout,
                                                              const IoMappingConstants& constants) {
    std::array<SelectableOutput, outputCount()> result{};
    std::size_t next = 0;
    for (const OutputBank& bank : kLineScanOutputBanks) {
        for (int k = 0; k < bank.count; ++k) {
            const int n = bank.first + k;
            result[next++] = SelectableOutput{bank.sourceId + k * bank.idStep,
                                              bank.polarityId + k * bank.idStep,
                                              bank.observer ? constants.observerSources : constants.outputSources,
                                              constants.polarities,
                                              outputSlots(layout, bank, n, "_SelectSignal_Select"),
                                              outputSlots(layout, bank, n, "_Polarity_Invert"),
                                              !bank.ofCamera,
                                              &lineScanSignals(layout)};
        }
    }
    return result;
}

template <const auto& kOutputs, std::size_t... I>
consteval auto selectHandlers(std::index_sequence<I...>, OutputSignalSelect::Half half) {
    return std::array<OutputSignalSelect, sizeof...(I)>{OutputSignalSelect{&kOutputs[I], half}...};
}

// FG_CCSEL0 to FG_CCSEL3 drive CC1 to CC4 of the process's camera, the first
// outputs.
template <const auto& kOutputs, std::size_t... I>
consteval auto legacyCcSelects(std::index_sequence<I...>, const EnumTable* codes) {
    return std::array<LegacyCcSelectConfig, sizeof...(I)>{LegacyCcSelectConfig{
        sdk::FG_CCSEL0 + static_cast<std::int32_t>(I), codes, kOutputs[I].sourceId, kOutputs[I].polarityId,
        kOutputs[I].signals}...};
}

template <const auto& kConfigs, std::size_t... I>
consteval auto legacyCcHandlers(std::index_sequence<I...>) {
    return std::array<LegacyCcSelect, sizeof...(I)>{LegacyCcSelect{&kConfigs[I]}...};
}

// Reading `index` of the analyzers' readings, analyzer by analyzer, and its SDK id.
constexpr DesignReading analyzerReading(const ProcessLayout& layout, std::size_t index) {
    const AnalyzerReading& row = kAnalyzerReadings[index % std::size(kAnalyzerReadings)];
    const std::size_t analyzer = index / std::size(kAnalyzerReadings);
    return DesignReading{boardSlot(layout, row.pattern, analyzer), row.valueType};
}

constexpr std::int32_t analyzerReadingId(std::size_t index) {
    const auto analyzer = static_cast<std::int32_t>(index / std::size(kAnalyzerReadings));
    return kAnalyzerReadings[index % std::size(kAnalyzerReadings)].firstId + analyzer * kAnalyzerIdStep;
}

template <std::size_t... I>
constexpr auto analyzerReadings(const ProcessLayout& layout, std::index_sequence<I...>) {
    return std::array<DesignReading, sizeof...(I)>{analyzerReading(layout, I)...};
}

// The source and then the polarity of each output.
template <const auto& kOutputs, const auto& kSources, const auto& kPolarities>
consteval auto outputBindings() {
    std::array<HandlerBinding, 2 * std::size(kOutputs)> result{};
    for (std::size_t i = 0; i < std::size(kOutputs); ++i) {
        result[2 * i] = {kOutputs[i].sourceId, &kSources[i]};
        result[2 * i + 1] = {kOutputs[i].polarityId, &kPolarities[i]};
    }
    return result;
}

template <const auto& kReadings>
consteval auto readingBindings() {
    std::array<HandlerBinding, std::size(kReadings)> result{};
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = {analyzerReadingId(i), &kReadings[i]};
    return result;
}

}  // namespace io_detail

// The output mapping, legacy CC selects, digital output and input and the
// signal analyzers of a line-scan I/O block in the board's process, with the
// signal tables of the layout's camera count.
template <const ProcessLayout& kLayout, const IoMappingConstants& kConstants>
class IoMappingBinding {
    using Half = OutputSignalSelect::Half;
    static constexpr std::size_t kOutputCount = io_detail::outputCount();
    static constexpr std::size_t kReadingCount = kSignalAnalyzers * std::size(kAnalyzerReadings);

    static constexpr std::array<SelectableOutput, kOutputCount> kOutputs = io_detail::outputs(kLayout, kConstants);
    static constexpr auto kSources =
        io_detail::selectHandlers<kOutputs>(std::make_index_sequence<kOutputCount>{}, Half::Source);
    static constexpr auto kPolarities =
        io_detail::selectHandlers<kOutputs>(std::make_index_sequence<kOutputCount>{}, Half::Polarity);
    static constexpr auto kCcSelectConfigs =
        io_detail::legacyCcSelects<kOutputs>(std::make_index_sequence<kLineScanCcLines>{}, kConstants.legacyCcCodes);
    static constexpr auto kCcSelects =
        io_detail::legacyCcHandlers<kCcSelectConfigs>(std::make_index_sequence<kLineScanCcLines>{});

    static constexpr LegacyLevelOutputsConfig kLevelOutputs{sdk::FG_DIGIO_OUTPUT, kLevelOutputSourceIds};
    static constexpr LegacyLevelOutputs kDigitalOutput{&kLevelOutputs};
    static constexpr DesignReading kDigitalInput{
        boardSlot(kLayout, "Device1_Process{board}_Trigger_Inputs_InputStatus_Status"), FG_VALUE_TYPE_UINT32};
    // The clear restarts every analyzer: a pulse, 1 and then 0.
    static constexpr ApplyClear kAnalyzerClear{
        sdk::FG_SIGNAL_ANALYZER_CLEAR, kConstants.apply,
        sharedSlots(kLayout, "Device1_Process{board}_Trigger_Analyzer_Clear_Value"), 1, ApplyClear::Action::Pulse};
    static constexpr AnalyzerDifference kDifference{
        sharedSlots(kLayout, "Device1_Process{board}_Trigger_Analyzer_Difference_Status")};
    static constexpr auto kReadings = io_detail::analyzerReadings(kLayout, std::make_index_sequence<kReadingCount>{});

    static constexpr auto kOutputBindings = io_detail::outputBindings<kOutputs, kSources, kPolarities>();
    static constexpr auto kCcBindings = numberedBindings<kCcSelects>(sdk::FG_CCSEL0);
    static constexpr HandlerBinding kBoardBindings[] = {
        {sdk::FG_DIGIO_OUTPUT, &kDigitalOutput},
        {sdk::FG_DIGIO_INPUT, &kDigitalInput},
        {sdk::FG_SIGNAL_ANALYZER_CLEAR, &kAnalyzerClear},
        {sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, &kDifference},
    };
    static constexpr auto kReadingBindings = io_detail::readingBindings<kReadings>();

public:
    static constexpr auto kBindings = joinBindings<kOutputBindings, kCcBindings, kBoardBindings, kReadingBindings>();
};

}  // namespace velk::applets
