// The lookup tables and their processing curve through the exports: the
// curve over the table's input and output bits and what it writes, the LUT
// type and the table switch with the parameter-info access they give, custom
// and saved LUT files, single entries and runs of entries, and what a failed
// design write leaves in the shadows and the design.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::LookupTableTraits;
using velk::test::LutColour;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::writeScratchFile;
namespace sdk = velk::applets::sdk;
using Table = std::vector<std::uint32_t>;

constexpr std::int32_t kLibraryCode = -77;

class LookupTableFamily : public velk::test::ExportAccess<AppletUnderTest> {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }

    static const LookupTableTraits& lut() { return *applet().lookupTable; }
    static const std::vector<LutColour>& colours() { return lut().colours; }
    static std::uint32_t entries() { return lut().entries; }
    static std::uint32_t outMax() { return (1u << lut().outBits) - 1; }
    static std::uint32_t inMax() { return (1u << lut().inBits) - 1; }
    static std::int32_t processingAccess() { return lut().startsEnabled ? 7 : 1; }

    // The output level of a curve point x in [0, 1], rounded.
    static std::uint32_t level(double x) {
        return static_cast<std::uint32_t>(std::floor(std::clamp(x, 0.0, 1.0) * outMax() + 0.5));
    }
    static Table tableOf(const std::function<std::uint32_t(std::uint32_t)>& entry) {
        Table table(entries());
        for (std::uint32_t i = 0; i < entries(); ++i) table[i] = entry(i);
        return table;
    }
    static Table straight() {
        return tableOf([](std::uint32_t i) { return level(static_cast<double>(i) / inMax()); });
    }

    // A LUT file of one table per colour: one "nrOfElements" for every
    // section, as the reader takes the first section's keys for all.
    static std::string lutFile(const std::vector<Table>& tables) {
        std::ostringstream text;
        text << "# Lut data file v1.1\n\n";
        for (std::size_t c = 0; c < colours().size(); ++c) {
            if (c > 0) text << "\n\n";
            text << colours()[c].section << "\n\nid=" << colours()[c].fileId << ";\nnrOfElements=" << tables[c].size()
                 << ";\nformat=0;\nnumber=0;\n";
            for (std::size_t i = 0; i < tables[c].size(); ++i) text << i << "," << tables[c][i] << ";\n";
        }
        return text.str();
    }
    // A table per colour, each a different one.
    static std::vector<Table> distinctTables(std::uint32_t size) {
        std::vector<Table> tables;
        for (std::uint32_t c = 0; c < colours().size(); ++c) {
            Table table(size);
            for (std::uint32_t i = 0; i < size; ++i) table[i] = (i * (7 + 2 * c) + c) % (outMax() + 1);
            tables.push_back(table);
        }
        return tables;
    }

    static std::string content(std::uint32_t port, std::size_t colour) {
        return cqOf(port, colours()[colour].contentRest);
    }

    std::int32_t setEntry(std::size_t colour, std::uint32_t value, std::uint32_t index, std::uint32_t port = 0) {
        const FieldAccessEntry entry{value, index};
        return api.Fg_setParameterWithType(&cell, colours()[colour].id, &entry, port, FG_VALUE_TYPE_FIELD_ENTRY);
    }
    std::int32_t setBlock(std::size_t colour, std::int32_t elementType, std::uint32_t first,
                          std::vector<std::uint32_t> values, std::uint32_t port = 0, std::uint32_t count = ~0u) {
        FieldAccessBlock block{};
        block.valueType = elementType;
        block.firstIndex = first;
        block.count = count == ~0u ? static_cast<std::uint32_t>(values.size()) : count;
        block.values = values.data();
        return api.Fg_setParameterWithType(&cell, colours()[colour].id, &block, port, FG_VALUE_TYPE_FIELD_BLOCK);
    }
    std::int32_t getBlock(std::size_t colour, std::int32_t elementType, std::uint32_t first, std::uint32_t count,
                          Table& out, std::uint32_t port = 0) {
        out.assign(count, 0xFFFFFFFFu);
        FieldAccessBlock block{};
        block.valueType = elementType;
        block.firstIndex = first;
        block.count = count;
        block.values = out.data();
        return api.Fg_getParameterWithType(&cell, colours()[colour].id, &block, port, FG_VALUE_TYPE_FIELD_BLOCK);
    }

    // What the getters answer for a whole table.
    Table shadow(std::size_t colour, std::uint32_t port = 0) {
        Table table;
        EXPECT_EQ(getBlock(colour, FG_VALUE_TYPE_UINT32, 0, entries(), table, port), 0);
        return table;
    }
    // What the design's table holds (entries never written read 0).
    static Table design(const std::string& name) {
        std::string text(std::size_t{65536} * 8, '\0');
        EXPECT_GE(velk_sim_cq_get_text(name.c_str(), text.data(), text.size()), 0) << name;
        std::istringstream stream(text.c_str());
        Table table;
        for (std::uint32_t value = 0; stream >> value;) table.push_back(value);
        table.resize(entries(), 0);
        return table;
    }
    // Each table of the process in its shadow and in the design.
    void expectTables(std::uint32_t port, const std::vector<Table>& expected) {
        for (std::size_t c = 0; c < colours().size(); ++c) {
            SCOPED_TRACE(content(port, c));
            EXPECT_EQ(shadow(c, port), expected[c]);
            EXPECT_EQ(design(content(port, c)), expected[c]);
        }
    }
    void expectTables(std::uint32_t port, const Table& all) {
        expectTables(port, std::vector<Table>(colours().size(), all));
    }

    static std::vector<VelkSimWrite> writes() { return velk::test::rawWrites(); }
    static void failWriteOf(const std::string& name) {
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(name.c_str()), 0, 1, kLibraryCode);
    }

    std::int32_t accessOf(const char* name, std::uint32_t port = 0) {
        const ParameterInfoNode* node =
            velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port)), name);
        if (node != nullptr) return node->accessFlags;
        ADD_FAILURE() << "no node " << name;
        return -1;
    }
    void expectAccess(std::int32_t customFile, std::int32_t processing, std::uint32_t port = 0) {
        EXPECT_EQ(accessOf("FG_LUT_CUSTOM_FILE", port), customFile);
        for (const char* name : {"FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_OFFSET",
                                 "FG_PROCESSING_INVERT"}) {
            EXPECT_EQ(accessOf(name, port), processing) << name;
        }
    }
    static std::int64_t designSwitch(std::uint32_t port) { return velk::test::design(cqOf(port, lut().enableRest)); }
};

