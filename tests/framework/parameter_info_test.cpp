/*
 * Tests the ParameterInfoSet tree of parameter descriptions with GoogleTest. A set keeps one chain
 * of top-level categories per port, and categories and value nodes hang under categories in the
 * order they are added. The valueAdds table lets one check run over every value kind with the same
 * shared arguments, while fieldAt reads range fields by raw byte offset so that the record layout
 * is fixed by the tests. Further tests cover setEnumEntry, the pre-order search of findNodeById,
 * and a port's life from filling through completion to reset, after which it can be filled again.
 */
#include "parameter_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using velk::framework::findNodeById;
using velk::framework::ParameterInfoSet;
using velk::framework::setEnumEntry;

// Reads a field of the node record by its byte offset, as a host does.
template <typename T>
T fieldAt(const ParameterInfoNode* node, std::size_t offset) {
    // Copying with memcpy rather than casting to T* reads the bytes without relying on the offset
    // being aligned for T and without breaking strict aliasing.
    T value{};
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(node) + offset, sizeof value);
    return value;
}

// One way of adding a value node; every add shares the leading arguments.
struct ValueAdd {
    // Label used in SCOPED_TRACE and failure messages, so a failing kind can be told apart.
    const char* name;
    // Value the node's kind field must hold after this add.
    std::int32_t kind;
    // Calls one add*Node with display name "d", parameter name "p", the three flags 1, 2, 3 and
    // unit "u". Only the parent, id and port change between calls.
    std::function<ParameterInfoNode*(ParameterInfoSet&, ParameterInfoNode*, int id, int port)> add;
};

const std::vector<ValueAdd>& valueAdds() {
    // A function-local static, built once on first use, so every test walks the same ten entries
    // in the same order.
    static const std::vector<ValueAdd> adds = {
        {"UInt32", 1,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             return s.addUInt32Node(p, "d", "p", 0, 9, 1, 1, 2, 3, "u", id, port);
         }},
        {"Enum", 3,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             // The 2 is the entry count, as the EnumEntries fixture shows with 3.
             return s.addEnumNode(p, "d", "p", 2, 1, 2, 3, "u", id, port);
         }},
        {"Text", 5,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             return s.addTextNode(p, "d", "p", "text", 1, 2, 3, "u", id, port);
         }},
        {"Double", 6,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             return s.addDoubleNode(p, "d", "p", 0.0, 1.0, 0.5, 1, 2, 3, "u", id, port);
         }},
        {"Array", 7,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             // The first number after the names is the element count. RangesSitAtTheirOffsets
             // finds it stored as a 64-bit field.
             return s.addArrayNode(p, "d", "p", 4, 0, 9, 1, 1, 2, 3, "u", id, port);
         }},
        {"DoubleArray", 8,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             return s.addDoubleArrayNode(p, "d", "p", 4, 0.0, 1.0, 0.5, 1, 2, 3, "u", id, port);
         }},
        {"UInt64", 9,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             return s.addUInt64Node(p, "d", "p", 0, 9, 1, 1, 2, 3, "u", id, port);
         }},
        {"Int32", 11,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             return s.addInt32Node(p, "d", "p", -9, 9, 1, 1, 2, 3, "u", id, port);
         }},
        {"Int64", 12,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             return s.addInt64Node(p, "d", "p", -9, 9, 1, 1, 2, 3, "u", id, port);
         }},
        {"ArrayKind13", 13,
         [](ParameterInfoSet& s, ParameterInfoNode* p, int id, int port) {
             return s.addArrayNodeKind13(p, "d", "p", 4, 0, 9, 1, 1, 2, 3, "u", id, port);
         }},
    };
    return adds;
}

ParameterInfoNode* addInt(ParameterInfoSet& set, ParameterInfoNode* parent, int id, int port = 0) {
    // Int32 node with range 0 to 1, zero flags and no unit. Callers only care about the parent, id
    // and port.
    return set.addInt32Node(parent, "v", "V", 0, 1, 1, 0, 0, 0, nullptr, id, port);
}

