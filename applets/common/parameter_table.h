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

// The position of `name` in `names`; the size of `names` when it is not
// there (which a constant-evaluated caller turns into a compile error).
constexpr std::size_t slotOf(std::span<const char* const> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::string_view(names[i]) == name) return i;
    }
    return names.size();
}

}  // namespace velk::applets
