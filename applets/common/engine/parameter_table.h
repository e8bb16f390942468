// The SDK parameters of an applet as data: for each id the form in which
// its value travels, whether a host may write it, and the handler that
// checks, stores, writes and reads it. The same rows serve every process;
// a handler is told the process it works for, so a dual-camera parameter is
// one handler bound twice. Configuration keys and defaults are rows too.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "velk/fg_types.h"

namespace velk::applets {

class AppletBase;

// How a value travels between the host and a handler.
enum class ValueForm : std::uint8_t {
    Int32,         // 4 bytes, whatever type the caller names
    Int64,         // 8 bytes
    Double,        // 8 bytes, IEEE 754
    Text,          // NUL-terminated; value type 22 hands out an owned copy
    LutElements,   // FieldAccessBlock for value type 4096, else FieldAccessEntry
    Forwarded,     // answered by the frame-grabber library for the caller's port
    ProcessCount,  // answered by the applet information, for any port
    Description,   // the help text of the SDK name found in the caller's buffer
};

enum class Access : std::uint8_t { ReadOnly, Writable };

// A value handed to a setter, in its parameter's form.
struct ParameterValue {
    enum class Kind : std::uint8_t { Int32, Int64, Double, Text, Entry, Block };
    Kind kind = Kind::Int32;
    union {
        std::int32_t int32;
        std::int64_t int64;
        double real;
        const char* text;
        const FieldAccessEntry* entry;
        const FieldAccessBlock* block;
    };

    constexpr ParameterValue() : int64(0) {}
    static constexpr ParameterValue ofInt32(std::int32_t v) {
        ParameterValue value;
        value.kind = Kind::Int32;
        value.int32 = v;
        return value;
    }
    static constexpr ParameterValue ofInt64(std::int64_t v) {
        ParameterValue value;
        value.kind = Kind::Int64;
        value.int64 = v;
        return value;
    }
    static constexpr ParameterValue ofDouble(double v) {
        ParameterValue value;
        value.kind = Kind::Double;
        value.real = v;
        return value;
    }
    static constexpr ParameterValue ofText(const char* v) {
        ParameterValue value;
        value.kind = Kind::Text;
        value.text = v;
        return value;
    }
    static constexpr ParameterValue ofEntry(const FieldAccessEntry* v) {
        ParameterValue value;
        value.kind = Kind::Entry;
        value.entry = v;
        return value;
    }
    static constexpr ParameterValue ofBlock(const FieldAccessBlock* v) {
        ParameterValue value;
        value.kind = Kind::Block;
        value.block = v;
        return value;
    }
};

// The setter and getters of one SDK parameter. Codes leave as thrown ints.
// A setter checks the value, stores it as the process's shadow and writes
// the design; when anything fails it restores the previous shadow (design
// writes already made stay) and throws the code only when `throwFlag` is
// set. A getter writes the value in its parameter's form at `value` and
// refuses a null pointer with ErrBadArgument.
//
// The base answers ErrNotSupported everywhere: it stands for a parameter
// whose handler this build does not have, so nothing is reported as done
// that was not done.
class ParameterHandler {
public:
    constexpr ParameterHandler() = default;