// ---- roots and structure --------------------------------------------------

TEST(ParameterInfoTree, ANewSetHasNoRoots) {
    // Three ports means 0 to 2 are valid. Port 3 and port -1 must give null rather than fail.
    ParameterInfoSet set(3);
    for (int port = 0; port < 3; ++port) EXPECT_EQ(set.getRoot(port), nullptr) << port;
    EXPECT_EQ(set.getRoot(3), nullptr);
    EXPECT_EQ(set.getRoot(-1), nullptr);
}

TEST(ParameterInfoTree, TopLevelCategoriesChainNewestFirst) {
    ParameterInfoSet set(1);
    // Each top-level category is pushed in front of the existing ones. getRoot returns the newest,
    // nextRoot leads to older categories and previousRoot to newer ones.
    ParameterInfoNode* first = set.addCategoryNode(0, nullptr, "first");
    ParameterInfoNode* second = set.addCategoryNode(0, nullptr, "second");
    ParameterInfoNode* third = set.addCategoryNode(0, nullptr, "third");
    ASSERT_NE(third, nullptr);

    EXPECT_EQ(set.getRoot(0), third);
    EXPECT_EQ(third->nextRoot, second);
    EXPECT_EQ(second->nextRoot, first);
    EXPECT_EQ(first->nextRoot, nullptr);
    EXPECT_EQ(first->previousRoot, second);
    EXPECT_EQ(second->previousRoot, third);
    EXPECT_EQ(third->previousRoot, nullptr);
    for (const ParameterInfoNode* node : {first, second, third}) {
        EXPECT_EQ(node->kind, PNK_CATEGORY);
        // Top-level categories have depth 0 and no parentName.
        EXPECT_EQ(node->depth, 0);
        EXPECT_EQ(node->parentName, nullptr);
        EXPECT_EQ(node->port, 0);
    }
    EXPECT_STREQ(second->displayName, "second");
}

TEST(ParameterInfoTree, ChildrenKnowTheirPlaceDepthAndParent) {
    ParameterInfoSet set(1);
    ParameterInfoNode* root = set.addCategoryNode(0, nullptr, "Root");
    ParameterInfoNode* value = addInt(set, root, 1);
    // Value and category children share one children array in call order, so childCount 3 counts
    // both kinds.
    ParameterInfoNode* middle = set.addCategoryNode(0, root, "Middle");
    ParameterInfoNode* last = addInt(set, root, 2);
    ParameterInfoNode* deep = set.addCategoryNode(0, middle, "Deep");
    ASSERT_NE(deep, nullptr);

    ASSERT_EQ(root->u.category.childCount, 3);
    const ParameterInfoNode* expected[] = {value, middle, last};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(root->u.category.children[i], expected[i]) << i;
        EXPECT_EQ(root->u.category.children[i]->indexInParent, i);
    }
    ASSERT_EQ(middle->u.category.childCount, 1);
    EXPECT_EQ(middle->u.category.children[0], deep);
    EXPECT_EQ(deep->indexInParent, 0);

    EXPECT_EQ(middle->depth, 1);
    EXPECT_EQ(deep->depth, 2);
    EXPECT_STREQ(middle->parentName, "Root");
    EXPECT_STREQ(deep->parentName, "Middle");
    // parentName holds equal text but at a different address from the parent's displayName.
    EXPECT_NE(deep->parentName, middle->displayName);  // a copy of its own
    // Categories carry no parameterName or unit.
    for (const ParameterInfoNode* category : {root, middle, deep}) {
        EXPECT_EQ(category->parameterName, nullptr);
        EXPECT_EQ(category->unit, nullptr);
    }
}

