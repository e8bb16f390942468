// How the exports harness turns input bytes into the values it hands an
// applet. A host keeps promises the exports cannot check, because no export
// carries the size of what it is given: a text is terminated, a block's count
// is no more than the elements it points to, a record is as large as its form.
// The harness breaks none of them whatever value type it names for whatever
// parameter (a set whose type and parameter disagree is a case worth
// fuzzing, a read past the host's storage is not the applet's fault).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "velk/fg_types.h"

namespace velk::fuzz {

// The input read front to back; zeros once it is used up.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t below(std::uint32_t n) { return n == 0 ? 0 : byte() % n; }
    template <class T>
    T raw() {
        T value{};
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) b = byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Values worth trying: the edges of each width and of doubles, small
// numbers, and whatever the input says.
template <class T>
T pickNumber(Reader& in) {
    using L = std::numeric_limits<T>;
    switch (in.below(12)) {
        case 0: return T(0);
        case 1: return T(1);
        case 2: return static_cast<T>(-1);
        case 3: return L::max();
        case 4: return L::lowest();
        case 5: return L::min();  // the smallest normal double
        case 6:
            if constexpr (L::has_quiet_NaN) return L::quiet_NaN();
            return T(2);
        case 7:
            if constexpr (L::has_infinity) return in.below(2) != 0 ? L::infinity() : -L::infinity();
            return T(3);
        case 8:
            if constexpr (L::has_denorm == std::denorm_present) return L::denorm_min();
            return static_cast<T>(L::max() - 1);
        default: return in.raw<T>();
    }
}

inline constexpr std::int32_t kValueTypes[] = {
    FG_VALUE_TYPE_INT32,       FG_VALUE_TYPE_UINT32,      FG_VALUE_TYPE_INT64,
    FG_VALUE_TYPE_UINT64,      FG_VALUE_TYPE_DOUBLE,      FG_VALUE_TYPE_CHAR_PTR,
    FG_VALUE_TYPE_FIELD_BLOCK, FG_VALUE_TYPE_FIELD_ENTRY, FG_VALUE_TYPE_STRING_HANDOUT};

// A value for a set, and the storage it lives in. Whatever the type, the
// value starts zero-filled room larger than the largest form a parameter
// reads (the 24-byte block record) and at least one zero byte follows it
// there: a text parameter, which reads its value as a terminated text
// whatever type it is given, stops within the room, and a parameter whose
// form is wider than the type named reads zeros.
class SetValue {
public:
    static constexpr std::size_t kRoom = 32;
    static_assert(kRoom > sizeof(FieldAccessBlock) && kRoom > sizeof(std::int64_t) && kRoom > sizeof(double));

    const void* make(Reader& in, std::int32_t type) {
        switch (type) {
            case FG_VALUE_TYPE_INT32: return put(static_cast<std::int64_t>(pickNumber<std::int32_t>(in)));
            case FG_VALUE_TYPE_UINT32: return put(static_cast<std::int64_t>(pickNumber<std::uint32_t>(in)));
            case FG_VALUE_TYPE_INT64: return put(pickNumber<std::int64_t>(in));
            case FG_VALUE_TYPE_UINT64: return put(pickNumber<std::uint64_t>(in));
            case FG_VALUE_TYPE_DOUBLE: return put(pickNumber<double>(in));
            case FG_VALUE_TYPE_FIELD_BLOCK: {
                elements_.resize(in.below(40));
                for (auto& e : elements_) e = pickNumber<std::uint64_t>(in);
                FieldAccessBlock block{};
                block.valueType = static_cast<std::int32_t>(1 + in.below(5));
                block.firstIndex = in.below(4) == 0 ? in.raw<std::uint32_t>() : in.below(64);
                // Never more elements than the host hands over.
                const std::size_t width = block.valueType <= 2 ? 4 : 8;
                block.count = static_cast<std::uint32_t>(elements_.size() * 8 / width);
                block.values = elements_.empty() ? nullptr : elements_.data();
                return put(block);
            }
            case FG_VALUE_TYPE_FIELD_ENTRY: {
                FieldAccessEntry entry{};
                entry.index = in.below(4) == 0 ? in.raw<std::uint32_t>() : in.below(64);
                entry.value = pickNumber<std::uint32_t>(in);
                return put(entry);
            }
            default: {  // a text of any length, terminated, in room as large as any other value's
                const std::size_t length = in.below(4) == 0 ? in.below(255) * 4 : in.below(24);
                text_.assign(std::max(length + 1, kRoom), '\0');
                for (std::size_t i = 0; i < length; ++i) text_[i] = textCharacter(in);
                return text_.data();
            }
        }
    }

    // The bytes this value owns from `value` (a pointer `make` returned) to
    // the end of its storage.
    std::size_t ownedFrom(const void* value) const {
        const auto* p = static_cast<const unsigned char*>(value);
        if (p >= room_ && p < room_ + kRoom) return static_cast<std::size_t>(room_ + kRoom - p);
        const auto* text = reinterpret_cast<const unsigned char*>(text_.data());
        if (!text_.empty() && p >= text && p < text + text_.size()) {
            return static_cast<std::size_t>(text + text_.size() - p);
        }
        return 0;
    }

private:
    // A text character: anything printable or a control character but the
    // terminator and the path separators, so that a text naming a file names
    // one in the harness's own directory.
    static char textCharacter(Reader& in) {
        const char c = static_cast<char>(1 + in.below(126));
        return c == '/' || c == '\\' ? '_' : c;
    }

    template <class T>
    const void* put(const T& value) {
        static_assert(sizeof(T) < kRoom);
        std::memset(room_, 0, kRoom);
        std::memcpy(room_, &value, sizeof value);
        return room_;
    }

    alignas(8) unsigned char room_[kRoom] = {};
    std::vector<char> text_;
    std::vector<std::uint64_t> elements_;
};

}  // namespace velk::fuzz
