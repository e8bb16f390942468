// fghost: opens an applet on the simulated board and runs commands on that
// one instance in the order given.
//
//   fghost [--port N] [--no-defaults] APPLET [COMMAND...]
//   fghost -h | --help
//
// APPLET is a library name found in the build's library directory
// ("Orvalin") or a path. Commands: list | get NAME|ID | set NAME|ID VALUE |
// save FILE | load FILE | xml [PORT] | info CODE | events; without one the
// applet is only opened and closed. -h or --help anywhere shows the help and
// runs nothing. Exit status: 0 when every command succeeded, 1 when one
// failed (the run stops there), 2 for a usage error: the whole command line
// is checked before the applet is opened, so a usage error means nothing was
// done.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "applet_host.h"

namespace {

using velk::host::AppletApi;

struct Host {
    AppletApi api;
    FgHandleCell cell = nullptr;
    std::uint32_t port = 0;
};

// Every message goes to stderr after what stdout holds is written, so that a
// run whose two streams share one file reads in the order of its commands.
void printError(const std::string& text) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", text.c_str());
}

// "what: code name", and `note` in parentheses when given.
int reportError(const std::string& what, int code, const std::string& note = "") {
    const char* name = velk::host::errorName(code);
    printError(what + ": " + std::to_string(code) + " " +
               (name != nullptr ? name : "(code of the frame-grabber library)") +
               (note.empty() ? "" : " (" + note + ")"));
    return 1;
}

std::string libraryDirectory() {
    return std::filesystem::path(velk::host::executableDirectory() + "/../lib").lexically_normal().string();
}

enum class Reading { Number, NotANumber, OutOfRange };

// Reads the whole of `text` as fghost reads every integer, a value as much
// as an id, a port or an info code: an optional sign, then decimal digits,
// or 0x and hexadecimal digits (a leading zero is decimal, never octal).
// OutOfRange when the magnitude does not fit in 64 bits.
Reading readMagnitude(const std::string& text, bool& negative, std::uint64_t& magnitude) {
    negative = !text.empty() && text[0] == '-';
    std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    unsigned base = 10;
    if (text.size() > at + 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at == text.size()) return Reading::NotANumber;
    magnitude = 0;
    bool overflow = false;
    for (; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        unsigned digit = 0;
        if (std::isdigit(c) != 0) {
            digit = c - '0';
        } else if (base == 16 && std::isxdigit(c) != 0) {
            digit = static_cast<unsigned>(std::tolower(c) - 'a') + 10;
        } else {
            return Reading::NotANumber;
        }
        if (magnitude > (UINT64_MAX - digit) / base) {
            overflow = true;
        } else {
            magnitude = magnitude * base + digit;
        }
    }
    return overflow ? Reading::OutOfRange : Reading::Number;
}

// Reads the whole of `text` as an integer from `lowest` to `highest`: a
// port, an id or an info code.
Reading readNumber(const std::string& text, std::int64_t lowest, std::int64_t highest, std::int64_t& value) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    const Reading reading = readMagnitude(text, negative, magnitude);
    if (reading != Reading::Number) return reading;
    const std::uint64_t largest = negative ? std::uint64_t{INT64_MAX} + 1 : std::uint64_t{INT64_MAX};
    if (magnitude > largest) return Reading::OutOfRange;
    const auto number = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    if (number < lowest || number > highest) return Reading::OutOfRange;
    value = number;
    return Reading::Number;
}

// A port, as --port and the operand of xml name it: a number from 0 to the
// largest the exports' 32-bit port parameter holds.
bool parsePort(const std::string& text, std::uint32_t& port) {
    std::int64_t value = 0;
    if (readNumber(text, 0, INT32_MAX, value) != Reading::Number) return false;
    port = static_cast<std::uint32_t>(value);
    return true;
}

// A parameter named by its id: a number from 1 (every applet takes an id
// below 1 for an unknown one) to the largest the exports' 32-bit id holds.
// A text that is no number is a name.
constexpr std::int32_t kLowestId = 1;

Reading readId(const std::string& text, std::int32_t& id) {
    std::int64_t value = 0;
    const Reading reading = readNumber(text, kLowestId, INT32_MAX, value);
    if (reading == Reading::Number) id = static_cast<std::int32_t>(value);
    return reading;
}

// Visits every node of a tree, categories included, in pre-order.
void walk(const ParameterInfoNode* node, const std::function<void(const ParameterInfoNode*)>& visit) {
    for (; node != nullptr; node = node->nextRoot) {
        visit(node);
        if (node->kind == PNK_CATEGORY) {
            for (int i = 0; i < node->u.category.childCount; ++i) {
                const ParameterInfoNode* child = node->u.category.children[i];
                if (child == nullptr) continue;
                if (child->kind == PNK_CATEGORY) {
                    walk(child, visit);
                } else {
                    visit(child);
                }
            }
        }
    }
}

// The access flag of a node a host may write.
constexpr unsigned kWritable = 2;

const ParameterInfoNode* findNode(Host& host, const std::function<bool(const ParameterInfoNode*)>& match) {
    const ParameterInfoNode* found = nullptr;
    walk(host.api.Fg_getParameterInfo(&host.cell, static_cast<std::int32_t>(host.port)),
         [&](const ParameterInfoNode* node) {
             if (found == nullptr && node->kind != PNK_CATEGORY && match(node)) found = node;
         });
    return found;
}

// Why a command on `port` failed when the applet has no such port (the ports
// are those whose parameter tree the applet hands out); empty otherwise.
std::string portNote(Host& host, std::uint32_t port) {
    constexpr std::int32_t kMostPorts = 64;
    std::int32_t count = 0;
    while (count < kMostPorts && host.api.Fg_getParameterInfo(&host.cell, count) != nullptr) ++count;
    if (count == 0 || port < static_cast<std::uint32_t>(count)) return "";
    return "port " + std::to_string(port) + " does not exist: the applet has " + std::to_string(count) +
           (count == 1 ? " port" : " ports");
}