// ---- start-up and the processing curve ------------------------------------------

TEST_P(LookupTableFamily, StartUpGivesEveryTableTheStraightCurve) {
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        expectTables(port, straight());
        EXPECT_EQ(get(sdk::FG_LUT_TYPE, port), 3);
        EXPECT_EQ(get(sdk::FG_LUT_IMPLEMENTATION_TYPE, port), 0);  // full LUT
        EXPECT_EQ(get(sdk::FG_LUT_IN_BITS, port), static_cast<std::int32_t>(lut().inBits));
        EXPECT_EQ(get(sdk::FG_LUT_OUT_BITS, port), static_cast<std::int32_t>(lut().outBits));
        if (lut().enableRest != nullptr) {
            EXPECT_EQ(get(sdk::FG_LUT_ENABLE, port), lut().startsEnabled ? 1 : 0);
            EXPECT_EQ(designSwitch(port), lut().startsEnabled ? 1 : 0);
        }
        expectAccess(1, processingAccess(), port);
    }
}

// The curve runs from the input bits onto the output bits; an infinite
// exponent and levels far beyond 32 bits saturate instead of converting out
// of range. Only the port's own tables change.
TEST_P(LookupTableFamily, TheCurveFollowsOffsetGainGammaAndInvert) {
    const double top = inMax();
    const std::uint32_t half = entries() / 2;
    const std::uint32_t quarter = entries() / 4;
    const double largestGain = entries();
    struct Point {
        std::uint32_t index;
        double x;  // the level as a fraction of the output's maximum
    };
    struct Case {
        const char* name;
        double offset, gain, gamma;
        std::int32_t invert;
        std::function<double(std::uint32_t)> whole;  // the whole table where it has a closed form
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"straight", 0.0, 1.0, 1.0, 0, [&](std::uint32_t i) { return i / top; }, {{0, 0.0}, {inMax(), 1.0}}},
        {"gain 2", 0.0, 2.0, 1.0, 0, [&](std::uint32_t i) { return 2 * i / top; },
         {{half - 1, 2 * (half - 1) / top}, {half, 1.0}}},
        {"gamma 2", 0.0, 1.0, 2.0, 0, nullptr,
         {{0, 0.0}, {quarter, std::sqrt(quarter / top)}, {half, std::sqrt(half / top)}, {inMax(), 1.0}}},
        {"invert", 0.0, 1.0, 1.0, 1, [&](std::uint32_t i) { return 1.0 - i / top; }, {{0, 1.0}, {inMax(), 0.0}}},
        {"gain 0", 0.0, 0.0, 1.0, 0, [](std::uint32_t) { return 0.0; }, {}},
        {"gain 0 inverted", 0.0, 0.0, 1.0, 1, [](std::uint32_t) { return 1.0; }, {}},
        {"offset -0.5", -0.5, 1.0, 1.0, 0, nullptr, {{0, 0.0}, {half - 1, 0.0}, {inMax(), 0.5}}},
        {"gamma 0", 0.0, 1.0, 0.0, 0, nullptr, {{0, 0.0}, {inMax() - 1, 0.0}, {inMax(), 1.0}}},
        {"negative gamma", 0.0, largestGain, -1000.0, 0, nullptr, {{0, 1.0}, {1, 1.0}}},
        {"largest gain inverted", 1.0, largestGain, 1000.0, 1, [](std::uint32_t) { return 0.0; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(setDouble(sdk::FG_PROCESSING_OFFSET, c.offset), 0);
        ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, c.gain), 0);
        ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAMMA, c.gamma), 0);
        ASSERT_EQ(set(sdk::FG_PROCESSING_INVERT, c.invert), 0);
        const Table table = shadow(0);
        if (c.whole) {
            EXPECT_EQ(table, tableOf([&](std::uint32_t i) { return level(c.whole(i)); }));
        }
        for (const Point& point : c.points) {
            EXPECT_EQ(table[point.index], level(point.x)) << point.index;
        }
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](std::uint32_t v) { return v <= outMax(); }));
        expectTables(0, table);
    }
    for (std::uint32_t port : ports()) {
        if (port > 0) expectTables(port, straight());
    }
}

