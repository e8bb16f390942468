// fghost: opens an applet on the simulated board and runs commands on that
// one instance in the order given.
//
//   fghost [--port N] [--no-defaults] APPLET COMMAND...
//
// APPLET is a library name found in the build's library directory
// ("Orvalin") or a path. Commands: list | get NAME|ID | set NAME|ID VALUE |
// save FILE | load FILE | xml PORT | info CODE | events.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "applet_host.h"

namespace {

using velk::host::AppletApi;

struct Host {
    AppletApi api;
    FgHandleCell cell = nullptr;
    std::uint32_t port = 0;
};

int reportError(const char* what, int code) {
    const char* name = velk::host::errorName(code);
    std::fprintf(stderr, "%s: %d %s\n", what, code, name != nullptr ? name : "(code of the frame-grabber library)");
    return 1;
}

std::string appletPath(const std::string& applet) {
    if (velk::host::hasDirectory(applet)) return applet;
    const std::string suffix = velk::host::kLibrarySuffix;
    std::string name = applet;
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        name += suffix;
    }
    return velk::host::executableDirectory() + "/../lib/" + name;
}

bool parseInteger(const std::string& text, long long& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 0);
    return errno == 0 && end != nullptr && *end == '\0';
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

const ParameterInfoNode* findNode(Host& host, const std::function<bool(const ParameterInfoNode*)>& match) {
    const ParameterInfoNode* found = nullptr;
    walk(host.api.Fg_getParameterInfo(&host.cell, static_cast<std::int32_t>(host.port)),
         [&](const ParameterInfoNode* node) {
             if (found == nullptr && node->kind != PNK_CATEGORY && match(node)) found = node;
         });
    return found;
}

bool resolveId(Host& host, const std::string& nameOrId, std::int32_t& id) {
    long long number = 0;
    if (parseInteger(nameOrId, number)) {
        id = static_cast<std::int32_t>(number);
        return true;
    }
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

enum class Form { Int32, Uint32, Int64, Double, Text };

Form formOf(Host& host, std::int32_t id, const std::string& valueText) {
    const ParameterInfoNode* node =
        findNode(host, [&](const ParameterInfoNode* candidate) { return candidate->id == id; });
    if (node != nullptr) {
        switch (node->kind) {
            case PNK_INT32: return Form::Int32;
            case PNK_UINT32:
            case PNK_ENUM: return Form::Uint32;
            case PNK_UINT64:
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

int commandGet(Host& host, const std::string& nameOrId) {
    std::int32_t id = 0;
    if (!resolveId(host, nameOrId, id)) return reportError(("get " + nameOrId).c_str(), ErrBadArgument);
    const Form form = formOf(host, id, "");
    int result = 0;
    switch (form) {
        case Form::Int32:
        case Form::Uint32: {
            std::int32_t value = 0;
            result = host.api.Fg_getParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_UINT32);
            if (result == 0) {
                if (form == Form::Int32) {
                    std::printf("%s = %d\n", nameOrId.c_str(), value);
                } else {
                    std::printf("%s = %u\n", nameOrId.c_str(), static_cast<std::uint32_t>(value));
                }
            }
            break;
        }
        case Form::Int64: {
            std::int64_t value = 0;
            result = host.api.Fg_getParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_UINT64);
            if (result == 0) std::printf("%s = %lld\n", nameOrId.c_str(), static_cast<long long>(value));
            break;
        }
        case Form::Double: {
            double value = 0;
            result = host.api.Fg_getParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_DOUBLE);
            if (result == 0) std::printf("%s = %.12g\n", nameOrId.c_str(), value);
            break;
        }
        case Form::Text: {
            char* text = nullptr;
            result = host.api.Fg_getParameterWithType(&host.cell, id, &text, host.port, FG_VALUE_TYPE_STRING_HANDOUT);
            if (result == 0) {
                std::printf("%s = %s\n", nameOrId.c_str(), text != nullptr ? text : "");
                host.api.Fg_freeParameterStringWithType(&host.cell, id, text, host.port, FG_VALUE_TYPE_STRING_HANDOUT);
            }
            break;
        }
    }
    return result == 0 ? 0 : reportError(("get " + nameOrId).c_str(), result);
}

// An enumeration value given by its constant name ("FG_GEOMETRY_2X_2Y"), as
// the applet's information export knows it.
bool parseConstant(Host& host, const std::string& text, long long& value) {
    constexpr std::int32_t kConstantByName = 4352;
    if (text.empty() || host.api.Info == nullptr) return false;
    const std::int32_t result =
        host.api.Info(kConstantByName, 0, 0, const_cast<char*>(text.c_str()), nullptr);
    if (result == ErrBadArgument) return false;
    value = result;
    return true;
}

int commandSet(Host& host, const std::string& nameOrId, const std::string& valueText) {
    std::int32_t id = 0;
    if (!resolveId(host, nameOrId, id)) return reportError(("set " + nameOrId).c_str(), ErrBadArgument);
    const Form form = formOf(host, id, valueText);
    int result = 0;
    long long number = 0;
    if (form == Form::Text) {
        result = host.api.Fg_setParameterWithType(&host.cell, id, valueText.c_str(), host.port,
                                                  FG_VALUE_TYPE_CHAR_PTR);
    } else if (form == Form::Double) {
        char* end = nullptr;
        const double value = std::strtod(valueText.c_str(), &end);
        if (end == valueText.c_str() || *end != '\0') return reportError(("set " + nameOrId).c_str(), ErrBadArgument);
        result = host.api.Fg_setParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_DOUBLE);
    } else if (!parseInteger(valueText, number) && !parseConstant(host, valueText, number)) {
        return reportError(("set " + nameOrId).c_str(), ErrBadArgument);
    } else if (form == Form::Int64) {
        const auto value = static_cast<std::int64_t>(number);
        result = host.api.Fg_setParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_UINT64);
    } else {
        const auto value = static_cast<std::int32_t>(number);
        result = host.api.Fg_setParameterWithType(&host.cell, id, &value, host.port, FG_VALUE_TYPE_UINT32);
    }
    if (result != 0) return reportError(("set " + nameOrId).c_str(), result);
    std::printf("%s := %s\n", nameOrId.c_str(), valueText.c_str());
    return 0;
}