bool resolveId(Host& host, const std::string& nameOrId, std::int32_t& id) {
    if (readId(nameOrId, id) == Reading::Number) return true;
    const std::int32_t byName = host.api.Fg_getParameterIdByName(&host.cell, nameOrId.c_str());
    if (byName >= 0) {
        id = byName;
        return true;
    }
    const ParameterInfoNode* node = findNode(host, [&](const ParameterInfoNode* candidate) {
        return candidate->parameterName != nullptr && nameOrId == candidate->parameterName;
    });
    if (node == nullptr) return false;
    id = node->id;
    return true;
}

int reportUnknown(Host& host, const std::string& what) {
    const std::string note = portNote(host, host.port);
    printError(what + ": unknown parameter (" +
               (note.empty() ? "looked on port " + std::to_string(host.port) : note) + ")");
    return 1;
}

// How fghost reads and writes a parameter: by the kind of its node in the
// port's parameter-info tree. An id the tree does not describe (a register,
// a CQ parameter addressed directly) is read as a signed 64-bit integer, or
// as a double when the text to set has a fraction or an exponent.
enum class Form { Int32, Uint32, Int64, Uint64, Double, Text };

const ParameterInfoNode* nodeOf(Host& host, std::int32_t id) {
    return findNode(host, [&](const ParameterInfoNode* candidate) { return candidate->id == id; });
}

Form formOf(const ParameterInfoNode* node, const std::string& valueText) {
    if (node != nullptr) {
        switch (node->kind) {
            case PNK_INT32: return Form::Int32;
            case PNK_UINT32:
            case PNK_ENUM: return Form::Uint32;
            case PNK_UINT64: return Form::Uint64;
            case PNK_INT64: return Form::Int64;
            case PNK_DOUBLE: return Form::Double;
            case PNK_TEXT: return Form::Text;
            default: break;
        }
    }
    if (valueText.find_first_of(".eE") != std::string::npos && valueText.find("0x") == std::string::npos) {
        return Form::Double;
    }
    return Form::Int64;
}

// The type a form reads, as fghost's refusals name it, with its range.
struct TypeText {
    const char* name;
    const char* range;
};

TypeText typeText(Form form) {
    switch (form) {
        case Form::Int32: return {"a signed 32-bit integer", "-2147483648 to 2147483647"};
        case Form::Uint32: return {"an unsigned 32-bit integer", "0 to 4294967295"};
        case Form::Uint64: return {"an unsigned 64-bit integer", "0 to 18446744073709551615"};
        case Form::Double: return {"a double", "finite values"};
        default: return {"a signed 64-bit integer", "-9223372036854775808 to 9223372036854775807"};
    }
}

// Reads the whole of `text` as an integer of the form's type (as
// readMagnitude reads it). `bits` receives the value's two's-complement bit
// pattern.
Reading readInteger(const std::string& text, Form form, std::uint64_t& bits) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    const Reading reading = readMagnitude(text, negative, magnitude);
    if (reading != Reading::Number) return reading;
    const bool isSigned = form == Form::Int32 || form == Form::Int64;
    const bool wide = form == Form::Int64 || form == Form::Uint64;
    const std::uint64_t largest = wide ? (isSigned ? INT64_MAX : UINT64_MAX) : (isSigned ? INT32_MAX : UINT32_MAX);
    const std::uint64_t largestNegative = isSigned ? largest + 1 : 0;
    if (magnitude > (negative ? largestNegative : largest)) return Reading::OutOfRange;
    bits = negative ? 0 - magnitude : magnitude;
    return Reading::Number;
}

// Reads the whole of `text` as a finite double: an optional sign, decimal
// digits with an optional fraction, and an optional exponent, as strtod
// reads them in the "C" locale (no hexadecimal, infinity or NaN), rounded to
// the nearest double.
Reading readDouble(const std::string& text, double& value) {
    std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) ++at;
        return at - from;
    };
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return Reading::NotANumber;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        if (digits() == 0) return Reading::NotANumber;
    }
    if (at != text.size()) return Reading::NotANumber;
    value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? Reading::Number : Reading::OutOfRange;
}

