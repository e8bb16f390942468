#include "parameter_info.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace velk::framework {

namespace {

char* copyText(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t length = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(length));
    if (copy == nullptr) throw std::bad_alloc();
    std::memcpy(copy, text, length);
    return copy;
}

template <typename T>
T* allocateArray(std::size_t count) {
    if (count == 0) return nullptr;
    auto* array = static_cast<T*>(std::calloc(count, sizeof(T)));
    if (array == nullptr) throw std::bad_alloc();
    return array;
}

}  // namespace

ParameterInfoSet::ParameterInfoSet(int portCount) : ports_(portCount > 0 ? static_cast<std::size_t>(portCount) : 0) {
    for (int port = 0; port < this->portCount(); ++port) resetPort(port);
}

ParameterInfoSet::~ParameterInfoSet() {
    for (int port = 0; port < portCount(); ++port) freePortNodes(port);
}

void ParameterInfoSet::releaseNode(ParameterInfoNode* node) {
    std::free(node->displayName);
    std::free(node->parentName);
    std::free(node->parameterName);
    std::free(node->unit);
    switch (node->kind) {
        case PNK_CATEGORY:
            std::free(node->u.category.children);
            break;
        case PNK_TEXT:
            std::free(node->u.text.text);
            break;
        case PNK_ENUM:
            for (int i = 0; i < node->u.enumeration.entryCount; ++i) {
                if (node->u.enumeration.entryNames != nullptr) std::free(node->u.enumeration.entryNames[i]);
                if (node->u.enumeration.entryDescriptions != nullptr) {
                    std::free(node->u.enumeration.entryDescriptions[i]);
                }
            }
            std::free(node->u.enumeration.entryNames);
            std::free(node->u.enumeration.entryValues);
            std::free(node->u.enumeration.entryDescriptions);
            break;
        default:
            break;
    }
    std::free(node);
}

void ParameterInfoSet::freePortNodes(int port) {
    if (!validPort(port)) return;
    for (ParameterInfoNode* node : ports_[port].nodes) releaseNode(node);
    ports_[port].nodes.clear();
}

void ParameterInfoSet::resetPort(int port) {
    if (!validPort(port)) return;
    freePortNodes(port);
    ports_[port].root = nullptr;
    ports_[port].completed = false;
}

void ParameterInfoSet::setPortCompleted(int port) {
    if (validPort(port)) ports_[port].completed = true;
}

ParameterInfoNode* ParameterInfoSet::getRoot(int port) const { return validPort(port) ? ports_[port].root : nullptr; }

ParameterInfoNode* ParameterInfoSet::newNode(int port, std::int32_t kind, const char* displayName) {
    auto* node = static_cast<ParameterInfoNode*>(std::calloc(1, sizeof(ParameterInfoNode)));
    if (node == nullptr) throw std::bad_alloc();
    try {
        ports_[port].nodes.push_back(node);
    } catch (...) {
        // Not yet owned by the port: released here, or it would leak.
        std::free(node);
        throw;
    }
    node->kind = kind;
    node->displayName = copyText(displayName);
    node->port = port;
    return node;
}

void ParameterInfoSet::linkUnder(ParameterInfoNode* parent, ParameterInfoNode* node) {
    auto& category = parent->u.category;
    node->indexInParent = category.nextChildIndex++;
    const int count = category.childCount + 1;
    auto** children = allocateArray<ParameterInfoNode*>(static_cast<std::size_t>(count));
    if (category.children != nullptr) {
        std::memcpy(children, category.children, sizeof(ParameterInfoNode*) * static_cast<std::size_t>(category.childCount));
    }
    children[node->indexInParent] = node;
    std::free(category.children);
    category.children = children;
    category.childCount = count;
}

