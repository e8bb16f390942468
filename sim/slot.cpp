/*
 * Holds one design parameter's value for a session, or, when the slot has no param, a loose value
 * for an id the library answers itself. writeSlot and readSlot turn the typed buffers callers pass
 * into stores and loads on a slot. Numbers pass through accept, which converts them to the
 * parameter's storage kind and checks min and max. Run writes check every value before storing
 * any, so a refused write leaves the slot as it was. A loose slot switches between text and
 * numbers through holdsText. Handouts own the strings given out for STRING_HANDOUT reads until
 * release takes them back, and keep a few buffers for reuse.
 */
#include "slot.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "velk/fg_types.h"

namespace velk::sim {

namespace {

// Elements an id the library answers itself can hold through array access.
constexpr uint64_t kLooseMaxElements = 65536;

// A loose slot counts as scalar.
bool isScalar(const Slot& slot) {
    return slot.param == nullptr || (slot.param->type != CqType::Text && !isArrayType(slot.param->type));
}

// Checks that [first, first+count) is an element run of the slot.
int32_t checkRun(const Slot& slot, uint32_t first, uint64_t count) {
    // Adds in 64 bits, so a first near UINT32_MAX plus count cannot wrap.
    const uint64_t end = uint64_t{first} + count;
    // For a loose slot, first 65535 with count 1 passes and count 2 is out of range.
    if (slot.param == nullptr) return end <= kLooseMaxElements ? FG_OK : ErrOutOfRange;
    // Text and scalar parameters refuse element runs.
    if (!isArrayType(slot.param->type)) return ErrWrongValueType;
    return end <= slot.param->length ? FG_OK : ErrOutOfRange;
}

// The value as the slot would store it; nullopt when out of type or range.
std::optional<Num> accept(const Slot& slot, const Num& n) {
    // A loose slot accepts any number unchanged.
    if (slot.param == nullptr) return n;
    auto converted = convertExact(n, storageKind(slot.param->type));
    if (!converted || !within(*converted, slot.param->min, slot.param->max)) return std::nullopt;
    return converted;
}

// Tries signed, then unsigned, then real, and keeps the first that parses; text none of them read
// gives 0.
Num looseNumber(const std::string& text) {
    for (NumKind kind : {NumKind::Signed, NumKind::Unsigned, NumKind::Real})
        if (auto n = parseNum(text, kind)) return *n;
    return Num{int64_t{0}};
}

// Stores count values, all or none: element i comes from valueAt(i). Every
// value is checked before any is stored, and converted again as it is
// stored, so that nothing is held aside: a store allocates nothing.
template <class ValueAt>
int32_t storeRun(Slot& slot, uint32_t first, uint64_t count, ValueAt valueAt) {
    if (int32_t rc = checkRun(slot, first, count); rc != FG_OK) return rc;
    for (uint64_t i = 0; i < count; ++i) {
        if (!accept(slot, valueAt(i))) return ErrOutOfRange;
    }
    const uint64_t end = uint64_t{first} + count;
    // Growth matters for loose slots, which start with one element; new elements, including any
    // before first, are zero.
    if (slot.elements.size() < end) slot.elements.resize(end, Num{int64_t{0}});
    // valueAt runs twice per element, once to check and once to store, so it must give the same
    // value both times.
    for (uint64_t i = 0; i < count; ++i) slot.elements[first + i] = *accept(slot, valueAt(i));
    // A numeric run turns a loose slot back into a number.
    if (slot.param == nullptr) slot.holdsText = false;
    return FG_OK;
}

template <class Sink>
int32_t loadRun(const Slot& slot, uint32_t first, uint64_t count, Sink sink) {
    if (int32_t rc = checkRun(slot, first, count); rc != FG_OK) return rc;
    for (uint64_t i = 0; i < count; ++i) sink(i, loadNumber(slot, static_cast<uint32_t>(first + i)));
    return FG_OK;
}

// The common case of whole tables, unsigned 32-bit entries into an unsigned
// table, without a conversion per entry: all or none, as storeRun.
int32_t storeUnsignedRun(Slot& slot, uint32_t first, uint64_t count, const unsigned char* bytes) {
    if (int32_t rc = checkRun(slot, first, count); rc != FG_OK) return rc;
    const uint64_t low = castNum<uint64_t>(slot.param->min);
    const uint64_t high = castNum<uint64_t>(slot.param->max);
    for (uint64_t i = 0; i < count; ++i) {
        uint32_t v;
        std::memcpy(&v, bytes + i * sizeof v, sizeof v);
        if (v < low || v > high) return ErrOutOfRange;
    }
    const uint64_t end = uint64_t{first} + count;
    if (slot.elements.size() < end) slot.elements.resize(end, Num{int64_t{0}});
    for (uint64_t i = 0; i < count; ++i) {
        uint32_t v;
        std::memcpy(&v, bytes + i * sizeof v, sizeof v);
        slot.elements[first + i] = Num{uint64_t{v}};
    }
    return FG_OK;
}

int32_t checkBlock(const FieldAccessBlock& block) {
    if (scalarWidth(block.valueType) == 0) return ErrWrongValueType;
    // A count of 0 with null values is allowed and stores nothing.
    if (block.values == nullptr && block.count != 0) return ErrBadArgument;
    return FG_OK;
}

template <class T>
T copyIn(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

bool holdsTextValue(const Slot& slot) {
    return slot.holdsText || (slot.param != nullptr && slot.param->type == CqType::Text);
}

// Runs `use` on the text of the slot's value: a stored text as it is held,
// a number or array put in words as slotText does.
template <class Use>
void withSlotText(const Slot& slot, Use use) {
    if (holdsTextValue(slot)) {
        use(std::string_view(slot.text));
    } else {
        const std::string text = slotText(slot);
        use(std::string_view(text));
    }
}

}  // namespace

const char* Handouts::handOut(std::string_view text) {
    const size_t size = text.size() + 1;
    // Takes the first spare buffer large enough: "abc" needs 4 bytes. The pointer stays valid
    // until release.
    auto spare = std::find_if(spare_.begin(), spare_.end(), [&](const Buffer& b) { return b.capacity >= size; });
    Buffer buffer;
    if (spare != spare_.end()) {
        buffer = std::move(*spare);
        spare_.erase(spare);
    } else {
        buffer = Buffer{std::make_unique<char[]>(size), size};
    }
    std::memcpy(buffer.data.get(), text.data(), text.size());
    buffer.data[text.size()] = '\0';
    live_.push_back(std::move(buffer));
    return live_.back().data.get();
}

// Looks the pointer up among live buffers; a null, unknown or already released pointer gives
// false. Up to kSpares buffers are kept for reuse and the rest are freed.
bool Handouts::release(const void* text) {
    auto it = std::find_if(live_.begin(), live_.end(), [&](const Buffer& b) { return b.data.get() == text; });
    if (text == nullptr || it == live_.end()) return false;
    if (spare_.size() < kSpares) spare_.push_back(std::move(*it));
    live_.erase(it);
    return true;
}

// A loose slot starts as one number, 0.
Slot::Slot() : elements{Num{int64_t{0}}} {}

// Text parameters have no elements; the others start with length copies of init.
Slot::Slot(const CqParam& p, std::pmr::memory_resource* memory)
    : param(&p),
      elements(p.type == CqType::Text ? 0 : p.length, p.init, ResourceAllocator<Num>(memory)),
      text(p.textInit) {}

int32_t storeNumber(Slot& slot, uint32_t element, const Num& n) {
    // A number written to a text parameter is stored as its formatted text.
    if (slot.param != nullptr && slot.param->type == CqType::Text) return storeText(slot, formatNum(n));
    // Element 0 of a loose slot goes through storeRun so that holdsText is reset.
    if (slot.param == nullptr && element == 0) return storeRun(slot, 0, 1, [&](uint64_t) { return n; });
    // A non-zero element of a loose slot or of a scalar parameter is refused.
    if (isScalar(slot) && element != 0) return ErrOutOfRange;
    if (slot.param != nullptr && element >= slot.param->length) return ErrOutOfRange;
    auto accepted = accept(slot, n);
    if (!accepted) return ErrOutOfRange;
    slot.elements[element] = *accepted;
    return FG_OK;
}

int32_t storeText(Slot& slot, std::string_view text) {
    if (slot.param == nullptr || slot.param->type == CqType::Text) {
        slot.text = text;
        // holdsText is set only for loose slots; a text parameter holds text because of its type.
        slot.holdsText = slot.param == nullptr;
        return FG_OK;
    }
    // Arrays refuse text. A scalar parses it in its storage kind, e.g. "12" for an unsigned
    // parameter, and then goes through the range check.
    if (isArrayType(slot.param->type)) return ErrWrongValueType;
    auto n = parseNum(text, storageKind(slot.param->type));
    if (!n) return ErrBadArgument;
    return storeNumber(slot, 0, *n);
}

Num loadNumber(const Slot& slot, uint32_t element) {
    // Loose text reads as a number only at element 0.
    if (slot.param == nullptr && slot.holdsText) return element == 0 ? looseNumber(slot.text) : Num{int64_t{0}};
    if (slot.param != nullptr && slot.param->type == CqType::Text) return looseNumber(slot.text);
    // Elements past the end read as 0.
    return element < slot.elements.size() ? slot.elements[element] : Num{int64_t{0}};
}

std::string slotText(const Slot& slot) {
    // Otherwise the elements are joined with spaces: 1, 2, 3 become "1 2 3".
    if (holdsTextValue(slot)) return slot.text;
    std::string out;
    for (const Num& n : slot.elements) {
        if (!out.empty()) out += ' ';
        out += formatNum(n);
    }
    return out;
}

int32_t writeSlot(Slot& slot, const void* value, int32_t type) {
    if (value == nullptr) return ErrBadArgument;
    // A read-only parameter is refused before any type check.
    if (slot.param != nullptr && slot.param->access == CqAccess::ReadOnly) return ErrUnavailable;
    if (scalarWidth(type) != 0) {
        // A scalar type refuses array and text parameters.
        if (!isScalar(slot)) return ErrWrongValueType;
        return storeNumber(slot, 0, loadScalar(value, type));
    }
    switch (type) {
    case FG_VALUE_TYPE_CHAR_PTR:
    case FG_VALUE_TYPE_STRING_HANDOUT:
        return storeText(slot, static_cast<const char*>(value));
    case FG_VALUE_TYPE_FIELD_ENTRY: {
        const auto entry = copyIn<FieldAccessEntry>(value);
        // Writes the single element at entry.index, with the same checks as a block.
        return storeRun(slot, entry.index, 1, [&](uint64_t) { return Num{uint64_t{entry.value}}; });
    }
    case FG_VALUE_TYPE_FIELD_BLOCK: {
        const auto block = copyIn<FieldAccessBlock>(value);
        const size_t width = scalarWidth(block.valueType);
        if (int32_t rc = checkBlock(block); rc != FG_OK) return rc;
        const auto* bytes = static_cast<const unsigned char*>(block.values);
        // Unsigned 32-bit blocks into an Arr32 parameter skip the conversion for each entry.
        if (block.valueType == FG_VALUE_TYPE_UINT32 && slot.param != nullptr && slot.param->type == CqType::Arr32) {
            return storeUnsignedRun(slot, block.firstIndex, block.count, bytes);
        }
        return storeRun(slot, block.firstIndex, block.count,
                        [&](uint64_t i) { return loadScalar(bytes + i * width, block.valueType); });
    }
    default:
        return ErrWrongValueType;
    }
}

int32_t readSlot(const Slot& slot, void* value, int32_t type, Handouts& handouts) {
    if (value == nullptr) return ErrBadArgument;
    // A write-only parameter is refused before any type check.
    if (slot.param != nullptr && slot.param->access == CqAccess::WriteOnly) return ErrUnavailable;
    if (scalarWidth(type) != 0) {
        if (!isScalar(slot)) return ErrWrongValueType;
        storeScalar(value, type, loadNumber(slot, 0));
        return FG_OK;
    }
    switch (type) {
    case FG_VALUE_TYPE_CHAR_PTR:
        withSlotText(slot, [&](std::string_view text) {
            std::memcpy(value, text.data(), text.size());
            static_cast<char*>(value)[text.size()] = '\0';
        });
        return FG_OK;
    case FG_VALUE_TYPE_STRING_HANDOUT:
        withSlotText(slot, [&](std::string_view text) {
            // Writes the handout's address into value; the caller gives it back through
            // Fg_freeParameterStringWithType.
            const char* handout = handouts.handOut(text);
            std::memcpy(value, &handout, sizeof handout);
        });
        return FG_OK;
    case FG_VALUE_TYPE_FIELD_ENTRY: {
        auto entry = copyIn<FieldAccessEntry>(value);
        // Reads the caller's entry to get its index, fills in value, and copies the entry back
        // only on success.
        const int32_t rc = loadRun(slot, entry.index, 1, [&](uint64_t, const Num& n) { entry.value = castNum<uint32_t>(n); });
        if (rc == FG_OK) std::memcpy(value, &entry, sizeof entry);
        return rc;
    }
    case FG_VALUE_TYPE_FIELD_BLOCK: {
        const auto block = copyIn<FieldAccessBlock>(value);
        const size_t width = scalarWidth(block.valueType);
        if (int32_t rc = checkBlock(block); rc != FG_OK) return rc;
        auto* bytes = static_cast<unsigned char*>(block.values);
        // Each element is stored at its offset in the caller's values, width bytes apart.
        return loadRun(slot, block.firstIndex, block.count,
                       [&](uint64_t i, const Num& n) { storeScalar(bytes + i * width, block.valueType, n); });
    }
    default:
        return ErrWrongValueType;
    }
}

}  // namespace velk::sim
