// Configuration files through the exports: the file a save writes after
// start-up, loading it back, the two passes per port, keys missing from a
// section, a file of another applet, and a whole instance's state carried
// by a file into a fresh instance.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "family_fixture.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

using velk::test::AppletUnderTest;
using velk::test::ConfigSetting;
using velk::test::ConfigTraits;
using velk::test::KeyChange;
using velk::test::readFile;
using velk::test::replaced;
namespace sdk = velk::applets::sdk;

// The key lines of a section of a saved file (its header a line of its
// own), up to the next one.
std::vector<std::string> section(const std::string& text, const std::string& header) {
    std::vector<std::string> out;
    std::size_t at = text.find("\n" + header + "\r\n");
    if (at == std::string::npos) return out;
    at = text.find('\n', at + 1) + 1;
    while (at < text.size() && text[at] != '[') {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ConfigFamily : public velk::test::ExportAccess<AppletUnderTest> {
protected:
    static const ConfigTraits& config() { return *applet().config; }
    static std::string startFile() {
        return readFile(std::string(VELK_SOURCE_DIR) + "/tests/data/" + config().startFile);
    }
    static std::string portHeader(std::uint32_t port) { return std::string("[Port ") + char('A' + port) + "]"; }
    // Sets every family away from its defaults, on every camera.
    void setAwayFromDefaults() {
        for (const ConfigSetting& setting : config().awayFromDefaults) {
            const std::int32_t id = api.Fg_getParameterIdByName(&cell, setting.name);
            std::int32_t code = 0;
            if (setting.isDouble) {
                double value = setting.value;
                code = api.Fg_setParameterWithType(&cell, id, &value, setting.port, FG_VALUE_TYPE_DOUBLE);
            } else {
                auto value = static_cast<std::int32_t>(setting.value);
                code = api.Fg_setParameterWithType(&cell, id, &value, setting.port, FG_VALUE_TYPE_INT32);
            }
            EXPECT_EQ(code, 0) << setting.name << " on port " << setting.port;
        }
    }
};

// A key whose getter cannot read the design is saved from what the applet
// stored (a status the design reports is left out), so a file that a save
// reports as written always loads again, and loses nothing; a write that
// fails fails the save.
TEST_P(ConfigFamily, ASaveIsWholeOrReportedAsFailed) {
    ASSERT_EQ(open(0), 0);
    velk_sim_inject_failure("Fg_getParameterWithType", 0, 0, -1, ErrUnavailable);
    const std::string written = save();
    velk_sim_clear_failures();
    EXPECT_EQ(load(written), 0);
    EXPECT_EQ(save(), startFile());
#if !defined(_WIN32)
    // A device that takes no data: the writes fail when they reach it.
    const std::string full = velk::test::scratchPath("_full.wqf");
    std::remove(full.c_str());
    ASSERT_EQ(symlink("/dev/full", full.c_str()), 0);
    EXPECT_EQ(api.Fg_saveConfig(&cell, full.c_str()), ErrFileIo);
    std::remove(full.c_str());
#endif
}

// Every port section carries the same keys in the same order, each written
// from what its process holds after start-up; only the lines the applet
// drives per camera differ.
TEST_P(ConfigFamily, ASaveAfterStartUpWritesTheStartValues) {
    ASSERT_EQ(open(0), 0);
    const std::string written = save();
    EXPECT_EQ(written, startFile());
    const std::vector<std::string> a = section(written, "[Port A]");
    ASSERT_EQ(a.size(), config().keys);
    for (std::uint32_t port : ports()) {
        if (port == 0) continue;
        const std::vector<std::string> other = section(written, portHeader(port));
        ASSERT_EQ(other.size(), a.size()) << port;
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::string expected = a[i];
            for (const KeyChange& line : config().cameraLines) {
                if (a[i] == line.from) expected = line.to;
            }
            EXPECT_EQ(other[i], expected) << port;
        }
    }
}

TEST_P(ConfigFamily, ASavedFileLoadsBackAndSavesAgainUnchanged) {
    ASSERT_EQ(open(0), 0);
    const std::string first = save();
    EXPECT_EQ(load(first), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(save(), first);
}

// The first pass keeps every stored key's value, also of keys that no
// setter of the load takes; each port reads its own section.
TEST_P(ConfigFamily, LoadedValuesAreWhatTheNextSaveWrites) {
    ASSERT_EQ(open(1), 0);
    std::string file = startFile();
    for (const KeyChange& c : config().storedOnLoad) file = replaced(file, c.from, c.to, c.section);
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(lastError(), 0);
    const std::string saved = save();
    for (const KeyChange& c : config().storedOnLoad) {
        const std::string line = std::string(c.to);
        EXPECT_TRUE(contains(section(saved, c.section), line)) << c.section << " " << line;
        for (std::uint32_t port : ports()) {
            if (portHeader(port) != c.section) {
                EXPECT_FALSE(contains(section(saved, portHeader(port)), line)) << line;
            }
        }
    }
}

TEST_P(ConfigFamily, AKeyMissingFromPortAIsTakenFromPortB) {
    if (applet().cameras < 2) GTEST_SKIP() << "one port section";
    ASSERT_EQ(open(1), 0);
    std::string file = startFile();
    file = replaced(file, "FG_TIMEOUT=1000000;\r\n", "", "[Port A]");
    file = replaced(file, "FG_TIMEOUT=1000000;", "FG_TIMEOUT=5;", "[Port B]");
    EXPECT_EQ(load(file), 0);
}

// A section begins only at a line that is its header: port A's table file
// named "/data/luts/[Port B]/cam.lut" is a text, and the keys after it that
// differ between the ports come back as each port saved them.
TEST_P(ConfigFamily, ATextHoldingAPortHeaderBeginsNoSection) {
    if (applet().cameras < 2) GTEST_SKIP() << "one port section";
    ASSERT_EQ(open(), 0);
    setAwayFromDefaults();
    const std::string file =
        velk::test::withKey(save(), "[Port A]", "FG_LUT_CUSTOM_FILE", "'/data/luts/[Port B]/cam.lut'");
    // What port B would read from port A's lines after the text if the
    // text began its section.
    const auto after = [&file](const std::string& header) {
        std::vector<std::string> lines = section(file, header);
        const auto text = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& line) { return line.starts_with("FG_LUT_CUSTOM_FILE="); });
        return std::vector<std::string>(text + (text != lines.end()), lines.end());
    };
    ASSERT_NE(after("[Port A]"), after("[Port B]"));
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(save(), file);
}

