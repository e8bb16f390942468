// The test executable runs twice: without a reachable dispatcher (every suite
// but *WithDispatcher*) and with VELKDIR5_64 pointing at the build directory,
// whose bin/ holds the simulated dispatcher (only *WithDispatcher*). The
// Logging singleton lives for the whole process, so each run sees one of the
// two worlds.
#include "logging.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "applet_fixture.h"
#include "temp_files.h"
#include "velk_sim.h"

namespace {

using velk::test::ScopedEnv;
using velk::tools::logging::createLogger;
using velk::tools::logging::deleteLogger;
using velk::tools::logging::installDirectoryFromEnvironment;
using velk::tools::logging::installDirectoryFromModulePath;
using velk::tools::logging::Logger;
using velk::tools::logging::Logging;

// Either variable counts, so the dispatcher-less suite skips when the run was given an
// installation directory through either one.
bool installationConfigured() { return std::getenv("VELKDIR5_64") != nullptr || std::getenv("VELKDIR5") != nullptr; }

// ---- without a dispatcher -------------------------------------------------

class LoggingNoDispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        if (installationConfigured()) GTEST_SKIP() << "an installation directory is configured";
        // The process-wide Logging singleton must have found no dispatcher in this run.
        ASSERT_FALSE(Logging::instance()->hasDispatcher());
    }
};

// Without a dispatcher, every name resolves to one default logger with id 0 and threshold 7. A
// level is enabled when it is at or above the threshold, and logging a message still returns 0.
TEST_F(LoggingNoDispatcher, EveryNameGetsTheDefaultLoggerWhichDropsMessages) {
    Logging* logging = Logging::instance();
    Logger* first = logging->getLogger("fw-test.a");
    Logger* second = logging->getLogger("fw-test.b");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, logging->defaultLogger());
    EXPECT_EQ(first->id(), 0u);
    EXPECT_EQ(first->threshold(), 7u);
    EXPECT_FALSE(first->isEnabled(4));
    EXPECT_TRUE(first->isEnabled(7));
    EXPECT_EQ(first->log(7, "dropped", 0, nullptr), 0);
    EXPECT_EQ(logging->log(0, 7, "dropped", 0, nullptr), 0);
}

// ---- Logger ---------------------------------------------------------------

struct LoggerDeleter {
    // Pairs createLogger with deleteLogger, so a logger is freed even when an assertion ends the
    // test early.
    void operator()(Logger* logger) const { deleteLogger(logger); }
};
using LoggerPtr = std::unique_ptr<Logger, LoggerDeleter>;

// createLogger(3, 5) takes the id, then the threshold: levels 5 and 6 pass, 4 does not.
TEST(Logger, ThresholdIsTheLowestEnabledLevel) {
    LoggerPtr logger(createLogger(3, 5));
    EXPECT_EQ(logger->id(), 3u);
    EXPECT_FALSE(logger->isEnabled(4));
    EXPECT_TRUE(logger->isEnabled(5));
    EXPECT_TRUE(logger->isEnabled(6));
}

// setEnabledForCurrentThread returns the state before the call. Muting an enabled logger gives
// true, muting again gives false, unmuting a muted one gives false and unmuting again gives true.
// While muted, even level 1000 is off on this thread, yet another thread still sees level 5
// enabled.
TEST(Logger, MutingAffectsOnlyTheCallingThread) {
    LoggerPtr logger(createLogger(3, 5));
    EXPECT_TRUE(logger->setEnabledForCurrentThread(false));
    for (std::uint32_t level : {5u, 6u, 7u, 1000u}) EXPECT_FALSE(logger->isEnabled(level)) << level;

    bool enabledElsewhere = false;
    std::thread other([&] { enabledElsewhere = logger->isEnabled(5); });
    other.join();
    EXPECT_TRUE(enabledElsewhere);

    EXPECT_FALSE(logger->setEnabledForCurrentThread(false));
    EXPECT_FALSE(logger->isEnabled(5));
    EXPECT_FALSE(logger->setEnabledForCurrentThread(true));
    EXPECT_TRUE(logger->isEnabled(5));
    EXPECT_TRUE(logger->setEnabledForCurrentThread(true));
}

TEST(Logger, DeletingNullIsHarmless) { deleteLogger(nullptr); }

// ---- installation directory -----------------------------------------------

struct ModulePathCase {
    const char* modulePath;
    const char* directory;
};

class InstallDirectoryFromModulePath : public ::testing::TestWithParam<ModulePathCase> {};

