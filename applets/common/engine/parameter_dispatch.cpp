// The set and get dispatch of an applet's SDK parameters: the process from
// the caller's port, the row of the id, and then the row's handler, the
// frame-grabber library, the applet information or the description tables.
// The dispatch judges no value; refusals are logged at level 4 and thrown.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/applet_base.h"
#include "engine/applet_info.h"
#include "logging.h"

namespace velk::applets {

namespace {

using tools::logging::logAt;

constexpr std::uint32_t kRefusalLevel = 4;

// The handler of a parameter this build does not handle: every call answers
// ErrNotSupported (a setter with its throw flag clear returns quietly, as
// any failing setter does).
class NotBuilt final : public ParameterHandler {};
constexpr NotBuilt kNotBuilt;

template <typename T>
T load(const void* value) {
    T result;
    std::memcpy(&result, value, sizeof result);
    return result;
}

// The value a setter receives, taken from the caller's memory in the row's
// form: the caller's type matters only for the LUT element forms.
ParameterValue readValue(const ParameterRow& row, const void* value, std::int32_t type) {
    switch (row.form) {
        case ValueForm::Int64: return ParameterValue::ofInt64(load<std::int64_t>(value));
        case ValueForm::Double: return ParameterValue::ofDouble(load<double>(value));
        case ValueForm::Text: return ParameterValue::ofText(static_cast<const char*>(value));
        case ValueForm::LutElements:
            return type == FG_VALUE_TYPE_FIELD_BLOCK
                       ? ParameterValue::ofBlock(static_cast<const FieldAccessBlock*>(value))
                       : ParameterValue::ofEntry(static_cast<const FieldAccessEntry*>(value));
        default: return ParameterValue::ofInt32(load<std::int32_t>(value));
    }
}

}  // namespace

// ---- the handler base: a parameter without a handler -----------------------

void ParameterHandler::set(AppletBase&, int, const ParameterValue&, bool throwFlag) const {
    if (throwFlag) throw std::int32_t{ErrNotSupported};
}
void ParameterHandler::get(AppletBase&, int, void*) const { throw std::int32_t{ErrNotSupported}; }
void ParameterHandler::getBlock(AppletBase&, int, FieldAccessBlock*) const { throw std::int32_t{ErrNotSupported}; }
std::string ParameterHandler::getText(AppletBase&, int) const { throw std::int32_t{ErrNotSupported}; }

// ---- look-ups ------------------------------------------------------------------

const ParameterRow* AppletBase::findParameter(std::int32_t id) const {
    auto found = std::lower_bound(parametersById_.begin(), parametersById_.end(), id,
                                  [](const ParameterRow* row, std::int32_t key) { return row->id < key; });
    return found != parametersById_.end() && (*found)->id == id ? *found : nullptr;
}

const ParameterHandler& AppletBase::handlerOf(const ParameterRow& row) const {
    const ParameterHandler* handler = handlers_[static_cast<std::size_t>(&row - tables_.parameters.data())];
    return handler != nullptr ? *handler : kNotBuilt;
}

// The process of the caller's port. A port outside the process map is
// refused silently by the look-up; a process the applet does not have is
// refused with a line.
std::int32_t AppletBase::processFor(std::int32_t id, std::uint32_t index, const char* verb) {
    const std::int32_t process = processIndexOf(static_cast<std::int32_t>(index));
    if (process < 0 || static_cast<std::size_t>(process) >= shadows.size()) {
        logAt(getLogger(), kRefusalLevel, [&] {
            return std::string("trying to ") + verb + " SDK parameter '" + std::to_string(id) +
                   "' on unknown process " + std::to_string(process) + "!";
        });
        throw std::int32_t{ErrBadArgument};
    }
    return process;
}

void AppletBase::refuseUnknown(std::int32_t id, std::int32_t process, const char* verb) {
    logAt(getLogger(), kRefusalLevel, [&] {
        return std::string("trying to ") + verb + " unknown SDK parameter '" + std::to_string(id) +
               "' on process " + std::to_string(process) + "!";
    });
    throw std::int32_t{ErrBadArgument};
}

// ---- set --------------------------------------------------------------------

void AppletBase::dispatchSetParameter(std::int32_t id, const void* value, std::uint32_t index, std::int32_t type) {
    const std::int32_t process = processFor(id, index, "set");
    const ParameterRow* row = findParameter(id);
    if (row == nullptr) refuseUnknown(id, process, "set");
    if (row->access != Access::Writable) {
        logAt(getLogger(), kRefusalLevel, [&] {
            return std::string("trying to set read-only SDK parameter '") + row->name + "' on process " +
                   std::to_string(process) + "!";
        });
        throw std::int32_t{ErrUnavailable};
    }
    handlerOf(*row).set(*this, process, readValue(*row, value, type), true);
}

// ---- get --------------------------------------------------------------------

void AppletBase::dispatchGetParameter(std::int32_t id, void* value, std::uint32_t index, std::int32_t type) {
    const ParameterRow* row = findParameter(id);
    // The process count answers for any port, whatever type the caller names.
    if (row != nullptr && row->form == ValueForm::ProcessCount) {
        const auto count = definition().info(info_code::kProcessCount, 0, 0, nullptr, nullptr);
        std::memcpy(value, &count, sizeof count);
        return;
    }
    const std::int32_t process = processFor(id, index, "get");
    if (row == nullptr) refuseUnknown(id, process, "get");

    // A text goes into the caller's buffer as it is, or for value type 22 as
    // an owned copy of the whole text whose address the caller receives.
    const auto deliverText = [&](const std::string& text) {
        if (type == FG_VALUE_TYPE_STRING_HANDOUT) {
            char* copy = handOutString(text.c_str());
            std::memcpy(value, &copy, sizeof copy);
        } else {
            std::memcpy(value, text.c_str(), text.size() + 1);
        }
    };

    switch (row->form) {
        case ValueForm::Text: deliverText(handlerOf(*row).getText(*this, process)); return;
        case ValueForm::LutElements:
            if (type == FG_VALUE_TYPE_FIELD_BLOCK) {
                handlerOf(*row).getBlock(*this, process, static_cast<FieldAccessBlock*>(value));
            } else {
                handlerOf(*row).get(*this, process, value);
            }
            return;
        case ValueForm::Forwarded: {
            const std::int32_t result = libraryGetParameterWithType(id, value, index, type);
            if (result != 0) throw result;
            return;
        }
        case ValueForm::Description: {
            // Not a registered name is no error: it is answered with "-".
            const char* description = registry.descriptionOf(static_cast<const char*>(value));
            deliverText(description != nullptr ? description : "-");
            return;
        }
        default: handlerOf(*row).get(*this, process, value); return;
    }
}

}  // namespace velk::applets