// A double as `:=` prints it: as get prints it (12 digits) where that is the
// value exactly, else with the fewest digits that are.
std::string exactDouble(double value) {
    char text[32];
    for (int digits = 12; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

// An enumeration node names each entry's constant ("FG_GEOMETRY_2X_2Y") in
// its description, as the GenICam XML does; the entry's name is for display.
bool isEnumeration(const ParameterInfoNode* node) {
    return node != nullptr && node->kind == PNK_ENUM && node->u.enumeration.entryDescriptions != nullptr &&
           node->u.enumeration.entryValues != nullptr;
}

// The constant of the parameter's enumeration that has `value` (the last of
// several, as the XML names it), or null.
const char* constantName(const ParameterInfoNode* node, std::int32_t value) {
    if (!isEnumeration(node)) return nullptr;
    const char* name = nullptr;
    for (std::int32_t i = 0; i < node->u.enumeration.entryCount; ++i) {
        const char* constant = node->u.enumeration.entryDescriptions[i];
        if (node->u.enumeration.entryValues[i] == value && constant != nullptr) name = constant;
    }
    return name;
}

// The value of the constant `name` of the parameter's enumeration; false
// when the enumeration has no such constant.
bool constantValue(const ParameterInfoNode* node, const std::string& name, long long& value) {
    if (!isEnumeration(node)) return false;
    for (std::int32_t i = 0; i < node->u.enumeration.entryCount; ++i) {
        const char* constant = node->u.enumeration.entryDescriptions[i];
        if (constant != nullptr && name == constant) {
            value = node->u.enumeration.entryValues[i];
            return true;
        }
    }
    return false;
}

// The constants of the parameter's enumeration, each once, in its order:
// "A, B, C".
std::string constantNames(const ParameterInfoNode* node) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < node->u.enumeration.entryCount; ++i) {
        const char* constant = node->u.enumeration.entryDescriptions[i];
        if (constant != nullptr && std::find(names.begin(), names.end(), constant) == names.end()) {
            names.push_back(constant);
        }
    }
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// An integer as get and set print it, from its bit pattern: an
// enumeration's constant follows in parentheses.
std::string integerText(Form form, const ParameterInfoNode* node, std::uint64_t bits) {
    char text[96];
    switch (form) {
        case Form::Int32:
            std::snprintf(text, sizeof text, "%d", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
            break;
        case Form::Uint32: {
            const auto value = static_cast<std::uint32_t>(bits);
            if (const char* constant = constantName(node, static_cast<std::int32_t>(value))) {
                std::snprintf(text, sizeof text, "%u (%s)", value, constant);
            } else {
                std::snprintf(text, sizeof text, "%u", value);
            }
            break;
        }
        case Form::Uint64: std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(bits)); break;
        default: std::snprintf(text, sizeof text, "%lld", static_cast<long long>(bits)); break;
    }
    return text;
}

bool switchOn(const char* value) {
    if (value == nullptr) return false;
    std::string lower = value;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "yes" || lower == "true" || lower == "on" || lower == "1";
}

// The index of the applet's list that has `id`, or -1.
std::int32_t listIndex(Host& host, std::int32_t id) {
    const std::int32_t count = host.api.Fg_getNrOfParameter(&host.cell);
    for (std::int32_t index = 0; index < count; ++index) {
        if (host.api.Fg_getParameterId(&host.cell, index) == id) return index;
    }
    return -1;
}

// What a parameter takes by the range of its node: "FG_WIDTH takes 8 to
// 16384 in steps of 4"; empty for a node of no range. A step of 1 says
// nothing an integer does not, and a double's step is not enforced (the XML
// gives a Float none).
std::string rangeNote(const ParameterInfoNode* node) {
    if (node == nullptr || node->parameterName == nullptr) return "";
    const Form form = formOf(node, "");
    auto text = [&](std::int64_t value) { return integerText(form, nullptr, static_cast<std::uint64_t>(value)); };
    std::string range;
    std::int64_t step = 0;
    switch (node->kind) {
        case PNK_INT32:
        case PNK_UINT32:
            range = text(node->u.int32Range.min) + " to " + text(node->u.int32Range.max);
            step = node->u.int32Range.inc;
            break;
        case PNK_INT64:
        case PNK_UINT64:
            range = text(node->u.int64Range.min) + " to " + text(node->u.int64Range.max);
            step = node->u.int64Range.inc;
            break;
        case PNK_DOUBLE: {
            char bounds[64];
            std::snprintf(bounds, sizeof bounds, "%.12g to %.12g", node->u.doubleRange.min, node->u.doubleRange.max);
            range = bounds;
            break;
        }
        default: return "";
    }
    return std::string(node->parameterName) + " takes " + range + (step > 1 ? " in steps of " + text(step) : "");
}

// Why a get or set of `id` failed with `result`, where fghost can tell: a
// port the applet lacks, a set the applet refuses as unavailable on a
// parameter its tree marks read-only, a register id while register access
// is off, an id neither the port's tree nor the applet's list has, a value
// outside the range the parameter's node gives or off its step (read after
// the refusal, as the applet may have changed it).
std::string accessNote(Host& host, std::int32_t id, const ParameterInfoNode* node, bool set, int result) {
    std::string note = portNote(host, host.port);
    if (!note.empty()) return note;
    if (set && result == ErrUnavailable && node != nullptr && (node->accessFlags & kWritable) == 0) {
        return std::string(node->parameterName != nullptr ? node->parameterName : "the parameter") + " is read-only";
    }
    if (result == ErrBadArgument && node == nullptr) {
        if (id > FG_REGISTER_ID_BASE && id <= FG_DIRECT_CQ_ID_BASE && !switchOn(std::getenv("VELK_ENABLE_DRA"))) {
            return "ids " + std::to_string(FG_REGISTER_ID_BASE + 1) + " to " + std::to_string(FG_DIRECT_CQ_ID_BASE) +
                   " are registers: they need VELK_ENABLE_DRA=1";
        }
        if (listIndex(host, id) < 0) {
            return "no parameter has id " + std::to_string(id) + " on port " + std::to_string(host.port);
        }
    }
    if (set && (result == ErrOutOfRange || result == ErrAlignment)) return rangeNote(nodeOf(host, id));
    return "";
}

// The name get and set print for `nameOrId`: a name as given; for an id,
// the name list shows for it where it has one, else the id as given.
std::string shownName(Host& host, const std::string& nameOrId, std::int32_t id, const ParameterInfoNode* node) {
    std::int32_t number = 0;
    if (readId(nameOrId, number) != Reading::Number) return nameOrId;
    const std::int32_t index = listIndex(host, id);
    if (index >= 0) {
        const char* name = host.api.Fg_getParameterName(&host.cell, index);
        if (name != nullptr && *name != '\0') return name;
    }
    // Entries the applet names by index but finds by no id (direct CQ
    // access) have their name in the port's tree.
    if (node != nullptr && node->parameterName != nullptr && *node->parameterName != '\0') return node->parameterName;
    return nameOrId;
}

int commandGet(Host& host, const std::string& nameOrId) {
    const std::string what = "get " + nameOrId;
    std::int32_t id = 0;
    if (!resolveId(host, nameOrId, id)) return reportUnknown(host, what);
    const ParameterInfoNode* node = nodeOf(host, id);
    const std::string shown = shownName(host, nameOrId, id, node);
    const Form form = formOf(node, "");
    int result = 0;
    switch (form) {
        case Form::Int32:
        case Form::Uint32: {
            std::int32_t value = 0;
            result = host.api.Fg_getParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_UINT32);
            if (result == 0) {
                const auto bits = static_cast<std::uint32_t>(value);
                std::printf("%s = %s\n", shown.c_str(), integerText(form, node, bits).c_str());
            }
            break;
        }
        case Form::Int64:
        case Form::Uint64: {
            std::int64_t value = 0;
            result = host.api.Fg_getParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_UINT64);
            if (result == 0) {
                const auto bits = static_cast<std::uint64_t>(value);
                std::printf("%s = %s\n", shown.c_str(), integerText(form, node, bits).c_str());
            }
            break;
        }
        case Form::Double: {
            double value = 0;
            result = host.api.Fg_getParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_DOUBLE);
            if (result == 0) std::printf("%s = %.12g\n", shown.c_str(), value);
            break;
        }
        case Form::Text: {
            char* text = nullptr;
            result = host.api.Fg_getParameterWithType(&host.cell, id, &text, host.port, FG_VALUE_TYPE_STRING_HANDOUT);
            if (result == 0) {
                std::printf("%s = %s\n", shown.c_str(), text != nullptr ? text : "");
                host.api.Fg_freeParameterStringWithType(&host.cell, id, text, host.port, FG_VALUE_TYPE_STRING_HANDOUT);
            }
            break;
        }
    }
    return result == 0 ? 0 : reportError(what, result, accessNote(host, id, node, false, result));
}

