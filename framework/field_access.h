// Copies between an array parameter's shadow and the caller's array-access
// records. No bounds are checked here: the callers (the LUT handlers) refuse
// indices and runs beyond their table first.
#pragma once

#include <cstdint>

#include "velk/fg_types.h"

namespace velk::framework {

// A record addressing one element of an array of 64-bit elements.
struct FieldAccessEntry64 {
    std::uint64_t value;
    std::uint32_t index;
    std::uint32_t reserved;
};
static_assert(sizeof(FieldAccessEntry64) == 16);

// The element at the record's index becomes the record's value.
void storeFieldEntry(std::uint32_t* array, const FieldAccessEntry* entry);
// The record's value becomes the element at its index.
void loadFieldEntry(const std::uint32_t* array, FieldAccessEntry* entry);
// Copies `count` values from the record into the array from the first index:
// 32-bit elements for element types 1 and 2, 64-bit ones for 3, 4 and 5;
// nothing for any other element type.
void storeFieldBlock(void* array, const FieldAccessBlock* block);
// The reverse copy, from the array into the record's values.
void loadFieldBlock(const void* array, FieldAccessBlock* block);
void storeFieldEntry64(std::uint64_t* array, const FieldAccessEntry64* entry);
void loadFieldEntry64(const std::uint64_t* array, FieldAccessEntry64* entry);

}  // namespace velk::framework
