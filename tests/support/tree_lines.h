// A port's parameter-info tree as lines of text, in the order of creation
// (the oldest top-level category first, each subtree in pre-order), for an
// applet's tree file in tests/data: a category as "C <path>", a value node
// as "N <path> | <SDK name> | <id> | <kind> | <access>/<flag B>/<flag C> |
// [<unit>] <limits>". The limits are an integer's or a double's minimum,
// maximum and increment, an enumeration's entry count, an array's count,
// minimum and maximum, or a text node's text.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "velk/fg_types.h"

namespace velk::test {

// The shortest text that reads back as the same double, alike on every platform.
inline std::string treeNumber(double value) {
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

inline std::string treeLimits(const ParameterInfoNode* node) {
    switch (node->kind) {
    case PNK_UINT32:
        return std::to_string(static_cast<std::uint32_t>(node->u.int32Range.min)) + " " +
               std::to_string(static_cast<std::uint32_t>(node->u.int32Range.max)) + " " +
               std::to_string(static_cast<std::uint32_t>(node->u.int32Range.inc));
    case PNK_INT32:
        return std::to_string(node->u.int32Range.min) + " " + std::to_string(node->u.int32Range.max) + " " +
               std::to_string(node->u.int32Range.inc);
    case PNK_UINT64:
    case PNK_INT64:
        return std::to_string(node->u.int64Range.min) + " " + std::to_string(node->u.int64Range.max) + " " +
               std::to_string(node->u.int64Range.inc);
    case PNK_DOUBLE:
        return treeNumber(node->u.doubleRange.min) + " " + treeNumber(node->u.doubleRange.max) + " " +
               treeNumber(node->u.doubleRange.inc);
    case PNK_ENUM: return std::to_string(node->u.enumeration.entryCount);
    case PNK_ARRAY32:
        return std::to_string(node->u.array32.count) + " " + std::to_string(node->u.array32.min) + " " +
               std::to_string(node->u.array32.max);
    case PNK_ARRAY_DOUBLE:
        return std::to_string(node->u.arrayDouble.count) + " " + treeNumber(node->u.arrayDouble.min) + " " +
               treeNumber(node->u.arrayDouble.max);
    case PNK_TEXT: return node->u.text.text == nullptr ? "" : node->u.text.text;
    default: return "";
    }
}

inline void treeLinesBelow(const ParameterInfoNode* node, const std::string& parent, std::vector<std::string>& out) {
    const std::string path = parent.empty() ? node->displayName : parent + " > " + node->displayName;
    if (node->kind == PNK_CATEGORY) {
        out.push_back("C " + path);
        for (std::int32_t i = 0; i < node->u.category.childCount; ++i) {
            treeLinesBelow(node->u.category.children[i], path, out);
        }
        return;
    }
    const std::string limits = treeLimits(node);
    out.push_back("N " + path + " | " + node->parameterName + " | " + std::to_string(node->id) + " | " +
                  std::to_string(node->kind) + " | " + std::to_string(node->accessFlags) + "/" +
                  std::to_string(node->flagB) + "/" + std::to_string(node->flagC) + " | [" +
                  (node->unit == nullptr ? "" : node->unit) + "]" + (limits.empty() ? "" : " " + limits));
}

// The lines of a port's tree, from the root the library hands out.
inline std::vector<std::string> treeLines(const ParameterInfoNode* root) {
    std::vector<const ParameterInfoNode*> tops;
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->nextRoot) {
        tops.insert(tops.begin(), top);  // the newest comes first
    }
    std::vector<std::string> out;
    for (const ParameterInfoNode* top : tops) treeLinesBelow(top, "", out);
    return out;
}

// Every value node of a port carries the port's number.
inline void expectNodesBelowOfPort(const ParameterInfoNode* node, std::int32_t port) {
    if (node->kind != PNK_CATEGORY) {
        EXPECT_EQ(node->port, port) << node->parameterName;
        return;
    }
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) {
        expectNodesBelowOfPort(node->u.category.children[i], port);
    }
}
inline void expectNodesOfPort(const ParameterInfoNode* root, std::int32_t port) {
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->nextRoot) expectNodesBelowOfPort(top, port);
}

}  // namespace velk::test