// A file loads as its lines say however an editor saved it: after a UTF-8
// byte-order mark, with lone CRs as line ends (one between port A's width
// and height must not hide the height, which a two-camera applet would then
// take from port B), and with a text that holds "'", ";" or "=" (which a
// save writes as it is): each loads, and the next save writes what it held.
TEST_P(ConfigFamily, AFileLoadsAsItsLinesSayHoweverAnEditorSavedIt) {
    ASSERT_EQ(open(0), 0);
    const std::string saved = save();
    const auto everywhere = [](std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    const std::string sizes = "FG_WIDTH=1024;\r\nFG_HEIGHT=1024;\r\n";
    const std::string resized = replaced(saved, sizes, "FG_WIDTH=1000;\r\nFG_HEIGHT=600;\r\n", "[Port A]");
    const auto withText = [&saved](const std::string& text) {
        return velk::test::withKey(saved, "[Port A]", "FG_LUT_CUSTOM_FILE", "'" + text + "'");
    };
    const struct {
        const char* name;
        std::string file;
        std::string saved;
        const char* text;
    } cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + saved, saved, ""},
        {"a lone CR between width and height",
         replaced(saved, sizes, "FG_WIDTH=1000;\rFG_HEIGHT=600;\r\n", "[Port A]"), resized, ""},
        {"lone CRs throughout", everywhere(resized, "\r\n", "\r"), resized, ""},
        {"LFs throughout", everywhere(resized, "\r\n", "\n"), resized, ""},
        {"a text holding =", withText("/data/run=1/lut.txt"), withText("/data/run=1/lut.txt"), "/data/run=1/lut.txt"},
        {"a text holding ', ; and =", withText("/d/it's;a=b.lut"), withText("/d/it's;a=b.lut"), "/d/it's;a=b.lut"},
        {"a text ending in '", withText("it'"), withText("it'"), "it'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load(c.file), 0);
        EXPECT_EQ(getText(sdk::FG_LUT_CUSTOM_FILE, 0), c.text);
        EXPECT_EQ(save(), c.saved);
    }
}

