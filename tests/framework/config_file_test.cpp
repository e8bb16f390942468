/*
 * Tests the configuration-file parser as a writer and as a reader, and the framework wrapper that
 * drives it. The write tests fix the exact bytes of a saved file: CR LF line ends, a header
 * section, port sections named by letter, and numbers in their printed forms. They also check that
 * each number reads back and that failing writes come back as ErrFileIo. The read tests build
 * files on scratch paths and cover name rules, the size bound, header and port lookups under CR LF
 * and LF line ends, and lines longer than the longest one kept. The last test subclasses the
 * wrapper to show that its save and load callbacks run under the instance lock and that the lock
 * is free again afterwards.
 */
#include "config_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "temp_files.h"
#include "wrapper.h"
#include "detached_applet.h"

namespace {

using velk::framework::AppletDefinition;
using velk::framework::Fg_ConfigFileParser;
using velk::framework::FgCqWrapperImpl;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::writeScratchFile;

// This is the number readers' result when the key or a usable value is absent; unlike
// ErrKeyNotFound from the text readers, it leaves the output argument as it was.
constexpr std::int32_t kMissing = Fg_ConfigFileParser::kNumberKeyMissing;

// Replaces each \n with the given line end, so one fixture text serves both the CR LF and the LF
// runs; every other character passes through in order.
std::string withLineEnds(const std::string& lines, const std::string& lineEnd) {
    std::string out;
    for (char c : lines) {
        if (c == '\n') out += lineEnd;
        else out += c;
    }
    return out;
}

TEST(ConfigFileWrite, LinesAndNumberFormsAsWritten) {
    const std::string path = scratchPath(".wqf");
    {
        Fg_ConfigFileParser parser(nullptr, false);
        EXPECT_FALSE(parser.isOpen());
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        EXPECT_EQ(parser.writeConfigFileHeader(), 0);
        EXPECT_EQ(parser.writeConfigFile("Typ", "Test Applet"), 0);
        EXPECT_EQ(parser.writePortSection(0), 0);
        EXPECT_EQ(parser.writeConfigFileIntKey("Int", -5), 0);
        // 3000000000 does not fit in int32, so the cast wraps it to 3000000000 − 4294967296 =
        // −1294967296, and that is the number the line must show.
        EXPECT_EQ(parser.writeConfigFileIntKey("Bits", static_cast<std::int32_t>(3000000000u)), 0);
        EXPECT_EQ(parser.writeConfigFileUInt64Key("U64", std::numeric_limits<std::uint64_t>::max()), 0);
        EXPECT_EQ(parser.writeConfigFileUInt64Key("I64", std::numeric_limits<std::int64_t>::min()), 0);
        // Doubles are printed with twelve significant digits, as the expected text shows:
        // 499.99999999999994 rounds to 500, 123456789012345 becomes 1.23456789012e+14, and 1.0
        // prints as 1 with no point.
        EXPECT_EQ(parser.wrtiteConfigFileDoubleKey("NearlyFiveHundred", 499.99999999999994), 0);
        EXPECT_EQ(parser.wrtiteConfigFileDoubleKey("One", 1.0), 0);
        EXPECT_EQ(parser.wrtiteConfigFileDoubleKey("Small", 1.5e-7), 0);
        EXPECT_EQ(parser.wrtiteConfigFileDoubleKey("Large", 123456789012345.0), 0);
        EXPECT_EQ(parser.writeConfigFileValue("Raw", "x y"), 0);
        // A port section header is preceded by an empty line even when no keys follow it, and port
        // 1 takes the letter B.
        EXPECT_EQ(parser.writePortSection(1), 0);
        EXPECT_EQ(parser.close(), 0);
        EXPECT_FALSE(parser.isOpen());
    }
    // The header section with its version line comes first, and every line, blank ones included,
    // ends in CR LF.
    EXPECT_EQ(readFile(path),
              "[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\n"
              "Typ='Test Applet';\r\n"
              "\r\n[Port A]\r\n"
              "Int=-5;\r\nBits=-1294967296;\r\n"
              "U64=18446744073709551615;\r\nI64=-9223372036854775808;\r\n"
              "NearlyFiveHundred=500;\r\nOne=1;\r\nSmall=1.5e-07;\r\nLarge=1.23456789012e+14;\r\n"
              "Raw=x y;\r\n"
              "\r\n[Port B]\r\n");
}

TEST(ConfigFileWrite, NumbersReadBackAsWritten) {
    const std::string path = scratchPath(".wqf");
    {
        Fg_ConfigFileParser parser(nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        parser.writePortSection(0);
        parser.writeConfigFileIntKey("Bits", static_cast<std::int32_t>(3000000000u));
        parser.writeConfigFileIntKey("Min", std::numeric_limits<std::int32_t>::min());
        parser.writeConfigFileUInt64Key("U64", std::numeric_limits<std::uint64_t>::max());
        parser.writeConfigFileUInt64Key("I64", std::numeric_limits<std::int64_t>::min());
        parser.wrtiteConfigFileDoubleKey("Third", 1.0 / 3.0);
        ASSERT_EQ(parser.close(), 0);
    }
    Fg_ConfigFileParser parser(path.c_str(), true);
    ASSERT_TRUE(parser.isOpen());
    std::int32_t bits = 0;
    std::int32_t min = 0;
    std::uint64_t u64 = 0;
    std::int64_t i64 = 0;
    double third = 0;
    EXPECT_EQ(parser.parsePortIntKey(0, "Bits", bits), 0);
    // The int32 reads back as −1294967296, and its unsigned form is the 3000000000 that was
    // written.
    EXPECT_EQ(static_cast<std::uint32_t>(bits), 3000000000u);
    EXPECT_EQ(parser.parsePortIntKey(0, "Min", min), 0);
    EXPECT_EQ(min, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(parser.parsePortUInt64Key(0, "U64", u64), 0);
    EXPECT_EQ(u64, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(parser.parsePortInt64Key(0, "I64", i64), 0);
    EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(parser.parsePortDoubleKey(0, "Third", third), 0);
    // Exact equality holds because only twelve digits of 1/3 are written, and parsing that text
    // yields the same double as this literal.
    EXPECT_EQ(third, 0.333333333333);
}

// A file that cannot take its lines fails the write that met the failure and
// the close, even when only the flush sees it.
// Numbers are read as the C library reads them in the "C" locale, whatever
// locale the host runs in.
TEST(ConfigFileRead, DoublesAsTheCLocaleReadsThem) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Each case starts from −7, so a 0 shows the value was overwritten; the result is 0 even when
    // no number is found. "1,5" stops at the comma, which is no decimal point in the C locale;
    // ±1e999 saturates to infinity and 1e-999 underflows to 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.5", 1.5},    {"  \t-2.25;", -2.25}, {"+3e2", 300.0},  {"0x1p3", 8.0},   {"-0X10", -16.0},
                 {"inf", infinity}, {"-1e999", -infinity}, {"1e-999", 0.0}, {"1,5", 1.0},     {"abc", 0.0},
                 {"", 0.0},      {"+-1", 0.0},          {".5", 0.5},     {"12.", 12.0}};
    for (const auto& c : cases) {
        double value = -7.0;
        EXPECT_EQ(Fg_ConfigFileParser::getDoubleValue(c.text, value), 0);
        EXPECT_EQ(value, c.value) << c.text;
    }
    double value = 0.0;
    // NaN is checked with isnan because a NaN never compares equal to itself.
    Fg_ConfigFileParser::getDoubleValue("nan", value);
    EXPECT_TRUE(std::isnan(value));
}

TEST(ConfigFileWrite, FailedWritesAreReportedAndRemembered) {
    // This part runs only where /dev/full exists; every write to that device fails, so it is
    // reached through a symlink with a .wqf name.
    if (std::filesystem::exists("/dev/full")) {
        // A link to a device: the device is never replaced (nor written).
        const std::string fullDisk = scratchPath(".wqf");
        std::filesystem::remove(fullDisk);
        std::filesystem::create_symlink("/dev/full", fullDisk);
        Fg_ConfigFileParser parser(nullptr, false);
        // setSaveFile refuses, and the write and the close after it still report ErrFileIo instead
        // of succeeding.
        EXPECT_FALSE(parser.setSaveFile(fullDisk.c_str()));
        EXPECT_EQ(parser.writeConfigFileIntKey("Width", 1), ErrFileIo);
        EXPECT_EQ(parser.close(), ErrFileIo);
        std::filesystem::remove(fullDisk);
    }

    // Without a file, or without a key or text, nothing is written.
    Fg_ConfigFileParser closed(nullptr, false);
    // A parser that never received a save file fails both a write and the close.
    EXPECT_EQ(closed.writeConfigFileHeader(), ErrFileIo);
    EXPECT_EQ(closed.close(), ErrFileIo);
    const std::string path = scratchPath("_null.wqf");
    Fg_ConfigFileParser nulls(nullptr, false);
    ASSERT_TRUE(nulls.setSaveFile(path.c_str()));
    // A null text or a null key fails its write, and the failure is remembered, so the close fails
    // as well.
    EXPECT_EQ(nulls.writeConfigFile("Text", nullptr), ErrFileIo);
    EXPECT_EQ(nulls.writeConfigFileValue(nullptr, "1"), ErrFileIo);
    EXPECT_EQ(nulls.close(), ErrFileIo);
    // A failed save leaves no file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ConfigFileWrite, SaveFileRefusals) {
    // A name without ".wqf", no name, and a file that cannot be made.
    Fg_ConfigFileParser parser(nullptr, false);
    EXPECT_FALSE(parser.setSaveFile(scratchPath(".txt").c_str()));
    EXPECT_FALSE(parser.setSaveFile(nullptr));
    EXPECT_FALSE(parser.setSaveFile((scratchPath("_no_dir") + "/x.wqf").c_str()));
    // None of the three refusals leaves the parser open.
    EXPECT_FALSE(parser.isOpen());
}

TEST(ConfigFileNames, TypeAndExistence) {
    const struct {
        const char* name;
        bool accepted;
    } types[] = {
        {nullptr, false}, {"", false},          {"a.wqf", true},  {"a.wqf.bak", true},
        {"a.WQF", false}, {"dir.wqf/a", true},  {"a.wq", false},  {"wqf", false},
    };
    // The type check is case-sensitive and accepts ".wqf" anywhere in the name, so a backup suffix
    // or a directory named that way passes, while "wqf" without the dot or ".WQF" does not.
    for (const auto& t : types) {
        EXPECT_EQ(Fg_ConfigFileParser::checkFileType(t.name), t.accepted) << (t.name ? t.name : "null");
    }
    const std::string existing = writeScratchFile("x", ".txt");
    // Existence is checked without regard to the type, so a .txt file counts.
    EXPECT_TRUE(Fg_ConfigFileParser::checkFileExist(existing.c_str()));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(scratchPath("_missing.wqf").c_str()));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(nullptr));
    // An existing file is opened only under a ".wqf" name.
    EXPECT_FALSE(Fg_ConfigFileParser(existing.c_str(), true).isOpen());
    EXPECT_FALSE(Fg_ConfigFileParser(scratchPath("_missing.wqf").c_str(), true).isOpen());
    // An existing .wqf file also opens when the second argument is false.
    EXPECT_TRUE(Fg_ConfigFileParser(writeScratchFile("x", ".wqf").c_str(), false).isOpen());
    // Files up to the bound are read; a larger one is refused.
    std::string largest = "[Port A]\r\nWidth=7;\r\n";
    // Padding with line ends makes the file exactly kMaxFileSize bytes; the key near its start
    // must still be found, and one byte more makes the open fail.
    largest.resize(Fg_ConfigFileParser::kMaxFileSize, '\n');
    Fg_ConfigFileParser atTheBound(writeScratchFile(largest, ".wqf").c_str(), true);
    std::int32_t width = 0;
    EXPECT_EQ(atTheBound.parsePortIntKey(0, "Width", width), 0);
    EXPECT_EQ(width, 7);
    EXPECT_FALSE(Fg_ConfigFileParser(writeScratchFile(largest + "\n", ".wqf").c_str(), true).isOpen());
    EXPECT_EQ(Fg_ConfigFileParser::portSectionName(0), "[Port A]");
    EXPECT_EQ(Fg_ConfigFileParser::portSectionName(1), "[Port B]");
}

