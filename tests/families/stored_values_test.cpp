// What a configuration load only stores must not reach a computation: every
// registered applet's saved file, with one number (and then every number) of
// a port section replaced by NaN, an infinity, a value beyond 32 bits or -1,
// loaded into a fresh instance. The lookup tables (as the getters and the
// design hold them) keep what they hold, no double written to the design is
// infinite or no number, every getter answers the file's stored value or a
// finite one its setter accepts, and the next set of the value answers as it
// does on a fresh instance.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::withKey;
namespace sdk = velk::applets::sdk;

// What a file may hold instead of a number: NaN and the infinities, values
// beyond 32 bits (read as the largest and smallest 32-bit integers by an
// integer key) and -1, a geometry that wraps. An integer key reads NaN and
// the infinities alike, as 0.
const std::vector<std::string> kBadReals = {"nan", "inf", "-inf", "99999999999", "-99999999999", "-1"};
const std::vector<std::string> kBadIntegers = {"nan", "99999999999", "-99999999999", "-1"};

// One number of a port section, its form as its getter writes it, and how
// its getter and the set of its start value answer on a fresh instance.
struct NumberKey {
    std::string section;
    std::uint32_t port;
    std::string name;
    std::int32_t id;
    std::string text;       // the start file's value
    bool real = false;      // a double (its getter writes 8 bytes), else a 32-bit integer
    bool readable = false;  // its getter answers 0 on a fresh instance
    double start = 0.0;     // what the getter answers there
    std::int32_t startSet = 0;  // what setting that value answers there
};