// A key the load reads that the last port's section lacks ends the load
// there; what was read before it is in effect (with one port, the keys of
// port A above the missing one).
TEST_P(ConfigFamily, AKeyMissingFromPortBEndsTheLoadAfterPortA) {
    ASSERT_EQ(open(1), 0);
    std::string file = startFile();
    file = replaced(file, "FG_TIMEOUT=1000000;", "FG_TIMEOUT=5;", "[Port A]");
    file = replaced(file, "FG_DEBUGFILE='';\r\n", "", portHeader(ports().back()));
    EXPECT_EQ(load(file), ErrConfigMismatch);
    EXPECT_EQ(lastError(), ErrConfigMismatch);
    EXPECT_TRUE(contains(section(save(), "[Port A]"), "FG_TIMEOUT=5;"));
}

// Keys that are saved for the reader's information only are never read.
TEST_P(ConfigFamily, KeysWrittenOnlyForInformationMayBeMissing) {
    ASSERT_EQ(open(1), 0);
    std::string file = startFile();
    for (const char* key : {"FG_DEBUGSOURCE=0;\r\n", "FG_DEBUGINENABLE=0;\r\n", "FG_DEBUGOUTENABLE=0;\r\n"}) {
        for (std::uint32_t port : ports()) file = replaced(file, key, "", portHeader(port));
    }
    EXPECT_EQ(load(file), 0);
}

TEST_P(ConfigFamily, AFileOfAnotherAppletIsRefused) {
    ASSERT_EQ(open(1), 0);
    const std::string own = std::string("Typ='") + applet().name + "';";
    EXPECT_EQ(load(replaced(startFile(), own, "Typ='Other';")), ErrConfigMismatch);
}

// A configuration file carries an instance's whole state: after settings
// away from the defaults on every camera and on the shared blocks, a fresh
// instance that loads the saved file answers every key's getter on every
// port exactly as the instance that saved it, and saves the same file.
TEST_P(ConfigFamily, AFreshInstanceLoadsEveryGettersAnswerBack) {
    ASSERT_EQ(open(), 0);
    setAwayFromDefaults();
    // Every key's getter answer on every port, as bytes (the answer's code
    // included, so that a getter failing alike in both is equal too).
    const auto answers = [this](const std::string& file) {
        std::vector<std::string> out;
        for (const std::string& line : section(file, "[Port A]")) {
            const std::string key = line.substr(0, line.find('='));
            const bool text = line.find("='") != std::string::npos;
            const std::int32_t id = api.Fg_getParameterIdByName(&cell, key.c_str());
            for (std::uint32_t port : ports()) {
                char value[1024] = {};
                const std::int32_t code = api.Fg_getParameterWithType(
                    &cell, id, value, port, text ? FG_VALUE_TYPE_CHAR_PTR : FG_VALUE_TYPE_INT64);
                const std::size_t size = text ? std::strlen(value) : 8;
                out.push_back(key + "@" + std::to_string(port) + " " + std::to_string(code) + " " +
                              std::string(value, size));
            }
        }
        return out;
    };
    const std::string saved = save();
    const std::vector<std::string> before = answers(saved);
    ASSERT_EQ(before.size(), config().keys * applet().cameras);
    api.Fg_FreeGrabber(&cell);

    ASSERT_EQ(open(), 0);
    ASSERT_EQ(load(saved), 0);
    const std::vector<std::string> after = answers(saved);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i], before[i]);
    }
    EXPECT_EQ(save(), saved);
}

VELK_FAMILY_SUITE(ConfigFamily, config);

}  // namespace