// fghost's own refusal of a value it cannot read as the parameter's type:
// nothing is sent.
int refuseValue(const std::string& what, const std::string& valueText, Form form, const ParameterInfoNode* node,
                Reading reading) {
    const TypeText type = typeText(form);
    const std::string whose = node != nullptr && node->parameterName != nullptr
                                  ? std::string("the type of ") + node->parameterName
                                  : "the type fghost reads for an id the port's tree does not describe";
    if (reading == Reading::OutOfRange) {
        printError(what + ": " + valueText + " is outside the range of " + type.name + ", " + whose + " (" +
                   type.range + ")");
    } else {
        const char* syntax = form == Form::Double ? "decimal digits with an optional fraction and exponent"
                                                  : "decimal digits, or 0x and hexadecimal digits";
        printError(what + ": '" + valueText + "' is not " + type.name + ", " + whose + " (" + syntax +
                   (isEnumeration(node) ? ", or a constant of its enumeration" : "") + ")");
    }
    return 1;
}

int commandSet(Host& host, const std::string& nameOrId, const std::string& valueText) {
    const std::string what = "set " + nameOrId;
    std::int32_t id = 0;
    if (!resolveId(host, nameOrId, id)) return reportUnknown(host, what);
    const ParameterInfoNode* node = nodeOf(host, id);
    const Form form = formOf(node, valueText);
    int result = 0;
    std::string sent = valueText;
    // Whether a number was sent that the parameter's enumeration lacks: its
    // refusal is told the constants, as a name outside it is.
    bool outsideEnumeration = false;
    if (form == Form::Text) {
        result = host.api.Fg_setParameterWithType(&host.cell, id, valueText.c_str(), host.port,
                                                  FG_VALUE_TYPE_CHAR_PTR);
    } else if (form == Form::Double) {
        double value = 0;
        const Reading reading = readDouble(valueText, value);
        if (reading != Reading::Number) return refuseValue(what, valueText, form, node, reading);
        result = host.api.Fg_setParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_DOUBLE);
        sent = exactDouble(value);
    } else {
        std::uint64_t bits = 0;
        long long constant = 0;
        const Reading reading = readInteger(valueText, form, bits);
        if (reading != Reading::Number) {
            if (constantValue(node, valueText, constant)) {
                bits = static_cast<std::uint64_t>(constant);
            } else if (std::isalpha(static_cast<unsigned char>(valueText[0])) != 0 || valueText[0] == '_') {
                // A name stands for a number only where the parameter's
                // enumeration has it.
                printError(what + ": " + valueText +
                           (isEnumeration(node)
                                ? " is not a constant of its enumeration (its constants: " + constantNames(node) + ")"
                                : " is not a number, and the parameter has no enumeration"));
                return 1;
            } else {
                return refuseValue(what, valueText, form, node, reading);
            }
        }
        if (form == Form::Int64 || form == Form::Uint64) {
            const auto value = static_cast<std::int64_t>(bits);
            result = host.api.Fg_setParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_UINT64);
        } else {
            const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
            result = host.api.Fg_setParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_UINT32);
        }
        sent = integerText(form, node, bits);
        // An enumeration is read as an unsigned 32-bit integer.
        const auto number = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        outsideEnumeration = isEnumeration(node) && constantName(node, number) == nullptr;
    }
    if (result != 0) {
        std::string note = accessNote(host, id, node, true, result);
        if (note.empty() && result == ErrOutOfRange && outsideEnumeration) {
            note = "its constants: " + constantNames(node);
        }
        return reportError(what, result, note);
    }
    std::printf("%s := %s\n", shownName(host, nameOrId, id, node).c_str(), sent.c_str());
    return 0;
}

// Index, name and id of every parameter. Entries the applet names by index
// but finds by no id (direct CQ access) show the id the port's tree gives
// them, or "-" where it has none.
int commandList(Host& host) {
    const std::int32_t count = host.api.Fg_getNrOfParameter(&host.cell);
    std::map<std::string, std::int32_t> treeIds;
    bool treeRead = false;
    for (std::int32_t index = 0; index < count; ++index) {
        const char* name = host.api.Fg_getParameterName(&host.cell, index);
        const std::int32_t id = host.api.Fg_getParameterId(&host.cell, index);
        if (id >= 0) {
            std::printf("%d\t%s\t%d\n", index, name != nullptr ? name : "", id);
            continue;
        }
        if (!treeRead) {
            walk(host.api.Fg_getParameterInfo(&host.cell, static_cast<std::int32_t>(host.port)),
                 [&](const ParameterInfoNode* node) {
                     if (node->kind != PNK_CATEGORY && node->parameterName != nullptr) {
                         treeIds.emplace(node->parameterName, node->id);
                     }
                 });
            treeRead = true;
        }
        const auto found = name != nullptr ? treeIds.find(name) : treeIds.end();
        if (found != treeIds.end()) {
            std::printf("%d\t%s\t%d\n", index, name, found->second);
        } else {
            std::printf("%d\t%s\t-\n", index, name != nullptr ? name : "");
        }
    }
    return 0;
}

int commandXml(Host& host, std::uint32_t port) {
    std::uint64_t size = 0;
    const auto port32 = static_cast<std::int32_t>(port);
    int result = host.api.Fg_getParameterInfoXML(&host.cell, port32, nullptr, &size);
    if (result != 0) return reportError("xml", result, portNote(host, port));
    std::vector<char> buffer(size + 1, '\0');
    result = host.api.Fg_getParameterInfoXML(&host.cell, port32, buffer.data(), &size);
    if (result != 0) return reportError("xml", result, portNote(host, port));
    std::fputs(buffer.data(), stdout);
    return 0;
}

// What info asks and what it cannot: fghost passes no name, so the code
// that looks a constant up by its name is out of its reach.
constexpr std::int32_t kInfoConstantByName = 4352;
constexpr char kInfoCodes[] =
    "info asks the codes every applet answers: 1041 1042 1043 1044 2176 2304 4096 4112 4128 4144 4160 4176 "
    "4192 4208 4608, and the applet's own numbers and per-port answers (4624 to 4704, for port 0)";