// The nearest component named bin, lib, lib64, dll or Hardware Applets, in any letter case,
// decides: in /a/bin/b/lib/x.so lib is nearer, giving /a/bin/b. Doubled separators count as one,
// and a marker must be the whole component, so binary is none. Without a marker the result is
// empty.
TEST_P(InstallDirectoryFromModulePath, IsTheParentOfTheNearestMarkerDirectory) {
    EXPECT_EQ(installDirectoryFromModulePath(GetParam().modulePath), GetParam().directory);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, InstallDirectoryFromModulePath,
    ::testing::Values(ModulePathCase{"C:\\Program Files\\X\\bin\\A.dll", "C:\\Program Files\\X"},
                      ModulePathCase{"/opt/x/lib/Orvalin.so", "/opt/x"},
                      ModulePathCase{"/opt/x/lib64/a.so", "/opt/x"},
                      ModulePathCase{"C:\\x\\dll\\a.dll", "C:\\x"},
                      ModulePathCase{"D:\\X\\Hardware Applets\\A.dll", "D:\\X"},
                      ModulePathCase{"D:\\X\\Hardware Applets\\sub\\A.dll", "D:\\X"},
                      ModulePathCase{"C:\\a\\BIN\\x.dll", "C:\\a"},
                      ModulePathCase{"/a/Lib64/x.so", "/a"},
                      ModulePathCase{"D:\\X\\hardware applets\\A.dll", "D:\\X"},
                      ModulePathCase{"/a/bin/b/lib/x.so", "/a/bin/b"},
                      ModulePathCase{"C:\\bin\\x.dll", "C:"},
                      ModulePathCase{"C:\\a\\\\bin\\\\x.dll", "C:\\a"},
                      ModulePathCase{"/a//lib//x.so", "/a"},
                      ModulePathCase{"/a/binary/x.so", ""},
                      ModulePathCase{"C:\\a\\b\\x.dll", ""},
                      ModulePathCase{"relative/x.so", ""},
                      ModulePathCase{"x.dll", ""},
                      ModulePathCase{"", ""}));

// A null field leaves that variable unset; found and directory are the expected result.
struct EnvironmentCase {
    const char* velkdir64;
    const char* velkdir;
    bool found;
    const char* directory;
};

class InstallDirectoryFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