class StoredValuesFamily : public velk::test::ExportAccess<AppletUnderTest> {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(0), 0);
        startFile_ = save();
        startTables_ = tables();
        collectKeys();
    }

    void reopen() {
        api.Fg_FreeGrabber(&cell);
        cell = nullptr;
        velk_sim_reset();
        ASSERT_EQ(open(0), 0);
    }

    // The value a getter answers, as a double, and the getter's code.
    std::int32_t read(const NumberKey& key, double& value) {
        std::int32_t code = 0;
        if (key.real) {
            double real = 0.0;
            code = api.Fg_getParameterWithType(&cell, key.id, &real, key.port, FG_VALUE_TYPE_DOUBLE);
            value = real;
        } else {
            std::int32_t number = 0;
            code = api.Fg_getParameterWithType(&cell, key.id, &number, key.port, FG_VALUE_TYPE_INT32);
            value = number;
        }
        return code;
    }
    std::int32_t write(const NumberKey& key, double value) {
        return key.real ? setDouble(key.id, value, key.port) : set(key.id, static_cast<std::int32_t>(value), key.port);
    }

    bool writable(const NumberKey& key) {
        const ParameterInfoNode* node = velk::test::findInfoNode(
            api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(key.port)), key.id);
        return node == nullptr || node->accessFlags == 7;
    }
    // Whether a fresh instance's setter takes the value as a load reads it:
    // then what follows the load is an ordinary state, not a stored fault.
    bool acceptedOnItsOwn(const NumberKey& key, const std::string& text) {
        reopen();
        return write(key, stored(key, text)) == 0;
    }

    // How a load reads the text for the key's form.
    static double stored(const NumberKey& key, const std::string& text) {
        if (key.real) return std::strtod(text.c_str(), nullptr);
        const long long wide = std::strtoll(text.c_str(), nullptr, 10);
        constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
        constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
        return static_cast<double>(wide < kMin ? kMin : wide > kMax ? kMax : wide);
    }
    static bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

    // Every number of every port section of the start file, with its form
    // found from how many bytes its getter writes.
    void collectKeys() {
        std::istringstream lines(startFile_);
        std::string section;
        std::uint32_t port = 0;
        bool inPort = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("[Port ", 0) == 0) {
                section = line;
                port = static_cast<std::uint32_t>(line[6] - 'A');
                inPort = true;
                continue;
            }
            const std::size_t equals = line.find('=');
            if (!inPort || equals == std::string::npos || line.size() <= equals + 1 || line[equals + 1] == '\'') {
                continue;
            }
            NumberKey key{section, port, line.substr(0, equals), 0,
                          line.substr(equals + 1, line.find(';', equals) - equals - 1)};
            key.id = api.Fg_getParameterIdByName(&cell, key.name.c_str());
            if (key.id <= 0) continue;
            unsigned char bytes[8];
            bool wide = false;
            for (const unsigned char fill : {std::uint8_t{0xA5}, std::uint8_t{0x5A}}) {
                std::memset(bytes, fill, sizeof bytes);
                key.readable = api.Fg_getParameterWithType(&cell, key.id, bytes, port, FG_VALUE_TYPE_INT32) == 0;
                wide = wide || bytes[4] != fill || bytes[5] != fill || bytes[6] != fill || bytes[7] != fill;
            }
            key.real = wide;
            if (key.readable) {
                EXPECT_EQ(read(key, key.start), 0) << key.name;
            }
            keys_.push_back(key);
        }
        ASSERT_FALSE(keys_.empty());
        for (NumberKey& key : keys_) {
            if (key.readable) key.startSet = write(key, key.start);
        }
        reopen();
    }

    // The lookup tables of every camera as the getters and the design hold them.
    std::vector<std::string> tables() {
        std::vector<std::string> out;
        if (applet().lookupTable == nullptr) return out;
        const velk::test::LookupTableTraits& lut = *applet().lookupTable;
        for (std::uint32_t port : ports()) {
            for (const velk::test::LutColour& colour : lut.colours) {
                std::vector<std::uint32_t> entries(lut.entries, 0xFFFFFFFFu);
                FieldAccessBlock block{};
                block.valueType = FG_VALUE_TYPE_UINT32;
                block.count = lut.entries;
                block.values = entries.data();
                EXPECT_EQ(api.Fg_getParameterWithType(&cell, colour.id, &block, port, FG_VALUE_TYPE_FIELD_BLOCK), 0);
                std::ostringstream text;
                for (std::uint32_t entry : entries) text << entry << ' ';
                std::string design(std::size_t{lut.entries} * 8, '\0');
                velk_sim_cq_get_text(cqOf(port, colour.contentRest).c_str(), design.data(), design.size());
                out.push_back(text.str() + "| " + design.c_str());
            }
        }
        return out;
    }

    // Loads `file` into a fresh instance and checks what the load left.
    // `file` holds `bad` for the keys named in `changed` (all when empty).
    // Answers whether the lookup tables kept what they held.
    bool loadAndCheck(const std::string& file, const std::string& bad, const std::vector<const NumberKey*>& changed) {
        reopen();
        velk_sim_write_clear();
        EXPECT_EQ(load(file), 0);
        const bool tablesKept = tables() == startTables_;
        for (const velk::test::Write& w : velk::test::writes(velk::test::kWritesWithReals)) {
            if (w.type == FG_VALUE_TYPE_DOUBLE && !std::isfinite(w.real)) {
                std::string name = std::to_string(w.id);
                for (const std::string& cq : velk::test::designParameterNames(designPath())) {
                    if (velk_sim_cq_id(cq.c_str()) == w.id) name = cq;
                }
                ADD_FAILURE() << name << " takes " << w.real;
            }
        }
        const auto inFile = [&](const NumberKey& key) {
            if (changed.empty()) return true;
            for (const NumberKey* other : changed) {
                if (other == &key) return true;
            }
            return false;
        };
        std::vector<std::pair<const NumberKey*, double>> toSet;
        for (const NumberKey& key : keys_) {
            if (!key.readable) continue;
            double value = 0.0;
            // A computation may refuse a stored mode it has no formula for;
            // it answers nothing then, and computes nothing from it.
            const std::int32_t code = read(key, value);
            if (code == ErrUnsupportedValue) continue;
            if (code != 0) {
                ADD_FAILURE() << key.section << " " << key.name << ": the getter answers " << code;
                continue;
            }
            const double fileValue = stored(key, inFile(key) ? bad : key.text);
            if (same(value, fileValue) || same(value, key.start)) continue;
            EXPECT_TRUE(std::isfinite(value)) << key.section << " " << key.name << " answers " << value;
            // An integer is offered back where the tree offers the parameter
            // for writing and its setter takes its start value. (A double is
            // a rate or time in effect, rounded to the design's ticks.)
            if (!key.real && key.startSet == 0 && writable(key)) toSet.emplace_back(&key, value);
        }
        for (const auto& [key, value] : toSet) {
            EXPECT_EQ(write(*key, value), 0) << key->section << " " << key->name << " answers " << value
                                             << ", which its setter refuses";
        }
        return tablesKept;
    }

    std::string startFile_;
    std::vector<std::string> startTables_;
    std::vector<NumberKey> keys_;
};