// The text holds a header section and a port A section. The line " [Port B]x" is no header because
// of its trailing x, so the keys after it stay in port A. A real port B header follows, set off by
// blanks, and the last line has no line end.
const char kLookupFile[] =
    "[Kamerasektion]\n"
    "\n"
    "ConfigFileVersion=2.0;\n"
    "Hersteller='Norvanta GmbH';\n"
    "Typ='TestApplet';\n"
    "AktivePort=0;\n"
    "Bare Hersteller\n"
    "\n"
    "[Port A]\n"
    "Width=640;\n"
    "LutFile='/data/luts/[Port B]/cam.lut';\n"
    " [Port B]x\n"
    "Width=999;\n"
    "OnlyA=1;\n"
    " Blank=1;\n"
    "Spaced =1;\n"
    "Quotes='';\n"
    "Semicolon=;\n"
    "NoEnd=12\n"
    "Text='a b';\n"
    "Inner=x=y;\n"
    "Garbage=12abc;\n"
    "Letters=abc;\n"
    "Saturated=99999999999;\n"
    "Marked=NoError;\n"
    "Gain=0.5;\n"
    "\n"
    " \t[Port B] \n"
    "Width=4096;\n"
    "OnlyB=2;\n"
    "Last='';";

// Opens the lookup text once for each line-end form; a failed open in SetUp stops the test before
// any lookup.
class ConfigFileLookup : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        path = writeScratchFile(withLineEnds(kLookupFile, GetParam()), ".wqf");
        parser = std::make_unique<Fg_ConfigFileParser>(path.c_str(), true);
        ASSERT_TRUE(parser->isOpen());
    }
    std::string path;
    std::unique_ptr<Fg_ConfigFileParser> parser;
};

