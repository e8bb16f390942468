// The test applet on platforms that lack something. Each suite runs in a
// process of its own, with VELK_VARIANT_DIR naming a directory that holds a
// copy of the applet beside a frame-grabber library built without one entry
// point (or no frame-grabber library at all).
#include <cstdlib>
#include <string>

#include "applet_fixture.h"

namespace {

using velk::test::AppletFixture;

// Builds the applet path from VELK_VARIANT_DIR, or from the current directory when that variable
// is unset, plus "/TestApplet" and the platform's library suffix.
std::string variantApplet() {
    const char* dir = std::getenv("VELK_VARIANT_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/TestApplet" + velk::host::kLibrarySuffix;
}

// Every suite below is an alias of this fixture, so each one opens the same applet copy from the
// variant directory.
class VariantFixture : public AppletFixture {
protected:
    VariantFixture() : AppletFixture(variantApplet()) {}

    // Walks the captured log entries by index and returns true when a message at exactly `level`
    // contains `text` anywhere. Null messages are skipped. Only messages captured after
    // captureLogs can match.
    bool logged(uint32_t level, const std::string& text) {
        for (size_t i = 0; i < velk_sim_log_count(); ++i) {
            uint32_t messageLevel = 0;
            const char* message = velk_sim_log_get(i, &messageLevel, nullptr);
            if (message != nullptr && messageLevel == level && std::string(message).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Raises the wrapper logger's threshold to 4 before capture starts. Tests call this before
    // open, so the messages written while opening are recorded.
    void captureLogs() {
        velk_sim_log_set_threshold("velk.wrapper.TestApplet", 4);
        velk_sim_log_capture(1);
    }
};

using NoPentaro = VariantFixture;
// The applet refuses to open: the cell stays null, no hardware applet is loaded from memory, and
// the library's name is logged at level 6.
TEST_F(NoPentaro, RefusesWithFailureAndLogsTheLibrary) {
    captureLogs();
    EXPECT_EQ(open(0), ErrFailure);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(velk_sim_call_count("Hap_LoadFromMemory"), 0);
    EXPECT_TRUE(logged(6, "|error opening dll 'pentaro.dll'"));
}

using NoSlaveAware = VariantFixture;
// A last init flags value of -1 shows that the flagless plain entry did the initialisation.
TEST_F(NoSlaveAware, InitialisesThroughThePlainInitWithoutFlags) {
    EXPECT_EQ(open(1), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(velk_sim_last_init_flags(), -1);  // the plain entry takes no flags
    EXPECT_EQ(velk_sim_call_count("Fg_InitHandle"), 1);
}

TEST_F(NoSlaveAware, FailedPlainInitNamesThatEntry) {
    captureLogs();
    // The -55 from the failed plain init reaches open unchanged, and the level-5 log names that
    // entry and the design file.
    velk_sim_inject_failure("Fg_InitHandle", 0, 0, 1, -55);
    EXPECT_EQ(open(0), -55);
    EXPECT_TRUE(logged(5, "|error calling 'Fg_InitHandle' (hapName = 'TestApplet.hap')"));
}

using NoInit = VariantFixture;
// Even though open fails, the hardware applet that was already loaded is released exactly once.
TEST_F(NoInit, RefusesWithFailureAndReleasesTheHardwareApplet) {
    captureLogs();
    EXPECT_EQ(open(0), ErrFailure);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(velk_sim_call_count("Hap_Release"), 1);
    EXPECT_TRUE(logged(6, "|cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'"));
}

using NoAcquire = VariantFixture;
// The missing export answers ErrUnavailable and records it as the last error. Stopping acquisition
// still returns 0.
TEST_F(NoAcquire, ForwardedCallAnswersUnavailableAndRecordsIt) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(api.Fg_AcquireEx(&cell, 0, 1, 0, 0), ErrUnavailable);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrUnavailable);
    EXPECT_EQ(api.Fg_stopAcquireEx(&cell, 0, 0, 0), 0);
}

using NoFreeGrabber = VariantFixture;
// Without the export, freeing still releases the hardware applet and clears the cell, so a second
// free sees an invalid handle.
TEST_F(NoFreeGrabber, StillDestroysTheInstanceAndClearsTheCell) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(velk_sim_call_count("Hap_Release"), 1);
    EXPECT_EQ(api.Fg_FreeGrabber(&cell), ErrInvalidHandle);
}

using NoLastError = VariantFixture;
// Without an error-number export, the init failure's own -55 is lost and open reports
// ErrAppletLoad.
TEST_F(NoLastError, FailedInitWithoutErrorNumberGivesAppletLoad) {
    velk_sim_inject_failure("Fg_InitHandleSlaveAware", 0, 0, 1, -55);
    EXPECT_EQ(open(0), ErrAppletLoad);
    EXPECT_EQ(velk_sim_call_count("Hap_Release"), 1);
}

// The negative result passes through to the caller, but the last error recorded is ErrUnavailable,
// not -9.
TEST_F(NoLastError, NegativeForwardedResultRecordsUnavailable) {
    ASSERT_EQ(open(1), 0);
    velk_sim_inject_failure("Fg_AcquireEx", 0, 0, 1, -9);
    EXPECT_EQ(api.Fg_AcquireEx(&cell, 0, 1, 0, 0), -9);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrUnavailable);
}

using NoParameterInfo = VariantFixture;
// Without the export, the tree comes back null even on port 0.
TEST_F(NoParameterInfo, TreeIsNotHandedOut) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 0), nullptr);
}

}  // namespace