// A process writes its own tables, each whole, in colour order, with its
// own DMA index, and nothing else.
TEST_P(LookupTableFamily, AProcessingSetWritesItsProcessTablesWholeInColourOrder) {
    const std::uint32_t port = lastPort();
    ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, 2.0, port), 0);
    const auto log = writes();
    ASSERT_EQ(log.size(), colours().size());
    const std::string start = "[0+" + std::to_string(entries()) + "]=0 " + std::to_string(level(2 / double(inMax()))) +
                              " " + std::to_string(level(4 / double(inMax()))) + " ";
    for (std::size_t c = 0; c < colours().size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(log[c].id, velk_sim_cq_id(content(port, c).c_str()));
        EXPECT_EQ(log[c].dmaIndex, port);
        EXPECT_EQ(log[c].valueType, FG_VALUE_TYPE_FIELD_BLOCK);
        EXPECT_EQ(std::string(log[c].text).rfind(start, 0), 0u) << log[c].text;
    }
    EXPECT_EQ(getDouble(sdk::FG_PROCESSING_GAIN, port), 2.0);
    for (std::uint32_t other : ports()) {
        if (other == port) continue;
        EXPECT_EQ(getDouble(sdk::FG_PROCESSING_GAIN, other), 1.0);
        expectTables(other, straight());
    }
}

