// Walks a port's parameter-info tree the way a host does: from the root
// along the top-level categories, each subtree in pre-order; and names the
// entries of an enumeration node as "label=value/constant".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "velk/fg_types.h"

namespace velk::test {

struct InfoWalk {
    std::vector<const ParameterInfoNode*> tops;        // newest to oldest
    std::vector<const ParameterInfoNode*> categories;  // each subtree in pre-order
    std::vector<const ParameterInfoNode*> values;
    std::map<std::string, const ParameterInfoNode*> byName;
};

inline void walkBelow(const ParameterInfoNode* node, InfoWalk& walk) {
    if (node->kind != PNK_CATEGORY) {
        walk.values.push_back(node);
        if (node->parameterName != nullptr) walk.byName[node->parameterName] = node;
        return;
    }
    walk.categories.push_back(node);
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) walkBelow(node->u.category.children[i], walk);
}

inline InfoWalk walkPort(const ParameterInfoNode* root) {
    InfoWalk walk;
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->nextRoot) {
        walk.tops.push_back(top);
        walkBelow(top, walk);
    }
    return walk;
}

inline std::vector<std::string> entries(const ParameterInfoNode* node) {
    std::vector<std::string> out;
    const auto& e = node->u.enumeration;
    for (std::int32_t k = 0; k < e.entryCount; ++k) {
        out.push_back(std::string(e.entryNames[k]) + "=" + std::to_string(e.entryValues[k]) + "/" +
                      (e.entryDescriptions[k] != nullptr ? e.entryDescriptions[k] : "(null)"));
    }
    return out;
}

}  // namespace velk::test
