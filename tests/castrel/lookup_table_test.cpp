// Castrel's gray lookup table through the exports: the 12-to-16-bit curve
// and its whole-table writes, the enable switch and the LUT type with the
// parameter-info access they switch, gray LUT files, entries and runs, and
// what a failed design write leaves behind.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "castrel_fixture.h"
#include "design_log.h"

namespace {

using velk::test::CastrelFixture;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::writeScratchFile;
using Table = std::vector<std::uint32_t>;

// Drives the gray lookup table of both processes through the SDK exports and checks, after each
// step, that the getters' table (read back as one 4096-entry block) and the simulated design's
// LUTcontent text agree. Every test starts from open(0) with the write log cleared, so counts and
// logged writes come only from the test's own calls. Offset, gain, gamma and invert recompute the
// whole curve and write it as one block, the custom type loads gray LUT files, and entries and
// runs change single positions. failWriteOf makes the next design write of one CQ return
// kLibraryCode, so tests can check which stored values roll back.
constexpr std::int32_t kEnable = 12030;
constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kOffset = 300004;
constexpr std::int32_t kGain = 300002;
constexpr std::int32_t kGamma = 300003;
constexpr std::int32_t kInvert = 300005;
constexpr std::int32_t kCustomFile = 300000;
constexpr std::int32_t kSaveFile = 110021;
constexpr std::int32_t kValue = 300001;
// A 12-bit input gives 4096 entries, indices 0 to 4095; the tests treat 65535 as the largest value
// an entry may hold.
constexpr std::uint32_t kEntries = 4096;
// The code the injected failure returns, so a test can tell a design-write failure apart from the
// applet's own error codes.
constexpr std::int32_t kLibraryCode = -77;

// Indexed by port; only ports 0 and 1 exist here.
const char* const kContent[2] = {"Device1_Process0_LookupTable_LookupTable_LUTcontent",
                                 "Device1_Process1_LookupTable_LookupTable_LUTcontent"};
const char* const kEnableCq[2] = {"Device1_Process0_LookupTable_EnableLUT_Value",
                                  "Device1_Process1_LookupTable_EnableLUT_Value"};

// Builds a full 4096-entry table by calling entry once for each index.
template <typename Entry>
Table tableOf(Entry entry) {
    Table table(kEntries);
    for (std::uint32_t i = 0; i < kEntries; ++i) table[i] = entry(i);
    return table;
}

// The straight 12-to-16-bit curve: offset 0, gain 1, gamma 1, no invert.
const Table kIdentity =
    tableOf([](std::uint32_t i) { return static_cast<std::uint32_t>(i / 4095.0 * 65535.0 + 0.5); });

// nrOfElements follows values.size(), so a short table gives a short file that names only its
// first entries (256 in one test).
std::string grayLutFile(const Table& values) {
    std::ostringstream text;
    text << "# Lut data file v1.1\n\n[gray]\n\nid=3;\nnrOfElements=" << values.size() << ";\nformat=0;\nnumber=0;\n";
    for (std::size_t i = 0; i < values.size(); ++i) text << i << "," << values[i] << ";\n";
    return text.str();
}

class CastrelLookupTableTest : public velk::test::ExportAccess<CastrelFixture> {
protected:
    // Clearing the log after open keeps open's own design writes out of every test's counts.
    void SetUp() override {
        CastrelFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }

    // The entry travels as a FieldAccessEntry of value and index, set on kValue with the
    // field-entry type.
    std::int32_t setEntry(std::uint32_t value, std::uint32_t index, std::uint32_t port = 0) {
        const FieldAccessEntry entry{value, index};
        return api.Fg_setParameterWithType(&cell, kValue, &entry, port, FG_VALUE_TYPE_FIELD_ENTRY);
    }
    // The vector is taken by value so that block.values points into storage that lives until the
    // call returns; elementType describes the elements, while the call type stays FIELD_BLOCK.
    std::int32_t setBlock(std::int32_t elementType, std::uint32_t first, std::vector<std::uint32_t> values,
                          std::uint32_t port = 0) {
        FieldAccessBlock block{};
        block.valueType = elementType;
        block.firstIndex = first;
        block.count = static_cast<std::uint32_t>(values.size());
        block.values = values.data();
        return api.Fg_setParameterWithType(&cell, kValue, &block, port, FG_VALUE_TYPE_FIELD_BLOCK);
    }
    std::int32_t getBlock(std::int32_t elementType, std::uint32_t first, std::uint32_t count, Table& out,
                          std::uint32_t port = 0) {
        // Prefilling with 0xFFFFFFFF lets a test see any entry the getter did not write, since no
        // valid entry can hold that value.
        out.assign(count, 0xFFFFFFFFu);
        FieldAccessBlock block{};
        block.valueType = elementType;
        block.firstIndex = first;
        block.count = count;
        block.values = out.data();
        return api.Fg_getParameterWithType(&cell, kValue, &block, port, FG_VALUE_TYPE_FIELD_BLOCK);
    }