TEST_P(ConfigFileLookup, TextKeysOfPortSections) {
    const struct {
        int port;
        const char* key;
        int result;
        const char* value;
    } cases[] = {
        {0, "Width", 0, "640"},        // the first of two lines
        {1, "Width", 0, "4096"},       // not the 999 after the lines that only name [Port B]
        {0, "OnlyB", 0, "2"},          // a later section fills a gap
        {1, "OnlyA", ErrKeyNotFound, "Error"},  // an earlier one does not
        {0, "Blank", ErrKeyNotFound, "Error"},
        {0, "Spaced", ErrKeyNotFound, "Error"},
        {0, "Wid", ErrKeyNotFound, "Error"},
        {0, "width", ErrKeyNotFound, "Error"},
        {2, "Width", ErrKeyNotFound, "Error"},  // no such section
        {0, "Quotes", 0, ""},
        {0, "Semicolon", 0, ""},
        {1, "Last", 0, ""},            // last line, no line end
        {0, "NoEnd", 0, "12"},
        {0, "Text", 0, "a b"},
        {0, "Inner", 0, "x"},
        // A section begins only at a line that is its header, blanks aside.
        {0, "LutFile", 0, "/data/luts/[Port B]/cam.lut"},
    };
    for (const auto& c : cases) {
        std::string value = "unchanged";
        // A miss returns ErrKeyNotFound and sets the value to "Error". Keys match exactly and
        // case-sensitively, and a hit drops the quotes and the closing ";". "Inner=x=y;" gives
        // only x.
        EXPECT_EQ(parser->parsePortKey(c.port, c.key, value), c.result) << c.port << " " << c.key;
        EXPECT_EQ(value, c.value) << c.port << " " << c.key;
    }
    std::string value = "unchanged";
    // A null key, unlike an absent one, returns kMissing and leaves the value untouched.
    EXPECT_EQ(parser->parsePortKey(0, nullptr, value), kMissing);
    EXPECT_EQ(value, "unchanged");
}

