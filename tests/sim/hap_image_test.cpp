// The image parser, seen through delmora's loads and pentaro's id queries.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "../framework/temp_files.h"
#include "sim_fixture.h"

namespace velk::simtest {
namespace {

using HapImage = SimFixture;

// The nine parameters declare no id=, so they are expected to get ids 1 to 9 in declaration order,
// and an unknown or null name gets 0.
TEST_F(HapImage, AcceptsRepresentativeImageWithInitValues) {
    FgLibraryHandle* h = open();
    ASSERT_NE(h, nullptr);
    const char* names[] = {"Device1_Process0_Buffer_0_SensorWidth", "Device1_Process0_Offset", "Device1_Process0_Gain",
                           "Device1_Process0_Frames", "Device1_Process0_Stamp", "Device1_Process0_Label",
                           "Device1_Process0_Lut", "Status", "Device1_Secret"};
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(id(h, names[i]), i + 1) << names[i];
    EXPECT_EQ(id(h, "NoSuchParam"), 0);
    EXPECT_EQ(id(h, nullptr), 0);

    int64_t i64 = 0;
    double f64 = 0;
    char text[64];
    // The init= values are read back from what the session holds: a decimal, a negative, a double,
    // a quoted text that contains '#', and an array that reads as 7.
    EXPECT_EQ(velk_sim_cq_get_int("Device1_Process0_Buffer_0_SensorWidth", &i64), 0);
    EXPECT_EQ(i64, 1024);
    EXPECT_EQ(velk_sim_cq_get_int("Device1_Process0_Stamp", &i64), 0);
    EXPECT_EQ(i64, -7);
    EXPECT_EQ(velk_sim_cq_get_double("Device1_Process0_Gain", &f64), 0);
    EXPECT_EQ(f64, 1.5);
    // The return value is the text length, 13 characters, and the '#' inside the quotes is kept,
    // not taken as the start of a comment.
    EXPECT_EQ(velk_sim_cq_get_text("Device1_Process0_Label", text, sizeof text), 13);
    EXPECT_STREQ(text, "hello # world");
    EXPECT_EQ(velk_sim_cq_get_int("Device1_Process0_Lut", &i64), 0);
    EXPECT_EQ(i64, 7);
}

// Each image must load, and the parameter read back as text must match the expected text of its
// value.
TEST_F(HapImage, AcceptsLayoutVariations) {
    struct Case {
        const char* what;
        std::string image;
        const char* param;
        const char* expected;  // text of the value
    };
    const Case cases[] = {
        {"CRLF, tabs, comments, no final newline", "design D\r\n\t# note\r\nparam A\tu32 init=0x1F # c\r\n", "A", "31"},
        {"escapes in a quoted text", "design D\nparam T text init=\"say \\\"hi\\\" \\\\ ok\"", "T", "say \"hi\" \\ ok"},
        {"empty quoted text", "design D\nparam T text init=\"\"\n", "T", ""},
        {"default init moves into the range", "design D\nparam A i32 min=5 max=9\n", "A", "5"},
        {"negative range default init", "design D\nparam A i32 min=-9 max=-5\n", "A", "-5"},
        {"double syntax", "design D\nparam G f64 init=1e-3\n", "G", "0.001"},
        {"full u64 range", "design D\nparam U u64 init=18446744073709551615\n", "U", "18446744073709551615"},
        {"i64 minimum", "design D\nparam S i64 init=-9223372036854775808\n", "S", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(c.image), nullptr) << velk_sim_last_hap_error();
        // The buffer starts as "unset", so a read that writes nothing fails the string comparison
        // instead of passing on an empty string.
        char text[64] = "unset";
        EXPECT_GE(velk_sim_cq_get_text(c.param, text, sizeof text), 0);
        EXPECT_STREQ(text, c.expected);
    }
}

// The bytes past the given size form an invalid param line, so the load succeeds only if parsing
// stops at the size instead of running on to the end of the string.
TEST_F(HapImage, UsesOnlyTheGivenSize) {
    const std::string image = "design D\nparam A u32 init=5\n";
    const std::string withTrailer = image + "param B nonsense\n";
    ASSERT_NE(open(std::string_view(withTrailer.data(), image.size())), nullptr);
}

// Each image breaks exactly one rule; the load must return null and leave a non-empty error text.
TEST_F(HapImage, RefusesMalformedImages) {
    struct Case {
        const char* what;
        std::string image;
    };
    // Limits pinned here: ids up to 147483647 (the Top parameter further down is accepted), a
    // register width between 1 and 64, and a register init that fits its width (16 needs 5 bits,
    // more than width 4); the NUL case builds its string with an explicit length of 23 so the
    // embedded NUL stays in the image.
    const Case cases[] = {
        {"no design line", "param A u32\n"},
        {"empty image", ""},
        {"repeated design", "design D\ndesign E\n"},
        {"design without a name", "design\n"},
        {"unknown keyword", "design D\nparameter A u32\n"},
        {"unknown type", "design D\nparam A u16\n"},
        {"missing type", "design D\nparam A\n"},
        {"bad name", "design D\nparam A$ u32\n"},
        {"repeated param", "design D\nparam A u32\nparam A i32\n"},
        {"bad number", "design D\nparam A u32 init=12abc\n"},
        {"bad hex", "design D\nparam A u32 init=0x\n"},
        {"negative unsigned", "design D\nparam A u32 init=-1\n"},
        {"init above max", "design D\nparam A u32 max=10 init=11\n"},
        {"init below min", "design D\nparam A i32 min=-3 init=-4\n"},
        {"max beyond the type", "design D\nparam A i32 max=2147483648\n"},
        {"min above max", "design D\nparam A u32 min=5 max=4\n"},
        {"nan double", "design D\nparam A f64 init=nan\n"},
        {"arr32 without len", "design D\nparam A arr32\n"},
        {"arr32 len 0", "design D\nparam A arr32 len=0\n"},
        {"arr32 len too large", "design D\nparam A arr32 len=65537\n"},
        {"len on a scalar", "design D\nparam A u32 len=4\n"},
        {"min on text", "design D\nparam A text min=1\n"},
        {"bad access", "design D\nparam A u32 access=rx\n"},
        {"unknown attribute", "design D\nparam A u32 step=2\n"},
        {"repeated attribute", "design D\nparam A u32 init=1 init=2\n"},
        {"reserved id", "design D\nparam A u32 id=600\n"},
        {"id 0", "design D\nparam A u32 id=0\n"},
        {"id beyond the range", "design D\nparam A u32 id=147483648\n"},
        {"repeated id", "design D\nparam A u32 id=7\nparam B u32 id=7\n"},
        {"unterminated quote", "design D\nparam T text init=\"abc\n"},
        {"unknown escape", "design D\nparam T text init=\"a\\nb\"\n"},
        {"quote outside a value", "design D\nparam \"T\" text\n"},
        {"NUL byte", std::string("design D\nparam A u32\0\n", 23)},
        {"overlong line", "design D\nparam A text init=" + std::string(5000, 'x') + "\n"},
        {"event with bad kind", "design D\nevent E kind=x\n"},
        {"repeated event", "design D\nevent E\nevent E\n"},
        {"65 events", [] {
             // The 65 events all have distinct names, so only their number can be the reason for
             // the refusal.
             std::string s = "design D\n";
             for (int i = 0; i < 65; ++i) s += "event E" + std::to_string(i) + "\n";
             return s;
         }()},
        {"register without index", "design D\nregister R width=8\n"},
        {"register width 65", "design D\nregister R index=1 width=65\n"},
        {"register width 0", "design D\nregister R index=1 width=0\n"},
        {"register init wider", "design D\nregister R index=1 width=4 init=16\n"},
        {"repeated register index", "design D\nregister R index=1 width=8\nregister S index=1 width=8\n"},
        {"register writable 2", "design D\nregister R index=1 width=8 writable=2\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(load(c.image), nullptr) << c.what;
        EXPECT_STRNE(velk_sim_last_hap_error(), "") << c.what;
    }
    // A null image pointer is refused even when a non-zero size is given.
    EXPECT_EQ(Hap_LoadFromMemory(nullptr, 10, 1), nullptr);
}

// 700 automatically numbered parameters sit between an explicit id=3 and an explicit top id;
// automatic ids must rise strictly, skip the reserved ids and the explicit one, never repeat, and
// come out the same for two loads of the same image.
TEST_F(HapImage, IdsSkipReservedOnesAndAreStable) {
    std::string image = "design Many\nparam Given u32 id=3\n";
    for (int i = 0; i < 700; ++i) image += "param P" + std::to_string(i) + " u32\n";
    image += "param Top u32 id=147483647\n";
    FgLibraryHandle* first = open(image);
    FgLibraryHandle* second = open(image);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // These are the ids refused as id= values (600 above) and never handed out automatically;
    // pentaro serves the same ids as per-session values in OwnIdsHoldAnyTypePerSession.
    const std::set<int32_t> reserved = {600, 601, 2050, 3050, 3060, 3080, 3090, 5210, 24092};
    // Seeded with the explicit 3 so that an automatic id equal to it counts as a duplicate.
    std::set<int32_t> seen = {3};
    int32_t previous = 0;
    for (int i = 0; i < 700; ++i) {
        const std::string name = "P" + std::to_string(i);
        const int32_t assigned = id(first, name.c_str());
        EXPECT_GT(assigned, previous) << name;
        EXPECT_EQ(reserved.count(assigned), 0u) << name;
        EXPECT_TRUE(seen.insert(assigned).second) << name;
        EXPECT_EQ(id(second, name.c_str()), assigned) << name;
        previous = assigned;
    }
    // P0 takes 1 and P1 takes 2; 3 belongs to Given, so the numbering goes on at 4.
    EXPECT_EQ(id(first, "P0"), 1);
    EXPECT_EQ(id(first, "P2"), 4);  // 3 was given explicitly
    EXPECT_EQ(id(first, "Given"), 3);
    EXPECT_EQ(id(first, "Top"), 147483647);
}

TEST_F(HapImage, LoadFromFileSearchesHapPathThenCurrentDirectory) {
    namespace fs = std::filesystem;
    // Both files are written into one directory, which is removed with everything in it at the
    // end.
    const fs::path dir = fs::path(velk::test::scratchDirectory()).parent_path();
    std::ofstream(dir / "OnPath.hap") << "design OnPath\nparam A u32 init=9\n";
    std::ofstream(dir / "Broken.hap") << "design\n";

#if defined(_WIN32)
    // A missing directory and an empty entry come before the real one, so the search must pass
    // over both; entries are separated by ';' on Windows and ':' elsewhere.
    const std::string searchPath = "/nonexistent;;" + dir.string();
#else
    const std::string searchPath = "/nonexistent::" + dir.string();
#endif
    setenv("VELK_HAP_PATH", searchPath.c_str(), 1);
    HapHandle* byName = Hap_LoadFromFile("OnPath.hap", HAP_FILE_LOAD_MAGIC, 1);
    unsetenv("VELK_HAP_PATH");
    // A path that names the file directly is loaded without any search.
    HapHandle* byPath = Hap_LoadFromFile((dir / "OnPath.hap").string().c_str(), HAP_FILE_LOAD_MAGIC, 1);
    EXPECT_NE(byName, nullptr);
    EXPECT_NE(byPath, nullptr);

    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    HapHandle* fromCwd = Hap_LoadFromFile("OnPath.hap", HAP_FILE_LOAD_MAGIC, 1);
    fs::current_path(previous);
    EXPECT_NE(fromCwd, nullptr);

    EXPECT_EQ(Hap_LoadFromFile("OnPath.hap", HAP_FILE_LOAD_MAGIC, 1), nullptr);  // not on any path now
    // A magic value other than HAP_FILE_LOAD_MAGIC is refused even for a valid file.
    EXPECT_EQ(Hap_LoadFromFile((dir / "OnPath.hap").string().c_str(), 12345, 1), nullptr);
    EXPECT_EQ(Hap_LoadFromFile((dir / "Broken.hap").string().c_str(), HAP_FILE_LOAD_MAGIC, 1), nullptr);
    // A directory is refused, as is a null name in the next call.
    EXPECT_EQ(Hap_LoadFromFile(dir.string().c_str(), HAP_FILE_LOAD_MAGIC, 1), nullptr);
    EXPECT_EQ(Hap_LoadFromFile(nullptr, HAP_FILE_LOAD_MAGIC, 1), nullptr);
    // All eight load calls are counted, the refused ones and the null name included.
    EXPECT_EQ(velk_sim_call_count("Hap_LoadFromFile"), 8);

    // The three handles that did load are released before their directory is removed.
    for (HapHandle* hap : {byName, byPath, fromCwd}) Hap_Release(hap);
    fs::remove_all(dir);
}

// With skip 1 and times 2, the first load passes, the next two fail with null, the fourth passes
// again, and all four are counted as calls.
TEST_F(HapImage, InjectedLoadFailuresHonourSkipAndTimes) {
    const std::string image = "design D\n";
    velk_sim_inject_failure("Hap_LoadFromMemory", 0, 1, 2, -1);
    EXPECT_NE(load(image), nullptr);
    EXPECT_EQ(load(image), nullptr);
    EXPECT_EQ(load(image), nullptr);
    EXPECT_NE(load(image), nullptr);
    EXPECT_EQ(velk_sim_call_count("Hap_LoadFromMemory"), 4);
}

}  // namespace
}  // namespace velk::simtest
