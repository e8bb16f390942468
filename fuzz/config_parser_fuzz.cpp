// Arbitrary bytes as a configuration file: the framework's load (header
// checks, then an applet reading keys of every form) and the parser's
// look-ups with keys and sections taken from the input itself. Nothing may
// crash or touch memory it does not own.
#include <algorithm>
#include <cstdint>
#include <string>

#include "config_file.h"
#include "fuzz_input.h"
#include "wrapper.h"
#include "detached_applet.h"

namespace {

using velk::framework::AppletDefinition;
using velk::framework::Fg_ConfigFileParser;
using velk::framework::FgCqWrapperImpl;

// Reads its keys the way the test applet does: every key of a port, each
// form; the gain only for port A.
class FuzzApplet : public FgCqWrapperImpl {
public:
    using FgCqWrapperImpl::FgCqWrapperImpl;
    bool loadConfiguration(Fg_ConfigFileParser* parser) override {
        for (std::int32_t port = 0; port < 2; ++port) {
            std::int32_t width = 0;
            double gain = 0;
            std::string debugFile;
            if (parser->parsePortIntKey(port, "Width", width) != 0 ||
                (port == 0 && parser->parsePortDoubleKey(port, "Gain", gain) != 0) ||
                parser->parsePortKey(port, "DebugFile", debugFile) != 0) {
                return false;
            }
        }
        return true;
    }
};

const AppletDefinition kDefinition = velk::test::detachedApplet("TestApplet", "Norvanta GmbH", "1.0", 2);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzApplet applet(kDefinition);
    // Configuration files are opened only with ".wqf" in their name.
    static const velk::fuzz::InputFile input("config_parser_fuzz.wqf");
    if (!input.write(data, size)) return 0;
    const std::string& path = input.path();

    applet.loadConfig(nullptr, path.c_str());

    Fg_ConfigFileParser parser(path.c_str(), true);
    std::string text;
    std::int32_t int32 = 0;
    std::uint64_t uint64 = 0;
    std::int64_t int64 = 0;
    double real = 0;
    for (std::int32_t port = -1; port <= 2; ++port) {
        parser.parsePortUInt64Key(port, "Width", uint64);
        parser.parsePortInt64Key(port, "Width", int64);
    }
    // The input's first bytes, up to a line end or "=", as key and section.
    const auto* begin = reinterpret_cast<const char*>(data);
    const std::size_t length = std::min<std::size_t>(size, 32);
    std::string key(begin, std::find_if(begin, begin + length, [](char c) { return c == '\n' || c == '='; }));
    key.erase(std::remove(key.begin(), key.end(), '\0'), key.end());
    parser.parseKeyFromLine(key.c_str(), text);
    parser.parseKey(key.c_str(), key.c_str(), text);
    parser.parseKey("", key.c_str(), text);
    parser.parseIntKey(key.c_str(), key.c_str(), int32);
    parser.parseDoubleKey("", key.c_str(), real);
    return 0;
}