    // The getters' view of the table: all 4096 entries as one UINT32 block.
    Table shadow(std::uint32_t port = 0) {
        Table table;
        EXPECT_EQ(getBlock(FG_VALUE_TYPE_UINT32, 0, kEntries, table, port), 0);
        return table;
    }
    static Table design(std::uint32_t port) {
        // The buffer is far larger than 4096 short decimal numbers need; c_str() then stops at the
        // first NUL, so the unused zero bytes are never parsed.
        std::string text(65536 * 8, '\0');
        EXPECT_GE(velk_sim_cq_get_text(kContent[port], text.data(), text.size()), 0);
        std::istringstream stream(text.c_str());
        Table table;
        // Reading stops at the first token that is not an unsigned number; resize pads a short
        // table with zeros or cuts a long one to 4096, so the comparison always covers the whole
        // table.
        for (std::uint32_t value = 0; stream >> value;) table.push_back(value);
        table.resize(kEntries, 0);
        return table;
    }
    // The getters and the design's table agree on what the process holds.
    void expectTable(std::uint32_t port, const Table& expected) {
        // Names the CQ in any failure, since the same checks run for both ports.
        SCOPED_TRACE(kContent[port]);
        EXPECT_EQ(shadow(port), expected);
        EXPECT_EQ(design(port), expected);
    }

    // What the design's switch holds.
    static std::int64_t designSwitch(std::uint32_t port) {
        std::int64_t value = -1;
        EXPECT_EQ(velk_sim_cq_get_int(kEnableCq[port], &value), 0);
        return value;
    }
    static std::vector<VelkSimWrite> writes() { return velk::test::rawWrites(); }
    static void failWriteOf(const char* name) {
        // Tests call this again before every write meant to fail, as in the failed-table-write
        // test, where each failing set gets its own call.
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(name), 0, 1, kLibraryCode);
    }

    // Returns -1 on a missing node, which no expected access word matches, so a missing node fails
    // every comparison as well as adding its own failure.
    std::int32_t accessOf(const char* name, std::uint32_t port) {
        const ParameterInfoNode* node = velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, port), name);
        if (node != nullptr) return node->accessFlags;
        ADD_FAILURE() << "no node " << name;
        return -1;
    }
    // The tests expect 1 where a value is read-only and 7 where it is writable; the four
    // processing values always share one word.
    void expectAccess(std::int32_t customFile, std::int32_t processing, std::uint32_t port = 0) {
        EXPECT_EQ(accessOf("FG_LUT_CUSTOM_FILE", port), customFile);
        for (const char* name : {"FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_OFFSET",
                                 "FG_PROCESSING_INVERT"}) {
            EXPECT_EQ(accessOf(name, port), processing) << name;
        }
    }
};

// ---- start-up and the processing curve ------------------------------------------

// The defaults switch the table out of the path, so the processing values
// start read-only.
TEST_F(CastrelLookupTableTest, StartUpComputesTheStraightCurveWithTheTableSwitchedOff) {
    // Both processes start alike, so each check runs for port 0 and port 1.
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        expectTable(port, kIdentity);
        EXPECT_EQ(get(kLutType, port), 3);
        EXPECT_EQ(get(kEnable, port), 0);
        EXPECT_EQ(designSwitch(port), 0);
        EXPECT_EQ(get(300006, port), 0);   // FG_LUT_IMPLEMENTATION_TYPE: full LUT
        EXPECT_EQ(get(300007, port), 12);  // FG_LUT_IN_BITS
        EXPECT_EQ(get(300008, port), 16);  // FG_LUT_OUT_BITS
        expectAccess(1, 1, port);
    }
}

