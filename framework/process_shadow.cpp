#include "process_shadow.h"

namespace velk::framework {

ProcessShadow::ProcessShadow(std::span<const ShadowFieldSpec> fields) : fields_(fields), values_(fields.size()) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ShadowFieldSpec& spec = fields[i];
        Value& value = values_[i];
        switch (spec.type) {
            case ShadowType::Int32:
                value.number32 = static_cast<std::int32_t>(spec.initialInt);
                break;
            case ShadowType::Int64:
                value.number = spec.initialInt;
                break;
            case ShadowType::Double:
                value.real = spec.initialDouble;
                break;
            case ShadowType::Text:
                value.text = spec.initialText != nullptr ? spec.initialText : "";
                break;
            case ShadowType::Array32:
                value.array.assign(spec.arrayLength, 0u);
                break;
        }
        fieldById_.emplace(spec.id, static_cast<int>(i));
    }
}

int ProcessShadow::fieldOf(std::int32_t id) const {
    auto found = fieldById_.find(id);
    return found == fieldById_.end() ? -1 : found->second;
}

}  // namespace velk::framework