TEST(ParameterInfoTree, AddsWithoutAUsableParentAreRefused) {
    ParameterInfoSet set(1);
    ParameterInfoNode* root = set.addCategoryNode(0, nullptr, "Root");
    ParameterInfoNode* value = set.addEnumNode(root, "E", "E", 2, 0, 0, 0, nullptr, 1, 0);
    ASSERT_NE(value, nullptr);
    // Snapshot of the whole record, used to show that the refused add leaves the value node
    // unchanged byte for byte.
    unsigned char before[sizeof(ParameterInfoNode)];
    std::memcpy(before, value, sizeof before);

    // A value node cannot take children, and the refusal must not touch the root's child count.
    EXPECT_EQ(set.addCategoryNode(0, value, "Under a value"), nullptr);
    EXPECT_EQ(std::memcmp(before, value, sizeof before), 0);
    EXPECT_EQ(root->u.category.childCount, 1);

    // Every value kind needs a category parent, so a null parent is refused.
    for (const ValueAdd& add : valueAdds()) EXPECT_EQ(add.add(set, nullptr, 1, 0), nullptr) << add.name;
    // A one-port set has only port 0, so both 1 and -1 are refused.
    EXPECT_EQ(set.addCategoryNode(1, nullptr, "No such port"), nullptr);
    EXPECT_EQ(set.addCategoryNode(-1, nullptr, "No such port"), nullptr);
    // The refused adds must leave the root chain as it was.
    EXPECT_EQ(set.getRoot(0), root);
    EXPECT_EQ(root->nextRoot, nullptr);
}

// ---- value nodes ----------------------------------------------------------

TEST(ParameterInfoValues, EachAddSetsItsKindAndTheCommonFields) {
    // Adding on port 1 rather than 0 shows that the port field comes from the argument.
    ParameterInfoSet set(2);
    ParameterInfoNode* root = set.addCategoryNode(1, nullptr, "Root");
    int id = 100;
    for (const ValueAdd& add : valueAdds()) {
        SCOPED_TRACE(add.name);
        // ++id runs before the call, so the adds get ids 101 to 110.
        ParameterInfoNode* node = add.add(set, root, ++id, 1);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->kind, add.kind);
        EXPECT_STREQ(node->displayName, "d");
        EXPECT_STREQ(node->parameterName, "p");
        EXPECT_STREQ(node->unit, "u");
        EXPECT_EQ(node->accessFlags, 1);
        EXPECT_EQ(node->flagB, 2);
        EXPECT_EQ(node->flagC, 3);
        EXPECT_EQ(node->id, id);
        EXPECT_EQ(node->port, 1);
    }
    // All ten value nodes land under the same root.
    EXPECT_EQ(root->u.category.childCount, static_cast<int>(valueAdds().size()));
}

TEST(ParameterInfoValues, RangesSitAtTheirOffsets) {
    ParameterInfoSet set(1);
    ParameterInfoNode* root = set.addCategoryNode(0, nullptr, "Root");
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

    // UInt64 takes its range as signed 64-bit values and keeps the extremes unchanged at offsets
    // 40, 48 and 56.
    const ParameterInfoNode* u64 = set.addUInt64Node(root, "d", "p", kMin, kMax, -3, 0, 0, 0, nullptr, 1, 0);
    EXPECT_EQ(fieldAt<std::int64_t>(u64, 40), kMin);
    EXPECT_EQ(fieldAt<std::int64_t>(u64, 48), kMax);
    EXPECT_EQ(fieldAt<std::int64_t>(u64, 56), -3);

    const ParameterInfoNode* i64 = set.addInt64Node(root, "d", "p", kMin, kMax, 7, 0, 0, 0, nullptr, 2, 0);
    EXPECT_EQ(fieldAt<std::int64_t>(i64, 40), kMin);
    EXPECT_EQ(fieldAt<std::int64_t>(i64, 48), kMax);
    EXPECT_EQ(fieldAt<std::int64_t>(i64, 56), 7);

    const ParameterInfoNode* real = set.addDoubleNode(root, "d", "p", -1.5, 2.25, 0.125, 0, 0, 0, nullptr, 3, 0);
    EXPECT_EQ(fieldAt<double>(real, 40), -1.5);
    EXPECT_EQ(fieldAt<double>(real, 48), 2.25);
    EXPECT_EQ(fieldAt<double>(real, 56), 0.125);

    // Int32 fields are packed 4 bytes apart, at 40, 44 and 48.
    const ParameterInfoNode* i32 = set.addInt32Node(root, "d", "p", -4, 5, 6, 0, 0, 0, nullptr, 4, 0);
    EXPECT_EQ(fieldAt<std::int32_t>(i32, 40), -4);
    EXPECT_EQ(fieldAt<std::int32_t>(i32, 44), 5);
    EXPECT_EQ(fieldAt<std::int32_t>(i32, 48), 6);

    const std::int32_t count = std::numeric_limits<std::int32_t>::max();
    // The count is INT32_MAX, which checks that it is widened to 64 bits at offset 48 without a
    // sign change. The element bounds are 32-bit values at 40 and 44, and offset 56 again holds
    // -5, the minimum.
    const ParameterInfoNode* array = set.addArrayNode(root, "d", "p", count, -5, 9, 1, 0, 0, 0, nullptr, 5, 0);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 40), -5);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 44), 9);
    EXPECT_EQ(fieldAt<std::int64_t>(array, 48), count);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 56), -5);

    // The double bounds sit at 40 and 48, the count of 12 at 56, and offset 64 again holds -0.5,
    // the minimum.
    const ParameterInfoNode* reals = set.addDoubleArrayNode(root, "d", "p", 12, -0.5, 8.0, 0.5, 0, 0, 0, nullptr, 6, 0);
    EXPECT_EQ(fieldAt<double>(reals, 40), -0.5);
    EXPECT_EQ(fieldAt<double>(reals, 48), 8.0);
    EXPECT_EQ(fieldAt<std::int64_t>(reals, 56), 12);
    EXPECT_EQ(fieldAt<double>(reals, 64), -0.5);
}

