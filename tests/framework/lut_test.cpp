#include "lut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "temp_files.h"
#include "velk/fg_types.h"

namespace {

using velk::framework::computeGammaLut;
using velk::framework::createUniqueFile;
using velk::framework::KeyFile;
using velk::framework::KneeLutData;
using velk::framework::LutData;
using velk::framework::LutLimits;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::writeScratchFile;

constexpr std::int32_t kMax12 = 4095;

std::vector<std::int32_t> curve(double gain, double gamma, double offset, std::int32_t invert,
                                std::uint32_t outBits = 12) {
    std::vector<std::int32_t> table(4096, -1);
    computeGammaLut(table, 12, outBits, gain, gamma, offset, invert);
    return table;
}

// --- The gamma curve -------------------------------------------------------

TEST(GammaLut, NeutralParametersGiveTheIdentityScaledToTheOutputBits) {
    const auto identity = curve(1.0, 1.0, 0.0, 0);
    const auto inverted = curve(1.0, 1.0, 0.0, 1);
    const auto eightBits = curve(1.0, 1.0, 0.0, 0, 8);
    for (std::int32_t i = 0; i < 4096; ++i) {
        ASSERT_EQ(identity[i], i);
        ASSERT_EQ(inverted[i], kMax12 - i);
        ASSERT_EQ(eightBits[i], static_cast<std::int32_t>(i * 255.0 / 4095.0 + 0.5)) << i;
    }
    // Only invert 1 inverts.
    EXPECT_EQ(curve(1.0, 1.0, 0.0, 2), identity);
}

TEST(GammaLut, GammaOffsetAndGainShapeTheCurve) {
    const auto gamma = curve(1.0, 2.2, 0.0, 0);
    EXPECT_EQ(gamma[0], 0);
    EXPECT_EQ(gamma[4095], kMax12);
    EXPECT_EQ(gamma[2048], static_cast<std::int32_t>(std::pow(2048.0 / 4095.0, 1.0 / 2.2) * 4095.0 + 0.5));

    // x < 0 below the middle: level 0, inverted 4095.
    const auto offset = curve(1.0, 1.0, -0.5, 0);
    const auto offsetInverted = curve(1.0, 1.0, -0.5, 1);
    for (int i = 0; i < 2048; ++i) {
        ASSERT_EQ(offset[i], 0) << i;
        ASSERT_EQ(offsetInverted[i], kMax12) << i;
    }
    EXPECT_GT(offset[4095], 0);

    // Gain 2 runs past the maximum from the middle on and is held there.
    const auto gain = curve(2.0, 1.0, 0.0, 0);
    EXPECT_EQ(gain[1024], static_cast<std::int32_t>(2048.0 / 4095.0 * 4095.0 + 0.5));
    for (int i = 2048; i < 4096; ++i) ASSERT_EQ(gain[i], kMax12) << i;
}

// Parameters whose levels are infinite, NaN or far beyond 32 bits: each level
// saturates (infinite and too large → maximum, undefined → 0, then invert),
// never wraps.
TEST(GammaLut, LevelsThatCannotBeConvertedSaturate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double gain, gamma, offset;
        std::int32_t invert;
        std::int32_t first, middle, last;  // entries 0, 1024 and 4095
    };
    const Case cases[] = {
        // gamma 0: pow(x, inf) is inf above 1, 0 below 1.
        {"gamma 0, gain 4096", 4096.0, 0.0, 0.0, 0, 0, kMax12, kMax12},
        {"gamma 0, gain 1", 1.0, 0.0, 0.0, 0, 0, 0, kMax12},
        {"gamma 0 inverted", 4096.0, 0.0, 0.0, 1, kMax12, 0, 0},
        // A negative gamma at x = 0 is pow(0, negative) = inf.
        {"gamma -1", 1.0, -1.0, 0.0, 0, kMax12, kMax12, kMax12},
        {"gamma -1 inverted", 1.0, -1.0, 0.0, 1, 0, 0, 0},
        {"gain 1e300", 1e300, 1.0, 0.0, 0, 0, kMax12, kMax12},
        {"gain inf inverted", std::numeric_limits<double>::infinity(), 1.0, 0.0, 1, kMax12, 0, 0},  // 0 * inf is NaN
        {"gain NaN", nan, 1.0, 0.0, 0, 0, 0, 0},
        {"offset NaN inverted", 1.0, 1.0, nan, 1, kMax12, kMax12, kMax12},
        {"gamma NaN", 1.0, nan, 0.0, 0, 0, 0, kMax12},  // pow(1, NaN) is 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = curve(c.gain, c.gamma, c.offset, c.invert);
        EXPECT_EQ(table[0], c.first);
        EXPECT_EQ(table[1024], c.middle);
        EXPECT_EQ(table[4095], c.last);
        for (const std::int32_t value : table) ASSERT_TRUE(value >= 0 && value <= kMax12) << value;
    }
}

