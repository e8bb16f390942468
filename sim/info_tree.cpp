#include "info_tree.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace velk::sim {

// A node before layout: a category (param null) or a parameter, its children
// chained in order by their positions in the list of pending nodes. Names
// are the design's, which outlives the layout.
struct InfoTree::Pending {
    static constexpr size_t kNone = SIZE_MAX;
    std::string_view name;
    const CqParam* param = nullptr;
    size_t position = 0;  // of the parameter in the design
    size_t firstChild = kNone;
    size_t lastChild = kNone;
    size_t nextSibling = kNone;
    size_t childCount = 0;
};

namespace {

int32_t accessFlags(CqAccess access) {
    switch (access) {
    case CqAccess::ReadOnly:
        return 1;
    case CqAccess::WriteOnly:
        return 6;
    default:
        return 7;
    }
}

// min and max as the range's field type keeps them (32-bit unsigned values
// as their bit pattern), and the step.
template <class Range>
void fillRange(Range& range, const CqParam& param, int inc) {
    using T = decltype(range.min);
    range.min = castNum<T>(param.min);
    range.max = castNum<T>(param.max);
    range.inc = static_cast<T>(inc);
}

}  // namespace

InfoTree::InfoTree(const Design& design, const std::vector<Slot>& values) {
    empty_ = keep("");
    // The top of the tree first, then the nodes in the order they are met.
    std::vector<Pending> pending(1);
    pending.reserve(design.params().size() * 2);
    constexpr size_t kNone = Pending::kNone;
    const auto add = [&](size_t parent, std::string_view name) {
        const size_t child = pending.size();
        pending.emplace_back().name = name;
        Pending& above = pending[parent];
        (above.lastChild != kNone ? pending[above.lastChild].nextSibling : above.firstChild) = child;
        above.lastChild = child;
        ++above.childCount;
        return child;
    };
    const auto category = [&](size_t parent, std::string_view name) {
        for (size_t child = pending[parent].firstChild; child != kNone; child = pending[child].nextSibling) {
            if (pending[child].param == nullptr && pending[child].name == name) return child;
        }
        return add(parent, name);
    };
    const auto& params = design.params();
    for (size_t i = 0; i < params.size(); ++i) {
        size_t at = 0;
        for (const std::string& part : params[i].category) at = category(at, part);
        Pending& parameter = pending[add(at, params[i].name)];
        parameter.param = &params[i];
        parameter.position = i;
    }
    // Every node but the top-level ones is one cell of its category's list,
    // and every node one of the nodes: both reserved at once, so that nothing
    // moves while the rest is laid out.
    childCells_.reserve(pending.size() - 1);
    nodes_.reserve(pending.size() - 1);
    int32_t index = 0;
    for (size_t child = pending[0].firstChild; child != kNone; child = pending[child].nextSibling) {
        ParameterInfoNode* node = emit(pending, child, 0, nullptr, index++, values);
        node->nextRoot = root_;
        if (root_ != nullptr) root_->previousRoot = node;
        root_ = node;
    }
}

// The texts lie in blocks that never move, one after the other.
char* InfoTree::keep(std::string_view text) {
    constexpr size_t kBlock = 16384;
    const size_t needed = text.size() + 1;
    if (textBlocks_.empty() || kBlock - textUsed_ < needed) {
        textBlocks_.push_back(std::make_unique<char[]>(std::max(kBlock, needed)));
        textUsed_ = 0;
    }
    char* copy = textBlocks_.back().get() + textUsed_;
    text.copy(copy, text.size());
    copy[text.size()] = '\0';
    textUsed_ = needed > kBlock ? kBlock : textUsed_ + needed;
    return copy;
}

ParameterInfoNode* InfoTree::emit(const std::vector<Pending>& all, size_t at, int32_t depth, char* parentName,
                                  int32_t indexInParent, const std::vector<Slot>& values) {
    const Pending& pending = all[at];
    ParameterInfoNode& node = nodes_.emplace_back();
    node.indexInParent = indexInParent;
    node.displayName = keep(pending.name);
    node.parameterName = keep(pending.name);
    node.depth = depth;
    node.parentName = parentName;
    if (pending.param != nullptr) {
        node.flagB = 1;
        node.flagC = 1;
        node.unit = empty_;
        fillValue(node, *pending.param, values[pending.position]);
        return &node;
    }
    node.kind = PNK_CATEGORY;
    const size_t first = childCells_.size();
    childCells_.resize(first + pending.childCount);
    size_t i = 0;
    for (size_t child = pending.firstChild; child != Pending::kNone; child = all[child].nextSibling, ++i) {
        childCells_[first + i] = emit(all, child, depth + 1, node.displayName, static_cast<int32_t>(i), values);
    }
    node.u.category.childCount = static_cast<int32_t>(pending.childCount);
    node.u.category.children = childCells_.data() + first;
    return &node;
}

void InfoTree::fillValue(ParameterInfoNode& node, const CqParam& param, const Slot& value) {
    node.id = param.id;
    node.accessFlags = accessFlags(param.access);
    switch (param.type) {
    case CqType::I32:
    case CqType::U32:
        node.kind = param.type == CqType::I32 ? PNK_INT32 : PNK_UINT32;
        fillRange(node.u.int32Range, param, 1);
        break;
    case CqType::I64:
    case CqType::U64:
        node.kind = param.type == CqType::I64 ? PNK_INT64 : PNK_UINT64;
        fillRange(node.u.int64Range, param, 1);
        break;
    case CqType::F64:
        node.kind = PNK_DOUBLE;
        fillRange(node.u.doubleRange, param, 0);
        break;
    case CqType::Text:
        node.kind = PNK_TEXT;
        node.u.text.text = keep(slotText(value));
        break;
    case CqType::Arr32:
    case CqType::IArr32:
        node.kind = PNK_ARRAY32;
        node.u.array32.min = castNum<int32_t>(param.min);
        node.u.array32.max = castNum<int32_t>(param.max);
        node.u.array32.count = param.length;
        node.u.array32.minCopy = node.u.array32.min;
        break;
    }
}

}  // namespace velk::sim
