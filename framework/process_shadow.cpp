/*
 * Builds one process's shadow values from its field definitions, plus a table for finding a field
 * by its SDK id. The constructor gives each value slot the initial value its field's type calls
 * for. It then sorts the (id, index) pairs and drops repeated ids, and fieldOf binary-searches
 * what remains.
 */
#include "process_shadow.h"

#include <algorithm>

namespace velk::framework {

ProcessShadow::ProcessShadow(std::span<const ShadowField> fields) : fields_(fields), values_(fields.size()) {
    fieldById_.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ShadowField& field = fields[i];
        Value& value = values_[i];
        switch (field.type) {
            case ShadowType::Int32:
                // Narrowed to 32 bits by static_cast, so an initialInt outside the int32 range
                // does not survive unchanged.
                value.number32 = static_cast<std::int32_t>(field.initialInt);
                break;
            case ShadowType::Int64:
                value.number = field.initialInt;
                break;
            case ShadowType::Double:
                value.real = field.initialDouble;
                break;
            case ShadowType::Text:
                // A null initialText gives an empty text instead of a string built from a null
                // pointer.
                value.text = field.initialText != nullptr ? field.initialText : "";
                break;
            case ShadowType::Array32:
                value.array.assign(field.arrayLength, 0u);
                break;
        }
        fieldById_.push_back({field.id, static_cast<int>(i)});
    }
    // The sort must be stable so equal ids stay in index order and unique keeps the first one;
    // fields 2 and 5 both with id 7 make fieldOf(7) return 2.
    std::stable_sort(fieldById_.begin(), fieldById_.end(), [](const FieldId& a, const FieldId& b) { return a.id < b.id; });
    fieldById_.erase(std::unique(fieldById_.begin(), fieldById_.end(),
                                 [](const FieldId& a, const FieldId& b) { return a.id == b.id; }),
                     fieldById_.end());
}

int ProcessShadow::fieldOf(std::int32_t id) const {
    const auto found = std::lower_bound(fieldById_.begin(), fieldById_.end(), id,
                                        [](const FieldId& entry, std::int32_t wanted) { return entry.id < wanted; });
    // lower_bound stops at the first entry whose id is not below the wanted one, so only an exact
    // match yields its index.
    return found != fieldById_.end() && found->id == id ? found->field : -1;
}

}  // namespace velk::framework