std::string infoNote(std::int32_t code, int result) {
    if (code == kInfoConstantByName) {
        return "4352 looks a constant up by its name, which info does not pass: a host asks "
               "Info(4352, 0, 0, \"NAME\", &value); set takes a constant by name and get shows it; " +
               std::string(kInfoCodes);
    }
    return result == ErrNotSupported ? kInfoCodes : "";
}

int commandInfo(Host& host, std::int32_t code) {
    std::uint64_t value = 0;
    const char* text = nullptr;
    const int result = host.api.Info(code, 0, 0, &value, &text);
    // The refusal names the code as read (info 010 asks 10), as the answer does.
    if (result < 0) return reportError("info " + std::to_string(code), result, infoNote(code, result));
    std::printf("info %d = %d", code, result);
    if (value != 0) std::printf(" value=%llu", static_cast<unsigned long long>(value));
    // Codes 1041 and 1042 hand out binary data (icon, design image), not text.
    if (text != nullptr && code != 1041 && code != 1042) std::printf(" text=%s", text);
    std::printf("\n");
    return 0;
}

int commandEvents(Host& host) {
    for (int bit = 0; bit < 64; ++bit) {
        const std::uint64_t mask = std::uint64_t{1} << bit;
        const char* name = host.api.Fg_getEventName(&host.cell, mask);
        if (name != nullptr) std::printf("%d\t0x%016llx\t%s\n", bit, static_cast<unsigned long long>(mask), name);
    }
    return 0;
}

// The applet's own name (Info 4176), as its files and its design file carry
// it; empty when it gives none.
std::string appletName(AppletApi& api) {
    constexpr std::int32_t kName = 4176;
    const char* name = nullptr;
    return api.Info(kName, 0, 0, nullptr, &name) == 0 && name != nullptr ? name : "";
}

// A configuration file's lines as a load reads them: a UTF-8 byte order mark
// skipped, each line ended by LF, CR LF or a lone CR. `text` is what the
// load's readers see of a line: its first 2,048 characters up to a NUL,
// with one LF where the line had an end.
struct FileLine {
    std::string raw;  // the whole line, without its end
    std::string text;
};

struct FileText {
    bool byteOrderMark = false;
    std::vector<FileLine> lines;
};

FileText fileText(const std::string& file) {
    constexpr std::size_t kLongestLine = 2048;
    constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
    std::ifstream in(file, std::ios::binary);
    std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FileText read;
    read.byteOrderMark = contents.rfind(kByteOrderMark, 0) == 0;
    if (read.byteOrderMark) contents.erase(0, sizeof kByteOrderMark - 1);
    for (std::size_t at = 0; at < contents.size();) {
        const std::size_t end = std::min(contents.find_first_of("\r\n", at), contents.size());
        FileLine line;
        line.raw = contents.substr(at, end - at);
        line.text = line.raw.substr(0, std::min(kLongestLine, line.raw.find('\0')));
        at = end;
        if (end < contents.size()) {
            line.text += '\n';
            at += contents.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        }
        read.lines.push_back(std::move(line));
    }
    return read;
}

// A text of a file as a refusal quotes it: printable ASCII as it is, every
// other byte (and the backslash) escaped, "\x7f"; cut with "..." where it
// would show more than `longest` characters.
std::string quotedBytes(const std::string& text, std::size_t longest = std::string::npos) {
    std::string shown;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        char escaped[8] = {byte, '\0'};
        if (c < 0x20 || c >= 0x7F || c == '\\') std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        if (shown.size() + std::strlen(escaped) > longest) return shown + "...";
        shown += escaped;
    }
    return shown;
}

// The line of a configuration file's header that names its applet (the
// first that holds "Typ", without its line end), and the applet it names as
// a load reads it: where the key is followed by "='", the quoted text up to
// the line's last "'"; else the second piece of the line split at runs of
// '=' and "'", up to the next of them. Where none follows (a name without
// quotes), the piece runs to the line's end and holds what follows the name
// and the line end itself, so a load never finds its applet's name in it.
struct FileOwner {
    std::string line;  // empty when no line holds "Typ"
    std::string name;  // empty when the line names none
    bool quoted = false;
};

FileOwner fileOwner(const FileText& file) {
    FileOwner owner;
    for (const FileLine& fileLine : file.lines) {
        const std::string& line = fileLine.text;
        if (line.find("Typ") == std::string::npos) continue;
        owner.line = fileLine.raw;
        constexpr char kDelimiters[] = "='";
        const std::size_t key = line.find_first_not_of(kDelimiters);
        const std::size_t equals = line.find_first_of(kDelimiters, key);
        // A quoted text runs to the line's last apostrophe.
        if (equals != std::string::npos && line.compare(equals, 2, "='") == 0) {
            const std::size_t last = line.rfind('\'');
            if (last > equals + 1) {
                owner.name = line.substr(equals + 2, last - equals - 2);
                owner.quoted = true;
                return owner;
            }
        }
        const std::size_t from = line.find_first_not_of(kDelimiters, equals);
        if (key == std::string::npos || from == std::string::npos) return owner;
        const std::size_t to = line.find_first_of(kDelimiters, from);
        owner.name = line.substr(from, to - from);
        owner.quoted = to != std::string::npos;
        return owner;
    }
    return owner;
}

// Whether a load reads a value for the header key `key` (Hersteller): the
// first line that holds it must have a second piece when split at runs of
// '=' and "'", or a quoted text after its first.
bool readsHeaderValue(const FileText& file, const std::string& key) {
    constexpr char kDelimiters[] = "='";
    for (const FileLine& fileLine : file.lines) {
        const std::string& line = fileLine.text;
        if (line.find(key) == std::string::npos) continue;
        const std::size_t after = line.find_first_of(kDelimiters, line.find_first_not_of(kDelimiters));
        if (after == std::string::npos) return false;
        if (line.compare(after, 2, "='") == 0 && line.find('\'', after + 2) != std::string::npos) return true;
        return line.find_first_not_of(kDelimiters, after) != std::string::npos;
    }
    return false;
}