TEST(ParameterInfoValues, NullTextsStayNullAndEmptyOnesStayEmpty) {
    ParameterInfoSet set(1);
    ParameterInfoNode* root = set.addCategoryNode(0, nullptr, "Root");
    // A null text and a null unit are both kept as null.
    const ParameterInfoNode* noText = set.addTextNode(root, "d", "p", nullptr, 0, 0, 0, nullptr, 1, 0);
    EXPECT_EQ(noText->u.text.text, nullptr);
    EXPECT_EQ(noText->unit, nullptr);

    const char text[] = "content";
    // The text is copied, so its address differs from the local array. An empty unit stays a
    // non-null empty string.
    const ParameterInfoNode* withText = set.addTextNode(root, "d", "p", text, 0, 0, 0, "", 2, 0);
    EXPECT_STREQ(withText->u.text.text, "content");
    EXPECT_NE(withText->u.text.text, text);
    ASSERT_NE(withText->unit, nullptr);
    EXPECT_STREQ(withText->unit, "");
}

// ---- enumeration entries --------------------------------------------------

class EnumEntries : public ::testing::Test {
protected:
    // ASSERTs in SetUp end the test early if the enum node was not built with three entries.
    void SetUp() override {
        root = set.addCategoryNode(0, nullptr, "Root");
        node = set.addEnumNode(root, "Mode", "MODE", 3, 0, 0, 0, nullptr, 1, 0);
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->u.enumeration.entryCount, 3);
    }
    // These accessors index the parallel entry arrays without bounds checks, so callers keep to 0
    // to 2.
    const char* name(int i) const { return node->u.enumeration.entryNames[i]; }
    std::int32_t value(int i) const { return node->u.enumeration.entryValues[i]; }
    const char* description(int i) const { return node->u.enumeration.entryDescriptions[i]; }

    // Declared before root and node, so the set exists before SetUp uses it.
    ParameterInfoSet set{1};
    ParameterInfoNode* root = nullptr;
    ParameterInfoNode* node = nullptr;
};

