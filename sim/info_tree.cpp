#include "info_tree.h"

#include <map>
#include <memory>

namespace velk::sim {

// A node before layout: a category (param null) or a parameter.
struct InfoTree::Pending {
    std::string name;
    const CqParam* param = nullptr;
    size_t position = 0;  // of the parameter in the design
    std::vector<std::unique_ptr<Pending>> children;
    std::map<std::string, Pending*, std::less<>> categories;

    Pending* category(const std::string& child) {
        auto it = categories.find(child);
        if (it != categories.end()) return it->second;
        children.push_back(std::make_unique<Pending>());
        children.back()->name = child;
        return categories[child] = children.back().get();
    }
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
    Pending top;
    const auto& params = design.params();
    for (size_t i = 0; i < params.size(); ++i) {
        Pending* at = &top;
        for (const std::string& part : params[i].category) at = at->category(part);
        at->children.push_back(std::make_unique<Pending>());
        at->children.back()->name = params[i].name;
        at->children.back()->param = &params[i];
        at->children.back()->position = i;
    }
    for (size_t i = 0; i < top.children.size(); ++i) {
        ParameterInfoNode* node = emit(*top.children[i], 0, nullptr, static_cast<int32_t>(i), values);
        node->nextRoot = root_;
        if (root_ != nullptr) root_->previousRoot = node;
        root_ = node;
    }
}

char* InfoTree::keep(std::string_view text) {
    return strings_.emplace_back(text).data();
}

ParameterInfoNode* InfoTree::emit(const Pending& pending, int32_t depth, char* parentName, int32_t indexInParent,
                                  const std::vector<Slot>& values) {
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
    auto& children = childLists_.emplace_back();
    for (size_t i = 0; i < pending.children.size(); ++i)
        children.push_back(emit(*pending.children[i], depth + 1, node.displayName, static_cast<int32_t>(i), values));
    node.u.category.childCount = static_cast<int32_t>(children.size());
    node.u.category.children = children.data();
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
