/*
 * Builds, for each port, a tree of parameter description nodes. Every node, copied string and
 * child array lives in a bump arena owned by that port, so resetPort frees a port's whole tree at
 * once. Top-level categories form a list linked through nextRoot and previousRoot, with the newest
 * at the head; value nodes are linked under the parent passed in. No node is added to a port
 * between setPortCompleted and the next resetPort. findNodeById searches such a tree, and
 * InfoNodeIndex maps ids to nodes, keeping the node added last under each id.
 */
#include "parameter_info.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace velk::framework {

// A block of the arena: its header, then its room.
struct ParameterInfoSet::Arena::Block {
    // The block allocated before this one, so the list runs from newest to oldest and clear can
    // free every block.
    Block* next;
    // Declared as one max_align_t so that its offset, and every allocation rounded to kAlignment
    // inside it, stay aligned for any scalar; each block is malloc'ed with `size` bytes of room
    // past this offset.
    std::max_align_t room[1];
};

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);
// Block sizes in bytes: the first is 8192, each later one doubles up to 262144, and a block is
// larger only when a single request needs more.
constexpr std::size_t kFirstBlock = 8192;
constexpr std::size_t kLargestBlock = 256 * 1024;

}  // namespace

// The source is left with no blocks and zeroed counters, so clearing it cannot free anything the
// new arena now owns.
ParameterInfoSet::Arena::Arena(Arena&& other) noexcept
    : blocks_(other.blocks_), used_(other.used_), size_(other.size_), nextSize_(other.nextSize_) {
    other.blocks_ = nullptr;
    other.used_ = other.size_ = other.nextSize_ = 0;
}

// Hands out zero-filled, aligned room from the newest block, or returns nullptr when malloc fails.
void* ParameterInfoSet::Arena::allocate(std::size_t bytes) noexcept {
    // Rounds up to a multiple of kAlignment: with 16, a request of 13 takes 16 and a request of 17
    // takes 32. A request of 0 still takes one unit, so every call yields a distinct address.
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    if (bytes == 0) bytes = kAlignment;
    // used_ and size_ describe only the head block, so when it lacks room, its unused tail is
    // abandoned.
    if (blocks_ == nullptr || size_ - used_ < bytes) {
        // Each block twice the last up to a limit, and at least what is asked.
        const std::size_t size = std::max(bytes, nextSize_ == 0 ? kFirstBlock : nextSize_);
        auto* block = static_cast<Block*>(std::malloc(offsetof(Block, room) + size));
        if (block == nullptr) return nullptr;
        block->next = blocks_;
        blocks_ = block;
        used_ = 0;
        size_ = size;
        // Example: a 100000-byte request while nextSize_ is 16384 gets a block of 100000 bytes,
        // and the next block will be min(200000, 262144) = 200000.
        nextSize_ = std::min(size * 2, kLargestBlock);
    }
    void* room = reinterpret_cast<char*>(blocks_->room) + used_;
    used_ += bytes;
    // Zero-filling means nodes come out with null pointers and zero counts. newNode, linkUnder and
    // findNodeById rely on this: a fresh category has childCount 0, and a child category's
    // nextRoot is null.
    std::memset(room, 0, bytes);
    return room;
}

// Every node and text of the port dangles after this, so callers must drop any pointers into the
// arena, as resetPort does with root.
void ParameterInfoSet::Arena::clear() noexcept {
    while (blocks_ != nullptr) {
        Block* next = blocks_->next;
        std::free(blocks_);
        blocks_ = next;
    }
    // With nextSize_ at 0, the next block starts again at 8192 bytes.
    used_ = size_ = nextSize_ = 0;
}

// A count of 0 or less gives no ports. Each port starts empty, open for additions and without a
// root.
ParameterInfoSet::ParameterInfoSet(int portCount) : ports_(portCount > 0 ? static_cast<std::size_t>(portCount) : 0) {
    for (int port = 0; port < this->portCount(); ++port) resetPort(port);
}

ParameterInfoSet::~ParameterInfoSet() = default;

void ParameterInfoSet::freePortNodes(int port) {
    if (!validPort(port)) return;
    ports_[port].arena.clear();
}

void ParameterInfoSet::resetPort(int port) {
    if (!validPort(port)) return;
    // The arena is freed before root is cleared; root would otherwise point into freed memory.
    freePortNodes(port);
    ports_[port].root = nullptr;
    // Reopens the port, so nodes can be added again after setPortCompleted.
    ports_[port].completed = false;
}

void ParameterInfoSet::setPortCompleted(int port) {
    if (validPort(port)) ports_[port].completed = true;
}