TEST_P(LookupTableFamily, ValuesOutsideTheirRangeOrListAreRefusedAndWriteNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::int32_t id;
        bool isDouble;
        double value;
        std::int32_t result;
    };
    // The gain reaches as far as the table has entries.
    const double largestGain = entries();
    std::vector<Case> cases = {
        {sdk::FG_PROCESSING_GAIN, true, largestGain, 0},
        {sdk::FG_PROCESSING_GAIN, true, largestGain + 0.1, ErrOutOfRange},
        {sdk::FG_PROCESSING_GAIN, true, 0.0, 0},        {sdk::FG_PROCESSING_GAIN, true, -0.1, ErrOutOfRange},
        {sdk::FG_PROCESSING_GAIN, true, nan, ErrOutOfRange},
        {sdk::FG_PROCESSING_OFFSET, true, -1.0, 0},     {sdk::FG_PROCESSING_OFFSET, true, 1.0, 0},
        {sdk::FG_PROCESSING_OFFSET, true, 1.5, ErrOutOfRange},
        {sdk::FG_PROCESSING_OFFSET, true, nan, ErrOutOfRange},
        {sdk::FG_PROCESSING_GAMMA, true, -1000.0, 0},   {sdk::FG_PROCESSING_GAMMA, true, 1000.0, 0},
        {sdk::FG_PROCESSING_GAMMA, true, 1000.5, ErrOutOfRange},
        {sdk::FG_PROCESSING_GAMMA, true, -1000.5, ErrOutOfRange},
        {sdk::FG_PROCESSING_GAMMA, true, nan, ErrOutOfRange},
        {sdk::FG_PROCESSING_INVERT, false, 1, 0},       {sdk::FG_PROCESSING_INVERT, false, 0, 0},
        {sdk::FG_PROCESSING_INVERT, false, 2, ErrOutOfRange},
        {sdk::FG_LUT_TYPE, false, 1, ErrOutOfRange},    {sdk::FG_LUT_TYPE, false, 2, ErrOutOfRange},
    };
    if (lut().enableRest != nullptr) {
        cases.push_back({sdk::FG_LUT_ENABLE, false, 2, ErrOutOfRange});
        cases.push_back({sdk::FG_LUT_ENABLE, false, -1, ErrOutOfRange});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
        velk_sim_write_clear();
        if (c.isDouble) {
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
        EXPECT_EQ(velk_sim_write_count(), c.result == 0 ? colours().size() : 0u);
    }
}

// ---- LUT type, switch and files ----------------------------------------------------------

// Under the custom type the curve is only stored; back under the processing
// type it takes the values stored meanwhile.
TEST_P(LookupTableFamily, WhileTheTypeIsCustomTheCurveIsOnlyStored) {
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0), 0);  // no file name: the tables stay
    expectAccess(7, 1);
    ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, 3.0), 0);
    ASSERT_EQ(set(sdk::FG_PROCESSING_INVERT, 1), 0);
    EXPECT_EQ(getDouble(sdk::FG_PROCESSING_GAIN), 3.0);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    expectTables(0, straight());

    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 3), 0);
    expectAccess(1, processingAccess());
    const Table table = shadow(0);
    EXPECT_EQ(table[0], outMax());
    EXPECT_EQ(table[inMax() / 3], 0u);  // a third of the input times 3 is the whole output
    EXPECT_EQ(table[inMax()], 0u);
    expectTables(0, table);
}