// A section's header line, "[Port A]", blanks around it aside: the section's
// name, or empty for any other line.
std::string sectionName(const FileLine& line) {
    constexpr char kBlanks[] = " \t\n\v\f\r";
    const std::size_t first = line.text.find_first_not_of(kBlanks);
    if (first == std::string::npos || line.text[first] != '[') return "";
    const std::size_t last = line.text.find_last_not_of(kBlanks);
    return line.text[last] == ']' ? line.text.substr(first, last + 1 - first) : "";
}

// The key of a line: its text before its first '='; empty for a line
// without one.
std::string keyOf(const FileLine& line) {
    const std::size_t equals = line.text.find('=');
    return equals == std::string::npos ? "" : line.text.substr(0, equals);
}

// Whether a load finds `key` of `section`: a line of the key after the
// section's first header line, anywhere below it.
bool hasSectionKey(const FileText& file, const std::string& section, const std::string& key) {
    bool inSection = false;
    for (const FileLine& line : file.lines) {
        if (inSection && keyOf(line) == key) return true;
        inSection = inSection || sectionName(line) == section;
    }
    return false;
}

// The keys of the port sections an instance's save writes, section by
// section in file order, less those of parameters the port's tree marks
// read-only (a load never reads them): from a save into a directory of
// fghost's own that is removed again. Empty when the save fails.
using SavedKeys = std::vector<std::pair<std::string, std::vector<std::string>>>;

SavedKeys savedPortKeys(Host& host) {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return {};
    std::random_device random;
    std::filesystem::path directory;
    for (int attempt = 0; directory.empty() && attempt < 8; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "fghost-%08x", static_cast<unsigned>(random()));
        if (std::filesystem::create_directory(temporary / name, error)) directory = temporary / name;
        if (error) return {};
    }
    if (directory.empty()) return {};
    const std::string saved = (directory / "saved.wqf").string();
    const int result = host.api.Fg_saveConfig(&host.cell, saved.c_str());
    const FileText file = fileText(saved);
    std::filesystem::remove_all(directory, error);
    if (result != 0) return {};
    constexpr char kPortSection[] = "[Port ";
    SavedKeys keys;
    // Whether the port's parameter of each name is writable, by its first
    // node in the tree: read once per section.
    std::map<std::string, bool> writable;
    bool inPort = false;
    for (const FileLine& line : file.lines) {
        const std::string section = sectionName(line);
        if (!section.empty()) {
            inPort = section.rfind(kPortSection, 0) == 0;
            if (!inPort) continue;
            keys.push_back({section, {}});
            writable.clear();
            walk(host.api.Fg_getParameterInfo(&host.cell, section[sizeof kPortSection - 1] - 'A'),
                 [&](const ParameterInfoNode* node) {
                     if (node->kind != PNK_CATEGORY && node->parameterName != nullptr) {
                         writable.emplace(node->parameterName, (node->accessFlags & kWritable) != 0);
                     }
                 });
            continue;
        }
        const std::string key = keyOf(line);
        if (!inPort || key.empty()) continue;
        const auto found = writable.find(key);
        if (found == writable.end() || found->second) keys.back().second.push_back(key);
    }
    return keys;
}

// Why a load of a file that is no configuration of this applet failed: a
// header that names another applet; an empty file; a file without the
// header section, by its first line; then, in the order a load reads them,
// a header key it lacks (Hersteller, Typ, AktivePort) or a section or key of
// a port that the applet saves and the file lacks. Empty where fghost
// cannot tell.
std::string mismatchNote(Host& host, const std::string& path) {
    constexpr char kHeader[] = "[Kamerasektion]";
    const FileText file = fileText(path);
    const FileOwner owner = fileOwner(file);
    const std::string name = appletName(host.api);
    if (!owner.name.empty() && owner.name != name) {
        if (!owner.quoted) {
            return "the file's header gives Typ without quotes (" + quotedBytes(owner.line) + "): a load of " +
                   name + "'s files wants Typ='" + name + "'";
        }
        return "the file's header says it is " + quotedBytes(owner.name) + "'s, not " + name + "'s";
    }
    if (file.lines.empty()) return file.byteOrderMark ? "the file holds only a byte order mark" : "the file is empty";
    if (std::none_of(file.lines.begin(), file.lines.end(),
                     [&](const FileLine& line) { return sectionName(line) == kHeader; })) {
        constexpr std::size_t kShownLength = 60;
        const std::string& first = file.lines.front().raw;
        return std::string("the file has no ") + kHeader + " header: its first line is " +
               (first.empty() ? "empty" : "'" + quotedBytes(first, kShownLength) + "'");
    }
    const std::string saves = ", a key " + name + " saves";
    if (!readsHeaderValue(file, "Hersteller")) return "the file lacks Hersteller" + saves;
    if (!readsHeaderValue(file, "Typ")) return "the file lacks Typ" + saves;
    if (owner.name != name) return "";  // a Typ that names no applet: Typ=''
    if (!hasSectionKey(file, kHeader, "AktivePort")) {
        return std::string("the file lacks AktivePort in ") + kHeader + saves;
    }
    // The first key missing, and how many more: a key the applet saves only
    // for the reader goes unread by a load, so the first need not be the one
    // the load missed.
    std::string first;
    std::size_t more = 0;
    for (const auto& [section, keys] : savedPortKeys(host)) {
        const bool present = std::any_of(file.lines.begin(), file.lines.end(),
                                         [&](const FileLine& line) { return sectionName(line) == section; });
        if (!present && first.empty()) return "the file lacks " + section + ", a section " + name + " saves";
        for (const std::string& key : keys) {
            if (present && hasSectionKey(file, section, key)) continue;
            if (first.empty()) {
                first = key + " in " + section;
            } else {
                ++more;
            }
        }
    }
    if (first.empty()) return "";
    if (more == 0) return "the file lacks " + first + saves;
    return "the file lacks " + first + " and " + std::to_string(more) + (more == 1 ? " more key " : " more keys ") +
           name + " saves";
}