TEST_F(CastrelLookupTableTest, TheCurveMapsTwelveBitsOntoSixteen) {
    struct Point {
        std::uint32_t index;
        std::uint32_t value;
    };
    struct Case {
        const char* name;
        double offset, gain, gamma;
        std::int32_t invert;
        std::vector<Point> points;
    };
    // Worked example, offset -0.5 at index 2048: 2048/4095 - 0.5 = 0.000122, times 65535 is 8.0,
    // so 8; at 4095, 0.5 * 65535 + 0.5 = 32768.
    const Case cases[] = {
        {"straight", 0.0, 1.0, 1.0, 0, {{0, 0}, {1, 16}, {2048, 32776}, {4095, 65535}}},
        {"inverted", 0.0, 1.0, 1.0, 1, {{0, 65535}, {2048, 32759}, {4095, 0}}},
        {"gamma 2", 0.0, 1.0, 2.0, 0, {{1024, 32772}, {2048, 46346}}},
        {"gain 2", 0.0, 2.0, 1.0, 0, {{2047, 65519}, {2048, 65535}, {4095, 65535}}},
        {"offset -0.5", -0.5, 1.0, 1.0, 0, {{0, 0}, {2047, 0}, {2048, 8}, {4095, 32768}}},
        // An infinite exponent and levels far beyond 32 bits saturate
        // instead of converting out of range.
        {"gamma 0", 0.0, 1.0, 0.0, 0, {{0, 0}, {4094, 0}, {4095, 65535}}},
        {"negative gamma", 0.0, 4096.0, -1000.0, 0, {{0, 65535}, {1, 65535}}},
        {"largest gain inverted", 1.0, 4096.0, 1000.0, 1, {{0, 0}, {4095, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(setDouble(kOffset, c.offset), 0);
        ASSERT_EQ(setDouble(kGain, c.gain), 0);
        ASSERT_EQ(setDouble(kGamma, c.gamma), 0);
        ASSERT_EQ(set(kInvert, c.invert), 0);
        // Each set recomputes the table, so reading it after all four sets shows the curve for the
        // whole case.
        const Table table = shadow();
        for (const Point& point : c.points) EXPECT_EQ(table[point.index], point.value) << point.index;
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](std::uint32_t v) { return v <= 65535; }));
        expectTable(0, table);
    }
    // Only port 0 was changed, so process 1 must still hold the straight curve.
    expectTable(1, kIdentity);
}

// Twin rule: process 1 writes its own table, whole, in one block with DMA
// index 1, and nothing else.
TEST_F(CastrelLookupTableTest, AProcessingSetWritesTheWholeTableOfItsProcessOnce) {
    // Gain 2 doubles each step: entry 1 is 1/4095 * 2 * 65535 = 32.0, hence 32, and entry 2 is 64,
    // which the logged prefix shows.
    ASSERT_EQ(setDouble(kGain, 2.0, 1), 0);
    const auto log = writes();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(kContent[1]));
    EXPECT_EQ(log[0].dmaIndex, 1u);
    EXPECT_EQ(log[0].valueType, FG_VALUE_TYPE_FIELD_BLOCK);
    // rfind with position 0 matches only at the start, so this checks the prefix of the logged
    // text.
    EXPECT_EQ(std::string(log[0].text).rfind("[0+4096]=0 32 64 ", 0), 0u) << log[0].text;
    EXPECT_EQ(getDouble(kGain, 1), 2.0);
    EXPECT_EQ(getDouble(kGain, 0), 1.0);
}

TEST_F(CastrelLookupTableTest, ValuesOutsideTheirRangeOrListAreRefusedAndWriteNothing) {
    const double nan = std::nan("");
    // NaN fails every range comparison and must still be refused rather than stored.
    for (auto [id, value] : {std::pair{kGain, 4096.5}, {kGain, -0.1}, {kOffset, 1.5}, {kGamma, -1000.5},
                             {kGamma, nan}}) {
        SCOPED_TRACE(id);
        const double before = getDouble(id);
        EXPECT_EQ(setDouble(id, value), ErrOutOfRange);
        EXPECT_EQ(getDouble(id), before);
    }
    // Only 0 (custom) and 3 (processing) are used as LUT types in these tests; 1 is refused.
    for (auto [id, value] : {std::pair{kInvert, 2}, {kEnable, 2}, {kEnable, -1}, {kLutType, 1}}) {
        SCOPED_TRACE(id);
        const std::int32_t before = get(id);
        EXPECT_EQ(set(id, value), ErrOutOfRange);
        EXPECT_EQ(get(id), before);
    }
    // No refused set reached the design.
    EXPECT_EQ(velk_sim_write_count(), 0u);
}

