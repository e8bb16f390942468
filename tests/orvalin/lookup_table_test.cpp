// Orvalin's lookup tables through the exports: the processing curve and
// what it writes, the LUT type and the parameter-info access it switches,
// custom and saved LUT files, single entries and runs of entries, and what a
// failed table write leaves in the shadows and the design.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "design_log.h"
#include "orvalin_fixture.h"

namespace {

using velk::test::OrvalinFixture;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::writeScratchFile;
using Table = std::vector<std::uint32_t>;

constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kOffset = 300004;
constexpr std::int32_t kGain = 300002;
constexpr std::int32_t kGamma = 300003;
constexpr std::int32_t kInvert = 300005;
constexpr std::int32_t kCustomFile = 300000;
constexpr std::int32_t kSaveFile = 110021;
constexpr std::int32_t kRed = 300009;
constexpr std::int32_t kGreen = 300010;
constexpr std::int32_t kBlue = 300011;
constexpr std::int32_t kColours[3] = {kRed, kGreen, kBlue};
// Each table holds 4096 entries, indices 0 to 4095, and the tests treat 4095 as the largest value
// an entry may hold. So 4096 is refused both as a value and as an index, and every closed-form
// curve below saturates at 4095.
constexpr std::uint32_t kEntries = 4096;
// failWriteOf makes the simulated library return this code. The tests expect the applet to hand
// the same number back, which tells a library failure apart from the applet's own ErrOutOfRange or
// ErrBadArgument.
constexpr std::int32_t kLibraryCode = -77;

// Names the design parameter that holds each table, indexed [process][colour]. The colour order
// red, green, blue matches kColours, so kColours[c] and kContent[port][c] name the same table, and
// the port doubles as the process and the DMA index.
const char* const kContent[2][3] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", "Device1_Process0_LookupTable_G_LUTcontent",
     "Device1_Process0_LookupTable_B_LUTcontent"},
    {"Device1_Process1_LookupTable_R_LUTcontent", "Device1_Process1_LookupTable_G_LUTcontent",
     "Device1_Process1_LookupTable_B_LUTcontent"},
};

// Fills all 4096 entries by calling entry(i) for each index. entry can be a lambda or a plain
// function pointer such as Case::entry. For example, tableOf([](i){ return 4095 - i; }) gives the
// inverted ramp.
template <typename Entry>
Table tableOf(Entry entry) {
    Table table(kEntries);
    for (std::uint32_t i = 0; i < kEntries; ++i) table[i] = entry(i);
    return table;
}

// The table that start-up gives every colour of both processes: entry i holds i.
const Table kIdentity = tableOf([](std::uint32_t i) { return i; });

// A colour LUT file: one "nrOfElements" for every section, as the reader
// takes the first section's keys for all three.
std::string lutFile(const Table& red, const Table& green, const Table& blue) {
    std::ostringstream text;
    text << "# Lut data file v1.1\n\n";
    const char* sections[3] = {"[red]", "[green]", "[blue]"};
    const Table* tables[3] = {&red, &green, &blue};
    for (int colour = 0; colour < 3; ++colour) {
        // A blank line pair separates sections. The first section follows the header's own blank
        // line.
        if (colour > 0) text << "\n\n";
        // Each section states its own nrOfElements. The reader uses the first section's keys for
        // all three, so the three tables passed in must share one size; lutFile(Table(10, 1),
        // Table(10, 2), Table(10, 3)) gives ten entries per colour.
        text << sections[colour] << "\n\nid=" << colour << ";\nnrOfElements=" << tables[colour]->size()
             << ";\nformat=0;\nnumber=0;\n";
        // Writes one entry per line as "index,value;". For example, entry 5 holding 17 becomes
        // "5,17;".
        for (std::size_t i = 0; i < tables[colour]->size(); ++i) text << i << "," << (*tables[colour])[i] << ";\n";
    }
    return text.str();
}

class OrvalinLookupTableTest : public velk::test::ExportAccess<OrvalinFixture> {
protected:
    // Clears the write log after opening, so start-up's own table writes never count toward a
    // test's velk_sim_write_count() or writes().
    void SetUp() override {
        OrvalinFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }

