// Configuration save and load of an instance (virtual operations 16 and 17):
// the framework writes and checks the header, the applet its port sections.
#include "config_file.h"
#include "wrapper.h"

namespace velk::framework {

void FgCqWrapper::writeConfigText(Fg_ConfigFileParser& parser) {
    parser.writeConfigFileHeader();
    parser.writeConfigFile("Hersteller", getVendorName());
    parser.writeConfigFile("Typ", getAppletName());
    parser.writeConfigFile("Version", getAppletVersion());
    parser.writeConfigFileIntKey("LoadAppletId", static_cast<std::int32_t>(getLoadAppletId()));
    parser.writeConfigFileIntKey("AktivePort", 0);
    saveConfiguration(&parser);
}

std::int32_t FgCqWrapper::saveConfig(FgLibraryHandle* /*libraryHandle*/, const char* path) {
    Fg_ConfigFileParser parser(nullptr, false);
    if (!parser.setSaveFile(path)) return setLastError(ErrFileIo);
    writeConfigText(parser);
    // A write that failed anywhere, or a file that does not close cleanly,
    // fails the save: a file reported as saved always loads back.
    return setLastError(parser.close());
}

std::int32_t FgCqWrapper::loadConfig(FgLibraryHandle* /*libraryHandle*/, const char* path) {
    Fg_ConfigFileParser parser(path, true);
    if (!parser.isOpen()) return setLastError(ErrFileNotFound);
    std::string vendor;
    std::string type;
    std::int32_t activePort = 0;
    const char* appletName = getAppletName();
    // The header must name this applet before the applet reads any key.
    const bool loaded = parser.parseKeyFromLine("Hersteller", vendor) == 0 &&
                        parser.parseKeyFromLine("Typ", type) == 0 && appletName != nullptr && type == appletName &&
                        parser.parseIntKeyFromHeader("AktivePort", activePort) == 0 && loadConfiguration(&parser);
    return setLastError(loaded ? 0 : ErrConfigMismatch);
}

}  // namespace velk::framework
