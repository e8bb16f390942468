#include "parameter_registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "parameter_info.h"

namespace {

using velk::framework::InfoNodeIndex;
using velk::framework::ParameterRegistry;
using velk::framework::SdkParameterRow;

constexpr SdkParameterRow kRows[] = {
    {"FG_WIDTH", 100, "width"},
    {"FG_HEIGHT", 200, "height"},
    {"DRA_Shadowed", 300, "an SDK name a register entry hides"},
};

std::int32_t idOf(const ParameterRegistry& registry, const char* name) {
    std::int32_t id = -1;
    return registry.find(name, id) ? id : -1;
}

// Positions run through the SDK rows, then the own entries in the order they
// came; a findable entry hides an SDK name and an earlier entry of its name,
// the others are named by position only.
TEST(ParameterRegistry, PositionsNamesAndWhatEachIsFoundBy) {
    ParameterRegistry registry;
    registry.setSdkParameters(kRows);
    registry.addOwn("DRA_", "Shadowed", 1000005, true);
    registry.addOwn("DRA_", "Twice", 1000006, true);
    registry.addOwn("DCQA_", "Gain", 2000007, false);
    registry.addOwn("DRA_", "Twice", 1000008, true);

    ASSERT_EQ(registry.size(), 7);
    const char* const names[] = {"FG_WIDTH", "FG_HEIGHT", "DRA_Shadowed", "DRA_Shadowed",
                                 "DRA_Twice", "DCQA_Gain", "DRA_Twice"};
    for (std::int32_t i = 0; i < registry.size(); ++i) EXPECT_STREQ(registry.nameAt(i), names[i]) << i;
    EXPECT_EQ(registry.nameAt(-1), nullptr);
    EXPECT_EQ(registry.nameAt(7), nullptr);

    EXPECT_EQ(idOf(registry, "FG_HEIGHT"), 200);
    EXPECT_EQ(idOf(registry, "DRA_Shadowed"), 1000005);
    EXPECT_EQ(idOf(registry, "DRA_Twice"), 1000008);
    EXPECT_EQ(idOf(registry, "DCQA_Gain"), -1);
    EXPECT_EQ(idOf(registry, "FG_WIDT"), -1);
    EXPECT_EQ(idOf(registry, nullptr), -1);

    // Help texts are the SDK rows' only, whatever hides the name.
    EXPECT_STREQ(registry.descriptionOf("DRA_Shadowed"), "an SDK name a register entry hides");
    EXPECT_EQ(registry.descriptionOf("DRA_Twice"), nullptr);

    // A second registry over the same rows shares their index and keeps
    // nothing of the first one's own entries.
    ParameterRegistry other;
    other.setSdkParameters(kRows);
    EXPECT_EQ(other.size(), 3);
    EXPECT_EQ(idOf(other, "DRA_Shadowed"), 300);
}

// A later node under an id replaces an earlier one, before the index is
// sorted and after; an id without a node has none.
TEST(InfoNodeIndex, TheLastNodeAddedUnderAnIdCounts) {
    ParameterInfoNode nodes[4] = {};
    InfoNodeIndex index;
    index.add(30, &nodes[0]);
    index.add(10, &nodes[1]);
    index.add(30, &nodes[2]);
    index.add(20, &nodes[3]);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "unsorted" : "sorted");
        EXPECT_EQ(index.find(30), &nodes[2]);
        EXPECT_EQ(index.find(10), &nodes[1]);
        EXPECT_EQ(index.find(20), &nodes[3]);
        EXPECT_EQ(index.find(25), nullptr);
        index.sort();
    }
    index.add(10, &nodes[0]);
    EXPECT_EQ(index.find(10), &nodes[0]);
    index.sort();
    EXPECT_EQ(index.find(10), &nodes[0]);
    EXPECT_EQ(index.find(30), &nodes[2]);
}

}  // namespace