    std::int32_t setEntry(std::int32_t colour, std::uint32_t value, std::uint32_t index, std::uint32_t port = 0) {
        // FieldAccessEntry takes the value first and the index second. So setEntry(kGreen, 17, 5)
        // asks for entry 5 to hold 17.
        const FieldAccessEntry entry{value, index};
        return api.Fg_setParameterWithType(&cell, colour, &entry, port, FG_VALUE_TYPE_FIELD_ENTRY);
    }
    std::int32_t setBlock(std::int32_t colour, std::int32_t elementType, std::uint32_t first,
                          std::vector<std::uint32_t> values, std::uint32_t port = 0, std::uint32_t count = ~0u) {
        FieldAccessBlock block{};
        block.valueType = elementType;
        block.firstIndex = first;
        // The default ~0u means "as many as values holds". An explicit count lets a run claim
        // fewer elements than the buffer carries, as the empty run does with a one-element vector.
        block.count = count == ~0u ? static_cast<std::uint32_t>(values.size()) : count;
        block.values = values.data();
        return api.Fg_setParameterWithType(&cell, colour, &block, port, FG_VALUE_TYPE_FIELD_BLOCK);
    }
    std::int32_t getBlock(std::int32_t colour, std::int32_t elementType, std::uint32_t first, std::uint32_t count,
                          Table& out, std::uint32_t port = 0) {
        // Pre-fills out with 0xFFFFFFFF, which no valid entry can hold. Any element the getter
        // leaves untouched therefore shows up in the comparison.
        out.assign(count, 0xFFFFFFFFu);
        FieldAccessBlock block{};
        block.valueType = elementType;
        block.firstIndex = first;
        block.count = count;
        block.values = out.data();
        return api.Fg_getParameterWithType(&cell, colour, &block, port, FG_VALUE_TYPE_FIELD_BLOCK);
    }

    // What the getters answer for a whole table.
    Table shadow(std::int32_t colour, std::uint32_t port = 0) {
        Table table;
        // Reads the whole table, 4096 unsigned 32-bit elements from index 0.
        EXPECT_EQ(getBlock(colour, FG_VALUE_TYPE_UINT32, 0, kEntries, table, port), 0);
        return table;
    }
    // What the design's table holds (entries never written read 0).
    static Table design(const char* name) {
        // The zeroed 64 KiB buffer is far larger than 4096 numbers of at most four digits plus
        // separators (about 20 KiB). c_str() stops at the first zero, so the unused tail is
        // ignored.
        std::string text(65536, '\0');
        EXPECT_GE(velk_sim_cq_get_text(name, text.data(), text.size()), 0) << name;
        std::istringstream stream(text.c_str());
        Table table;
        // Parses whitespace-separated numbers until the first non-number. The list is then padded
        // with zeros to 4096 entries so it compares with a full table.
        for (std::uint32_t value = 0; stream >> value;) table.push_back(value);
        table.resize(kEntries, 0);
        return table;
    }
    // Each table of the process in its shadow and in the design.
    void expectTables(std::uint32_t port, const Table& red, const Table& green, const Table& blue) {
        const Table* expected[3] = {&red, &green, &blue};
        for (int colour = 0; colour < 3; ++colour) {
            SCOPED_TRACE(kContent[port][colour]);
            // Compares both sides for each colour: the getter's shadow and the design's own text.
            // A table whose shadow and design drift apart fails here even if one of them is right.
            EXPECT_EQ(shadow(kColours[colour], port), *expected[colour]);
            EXPECT_EQ(design(kContent[port][colour]), *expected[colour]);
        }
    }
    void expectTables(std::uint32_t port, const Table& all) { expectTables(port, all, all, all); }

