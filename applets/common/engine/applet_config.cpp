// An applet's keys in a configuration file and its defaults, both driven by
// its tables. A save writes every key of every port section in table order;
// a load reads each port in two passes (values into the shadows, then the
// keys whose setters apply them), port after port; the defaults call the
// listed setters of every process in order. Setters run with the throw flag
// clear here: a refused value is dropped, as it would be by hand.
#include <algorithm>
#include <cstddef>
#include <string>

#include "config_file.h"
#include "engine/applet_base.h"

namespace velk::applets {

namespace {

using framework::Fg_ConfigFileParser;
using framework::ProcessShadow;

// A key's value while it travels between file, shadow and setter.
struct KeyValue {
    std::int32_t number = 0;
    std::int64_t wide = 0;
    double real = 0.0;
    std::string text;

    ParameterValue asParameter(ValueForm form) const {
        switch (form) {
            case ValueForm::Int64: return ParameterValue::ofInt64(wide);
            case ValueForm::Double: return ParameterValue::ofDouble(real);
            case ValueForm::Text: return ParameterValue::ofText(text.c_str());
            default: return ParameterValue::ofInt32(number);
        }
    }
};

// The shadow's value of a key; false when the process keeps none for it.
bool storedValue(ProcessShadow& shadow, const ConfigKeyRow& key, KeyValue& value) {
    const int field = shadow.fieldOf(key.id);
    if (field < 0) return false;
    const auto f = static_cast<std::size_t>(field);
    switch (key.form) {
        case ValueForm::Int64: value.wide = shadow.int64(f); break;
        case ValueForm::Double: value.real = shadow.real(f); break;
        case ValueForm::Text: value.text = shadow.text(f); break;
        default: value.number = shadow.int32(f); break;
    }
    return true;
}

void storeValue(ProcessShadow& shadow, const ConfigKeyRow& key, const KeyValue& value) {
    const int field = shadow.fieldOf(key.id);
    if (field < 0) return;
    const auto f = static_cast<std::size_t>(field);
    switch (key.form) {
        case ValueForm::Int64: shadow.int64(f) = value.wide; break;
        case ValueForm::Double: shadow.real(f) = value.real; break;
        case ValueForm::Text: shadow.text(f) = value.text; break;
        default: shadow.int32(f) = value.number; break;
    }
}

bool readKey(Fg_ConfigFileParser& parser, std::int32_t port, const ConfigKeyRow& key, KeyValue& value) {
    switch (key.form) {
        case ValueForm::Int64: return parser.parsePortInt64Key(port, key.key, value.wide) == 0;
        case ValueForm::Double: return parser.parsePortDoubleKey(port, key.key, value.real) == 0;
        case ValueForm::Text: return parser.parsePortKey(port, key.key, value.text) == 0;
        default: return parser.parsePortIntKey(port, key.key, value.number) == 0;
    }
}

// The most of a text value a file keeps: what a reader that holds a value in
// 1,024 bytes, its terminating zero included, can take. A longer text (a
// file name as long as the host likes) is cut there when it is saved.
constexpr std::size_t kSavedTextLength = 1023;

// A text as a file keeps it: up to its first line end (a text is written as
// it is, so a line break would end its line and what follows would read as
// a key of its own), and at most kSavedTextLength characters.
std::string savedText(const std::string& text) {
    return text.substr(0, std::min(text.find_first_of("\r\n"), kSavedTextLength));
}

void writeKey(Fg_ConfigFileParser& parser, const ConfigKeyRow& key, const KeyValue& value) {
    switch (key.form) {
        case ValueForm::Int64: parser.writeConfigFileUInt64Key(key.key, value.wide); break;
        case ValueForm::Double: parser.wrtiteConfigFileDoubleKey(key.key, value.real); break;
        case ValueForm::Text: parser.writeConfigFile(key.key, savedText(value.text).c_str()); break;
        default: parser.writeConfigFileIntKey(key.key, value.number); break;
    }
}

}  // namespace

void AppletBase::saveKey(Fg_ConfigFileParser& parser, const ConfigKeyRow& key, int process) {
    KeyValue value;
    bool known = false;
    if (key.source != ConfigSource::Stored) {
        try {
            if (key.source == ConfigSource::Computed) {
                if (families_.computeConfigValue == nullptr) throw std::int32_t{ErrNotSupported};
                value.real = families_.computeConfigValue(*this, process, key.id);
                // An integer key's computation is a whole number.
                if (key.form == ValueForm::Int32) value.number = static_cast<std::int32_t>(value.real);
            } else if (const ParameterRow* row = findParameter(key.id); row != nullptr) {
                const ParameterHandler& handler = handlerOf(*row);
                switch (key.form) {
                    case ValueForm::Int64: handler.get(*this, process, &value.wide); break;
                    case ValueForm::Double: handler.get(*this, process, &value.real); break;
                    case ValueForm::Text: value.text = handler.getText(*this, process); break;
                    default: handler.get(*this, process, &value.number); break;
                }
            } else {
                throw std::int32_t{ErrBadArgument};
            }
            known = true;
        } catch (std::int32_t) {
            // A value that cannot be obtained now is saved as last accepted,
            // so that a file reported as written always loads again.
        }
    }
    // Without a stored value either, the key stays out of the file.
    if (known || storedValue(shadow(process), key, value)) writeKey(parser, key, value);
}

void AppletBase::saveConfiguration(Fg_ConfigFileParser* parser) {
    for (const PortProcess& section : tables_.processOfPort) {
        parser->writePortSection(section.port);
        for (const ConfigKeyRow& key : tables_.configKeys) saveKey(*parser, key, section.process);
    }
}

bool AppletBase::loadConfiguration(Fg_ConfigFileParser* parser) {
    try {
        for (const PortProcess& section : tables_.processOfPort) {
            ProcessShadow& target = shadow(section.process);
            KeyValue value;
            for (const ConfigKeyRow& key : tables_.configKeys) {
                if (!key.storedOnLoad) continue;
                if (!readKey(*parser, section.port, key, value)) return false;
                storeValue(target, key, value);
            }
            struct Applying {
                bool& flag;
                explicit Applying(bool& f) : flag(f) { flag = true; }
                ~Applying() { flag = false; }
                Applying(const Applying&) = delete;
                Applying& operator=(const Applying&) = delete;
            } applying(applyingConfiguration_);
            for (const ConfigKeyRow& key : tables_.configKeys) {
                if (!key.setOnLoad) continue;
                if (!readKey(*parser, section.port, key, value)) return false;
                const ParameterRow* row = findParameter(key.id);
                if (row != nullptr) handlerOf(*row).set(*this, section.process, value.asParameter(key.form), false);
            }
        }
        return true;
    } catch (std::int32_t) {
        return false;
    }
}

void AppletBase::applyDefaults() {
    for (std::size_t process = 0; process < shadows.size(); ++process) {
        for (const DefaultRow& entry : tables_.defaults) {
            if (entry.process != kEveryProcessDefault && static_cast<std::size_t>(entry.process) != process) continue;
            const ParameterRow* row = findParameter(entry.id);
            if (row == nullptr) continue;
            try {
                handlerOf(*row).set(*this, static_cast<int>(process), entry.value, false);
            } catch (std::int32_t) {
                // A setter with its throw flag clear reports nothing; a
                // default that still fails is dropped like a refused one.
            }
        }
    }
}

}  // namespace velk::applets