TEST_F(EnumEntries, ASecondSetReplacesTheWholeEntry) {
    // Zero means success.
    ASSERT_EQ(setEnumEntry(&set, node, 1, "first", 10, "described"), 0);
    EXPECT_STREQ(name(1), "first");
    EXPECT_STREQ(description(1), "described");

    // Rewriting index 1 replaces its name, value and description, so a null description clears the
    // earlier one. The untouched entries 0 and 2 stay unset, that is null.
    ASSERT_EQ(setEnumEntry(&set, node, 1, "second", 20, nullptr), 0);
    EXPECT_STREQ(name(1), "second");
    EXPECT_EQ(value(1), 20);
    EXPECT_EQ(description(1), nullptr);
    EXPECT_EQ(name(0), nullptr);
    EXPECT_EQ(name(2), nullptr);
}

TEST_F(EnumEntries, BadIndexOrNodeWritesNothing) {
    // All entries are filled first, so any stray write by a refused call would show up.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(setEnumEntry(&set, node, i, "n", i, "d"), 0);
    unsigned char before[sizeof(ParameterInfoNode)];
    std::memcpy(before, node, sizeof before);

    // Indices 3 and -1 fall outside three entries. A category or a null node is not an enum. Each
    // of these calls must return nonzero.
    EXPECT_NE(setEnumEntry(&set, node, 3, "x", 99, "x"), 0);
    EXPECT_NE(setEnumEntry(&set, node, -1, "x", 99, "x"), 0);
    EXPECT_NE(setEnumEntry(&set, root, 0, "x", 99, "x"), 0);
    EXPECT_NE(setEnumEntry(&set, nullptr, 0, "x", 99, "x"), 0);

    // The refused calls must leave the node record and every entry unchanged.
    EXPECT_EQ(std::memcmp(before, node, sizeof before), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(name(i), "n");
        EXPECT_EQ(value(i), i);
        EXPECT_STREQ(description(i), "d");
    }
}

// ---- findNodeById ---------------------------------------------------------

TEST(FindNodeById, CategoriesNeverMatch) {
    ParameterInfoSet set(1);
    ParameterInfoNode* root = set.addCategoryNode(0, nullptr, "Root");
    ParameterInfoNode* inner = set.addCategoryNode(0, root, "Inner");
    // Ids set by hand on categories are still ignored by the search.
    root->id = 42;
    inner->id = 42;
    EXPECT_EQ(findNodeById(root, 42), nullptr);
    EXPECT_EQ(findNodeById(root, 0), nullptr);  // the id field of a fresh category
    // A value two levels down is found through the nested categories.
    ParameterInfoNode* value = addInt(set, inner, 42);
    EXPECT_EQ(findNodeById(root, 42), value);
}

TEST(FindNodeById, SearchesOnlyTheTreeItStartsIn) {
    ParameterInfoSet set(2);
    ParameterInfoNode* rootA = set.addCategoryNode(0, nullptr, "A");
    ParameterInfoNode* rootB = set.addCategoryNode(1, nullptr, "B");
    ParameterInfoNode* inA = addInt(set, rootA, 7, 0);
    ParameterInfoNode* inB = addInt(set, rootB, 7, 1);
    // Both ports hold id 7. Each search starts at one port's root and finds only that port's node.
    EXPECT_EQ(findNodeById(set.getRoot(0), 7), inA);
    EXPECT_EQ(findNodeById(set.getRoot(1), 7), inB);
    // A null start gives null.
    EXPECT_EQ(findNodeById(nullptr, 7), nullptr);
}