    static std::vector<VelkSimWrite> writes() { return velk::test::rawWrites(); }
    static void failWriteOf(const char* name) {
        // Makes the set of that design parameter fail with kLibraryCode. The tests inject again
        // before each failure they need, as in the entry and run cases at the end.
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(name), 0, 1, kLibraryCode);
    }

    std::int32_t accessOf(const char* name, int port = 0) {
        // Looks the node up by name in the port's tree and returns its access flags. It returns -1
        // and records a failure when the node is missing.
        const ParameterInfoNode* node = velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, port), name);
        if (node != nullptr) return node->accessFlags;
        ADD_FAILURE() << "no node " << name;
        return -1;
    }
    // The LUT type swaps these flags. Under the processing type (3) the custom-file node reads 1
    // and the four processing nodes read 7; under the custom type (0) they read 7 and 1.
    void expectAccess(std::int32_t customFile, std::int32_t processing) {
        EXPECT_EQ(accessOf("FG_LUT_CUSTOM_FILE"), customFile);
        for (const char* name : {"FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_OFFSET",
                                 "FG_PROCESSING_INVERT"}) {
            EXPECT_EQ(accessOf(name), processing) << name;
        }
    }
};

// ---- start-up and the processing curve ------------------------------------------

TEST_F(OrvalinLookupTableTest, StartUpGivesEveryTableOfBothProcessesTheIdentity) {
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        expectTables(port, kIdentity);
        EXPECT_EQ(get(kLutType, port), 3);
        EXPECT_EQ(get(300006, port), 0);   // FG_LUT_IMPLEMENTATION_TYPE: full LUT
        EXPECT_EQ(get(300007, port), 12);  // FG_LUT_IN_BITS
        EXPECT_EQ(get(300008, port), 12);  // FG_LUT_OUT_BITS
    }
    expectAccess(1, 7);
}