TEST(GammaLut, FillsNoMoreThanTheTableAndAtMost31OutputBits) {
    std::vector<std::int32_t> table(8, -1);
    computeGammaLut(std::span(table).first(4), 12, 12, 1.0, 1.0, 0.0, 0);
    EXPECT_EQ(table, (std::vector<std::int32_t>{0, 1, 2, 3, -1, -1, -1, -1}));

    std::vector<std::int32_t> wide(2);
    computeGammaLut(wide, 1, 40, 1.0, 1.0, 0.0, 1);
    EXPECT_EQ(wide, (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::max(), 0}));
}

// --- LUT files --------------------------------------------------------------

LutData table(std::vector<std::int32_t> values, std::int32_t id, std::int32_t format = 0, std::uint8_t number = 0) {
    LutData data;
    data.nrOfElements = static_cast<std::uint32_t>(values.size());
    data.values = std::move(values);
    data.id = id;
    data.format = format;
    data.number = number;
    return data;
}

const char kColourFile[] =
    "# Lut data file v1.1\r\n\r\n"
    "[red]\r\n\r\n"
    "id=0;\r\nnrOfElements=2;\r\nformat=7;\r\nnumber=200;\r\n"
    "0,1;\r\n1,4095;\r\n"
    "\r\n\r\n"
    "[green]\r\n\r\n"
    "id=1;\r\nnrOfElements=2;\r\nformat=0;\r\nnumber=0;\r\n"
    "0,2;\r\n1,3;\r\n"
    "\r\n\r\n"
    "[blue]\r\n\r\n"
    "id=2;\r\nnrOfElements=2;\r\nformat=0;\r\nnumber=0;\r\n"
    "0,5;\r\n1,6;\r\n";

TEST(LutFileWrite, WritesTheVersion11FormsByteForByte) {
    KeyFile file;
    const std::string colour = scratchPath("_colour.lut");
    ASSERT_EQ(writeColorLutFile(file, colour, table({1, 4095}, 0, 7, 200), table({2, 3}, 1), table({5, 6}, 2)), 0);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(readFile(colour), kColourFile);

    // Only the first nrOfElements values are written.
    LutData gray = table({0, 65535, 9}, 3);
    gray.nrOfElements = 2;
    const std::string grayPath = scratchPath("_gray.lut");
    ASSERT_EQ(writeGrayLutFile(file, grayPath, gray), 0);
    EXPECT_EQ(readFile(grayPath),
              "# Lut data file v1.1\r\n\r\n\r\n\r\n[gray]\r\n\r\n"
              "id=3;\r\nnrOfElements=2;\r\nformat=0;\r\nnumber=0;\r\n0,0;\r\n1,65535;\r\n");

    const std::string values = scratchPath("_values.lut");
    ASSERT_EQ(writeLutValuesFile(file, values, "# values\n", std::vector<std::int32_t>{-4, 8}), 0);
    EXPECT_EQ(readFile(values), "# values\r\nnrOfElements=2;\r\n0,-4;\r\n1,8;\r\n");
}

TEST(LutFileWrite, WritesTheKneeLutFormsByteForByte) {
    KeyFile file;
    KneeLutData knee{{0.5, -2.0}, 2};
    const std::string v10 = scratchPath("_v10.klut");
    ASSERT_EQ(writeKneeLutFile(file, v10, knee, "knee points"), 0);
    EXPECT_EQ(readFile(v10),
              "# KneeLut data file v1.0\r\n\r\nknee points\r\n\r\n0,0.500000000000;\r\n1,-2.000000000000;\r\n");

    const std::string v11 = scratchPath("_v11.klut");
    ASSERT_EQ(writeColorKneeLutFile(file, v11, KneeLutData{{0.25}, 1}, KneeLutData{{1.0 / 3.0}, 1},
                                    KneeLutData{{}, 0}),
              0);
    EXPECT_EQ(readFile(v11),
              "# KneeLut data file v1.1\r\n\r\n"
              "[red]\r\n\r\n0,0.250000000000;\r\n\r\n\r\n"
              "[green]\r\n\r\n0,0.333333333333;\r\n\r\n\r\n"
              "[blue]\r\n\r\n");

    // Read back with the caller's counts; a value the file lacks reads as 0.
    KneeLutData red{{}, 1}, green{{}, 2}, blue{{}, 0};
    ASSERT_EQ(readColorKneeLutFile(file, v11, red, green, blue), 0);
    EXPECT_EQ(red.values, std::vector<double>{0.25});
    EXPECT_EQ(green.values, (std::vector<double>{0.333333333333, 0.0}));
    EXPECT_TRUE(blue.values.empty());
}