// The processing values are writable only while the table is switched in
// under the processing type; the switch is a design parameter of its
// process. Under the custom type only the file name is writable, whatever
// the switch.
TEST_P(LookupTableFamily, TheProcessingValuesAreWritableOnlyWhileEnabledUnderTheProcessingType) {
    if (lut().enableRest == nullptr) GTEST_SKIP() << "the table has no switch";
    const std::uint32_t port = lastPort();
    ASSERT_EQ(set(sdk::FG_LUT_ENABLE, 1, port), 0);
    expectAccess(1, 7, port);
    for (std::uint32_t other : ports()) {
        if (other != port) expectAccess(1, processingAccess(), other);
    }
    const auto log = writes();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(cqOf(port, lut().enableRest).c_str()));
    EXPECT_EQ(log[0].dmaIndex, port);
    EXPECT_EQ(log[0].valueType, FG_VALUE_TYPE_UINT32);
    EXPECT_EQ(designSwitch(port), 1);
    EXPECT_EQ(get(sdk::FG_LUT_ENABLE, port), 1);

    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0, port), 0);
    expectAccess(7, 1, port);
    ASSERT_EQ(set(sdk::FG_LUT_ENABLE, 1, port), 0);
    expectAccess(7, 1, port);
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 3, port), 0);
    expectAccess(1, 7, port);

    ASSERT_EQ(set(sdk::FG_LUT_ENABLE, 0, port), 0);
    expectAccess(1, 1, port);
    EXPECT_EQ(designSwitch(port), 0);
}

// The access words follow the switch once the design has taken it, so a
// failed write leaves the switch and the access as they were.
TEST_P(LookupTableFamily, AFailedEnableWriteLeavesTheSwitchAndTheAccess) {
    if (lut().enableRest == nullptr) GTEST_SKIP() << "the table has no switch";
    const std::int32_t before = get(sdk::FG_LUT_ENABLE);
    failWriteOf(cqOf(0, lut().enableRest));
    EXPECT_EQ(set(sdk::FG_LUT_ENABLE, 1 - before), kLibraryCode);
    EXPECT_EQ(get(sdk::FG_LUT_ENABLE), before);
    expectAccess(1, before == 0 ? 1 : 7);
    EXPECT_EQ(designSwitch(0), before);
}

TEST_P(LookupTableFamily, AMissingCustomFileIsRefusedAndNothingChanges) {
    const std::string missing = scratchPath(".missing.lut");
    // Under the processing type the name is only kept.
    ASSERT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, missing), 0);
    EXPECT_EQ(getText(sdk::FG_LUT_CUSTOM_FILE), missing);
    EXPECT_EQ(set(sdk::FG_LUT_TYPE, 0), ErrFileNotFound);
    EXPECT_EQ(get(sdk::FG_LUT_TYPE), 3);
    expectAccess(1, processingAccess());

    // Under the custom type the file is loaded at once, and a missing one
    // leaves the previous name.
    ASSERT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, ""), 0);
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0), 0);
    EXPECT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, missing), ErrFileNotFound);
    EXPECT_EQ(getText(sdk::FG_LUT_CUSTOM_FILE), "");
    EXPECT_EQ(velk_sim_write_count(), 0u);
    expectTables(0, straight());
}

// A custom file fills each table from its own section, whole, written by
// its process alone; a shorter file replaces only its own entries.
TEST_P(LookupTableFamily, ACustomFileFillsEachTableFromItsOwnSection) {
    const std::uint32_t port = lastPort();
    const std::vector<Table> tables = distinctTables(entries());
    const std::string path = writeScratchFile(lutFile(tables), ".lut");
    ASSERT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, path, port), 0);  // processing type: only kept
    EXPECT_EQ(velk_sim_write_count(), 0u);
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0, port), 0);
    EXPECT_EQ(getText(sdk::FG_LUT_CUSTOM_FILE, port), path);
    expectTables(port, tables);
    for (std::uint32_t other : ports()) {
        if (other != port) expectTables(other, straight());
    }
    const auto log = writes();
    ASSERT_EQ(log.size(), colours().size());
    for (std::size_t c = 0; c < colours().size(); ++c) {
        EXPECT_EQ(log[c].id, velk_sim_cq_id(content(port, c).c_str()));
        EXPECT_EQ(log[c].dmaIndex, port);
    }

    std::vector<Table> shortTables;
    std::vector<Table> expected = tables;
    for (std::uint32_t c = 0; c < colours().size(); ++c) {
        shortTables.push_back(Table(10, c + 1));
        std::fill_n(expected[c].begin(), 10, c + 1);
    }
    ASSERT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, writeScratchFile(lutFile(shortTables), ".short.lut"), port), 0);
    expectTables(port, expected);
}