// ---- enable, type and the access they give ---------------------------------------

TEST_F(CastrelLookupTableTest, TheProcessingValuesAreWritableOnlyWhileEnabledUnderTheProcessingType) {
    // Enabling process 1 changes only port 1's access words; port 0 stays read-only.
    ASSERT_EQ(set(kEnable, 1, 1), 0);
    expectAccess(1, 7, 1);
    expectAccess(1, 1, 0);
    const auto log = writes();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(kEnableCq[1]));
    EXPECT_EQ(log[0].dmaIndex, 1u);
    EXPECT_EQ(log[0].valueType, FG_VALUE_TYPE_UINT32);
    EXPECT_EQ(designSwitch(1), 1);
    EXPECT_EQ(get(kEnable, 1), 1);

    // Custom type: only the file name is writable, whatever the switch.
    ASSERT_EQ(set(kLutType, 0, 1), 0);
    expectAccess(7, 1, 1);
    ASSERT_EQ(set(kEnable, 1, 1), 0);
    expectAccess(7, 1, 1);
    ASSERT_EQ(set(kLutType, 3, 1), 0);
    expectAccess(1, 7, 1);

    ASSERT_EQ(set(kEnable, 0, 1), 0);
    expectAccess(1, 1, 1);
    EXPECT_EQ(designSwitch(1), 0);
}

// The access words follow the stored switch before the design write, so a
// failed write gives back the switch but leaves the access.
TEST_F(CastrelLookupTableTest, AFailedEnableWriteRestoresTheSwitchOnly) {
    // Only the enable CQ of port 0 fails; the switch rolls back while the access stays as if it
    // were enabled.
    failWriteOf(kEnableCq[0]);
    EXPECT_EQ(set(kEnable, 1), kLibraryCode);
    EXPECT_EQ(get(kEnable), 0);
    expectAccess(1, 7);
    EXPECT_EQ(designSwitch(0), 0);
}

TEST_F(CastrelLookupTableTest, UnderTheCustomTypeTheCurveIsOnlyStored) {
    ASSERT_EQ(set(kLutType, 0), 0);  // no file name: the table stays
    ASSERT_EQ(setDouble(kGain, 3.0), 0);
    EXPECT_EQ(getDouble(kGain), 3.0);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    expectTable(0, kIdentity);

    ASSERT_EQ(set(kLutType, 3), 0);
    EXPECT_EQ(shadow()[1365], 65535u);  // 1365 / 4095 * 3 = 1
    // Switching back to the processing type recomputes with the stored gain 3 and writes it, so
    // the design matches the new table.
    expectTable(0, shadow());
}

// ---- gray LUT files ---------------------------------------------------------------

TEST_F(CastrelLookupTableTest, AShortGrayFileReplacesItsEntriesAndTheWholeTableIsWritten) {
    Table values(256);
    for (std::uint32_t i = 0; i < values.size(); ++i) values[i] = 65535 - i;
    const std::string path = writeScratchFile(grayLutFile(values), ".lut");
    ASSERT_EQ(setText(kCustomFile, path, 1), 0);  // processing type: only kept
    EXPECT_EQ(velk_sim_write_count(), 0u);
    // The file kept under the processing type is loaded only when the custom type is chosen.
    ASSERT_EQ(set(kLutType, 0, 1), 0);

    Table expected = kIdentity;
    // The file names only 256 entries; the rest keep their straight-curve values.
    std::copy(values.begin(), values.end(), expected.begin());
    expectTable(1, expected);
    expectTable(0, kIdentity);
    const auto log = writes();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(kContent[1]));
    EXPECT_EQ(log[0].dmaIndex, 1u);
    // The prefix shows the file's first two entries, 65535 and 65534, at the start of a
    // whole-table write.
    EXPECT_EQ(std::string(log[0].text).rfind("[0+4096]=65535 65534 ", 0), 0u);
}