TEST(LutFileWrite, FailuresAreReported) {
    KeyFile file;
    const LutData red = table({1}, 0);
    // Cannot be created: -1 from the writer, -5001 from the handler call.
    const std::string missingDirectory = scratchPath("_no_such_dir") + "/x.lut";
    EXPECT_EQ(writeColorLutFile(file, missingDirectory, red, red, red), -1);
    EXPECT_EQ(velk::framework::saveGrayLut(missingDirectory, red.values, 3), ErrFileIo);
    // A device is never replaced (nor written): refused at once.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(writeColorLutFile(file, "/dev/full", red, red, red), -1);
        EXPECT_EQ(writeKneeLutFile(file, "/dev/full", KneeLutData{{1.0}, 1}, "x"), -1);
        EXPECT_EQ(velk::framework::saveColorLut("/dev/full", red.values, red.values, red.values), ErrFileIo);
    }
    // A record that counts more values than it holds writes nothing.
    LutData short_ = red;
    short_.nrOfElements = 2;
    const std::string path = scratchPath(".lut");
    EXPECT_EQ(writeGrayLutFile(file, path, short_), -1);
    EXPECT_FALSE(KeyFile::exists(path));
}

TEST(LutFileRead, AWrittenColourFileReadsBackWithTheRedKeys) {
    KeyFile file;
    const std::string path = writeScratchFile(kColourFile, ".lut");
    LutData red, green, blue;
    ASSERT_EQ(readColorLutFile(file, path, red, green, blue, {4096, kMax12}), 0);
    EXPECT_EQ(red.values, (std::vector<std::int32_t>{1, 4095}));
    EXPECT_EQ(green.values, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(blue.values, (std::vector<std::int32_t>{5, 6}));
    for (const LutData* data : {&red, &green, &blue}) {
        EXPECT_EQ(data->id, 0);
        EXPECT_EQ(data->nrOfElements, 2u);
        EXPECT_EQ(data->format, 7);
        EXPECT_EQ(data->number, 200);
    }
}

TEST(LutFileRead, SectionsAreReadWithTheFirstSectionsCountAndLinesMatchedByTag) {
    // LF line ends. Every section takes red's keys (number truncated to 8 bits),
    // so green is read with 4 entries, not 3. Entries are taken in index order
    // from the next line of the section that contains "i," anywhere: green's
    // "11," line stands in for its index 1. A section begins only at a line
    // that is its header: red's note naming "[blue]" begins none.
    const std::string file =
        "[red]\nid=9;\nnrOfElements=4;\nformat=-2;\nnumber=300;\nnote=[blue] follows;\n0,10;\n1,11;\n2,12;\n3,13;\n"
        "[green]\nid=1;\nnrOfElements=3;\n1,21;\n0,20;\n11,41;\n2,22;\n3,23;\n"
        "[blue]\n0,30;\n1,31;\n2,32;\n3,33;\n";
    KeyFile reader;
    LutData red, green, blue;
    ASSERT_EQ(readColorLutFile(reader, writeScratchFile(file, ".lut"), red, green, blue, {4096, 100}), 0);
    EXPECT_EQ(red.values, (std::vector<std::int32_t>{10, 11, 12, 13}));
    EXPECT_EQ(green.values, (std::vector<std::int32_t>{20, 41, 22, 23}));
    EXPECT_EQ(blue.values, (std::vector<std::int32_t>{30, 31, 32, 33}));
    EXPECT_EQ(green.id, 9);
    EXPECT_EQ(green.format, -2);
    EXPECT_EQ(green.number, 300 % 256);

    // A file the reader cannot read whole is refused, and no table is kept:
    // a section missing, no count or a count of 0, fewer entry lines within
    // a section than the count (a later section's lines do not stand in), an
    // entry that is no number, a NUL byte.
    using Edit = std::pair<std::string, std::string>;
    const std::vector<Edit> refused[] = {
        {{"[blue]\n", ""}},
        {{"nrOfElements=4;\n", ""}, {"nrOfElements=3;\n", ""}},
        {{"nrOfElements=4;", "nrOfElements=0;"}},
        {{"nrOfElements=4;", "nrOfElements=x;"}},
        {{"3,13;\n", ""}},
        {{"2,32;", "2,x;"}},
        {{"2,32;", "2,;"}},
        {{"1,11;", std::string("1,1\0" "1;", 5)}},
    };
    for (const std::vector<Edit>& edits : refused) {
        std::string changed = file;
        for (const auto& [from, to] : edits) changed.replace(changed.find(from), from.size(), to);
        SCOPED_TRACE(edits.front().first + " -> " + edits.front().second);
        LutData r = table({5}, 0), g, b;
        EXPECT_EQ(readColorLutFile(reader, writeScratchFile(changed, ".lut"), r, g, b, {4096, 100}), -1);
        EXPECT_TRUE(r.values.empty() && g.values.empty() && b.values.empty());
    }
}

TEST(LutFileRead, TheTableBoundsTheAllocationAndTheValues) {
    struct Case {
        const char* count;
        const char* entries;
        std::int32_t result;
        std::size_t size;
    };
    const Case cases[] = {
        {"3", "0,0;\n1,7;\n2,1;\n", 0, 3},
        {"0", "0,0;\n", -1, 0},
        {"-1", "0,0;\n", -1, 0},
        {"4294967295", "0,0;\n", -1, 0},   // saturates: far more entries than the file has
        {"99999999999999999999", "", -1, 0},
        {"3", "0,0;\n1,8;\n2,0;\n", ErrOutOfRange, 0},
        {"3", "0,0;\n1,-1;\n2,0;\n", ErrOutOfRange, 0},
        {"3", "0,0;\n1,99999999999;\n2,0;\n", ErrOutOfRange, 0},
        // An entry is a whole decimal integer: blanks and one sign, then the
        // ';' or the line's end.
        {"3", "0, 0 ;\n1,+7\r\n2,\t1;", 0, 3},
        {"3", "0,0;\n1,0x7;\n2,0;\n", -1, 0},
        {"3", "0,0;\n1,6.5;\n2,0;\n", -1, 0},
        {"3", "0,0;\n1,7e0;\n2,0;\n", -1, 0},
        {"3", "0,0;\n1,7 1;\n2,0;\n", -1, 0},
        {"3", "0,0;\n1,+-7;\n2,0;\n", -1, 0},
        {"3", "0,0;\n1,7;\n2,1", -1, 0},  // the end of the file cuts the last number
        {"3", "0,0;\n1,7;\n2,  ", -1, 0},
        {"3", "0,0;\n1,,7;\n2,0;\n", -1, 0},  // an empty field
        {"3", "0,0;\n1,7,;\n2,0;\n", -1, 0},
        // The count is a whole decimal integer like an entry.
        {" +3 ", "0,0;\n1,7;\n2,1;\n", 0, 3},
        {"3.0", "0,0;\n1,7;\n2,1;\n", -1, 0},
        {"0.3e+01", "0,0;\n1,7;\n2,1;\n", -1, 0},
        {"0x3", "0,0;\n1,7;\n2,1;\n", -1, 0},
        {"3 3", "0,0;\n1,7;\n2,1;\n", -1, 0},
        {"'3'", "0,0;\n1,7;\n2,1;\n", -1, 0},
        {"", "0,0;\n1,7;\n2,1;\n", -1, 0},
        // A lone CR ends a line as LF and CR LF do.
        {"3", "0,0;\r1,7;\r\n2,1;\r", 0, 3},
        // Entries beyond the table are counted, not kept nor checked.
        {"10", "0,0;\n1,0;\n2,0;\n3,0;\n4,0;\n5,0;\n6,0;\n7,0;\n8,0;\n9,99;\n", 0, 8},
        {"10", "0,0;\n1,0;\n2,0;\n3,0;\n4,0;\n5,0;\n6,0;\n7,0;\n8,0;\n", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " / " + c.entries);
        const std::string path =
            writeScratchFile(std::string("[gray]\nnrOfElements=") + c.count + ";\n" + c.entries, ".lut");
        KeyFile file;
        LutData gray = table({5, 5}, 0);
        EXPECT_EQ(readLutSection(file, path, gray, "[gray]", {8, 7}), c.result);
        EXPECT_EQ(gray.values.size(), c.size);
        EXPECT_EQ(gray.nrOfElements, c.size);
    }
}

// A UTF-8 byte-order mark at the start is no part of the first line; the
// count is read as an entry is, so one the file's end cuts may have lost
// digits.
TEST(LutFileRead, AByteOrderMarkIsSkippedAndTheCountReadsAsAnEntry) {
    const struct {
        std::string file;
        std::int32_t result;
    } cases[] = {
        {"\xEF\xBB\xBF[gray]\r\nnrOfElements=2;\r\n0,1;\r\n1,2;\r\n", 0},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[gray]\r\nnrOfElements=2;\r\n0,1;\r\n1,2;\r\n", -1},
        {"[gray]\r\n0,1;\r\n1,2;\r\nnrOfElements=2;\r\n", 0},
        {"[gray]\r\n0,1;\r\n1,2;\r\nnrOfElements=2", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        KeyFile file;
        LutData gray;
        EXPECT_EQ(readLutSection(file, writeScratchFile(c.file, ".lut"), gray, "[gray]", {8, 7}), c.result);
        const std::vector<std::int32_t> kept = c.result == 0 ? std::vector<std::int32_t>{1, 2} : std::vector<std::int32_t>{};
        EXPECT_EQ(gray.values, kept);
    }
}

TEST(LutFileRead, FilesThatCannotBeOpenedOrRead) {
    KeyFile file;
    LutData gray = table({5}, 0);
    EXPECT_EQ(readLutSection(file, scratchPath("_missing.lut"), gray, "[gray]", {8, 7}), -1);
    EXPECT_TRUE(gray.values.empty());
    // A directory opens on some systems but cannot be read.
    EXPECT_EQ(readLutSection(file, ::testing::TempDir(), gray, "[gray]", {8, 7}), -1);
    KneeLutData knee{{}, 2};
    EXPECT_EQ(readKneeLutSection(file, scratchPath("_missing.klut"), knee, "[red]"), -1);
}

// --- What the LUT handlers call ------------------------------------------------

TEST(LutHandlerCalls, ColourTablesRoundTripAndFailuresLeaveTheTablesAlone) {
    std::vector<std::int32_t> red(4096), green(4096), blue(4096);
    computeGammaLut(red, 12, 12, 1.0, 2.2, 0.0, 0);
    computeGammaLut(green, 12, 12, 1.0, 1.0, 0.0, 1);
    std::iota(blue.begin(), blue.end(), 0);
    const std::string path = scratchPath(".lut");
    ASSERT_EQ(velk::framework::saveColorLut(path, red, green, blue), 0);

    std::vector<std::int32_t> r(4096, -1), g(4096, -1), b(4096, -1);
    ASSERT_EQ(velk::framework::loadColorLut(path, r, g, b, kMax12), 0);
    EXPECT_EQ(r, red);
    EXPECT_EQ(g, green);
    EXPECT_EQ(b, blue);

    // A shorter file fills the front of the tables; the rest keeps its values.
    const std::string shortFile = writeScratchFile(
        "[red]\nnrOfElements=2;\n0,7;\n1,8;\n[green]\n0,1;\n1,1;\n[blue]\n0,2;\n1,2;\n", "_short.lut");
    ASSERT_EQ(velk::framework::loadColorLut(shortFile, r, g, b, kMax12), 0);
    EXPECT_EQ(r[0], 7);
    EXPECT_EQ(r[1], 8);
    EXPECT_EQ(r[2], red[2]);

    // The failures change nothing.
    const auto before = r;
    const std::string outOfRange =
        writeScratchFile("[red]\nnrOfElements=1;\n0,1;\n[green]\n0,1;\n[blue]\n0,4096;\n", "_range.lut");
    EXPECT_EQ(velk::framework::loadColorLut(outOfRange, r, g, b, kMax12), ErrOutOfRange);
    EXPECT_EQ(velk::framework::loadColorLut(scratchPath("_missing.lut"), r, g, b, kMax12), ErrFileNotFound);
    // Only a regular file is read.
    EXPECT_EQ(velk::framework::loadColorLut(::testing::TempDir(), r, g, b, kMax12), ErrFileNotFound);
    EXPECT_EQ(r, before);
}

TEST(LutHandlerCalls, GrayTableRoundTrip) {
    std::vector<std::int32_t> lut(4096);
    computeGammaLut(lut, 12, 16, 1.0, 0.45, 0.0, 0);
    const std::string path = scratchPath(".lut");
    ASSERT_EQ(velk::framework::saveGrayLut(path, lut, 3), 0);
    EXPECT_TRUE(readFile(path).starts_with("# Lut data file v1.1\r\n\r\n\r\n\r\n[gray]\r\n\r\nid=3;\r\nnrOfElements=4096;"));

    std::vector<std::int32_t> back(4096, -1);
    ASSERT_EQ(velk::framework::loadGrayLut(path, back, 65535), 0);
    EXPECT_EQ(back, lut);
    EXPECT_EQ(velk::framework::loadGrayLut(path, back, 4095), ErrOutOfRange);
}

// --- Temporary coefficient files ---------------------------------------------

TEST(UniqueFile, FillsTheSixPlacesAndCreatesANewOwnerOnlyFile) {
    const std::string directory = scratchPath("_unique");
    std::filesystem::create_directories(directory);
    std::string first = directory + "/coef-XXXXXX.tiff";
    std::string second = first;
    const int a = createUniqueFile(first, 5);
    const int b = createUniqueFile(second, 5);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(velk::os::closeFileDescriptor(a), 0);
    EXPECT_EQ(velk::os::closeFileDescriptor(b), 0);
    EXPECT_NE(first, second);
    const std::string prefix = directory + "/coef-";
    ASSERT_EQ(first.size(), prefix.size() + 11);
    EXPECT_EQ(first.substr(0, prefix.size()), prefix);
    EXPECT_EQ(first.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", prefix.size()),
              prefix.size() + 6);
    EXPECT_EQ(first.substr(prefix.size() + 6), ".tiff");
#ifndef _WIN32  // Windows files carry no owner-only mode bits
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(first).permissions() & perms::all, perms::owner_read | perms::owner_write);
#endif
    std::filesystem::remove_all(directory);
}

TEST(UniqueFile, BadTemplatesAndImpossibleDirectories) {
    for (const auto& [pathTemplate, suffix] : std::vector<std::pair<std::string, int>>{
             {"coef-XXXXX.tiff", 5}, {"XXXXXX", 1}, {"coef-XXXXXX.tiff", 4}, {"XXXXXX", -1}, {"", 0}}) {
        std::string text = pathTemplate;
        EXPECT_EQ(createUniqueFile(text, suffix), -1) << pathTemplate;
        EXPECT_EQ(text, pathTemplate);
    }
    std::string missing = scratchPath("_no_such_dir") + "/XXXXXX";
    EXPECT_EQ(createUniqueFile(missing, 0), -1);
    EXPECT_EQ(missing, "");
}

class TempCoefficientFile : public ::testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::getenv("TMPDIR");
        hadTmpdir_ = previous != nullptr;
        if (hadTmpdir_) previous_ = previous;
    }
    void TearDown() override {
        if (hadTmpdir_) {
            setenv("TMPDIR", previous_.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    bool hadTmpdir_ = false;
    std::string previous_;
};

TEST_F(TempCoefficientFile, IsCreatedInTheTemporaryDirectoryUnlessItsPathIsTooLong) {
    // 242 characters with the separator are accepted, 243 are not.
    std::string directory = scratchPath("_tmp");
    directory.resize(241, 'd');
    std::filesystem::create_directories(directory);
    setenv("TMPDIR", directory.c_str(), 1);
    const std::string path = velk::framework::makeTempCoefficientFile();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.substr(0, directory.size() + 6), directory + "/coef-");
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_TRUE(velk::framework::removeTempCoefficientFile(path));
    EXPECT_FALSE(std::filesystem::exists(path));

    std::string tooLong = directory + "e";
    std::filesystem::create_directories(tooLong);
    setenv("TMPDIR", tooLong.c_str(), 1);
    EXPECT_EQ(velk::framework::makeTempCoefficientFile(), "");
    std::filesystem::remove_all(directory);
    std::filesystem::remove_all(tooLong);
}

}  // namespace