// VELKDIR5_64 wins over VELKDIR5, and trailing slashes and backslashes are stripped. A value made
// only of separators keeps one, so /// becomes /, and an empty value still counts as found.
TEST_P(InstallDirectoryFromEnvironment, PrefersTheWideVariableAndDropsTrailingSeparators) {
    const EnvironmentCase& c = GetParam();
#if defined(_WIN32)
    if (c.velkdir64 != nullptr && c.velkdir64[0] == '\0') GTEST_SKIP() << "the Windows C runtime removes a variable set empty";
#endif
    ScopedEnv wide("VELKDIR5_64", c.velkdir64);
    ScopedEnv narrow("VELKDIR5", c.velkdir);
    std::string directory;
    EXPECT_EQ(installDirectoryFromEnvironment(directory), c.found);
    if (c.found) {
        EXPECT_EQ(directory, c.directory);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, InstallDirectoryFromEnvironment,
    ::testing::Values(EnvironmentCase{"/wide", "/narrow", true, "/wide"},
                      EnvironmentCase{nullptr, "/narrow/", true, "/narrow"},
                      EnvironmentCase{"C:\\velk\\\\", nullptr, true, "C:\\velk"},
                      EnvironmentCase{"/opt/velk//", nullptr, true, "/opt/velk"},
                      EnvironmentCase{"C:\\velk/\\", nullptr, true, "C:\\velk"},
                      EnvironmentCase{"///", nullptr, true, "/"},
                      EnvironmentCase{"\\\\", nullptr, true, "\\"},
                      EnvironmentCase{"", nullptr, true, ""},
                      EnvironmentCase{nullptr, nullptr, false, ""}));

// ---- with the simulated dispatcher ----------------------------------------

class LoggingWithDispatcher : public ::testing::Test {
protected:
    // Runs only in the pass where VELKDIR5_64 is set, and in that pass the singleton must have
    // reached the simulated dispatcher.
    void SetUp() override {
        if (std::getenv("VELKDIR5_64") == nullptr) GTEST_SKIP() << "VELKDIR5_64 does not name the build directory";
        logging = Logging::instance();
        ASSERT_TRUE(logging->hasDispatcher()) << "no bin/logrelay below " << std::getenv("VELKDIR5_64");
    }

    Logging* logging = nullptr;
};

// With a dispatcher, each name gets its own logger with a non-zero id, and asking again for a name
// returns the same object.
TEST_F(LoggingWithDispatcher, LoggersAreSharedByName) {
    Logger* first = logging->getLogger("fw-test.shared");
    Logger* again = logging->getLogger("fw-test.shared");
    Logger* other = logging->getLogger("fw-test.other");
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_NE(first, logging->defaultLogger());
    EXPECT_NE(first->id(), 0u);
    EXPECT_NE(other->id(), 0u);
    EXPECT_NE(first->id(), other->id());
}

// The threshold the simulator sets before the first getLogger is the one reported, and a later
// change reaches the logger already handed out.
TEST_F(LoggingWithDispatcher, TheDispatcherSetsAndChangesThresholds) {
    velk_sim_log_set_threshold("fw-test.threshold", 4);
    Logger* logger = logging->getLogger("fw-test.threshold");
    EXPECT_EQ(logger->threshold(), 4u);
    EXPECT_TRUE(logger->isEnabled(4));
    EXPECT_FALSE(logger->isEnabled(3));

    velk_sim_log_set_threshold("fw-test.threshold", 6);
    EXPECT_EQ(logger->threshold(), 6u);
    EXPECT_FALSE(logger->isEnabled(5));
    EXPECT_TRUE(logger->isEnabled(6));
}

// Neither an id that no logger has nor the default logger's id 0 changes any threshold, and the
// default stays at 7.
TEST_F(LoggingWithDispatcher, LevelChangeForAnUnknownIdChangesNothing) {
    Logger* logger = logging->getLogger("fw-test.unknown-id");
    const std::uint32_t before = logger->threshold();
    velk::tools::logging::onLoggerLevelChanged(std::numeric_limits<std::uint64_t>::max(), 1);
    // The default logger has id 0 but is not one of the dispatcher's loggers.
    velk::tools::logging::onLoggerLevelChanged(0, 1);
    EXPECT_EQ(logger->threshold(), before);
    EXPECT_EQ(logging->defaultLogger()->threshold(), 7u);
}

// Capture is switched on and the buffer emptied first, so exactly one record with this text, level
// and logger name is expected. Both are reset at the end for the other tests.
TEST_F(LoggingWithDispatcher, MessagesReachTheDispatcher) {
    velk_sim_log_capture(1);
    velk_sim_log_clear();
    Logger* logger = logging->getLogger("fw-test.capture");
    EXPECT_EQ(logger->log(5, "text", 0, nullptr), 0);

    ASSERT_EQ(velk_sim_log_count(), 1u);
    std::uint32_t level = 0;
    const char* name = nullptr;
    const char* text = velk_sim_log_get(0, &level, &name);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "text");
    EXPECT_EQ(level, 5u);
    EXPECT_STREQ(name, "fw-test.capture");
    velk_sim_log_capture(0);
    velk_sim_log_clear();
}

// The dispatcher goes away in a child process, so the other tests of this
// suite keep it whatever order they run in.
TEST_F(LoggingWithDispatcher, AfterTheDispatcherWentOnlyTheDefaultLoggerRemains) {
    // The threadsafe style makes gtest run the child by re-executing the test binary rather than
    // forking the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the child, the old logger still exists, but the same name now yields the default logger;
    // both loggers return 0 and nothing is captured. The values are printed to stderr for
    // diagnosis, and the empty matcher accepts any output. std::_Exit ends the child without
    // running static destructors or atexit handlers.
    EXPECT_EXIT(
        {
            Logger* before = logging->getLogger("fw-test.gone");
            velk_sim_log_capture(1);
            velk_sim_log_clear();
            velk_sim_log_dispatcher_gone();
            Logger* after = logging->getLogger("fw-test.gone");
            const bool fine = before != logging->defaultLogger() && !logging->hasDispatcher() &&
                              after == logging->defaultLogger() && before->log(7, "lost", 0, nullptr) == 0 &&
                              after->log(7, "lost", 0, nullptr) == 0 && velk_sim_log_count() == 0;
            std::fprintf(stderr, "before=%p after=%p default=%p dispatcher=%d captured=%zu\n",
                         static_cast<void*>(before), static_cast<void*>(after),
                         static_cast<void*>(logging->defaultLogger()), logging->hasDispatcher() ? 1 : 0,
                         velk_sim_log_count());
            std::_Exit(fine ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
