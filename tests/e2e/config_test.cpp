// Configuration files through the exports of the test applet: the file a save
// writes, what a load applies to the design, and the codes of files and
// paths that cannot be used.
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../framework/temp_files.h"
#include "applet_fixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using velk::test::AppletFixture;
using velk::test::readFile;
using velk::test::scratchDirectory;
using velk::test::scratchPath;
using velk::test::writeScratchFile;

// These are design parameter names. designValues reads them straight from the simulator, and setCq
// writes them through the applet. The missing-key tests show that Process0 belongs to port A
// (Width 640 in the golden file) and Process1 to port B (Width 4096).
constexpr const char* kWidthA = "Device1_Process0_Buffer_Width";
constexpr const char* kWidthB = "Device1_Process1_Buffer_Width";
constexpr const char* kGain = "Device1_Process0_Processing_Gain";
constexpr const char* kDebugFile = "Device1_Board_Debug_File";

// The golden file is the exact output expected from saving the SaveWrites test's values, and it is
// the input to most of the load tests. VELK_SOURCE_DIR is supplied at build time.
const std::string kGolden = std::string(VELK_SOURCE_DIR) + "/tests/data/testapplet.wqf";

// Replaces only the first occurrence. In the golden file, port A's section comes first, so
// "Width=640;\r\n" and "Width=4096;\r\n" each hit one port. If the text is absent, a non-fatal
// failure is recorded and the text comes back unchanged, so the case still runs on the unmodified
// text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "no '" << from << "' in the file";
    else text.replace(at, from.size(), to);
    return text;
}

// std::erase removes every '\r', which turns the golden file's CRLF line ends into bare LF.
std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The values the test applet keeps in its configuration keys.
struct DesignValues {
    // Every field is zero or empty by default.
    std::int64_t widthA = 0;
    std::int64_t widthB = 0;
    double gain = 0;
    std::string debugFile;
    // The defaulted equality compares all four members, and it compares the double exactly. That
    // is why kGoldenValues holds the 12-digit 0.333333333333 rather than 1.0 / 3.0.
    bool operator==(const DesignValues&) const = default;
};

// Lets gtest print both sides of a failed comparison. The text is quoted so that empty or
// space-containing paths are visible.
std::ostream& operator<<(std::ostream& out, const DesignValues& v) {
    return out << "{" << v.widthA << ", " << v.widthB << ", " << v.gain << ", '" << v.debugFile << "'}";
}

// Reads from the simulator directly, bypassing the applet's getters, so it shows what actually
// reached the design. The text buffer is zero-filled by the vector, so nothing written reads back
// as an empty string. 4096 chars hold the 300-character path of the long-text test.
DesignValues designValues() {
    DesignValues values;
    velk_sim_cq_get_int(kWidthA, &values.widthA);
    velk_sim_cq_get_int(kWidthB, &values.widthB);
    velk_sim_cq_get_double(kGain, &values.gain);
    std::vector<char> text(4096);
    velk_sim_cq_get_text(kDebugFile, text.data(), text.size());
    values.debugFile = text.data();
    return values;
}

// What loading the golden file gives: doubles come back with 12 digits.
const DesignValues kGoldenValues{640, 4096, 0.333333333333, "/var/log/velk debug.txt"};

// Each test gets an opened instance whose design values were captured as defaults before any test
// write.
class ConfigTest : public AppletFixture {
protected:
    // defaults is captured first so tests can restore it between cases and prove that a refused
    // load changed nothing. Clearing the write log after open makes the write counts start from
    // zero.
    void SetUp() override {
        AppletFixture::SetUp();
        ASSERT_EQ(open(), 0);
        defaults = designValues();
        velk_sim_write_clear();
    }

    // Design parameters are reached through the applet at 2000000 plus the simulator id, always on
    // port 0. ASSERT is allowed only in a void function, and a failure here returns from setCq
    // alone.
    template <typename T>
    void setCq(const char* name, const T* value, std::int32_t type) {
        ASSERT_EQ(api.Fg_setParameterWithType(&cell, 2000000 + velk_sim_cq_id(name), value, 0, type), 0) << name;
    }