// A custom file loads as its lines say however an editor saved it: with
// lone CRs as line ends, or CR LF after a UTF-8 byte-order mark.
TEST_P(LookupTableFamily, ACustomFileLoadsAsItsLinesSayHoweverAnEditorSavedIt) {
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0), 0);
    const struct {
        const char* name;
        const char* lineEnd;
        const char* start;
    } cases[] = {{"lone CRs", "\r", ""}, {"a byte-order mark", "\r\n", "\xEF\xBB\xBF"}};
    for (std::uint32_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        std::vector<Table> tables = distinctTables(entries());
        for (Table& table : tables) {
            for (std::uint32_t& value : table) value = (value + k + 1) % (outMax() + 1);
        }
        std::string text = cases[k].start;
        for (const char c : lutFile(tables)) text += c == '\n' ? std::string(cases[k].lineEnd) : std::string(1, c);
        EXPECT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, writeScratchFile(text, ".lut")), 0);
        expectTables(0, tables);
    }
}

// A file entry the table cannot hold refuses the whole file: no table, no
// design write, the previous name.
TEST_P(LookupTableFamily, AFileWithAnEntryBeyondTheOutputIsRefusedWhole) {
    std::vector<Table> tables = distinctTables(entries());
    tables.back()[entries() - 1] = outMax() + 1;
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0), 0);
    EXPECT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, writeScratchFile(lutFile(tables), ".lut")), ErrOutOfRange);
    EXPECT_EQ(getText(sdk::FG_LUT_CUSTOM_FILE), "");
    EXPECT_EQ(velk_sim_write_count(), 0u);
    expectTables(0, straight());
}

// A saved LUT file names each table's section and loads back, into another
// process too; a file that cannot be written fails and keeps the previous name.
TEST_P(LookupTableFamily, SavedTablesLoadBack) {
    ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAMMA, 2.0), 0);
    ASSERT_EQ(setEntry(colours().size() - 1, 17, 5), 0);
    std::vector<Table> saved;
    for (std::size_t c = 0; c < colours().size(); ++c) saved.push_back(shadow(c));

    const std::string path = scratchPath(".saved.lut");
    ASSERT_EQ(setText(sdk::FG_LUT_SAVE_FILE, path), 0);
    EXPECT_EQ(getText(sdk::FG_LUT_SAVE_FILE), path);
    const std::string text = readFile(path);
    EXPECT_EQ(text.rfind("# Lut data file v1.1\r\n", 0), 0u);
    for (const LutColour& colour : colours()) {
        EXPECT_NE(text.find(colour.section), std::string::npos) << colour.section;
        EXPECT_NE(text.find("id=" + std::to_string(colour.fileId) + ";"), std::string::npos) << colour.section;
    }
    EXPECT_NE(text.find("nrOfElements=" + std::to_string(entries()) + ";"), std::string::npos);

    const std::uint32_t port = lastPort();
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0, port), 0);
    ASSERT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, path, port), 0);
    expectTables(port, saved);

    EXPECT_EQ(setText(sdk::FG_LUT_SAVE_FILE, scratchPath(".no/such/dir.lut")), ErrFileIo);
    EXPECT_EQ(getText(sdk::FG_LUT_SAVE_FILE), path);
}

