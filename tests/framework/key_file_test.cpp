/*
 * Exercises KeyFile's text key/value handling end to end: scratch files from temp_files are opened
 * for reading or writing, then keys, numbers and indexed arrays are looked up or written and the
 * bytes compared. Reads find a key by the first line that contains it as a substring and take the
 * piece after the separator characters. Numbers convert like atoi and atof, but they saturate or
 * yield 0 instead of giving undefined results. Writes end lines in CR LF and format numbers
 * independently of the process locale.
 */
#include "key_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

#include "temp_files.h"

namespace {

using velk::framework::KeyFile;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::writeScratchFile;

// Traced: the separators split width='640'; at both '=' and the quote, so the second piece is 640.
// "lid" matches the later valid=1; line. A missing key gives the text Error, status -1 and value
// 0.
TEST(KeyFileKeys, AKeyIsTakenFromTheFirstLineThatContainsIt) {
    const std::string path = writeScratchFile(
        "# header\r\nid=7;\r\nwidth='640';\r\nvalid=1;\r\nlabel\r\n=;\r\nneg = -12 ;\r\n", ".txt");
    KeyFile file;
    ASSERT_TRUE(file.openForReading(path, true));
    struct Case {
        const char* key;
        const char* text;
        std::int32_t value;
        std::int32_t status;
    };
    const Case cases[] = {
        {"width", "640", 640, 0},
        {"id", "7;\r\n", 7, 0},
        {"valid", "1;\r\n", 1, 0},
        {"lid", "1;\r\n", 1, 0},      // anywhere in the line: "valid"
        {"label", "", 0, 0},          // a line without a second piece
        {"neg", " -12 ;\r\n", -12, 0},
        {"height", "Error", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string text;
        file.parseKeyFromLine(c.key, text, "='");
        EXPECT_EQ(text, c.text);
        // 99 is a marker: every case, even the missing key, must overwrite it.
        std::int32_t value = 99;
        EXPECT_EQ(file.parseIntKey(c.key, value, "='"), c.status);
        EXPECT_EQ(value, c.value);
    }
    double value = 0.0;
    EXPECT_EQ(file.parseDoubleKey("width", value, "='"), 0);
    EXPECT_EQ(value, 640.0);
    EXPECT_FALSE(file.hasReadError());
}

// An int beyond 32 bits is clamped to the int32 limit, a double that overflows such as 1e999 gives
// 0.0, and a second sign as in +-5 stops the conversion at 0.
TEST(KeyFileKeys, NumbersConvertAsAtoiAndAtofWithoutUndefinedResults) {
    const std::pair<const char*, std::int32_t> ints[] = {
        {"42;", 42},        {"  -7abc", -7},   {"+5", 5},           {"+-5", 0},
        {"abc", 0},         {"", 0},           {"2147483647", 2147483647},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& [text, expected] : ints) {
        std::int32_t value = 1;
        EXPECT_EQ(KeyFile::getIntValue(text, value), expected) << text;
        EXPECT_EQ(value, expected) << text;
    }
    const std::pair<const char*, double> doubles[] = {
        {"0.5;", 0.5}, {"  -2.25\r\n", -2.25}, {"+1e3", 1000.0}, {"x", 0.0}, {"+-1", 0.0}, {"1e999", 0.0},
    };
    for (const auto& [text, expected] : doubles) {
        double value = 1.0;
        EXPECT_EQ(KeyFile::getDoubleValue(text, value), expected) << text;
    }
}

TEST(KeyFileArrays, EntriesComeFromTheSectionOnwards) {
    // The entry before the section is skipped; "2," has no line and keeps its value.
    const std::string path = writeScratchFile("0,99;\n[knee]\n0,1.5;\n1, 2.5 ;\n3,4;\n", ".txt");
    KeyFile file;
    ASSERT_TRUE(file.openForReading(path, true));
    std::vector<double> doubles = {-1, -1, -1};
    file.parseDoubleArray(doubles, ",", "[knee]");
    EXPECT_EQ(doubles, (std::vector<double>{1.5, 2.5, -1}));
    std::vector<std::int32_t> ints = {-1, -1};
    // A section header that never occurs leaves every entry as it was.
    file.parseIntArray(ints, ",", "[none]");
    EXPECT_EQ(ints, (std::vector<std::int32_t>{-1, -1}));
}

TEST(KeyFileWrite, LinesEndInCrLfAndNumbersIgnoreTheLocale) {
    // A process locale with a decimal comma must not reach the file.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because the string setlocale returns may be overwritten by the next
    // setlocale call. If de_DE.UTF-8 is not installed, the numeric locale stays unchanged and only
    // the C form is checked.
    const std::string saved = previous != nullptr ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    const std::string path = scratchPath(".txt");
    KeyFile file;
    ASSERT_TRUE(file.openForWriting(path));
    EXPECT_TRUE(file.writeText("head\n\n"));
    EXPECT_TRUE(file.writeIntKey("id", -3, "="));
    // 499.99999999999994 rounds to 500 and 1/3 shows 12 significant digits, while
    // writeIndexedDouble below prints 12 fixed decimals (0.500000000000).
    EXPECT_TRUE(file.writeDoubleKey("rate", 499.99999999999994, "="));
    EXPECT_TRUE(file.writeDoubleKey("small", 1.0 / 3.0, "="));
    EXPECT_TRUE(file.writeIndexedInt(4, 5, ","));
    EXPECT_TRUE(file.writeIndexedDouble(6, 0.5, ","));
    EXPECT_TRUE(file.writeKeyLine("name", "text", "='"));
    EXPECT_TRUE(file.close());
    std::setlocale(LC_NUMERIC, saved.c_str());

    EXPECT_EQ(readFile(path),
              "head\r\n\r\nid=-3;\r\nrate=500;\r\nsmall=0.333333333333;\r\n4,5;\r\n6,0.500000000000;\r\nname='text;\r\n");
    // Nothing to write to.
    EXPECT_FALSE(file.writeText("x"));
    EXPECT_FALSE(file.writeIntKey("id", 1, "="));
}

TEST(KeyFileOpen, ReadingNeedsAnExistingFileAndUpdateKeepsIt) {
    KeyFile file;
    const std::string missing = scratchPath("_missing.txt");
    EXPECT_FALSE(KeyFile::exists(missing));
    EXPECT_FALSE(file.openForReading(missing, true));
    EXPECT_FALSE(file.openForReading(missing, false));
    EXPECT_FALSE(file.isOpen());

    const std::string path = writeScratchFile("id=1;\n", ".txt");
    EXPECT_TRUE(KeyFile::exists(path));
    ASSERT_TRUE(file.openForReading(path, false));
    std::int32_t id = 0;
    EXPECT_EQ(file.parseIntKey("id", id, "="), 0);
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(file.close());
    EXPECT_TRUE(file.close());  // closing twice is harmless
    EXPECT_EQ(readFile(path), "id=1;\n");

    EXPECT_FALSE(file.openForWriting(scratchPath("_no_such_dir") + "/x.txt"));

    // Files up to the bound are read; a larger one is refused as too large.
    std::string largest = "id=2;\n";
    // A file of exactly kMaxFileSize bytes opens; one byte more is refused, and openResult then
    // reports tooLarge.
    largest.resize(KeyFile::kMaxFileSize, '\n');
    ASSERT_TRUE(file.openForReading(writeScratchFile(largest, ".txt"), true));
    EXPECT_EQ(file.parseIntKey("id", id, "="), 0);
    EXPECT_EQ(id, 2);
    EXPECT_FALSE(file.openForReading(writeScratchFile(largest + "\n", ".txt"), true));
    EXPECT_EQ(file.openResult(), velk::os::FileRead::tooLarge);
}

}  // namespace