int commandList(Host& host) {
    const std::int32_t count = host.api.Fg_getNrOfParameter(&host.cell);
    for (std::int32_t index = 0; index < count; ++index) {
        const char* name = host.api.Fg_getParameterName(&host.cell, index);
        const std::int32_t id = host.api.Fg_getParameterId(&host.cell, index);
        std::printf("%d\t%s\t%d\n", index, name != nullptr ? name : "", id);
    }
    return 0;
}

int commandXml(Host& host, const std::string& portText) {
    long long port = 0;
    if (!parseInteger(portText, port)) return reportError("xml", ErrBadArgument);
    std::uint64_t size = 0;
    int result = host.api.Fg_getParameterInfoXML(&host.cell, static_cast<std::int32_t>(port), nullptr, &size);
    if (result != 0) return reportError("xml", result);
    std::vector<char> buffer(size + 1, '\0');
    result = host.api.Fg_getParameterInfoXML(&host.cell, static_cast<std::int32_t>(port), buffer.data(), &size);
    if (result != 0) return reportError("xml", result);
    std::fputs(buffer.data(), stdout);
    return 0;
}

int commandInfo(Host& host, const std::string& codeText) {
    long long code = 0;
    if (!parseInteger(codeText, code)) return reportError("info", ErrBadArgument);
    std::uint64_t value = 0;
    const char* text = nullptr;
    const int result = host.api.Info(static_cast<std::int32_t>(code), 0, 0, &value, &text);
    if (result < 0) return reportError("info", result);
    std::printf("info %lld = %d", code, result);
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

int usage() {
    std::fprintf(stderr,
                 "usage: fghost [--port N] [--no-defaults] APPLET COMMAND...\n"
                 "commands: list | get NAME|ID | set NAME|ID VALUE | save FILE | load FILE |\n"
                 "          xml PORT | info CODE | events\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Host host;
    std::int32_t flags = 0;
    std::size_t at = 0;
    for (; at < args.size() && args[at].rfind("--", 0) == 0; ++at) {
        long long port = 0;
        if (args[at] == "--no-defaults") {
            flags |= 1;
        } else if (args[at] == "--port" && at + 1 < args.size() && parseInteger(args[at + 1], port) && port >= 0) {
            host.port = static_cast<std::uint32_t>(port);
            ++at;
        } else {
            return usage();
        }
    }
    if (at >= args.size()) return usage();
    const std::string path = appletPath(args[at++]);
    if (!host.api.load(path)) {
        std::fprintf(stderr, "cannot load applet: %s\n", host.api.error.c_str());
        return 1;
    }
    std::int32_t code = 0;
    static int board = 0;  // any address serves as the simulated board's handle
    host.cell = host.api.Std_entry(&board, &code, flags);
    if (host.cell == nullptr) return reportError("Std_entry", code);

    int status = 0;
    while (at < args.size() && status == 0) {
        const std::string command = args[at++];
        auto operand = [&](std::string& out) {
            if (at >= args.size()) return false;
            out = args[at++];
            return true;
        };
        std::string first;
        std::string second;
        if (command == "list") {
            status = commandList(host);
        } else if (command == "events") {
            status = commandEvents(host);
        } else if (command == "get" && operand(first)) {
            status = commandGet(host, first);
        } else if (command == "set" && operand(first) && operand(second)) {
            status = commandSet(host, first, second);
        } else if (command == "save" && operand(first)) {
            const int result = host.api.Fg_saveConfig(&host.cell, first.c_str());
            status = result == 0 ? 0 : reportError("save", result);
        } else if (command == "load" && operand(first)) {
            const int result = host.api.Fg_loadConfig(&host.cell, first.c_str());
            status = result == 0 ? 0 : reportError("load", result);
        } else if (command == "xml" && operand(first)) {
            status = commandXml(host, first);
        } else if (command == "info" && operand(first)) {
            status = commandInfo(host, first);
        } else {
            std::fprintf(stderr, "unknown or incomplete command '%s'\n", command.c_str());
            status = 2;
        }
    }
    host.api.Fg_FreeGrabber(&host.cell);
    return status;
}
