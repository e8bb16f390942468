/*
 * Copies values between an array and caller records, either one element per record or a run of
 * elements whose byte width follows the record's value type; the functions keep no state between
 * calls.
 */
#include "field_access.h"

#include <cstring>

namespace velk::framework {

namespace {

// Element width of a block's element type; 0 when the type is not an element type.
std::size_t elementWidth(std::int32_t valueType) {
    // Signed and unsigned types of one size share a width, as do the double and the 64-bit
    // integers, since the copy moves bytes and never converts.
    switch (valueType) {
        case FG_VALUE_TYPE_INT32:
        case FG_VALUE_TYPE_UINT32:
            return sizeof(std::uint32_t);
        case FG_VALUE_TYPE_INT64:
        case FG_VALUE_TYPE_UINT64:
        case FG_VALUE_TYPE_DOUBLE:
            return sizeof(std::uint64_t);
        default:
            return 0;
    }
}

}  // namespace

void storeFieldEntry(std::uint32_t* array, const FieldAccessEntry* entry) {
    // A null record is ignored; otherwise the record's value is written into the array at its
    // index.
    if (entry != nullptr) array[entry->index] = entry->value;
}

void loadFieldEntry(const std::uint32_t* array, FieldAccessEntry* entry) {
    if (entry != nullptr) entry->value = array[entry->index];
}

void storeFieldBlock(void* array, const FieldAccessBlock* block) {
    if (block == nullptr) return;
    const std::size_t width = elementWidth(block->valueType);
    // An unknown type or an empty run copies nothing, and neither pointer is used then.
    if (width == 0 || block->count == 0) return;
    // Offsets are in bytes: with 64-bit elements, firstIndex 3 and count 2 fill bytes 24 to 39
    // with 16 bytes from values.
    std::memcpy(static_cast<unsigned char*>(array) + width * block->firstIndex, block->values, width * block->count);
}

void loadFieldBlock(const void* array, FieldAccessBlock* block) {
    if (block == nullptr) return;
    const std::size_t width = elementWidth(block->valueType);
    if (width == 0 || block->count == 0) return;
    std::memcpy(block->values, static_cast<const unsigned char*>(array) + width * block->firstIndex,
                width * block->count);
}

void storeFieldEntry64(std::uint64_t* array, const FieldAccessEntry64* entry) {
    if (entry != nullptr) array[entry->index] = entry->value;
}

void loadFieldEntry64(const std::uint64_t* array, FieldAccessEntry64* entry) {
    if (entry != nullptr) entry->value = array[entry->index];
}

}  // namespace velk::framework
