/*
 * Builds one port's parameter-info nodes from three sources: the applet's constant catalogue rows,
 * the design's registers as the Hap calls report them, and copies of nodes from the frame-grabber
 * library's design tree for direct CQ access. addCatalogue walks the rows in order and keeps the
 * node made from each row, so that later rows find their parent category. DesignIndex walks the
 * library tree once into value nodes sorted by id and category-to-parent links. addDirectCqNodes
 * looks each id up there and rebuilds the category path above it lazily, copying each design
 * category at most once per call. Every value node made goes into the InfoNodeMap under the id it
 * was given.
 */
#include "engine/info_tree.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace velk::applets {

namespace {

using framework::ParameterInfoSet;

// Access flags given to register nodes: kReadOnly when Hap reports a register as not writable,
// kReadWrite otherwise.
constexpr int kReadOnly = 1;
constexpr int kReadWrite = 7;

// Adds one row as a node of its kind below `parent` and returns it. It returns null when the set
// refuses the node, or when the kind is outside the enumerators.
ParameterInfoNode* addRow(ParameterInfoSet& set, int port, ParameterInfoNode* parent, const InfoTreeRow& row,
                          std::span<const EnumTable> enumTables) {
    // Keeps the low 32 bits as a signed value, so an Int32 limit stored as two's complement comes
    // back intact: -5 is held as 0xFFFFFFFFFFFFFFFB, truncates to 0xFFFFFFFB and reads as -5. A
    // UInt32 limit of 0xFFFFFFFF reaches the set as -1.
    const auto int32 = [](std::uint64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); };
    const auto int64 = [](std::uint64_t value) { return static_cast<std::int64_t>(value); };
    const char* const display = row.displayName;
    const char* const name = row.parameterName;
    const int access = row.accessFlags;
    const int flagB = row.flagB;
    switch (row.kind) {
        case InfoRowKind::Category:
            return set.addCategoryNode(port, parent, display);
        case InfoRowKind::Enumeration: {
            // A table index past the applet's tables gives an empty table, and so an enumeration
            // node with zero entries, rather than a read past the span.
            const EnumTable table = row.enumTable < enumTables.size() ? enumTables[row.enumTable] : EnumTable{};
            ParameterInfoNode* node = set.addEnumNode(parent, display, name, static_cast<int>(table.size()), access,
                                                      flagB, kCatalogueFlagC, row.unit, row.id, port);
            if (node == nullptr) return nullptr;
            for (std::size_t k = 0; k < table.size(); ++k) {
                framework::setEnumEntry(&set, node, static_cast<int>(k), table[k].label, table[k].value,
                                        table[k].constantName);
            }
            return node;
        }
        case InfoRowKind::UInt32:
            return set.addUInt32Node(parent, display, name, int32(row.intMin), int32(row.intMax), int32(row.intInc),
                                     access, flagB, kCatalogueFlagC, row.unit, row.id, port);
        case InfoRowKind::UInt64:
            return set.addUInt64Node(parent, display, name, int64(row.intMin), int64(row.intMax), int64(row.intInc),
                                     access, flagB, kCatalogueFlagC, row.unit, row.id, port);
        case InfoRowKind::Int32:
            return set.addInt32Node(parent, display, name, int32(row.intMin), int32(row.intMax), int32(row.intInc),
                                    access, flagB, kCatalogueFlagC, row.unit, row.id, port);
        case InfoRowKind::Int64:
            return set.addInt64Node(parent, display, name, int64(row.intMin), int64(row.intMax), int64(row.intInc),
                                    access, flagB, kCatalogueFlagC, row.unit, row.id, port);
        case InfoRowKind::Double:
            return set.addDoubleNode(parent, display, name, row.doubleMin, row.doubleMax, row.doubleInc, access, flagB,
                                     kCatalogueFlagC, row.unit, row.id, port);
        case InfoRowKind::Array:
            return set.addArrayNode(parent, display, name, row.count, int32(row.intMin), int32(row.intMax),
                                    int32(row.intInc), access, flagB, kCatalogueFlagC, row.unit, row.id, port);
        case InfoRowKind::Text:
            return set.addTextNode(parent, display, name, row.text, access, flagB, kCatalogueFlagC, row.unit, row.id,
                                   port);
    }
    // Reached only for a row kind outside the enumerators.
    return nullptr;
}

