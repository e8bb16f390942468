// The logging dispatcher, bound the way applets bind it: by loading
// the dispatcher library and reading its descriptor.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../framework/temp_files.h"
#include "sim_fixture.h"

namespace velk::simtest {
namespace {

// What the callbacks of the registered test client heard.
struct Heard {
    // Counts gone callbacks over all clients, since every client in these tests registers onGone.
    int gone = 0;
    // Each entry is a (logger id, new threshold) pair, kept in the order the callbacks arrived.
    std::vector<std::pair<uint64_t, int32_t>> levels;
};
// A global, because the callbacks are plain functions with no context argument; SetUp clears it
// for every test.
Heard heard;

void onGone() {
    ++heard.gone;
}

void onLevelChanged(uint64_t id, int32_t threshold) {
    heard.levels.emplace_back(id, threshold);
}

// Opens the dispatcher library from the build tree, finds its descriptor by symbol name and
// registers one client; registration returns the getLogger and log functions through out-pointers,
// so the tests can call them only after SetUp.
class Logrelay : public ::testing::Test {
protected:
    void SetUp() override {
        velk_sim_reset();
        heard = {};
        std::string error;
        library = host::openLibrary(std::string(VELK_BUILD_DIR) + "/bin/logrelay" + host::kLibrarySuffix, error);
        ASSERT_NE(library, nullptr) << error;
        descriptor =
            static_cast<LoggingDispatcherDescriptor*>(host::librarySymbol(library, "logging_dispatcher_descriptor"));
        ASSERT_NE(descriptor, nullptr);
        // The address of singleton is this client's identity; TearDown must unregister with the
        // same address.
        ASSERT_EQ(descriptor->registerLogging(&singleton, onGone, onLevelChanged, &getLogger, &log), 0);
        ASSERT_NE(getLogger, nullptr);
        ASSERT_NE(log, nullptr);
    }

    void TearDown() override {
        // The result is not checked, because a test may already have made the dispatcher forget
        // every client.
        descriptor->unregisterLogging(&singleton);
        velk_sim_log_capture(0);
        host::closeLibrary(library);
    }

    // A logger name no earlier test has handed out.
    static std::string fresh(const char* stem) {
        // One counter for the whole process gives names such as "ids.1" and "ids.2", so no id or
        // threshold tied to a name can carry over from an earlier test or case.
        static int counter = 0;
        return std::string(stem) + "." + std::to_string(++counter);
    }