// Each case sets all four inputs, so nothing carries over from the case before. After the last
// set, the red shadow is checked and the other two colours must equal it, while process 1 keeps
// the identity throughout.
TEST_F(OrvalinLookupTableTest, TheCurveFollowsOffsetGainGammaAndInvert) {
    struct Point {
        std::uint32_t index;
        std::uint32_t value;
    };
    struct Case {
        const char* name;
        double offset, gain, gamma;
        std::int32_t invert;
        // Left as nullptr where the curve has no closed form; then only the listed points are
        // checked.
        std::uint32_t (*entry)(std::uint32_t);  // the whole table where it has a closed form
        std::vector<Point> points;
    };
    // Worked case "gain 2": index 2047 gives 2 × 2047 = 4094, while index 2048 would give 4096 and
    // saturates at 4095.
    const Case cases[] = {
        {"identity", 0.0, 1.0, 1.0, 0, [](std::uint32_t i) { return i; }, {}},
        {"gain 2", 0.0, 2.0, 1.0, 0, [](std::uint32_t i) { return i <= 2047 ? 2 * i : 4095u; },
         {{2047, 4094}, {2048, 4095}}},
        {"gamma 2", 0.0, 1.0, 2.0, 0, nullptr, {{0, 0}, {1024, 2048}, {4095, 4095}}},
        {"invert", 0.0, 1.0, 1.0, 1, [](std::uint32_t i) { return 4095 - i; }, {}},
        {"gain 0", 0.0, 0.0, 1.0, 0, [](std::uint32_t) { return 0u; }, {}},
        {"gain 0 inverted", 0.0, 0.0, 1.0, 1, [](std::uint32_t) { return 4095u; }, {}},
        {"offset -0.5", -0.5, 1.0, 1.0, 0, nullptr, {{0, 0}, {2047, 0}, {4095, 2048}}},
        // An infinite exponent and levels far beyond 32 bits saturate.
        {"gamma 0", 0.0, 1.0, 0.0, 0, nullptr, {{0, 0}, {4094, 0}, {4095, 4095}}},
        {"negative gamma", 0.0, 4096.0, -1000.0, 0, nullptr, {{0, 4095}, {1, 4095}}},
        {"largest gain", 1.0, 4096.0, 1000.0, 1, [](std::uint32_t) { return 0u; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each accepted set recomputes the tables and writes them (three writes, as the refusal
        // test counts). The table read after the fourth set therefore reflects all four values.
        ASSERT_EQ(setDouble(kOffset, c.offset), 0);
        ASSERT_EQ(setDouble(kGain, c.gain), 0);
        ASSERT_EQ(setDouble(kGamma, c.gamma), 0);
        ASSERT_EQ(set(kInvert, c.invert), 0);
        const Table red = shadow(kRed);
        if (c.entry != nullptr) {
            EXPECT_EQ(red, tableOf(c.entry));
        }
        for (const Point& point : c.points) {
            EXPECT_EQ(red[point.index], point.value) << point.index;
        }
        expectTables(0, red);
    }
    expectTables(1, kIdentity);
}

// Twin rule: process 1 writes its own three tables, red, green, blue, each
// whole, with DMA index 1.
TEST_F(OrvalinLookupTableTest, AProcessingSetWritesItsProcessTablesWholeInColourOrder) {
    // Changes only process 1's gain. The log must hold exactly three block writes with DMA index
    // 1, one per colour in red, green, blue order. Each text starts "[0+4096]=" followed by the
    // entries, here 0 2 4 6 for gain 2.
    ASSERT_EQ(setDouble(kGain, 2.0, 1), 0);
    const auto log = writes();
    ASSERT_EQ(log.size(), 3u);
    for (int colour = 0; colour < 3; ++colour) {
        SCOPED_TRACE(colour);
        EXPECT_EQ(log[colour].id, velk_sim_cq_id(kContent[1][colour]));
        EXPECT_EQ(log[colour].dmaIndex, 1u);
        EXPECT_EQ(log[colour].valueType, FG_VALUE_TYPE_FIELD_BLOCK);
        EXPECT_EQ(std::string(log[colour].text).rfind("[0+4096]=0 2 4 6 ", 0), 0u) << log[colour].text;
    }
    EXPECT_EQ(getDouble(kGain, 1), 2.0);
    // Process 0's gain keeps its start value of 1.0, and its tables stay the identity.
    EXPECT_EQ(getDouble(kGain, 0), 1.0);
    expectTables(0, kIdentity);
}

TEST_F(OrvalinLookupTableTest, ValuesOutsideTheirRangeOrEnumerationAreRefused) {
    // NaN has to be refused for each double parameter; a range check written only with comparisons
    // would let it through unnoticed.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::int32_t id;
        bool isDouble;
        double value;
        std::int32_t result;
    };
    const Case cases[] = {
        {kGain, true, 4096.0, 0},       {kGain, true, 4096.1, ErrOutOfRange},
        {kGain, true, 0.0, 0},          {kGain, true, -0.1, ErrOutOfRange},
        {kGain, true, nan, ErrOutOfRange},
        {kOffset, true, -1.0, 0},       {kOffset, true, 1.0, 0},
        {kOffset, true, 1.5, ErrOutOfRange},
        {kOffset, true, nan, ErrOutOfRange},
        {kGamma, true, -1000.0, 0},     {kGamma, true, 1000.0, 0},
        {kGamma, true, 1000.5, ErrOutOfRange},
        {kGamma, true, nan, ErrOutOfRange},
        {kInvert, false, 1, 0},         {kInvert, false, 0, 0},
        {kInvert, false, 2, ErrOutOfRange},
        {kLutType, false, 1, ErrOutOfRange},
        {kLutType, false, 2, ErrOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
        velk_sim_write_clear();
        if (c.isDouble) {
            // Reads before per case, because earlier accepted cases have already changed the
            // value; a refusal must leave exactly that value.
            const double before = getDouble(c.id);
            EXPECT_EQ(setDouble(c.id, c.value), c.result);
            const double after = getDouble(c.id);
            if (c.result == 0) {
                EXPECT_EQ(after, c.value);
            } else {
                EXPECT_EQ(after, before);
            }
        } else {
            const std::int32_t before = get(c.id);
            EXPECT_EQ(set(c.id, static_cast<std::int32_t>(c.value)), c.result);
            EXPECT_EQ(get(c.id), c.result == 0 ? static_cast<std::int32_t>(c.value) : before);
        }
        // An accepted value writes the three tables once; a refused one writes nothing. For the
        // LUT type, 1 and 2 are refused, while the tests use 0 and 3.
        EXPECT_EQ(velk_sim_write_count(), c.result == 0 ? 3u : 0u);
    }
}

// ---- LUT type and files ----------------------------------------------------------------

TEST_F(OrvalinLookupTableTest, WhileTheTypeIsCustomTheCurveIsOnlyStored) {
    ASSERT_EQ(set(kLutType, 0), 0);  // no file name: the tables stay
    expectAccess(7, 1);
    // While the custom type is set, the processing values are stored but nothing is written, and
    // the tables stay the identity.
    ASSERT_EQ(setDouble(kGamma, 2.0), 0);
    ASSERT_EQ(set(kInvert, 1), 0);
    EXPECT_EQ(getDouble(kGamma), 2.0);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    expectTables(0, kIdentity);

    // Back to the curve: it takes the values stored meanwhile.
    ASSERT_EQ(set(kLutType, 3), 0);
    // Switching back to the processing type computes the curve from the stored gamma 2 and invert
    // 1. Red[1024] = 4095 − 2048 = 2047 mirrors the "gamma 2" point, and red[4095] = 0.
    expectAccess(1, 7);
    const Table red = shadow(kRed);
    EXPECT_EQ(red[1024], 4095u - 2048u);
    EXPECT_EQ(red[4095], 0u);
    expectTables(0, red);
}

TEST_F(OrvalinLookupTableTest, AMissingCustomFileIsRefusedAndNothingChanges) {
    // The name of a file this test never creates.
    const std::string missing = scratchPath(".missing.lut");
    // Under the processing type the name is only kept.
    ASSERT_EQ(setText(kCustomFile, missing), 0);
    EXPECT_EQ(getText(kCustomFile), missing);
    // Switching to the custom type tries the kept name, fails with ErrFileNotFound, and leaves the
    // type at 3 and the node access unchanged.
    EXPECT_EQ(set(kLutType, 0), ErrFileNotFound);
    EXPECT_EQ(get(kLutType), 3);
    expectAccess(1, 7);

    // Under the custom type the file is loaded at once, and a missing one
    // leaves the previous name.
    ASSERT_EQ(setText(kCustomFile, ""), 0);
    // With an empty name the switch to the custom type loads nothing and succeeds.
    ASSERT_EQ(set(kLutType, 0), 0);
    // Under the custom type, setting a name loads the file at once. A missing file is refused, and
    // the name stays "".
    EXPECT_EQ(setText(kCustomFile, missing), ErrFileNotFound);
    EXPECT_EQ(getText(kCustomFile), "");
    EXPECT_EQ(velk_sim_write_count(), 0u);
    expectTables(0, kIdentity);
}

TEST_F(OrvalinLookupTableTest, ACustomFileFillsEachColourFromItsOwnSection) {
    const Table red = tableOf([](std::uint32_t i) { return (i * 7) % 4096; });
    const Table green = tableOf([](std::uint32_t i) { return 4095 - i; });
    const Table blue = tableOf([](std::uint32_t i) { return i / 2; });
    const std::string path = writeScratchFile(lutFile(red, green, blue), ".lut");
    // The type is set before the name, so the name's set loads the file immediately, on port 1
    // only.
    ASSERT_EQ(set(kLutType, 0, 1), 0);
    ASSERT_EQ(setText(kCustomFile, path, 1), 0);
    EXPECT_EQ(getText(kCustomFile, 1), path);
    expectTables(1, red, green, blue);
    expectTables(0, kIdentity);
    const auto log = writes();
    ASSERT_EQ(log.size(), 3u);
    for (int colour = 0; colour < 3; ++colour) {
        EXPECT_EQ(log[colour].id, velk_sim_cq_id(kContent[1][colour]));
        EXPECT_EQ(log[colour].dmaIndex, 1u);
    }

    // A shorter file replaces only its own entries.
    const std::string shortPath = writeScratchFile(lutFile(Table(10, 1), Table(10, 2), Table(10, 3)), ".short.lut");
    // A ten-entry file writes indices 0 to 9. Entries 10 to 4095 keep the first file's values.
    ASSERT_EQ(setText(kCustomFile, shortPath, 1), 0);
    Table shortRed = red, shortGreen = green, shortBlue = blue;
    std::fill_n(shortRed.begin(), 10, 1u);
    std::fill_n(shortGreen.begin(), 10, 2u);
    std::fill_n(shortBlue.begin(), 10, 3u);
    expectTables(1, shortRed, shortGreen, shortBlue);
}

// A file entry the table cannot hold refuses the whole file: no table, no
// design write, the previous name.
TEST_F(OrvalinLookupTableTest, AFileWithAnEntryBeyondTheTableIsRefusedWhole) {
    Table blue = kIdentity;
    // 4096 is one past the largest entry value. The whole file is refused, so the valid red and
    // green sections are not applied either.
    blue[4095] = 4096;
    const std::string path = writeScratchFile(lutFile(Table(kEntries, 5), Table(kEntries, 6), blue), ".lut");
    ASSERT_EQ(set(kLutType, 0), 0);
    EXPECT_EQ(setText(kCustomFile, path), ErrOutOfRange);
    EXPECT_EQ(getText(kCustomFile), "");
    EXPECT_EQ(velk_sim_write_count(), 0u);
    expectTables(0, kIdentity);
}

TEST_F(OrvalinLookupTableTest, SavedTablesLoadBackIntoTheOtherProcess) {
    // Sets gamma 2 on process 0, then green entry 5 to 17. The saved tables therefore have red
    // equal to blue, and green differs only at index 5.
    ASSERT_EQ(setDouble(kGamma, 2.0), 0);
    ASSERT_EQ(setEntry(kGreen, 17, 5), 0);
    const Table red = shadow(kRed);
    Table green = red;
    green[5] = 17;

    const std::string path = scratchPath(".saved.lut");
    ASSERT_EQ(setText(kSaveFile, path), 0);
    EXPECT_EQ(getText(kSaveFile), path);
    // The saved file begins with the header followed by CRLF, while lutFile writes plain LF; the
    // reader takes both.
    EXPECT_EQ(readFile(path).rfind("# Lut data file v1.1\r\n", 0), 0u);

    // Here the name is set first, under the processing type, where it is only kept. The switch to
    // the custom type on the next line loads it.
    ASSERT_EQ(setText(kCustomFile, path, 1), 0);
    ASSERT_EQ(set(kLutType, 0, 1), 0);
    expectTables(1, red, green, red);

    // A file that cannot be written fails and keeps the previous name.
    EXPECT_EQ(setText(kSaveFile, scratchPath(".no/such/dir.lut")), ErrFileIo);
    // A save that fails with ErrFileIo keeps the last good name.
    EXPECT_EQ(getText(kSaveFile), path);
}

// ---- entries and runs ----------------------------------------------------------------------

TEST_F(OrvalinLookupTableTest, EntriesAreCheckedKeptAndWritten) {
    // A value of 4096 and an index of 4096 are each refused before any design write.
    EXPECT_EQ(setEntry(kRed, 4096, 0), ErrOutOfRange);
    EXPECT_EQ(setEntry(kRed, 0, 4096), ErrOutOfRange);
    EXPECT_EQ(velk_sim_write_count(), 0u);

    ASSERT_EQ(setEntry(kBlue, 4095, 4095, 1), 0);
    ASSERT_EQ(setEntry(kRed, 9, 0), 0);
    const auto log = writes();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(kContent[1][2]));
    EXPECT_EQ(log[0].dmaIndex, 1u);
    EXPECT_EQ(log[0].valueType, FG_VALUE_TYPE_FIELD_ENTRY);
    // A single entry is written as a FIELD_ENTRY whose text is "[index]=value".
    EXPECT_STREQ(log[0].text, "[4095]=4095");
    EXPECT_EQ(log[1].id, velk_sim_cq_id(kContent[0][0]));
    EXPECT_EQ(log[1].dmaIndex, 0u);

    FieldAccessEntry entry{0, 0};
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kRed, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
    EXPECT_EQ(entry.value, 9u);
    entry = {0, 4096};
    // The getter answers an index past the table with ErrBadArgument, where the setter gives
    // ErrOutOfRange.
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kRed, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), ErrBadArgument);
    Table red = kIdentity;
    red[0] = 9;
    expectTables(0, red, kIdentity, kIdentity);

    // The next change of the curve overwrites what was set.
    ASSERT_EQ(setDouble(kGain, 1.0), 0);
    // Any accepted curve set recomputes whole tables and discards single entries, even when gain
    // is set to the 1.0 it already holds.
    expectTables(0, kIdentity);
}