// Why a save or load of `file` failed, where fghost can tell: a name without
// ".wqf" (refused by the name alone), a directory in place of the file, a
// file that is no configuration of this applet, a directory that does not
// exist.
std::string fileNote(Host& host, const std::string& file, int result) {
    if (file.find(".wqf") == std::string::npos) return "a configuration file name contains \".wqf\"";
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return file + " is a directory";
    if (result == ErrConfigMismatch) return mismatchNote(host, file);
    if (result == ErrFileIo) {
        const std::filesystem::path directory = std::filesystem::path(file).parent_path();
        if (!directory.empty() && !std::filesystem::is_directory(directory, error)) {
            return "the directory " + directory.string() + " does not exist";
        }
    }
    return "";
}

// Why Std_entry failed, where fghost can tell: with __VELK_FORCE_EXTERNAL_HAP
// set the design is read from APPLET.hap, looked for in each directory of
// VELK_HAP_PATH, then in the current one; say so when it is in none.
std::string designNote(AppletApi& api, int code) {
    if (code != ErrAppletLoad || std::getenv("__VELK_FORCE_EXTERNAL_HAP") == nullptr) return "";
    const std::string file = appletName(api) + ".hap";
    std::vector<std::string> directories;
    if (const char* searchPath = std::getenv("VELK_HAP_PATH")) {
        std::string rest = searchPath;
        for (std::size_t end = 0; !rest.empty(); rest.erase(0, end + 1)) {
            end = std::min(rest.find(velk::host::kPathListSeparator), rest.size());
            if (end > 0) directories.push_back(rest.substr(0, end));
        }
    }
    std::error_code error;
    directories.push_back(std::filesystem::current_path(error).string());
    std::string looked;
    for (const std::string& directory : directories) {
        if (std::filesystem::exists(std::filesystem::path(directory) / file, error)) return "";
        looked += (looked.empty() ? "" : ", ") + directory;
    }
    return "design file " + file + " not found: __VELK_FORCE_EXTERNAL_HAP reads it from the directories of "
           "VELK_HAP_PATH, then the current one; looked in " + looked;
}

constexpr char kUsage[] =
    "usage: fghost [--port N] [--no-defaults] APPLET [COMMAND...]\n"
    "       fghost -h | --help\n"
    "commands: list | get NAME|ID | set NAME|ID VALUE | save FILE | load FILE |\n"
    "          xml [PORT] | info CODE | events\n";

int usage() {
    printError(std::string(kUsage, sizeof kUsage - 2));
    return 2;
}

// A usage error: "fghost: " and what is wrong, then the usage.
int usageError(const std::string& what) {
    printError("fghost: " + what);
    return usage();
}

// A number of the command line that is none of its range: "fghost: a port
// is a number from 0 to 2147483647, not 'TEXT'", then the usage.
int badNumber(const std::string& what, std::int64_t lowest, std::int64_t highest, const std::string& text) {
    return usageError(what + " is a number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                      ", not '" + text + "'");
}

// What the command line holds in an option's place: --port, --no-defaults,
// -h, --help, or any other text that starts with "--".
bool isOption(const std::string& text) { return text.rfind("--", 0) == 0 || text == "-h"; }

// A command or option short of its operands: "fghost: set takes NAME|ID
// VALUE: VALUE is missing", or "..., which is missing" when none was given.
int missingOperands(const std::string& what, const std::vector<std::string>& operands, std::size_t given) {
    std::string all;
    std::string missing;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        all += (i == 0 ? "" : " ") + operands[i];
        if (i >= given) missing += (i == given ? "" : " ") + operands[i];
    }
    const std::string verb = operands.size() - given == 1 ? " is missing" : " are missing";
    return usageError(what + " takes " + all + (given == 0 ? ", which" : ": " + missing) + verb);
}

int badPort(const std::string& text) { return badNumber("a port", 0, INT32_MAX, text); }

// The applet libraries of a directory (those that export Std_entry), by
// name: the applets the project builds, and the test libraries its tests
// build beside them.
struct Libraries {
    std::vector<std::string> applets;
    std::vector<std::string> tests;
};

Libraries librariesIn(const std::string& directory) {
    const std::string projectApplets = std::string(",") + VELK_APPLET_NAMES + ",";
    Libraries found;
    std::error_code error;
    std::filesystem::directory_iterator entry(directory, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        if (path.extension() != velk::host::kLibrarySuffix || !entry->is_regular_file(error)) continue;
        // Left loaded, as an opened applet is: what a library's start-up
        // allocated stays reachable until the process ends.
        std::string loadError;
        void* module = velk::host::openLibrary(path.string(), loadError);
        if (module != nullptr && velk::host::librarySymbol(module, "Std_entry") != nullptr) {
            const std::string name = path.stem().string();
            const bool ours = projectApplets.find("," + name + ",") != std::string::npos;
            (ours ? found.applets : found.tests).push_back(name);
        }
    }
    std::sort(found.applets.begin(), found.applets.end());
    std::sort(found.tests.begin(), found.tests.end());
    return found;
}

// "applets in DIR: A B C; test libraries: T", as help and an unknown
// applet name list them.
std::string librariesText(const std::string& directory) {
    const Libraries libraries = librariesIn(directory);
    std::string text = "applets in " + directory + ":";
    for (const std::string& name : libraries.applets) text += " " + name;
    if (libraries.applets.empty()) text += " none";
    if (!libraries.tests.empty()) {
        text += "; test libraries:";
        for (const std::string& name : libraries.tests) text += " " + name;
    }
    return text;
}

int help() {
    const std::string directory = libraryDirectory();
    std::printf(
        "%s"
        "Opens APPLET on the simulated board and runs the commands on that one\n"
        "instance in the order given, stopping at the first that fails.\n"
        "  APPLET         a library name found in %s (case-sensitive), or a path\n"
        "  --port N       the port get, set and xml use (0 to %d, default 0);\n"
        "                 xml PORT names the port for that command alone\n"
        "  --no-defaults  open with bit 0 of the start-up flags set\n"
        "  get prints NAME = VALUE (an enumeration's constant in parentheses),\n"
        "  set prints NAME := VALUE, the value sent; a set VALUE is read by the\n"
        "  parameter's type: an integer in decimal or as 0x and hexadecimal digits,\n"
        "  a double in decimal with an optional fraction and exponent, a text, or a\n"
        "  constant of the parameter's enumeration. Errors go to stderr.\n"
        "exit status: 0 every command succeeded, 1 a command failed, 2 usage\n"
        "(the command line is checked first: then nothing was done)\n"
        "%s\n",
        kUsage, directory.c_str(), INT32_MAX, librariesText(directory).c_str());
    return 0;
}