    // The widths are narrowed to uint32 because they are written as FG_VALUE_TYPE_UINT32.
    void setDesign(const DesignValues& values) {
        const auto widthA = static_cast<std::uint32_t>(values.widthA);
        const auto widthB = static_cast<std::uint32_t>(values.widthB);
        setCq(kWidthA, &widthA, FG_VALUE_TYPE_UINT32);
        setCq(kWidthB, &widthB, FG_VALUE_TYPE_UINT32);
        setCq(kGain, &values.gain, FG_VALUE_TYPE_DOUBLE);
        setCq(kDebugFile, values.debugFile.c_str(), FG_VALUE_TYPE_CHAR_PTR);
    }

    // Thin wrappers. The last error is read separately, so tests can check that it matches each
    // returned code.
    int load(const std::string& path) { return api.Fg_loadConfig(&cell, path.c_str()); }
    int save(const std::string& path) { return api.Fg_saveConfig(&cell, path.c_str()); }
    int lastError() { return api.Fg_getLastErrorNumber(&cell); }

    DesignValues defaults;
};

// 1.0 / 3.0 must appear in the file exactly as the golden file spells it, CRLF line ends included.
TEST_F(ConfigTest, SaveWritesTheHeaderAndBothPortSectionsByteForByte) {
    setDesign({640, 4096, 1.0 / 3.0, "/var/log/velk debug.txt"});
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(save(path), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(readFile(path), readFile(kGolden));
}

// This first proves that the defaults differ from the golden values, so the equality after the
// load cannot pass without the load.
TEST_F(ConfigTest, LoadAppliesTheFileToAFreshInstance) {
    ASSERT_NE(defaults, kGoldenValues);
    ASSERT_EQ(load(kGolden), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(designValues(), kGoldenValues);
}

// The values are chosen to stress formatting: a five-digit width, an exponent double and a Windows
// path with backslashes and a space. The defaults are restored before the load, so the load must
// bring every value back.
TEST_F(ConfigTest, SavedValuesLoadBackUnchanged) {
    const DesignValues values{12344, 8, 1.5e-7, "C:\\data\\trace file.txt"};
    setDesign(values);
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(save(path), 0);
    setDesign(defaults);
    ASSERT_EQ(load(path), 0);
    EXPECT_EQ(designValues(), values);
}

// A null path is passed as nullptr. The extension check is case-sensitive, and ".wqf.bak" loads,
// so ".wqf" need not end the name. A design write happens exactly when the load answers 0.
TEST_F(ConfigTest, PathsThatCannotBeLoadedGiveFileNotFound) {
    const std::string content = readFile(kGolden);
    const struct {
        const char* name;
        std::string path;
        int result;
    } cases[] = {
        {"null path", "", ErrFileNotFound},
        {"missing file", scratchPath("_missing.wqf"), ErrFileNotFound},
        {"name without .wqf", writeScratchFile(content, ".txt"), ErrFileNotFound},
        {"extension in capitals", writeScratchFile(content, ".WQF"), ErrFileNotFound},
        {".wqf followed by a further extension", writeScratchFile(content, ".wqf.bak"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the defaults and an empty write log, so one case's writes cannot
        // satisfy the next.
        setDesign(defaults);
        velk_sim_write_clear();
        const int result = c.path.empty() ? api.Fg_loadConfig(&cell, nullptr) : load(c.path);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(lastError(), c.result);
        EXPECT_EQ(velk_sim_write_count() != 0, c.result == 0);
    }
}

// Every case must answer ErrFileIo, from a null path to a file whose every write fails.
TEST_F(ConfigTest, PathsThatCannotBeSavedGiveFileIo) {
    struct Case {
        const char* name;
        std::string path;
    };
    std::vector<Case> cases = {
        {"null path", ""},
        {"name without .wqf", scratchPath(".txt")},
        {"directory that does not exist", scratchPath("_no_such_dir") + "/x.wqf"},
    };
    // A link to /dev/full, where it exists, makes every write fail, so the disk-full path is
    // exercised without filling a disk.
    const std::string fullDisk = scratchPath("_full.wqf");
    std::filesystem::remove(fullDisk);
    if (std::filesystem::exists("/dev/full")) {
        std::filesystem::create_symlink("/dev/full", fullDisk);
        cases.push_back({"every write fails", fullDisk});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This puts ErrBadArgument into the last error first. The check after the save then proves
        // that the save itself set ErrFileIo.
        api.Fg_setParameterWithType(&cell, 0, nullptr, 0, 2);  // some other last error first
        ASSERT_EQ(lastError(), ErrBadArgument);
        EXPECT_EQ(c.path.empty() ? api.Fg_saveConfig(&cell, nullptr) : save(c.path), ErrFileIo);
        EXPECT_EQ(lastError(), ErrFileIo);
    }
    // The refused .txt save must not have created the file.
    EXPECT_FALSE(std::filesystem::exists(scratchPath(".txt")));
    std::filesystem::remove(fullDisk);
}

#ifndef _WIN32
// An applet host saving as root in a shared sticky directory (the temporary
// directory) follows no other user's link there, whatever the machine's
// protection of links: the save answers -5001 and writes nothing on either
// side of the link. Its own link there is followed.
TEST_F(ConfigTest, ASaveAsRootFollowsNoOtherUsersLinkInASharedStickyDirectory) {
    // Making links owned by another user needs root, so the test skips otherwise.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make links of other users";
    namespace fs = std::filesystem;
    // The secret is root-owned with mode 0640, outside the shared directory. The shared directory
    // is made world-writable and sticky (01777).
    const std::string elsewhere = scratchDirectory("_elsewhere");
    const std::string secret = elsewhere + "secret.conf";
    std::ofstream(secret, std::ios::binary) << "secret";
    ASSERT_EQ(chmod(secret.c_str(), 0640), 0);
    const std::string shared = scratchDirectory("_shared");
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string link = shared + "job.wqf";
    const std::string dangling = shared + "dangling.wqf";
    const std::string planted = elsewhere + "planted.wqf";
    // The child drops to uid and gid 65534 and plants both links, so they belong to another user.
    // setgid must come before setuid, since it fails once root is dropped. _exit keeps the child
    // from running the parent's exit handlers. Any failed step exits 1.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        const bool made = setgid(kNobody) == 0 && setuid(kNobody) == 0 && symlink(secret.c_str(), link.c_str()) == 0 &&
                          symlink(planted.c_str(), dangling.c_str()) == 0;
        _exit(made ? 0 : 1);
    }
    int status = 0;
    // The child must have finished cleanly, or the links it was to plant are not there.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto entries = [](const std::string& directory) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // Neither link may be followed: the secret keeps its text, owner and mode, no planted file
    // appears beside it, and the shared directory still holds only the two links.
    for (const std::string& path : {link, dangling}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(save(path), ErrFileIo);
        EXPECT_EQ(lastError(), ErrFileIo);
        struct stat after {};
        ASSERT_EQ(stat(secret.c_str(), &after), 0);
        EXPECT_EQ(readFile(secret), "secret");
        EXPECT_EQ(after.st_uid, 0u);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_EQ(entries(elsewhere), std::vector<std::string>{"secret.conf"});
        EXPECT_EQ(entries(shared), (std::vector<std::string>{"dangling.wqf", "job.wqf"}));
    }
    // root now makes its own link, which save and load do follow. The file's mode stays 0640, and
    // the link is still a link afterwards.
    fs::remove(link);
    ASSERT_EQ(symlink(secret.c_str(), link.c_str()), 0);
    EXPECT_EQ(save(link), 0);
    EXPECT_NE(readFile(secret), "secret");
    EXPECT_EQ(load(link), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    struct stat after {};
    ASSERT_EQ(stat(secret.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}
#endif

// The applet's keys are read only when the header names this applet; until
// then nothing reaches the design.
TEST_F(ConfigTest, AHeaderThatDoesNotNameThisAppletGivesConfigMismatch) {
    // Each case edits one line of the CRLF golden file. The longer and shorter names show that Typ
    // must match exactly. Because the header is refused before any key is read, the write count
    // stays 0 and the design keeps its defaults.
    const std::string golden = readFile(kGolden);
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"no Hersteller", replaced(golden, "Hersteller='Norvanta GmbH';\r\n", "")},
        {"another applet", replaced(golden, "Typ='TestApplet'", "Typ='Orvalin'")},
        {"a longer name", replaced(golden, "Typ='TestApplet'", "Typ='TestApplet2'")},
        {"a shorter name", replaced(golden, "Typ='TestApplet'", "Typ='Test'")},
        {"no AktivePort", replaced(golden, "AktivePort=0;\r\n", "")},
        {"no header section", replaced(golden, "[Kamerasektion]", "[Camera]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load(writeScratchFile(c.content, ".wqf")), ErrConfigMismatch);
        EXPECT_EQ(lastError(), ErrConfigMismatch);
        EXPECT_EQ(velk_sim_write_count(), 0u);
    }
    EXPECT_EQ(designValues(), defaults);
}

// Dropping port B's Width fails the load, but port A's width and gain and the board's debug file
// are already applied. Only widthB keeps its default.
TEST_F(ConfigTest, AKeyMissingFromPortBEndsTheLoadAfterPortAIsApplied) {
    const std::string file = replaced(readFile(kGolden), "Width=4096;\r\n", "");
    EXPECT_EQ(load(writeScratchFile(file, ".wqf")), ErrConfigMismatch);
    EXPECT_EQ(lastError(), ErrConfigMismatch);
    DesignValues expected = kGoldenValues;
    expected.widthB = defaults.widthB;
    EXPECT_EQ(designValues(), expected);
}

// With port A's Width removed, the load still succeeds. Port A takes port B's 4096, and the other
// values load as in the golden file.
TEST_F(ConfigTest, AKeyMissingFromPortAIsTakenFromPortB) {
    const std::string file = replaced(readFile(kGolden), "Width=640;\r\n", "");
    ASSERT_EQ(load(writeScratchFile(file, ".wqf")), 0);
    DesignValues expected = kGoldenValues;
    expected.widthA = 4096;
    EXPECT_EQ(designValues(), expected);
}

// The first file is all LF. The second has one LF line among CRLF lines. Defaults are restored
// before each load.
TEST_F(ConfigTest, LfAndMixedLineEndsLoadLikeCrLf) {
    const std::string golden = readFile(kGolden);
    for (const std::string& content : {withoutCarriageReturns(golden),
                                       replaced(golden, "Width=640;\r\n", "Width=640;\n")}) {
        setDesign(defaults);
        ASSERT_EQ(load(writeScratchFile(content, ".wqf")), 0);
        EXPECT_EQ(designValues(), kGoldenValues);
    }
}

// A line is read whole: a long text comes back as it was saved.
TEST_F(ConfigTest, ALongTextComesBackWhole) {
    // 300 characters would overflow a short fixed line buffer. The saved file must hold the whole
    // text on one CRLF-ended line, and the load must return it.
    DesignValues values = kGoldenValues;
    values.debugFile = std::string(300, 'd');
    setDesign(values);
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(save(path), 0);
    EXPECT_NE(readFile(path).find("DebugFile='" + values.debugFile + "';\r\n"), std::string::npos);
    setDesign(defaults);
    ASSERT_EQ(load(path), 0);
    EXPECT_EQ(designValues(), values);
}

// A key whose value cannot be read from the design is saved with the value it
// was last saved or loaded with, so the file still loads.
TEST_F(ConfigTest, AKeyTheDesignCannotGiveIsSavedFromItsStoredValue) {
    // Loading first makes 4096 the stored value of widthB. The design is then set to 1000 while
    // every read of widthB fails. The save must write 4096, which reproduces the golden file.
    // Failures are cleared before the load so it reads normally.
    ASSERT_EQ(load(kGolden), 0);
    const auto changed = std::uint32_t{1000};
    setCq(kWidthB, &changed, FG_VALUE_TYPE_UINT32);
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(kWidthB), 0, -1, ErrUnavailable);
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(save(path), 0);
    velk_sim_clear_failures();
    EXPECT_EQ(readFile(path), readFile(kGolden));
    ASSERT_EQ(load(path), 0);
    EXPECT_EQ(designValues(), kGoldenValues);
}

// The host's locale is the host's: a decimal comma neither reaches the file
// nor changes what a load reads, and the locale is the same afterwards.
TEST_F(ConfigTest, SaveAndLoadIgnoreAndKeepTheHostsLocale) {
    // The original locale is kept and restored on every exit, including the skip. A comma locale
    // is tried under several platform names. The saved file must still equal the golden file, and
    // the host's locale must be unchanged afterwards.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* commaLocale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252", "German"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            commaLocale = name;
            break;
        }
    }
    if (commaLocale == nullptr || std::string(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    const std::string host = std::setlocale(LC_ALL, nullptr);
    ASSERT_EQ(load(kGolden), 0);
    EXPECT_EQ(designValues(), kGoldenValues);
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(save(path), 0);
    EXPECT_EQ(readFile(path), readFile(kGolden));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), host);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    std::setlocale(LC_ALL, before.c_str());
}

// Saves and loads from several host threads, beside parameter writes, are
// serialised by the instance lock (run under ThreadSanitizer in CI).
TEST_F(ConfigTest, ConcurrentSavesAndLoadsOnOneInstance) {
    // Three threads each save and load their own file 40 times. A fourth writes widths 8 to 207 to
    // port A. Any nonzero answer is counted in an atomic, since the threads share the counter.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        const std::string path = scratchPath("_" + std::to_string(t) + ".wqf");
        threads.emplace_back([&, path] {
            for (int i = 0; i < 40; ++i) {
                if (save(path) != 0 || load(path) != 0) ++failures;
            }
        });
    }
    threads.emplace_back([&] {
        for (std::uint32_t i = 0; i < 200; ++i) {
            const std::uint32_t width = 8 + i;
            if (api.Fg_setParameterWithType(&cell, 2000000 + velk_sim_cq_id(kWidthA), &width, 0, 2) != 0) {
                ++failures;
            }
        }
    });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
}

// Saves from two threads to one file beside gets on a third: every call
// answers 0 (a get is not held up by the saves' disk work, nor the saves by
// each other), and the file left is one whole save (run under
// ThreadSanitizer in CI).
TEST_F(ConfigTest, ConcurrentSavesToOneFileBesideGets) {
    // The file is saved once first to capture a whole save. Nothing sets width A afterwards, so
    // every get must still answer defaults.widthA. Two savers then race on one file, and an
    // interleaved write would leave it different from whole.
    const std::string path = scratchPath(".wqf");
    ASSERT_EQ(save(path), 0);
    const std::string whole = readFile(path);
    const std::int32_t widthId = 2000000 + velk_sim_cq_id(kWidthA);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 40; ++i) {
                if (save(path) != 0) ++failures;
            }
        });
    }
    threads.emplace_back([&] {
        for (int i = 0; i < 400; ++i) {
            std::uint32_t width = 0;
            if (api.Fg_getParameterWithType(&cell, widthId, &width, 0, FG_VALUE_TYPE_UINT32) != 0 ||
                width != defaults.widthA) {
                ++failures;
            }
        }
    });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(readFile(path), whole);
}
}  // namespace