    virtual void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const;
    virtual void get(AppletBase& applet, int process, void* value) const;
    // A run of LUT elements (value type 4096).
    virtual void getBlock(AppletBase& applet, int process, FieldAccessBlock* block) const;
    // The whole text of a text parameter.
    virtual std::string getText(AppletBase& applet, int process) const;

protected:
    ~ParameterHandler() = default;
};

// One SDK parameter of the dispatch.
struct ParameterRow {
    const char* name;
    std::int32_t id;
    ValueForm form;
    Access access;
};

// The handler of an SDK id. A family binds its handlers in a list of its
// own; a row that no list binds answers ErrNotSupported (forwarded,
// process-count and description rows need none).
struct HandlerBinding {
    std::int32_t id;
    const ParameterHandler* handler;
};
using HandlerSet = std::span<const HandlerBinding>;

// The handlers of a numbered run bound to consecutive SDK ids from `firstId`.
template <const auto& kHandlers>
consteval std::array<HandlerBinding, std::size(kHandlers)> numberedBindings(std::int32_t firstId) {
    std::array<HandlerBinding, std::size(kHandlers)> bindings{};
    for (std::size_t n = 0; n < bindings.size(); ++n) {
        bindings[n] = {firstId + static_cast<std::int32_t>(n), &kHandlers[n]};
    }
    return bindings;
}

// The handler bindings of several families as one set, in the order given.
template <const auto&... kSets>
consteval auto joinBindings() {
    std::array<HandlerBinding, (std::size(kSets) + ...)> all{};
    auto next = all.begin();
    ((next = std::copy(std::begin(kSets), std::end(kSets), next)), ...);
    return all;
}

// Some of a family's bindings, in their order: what a family binds where
// the applet's design lacks some of its parameters.
template <std::size_t N>
struct BindingSubset {
    std::array<HandlerBinding, N> bindings{};
    std::size_t count = 0;
    constexpr HandlerSet set() const { return HandlerSet(bindings.data(), count); }
};

// The bindings of `all` but those of the `dropped` ids (constexpr, not
// consteval: clang rejects consteval calls inside class templates).
template <std::size_t N>
constexpr BindingSubset<N> bindingsWithout(const HandlerBinding (&all)[N], std::span<const std::int32_t> dropped) {
    BindingSubset<N> kept;
    for (const HandlerBinding& binding : all) {
        if (std::find(dropped.begin(), dropped.end(), binding.id) == dropped.end()) kept.bindings[kept.count++] = binding;
    }
    return kept;
}
template <std::size_t N>
constexpr BindingSubset<N> bindingsWithout(const HandlerBinding (&all)[N], std::initializer_list<std::int32_t> dropped) {
    return bindingsWithout(all, std::span<const std::int32_t>(dropped.begin(), dropped.size()));
}

// The same bindings with another handler for the id of `replacement`.
template <std::size_t N>
constexpr BindingSubset<N> replaceBinding(BindingSubset<N> subset, HandlerBinding replacement) {
    for (std::size_t i = 0; i < subset.count; ++i) {
        if (subset.bindings[i].id == replacement.id) subset.bindings[i] = replacement;
    }
    return subset;
}

// The rows that the dispatch answers itself, without a handler.
constexpr bool needsHandler(ValueForm form) {
    return form != ValueForm::Forwarded && form != ValueForm::ProcessCount && form != ValueForm::Description;
}

// True when the handler sets fit the dispatch rows: every binding names a
// row, and no row is bound twice. With `complete` (the sets are all the
// applet binds) every row that needs a handler has one. Meant for a
// static_assert where the bindings are constant. A binding's handler is not
// compared with null here: under the undefined-behaviour sanitizer gcc does
// not fold an object's address in a constant expression; at start-up a
// null handler answers like a row without one.
constexpr bool handlersFitRows(std::span<const ParameterRow> rows, std::span<const HandlerSet> sets,
                               bool complete = false) {
    for (const HandlerSet& set : sets) {
        for (const HandlerBinding& binding : set) {
            bool found = false;
            for (const ParameterRow& row : rows) found = found || row.id == binding.id;
            if (!found) return false;
        }
    }
    for (const ParameterRow& row : rows) {
        std::size_t times = 0;
        for (const HandlerSet& set : sets) {
            for (const HandlerBinding& binding : set) times += binding.id == row.id ? 1 : 0;
        }
        if (times > 1 || (complete && times == 0 && needsHandler(row.form))) return false;
    }
    return true;
}

// Where the value a configuration file keeps for a key comes from.
enum class ConfigSource : std::uint8_t {
    Stored,    // the process's shadow of the parameter
    Getter,    // the parameter's getter (the shadow when the getter fails)
    Computed,  // the applet's computation for the key (the shadow when it fails)
};

// One key of a port section, in file order. `form` is Int32, Int64, Double or Text.
struct ConfigKeyRow {
    const char* key;
    std::int32_t id;
    ValueForm form;
    ConfigSource source;
    bool storedOnLoad;  // pass 1: read into the shadow, unchecked
    bool setOnLoad;     // pass 2: read again and given to the setter
};

inline constexpr std::int8_t kEveryProcessDefault = -1;

// One default: the setter of `id` is called with `value`, the throw flag clear,
// for every process, or only for `process` where a camera's default differs
// from its twin's (one row per process then).
struct DefaultRow {
    std::int32_t id;
    ParameterValue value;
    std::int8_t process = kEveryProcessDefault;
};

// ---- one row per parameter ----------------------------------------------
//
// An applet describes each SDK parameter once, as a ParameterDefinition: its form
// and access, its help text, the start value of its shadow field, how a
// configuration file keeps it and whether start-up sets it. The registry,
// the dispatch rows, the shadow fields, the configuration keys and the
// defaults are views of these rows in row order (parameter_views.h), so
// that no view can lose a parameter the others have.

// How a configuration file keeps a parameter: whether its port sections have
// a key for it, where a save takes the value from, and what the two passes
// of a load do with it.
struct KeyUse {
    bool kept = false;
    ConfigSource source = ConfigSource::Stored;
    bool storedOnLoad = false;
    bool setOnLoad = false;
};

namespace key {
inline constexpr KeyUse kNone{};
// Saved from the shadow; a load stores the value and gives it to the setter.
inline constexpr KeyUse kApplied{true, ConfigSource::Stored, true, true};
inline constexpr KeyUse kAppliedFromGetter{true, ConfigSource::Getter, true, true};
// A load only stores the value; the setter of another parameter applies it.
inline constexpr KeyUse kRestored{true, ConfigSource::Stored, true, false};
inline constexpr KeyUse kRestoredFromGetter{true, ConfigSource::Getter, true, false};
inline constexpr KeyUse kRestoredComputed{true, ConfigSource::Computed, true, false};
// A load gives the value to the setter without storing it first.
inline constexpr KeyUse kSetOnLoad{true, ConfigSource::Stored, false, true};
// Saved for the reader of the file; a load passes it by.
inline constexpr KeyUse kSavedOnly{true, ConfigSource::Stored, false, false};
inline constexpr KeyUse kReported{true, ConfigSource::Getter, false, false};
}  // namespace key

// The start value of a writable parameter's shadow field, which also gives
// the field's type: an Int32, Double or Text parameter from the value
// itself, Int64 and LUT elements (all 0, so many of them) by name.
struct StartValue {
    ValueForm form;
    ParameterValue value;
    std::uint32_t elements = 0;