// Returns the top-level category added last; following nextRoot leads to the earlier ones. Returns
// nullptr for an invalid port.
ParameterInfoNode* ParameterInfoSet::getRoot(int port) const { return validPort(port) ? ports_[port].root : nullptr; }

// The port must be valid, since it is not checked here. A null text gives null, and running out of
// memory throws std::bad_alloc, unlike copyEntryText.
char* ParameterInfoSet::copyText(int port, const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t length = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(ports_[port].arena.allocate(length));
    if (copy == nullptr) throw std::bad_alloc();
    std::memcpy(copy, text, length);
    return copy;
}

// Apart from the fields set here, every field is zero or null because allocate zero-fills;
// displayName is null when the name given is null.
ParameterInfoNode* ParameterInfoSet::newNode(int port, std::int32_t kind, const char* displayName) {
    auto* node = static_cast<ParameterInfoNode*>(ports_[port].arena.allocate(sizeof(ParameterInfoNode)));
    if (node == nullptr) throw std::bad_alloc();
    node->kind = kind;
    node->displayName = copyText(port, displayName);
    node->port = port;
    return node;
}

// The non-throwing counterpart of copyText. It copies into the arena of the node's own port and
// returns nullptr for a null node or text, an invalid port, or a failed allocation.
char* ParameterInfoSet::copyEntryText(const ParameterInfoNode* node, const char* text) noexcept {
    if (node == nullptr || text == nullptr || !validPort(node->port)) return nullptr;
    const std::size_t length = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(ports_[node->port].arena.allocate(length));
    if (copy != nullptr) std::memcpy(copy, text, length);
    return copy;
}

void ParameterInfoSet::setParameterName(ParameterInfoNode* node, const char* parameterName) {
    // Replaces the name; the previous copy stays in the arena until the port is reset. Completion
    // of the port does not block this.
    if (node != nullptr && validPort(node->port)) node->parameterName = copyText(node->port, parameterName);
}

// The children's array grows to the next power of two when it is full, the
// old one left in the arena: a category of n children costs at most 2n cells.
void ParameterInfoSet::linkUnder(ParameterInfoNode* parent, ParameterInfoNode* node) {
    auto& category = parent->u.category;
    const auto count = static_cast<std::size_t>(category.childCount);
    // count & (count - 1) is 0 only for 0, 1, 2, 4, 8 and so on, which is exactly when the array
    // is full. For example, the fifth child (count 4) gets a new 8-cell array with 4 cells copied.
    // This holds only if childCount changes nowhere but here.
    if ((count & (count - 1)) == 0) {
        const std::size_t capacity = count == 0 ? 1 : count * 2;
        auto** children =
            static_cast<ParameterInfoNode**>(ports_[parent->port].arena.allocate(sizeof(ParameterInfoNode*) * capacity));
        if (children == nullptr) throw std::bad_alloc();
        if (count > 0) std::memcpy(children, category.children, sizeof(ParameterInfoNode*) * count);
        category.children = children;
    }
    // indexInParent comes from nextChildIndex, a separate counter starting at 0, not from the slot
    // the child fills.
    node->indexInParent = category.nextChildIndex++;
    category.children[count] = node;
    category.childCount = static_cast<std::int32_t>(count + 1);
}

ParameterInfoNode* ParameterInfoSet::addCategoryNode(int port, ParameterInfoNode* parent, const char* displayName) {
    // Returns null, adding nothing, for an invalid or completed port, or for a parent that is not
    // a category.
    if (!validPort(port) || ports_[port].completed) return nullptr;
    if (parent != nullptr && parent->kind != PNK_CATEGORY) return nullptr;
    ParameterInfoNode* node = newNode(port, PNK_CATEGORY, displayName);
    if (parent == nullptr) {
        ParameterInfoNode* previous = ports_[port].root;
        // The new category goes to the head of the top-level list, and the old head points back to
        // it.
        if (previous != nullptr) previous->previousRoot = node;
        node->nextRoot = previous;
        node->depth = 0;
        ports_[port].root = node;
    } else {
        node->depth = parent->depth + 1;
        // parentName is a separate copy of the parent's displayName, held in this port's arena.
        node->parentName = copyText(port, parent->displayName);
        linkUnder(parent, node);
    }
    return node;
}

ParameterInfoNode* ParameterInfoSet::newValueNode(ParameterInfoNode* parent, std::int32_t kind,
                                                  const char* displayName, const char* parameterName,
                                                  int accessFlags, int flagB, int flagC, const char* unit, int id,
                                                  int port) {
    // Returns null for an invalid or completed port, or for a missing parent.
    if (!validPort(port) || ports_[port].completed || parent == nullptr) return nullptr;
    ParameterInfoNode* node = newNode(port, kind, displayName);
    node->parameterName = copyText(port, parameterName);
    node->unit = copyText(port, unit);
    node->accessFlags = accessFlags;
    node->flagB = flagB;
    node->flagC = flagC;
    node->id = id;
    // The node is linked before the caller fills its kind-specific fields, so an exception thrown
    // after this leaves the node in the tree.
    linkUnder(parent, node);
    return node;
}