TEST_P(ConfigFileLookup, NumberKeys) {
    const struct {
        const char* key;
        int result;
        std::int32_t value;
    } cases[] = {
        {"Width", 0, 640},
        {"Garbage", 0, 12},             // stops at the first non-digit
        {"Letters", 0, 0},              // no number reads as 0
        {"Quotes", 0, 0},
        {"Saturated", 0, std::numeric_limits<std::int32_t>::max()},
        {"Marked", kMissing, -7},       // a value that says "Error"
        {"Missing", kMissing, -7},
        {nullptr, kMissing, -7},
    };
    // Integers are read from the leading digits: 12abc gives 12, a value with no digits gives 0
    // with success, and 99999999999 saturates to INT32_MAX. Only an absent key, a null key or the
    // value NoError return kMissing, and these keep the −7.
    for (const auto& c : cases) {
        std::int32_t value = -7;
        EXPECT_EQ(parser->parsePortIntKey(0, c.key, value), c.result) << (c.key ? c.key : "null");
        EXPECT_EQ(value, c.value) << (c.key ? c.key : "null");
    }
    double gain = -1;
    EXPECT_EQ(parser->parsePortDoubleKey(0, "Gain", gain), 0);
    EXPECT_EQ(gain, 0.5);
    // Gain exists only in port A, so the port B lookup misses and the earlier 0.5 stays.
    EXPECT_EQ(parser->parsePortDoubleKey(1, "Gain", gain), kMissing);
    EXPECT_EQ(gain, 0.5);
}