// ---- entries and runs ----------------------------------------------------------------------

TEST_P(LookupTableFamily, EntriesAreCheckedKeptAndWritten) {
    const std::size_t last = colours().size() - 1;
    EXPECT_EQ(setEntry(0, outMax() + 1, 0), ErrOutOfRange);
    EXPECT_EQ(setEntry(0, 0, entries()), ErrOutOfRange);
    EXPECT_EQ(velk_sim_write_count(), 0u);

    ASSERT_EQ(setEntry(last, outMax(), entries() - 1, lastPort()), 0);
    ASSERT_EQ(setEntry(0, 9, 0), 0);
    const auto log = writes();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, velk_sim_cq_id(content(lastPort(), last).c_str()));
    EXPECT_EQ(log[0].dmaIndex, lastPort());
    EXPECT_EQ(log[0].valueType, FG_VALUE_TYPE_FIELD_ENTRY);
    EXPECT_EQ(std::string(log[0].text), "[" + std::to_string(entries() - 1) + "]=" + std::to_string(outMax()));
    EXPECT_EQ(log[1].id, velk_sim_cq_id(content(0, 0).c_str()));
    EXPECT_EQ(log[1].dmaIndex, 0u);

    FieldAccessEntry entry{0, 0};
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, colours()[0].id, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
    EXPECT_EQ(entry.value, 9u);
    entry = {0, entries()};
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, colours()[0].id, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY),
              ErrBadArgument);
    std::vector<Table> expected(colours().size(), straight());
    expected[0][0] = 9;
    expectTables(0, expected);

    // The next change of the curve overwrites what was set.
    ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, 1.0), 0);
    expectTables(0, straight());
}