// Port 0, newest top-level category first:
//   Newer: Group{b11=2, Sub{b121=3}}, b2=2, b3=3, b4=4
//   Older: a1=1, a2=3
TEST(FindNodeById, TheFirstMatchInNewestFirstPreOrderWins) {
    ParameterInfoSet set(1);
    ParameterInfoNode* older = set.addCategoryNode(0, nullptr, "Older");
    ParameterInfoNode* a1 = addInt(set, older, 1);
    addInt(set, older, 3);
    ParameterInfoNode* newer = set.addCategoryNode(0, nullptr, "Newer");
    ParameterInfoNode* group = set.addCategoryNode(0, newer, "Group");
    ParameterInfoNode* b11 = addInt(set, group, 2);
    ParameterInfoNode* sub = set.addCategoryNode(0, group, "Sub");
    ParameterInfoNode* b121 = addInt(set, sub, 3);
    addInt(set, newer, 2);
    addInt(set, newer, 3);
    ParameterInfoNode* b4 = addInt(set, newer, 4);
    ASSERT_EQ(set.getRoot(0), newer);

    // Id 2 is on both b11 and a later child of Newer. b11 wins because Group's subtree is walked
    // before Newer's later children.
    EXPECT_EQ(findNodeById(newer, 2), b11);
    // b121 inside Sub comes before the id-3 children of Newer and Older.
    EXPECT_EQ(findNodeById(newer, 3), b121);
    // Id 1 exists only under Older, so a search from the newest root goes on along nextRoot into
    // older top-level categories.
    EXPECT_EQ(findNodeById(newer, 1), a1);
    EXPECT_EQ(findNodeById(newer, 4), b4);
    EXPECT_EQ(findNodeById(newer, 9), nullptr);
    // Started inside, the walk stays in that subtree.
    EXPECT_EQ(findNodeById(sub, 3), b121);
    // b11 sits beside Sub, not inside it, so id 2 is not found from Sub.
    EXPECT_EQ(findNodeById(sub, 2), nullptr);
    // b4 is a sibling of Group under Newer, so it is outside Group's subtree.
    EXPECT_EQ(findNodeById(group, 4), nullptr);
}

// ---- port life cycle ------------------------------------------------------

TEST(ParameterInfoPorts, ACompletedPortTakesNoMoreNodes) {
    ParameterInfoSet set(2);
    ParameterInfoNode* root0 = set.addCategoryNode(0, nullptr, "Root0");
    ParameterInfoNode* root1 = set.addCategoryNode(1, nullptr, "Root1");
    // Completion applies to port 0 only.
    set.setPortCompleted(0);

    EXPECT_EQ(set.addCategoryNode(0, nullptr, "Late"), nullptr);
    EXPECT_EQ(set.addCategoryNode(0, root0, "Late"), nullptr);
    // Each kind is refused on the completed port 0 and accepted on the open port 1.
    for (const ValueAdd& add : valueAdds()) {
        EXPECT_EQ(add.add(set, root0, 1, 0), nullptr) << add.name;
        EXPECT_NE(add.add(set, root1, 1, 1), nullptr) << add.name;
    }
    // The refused adds left no children under root0 and did not change port 0's root.
    EXPECT_EQ(root0->u.category.childCount, 0);
    EXPECT_EQ(set.getRoot(0), root0);
    EXPECT_NE(set.addCategoryNode(1, root1, "Still open"), nullptr);
}

TEST(ParameterInfoPorts, ResetFreesTheTreeAndClearsTheRoot) {
    ParameterInfoSet set(2);
    // A second round proves that a reset port accepts a full tree again.
    for (int round = 0; round < 2; ++round) {
        ParameterInfoNode* root = set.addCategoryNode(0, nullptr, "Root");
        ParameterInfoNode* inner = set.addCategoryNode(0, root, "Inner");
        for (const ValueAdd& add : valueAdds()) ASSERT_NE(add.add(set, inner, 1, 0), nullptr) << add.name;
        // Gives the tree an enum node whose entries have both set and null descriptions, as well
        // as every value kind, before the reset.
        ParameterInfoNode* choices = set.addEnumNode(inner, "E", "E", 2, 0, 0, 0, "u", 2, 0);
        ASSERT_EQ(setEnumEntry(&set, choices, 0, "zero", 0, "nothing"), 0);
        ASSERT_EQ(setEnumEntry(&set, choices, 1, "one", 1, nullptr), 0);
        set.resetPort(0);
        EXPECT_EQ(set.getRoot(0), nullptr);
    }
    // Port 1 is reset on its own, and afterwards it too takes new categories.
    ASSERT_NE(set.addCategoryNode(1, nullptr, "Other"), nullptr);
    set.resetPort(1);
    EXPECT_EQ(set.getRoot(1), nullptr);
    EXPECT_NE(set.addCategoryNode(1, nullptr, "Again"), nullptr);
}

}  // namespace
