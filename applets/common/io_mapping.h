// The output mapping of a line-scan I/O block: which board signal drives
// each camera-control line of a camera, each general-purpose and front
// output and each analyzer or event input. The application names a signal
// by its code and a polarity; the design takes a select index and an invert
// bit. The legacy combined codes of the camera-control lines map to and
// from a code and a polarity of the process's own camera.
//
// Outputs that belong to a camera keep their source and polarity in the
// process's shadow; outputs that belong to the board keep the pair the
// design last took in the applet's shared shadow, which both processes
// answer from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "cq_access.h"
#include "info_tree.h"
#include "parameter_table.h"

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
};
using SignalSourceTable = std::span<const SignalSource>;

// The signals of a dual-camera line-scan I/O block. Select indices 11 to 20
// are not used by these designs.
inline constexpr SignalSource kLineScanSignalSources[] = {
    {kSignalGnd, 0}, {kSignalVcc, 0},                                             // fixed levels
    {2000, 1},       {2001, 2},       {2002, 3},  {2007, 4},  {2008, 5},          // camera 0 ExSync .. FVAL
    {2010, 6},       {2011, 7},       {2012, 8},  {2017, 9},  {2018, 10},         // camera 1 ExSync .. FVAL
    {1001, 21},      {1011, 22},      {1021, 23}, {1031, 24}, {1041, 25},         // GPI 0 .. 4
    {1051, 26},      {1061, 27},      {1071, 28},                                 // GPI 5 .. 7
    {1081, 29},      {1091, 30},      {1101, 31}, {1111, 32},                     // front GPI 0 .. 3
    {2100, 33},      {2101, 34},      {2102, 35}, {2103, 36},                     // camera 0 line/frame transfer
    {2110, 37},      {2111, 38},      {2112, 39}, {2113, 40},                     // camera 1 line/frame transfer
};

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
    std::int32_t cameraExsync[2];
};

// One output and its two parameters. A camera's output writes the slots of
// the process's camera and keeps its pair in the process's shadow; a board
// output (`board`) writes the same slots from both processes and keeps the
// pair the design took in the applet's shared shadow.
struct SelectableOutput {
    std::int32_t sourceId;
    std::int32_t polarityId;
    const EnumTable* sources;
    const EnumTable* polarities;
    Twin select;
    Twin invert;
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

}  // namespace velk::applets