ParameterInfoNode* ParameterInfoSet::addCategoryNode(int port, ParameterInfoNode* parent, const char* displayName) {
    if (!validPort(port) || ports_[port].completed) return nullptr;
    if (parent != nullptr && parent->kind != PNK_CATEGORY) return nullptr;
    ParameterInfoNode* node = newNode(port, PNK_CATEGORY, displayName);
    if (parent == nullptr) {
        ParameterInfoNode* previous = ports_[port].root;
        if (previous != nullptr) previous->previousRoot = node;
        node->nextRoot = previous;
        node->depth = 0;
        ports_[port].root = node;
    } else {
        node->depth = parent->depth + 1;
        node->parentName = copyText(parent->displayName);
        linkUnder(parent, node);
    }
    return node;
}

ParameterInfoNode* ParameterInfoSet::newValueNode(ParameterInfoNode* parent, std::int32_t kind,
                                                  const char* displayName, const char* parameterName,
                                                  int accessFlags, int flagB, int flagC, const char* unit, int id,
                                                  int port) {
    if (!validPort(port) || ports_[port].completed || parent == nullptr) return nullptr;
    ParameterInfoNode* node = newNode(port, kind, displayName);
    node->parameterName = copyText(parameterName);
    node->unit = copyText(unit);
    node->accessFlags = accessFlags;
    node->flagB = flagB;
    node->flagC = flagC;
    node->id = id;
    linkUnder(parent, node);
    return node;
}

ParameterInfoNode* ParameterInfoSet::addEnumNode(ParameterInfoNode* parent, const char* displayName,
                                                 const char* parameterName, int entryCount, int accessFlags, int flagB,
                                                 int flagC, const char* unit, int id, int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_ENUM, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node == nullptr) return nullptr;
    const auto count = static_cast<std::size_t>(entryCount > 0 ? entryCount : 0);
    node->u.enumeration.entryNames = allocateArray<char*>(count);
    node->u.enumeration.entryValues = allocateArray<std::int32_t>(count);
    node->u.enumeration.entryDescriptions = allocateArray<char*>(count);
    node->u.enumeration.entryCount = static_cast<std::int32_t>(count);
    return node;
}

ParameterInfoNode* ParameterInfoSet::addUInt32Node(ParameterInfoNode* parent, const char* displayName,
                                                   const char* parameterName, std::int32_t min, std::int32_t max,
                                                   std::int32_t inc, int accessFlags, int flagB, int flagC,
                                                   const char* unit, int id, int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_UINT32, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node != nullptr) node->u.int32Range = {min, max, inc};
    return node;
}

ParameterInfoNode* ParameterInfoSet::addInt32Node(ParameterInfoNode* parent, const char* displayName,
                                                  const char* parameterName, std::int32_t min, std::int32_t max,
                                                  std::int32_t inc, int accessFlags, int flagB, int flagC,
                                                  const char* unit, int id, int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_INT32, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node != nullptr) node->u.int32Range = {min, max, inc};
    return node;
}

ParameterInfoNode* ParameterInfoSet::addUInt64Node(ParameterInfoNode* parent, const char* displayName,
                                                   const char* parameterName, std::int64_t min, std::int64_t max,
                                                   std::int64_t inc, int accessFlags, int flagB, int flagC,
                                                   const char* unit, int id, int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_UINT64, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node != nullptr) node->u.int64Range = {min, max, inc};
    return node;
}

ParameterInfoNode* ParameterInfoSet::addInt64Node(ParameterInfoNode* parent, const char* displayName,
                                                  const char* parameterName, std::int64_t min, std::int64_t max,
                                                  std::int64_t inc, int accessFlags, int flagB, int flagC,
                                                  const char* unit, int id, int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_INT64, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node != nullptr) node->u.int64Range = {min, max, inc};
    return node;
}

ParameterInfoNode* ParameterInfoSet::addDoubleNode(ParameterInfoNode* parent, const char* displayName,
                                                   const char* parameterName, double min, double max, double inc,
                                                   int accessFlags, int flagB, int flagC, const char* unit, int id,
                                                   int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_DOUBLE, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node != nullptr) node->u.doubleRange = {min, max, inc};
    return node;
}

