#include "process_shadow.h"

namespace velk::framework {

ProcessShadow::ProcessShadow(std::span<const ShadowField> fields) : fields_(fields), values_(fields.size()) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ShadowField& field = fields[i];
        Value& value = values_[i];
        switch (field.type) {
            case ShadowType::Int32:
                value.number32 = static_cast<std::int32_t>(field.initialInt);
                break;
            case ShadowType::Int64:
                value.number = field.initialInt;
                break;
            case ShadowType::Double:
                value.real = field.initialDouble;
                break;
            case ShadowType::Text:
                value.text = field.initialText != nullptr ? field.initialText : "";
                break;
            case ShadowType::Array32:
                value.array.assign(field.arrayLength, 0u);
                break;
        }
        fieldById_.emplace(field.id, static_cast<int>(i));
    }
}

int ProcessShadow::fieldOf(std::int32_t id) const {
    auto found = fieldById_.find(id);
    return found == fieldById_.end() ? -1 : found->second;
}

}  // namespace velk::framework