TEST_P(ConfigFileLookup, HeaderKeys) {
    std::string value;
    // Quotes around a header value are removed.
    EXPECT_EQ(parser->parseKeyFromLine("Typ", value), 0);
    EXPECT_EQ(value, "TestApplet");
    EXPECT_EQ(parser->parseKeyFromLine("Hersteller", value), 0);
    EXPECT_EQ(value, "Norvanta GmbH");
    // Without quotes the value keeps the ";" and the line end.
    EXPECT_EQ(parser->parseKeyFromLine("AktivePort", value), 0);
    EXPECT_EQ(value, "0;\n");
    // "Bare Hersteller" has no "=", so Bare is not found on it.
    EXPECT_EQ(parser->parseKeyFromLine("Bare", value), ErrKeyNotFound);
    EXPECT_EQ(value, "Error");
    EXPECT_EQ(parser->parseKeyFromLine("Missing", value), ErrKeyNotFound);
    EXPECT_EQ(value, "Error");
    std::int32_t activePort = -1;
    // The integer reader stops at the ";" that the text reader keeps.
    EXPECT_EQ(parser->parseIntKeyFromHeader("AktivePort", activePort), 0);
    EXPECT_EQ(activePort, 0);
}

// Names the two runs CrLf and Lf after the line end each one uses.
INSTANTIATE_TEST_SUITE_P(LineEnds, ConfigFileLookup, ::testing::Values("\r\n", "\n"),
                         [](const auto& lineEnd) { return std::string(lineEnd.param) == "\n" ? "Lf" : "CrLf"; });