// Copies one design node under `parent`, taking its display name, access, flags, unit and range,
// text or entries, but with the caller's parameter name and id. Any kind not listed below,
// categories included, gives null.
ParameterInfoNode* copyDesignNode(ParameterInfoSet& set, int port, ParameterInfoNode* parent,
                                  const ParameterInfoNode& design, const char* name, std::int32_t id) {
    const char* const display = design.displayName;
    const int access = design.accessFlags;
    const int flagB = design.flagB;
    const int flagC = design.flagC;
    const char* const unit = design.unit;
    switch (design.kind) {
        case PNK_UINT32:
            return set.addUInt32Node(parent, display, name, design.u.int32Range.min, design.u.int32Range.max,
                                     design.u.int32Range.inc, access, flagB, flagC, unit, id, port);
        case PNK_INT32:
            return set.addInt32Node(parent, display, name, design.u.int32Range.min, design.u.int32Range.max,
                                    design.u.int32Range.inc, access, flagB, flagC, unit, id, port);
        case PNK_UINT64:
            return set.addUInt64Node(parent, display, name, design.u.int64Range.min, design.u.int64Range.max,
                                     design.u.int64Range.inc, access, flagB, flagC, unit, id, port);
        case PNK_INT64:
            return set.addInt64Node(parent, display, name, design.u.int64Range.min, design.u.int64Range.max,
                                    design.u.int64Range.inc, access, flagB, flagC, unit, id, port);
        case PNK_DOUBLE:
            return set.addDoubleNode(parent, display, name, design.u.doubleRange.min, design.u.doubleRange.max,
                                     design.u.doubleRange.inc, access, flagB, flagC, unit, id, port);
        case PNK_TEXT:
            return set.addTextNode(parent, display, name, design.u.text.text, access, flagB, flagC, unit, id, port);
        case PNK_ENUM: {
            const auto& entries = design.u.enumeration;
            // A negative entry count is taken as zero, so no entries are read.
            const std::int32_t count = entries.entryCount > 0 ? entries.entryCount : 0;
            ParameterInfoNode* node =
                set.addEnumNode(parent, display, name, count, access, flagB, flagC, unit, id, port);
            if (node == nullptr) return nullptr;
            for (std::int32_t k = 0; k < count; ++k) {
                // Each entry array may be absent on its own. A missing array gives a null name
                // (passed on as ""), value 0 or a null description for every entry.
                const char* entryName = entries.entryNames != nullptr ? entries.entryNames[k] : nullptr;
                const std::int32_t value = entries.entryValues != nullptr ? entries.entryValues[k] : 0;
                const char* description = entries.entryDescriptions != nullptr ? entries.entryDescriptions[k] : nullptr;
                framework::setEnumEntry(&set, node, k, entryName != nullptr ? entryName : "", value, description);
            }
            return node;
        }
        default:
            return nullptr;
    }
}

}  // namespace