TEST_F(CastrelLookupTableTest, AGrayFileThatIsMissingOrBeyondSixteenBitsIsRefusedAndNothingChanges) {
    const std::string missing = scratchPath(".missing.lut");
    // Under the processing type the name is only kept, so a missing file is accepted here and
    // fails only when the type switch tries to load it.
    ASSERT_EQ(setText(kCustomFile, missing), 0);
    EXPECT_EQ(set(kLutType, 0), ErrFileNotFound);
    EXPECT_EQ(get(kLutType), 3);
    expectAccess(1, 1);

    ASSERT_EQ(setText(kCustomFile, ""), 0);
    ASSERT_EQ(set(kLutType, 0), 0);
    // Under the custom type the file is loaded as soon as its name is set, so the missing file is
    // refused at once and the name stays empty.
    EXPECT_EQ(setText(kCustomFile, missing), ErrFileNotFound);
    EXPECT_EQ(getText(kCustomFile), "");

    // An entry the design cannot hold refuses the whole file.
    Table values(kEntries, 5);
    // 65536 is one beyond 16 bits; one bad entry refuses the whole file.
    values[4095] = 65536;
    EXPECT_EQ(setText(kCustomFile, writeScratchFile(grayLutFile(values), ".lut")), ErrOutOfRange);
    EXPECT_EQ(getText(kCustomFile), "");
    EXPECT_EQ(velk_sim_write_count(), 0u);
    expectTable(0, kIdentity);
}

TEST_F(CastrelLookupTableTest, ASavedGrayFileLoadsBackIntoTheOtherProcess) {
    ASSERT_EQ(setDouble(kGamma, 2.0), 0);
    // A set entry makes the saved table differ from any computed curve, so the reload proves the
    // entries themselves travel.
    ASSERT_EQ(setEntry(17, 5), 0);
    const Table saved = shadow();

    const std::string path = scratchPath(".saved.lut");
    ASSERT_EQ(setText(kSaveFile, path), 0);
    EXPECT_EQ(getText(kSaveFile), path);
    const std::string text = readFile(path);
    EXPECT_NE(text.find("[gray]"), std::string::npos);
    EXPECT_NE(text.find("id=3;"), std::string::npos);
    EXPECT_NE(text.find("nrOfElements=4096;"), std::string::npos);
    // A gray table is saved alone, with no colour sections.
    EXPECT_EQ(text.find("[red]"), std::string::npos);

    ASSERT_EQ(set(kLutType, 0, 1), 0);
    ASSERT_EQ(setText(kCustomFile, path, 1), 0);
    expectTable(1, saved);

    // An unwritable path fails with ErrFileIo and keeps the last saved name.
    EXPECT_EQ(setText(kSaveFile, scratchPath(".no/such/dir.lut")), ErrFileIo);
    EXPECT_EQ(getText(kSaveFile), path);
}

// ---- entries and runs ------------------------------------------------------------------

TEST_F(CastrelLookupTableTest, EntriesUpToSixteenBitsAreKeptAndWritten) {
    // 65536 is one beyond 16 bits and 4096 one beyond the last index.
    EXPECT_EQ(setEntry(65536, 0), ErrOutOfRange);
    EXPECT_EQ(setEntry(0, 4096), ErrOutOfRange);
    EXPECT_EQ(velk_sim_write_count(), 0u);

    ASSERT_EQ(setEntry(65535, 4095, 1), 0);
    ASSERT_EQ(setEntry(9, 0), 0);
    const auto log = writes();
    // Each entry set is its own logged write, carrying its process's content CQ and DMA index.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(kContent[1]));
    EXPECT_EQ(log[0].dmaIndex, 1u);
    EXPECT_EQ(log[0].valueType, FG_VALUE_TYPE_FIELD_ENTRY);
    EXPECT_STREQ(log[0].text, "[4095]=65535");
    EXPECT_EQ(log[1].id, velk_sim_cq_id(kContent[0]));
    EXPECT_EQ(log[1].dmaIndex, 0u);

    FieldAccessEntry entry{0, 0};
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kValue, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
    EXPECT_EQ(entry.value, 9u);
    entry = {0, 4096};
    // Reading beyond the table is ErrBadArgument, while setting there is ErrOutOfRange.
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kValue, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), ErrBadArgument);
    Table expected = kIdentity;
    expected[0] = 9;
    expectTable(0, expected);

    // A recomputation overwrites what was set.
    ASSERT_EQ(setDouble(kGain, 1.0), 0);
    expectTable(0, kIdentity);
}