ParameterInfoNode* ParameterInfoSet::addEnumNode(ParameterInfoNode* parent, const char* displayName,
                                                 const char* parameterName, int entryCount, int accessFlags, int flagB,
                                                 int flagC, const char* unit, int id, int port) {
    ParameterInfoNode* node =
        newValueNode(parent, PNK_ENUM, displayName, parameterName, accessFlags, flagB, flagC, unit, id, port);
    if (node == nullptr) return nullptr;
    // A negative entryCount counts as 0: no arrays are allocated, and setEnumEntry refuses every
    // index.
    const auto count = static_cast<std::size_t>(entryCount > 0 ? entryCount : 0);
    if (count > 0) {
        Arena& arena = ports_[port].arena;
        node->u.enumeration.entryNames = static_cast<char**>(arena.allocate(sizeof(char*) * count));
        node->u.enumeration.entryValues = static_cast<std::int32_t*>(arena.allocate(sizeof(std::int32_t) * count));
        node->u.enumeration.entryDescriptions = static_cast<char**>(arena.allocate(sizeof(char*) * count));
        if (node->u.enumeration.entryNames == nullptr || node->u.enumeration.entryValues == nullptr ||
            node->u.enumeration.entryDescriptions == nullptr) {
            throw std::bad_alloc();
        }
    }
    // entryCount is set only after all three arrays exist, so a throw above leaves the linked node
    // with entryCount 0. The arrays are zero-filled, so each name and description stays null until
    // setEnumEntry sets it.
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
    // The increment is not stored; the fourth field takes min.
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
    if (node != nullptr) node->u.text.text = copyText(port, text);
    return node;
}

// Returns ErrBadArgument for a null set or node, a node that is not an enum, or an index outside 0
// .. entryCount - 1.
int setEnumEntry(ParameterInfoSet* set, ParameterInfoNode* node, int index, const char* name, std::int32_t value,
                 const char* description) {
    if (set == nullptr || node == nullptr || node->kind != PNK_ENUM || index < 0 ||
        index >= node->u.enumeration.entryCount) {
        return ErrBadArgument;
    }
    auto& entries = node->u.enumeration;
    // The slots are cleared first, so a failed copy leaves no pointer from an earlier call.
    // Earlier copies stay in the arena.
    entries.entryNames[index] = nullptr;
    entries.entryDescriptions[index] = nullptr;
    if (name != nullptr) {
        char* copy = set->copyEntryText(node, name);
        // When the name cannot be copied, the entry's value is left as it was and both texts are
        // null.
        if (copy == nullptr) return ErrBufferTooSmall;
        entries.entryNames[index] = copy;
    }
    entries.entryValues[index] = value;
    if (description != nullptr) {
        entries.entryDescriptions[index] = set->copyEntryText(node, description);
        // When the description cannot be copied, the value and the name are already set, and
        // std::bad_alloc is thrown.
        if (entries.entryDescriptions[index] == nullptr) throw std::bad_alloc();
    }
    return 0;
}

// Searches the top-level list from the given node, and each category's children depth-first in
// their order; the first match wins. A category's own id is never compared.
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

void InfoNodeIndex::add(std::int32_t id, ParameterInfoNode* node) {
    // sorted_ becomes false as soon as an id is not above the one before it, for example 5 added
    // after 5 or after 7.
    if (!entries_.empty() && entries_.back().id >= id) sorted_ = false;
    entries_.push_back({id, node});
}

void InfoNodeIndex::sort() {
    if (sorted_) return;
    // Stable, so that of the entries under one id the last added stays last;
    // the others go.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    // Keeps only the last entry of each run of equal ids. For example, (5,A), (3,B), (5,C) sort
    // stably to (3,B), (5,A), (5,C), which keeps (3,B) and (5,C).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i + 1 < entries_.size() && entries_[i + 1].id == entries_[i].id) continue;
        entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
    sorted_ = true;
}

ParameterInfoNode* InfoNodeIndex::find(std::int32_t id) const {
    if (!sorted_) {
        // Searching from the back returns the last node added under the id, the same node that
        // sort would keep.
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (entry->id == id) return entry->node;
        }
        return nullptr;
    }
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Entry& entry, std::int32_t wanted) { return entry.id < wanted; });
    return at != entries_.end() && at->id == id ? at->node : nullptr;
}

}  // namespace velk::framework