    // Library handle from host::openLibrary, closed in TearDown.
    void* library = nullptr;
    LoggingDispatcherDescriptor* descriptor = nullptr;
    int singleton = 0;
    // getLogger and log are filled in by registerLogging in SetUp.
    LogrelayGetLoggerFn getLogger = nullptr;
    LogrelayLogFn log = nullptr;
};

// Registering the same address twice counts once; the second unregister returns non-zero because
// the client is already gone.
TEST_F(Logrelay, RegistrationIsCountedOncePerClient) {
    EXPECT_EQ(velk_sim_log_client_count(), 1);
    int second = 0;
    // Null out-pointers for getLogger and log are accepted.
    ASSERT_EQ(descriptor->registerLogging(&second, onGone, onLevelChanged, nullptr, nullptr), 0);
    ASSERT_EQ(descriptor->registerLogging(&second, onGone, onLevelChanged, nullptr, nullptr), 0);
    EXPECT_EQ(velk_sim_log_client_count(), 2);
    EXPECT_EQ(descriptor->unregisterLogging(&second), 0);
    EXPECT_NE(descriptor->unregisterLogging(&second), 0);
    EXPECT_EQ(velk_sim_log_client_count(), 1);
}

TEST_F(Logrelay, LoggersHaveOneStableIdPerName) {
    const std::string a = fresh("ids"), b = fresh("ids");
    uint64_t idA = 0, idA2 = 0, idB = 0;
    int32_t threshold = -1;
    ASSERT_EQ(getLogger(a.c_str(), &idA, &threshold), 0);
    ASSERT_EQ(getLogger(b.c_str(), &idB, &threshold), 0);
    ASSERT_EQ(getLogger(a.c_str(), &idA2, &threshold), 0);
    // Ids start at 1, and asking again for the same name returns the same id.
    EXPECT_GE(idA, 1u);
    EXPECT_NE(idA, idB);
    EXPECT_EQ(idA, idA2);
    EXPECT_NE(getLogger(nullptr, &idA, &threshold), 0);
}

// The threshold comes from the table entry for the logger's own name, then the table's '*' entry,
// then VELK_LOG_THRESHOLD (a bare integer, or a name=level list with '*' as fallback), and 7 when
// none of them gives one.
TEST_F(Logrelay, ThresholdsComeFromTableThenDefaultThenEnvironment) {
    struct Case {
        const char* what;
        const char* environment;  // VELK_LOG_THRESHOLD, or null
        bool ownEntry, defaultEntry;
        int32_t expected;
    };
    const Case cases[] = {
        {"nothing set", nullptr, false, false, 7},
        {"environment integer", "4", false, false, 4},
        {"environment list, own name", "other=1,{name}=2,*=5", false, false, 2},
        {"environment list, default", "other=1,*=5", false, false, 5},
        {"environment list without a match", "other=1", false, false, 7},
        {"table default beats environment", "4", false, true, 6},
        {"own entry beats default", "4", true, true, 3},
    };
    for (const Case& c : cases) {
        // The reset at the start of each case keeps the table entries of one case from reaching
        // the next.
        velk_sim_reset();
        const std::string name = fresh("threshold");
        if (c.environment != nullptr) {
            std::string value = c.environment;
            // {name} is replaced by this case's fresh logger name so the list can target it; 6 is
            // the length of "{name}".
            if (auto at = value.find("{name}"); at != std::string::npos) value.replace(at, 6, name);
            setenv("VELK_LOG_THRESHOLD", value.c_str(), 1);
        }
        if (c.defaultEntry) velk_sim_log_set_threshold("*", 6);
        if (c.ownEntry) velk_sim_log_set_threshold(name.c_str(), 3);
        uint64_t id = 0;
        int32_t threshold = -1;
        EXPECT_EQ(getLogger(name.c_str(), &id, &threshold), 0) << c.what;
        EXPECT_EQ(threshold, c.expected) << c.what;
        // The variable is removed after each case so it cannot reach later cases or tests.
        unsetenv("VELK_LOG_THRESHOLD");
    }
}

// With capture on, each message is kept in memory with its level and logger name.
TEST_F(Logrelay, CaptureKeepsLevelLoggerAndText) {
    const std::string name = fresh("capture");
    uint64_t id = 0;
    int32_t threshold = 0;
    ASSERT_EQ(getLogger(name.c_str(), &id, &threshold), 0);
    velk_sim_log_capture(1);
    ASSERT_EQ(log(id, 3, "first", 0, nullptr), 0);
    // A null text is captured as an empty string.
    ASSERT_EQ(log(id, 5, nullptr, 0, nullptr), 0);
    // An id that was never handed out is refused and not captured, which is why the count stays at
    // 2.
    EXPECT_NE(log(id + 1000, 3, "nobody", 0, nullptr), 0);
    ASSERT_EQ(velk_sim_log_count(), 2u);
    uint32_t level = 0;
    const char* logger = nullptr;
    EXPECT_STREQ(velk_sim_log_get(0, &level, &logger), "first");
    EXPECT_EQ(level, 3u);
    // A const char* compared with a std::string compares contents, not pointers.
    EXPECT_EQ(logger, name);
    EXPECT_STREQ(velk_sim_log_get(1, nullptr, nullptr), "");
    EXPECT_EQ(velk_sim_log_get(2, &level, &logger), nullptr);
    velk_sim_log_clear();
    EXPECT_EQ(velk_sim_log_count(), 0u);
}

// Without capture, each message is appended to the file named by VELK_LOG_FILE as "[level] logger:
// text" and nothing is kept in memory; the variable is set after the logger was obtained, so it is
// looked up when the message is logged.
TEST_F(Logrelay, WithoutCaptureMessagesGoToTheLogFile) {
    const std::string path = velk::test::scratchPath(".log");
    const std::string name = fresh("file");
    uint64_t id = 0;
    int32_t threshold = 0;
    ASSERT_EQ(getLogger(name.c_str(), &id, &threshold), 0);
    setenv("VELK_LOG_FILE", path.c_str(), 1);
    ASSERT_EQ(log(id, 2, "to the file", 0, nullptr), 0);
    ASSERT_EQ(log(id, 4, "appended", 0, nullptr), 0);
    unsetenv("VELK_LOG_FILE");
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    EXPECT_EQ(content.str(), "[2] " + name + ": to the file\n[4] " + name + ": appended\n");
    EXPECT_EQ(velk_sim_log_count(), 0u);
}

// Only loggers already handed out get a callback: one (id, 4) pair for name, none for later, and
// getLogger then returns the new threshold.
TEST_F(Logrelay, ThresholdChangesReachClientsForHandedOutLoggers) {
    const std::string name = fresh("change"), later = fresh("change");
    uint64_t id = 0;
    int32_t threshold = 0;
    ASSERT_EQ(getLogger(name.c_str(), &id, &threshold), 0);
    velk_sim_log_set_threshold(later.c_str(), 2);  // not handed out yet
    EXPECT_TRUE(heard.levels.empty());
    velk_sim_log_set_threshold(name.c_str(), 4);
    ASSERT_EQ(heard.levels.size(), 1u);
    EXPECT_EQ(heard.levels[0], std::make_pair(id, 4));
    ASSERT_EQ(getLogger(name.c_str(), &id, &threshold), 0);
    EXPECT_EQ(threshold, 4);
}

// Both registered clients hear the gone notice once and are then forgotten, so a second notice
// reaches nobody.
TEST_F(Logrelay, DispatcherGoneTellsAndForgetsEveryClient) {
    int second = 0;
    // This client registers without a level callback, which must be accepted.
    ASSERT_EQ(descriptor->registerLogging(&second, onGone, nullptr, nullptr, nullptr), 0);
    velk_sim_log_dispatcher_gone();
    EXPECT_EQ(heard.gone, 2);
    EXPECT_EQ(velk_sim_log_client_count(), 0);
    velk_sim_log_dispatcher_gone();
    EXPECT_EQ(heard.gone, 2);
}

}  // namespace
}  // namespace velk::simtest
