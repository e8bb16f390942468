// The copies between an array shadow and the caller's access records.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "field_access.h"

namespace {

using namespace velk::framework;

// A store writes the entry's value into the table at the entry's index, here 4095 into slot 3, and
// a load reads that slot back into the entry's value.
TEST(FieldAccess, EntriesStoreAndLoadOneElement) {
    std::array<std::uint32_t, 8> table{};
    FieldAccessEntry entry{4095, 3};
    storeFieldEntry(table.data(), &entry);
    EXPECT_EQ(table[3], 4095u);
    FieldAccessEntry read{0, 3};
    loadFieldEntry(table.data(), &read);
    EXPECT_EQ(read.value, 4095u);
    // Both copies must return with a null entry, leaving the table untouched.
    storeFieldEntry(table.data(), nullptr);
    loadFieldEntry(table.data(), nullptr);

    std::array<std::uint64_t, 4> wide{};
    // This value needs more than 32 bits, so the 64-bit variant must keep the high word through
    // store and load.
    FieldAccessEntry64 entry64{0x1'0000'0001ull, 2, 0};
    storeFieldEntry64(wide.data(), &entry64);
    FieldAccessEntry64 read64{0, 2, 0};
    loadFieldEntry64(wide.data(), &read64);
    EXPECT_EQ(read64.value, 0x1'0000'0001ull);
}

TEST(FieldAccess, BlocksCopyByElementTypeAndOnlyThoseTypes) {
    struct Case {
        std::int32_t type;
        std::size_t width;  // 0: nothing is copied
    };
    // Types 1 and 2 copy 4-byte elements, and types 3 to 5 copy 8-byte ones. Any other type copies
    // nothing.
    for (const Case c : {Case{1, 4}, Case{2, 4}, Case{3, 8}, Case{4, 8}, Case{5, 8}, Case{4098, 0}, Case{0, 0},
                         Case{22, 0}}) {
        std::array<std::uint64_t, 8> table{};
        const std::array<std::uint64_t, 2> source{0x1111111122222222ull, 0x3333333344444444ull};
        FieldAccessBlock block{c.type, 1, 2, 0, const_cast<std::uint64_t*>(source.data())};
        storeFieldBlock(table.data(), &block);
        const auto* bytes = reinterpret_cast<const unsigned char*>(table.data());
        const auto* expected = reinterpret_cast<const unsigned char*>(source.data());
        for (std::size_t i = 0; i < sizeof table; ++i) {
            // The block starts at element 1 and covers 2 elements. With width 4, bytes 4 to 11 of
            // the table hold source bytes 0 to 7, and every other byte stays zero.
            const bool inRun = c.width != 0 && i >= c.width && i < 3 * c.width;
            EXPECT_EQ(bytes[i], inRun ? expected[i - c.width] : 0) << "type " << c.type << " byte " << i;
        }
        std::array<std::uint64_t, 2> back{};
        FieldAccessBlock reverse{c.type, 1, 2, 0, back.data()};
        loadFieldBlock(table.data(), &reverse);
        // For a type that copies nothing the compared length is 0, so this check always holds.
        EXPECT_EQ(std::memcmp(back.data(), source.data(), 2 * c.width), 0) << "type " << c.type;
    }
    storeFieldBlock(nullptr, nullptr);
    loadFieldBlock(nullptr, nullptr);
}

}  // namespace