TEST_F(CastrelLookupTableTest, RunsAreCheckedAsAWholeBeforeAnythingChanges) {
    struct Case {
        const char* name;
        std::int32_t elementType;
        std::uint32_t first, count;
        std::uint32_t lastValue;
        std::int32_t result;
    };
    // 4000 + 96 = 4096 reaches exactly the end, while 97 entries run one past it.
    const Case cases[] = {
        {"up to the end", 2, 4000, 96, 65535, 0},
        {"past the end", 2, 4000, 97, 100, ErrOutOfRange},
        {"last value beyond 16 bits", 2, 0, 4, 70000, ErrOutOfRange},
        {"signed elements", 1, 100, 8, 300, 0},
        {"64-bit elements", 3, 0, 4, 100, ErrBadArgument},
        // Entry records would reach the design but not the stored table.
        {"entry records", 4098, 0, 4, 100, ErrBadArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Table before = shadow();
        std::vector<std::uint32_t> values(c.count);
        for (std::uint32_t k = 0; k < c.count; ++k) values[k] = 1000 + k;
        // Only the last value varies, so a bad value at the end shows that the whole run is
        // checked before any entry changes.
        values.back() = c.lastValue;
        EXPECT_EQ(setBlock(c.elementType, c.first, values), c.result);
        Table expected = before;
        // Refused runs must leave both the getters' table and the design's untouched.
        if (c.result == 0) std::copy(values.begin(), values.end(), expected.begin() + c.first);
        expectTable(0, expected);
    }

    Table out;
    // The "up to the end" case left 1000, 1001, 1002 at 4000; the later cases touched only lower
    // indices.
    EXPECT_EQ(getBlock(FG_VALUE_TYPE_INT32, 4000, 3, out), 0);
    EXPECT_EQ(out, (Table{1000, 1001, 1002}));
    // The table has no 64-bit view; a run beyond it is refused.
    EXPECT_EQ(getBlock(FG_VALUE_TYPE_UINT64, 0, 3, out), ErrBadArgument);
    EXPECT_EQ(getBlock(FG_VALUE_TYPE_UINT32, 4000, 97, out), ErrBadArgument);
}

// ---- failed table writes -------------------------------------------------------------------

TEST_F(CastrelLookupTableTest, AFailedTableWriteRestoresTheValueAndKeepsTheTableInStepWithTheDesign) {
    failWriteOf(kContent[1]);
    EXPECT_EQ(setDouble(kGain, 2.0, 1), kLibraryCode);
    EXPECT_EQ(getDouble(kGain, 1), 1.0);
    expectTable(1, kIdentity);

    // With no file name the switch to the custom type writes nothing, so no failure is injected
    // for it.
    ASSERT_EQ(set(kLutType, 0, 1), 0);
    const std::string path = writeScratchFile(grayLutFile(Table(kEntries, 1)), ".lut");
    failWriteOf(kContent[1]);
    // The load's failed write leaves the file name empty and the table as it was.
    EXPECT_EQ(setText(kCustomFile, path, 1), kLibraryCode);
    EXPECT_EQ(getText(kCustomFile, 1), "");
    failWriteOf(kContent[1]);
    // Leaving the custom type recomputes and writes the curve; when that write fails the type
    // stays 0 and the access words stay custom.
    EXPECT_EQ(set(kLutType, 3, 1), kLibraryCode);
    EXPECT_EQ(get(kLutType, 1), 0);
    expectAccess(7, 1, 1);
    expectTable(1, kIdentity);

    // Failed entry and run writes leave port 0's table as the straight curve.
    failWriteOf(kContent[0]);
    EXPECT_EQ(setEntry(7, 3), kLibraryCode);
    failWriteOf(kContent[0]);
    EXPECT_EQ(setBlock(FG_VALUE_TYPE_UINT32, 10, {1, 2, 3}), kLibraryCode);
    expectTable(0, kIdentity);
}

}  // namespace