ParameterInfoNode* ParameterInfoSet::addArrayNode(ParameterInfoNode* parent, const char* displayName,
                                                  const char* parameterName, std::int32_t count, std::int32_t min,
                                                  std::int32_t max, std::int32_t /*inc*/, int accessFlags, int flagB,
                                                  int flagC, const char* unit, int id, int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_ARRAY32, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node != nullptr) node->u.array32 = {min, max, count, min};
    return node;
}

ParameterInfoNode* ParameterInfoSet::addArrayNodeKind13(ParameterInfoNode* parent, const char* displayName,
                                                        const char* parameterName, std::int32_t count,
                                                        std::int32_t min, std::int32_t max, std::int32_t /*inc*/,
                                                        int accessFlags, int flagB, int flagC, const char* unit,
                                                        int id, int port) {
    ParameterInfoNode* node = newValueNode(parent, PNK_ARRAY_KIND13, displayName, parameterName, accessFlags, flagB,
                                           flagC, unit, id, port);
    if (node != nullptr) node->u.array32 = {min, max, count, min};
    return node;
}

ParameterInfoNode* ParameterInfoSet::addDoubleArrayNode(ParameterInfoNode* parent, const char* displayName,
                                                        const char* parameterName, std::int32_t count, double min,
                                                        double max, double /*inc*/, int accessFlags, int flagB,
                                                        int flagC, const char* unit, int id, int port) {
    ParameterInfoNode* node = newValueNode(parent, PNK_ARRAY_DOUBLE, displayName, parameterName, accessFlags, flagB,
                                           flagC, unit, id, port);
    if (node != nullptr) node->u.arrayDouble = {min, max, count, min};
    return node;
}

ParameterInfoNode* ParameterInfoSet::addTextNode(ParameterInfoNode* parent, const char* displayName,
                                                 const char* parameterName, const char* text, int accessFlags,
                                                 int flagB, int flagC, const char* unit, int id, int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_TEXT, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node != nullptr) node->u.text.text = copyText(text);
    return node;
}

int setEnumEntry(ParameterInfoSet* /*set*/, ParameterInfoNode* node, int index, const char* name, std::int32_t value,
                 const char* description) {
    if (node == nullptr || node->kind != PNK_ENUM || index < 0 || index >= node->u.enumeration.entryCount) {
        return ErrBadArgument;
    }
    auto& entries = node->u.enumeration;
    std::free(entries.entryNames[index]);
    entries.entryNames[index] = nullptr;
    std::free(entries.entryDescriptions[index]);
    entries.entryDescriptions[index] = nullptr;
    if (name != nullptr) {
        const std::size_t length = std::strlen(name) + 1;
        auto* copy = static_cast<char*>(std::malloc(length));
        if (copy == nullptr) return ErrBufferTooSmall;
        std::memcpy(copy, name, length);
        entries.entryNames[index] = copy;
    }
    entries.entryValues[index] = value;
    if (description != nullptr) entries.entryDescriptions[index] = copyText(description);
    return 0;
}

ParameterInfoNode* findNodeById(ParameterInfoNode* node, int id) {
    // Top-level categories are walked iteratively; subtrees recursively.
    for (; node != nullptr; node = node->nextRoot) {
        if (node->kind != PNK_CATEGORY) {
            if (node->id == id) return node;
        } else {
            for (int i = 0; i < node->u.category.childCount; ++i) {
                ParameterInfoNode* child = node->u.category.children[i];
                if (child == nullptr) continue;
                if (child->kind != PNK_CATEGORY && child->id == id) return child;
                if (child->kind == PNK_CATEGORY) {
                    // A child category has no nextRoot, so the recursion stays in its subtree.
                    if (ParameterInfoNode* hit = findNodeById(child, id)) return hit;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace velk::framework
