// The parameter-info tree: per port a forest of categories whose leaves
// describe parameters, in the fixed 128-byte node record that hosts walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "velk/fg_types.h"

namespace velk::framework {

class ParameterInfoSet {
public:
    explicit ParameterInfoSet(int portCount);
    ParameterInfoSet(const ParameterInfoSet&) = delete;
    ParameterInfoSet& operator=(const ParameterInfoSet&) = delete;
    ~ParameterInfoSet();

    int portCount() const { return static_cast<int>(ports_.size()); }
    void freePortNodes(int port);
    void resetPort(int port);
    void setPortCompleted(int port);
    ParameterInfoNode* getRoot(int port) const;
    ParameterInfoNode* addCategoryNode(int port, ParameterInfoNode* parent, const char* displayName);
    ParameterInfoNode* addEnumNode(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                   int entryCount, int accessFlags, int flagB, int flagC, const char* unit, int id,
                                   int port);
    ParameterInfoNode* addUInt32Node(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                     std::int32_t min, std::int32_t max, std::int32_t inc, int accessFlags, int flagB,
                                     int flagC, const char* unit, int id, int port);
    ParameterInfoNode* addInt32Node(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                    std::int32_t min, std::int32_t max, std::int32_t inc, int accessFlags, int flagB,
                                    int flagC, const char* unit, int id, int port);
    ParameterInfoNode* addUInt64Node(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                     std::int64_t min, std::int64_t max, std::int64_t inc, int accessFlags, int flagB,
                                     int flagC, const char* unit, int id, int port);
    ParameterInfoNode* addInt64Node(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                    std::int64_t min, std::int64_t max, std::int64_t inc, int accessFlags, int flagB,
                                    int flagC, const char* unit, int id, int port);
    ParameterInfoNode* addDoubleNode(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                     double min, double max, double inc, int accessFlags, int flagB, int flagC,
                                     const char* unit, int id, int port);
    ParameterInfoNode* addArrayNode(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                    std::int32_t count, std::int32_t min, std::int32_t max, std::int32_t inc,
                                    int accessFlags, int flagB, int flagC, const char* unit, int id, int port);
    ParameterInfoNode* addArrayNodeKind13(ParameterInfoNode* parent, const char* displayName,
                                          const char* parameterName, std::int32_t count, std::int32_t min,
                                          std::int32_t max, std::int32_t inc, int accessFlags, int flagB, int flagC,
                                          const char* unit, int id, int port);
    ParameterInfoNode* addDoubleArrayNode(ParameterInfoNode* parent, const char* displayName,
                                          const char* parameterName, std::int32_t count, double min, double max,
                                          double inc, int accessFlags, int flagB, int flagC, const char* unit, int id,
                                          int port);
    ParameterInfoNode* addTextNode(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                   const char* text, int accessFlags, int flagB, int flagC, const char* unit, int id,
                                   int port);
    // Gives a node of this set (a category has none of its own) a parameter
    // name, a copy the set owns.
    void setParameterName(ParameterInfoNode* node, const char* parameterName);
    // A copy of `text` that lives as long as `node`; null when no memory is left.
    char* copyEntryText(const ParameterInfoNode* node, const char* text) noexcept;

    // Room that lives as long as the port's nodes: the nodes, their texts and
    // arrays come from a few blocks per port, not an allocation each. Null
    // when no memory is left.
    class Arena {
    public:
        Arena() = default;
        Arena(const Arena&) = delete;
        Arena& operator=(const Arena&) = delete;
        Arena(Arena&& other) noexcept;
        Arena& operator=(Arena&&) = delete;
        ~Arena() { clear(); }
        void* allocate(std::size_t bytes) noexcept;  // zeroed, aligned for any node field
        void clear() noexcept;

    private:
        struct Block;
        Block* blocks_ = nullptr;
        std::size_t used_ = 0;
        std::size_t size_ = 0;
        std::size_t nextSize_ = 0;
    };

private:
    struct Port {
        ParameterInfoNode* root = nullptr;
        Arena arena;
        bool completed = false;
    };
    char* copyText(int port, const char* text);
    bool validPort(int port) const { return port >= 0 && port < portCount(); }
    ParameterInfoNode* newNode(int port, std::int32_t kind, const char* displayName);
    ParameterInfoNode* newValueNode(ParameterInfoNode* parent, std::int32_t kind, const char* displayName,
                                    const char* parameterName, int accessFlags, int flagB, int flagC,
                                    const char* unit, int id, int port);
    void linkUnder(ParameterInfoNode* parent, ParameterInfoNode* node);

    std::vector<Port> ports_;
};

// Value nodes of a tree by SDK id, as an instance keeps them per process for
// the range updaters. Filled while the tree is built, then sorted once; a
// later node under an id replaces an earlier one. The nodes belong to the set.
class InfoNodeIndex {
public:
    void add(std::int32_t id, ParameterInfoNode* node);
    // Sorts what was added, so that a look-up is a binary search; until then
    // a look-up reads the entries from the last one added.
    void sort();
    // The node under `id`; null when there is none.
    ParameterInfoNode* find(std::int32_t id) const;

private:
    struct Entry {
        std::int32_t id;
        ParameterInfoNode* node;
    };
    std::vector<Entry> entries_;
    bool sorted_ = true;
};

// Fills entry `index` of an enumeration node: 0, or -500 when the name cannot
// be copied (the entry then keeps a null name).
int setEnumEntry(ParameterInfoSet* set, ParameterInfoNode* node, int index, const char* name, std::int32_t value,
                 const char* description);

// The first non-category node with this id in the tree that starts at `node`.
ParameterInfoNode* findNodeById(ParameterInfoNode* node, int id);

}  // namespace velk::framework