// One number at a time, of the first camera's section (a second camera's
// handlers are the same ones bound again; the file of every number at once
// covers its section): the tables keep what they hold, and the next set of
// its start value answers as on a fresh instance and brings the tables back
// to their start. Where the setter takes the file's value on its own (an
// offset of -1, a mode of 0) the load made an ordinary change, which may
// move the tables and refuse a start value the new state cannot carry.
TEST_P(StoredValuesFamily, OneInvalidNumberFromAFileReachesNoComputation) {
    for (const NumberKey& key : keys_) {
        if (key.port != 0) continue;
        for (const std::string& bad : key.real ? kBadReals : kBadIntegers) {
            SCOPED_TRACE(key.section + " " + key.name + "=" + bad);
            const bool tablesKept = loadAndCheck(withKey(startFile_, key.section, key.name, bad), bad, {&key});
            std::int32_t repaired = key.startSet;
            bool restored = true;
            if (key.readable) {
                repaired = write(key, key.start);
                restored = tables() == startTables_;
            }
            if ((!tablesKept || repaired != key.startSet || !restored) && !acceptedOnItsOwn(key, bad)) {
                EXPECT_TRUE(tablesKept) << "the lookup tables changed";
                EXPECT_EQ(repaired, key.startSet) << "the set after the load";
                EXPECT_TRUE(restored) << "the repaired value did not restore the tables";
            }
            if (HasFailure()) return;
        }
    }
}

// Every number of the file at once.
TEST_P(StoredValuesFamily, AFileOfInvalidNumbersReachesNoComputation) {
    for (const std::string& bad : kBadReals) {
        SCOPED_TRACE(bad);
        std::string file = startFile_;
        for (const NumberKey& key : keys_) file = withKey(file, key.section, key.name, bad);
        EXPECT_TRUE(loadAndCheck(file, bad, {})) << "the lookup tables changed";
        if (HasFailure()) return;
    }
}

// Two invalid inputs of the curve do not lock each other: each is repaired
// on its own, and the curve follows once both are valid.
TEST_P(StoredValuesFamily, TheCurveWaitsUntilEveryInputIsRepaired) {
    if (applet().lookupTable == nullptr) GTEST_SKIP() << "no lookup tables";
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 3), 0);
    ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, 2.0), 0);
    const std::vector<std::string> doubled = tables();
    ASSERT_FALSE(doubled == startTables_);

    reopen();
    std::string file = withKey(startFile_, "[Port A]", "FG_LUT_TYPE", "3");
    file = withKey(file, "[Port A]", "FG_PROCESSING_GAIN", "nan");
    file = withKey(file, "[Port A]", "FG_PROCESSING_GAMMA", "inf");
    ASSERT_EQ(load(file), 0);
    EXPECT_TRUE(tables() == startTables_);
    EXPECT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, 2.0), 0);
    EXPECT_EQ(getDouble(sdk::FG_PROCESSING_GAIN), 2.0);
    EXPECT_TRUE(tables() == startTables_) << "computed while the gamma is still infinite";
    EXPECT_EQ(setDouble(sdk::FG_PROCESSING_GAMMA, 1.0), 0);
    EXPECT_TRUE(tables() == doubled);
}

INSTANTIATE_TEST_SUITE_P(Applets, StoredValuesFamily, ::testing::ValuesIn(::velk::test::allApplets()),
                         ::velk::test::appletNameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StoredValuesFamily);

}  // namespace