    constexpr StartValue(std::int32_t v) : form(ValueForm::Int32), value(ParameterValue::ofInt32(v)) {}
    constexpr StartValue(double v) : form(ValueForm::Double), value(ParameterValue::ofDouble(v)) {}
    constexpr StartValue(const char* v) : form(ValueForm::Text), value(ParameterValue::ofText(v)) {}

private:
    constexpr StartValue(ValueForm f, ParameterValue v, std::uint32_t n) : form(f), value(v), elements(n) {}
    friend constexpr StartValue int64Start(std::int64_t v);
    friend constexpr StartValue lutElements(std::uint32_t count);
};

constexpr StartValue int64Start(std::int64_t v) { return {ValueForm::Int64, ParameterValue::ofInt64(v), 0}; }
constexpr StartValue lutElements(std::uint32_t count) { return {ValueForm::LutElements, ParameterValue{}, count}; }

// One SDK parameter, every view of it. A writable parameter keeps a shadow
// field in every process, a read-only one none.
struct ParameterDefinition {
    const char* name = nullptr;
    std::int32_t id = 0;
    ValueForm form = ValueForm::Int32;
    Access access = Access::ReadOnly;
    // The registry's help text. A row that applets share without sharing its
    // text leaves it null, and each applet gives its own.
    const char* description = nullptr;
    ParameterValue start{};
    std::uint32_t elements = 0;
    KeyUse key{};
    // Start-up gives the start value to the setter of every process.
    bool setAtStartUp = false;
    // One process starts (and is set at start-up) from another value.
    std::int8_t otherProcess = -1;
    ParameterValue otherStart{};
    // The field exists once more for the whole board (an output both
    // cameras drive answers from that copy).
    bool boardCopy = false;

