// What the boundary tests do through an applet's exports: discover the
// parameters a getter answers and the value type it answers in, and run the
// calls a host makes, each answer checked to be 0 or a failure code.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "applet_host.h"

namespace velk::test {

// The names of the product applets this build has (from CMake).
inline std::vector<std::string> builtApplets() {
    std::vector<std::string> names;
    std::string rest = VELK_APPLET_NAMES;
    for (std::size_t at; !rest.empty(); rest.erase(0, at == std::string::npos ? rest.size() : at + 1)) {
        at = rest.find(',');
        names.push_back(rest.substr(0, at));
    }
    return names;
}

// Room for whatever a getter writes: a text getter asked for another value
// type than 22 writes its text into the caller's buffer.
struct ValueBuffer {
    alignas(8) char bytes[4096] = {};
    void* get() { return bytes; }
};

struct ReadableParameter {
    std::int32_t id;
    std::int32_t type;  // the first scalar value type its getter answers in
};

// The value type of a tree node's parameter; 0 for texts, arrays and categories.
inline std::int32_t valueTypeOf(const ParameterInfoNode& node) {
    switch (node.kind) {
        case PNK_UINT32: return FG_VALUE_TYPE_UINT32;
        case PNK_ENUM:
        case PNK_INT32: return FG_VALUE_TYPE_INT32;
        case PNK_DOUBLE: return FG_VALUE_TYPE_DOUBLE;
        case PNK_UINT64: return FG_VALUE_TYPE_UINT64;
        case PNK_INT64: return FG_VALUE_TYPE_INT64;
        default: return 0;
    }
}

// Every scalar parameter of port 0's parameter-info tree that its getter
// answers, in its own value type, leaving out those whose set saves or loads
// files.
inline std::vector<ReadableParameter> readableParameters(host::AppletApi& api, FgHandleCell* cell) {
    std::vector<ReadableParameter> out;
    std::vector<const ParameterInfoNode*> pending{api.Fg_getParameterInfo(cell, 0)};
    while (!pending.empty()) {
        const ParameterInfoNode* node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (node->kind == PNK_CATEGORY) {
            for (std::int32_t i = 0; i < node->u.category.childCount; ++i) pending.push_back(node->u.category.children[i]);
            continue;
        }
        const std::int32_t type = valueTypeOf(*node);
        const char* name = node->parameterName;
        if (type == 0 || name == nullptr || std::strstr(name, "SAVE") != nullptr || std::strstr(name, "LOAD") != nullptr) {
            continue;
        }
        ValueBuffer value;
        if (api.Fg_getParameterWithType(cell, node->id, value.get(), 0, type) == 0) out.push_back({node->id, type});
    }
    return out;
}

// A parameter whose getter hands out its text (value type 22), or 0.
inline std::int32_t handedOutText(host::AppletApi& api, FgHandleCell* cell) {
    const std::int32_t count = api.Fg_getNrOfParameter(cell);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t id = api.Fg_getParameterId(cell, i);
        char* text = nullptr;
        if (api.Fg_getParameterWithType(cell, id, &text, 0, FG_VALUE_TYPE_STRING_HANDOUT) == 0) {
            api.Fg_freeParameterStringWithType(cell, id, text, 0, FG_VALUE_TYPE_STRING_HANDOUT);
            return id;
        }
    }
    return 0;
}

// An answer the exports may give: success or one of the failure codes.
inline bool isAnswer(std::int64_t code) { return code == 0 || host::errorName(static_cast<int>(code)) != nullptr; }

}  // namespace velk::test
