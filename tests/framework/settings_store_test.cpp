/*
 * Tests of SettingsStore: it loads sectioned key files written as scratch files, and its set, get
 * and listKeys share the "section::key" form. The string helpers trimCopy, toUpperCopy and iequals
 * and isSwitchOn are tested too. The second constructor flag switches case sensitivity. load's
 * second flag decides whether entries already held stay, and its third whether a later duplicate
 * replaces an earlier one. entriesOf and valueOf read the store back, so each test compares a
 * whole map or a single value.
 */
#include "settings_store.h"

#include <gtest/gtest.h>

#include <locale>
#include <map>
#include <set>
#include <string>

#include "temp_files.h"
#include "wrapper.h"

namespace {

using velk::templates::platform::iequals;
using velk::templates::platform::SettingsStore;
using velk::templates::platform::toUpperCopy;
using velk::templates::platform::trimCopy;
using velk::test::writeScratchFile;

// Every entry the store holds, found through listKeys and get.
std::map<std::string, std::string> entriesOf(SettingsStore& store, const std::set<std::string>& sections) {
    // Only the sections the caller names are read, so entries stored elsewhere are not seen here;
    // several tests also check size() for that reason.
    std::map<std::string, std::string> entries;
    for (const std::string& section : sections) {
        for (const std::string& key : store.listKeys(section)) {
            // No found pointer is passed, since listKeys has just named the key.
            entries[section + "::" + key] = store.get(section + "::" + key, nullptr);
        }
    }
    return entries;
}

std::string valueOf(SettingsStore& store, const std::string& key) {
    bool found = false;
    // "<missing>" tells an absent key apart from one stored with an empty value, such as S::B in
    // the CR LF test.
    const std::string& value = store.get(key, &found);
    return found ? value : "<missing>";
}

// The key before any section is dropped, and X's value is trimmed and cut at '#', so the load
// keeps only Orvalin::X = yes.
const char kOrvalinFile[] =
    "Early = before any section\n"
    "[Orvalin]\n"
    "X = yes # comment\n";

TEST(SettingsStoreLoad, KeysBeforeTheFirstSectionAreIgnoredAndCommentsCut) {
    // Case sensitive, so the lower-case lookup at the end finds nothing.
    SettingsStore store(true, true);
    ASSERT_TRUE(store.load(writeScratchFile(kOrvalinFile), true, true));
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(entriesOf(store, {"Orvalin"}), (std::map<std::string, std::string>{{"Orvalin::X", "yes"}}));
    EXPECT_EQ(valueOf(store, "orvalin::x"), "<missing>");
}

TEST(SettingsStoreLoad, WithoutCaseSensitivityKeysAreUpperCase) {
    // Case insensitive: "orvalin::x" still finds the entry, which the check after setCaseSensitive
    // shows is stored upper-cased in both halves.
    SettingsStore store(true, false);
    ASSERT_TRUE(store.load(writeScratchFile(kOrvalinFile), true, true));
    EXPECT_EQ(valueOf(store, "orvalin::x"), "yes");
    // Looked at as it is stored.
    store.setCaseSensitive(true);
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(entriesOf(store, {"ORVALIN"}), (std::map<std::string, std::string>{{"ORVALIN::X", "yes"}}));
}

TEST(SettingsStoreLoad, CrLfLinesLoadLikeLfLines) {
    SettingsStore lf(true, true);
    SettingsStore crlf(true, true);
    // Covers a key without a value, a comment line, two sections and a trailing comment after a
    // value that has inner blanks.
    const std::string content = "[S]\nA = 1\nB=\n# note\n[T]\nC = three words # c\n";
    std::string withCr;
    // Puts a '\r' before every '\n', so each line ends in CR LF.
    for (char c : content) {
        if (c == '\n') withCr += '\r';
        withCr += c;
    }
    ASSERT_TRUE(lf.load(writeScratchFile(content, ".lf"), true, true));
    ASSERT_TRUE(crlf.load(writeScratchFile(withCr, ".crlf"), true, true));
    // The stores must agree, and the next check pins what they agree on, so a '\r' kept in any
    // value or key would fail here.
    EXPECT_EQ(entriesOf(crlf, {"S", "T"}), entriesOf(lf, {"S", "T"}));
    EXPECT_EQ(entriesOf(lf, {"S", "T"}),
              (std::map<std::string, std::string>{{"S::A", "1"}, {"S::B", ""}, {"T::C", "three words"}}));
    EXPECT_EQ(crlf.size(), 3u);
}

TEST(SettingsStoreLoad, SectionAndKeyLineShapes) {
    SettingsStore store(true, true);
    ASSERT_TRUE(store.load(writeScratchFile("[S]\n"
                                            "K=\n"
                                            "=v\n"
                                            "[lonely\n"
                                            "[]\n"
                                            "[\n"
                                            "After = brackets\n"
                                            "no equals sign\n"
                                            "[   ]\n"
                                            "Closed = 1\n"
                                            "[T]\n"
                                            "Open = 2\n"),
                           true, true));
    // "[lonely", "[]" and "[" leave S current, so After lands in S, and the line without '=' is
    // dropped. Closed is stored nowhere (size 4, and the empty section lists nothing), so a
    // bracket pair of blanks only ends the current section, as the file start does.
    EXPECT_EQ(entriesOf(store, {"S", "T", ""}), (std::map<std::string, std::string>{{"S::K", ""},
                                                                                      {"S::", "v"},
                                                                                      {"S::After", "brackets"},
                                                                                      {"T::Open", "2"}}));
    EXPECT_EQ(store.size(), 4u);
}

// A longer line that opens a bracket without closing it is a key line; any
// line of two characters or less that begins with a bracket is skipped.
TEST(SettingsStoreLoad, AnOpenBracketLineWithEqualsIsAKeyLine) {
    SettingsStore store(true, true);
    ASSERT_TRUE(store.load(writeScratchFile("[S]\n[x=1\n[=\n[y\n"), true, true));
    // The key keeps its bracket, "[x".
    EXPECT_EQ(entriesOf(store, {"S"}), (std::map<std::string, std::string>{{"S::[x", "1"}}));
}

TEST(SettingsStoreLoad, OverwriteDecidesWhichDuplicateWins) {
    // One file holds K twice, and three stores load it with different flags.
    const std::string path = writeScratchFile("[S]\nK = first\nK = second\n");

    SettingsStore overwriting(true, true);
    ASSERT_TRUE(overwriting.load(path, true, true));
    EXPECT_EQ(valueOf(overwriting, "S::K"), "second");

    SettingsStore keeping(true, true);
    // With overwrite false, the first value read wins within a single file too.
    ASSERT_TRUE(keeping.load(path, true, false));
    EXPECT_EQ(valueOf(keeping, "S::K"), "first");

    SettingsStore preset(true, true);
    ASSERT_TRUE(preset.set("S::K", "preset"));
    // An entry set before the load also beats the file's value when overwrite is false.
    ASSERT_TRUE(preset.load(path, true, false));
    EXPECT_EQ(valueOf(preset, "S::K"), "preset");
}

TEST(SettingsStoreLoad, KeepDecidesWhetherOldEntriesStay) {
    const std::string path = writeScratchFile("[S]\nNew = 1\n");
    // A path in a directory that does not exist, so the load below fails.
    const std::string missing = velk::test::scratchPath(".missing/none.ini");

    SettingsStore store(true, true);
    ASSERT_TRUE(store.set("S::Old", "0"));
    // A failed load leaves the old entries, even with keep false.
    EXPECT_FALSE(store.load(missing, false, true));
    EXPECT_EQ(valueOf(store, "S::Old"), "0");

    ASSERT_TRUE(store.load(path, true, true));
    // With keep true the file merges in, so Old and New are both held.
    EXPECT_EQ(store.size(), 2u);

    ASSERT_TRUE(store.load(path, false, true));
    // With keep false, Old is gone before the file's entries are added.
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(valueOf(store, "S::Old"), "<missing>");
    EXPECT_EQ(valueOf(store, "S::New"), "1");
}

// ---- set, get and listKeys ------------------------------------------------

TEST(SettingsStoreKeys, WithSectionsAKeyNeedsBothHalves) {
    SettingsStore store(true, true);
    // An empty key, a key without a separator, and keys with an empty section or an empty name are
    // each refused and store nothing.
    for (const char* key : {"", "ab", "::b", "a::"}) EXPECT_FALSE(store.set(key, "v")) << '"' << key << '"';
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(store.set("a::b", "v"));
    EXPECT_EQ(valueOf(store, "a::b"), "v");
}

TEST(SettingsStoreKeys, ListKeysNamesTheKeysOfExactlyOneSection) {
    SettingsStore store(true, true);
    ASSERT_TRUE(store.set("Orvalin::X", "1"));
    ASSERT_TRUE(store.set("Orvalin2::Y", "2"));
    store.setSections(false);
    // With sections off, the bare key "Orvalin" is stored; listKeys must not count it as a key of
    // the Orvalin section.
    ASSERT_TRUE(store.set("Orvalin", "3"));
    store.setSections(true);
    EXPECT_EQ(store.listKeys("Orvalin"), std::set<std::string>{"X"});
    EXPECT_EQ(store.listKeys("Orvalin2"), std::set<std::string>{"Y"});
    // A prefix of a section name matches no section.
    EXPECT_TRUE(store.listKeys("Orv").empty());
}

TEST(SettingsStoreKeys, GetOfAnUnknownKeyReportsNotFound) {
    SettingsStore store(true, true);
    bool found = true;
    // found starts true to show that get writes false for an unknown key, which returns an empty
    // string.
    EXPECT_EQ(store.get("S::none", &found), "");
    EXPECT_FALSE(found);
}

// ---- string helpers -------------------------------------------------------

TEST(StringHelpers, TrimUpperCaseAndCompare) {
    // A copy of the global locale.
    const std::locale locale;
    EXPECT_EQ(trimCopy(" \t  \t", locale), "");
    EXPECT_EQ(trimCopy("\t a b \t", locale), "a b");
    EXPECT_TRUE(iequals("abc", "ABC", locale));
    EXPECT_FALSE(iequals("abc", "abcd", locale));
    // Strings of unequal length never compare equal, whichever comes first.
    EXPECT_FALSE(iequals("abcd", "abc", locale));
    EXPECT_FALSE(iequals("abc", "abd", locale));
    const std::string mixed = "aB1 -z\t";
    EXPECT_EQ(toUpperCopy(mixed, locale), "AB1 -Z\t");
    // Each character maps to exactly one, and digits, blanks and tabs stay as they are.
    EXPECT_EQ(toUpperCopy(mixed, locale).size(), mixed.size());
}

// ---- isSwitchOn -----------------------------------------------------------

struct SwitchCase {
    const char* value;
    bool on;
};

class IsSwitchOn : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(IsSwitchOn, AcceptsExactlyTheFourWordsInAnyCase) {
    // The cases show that case does not matter for the words, while added blanks, prefixes, extra
    // letters, other digits and null all read as off.
    EXPECT_EQ(velk::framework::isSwitchOn(GetParam().value), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IsSwitchOn,
    ::testing::Values(SwitchCase{"yes", true}, SwitchCase{"YES", true}, SwitchCase{"True", true},
                      SwitchCase{"on", true}, SwitchCase{"ON", true}, SwitchCase{"1", true},
                      SwitchCase{"yes ", false}, SwitchCase{" on", false}, SwitchCase{"y", false},
                      SwitchCase{"yess", false}, SwitchCase{"0", false}, SwitchCase{"2", false},
                      SwitchCase{"", false}, SwitchCase{"tru", false}, SwitchCase{"off", false},
                      SwitchCase{nullptr, false}));

}  // namespace
