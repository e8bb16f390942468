// Opening and closing an instance: the start-up sequence, its failure table
// and what each failure releases.
#include <cstring>

#include "applet_fixture.h"

namespace {

using velk::test::AppletFixture;
using velk::test::ScopedEnv;

// Unlike the other fixtures, this one opens nothing itself, so each test chooses its own flags and
// failures.
class StartupTest : public AppletFixture {};

// Counts CQ writes (function 0) of 2048 to Device1_Process0_Buffer_Width, which is the default the
// start-up applies. An open with flag bit zero set yields 0.
int defaultWidthWrites() {
    const int32_t widthId = velk_sim_cq_id("Device1_Process0_Buffer_Width");
    int count = 0;
    for (size_t i = 0; i < velk_sim_write_count(); ++i) {
        VelkSimWrite write{};
        velk_sim_write_get(i, &write);
        if (write.function == 0 && write.id == widthId && write.intValue == 2048) ++count;
    }
    return count;
}

TEST_F(StartupTest, OpensAppliesDefaultsAndCloses) {
    EXPECT_EQ(open(0), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(defaultWidthWrites(), 1);
    // Flags 0 reach the init as 0, and the in-memory design is loaded rather than a file.
    EXPECT_EQ(velk_sim_last_init_flags(), 0);
    EXPECT_STREQ(velk_sim_last_init_hap_name(), "TestApplet.hap");
    EXPECT_EQ(velk_sim_call_count("Hap_LoadFromMemory"), 1);
    EXPECT_EQ(velk_sim_call_count("Hap_LoadFromFile"), 0);

    // Freeing nulls the cell and calls Fg_FreeGrabber and Hap_Release once each. A second free
    // then finds the null cell.
    EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(velk_sim_call_count("Fg_FreeGrabber"), 1);
    EXPECT_EQ(velk_sim_call_count("Hap_Release"), 1);
    EXPECT_EQ(api.Fg_FreeGrabber(&cell), ErrInvalidHandle);
}

TEST_F(StartupTest, FlagBitZeroSkipsDefaultsAndTheFlagsReachTheInit) {
    EXPECT_EQ(open(1 | 0x100), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(defaultWidthWrites(), 0);
    // The flags reach the init unchanged, bit zero included: 0x101.
    EXPECT_EQ(velk_sim_last_init_flags(), 0x101);
}

TEST_F(StartupTest, NullErrorCellOpensTheSameWay) {
    // Without an error cell, Std_entry still opens. A failure is then seen only as a null return.
    cell = api.Std_entry(&board, nullptr, 0);
    EXPECT_NE(cell, nullptr);
    api.Fg_FreeGrabber(&cell);
    velk_sim_inject_failure("Hap_LoadFromMemory", 0, 0, 1, -1);
    EXPECT_EQ(api.Std_entry(&board, nullptr, 0), nullptr);
}

struct FailureCase {
    const char* name;
    const char* function;
    int injectedCode;
    int expectedCode;
    int expectedReleases;  // hardware applets released before Std_entry returned
};

// Each failing step shows how far the start-up got. Hap_Release runs only when the hardware applet
// was loaded before the failure, no grabber is ever freed, and no default is written.
class StartupFailureTest : public StartupTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartupFailureTest, RefusesWithItsCodeAndReleasesWhatWasBuilt) {
    const FailureCase& c = GetParam();
    velk_sim_inject_failure(c.function, 0, 0, 1, c.injectedCode);
    EXPECT_EQ(open(0), c.expectedCode);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(velk_sim_call_count("Hap_Release"), c.expectedReleases);
    EXPECT_EQ(velk_sim_call_count("Fg_FreeGrabber"), 0);
    EXPECT_EQ(defaultWidthWrites(), 0);
}

// A negative number from the init is passed through as is; zero or a positive number becomes
// ErrAppletLoad. A failed load has nothing to release.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupFailureTest,
    ::testing::Values(FailureCase{"NoHardwareApplet", "Hap_LoadFromMemory", -1, ErrAppletLoad, 0},
                      FailureCase{"InitFailsWithErrorNumber", "Fg_InitHandleSlaveAware", -4711, -4711, 1},
                      // No handle is a failure even when the library reports no error.
                      FailureCase{"InitFailsWithoutErrorNumber", "Fg_InitHandleSlaveAware", 0, ErrAppletLoad, 1},
                      FailureCase{"InitFailsWithPositiveNumber", "Fg_InitHandleSlaveAware", 5, ErrAppletLoad, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The failed init is logged at level 5 under the applet's own logger. The line starts with a
// thread-id field, and after the '|' it names the call and the HAP name.
TEST_F(StartupTest, FailedInitIsLoggedAtLevelFive) {
    velk_sim_log_set_threshold("velk.wrapper.TestApplet", 4);
    velk_sim_log_capture(1);
    velk_sim_log_clear();
    velk_sim_inject_failure("Fg_InitHandleSlaveAware", 0, 0, 1, -7);
    EXPECT_EQ(open(0), -7);
    bool found = false;
    for (size_t i = 0; i < velk_sim_log_count(); ++i) {
        uint32_t level = 0;
        const char* logger = nullptr;
        const char* text = velk_sim_log_get(i, &level, &logger);
        if (text == nullptr) continue;
        const std::string message = text;
        if (message.find("|error calling 'Fg_InitHandleSlaveAware' (hapName = 'TestApplet.hap')") !=
            std::string::npos) {
            found = true;
            EXPECT_EQ(level, 5u);
            EXPECT_EQ(message.rfind("thread-id=", 0), 0u);
            EXPECT_STREQ(logger, "velk.wrapper.TestApplet");
        }
    }
    EXPECT_TRUE(found);
    velk_sim_log_capture(0);
    velk_sim_log_set_threshold("velk.wrapper.TestApplet", 7);
}

TEST_F(StartupTest, ExternalDesignIsLoadedFromItsFileWhateverTheVariableSays) {
    ScopedEnv path("VELK_HAP_PATH", VELK_SOURCE_DIR "/tests/applet");
    // None of these values turns the external load off: each round loads from the file once.
    // velk_sim_reset clears the call counts between rounds.
    for (const char* value : {"0", "", "false"}) {
#if defined(_WIN32)
        if (value[0] == '\0') continue;  // the Windows C runtime removes a variable set empty
#endif
        velk_sim_reset();
        ScopedEnv force("__VELK_FORCE_EXTERNAL_HAP", value);
        EXPECT_EQ(open(0), 0) << "value '" << value << "'";
        EXPECT_EQ(velk_sim_call_count("Hap_LoadFromFile"), 1);
        EXPECT_EQ(velk_sim_call_count("Hap_LoadFromMemory"), 0);
        api.Fg_FreeGrabber(&cell);
    }
}

TEST_F(StartupTest, MissingExternalDesignFileRefusesWithAppletLoad) {
    ScopedEnv force("__VELK_FORCE_EXTERNAL_HAP", "1");
    ScopedEnv path("VELK_HAP_PATH", "/nonexistent");
    // A missing design file is refused like a failed in-memory load, and the cell stays null.
    EXPECT_EQ(open(0), ErrAppletLoad);
    EXPECT_EQ(cell, nullptr);
}

TEST_F(StartupTest, RemembersTheHandlesOfTheLastInstanceBeyondItsClose) {
    int firstBoard = 0;
    int secondBoard = 0;
    int code = 0;
    FgHandleCell first = api.Std_entry(&firstBoard, &code, 1);
    FgHandleCell second = api.Std_entry(&secondBoard, &code, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    api.Fg_FreeGrabber(&second);
    void* remembered = nullptr;
    // After the second instance closes, Info 4144 still yields the board pointer given to the last
    // Std_entry, not the first instance's, and Info 4160 yields a non-null pointer.
    EXPECT_EQ(api.Info(4144, 0, 0, &remembered, nullptr), 0);
    EXPECT_EQ(remembered, &secondBoard);
    void* hap = nullptr;
    EXPECT_EQ(api.Info(4160, 0, 0, &hap, nullptr), 0);
    EXPECT_NE(hap, nullptr);
    api.Fg_FreeGrabber(&first);
}

}  // namespace