void addCatalogue(ParameterInfoSet& set, int port, int process, std::span<const InfoTreeRow> rows,
                  std::span<const EnumTable> enumTables, InfoNodeMap& nodes) {
    // The node made from each row, so that later rows find their category.
    std::vector<ParameterInfoNode*> made(rows.size(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InfoTreeRow& row = rows[i];
        if (row.process != kEveryProcess && row.process != process) continue;
        ParameterInfoNode* parent = nullptr;
        // Only an earlier row can be a parent. A parent position at or after this row leaves
        // `parent` null.
        if (row.parent >= 0 && static_cast<std::size_t>(row.parent) < i) parent = made[static_cast<std::size_t>(row.parent)];
        // A value row whose parent was not made is skipped: the parent row was for another
        // process, or the set refused it. A category without a made parent is added at top level
        // instead.
        if (row.kind != InfoRowKind::Category && parent == nullptr) continue;
        made[i] = addRow(set, port, parent, row, enumTables);
        // Only value nodes are recorded, since categories carry no id.
        if (made[i] != nullptr && row.kind != InfoRowKind::Category) nodes.add(row.id, made[i]);
    }
}

// Register numbers run from 1 to the count when asking for names. The index used for the id, width
// and writability comes from looking the name up again.
void addRegisterNodes(ParameterInfoSet& set, int port, HapHandle* hap, InfoNodeMap& nodes) {
    ParameterInfoNode* category = set.addCategoryNode(port, nullptr, "Direct Register Access");
    if (category == nullptr) return;
    const std::int32_t count = Hap_GetRegisterCount(hap);
    for (std::int32_t number = 1; number <= count; ++number) {
        const char* name = Hap_GetRegisterName(hap, number);
        if (name == nullptr) continue;
        const std::int32_t index = Hap_GetRegisterIndex(hap, name);
        // Skips a negative index, and any index whose sum with FG_REGISTER_ID_BASE would pass the
        // int32 maximum.
        if (index < 0 || index > std::numeric_limits<std::int32_t>::max() - FG_REGISTER_ID_BASE) continue;
        const std::int32_t id = index + FG_REGISTER_ID_BASE;
        const std::int32_t width = Hap_GetRegisterWidth(hap, index);
        const int access = Hap_IsRegisterWritable(hap, index) != 0 ? kReadWrite : kReadOnly;
        const std::string parameterName = std::string("DRA_") + name;
        const std::string displayName = std::string(name) + " (" + std::to_string(width) + ")";
        const std::uint64_t max = allOnes(width);
        ParameterInfoNode* node = nullptr;
        // The width picks the node kind. Width 12 gives max 0xFFF in a UInt32 node. Width 32 gives
        // 0xFFFFFFFF, passed as int32 -1. Width 40 goes to a UInt64 node with max 0xFFFFFFFFFF.
        if (width <= 32) {
            node = set.addUInt32Node(category, displayName.c_str(), parameterName.c_str(), 0,
                                     static_cast<std::int32_t>(static_cast<std::uint32_t>(max)), 1, access, 1, 1,
                                     nullptr, id, port);
        } else {
            node = set.addUInt64Node(category, displayName.c_str(), parameterName.c_str(), 0,
                                     static_cast<std::int64_t>(max), 1, access, 1, 1, nullptr, id, port);
        }
        if (node != nullptr) nodes.add(id, node);
    }
}

// `met` stays sorted by address, so lower_bound both finds and places a node. `stack` holds
// positions in categories_ still to be walked.
DesignIndex::DesignIndex(const ParameterInfoNode* design) : root_(design) {
    if (design == nullptr) return;
    // The categories met so far in address order, to meet none twice.
    std::vector<const ParameterInfoNode*> met;
    std::vector<std::uint32_t> stack;
    // Records a node as a category with its parent's position and stacks it, unless that address
    // was already met.
    const auto push = [&](const ParameterInfoNode* node, std::uint32_t parent) {
        const auto at = std::lower_bound(met.begin(), met.end(), node);
        if (at != met.end() && *at == node) return;
        met.insert(at, node);
        stack.push_back(static_cast<std::uint32_t>(categories_.size()));
        categories_.push_back({node, parent});
    };
    // The root is recorded even when it is not a category; it then counts in categoryCount but has
    // no children walked.
    push(design, kNoCategory);
    while (!stack.empty()) {
        const std::uint32_t at = stack.back();
        stack.pop_back();
        const ParameterInfoNode* node = categories_[at].node;
        // Only category nodes have children or a nextRoot to follow.
        if (node->kind != PNK_CATEGORY) continue;
        ParameterInfoNode* const* children = node->u.category.children;
        for (std::int32_t i = 0; children != nullptr && i < node->u.category.childCount; ++i) {
            const ParameterInfoNode* child = children[i];
            if (child == nullptr) continue;
            if (child->kind != PNK_CATEGORY) {
                values_.push_back({child->id, at, child});
            } else {
                push(child, at);
            }
        }
        // The node reached through nextRoot is a sibling, so it gets the current category's parent
        // rather than the current category.
        if (node->nextRoot != nullptr && node->nextRoot->kind == PNK_CATEGORY) {
            push(node->nextRoot, categories_[at].parent);
        }
    }
    // The stable sort keeps walk order among equal ids, which is what lets find return the first
    // node met.
    std::stable_sort(values_.begin(), values_.end(), [](const Value& a, const Value& b) { return a.id < b.id; });
}

// Binary search on the sorted values; among equal ids the lower bound is the first one met.
const DesignIndex::Value* DesignIndex::find(std::int64_t id) const {
    const auto at = std::lower_bound(values_.begin(), values_.end(), id,
                                     [](const Value& value, std::int64_t wanted) { return value.id < wanted; });
    return at != values_.end() && at->id == id ? &*at : nullptr;
}

bool isSingleValueKind(std::int32_t kind) {
    switch (kind) {
        case PNK_UINT32: case PNK_ENUM: case PNK_TEXT: case PNK_DOUBLE:
        case PNK_UINT64: case PNK_INT32: case PNK_INT64:
            return true;
        default:
            return false;
    }
}

// The top category is added even when the design index is empty, so the port always shows it once
// the set accepts it.
void addDirectCqNodes(ParameterInfoSet& set, int port, const DesignIndex& design, std::span<const std::int32_t> ids,
                      InfoNodeMap& nodes) {
    ParameterInfoNode* top = set.addCategoryNode(port, nullptr, "Direct CQ Access");
    if (top == nullptr || design.categoryCount() == 0) return;
    // The copy of each design category, made when a node below it is first
    // copied; a copy that could not be made stays null.
    std::vector<ParameterInfoNode*> copies(design.categoryCount(), nullptr);
    std::vector<bool> copied(design.categoryCount(), false);
    std::vector<std::uint32_t> path;
    constexpr std::string_view kPrefix = "DCQA_";
    std::string parameterName;
    for (const std::int32_t id : ids) {
        // The wide subtraction cannot overflow: an id of FG_DIRECT_CQ_ID_BASE + 17 looks up design
        // id 17. Ids not in the tree, and array or category kinds, are skipped.
        const DesignIndex::Value* const hit = design.find(std::int64_t{id} - FG_DIRECT_CQ_ID_BASE);
        if (hit == nullptr || !isSingleValueKind(hit->node->kind)) continue;
        path.clear();
        // Collects the holding category and its ancestors, bottom up; the reverse walk below then
        // copies them from the top down.
        for (std::uint32_t at = hit->owner; at != DesignIndex::kNoCategory; at = design.parentOf(at)) path.push_back(at);
        ParameterInfoNode* current = top;
        for (auto at = path.rbegin(); at != path.rend(); ++at) {
            // `copied` tells "not tried" apart from "tried and refused". A refused copy is not
            // retried, and every value below it is skipped.
            if (!copied[*at]) {
                const ParameterInfoNode* category = design.category(*at);
                ParameterInfoNode* copy = set.addCategoryNode(port, current, category->displayName);
                if (copy != nullptr) set.setParameterName(copy, category->parameterName);
                copies[*at] = copy;
                copied[*at] = true;
            }
            current = copies[*at];
            if (current == nullptr) break;
        }
        if (current == nullptr) continue;
        // One buffer is reused for every name. A design node without a parameter name gets just
        // the prefix.
        parameterName = kPrefix;
        if (hit->node->parameterName != nullptr) parameterName += hit->node->parameterName;
        // The copy carries the caller's id, base included, not the design id. That id is also the
        // key in `nodes`.
        ParameterInfoNode* node = copyDesignNode(set, port, current, *hit->node, parameterName.c_str(), id);
        if (node != nullptr) nodes.add(id, node);
    }
}

}  // namespace velk::applets