TEST_P(LookupTableFamily, RunsAreCheckedAsAWholeBeforeAnythingChanges) {
    const std::size_t colour = colours().size() - 1;
    const std::uint32_t n = entries();
    // The k-th value of a run: within the output, so that only the case's
    // last value or its place can make the run fail.
    const auto runValue = [](std::uint32_t k) { return (1000 + k) % (outMax() + 1); };
    struct Case {
        const char* name;
        std::int32_t elementType;
        std::uint32_t first, count;
        std::uint32_t lastValue;
        std::int32_t result;
    };
    const Case cases[] = {
        {"past the end", 2, n - 96, 97, 100, ErrOutOfRange},
        {"up to the end", 2, n - 96, 96, outMax(), 0},
        {"signed elements", 1, 100, 8, outMax() / 2, 0},
        {"last value beyond the output", 2, 0, 4, outMax() + 1, ErrOutOfRange},
        {"negative signed value", 1, 0, 4, 0xFFFFFFFFu, ErrOutOfRange},
        {"first index beyond", 2, n, 0, 0, ErrOutOfRange},
        {"count above the table", 2, 0, n + 1, 0, ErrOutOfRange},
        {"empty run", 2, n - 1, 0, 0, 0},
        {"64-bit elements", 3, 0, 4, 100, ErrBadArgument},
        {"64-bit unsigned elements", 5, 0, 4, 100, ErrBadArgument},
        // Entry records would reach the design but not the stored table.
        {"entry records", 4098, 0, 4, 100, ErrBadArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Table before = shadow(colour);
        std::vector<std::uint32_t> values(std::max(c.count, 1u));
        for (std::uint32_t k = 0; k < values.size(); ++k) values[k] = runValue(k);
        if (c.count > 0) values.back() = c.lastValue;
        EXPECT_EQ(setBlock(colour, c.elementType, c.first, values, 0, c.count), c.result);
        Table expected = before;
        if (c.result == 0) std::copy_n(values.begin(), c.count, expected.begin() + c.first);
        EXPECT_EQ(shadow(colour), expected);
        EXPECT_EQ(design(content(0, colour)), expected);
    }

    // The getter copies 32-bit elements only, from within the table.
    Table out;
    EXPECT_EQ(getBlock(colour, FG_VALUE_TYPE_INT32, n - 96, 3, out), 0);
    EXPECT_EQ(out, (Table{runValue(0), runValue(1), runValue(2)}));
    EXPECT_EQ(getBlock(colour, FG_VALUE_TYPE_UINT64, 0, 3, out), ErrBadArgument);
    EXPECT_EQ(getBlock(colour, FG_VALUE_TYPE_UINT32, n - 96, 97, out), ErrBadArgument);
    EXPECT_EQ(getBlock(colour, FG_VALUE_TYPE_UINT32, n, 0, out), ErrBadArgument);
}

// ---- failed design writes --------------------------------------------------------------------

// A setter whose table write fails gets its own value back; each table keeps
// in its shadow what the design holds: the tables before the failed one took
// the new curve, the failed one and those after it stay. The type, a custom
// file, entries and runs go back alike.
TEST_P(LookupTableFamily, AFailedTableWriteRestoresTheValueAndKeepsTablesInStepWithTheDesign) {
    const std::uint32_t port = lastPort();
    const std::size_t failing = colours().size() > 1 ? 1 : 0;
    const Table gain2 = tableOf([](std::uint32_t i) { return level(2.0 * i / inMax()); });

    failWriteOf(content(port, failing));
    EXPECT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, 2.0, port), kLibraryCode);
    EXPECT_EQ(getDouble(sdk::FG_PROCESSING_GAIN, port), 1.0);
    std::vector<Table> expected(colours().size(), straight());
    for (std::size_t c = 0; c < failing; ++c) expected[c] = gain2;
    expectTables(port, expected);

    // The type goes back too, with the access of its nodes.
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0, port), 0);
    failWriteOf(content(port, 0));
    EXPECT_EQ(set(sdk::FG_LUT_TYPE, 3, port), kLibraryCode);
    EXPECT_EQ(get(sdk::FG_LUT_TYPE, port), 0);
    expectAccess(7, 1, port);

    // A custom file fails alike and keeps its previous name.
    const std::vector<Table> file = distinctTables(entries());
    failWriteOf(content(port, colours().size() - 1));
    EXPECT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, writeScratchFile(lutFile(file), ".lut"), port), kLibraryCode);
    EXPECT_EQ(getText(sdk::FG_LUT_CUSTOM_FILE, port), "");
    for (std::size_t c = 0; c + 1 < colours().size(); ++c) expected[c] = file[c];
    expectTables(port, expected);

    // Entries and runs get their previous values back (on a one-port applet
    // the tables the file left).
    failWriteOf(content(0, 0));
    EXPECT_EQ(setEntry(0, 7, 3), kLibraryCode);
    failWriteOf(content(0, 0));
    EXPECT_EQ(setBlock(0, FG_VALUE_TYPE_UINT32, 10, {1, 2, 3}), kLibraryCode);
    expectTables(0, port == 0 ? expected : std::vector<Table>(colours().size(), straight()));
}

// A configuration load stores the curve and then sets the type, which
// computes it; a failure there is not reported.
TEST_P(LookupTableFamily, ALoadAppliesTheStoredCurveAndIsSilentAboutFailures) {
    const std::string changed = velk::test::withKey(save(), "[Port A]", "FG_PROCESSING_GAIN", "2");

    failWriteOf(content(0, 0));
    EXPECT_EQ(load(changed), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(getDouble(sdk::FG_PROCESSING_GAIN), 2.0);
    EXPECT_EQ(get(sdk::FG_LUT_TYPE), 3);
    expectTables(0, straight());

    ASSERT_EQ(load(changed), 0);
    expectTables(0, tableOf([](std::uint32_t i) { return level(2.0 * i / inMax()); }));
    for (std::uint32_t port : ports()) {
        if (port > 0) expectTables(port, straight());
    }
}

VELK_FAMILY_SUITE(LookupTableFamily, lookupTable);

}  // namespace
