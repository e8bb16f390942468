// The test applet's configuration keys. It has no SDK parameters of its own,
// so each key stands for a CQ parameter of its design: the camera's buffer
// width, camera A's processing gain and the board's debug file (the same in
// both sections). A save writes the design's values; a load reads every key
// of a port, then applies them, port A before port B.
#include <iterator>

#include "config_file.h"
#include "test_applet.h"

namespace velk::testapplet {

namespace {

using framework::Fg_ConfigFileParser;
using ConfigValue = TestApplet::ConfigValue;

enum class Form { Int32, Double, Text };

struct ConfigKey {
    const char* key;
    Form form;
    const char* cqName[2];  // per port; null: the key is not in that port's section
};

constexpr ConfigKey kConfigKeys[] = {
    {"Width", Form::Int32, {"Device1_Process0_Buffer_Width", "Device1_Process1_Buffer_Width"}},
    {"Gain", Form::Double, {"Device1_Process0_Processing_Gain", nullptr}},
    {"DebugFile", Form::Text, {"Device1_Board_Debug_File", "Device1_Board_Debug_File"}},
};
static_assert(std::size(kConfigKeys) == TestApplet::kConfigKeyCount);

constexpr int kPortCount = 2;

// The key's value in the design; false (and `value` unchanged) when it
// cannot be read.
bool readFromDesign(TestApplet& applet, const ConfigKey& key, int port, ConfigValue& value) {
    const std::int32_t id = applet.libraryGetParameterIdByName(key.cqName[port]);
    if (id < 1) return false;
    const auto index = static_cast<std::uint32_t>(port);
    switch (key.form) {
        case Form::Int32: {
            // Unsigned in the design, saved as its 32 bits.
            std::uint32_t number = 0;
            if (applet.libraryGetParameterWithType(id, &number, index, FG_VALUE_TYPE_UINT32) != 0) return false;
            value.number = static_cast<std::int32_t>(number);
            return true;
        }
        case Form::Double:
            return applet.libraryGetParameterWithType(id, &value.real, index, FG_VALUE_TYPE_DOUBLE) == 0;
        case Form::Text: {
            char* text = nullptr;
            if (applet.libraryGetParameterWithType(id, &text, index, FG_VALUE_TYPE_STRING_HANDOUT) != 0 ||
                text == nullptr) {
                return false;
            }
            value.text = text;
            applet.libraryFreeParameterStringWithType(id, text, index, FG_VALUE_TYPE_STRING_HANDOUT);
            return true;
        }
    }
    return false;
}

// Writes the value to the design; a value the design refuses is left out, as
// a setter that refuses a loaded value leaves its parameter.
void applyToDesign(TestApplet& applet, const ConfigKey& key, int port, const ConfigValue& value) {
    const std::int32_t id = applet.libraryGetParameterIdByName(key.cqName[port]);
    if (id < 1) return;
    const auto index = static_cast<std::uint32_t>(port);
    switch (key.form) {
        case Form::Int32: {
            const auto number = static_cast<std::uint32_t>(value.number);
            applet.librarySetParameterWithType(id, &number, index, FG_VALUE_TYPE_UINT32);
            break;
        }
        case Form::Double:
            applet.librarySetParameterWithType(id, &value.real, index, FG_VALUE_TYPE_DOUBLE);
            break;
        case Form::Text:
            applet.librarySetParameterWithType(id, value.text.c_str(), index, FG_VALUE_TYPE_CHAR_PTR);
            break;
    }
}

bool readFromFile(Fg_ConfigFileParser& parser, const ConfigKey& key, int port, ConfigValue& value) {
    switch (key.form) {
        case Form::Int32: return parser.parsePortIntKey(port, key.key, value.number) == 0;
        case Form::Double: return parser.parsePortDoubleKey(port, key.key, value.real) == 0;
        case Form::Text: return parser.parsePortKey(port, key.key, value.text) == 0;
    }
    return false;
}

void writeToFile(Fg_ConfigFileParser& parser, const ConfigKey& key, const ConfigValue& value) {
    switch (key.form) {
        case Form::Int32: parser.writeConfigFileIntKey(key.key, value.number); break;
        case Form::Double: parser.wrtiteConfigFileDoubleKey(key.key, value.real); break;
        case Form::Text: parser.writeConfigFile(key.key, value.text.c_str()); break;
    }
}

}  // namespace

bool TestApplet::loadConfiguration(Fg_ConfigFileParser* parser) {
    for (int port = 0; port < kPortCount; ++port) {
        std::array<ConfigValue, kConfigKeyCount> values = storedConfig_[port];
        for (std::size_t i = 0; i < kConfigKeyCount; ++i) {
            if (kConfigKeys[i].cqName[port] == nullptr) continue;
            if (!readFromFile(*parser, kConfigKeys[i], port, values[i])) return false;
        }
        for (std::size_t i = 0; i < kConfigKeyCount; ++i) {
            if (kConfigKeys[i].cqName[port] == nullptr) continue;
            applyToDesign(*this, kConfigKeys[i], port, values[i]);
        }
        storedConfig_[port] = values;
    }
    return true;
}

void TestApplet::saveConfiguration(Fg_ConfigFileParser* parser) {
    for (int port = 0; port < kPortCount; ++port) {
        parser->writePortSection(port);
        for (std::size_t i = 0; i < kConfigKeyCount; ++i) {
            if (kConfigKeys[i].cqName[port] == nullptr) continue;
            ConfigValue& stored = storedConfig_[port][i];
            ConfigValue current = stored;
            if (readFromDesign(*this, kConfigKeys[i], port, current)) stored = current;
            writeToFile(*parser, kConfigKeys[i], stored);
        }
    }
}

}  // namespace velk::testapplet