TEST_F(OrvalinLookupTableTest, RunsAreCheckedAsAWholeBeforeAnythingChanges) {
    struct Case {
        const char* name;
        std::int32_t elementType;
        std::uint32_t first, count;
        std::uint32_t lastValue;
        std::int32_t result;
    };
    const Case cases[] = {
        {"past the end", 2, 4000, 97, 100, ErrOutOfRange},
        {"up to the end", 2, 4000, 96, 100, 0},
        {"signed elements", 1, 100, 8, 4095, 0},
        {"last value too large", 2, 0, 4, 4096, ErrOutOfRange},
        {"negative signed value", 1, 0, 4, 0xFFFFFFFFu, ErrOutOfRange},
        {"first index beyond", 2, 4096, 0, 0, ErrOutOfRange},
        {"count above the table", 2, 0, 4097, 0, ErrOutOfRange},
        {"empty run", 2, 4095, 0, 0, 0},
        {"64-bit elements", 5, 0, 4, 100, ErrBadArgument},
        {"entry records", 4098, 0, 4, 100, ErrBadArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Table before = shadow(kGreen);
        // values always has at least one element, so data() points at a buffer even for the empty
        // run. It holds 1000 + k with the last element replaced by lastValue; a count of 4 gives
        // 1000, 1001, 1002, lastValue, so only the final element decides a value refusal.
        std::vector<std::uint32_t> values(std::max(c.count, 1u));
        for (std::uint32_t k = 0; k < values.size(); ++k) values[k] = 1000 + k;
        if (c.count > 0) values.back() = c.lastValue;
        EXPECT_EQ(setBlock(kGreen, c.elementType, c.first, values, 0, c.count), c.result);
        Table expected = before;
        // Only an accepted run changes the expected table. "up to the end" covers 4000 + 96 = 4096
        // exactly, while "past the end" with 97 reaches one entry too far.
        if (c.result == 0) std::copy_n(values.begin(), c.count, expected.begin() + c.first);
        EXPECT_EQ(shadow(kGreen), expected);
        EXPECT_EQ(design(kContent[0][1]), expected);
    }

    // The getter copies 32-bit elements only, from within the table.
    Table out;
    // Indices 4000 to 4002 still hold 1000 to 1002 from the "up to the end" run; no later accepted
    // case touches them.
    EXPECT_EQ(getBlock(kGreen, FG_VALUE_TYPE_INT32, 4000, 3, out), 0);
    EXPECT_EQ(out, (Table{1000, 1001, 1002}));
    // The getter answers a 64-bit element type, a run past the end, and a first index of 4096
    // (even with count 0) with ErrBadArgument.
    EXPECT_EQ(getBlock(kGreen, FG_VALUE_TYPE_UINT64, 0, 3, out), ErrBadArgument);
    EXPECT_EQ(getBlock(kGreen, FG_VALUE_TYPE_UINT32, 4000, 97, out), ErrBadArgument);
    EXPECT_EQ(getBlock(kGreen, FG_VALUE_TYPE_UINT32, 4096, 0, out), ErrBadArgument);
}

// ---- failed design writes --------------------------------------------------------------------

// A setter whose table write fails gets its own value back; each table keeps
// in its shadow what the design holds: red took the new curve, green's write
// failed, blue was never written.
TEST_F(OrvalinLookupTableTest, AFailedTableWriteRestoresTheValueAndKeepsTablesInStepWithTheDesign) {
    const Table gain2 = tableOf([](std::uint32_t i) { return std::min(2 * i, 4095u); });

    // The gain set writes red first, so red takes the new curve, green's write fails, and blue is
    // never written. The gain itself returns to 1.0.
    failWriteOf(kContent[1][1]);
    EXPECT_EQ(setDouble(kGain, 2.0, 1), kLibraryCode);
    EXPECT_EQ(getDouble(kGain, 1), 1.0);
    expectTables(1, gain2, kIdentity, kIdentity);

    // The type goes back too, with the access of its nodes.
    ASSERT_EQ(set(kLutType, 0, 1), 0);
    // With red failing, switching back to the processing type fails at its first write. The type
    // stays 0, and the custom-file node keeps access 7.
    failWriteOf(kContent[1][0]);
    EXPECT_EQ(set(kLutType, 3, 1), kLibraryCode);
    EXPECT_EQ(get(kLutType, 1), 0);
    EXPECT_EQ(accessOf("FG_LUT_CUSTOM_FILE", 1), 7);

    // A custom file fails alike and keeps its previous name.
    const std::string path = writeScratchFile(lutFile(Table(kEntries, 1), Table(kEntries, 2), Table(kEntries, 3)), ".lut");
    // Blue fails last, so red and green take the file's 1 and 2, blue stays the identity, and the
    // name stays "".
    failWriteOf(kContent[1][2]);
    EXPECT_EQ(setText(kCustomFile, path, 1), kLibraryCode);
    EXPECT_EQ(getText(kCustomFile, 1), "");
    expectTables(1, Table(kEntries, 1), Table(kEntries, 2), kIdentity);

    // Entries and runs get their previous values back.
    failWriteOf(kContent[0][0]);
    // The failure is injected again before each call. Both the entry and the run return the
    // library code and leave process 0 at the identity.
    EXPECT_EQ(setEntry(kRed, 7, 3), kLibraryCode);
    failWriteOf(kContent[0][0]);
    EXPECT_EQ(setBlock(kRed, FG_VALUE_TYPE_UINT32, 10, {1, 2, 3}), kLibraryCode);
    expectTables(0, kIdentity);
}

// A configuration load stores the curve and then sets the type, which
// computes it; a failure there is not reported.
TEST_F(OrvalinLookupTableTest, ALoadAppliesTheStoredCurveAndIsSilentAboutFailures) {
    const std::string saved = scratchPath(".wqf");
    ASSERT_EQ(api.Fg_saveConfig(&cell, saved.c_str()), 0);
    std::string file = readFile(saved);
    const std::size_t portA = file.find("[Port A]");
    // Looks for gain only after the "[Port A]" heading, so the edit changes that port's gain in
    // the saved text.
    const std::size_t gain = file.find("FG_PROCESSING_GAIN=1;", portA);
    ASSERT_NE(gain, std::string::npos);
    file.replace(gain, std::strlen("FG_PROCESSING_GAIN=1;"), "FG_PROCESSING_GAIN=2;");
    const std::string changed = writeScratchFile(file, ".changed.wqf");

    // With red failing during the load, the load still returns 0 and leaves lastError at 0. The
    // gain is stored as 2.0 and the type stays 3, but the tables remain the identity.
    failWriteOf(kContent[0][0]);
    EXPECT_EQ(api.Fg_loadConfig(&cell, changed.c_str()), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(getDouble(kGain), 2.0);
    EXPECT_EQ(get(kLutType), 3);
    expectTables(0, kIdentity);

    // A second load without an injected failure computes the gain-2 tables for process 0 only.
    ASSERT_EQ(api.Fg_loadConfig(&cell, changed.c_str()), 0);
    expectTables(0, tableOf([](std::uint32_t i) { return std::min(2 * i, 4095u); }));
    expectTables(1, kIdentity);
}

}  // namespace