// Lines are read whole up to 2,048 characters (what a save writes reads back
// whole); the rest of a longer line is passed over, never read as a line.
TEST(ConfigFileLongLines, ReadWholeUpToTheLongestLineASaveWrites) {
    // With kLongestLine − 8 characters between the quotes, "Text='" plus "';" makes the line
    // exactly kLongestLine long, the most that is read whole.
    const std::string text(Fg_ConfigFileParser::kLongestLine - 8, 't');
    // This line is longer. Only its first kLongestLine characters are read ("Cut=" and
    // kLongestLine − 4 c's), and the rest, including Hidden=7, is skipped up to the line end, so
    // After is still found.
    const std::string cut(Fg_ConfigFileParser::kLongestLine + 300, 'c');
    const std::string file = "[Port A]\r\n"
                             "Text='" + text + "';\r\n" +
                             "Cut=" + cut + "Hidden=7;\r\n"
                             "After=1;\r\n";
    Fg_ConfigFileParser parser(writeScratchFile(file, ".wqf").c_str(), true);
    std::string value;
    EXPECT_EQ(parser.parsePortKey(0, "Text", value), 0);
    EXPECT_EQ(value, text);
    EXPECT_EQ(parser.parsePortKey(0, "Cut", value), 0);
    EXPECT_EQ(value, cut.substr(0, Fg_ConfigFileParser::kLongestLine - 4));
    std::int32_t hidden = 0;
    EXPECT_EQ(parser.parsePortIntKey(0, "Hidden", hidden), Fg_ConfigFileParser::kNumberKeyMissing);
    EXPECT_EQ(parser.parsePortKey(0, "After", value), 0);
    EXPECT_EQ(value, "1");
}

TEST(ConfigFileLookupWithoutFile, EveryReaderFails) {
    // Without a file, the text readers return ErrKeyNotFound and set "Error", the number reader
    // returns kMissing and leaves its argument alone, and a null section name fails the same way.
    Fg_ConfigFileParser parser(nullptr, true);
    std::string text;
    std::int32_t number = -7;
    EXPECT_EQ(parser.parseKeyFromLine("Typ", text), ErrKeyNotFound);
    EXPECT_EQ(parser.parseKey("[Port A]", "Width", text), ErrKeyNotFound);
    EXPECT_EQ(text, "Error");
    EXPECT_EQ(parser.parseIntKeyFromHeader("AktivePort", number), kMissing);
    EXPECT_EQ(parser.parseKey(nullptr, "Width", text), ErrKeyNotFound);
    EXPECT_EQ(number, -7);
}

// The framework's save and load run under the instance lock and check the
// header before the applet sees the file.
class LockProbe : public FgCqWrapperImpl {
public:
    using FgCqWrapperImpl::FgCqWrapperImpl;
    // Reports success only if the file read back holds the Width that saveConfiguration writes, so
    // a 0 from loadConfig means the round trip held.
    bool loadConfiguration(Fg_ConfigFileParser* parser) override {
        // The lock state is recorded during the call and checked only after loadConfig returns.
        lockedInLoad = instanceLock().isLocked();
        std::int32_t width = 0;
        return parser->parsePortIntKey(0, "Width", width) == 0 && width == 64;
    }
    // Writes the only port section; the framework has already written the header before this call.
    void saveConfiguration(Fg_ConfigFileParser* parser) override {
        lockedInSave = instanceLock().isLocked();
        parser->writePortSection(0);
        parser->writeConfigFileIntKey("Width", 64);
    }
    bool lockedInLoad = false;
    bool lockedInSave = false;
    // Checked after saveConfig and loadConfig return, to show that the lock was released.
    bool lockedNow() { return instanceLock().isLocked(); }
};

const AppletDefinition kProbeDefinition = velk::test::detachedApplet("Probe", "Probe Vendor", "0.1", 2);

TEST(ConfigFileWrapper, SaveAndLoadHoldTheInstanceLock) {
    LockProbe probe(kProbeDefinition);
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(probe.saveConfig(nullptr, path.c_str()), 0);
    // The header lines come from the definition given to detachedApplet, then LoadAppletId and
    // AktivePort, then the port section from saveConfiguration.
    EXPECT_EQ(readFile(path),
              "[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\n"
              "Hersteller='Probe Vendor';\r\nTyp='Probe';\r\nVersion='0.1';\r\n"
              "LoadAppletId=0;\r\nAktivePort=0;\r\n"
              "\r\n[Port A]\r\nWidth=64;\r\n");
    EXPECT_EQ(probe.loadConfig(nullptr, path.c_str()), 0);
    EXPECT_TRUE(probe.lockedInSave);
    EXPECT_TRUE(probe.lockedInLoad);
    EXPECT_FALSE(probe.lockedNow());
    // Neither call left an error recorded.
    EXPECT_EQ(probe.getLastError().get(), 0);
}

}  // namespace