// The library APPLET names: a path as given, or a library of the build's
// library directory whose name matches exactly (names are case-sensitive,
// also where the file system is not). False, with the libraries found
// printed, when the directory has no such library.
bool findApplet(const std::string& applet, std::string& path) {
    if (velk::host::hasDirectory(applet)) {
        path = applet;
        return true;
    }
    const std::string suffix = velk::host::kLibrarySuffix;
    std::string name = applet;
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        name += suffix;
    }
    path = velk::host::executableDirectory() + "/../lib/" + name;
    const std::string directory = libraryDirectory();
    std::error_code error;
    std::filesystem::directory_iterator entry(directory, error);
    if (error) return true;  // the load says what is wrong
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().filename().string() == name) return true;
    }
    printError("cannot load applet: no library " + name + " in " + directory + " (names are case-sensitive); " +
               librariesText(directory));
    return false;
}

// One command of the command line, its operands read.
struct Command {
    std::string name;
    std::string first;
    std::string second;
    std::uint32_t port = 0;  // xml's
    std::int32_t code = 0;   // info's
};

// Reads the commands of `applet` from args[at] on; false, with the usage
// error printed, for an option among them, an unknown command, one short of
// its operands, or a port, id or code that is no number of its range.
bool readCommands(const std::vector<std::string>& args, std::size_t at, const std::string& applet,
                  std::uint32_t port, std::vector<Command>& commands) {
    // The operands of each command, as the usage names them; xml's PORT is
    // optional and read apart.
    static const std::map<std::string, std::vector<std::string>> kOperands = {
        {"list", {}},          {"events", {}},           {"xml", {}},
        {"get", {"NAME|ID"}},  {"set", {"NAME|ID", "VALUE"}}, {"save", {"FILE"}},
        {"load", {"FILE"}},    {"info", {"CODE"}}};
    while (at < args.size()) {
        Command command;
        command.name = args[at++];
        if (isOption(command.name)) {
            usageError("options come before the applet: '" + command.name + "' follows " + applet);
            return false;
        }
        const auto syntax = kOperands.find(command.name);
        if (syntax == kOperands.end()) {
            usageError("unknown command '" + command.name + "'");
            return false;
        }
        std::vector<std::string> operands;
        while (operands.size() < syntax->second.size() && at < args.size()) operands.push_back(args[at++]);
        if (operands.size() < syntax->second.size()) {
            missingOperands(command.name, syntax->second, operands.size());
            return false;
        }
        operands.resize(2);  // an operand the command does not take reads as empty
        command.first = operands[0];
        command.second = operands[1];
        std::int64_t number = 0;
        std::int32_t id = 0;
        if (command.name == "xml") {
            // The port is --port's, or the number that follows.
            command.port = port;
            bool negative = false;
            std::uint64_t magnitude = 0;
            if (at < args.size() && readMagnitude(args[at], negative, magnitude) != Reading::NotANumber &&
                !parsePort(args[at++], command.port)) {
                badPort(args[at - 1]);
                return false;
            }
        } else if (command.name == "info") {
            if (readNumber(command.first, INT32_MIN, INT32_MAX, number) != Reading::Number) {
                badNumber("an info CODE", INT32_MIN, INT32_MAX, command.first);
                return false;
            }
            command.code = static_cast<std::int32_t>(number);
        }
        // A parameter operand that is a number names an id: one of the range.
        if ((command.name == "get" || command.name == "set") && readId(command.first, id) == Reading::OutOfRange) {
            badNumber("a parameter id", kLowestId, INT32_MAX, command.first);
            return false;
        }
        commands.push_back(command);
    }
    return true;
}

int runCommand(Host& host, const Command& command) {
    if (command.name == "list") return commandList(host);
    if (command.name == "events") return commandEvents(host);
    if (command.name == "get") return commandGet(host, command.first);
    if (command.name == "set") return commandSet(host, command.first, command.second);
    if (command.name == "xml") return commandXml(host, command.port);
    if (command.name == "info") return commandInfo(host, command.code);
    const bool save = command.name == "save";
    const int result = save ? host.api.Fg_saveConfig(&host.cell, command.first.c_str())
                            : host.api.Fg_loadConfig(&host.cell, command.first.c_str());
    return result == 0 ? 0 : reportError(command.name, result, fileNote(host, command.first, result));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // A request for help is answered wherever it stands, before the rest of
    // the command line is read: it runs nothing.
    if (std::any_of(args.begin(), args.end(), [](const std::string& arg) { return arg == "-h" || arg == "--help"; })) {
        return help();
    }
    Host host;
    std::int32_t flags = 0;
    std::size_t at = 0;
    for (; at < args.size() && isOption(args[at]); ++at) {
        if (args[at] == "--no-defaults") {
            flags |= 1;
        } else if (args[at] == "--port") {
            if (at + 1 == args.size()) return missingOperands("--port", {"N"}, 0);
            if (!parsePort(args[at + 1], host.port)) return badPort(args[at + 1]);
            ++at;
        } else {
            return usageError("unknown option '" + args[at] + "'");
        }
    }
    if (at >= args.size()) return usageError("APPLET is missing");
    const std::string applet = args[at++];
    std::vector<Command> commands;
    if (!readCommands(args, at, applet, host.port, commands)) return 2;
    std::string path;
    if (!findApplet(applet, path)) return 1;
    if (!host.api.load(path)) {
        // A library that opens but lacks an export is not an applet.
        if (host.api.module != nullptr) {
            printError("cannot load applet: " + path + " is not an applet (" + host.api.error + ")");
        } else {
            printError("cannot load applet: " + host.api.error);
        }
        return 1;
    }
    std::int32_t code = 0;
    static int board = 0;  // any address serves as the simulated board's handle
    host.cell = host.api.Std_entry(&board, &code, flags);
    if (host.cell == nullptr) return reportError("Std_entry", code, designNote(host.api, code));

    int status = 0;
    for (std::size_t i = 0; i < commands.size() && status == 0; ++i) status = runCommand(host, commands[i]);
    host.api.Fg_FreeGrabber(&host.cell);
    return status;
}