    constexpr ParameterDefinition described(const char* text) const {
        ParameterDefinition definition = *this;
        definition.description = text;
        return definition;
    }
    constexpr ParameterDefinition withKey(KeyUse kept) const {
        ParameterDefinition definition = *this;
        definition.key = kept;
        return definition;
    }
    constexpr ParameterDefinition startOn(int process, std::int32_t value) const {
        ParameterDefinition definition = *this;
        definition.otherProcess = static_cast<std::int8_t>(process);
        definition.otherStart = ParameterValue::ofInt32(value);
        return definition;
    }
    constexpr ParameterDefinition boardWide() const {
        ParameterDefinition definition = *this;
        definition.boardCopy = true;
        return definition;
    }
};

// A parameter a host only reads.
constexpr ParameterDefinition readOnly(const char* name, std::int32_t id, ValueForm form) {
    ParameterDefinition definition;
    definition.name = name;
    definition.id = id;
    definition.form = form;
    return definition;
}

// A parameter a host writes; its shadow field starts at `start`.
constexpr ParameterDefinition writable(const char* name, std::int32_t id, StartValue start) {
    ParameterDefinition definition = readOnly(name, id, start.form);
    definition.access = Access::Writable;
    definition.start = start.value;
    definition.elements = start.elements;
    return definition;
}

// A writable parameter that start-up sets to its start value and that
// configuration files keep (by default saved from the shadow and applied).
constexpr ParameterDefinition setting(const char* name, std::int32_t id, StartValue start, KeyUse kept = key::kApplied) {
    ParameterDefinition definition = writable(name, id, start).withKey(kept);
    definition.setAtStartUp = true;
    return definition;
}

// An applet's rows made of parts in order: its own rows and rows applets
// share. N, the row count, must be the parts' total.
template <std::size_t N>
constexpr std::array<ParameterDefinition, N> joinDefinitions(
    std::initializer_list<std::span<const ParameterDefinition>> parts) {
    std::array<ParameterDefinition, N> rows{};
    std::size_t n = 0;
    for (std::span<const ParameterDefinition> part : parts) {
        for (const ParameterDefinition& row : part) {
            if (n == N) throw "more parameter rows than counted";
            rows[n++] = row;
        }
    }
    if (n != N) throw "fewer parameter rows than counted";
    return rows;
}

// A help text for the row of `id`, for withTextsOf.
constexpr ParameterDefinition textFor(std::int32_t id, const char* text) {
    ParameterDefinition definition;
    definition.id = id;
    definition.description = text;
    return definition;
}

// `rows` in another wording: each row of `worded` gives its help text to
// the row of its id (a row `worded` names must be among `rows`).
template <std::size_t N>
constexpr std::array<ParameterDefinition, N> withTextsOf(std::array<ParameterDefinition, N> result,
                                                         std::initializer_list<ParameterDefinition> worded) {
    for (const ParameterDefinition& text : worded) {
        bool found = false;
        for (ParameterDefinition& row : result) {
            if (row.id != text.id) continue;
            row = row.described(text.description);
            found = true;
        }
        if (!found) throw "a help text for a row the set lacks";
    }
    return result;
}
template <std::size_t N>
constexpr std::array<ParameterDefinition, N> withTextsOf(const ParameterDefinition (&rows)[N],
                                                         std::initializer_list<ParameterDefinition> worded) {
    return withTextsOf(std::to_array(rows), worded);
}

// `rows` with the row of `id` left out of start-up: the row-set of a family
// whose applet does not give that parameter its start value, which keeps its
// shadow's start value and its configuration key (the row must be among
// `rows` and set at start-up).
template <std::size_t N>
constexpr std::array<ParameterDefinition, N> withoutStartUpSet(std::array<ParameterDefinition, N> rows,
                                                               std::int32_t id) {
    for (ParameterDefinition& row : rows) {
        if (row.id != id) continue;
        if (!row.setAtStartUp) throw "a row start-up does not set";
        row.setAtStartUp = false;
        return rows;
    }
    throw "a row the set lacks";
}

// The position of `name` in `names`; the size of `names` when it is not
// there (which a constant-evaluated caller turns into a compile error).
constexpr std::size_t slotOf(std::span<const char* const> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::string_view(names[i]) == name) return i;
    }
    return names.size();
}

}  // namespace velk::applets
