// The exports of an opened instance: the no-instance answers, forwarding to
// the frame-grabber library, the registry look-ups, events, shading and the
// typed-access rules that the exports themselves apply.
#include <cstring>
#include <string>
#include <vector>

#include "applet_fixture.h"

namespace {

using velk::test::AppletFixture;

// Each test starts from one open instance in cell. Opening with flag bit zero set skips the
// default writes, as StartupTest shows. A failed open is fatal in SetUp, so the test body does not
// run.
class ExportsTest : public AppletFixture {
protected:
    void SetUp() override {
        AppletFixture::SetUp();
        ASSERT_EQ(open(1), 0);
    }
};

// Every export but Info and Std_entry answers a missing instance with its
// fixed value and touches nothing.
TEST_F(ExportsTest, MissingInstanceAnswersWithoutTouchingAnything) {
    // An instance can be missing in two ways: the pointer to the cell is null, or the cell holds
    // null, as Fg_FreeGrabber leaves it. Both are checked.
    FgHandleCell empty = nullptr;
    for (FgHandleCell* c : {static_cast<FgHandleCell*>(nullptr), &empty}) {
        // value starts at 7, so the check at the end of each round shows that neither the string
        // free nor the typed get and set wrote through the pointer.
        int32_t value = 7;
        uint64_t size = 0;
        EXPECT_EQ(api.Fg_AcquireEx(c, 0, 1, 0, 0), ErrInvalidHandle);
        // Exports returning a pointer answer null instead of a code, Fg_getEventMask answers 0,
        // and the 64-bit exports answer ErrInvalidHandle widened to int64_t.
        EXPECT_EQ(api.Fg_AllocShading(c, nullptr, nullptr, nullptr), nullptr);
        EXPECT_EQ(api.Fg_FreeGrabber(c), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_FreeShading(c, nullptr, nullptr, nullptr), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_freeParameterStringWithType(c, 1, &value, 0, 22), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_getAppletId(c, 0), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_getEventMask(c, "Process0_FrameDone"), 0u);
        EXPECT_EQ(api.Fg_getEventName(c, 1), nullptr);
        // Even the last error is answered with ErrInvalidHandle, because there is no instance to
        // hold one.
        EXPECT_EQ(api.Fg_getLastErrorNumber(c), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_getLastPicNumberBlockingEx(c, 1, 0, 10, 0), int64_t{ErrInvalidHandle});
        EXPECT_EQ(api.Fg_getLastPicNumberEx(c, 0, 0), int64_t{ErrInvalidHandle});
        EXPECT_EQ(api.Fg_getNrOfParameter(c), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_getParameterId(c, 0), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_getParameterIdByName(c, "FG_WIDTH"), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_getParameterInfo(c, 0), nullptr);
        EXPECT_EQ(api.Fg_getParameterInfoXML(c, 0, nullptr, &size), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_getParameterName(c, 0), nullptr);
        EXPECT_EQ(api.Fg_getParameterWithType(c, 2000001, &value, 0, 4), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_getStatusEx(c, 0, 0, 0, 0), int64_t{ErrInvalidHandle});
        EXPECT_EQ(api.Fg_loadConfig(c, "x.wqf"), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_saveConfig(c, "x.wqf"), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_setParameterWithType(c, 2000001, &value, 0, 2), ErrInvalidHandle);
        EXPECT_EQ(api.Fg_stopAcquireEx(c, 0, 0, 0), ErrInvalidHandle);
        EXPECT_EQ(api.Shad_FreeAccess(c, nullptr, nullptr, nullptr), ErrInvalidHandle);
        EXPECT_EQ(api.Shad_GetAccess(c, nullptr, nullptr, nullptr), ErrInvalidHandle);
        EXPECT_EQ(api.Shad_GetMaxLine(c, nullptr, nullptr, nullptr), ErrInvalidHandle);
        EXPECT_EQ(api.Shad_SetFixedPatternNoiseLine(c, nullptr, nullptr, nullptr, 1), ErrInvalidHandle);
        EXPECT_EQ(api.Shad_SetMultValueLine(c, nullptr, nullptr, nullptr, 1.0f), ErrInvalidHandle);
        EXPECT_EQ(api.Shad_SetSubValueLine(c, nullptr, nullptr, nullptr, 1.0f), ErrInvalidHandle);
        EXPECT_EQ(api.Shad_WriteActLine(c, nullptr, nullptr, nullptr), ErrInvalidHandle);
        EXPECT_EQ(value, 7);
    }
    // No write reached the simulated library and Fg_AcquireEx was never forwarded, so every answer
    // above came from the export alone.
    EXPECT_EQ(velk_sim_write_count(), 0u);
    EXPECT_EQ(velk_sim_call_count("Fg_AcquireEx"), 0);
}

// A successful forwarded call records 0 as the last error. The GE checks accept any non-negative
// answer from the simulated library.
TEST_F(ExportsTest, ForwardedCallsRecordZeroOrTheLibrarysErrorNumber) {
    EXPECT_EQ(api.Fg_AcquireEx(&cell, 0, 10, 0, 0), 0);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), 0);
    EXPECT_EQ(velk_sim_call_count("Fg_AcquireEx"), 1);
    EXPECT_GE(api.Fg_getLastPicNumberEx(&cell, 0, 0), 0);
    EXPECT_GE(api.Fg_getLastPicNumberBlockingEx(&cell, 1, 0, 100, 0), 0);
    EXPECT_GE(api.Fg_getStatusEx(&cell, 0, 0, 0, 0), 0);
    EXPECT_GE(api.Fg_getAppletId(&cell, 0), 0);
    EXPECT_EQ(api.Fg_stopAcquireEx(&cell, 0, 0, 0), 0);

    // Each case pairs the library function name used for failure injection with a lambda calling
    // the matching export. The result is widened to int64_t so that the 32-bit and 64-bit exports
    // share one table.
    struct Case {
        const char* function;
        int64_t (*call)(velk::host::AppletApi&, FgHandleCell*);
    };
    const Case cases[] = {
        {"Fg_AcquireEx", [](velk::host::AppletApi& a, FgHandleCell* c) { return int64_t{a.Fg_AcquireEx(c, 0, 1, 0, 0)}; }},
        {"Fg_stopAcquireEx", [](velk::host::AppletApi& a, FgHandleCell* c) { return int64_t{a.Fg_stopAcquireEx(c, 0, 0, 0)}; }},
        {"Fg_getAppletId", [](velk::host::AppletApi& a, FgHandleCell* c) { return int64_t{a.Fg_getAppletId(c, 0)}; }},
        {"Fg_getStatusEx", [](velk::host::AppletApi& a, FgHandleCell* c) { return a.Fg_getStatusEx(c, 0, 0, 0, 0); }},
        {"Fg_getLastPicNumberEx", [](velk::host::AppletApi& a, FgHandleCell* c) { return a.Fg_getLastPicNumberEx(c, 0, 0); }},
        {"Fg_getLastPicNumberBlockingEx",
         [](velk::host::AppletApi& a, FgHandleCell* c) { return a.Fg_getLastPicNumberBlockingEx(c, 1, 0, 1, 0); }},
    };
    for (const Case& c : cases) {
        // With these arguments the failure hits one call only: the repeated call below succeeds
        // and resets the last error to 0.
        velk_sim_inject_failure(c.function, 0, 0, 1, -321);
        // The library's -321 is passed through unchanged, both as the answer and as the recorded
        // last error.
        EXPECT_EQ(c.call(api, &cell), -321) << c.function;
        EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), -321) << c.function;
        EXPECT_GE(c.call(api, &cell), 0) << c.function;
        EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), 0) << c.function;
    }
}

// The test applet has no SDK parameters, so the count is 0. Every index or name lookup is then a
// bad argument, and an empty or null name is refused the same way.
TEST_F(ExportsTest, RegistryOfAnAppletWithoutSdkParameters) {
    EXPECT_EQ(api.Fg_getNrOfParameter(&cell), 0);
    // Fg_getParameterName can only answer null, but it still records ErrBadArgument as the last
    // error.
    EXPECT_EQ(api.Fg_getParameterName(&cell, 0), nullptr);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrBadArgument);
    EXPECT_EQ(api.Fg_getParameterId(&cell, 0), ErrBadArgument);
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "FG_WIDTH"), ErrBadArgument);
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, ""), ErrBadArgument);
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, nullptr), ErrBadArgument);
    int32_t value = 0;
    // Id 100 lies below the register ids (1000005 and up) and the CQ ids (2000001 and up) used
    // elsewhere, so the applet's dispatch handles it and refuses it.
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 100, &value, 0, 2), ErrBadArgument);
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, 100, &value, 7, 2), ErrBadArgument);
}

// Masks are found by exact, case-sensitive name: Process1_FrameDone gives 4, the lowercase
// spelling gives 0. Names are found by mask: 2 gives Process0_Overflow, while 6 (two bits set), 0
// and bit 40 each give null.
TEST_F(ExportsTest, EventWalkOfTheHardwareApplet) {
    EXPECT_EQ(api.Fg_getEventMask(&cell, "Process0_FrameDone"), 1u);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "Process1_FrameDone"), 4u);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "process1_framedone"), 0u);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "Unknown"), 0u);
    EXPECT_EQ(api.Fg_getEventMask(&cell, nullptr), 0u);
    EXPECT_STREQ(api.Fg_getEventName(&cell, 2), "Process0_Overflow");
    EXPECT_EQ(api.Fg_getEventName(&cell, 6), nullptr);
    EXPECT_EQ(api.Fg_getEventName(&cell, 0), nullptr);
    EXPECT_EQ(api.Fg_getEventName(&cell, uint64_t{1} << 40), nullptr);
}

TEST_F(ExportsTest, ShadingIsRefusedAndRecorded) {
    // Fg_AllocShading can only answer null, and it records -1. Every other shading export answers
    // and records ErrNotSupported.
    EXPECT_EQ(api.Fg_AllocShading(&cell, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), -1);
    EXPECT_EQ(api.Fg_FreeShading(&cell, nullptr, nullptr, nullptr), ErrNotSupported);
    EXPECT_EQ(api.Shad_FreeAccess(&cell, nullptr, nullptr, nullptr), ErrNotSupported);
    EXPECT_EQ(api.Shad_GetAccess(&cell, nullptr, nullptr, nullptr), ErrNotSupported);
    EXPECT_EQ(api.Shad_GetMaxLine(&cell, nullptr, nullptr, nullptr), ErrNotSupported);
    EXPECT_EQ(api.Shad_SetFixedPatternNoiseLine(&cell, nullptr, nullptr, nullptr, 3), ErrNotSupported);
    EXPECT_EQ(api.Shad_SetMultValueLine(&cell, nullptr, nullptr, nullptr, 0.5f), ErrNotSupported);
    EXPECT_EQ(api.Shad_SetSubValueLine(&cell, nullptr, nullptr, nullptr, 0.5f), ErrNotSupported);
    EXPECT_EQ(api.Shad_WriteActLine(&cell, nullptr, nullptr, nullptr), ErrNotSupported);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrNotSupported);
}

// No C++ exception leaves an export: a code thrown as a number is the
// answer, anything else answers -2031 with a log line naming the export.
TEST_F(ExportsTest, WhatAnAppletThrowsBecomesTheExportsAnswer) {
    // The threshold, capture and clear come before the calls, so the log holds only this test's
    // lines.
    velk_sim_log_set_threshold("velk.exports", 4);
    velk_sim_log_capture(1);
    velk_sim_log_clear();
    const std::int32_t value = 1;
    // Ids 9998 and 9999 make the test applet throw. The number thrown for 9998 becomes the answer.
    // The other throw for 9999 answers ErrFailure, is recorded, and logs one line.
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 9998, &value, 0, FG_VALUE_TYPE_INT32), ErrOutOfRange);
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 9999, &value, 0, FG_VALUE_TYPE_INT32), ErrFailure);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrFailure);
    // Info is guarded the same way, even though it needs no instance.
    EXPECT_EQ(api.Info(9998, 0, 0, nullptr, nullptr), ErrOutOfRange);
    EXPECT_EQ(api.Info(9999, 0, 0, nullptr, nullptr), ErrFailure);
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < velk_sim_log_count(); ++i) {
        const char* text = velk_sim_log_get(i, nullptr, nullptr);
        // Only lines naming the applet's fault are kept. Of each, only the text after the first
        // '|' is compared, which drops the thread-id prefix that StartupTest shows.
        if (text != nullptr && std::strstr(text, "a fault of the test applet") != nullptr) {
            messages.push_back(std::strstr(text, "|") + 1);
        }
    }
    // Capture is switched off before the comparison, so later calls add nothing to the captured
    // log.
    velk_sim_log_capture(0);
    EXPECT_EQ(messages, (std::vector<std::string>{"Fg_setParameterWithType failed: a fault of the test applet",
                                                  "Info failed: a fault of the test applet"}));
    // The instance goes on answering.
    EXPECT_EQ(api.Fg_getNrOfParameter(&cell), 0);
}

TEST_F(ExportsTest, NullPathsAndSizeGetACodeNotACrash) {
    // Null paths get a code and are recorded: loading answers ErrFileNotFound, saving answers
    // ErrFileIo.
    EXPECT_EQ(api.Fg_loadConfig(&cell, nullptr), ErrFileNotFound);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrFileNotFound);
    EXPECT_EQ(api.Fg_saveConfig(&cell, nullptr), ErrFileIo);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrFileIo);
    char buffer[16];
    // A null size cell is a bad argument even when a buffer is given.
    EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, 0, buffer, nullptr), ErrBadArgument);
}

TEST_F(ExportsTest, ParameterInfoOnlyForThePortsOfTheApplet) {
    // Only ports 0 and 1 exist, as the XML tests use them; port 2 and port -1 both give null.
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 2), nullptr);
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, -1), nullptr);
}

TEST_F(ExportsTest, ReleasingAStringNeedsTypeTwentyTwoAndAnOwnedPointer) {
    int32_t value = 0;
    // The refused null value pointer sets ErrBadArgument as a known last error for the next check.
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 2000001, nullptr, 0, 2), ErrBadArgument);
    ASSERT_EQ(api.Fg_getLastErrorNumber(&cell), ErrBadArgument);
    // A wrong type is refused without being recorded.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 2000001, &value, 0, 6), ErrWrongValueType);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrBadArgument);
    char notOwned[] = "x";
    // This successful get resets the last error to 0. The ErrBadArgument checked after freeing
    // notOwned is therefore newly recorded.
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, 2000001, &value, 0, 2), 0);
    // notOwned was never handed out by the library, so the free refuses it with size 0 and again
    // with size 5.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 900000, notOwned, 0, 22), ErrBadArgument);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrBadArgument);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 900000, notOwned, 5, 22), ErrBadArgument);
}

TEST_F(ExportsTest, DirectCqTextIsHandedOutAndReleasedByTheLibrary) {
    // Adding 2000000 to a CQ id routes the access directly to that CQ through the library.
    const int32_t id = 2000000 + velk_sim_cq_id("Device1_Board_Status_Text");
    char* text = nullptr;
    // Type 22 hands out a string owned by the library. It goes back through
    // Fg_freeParameterStringWithType with the same id and type, which answers 0 and records 0.
    ASSERT_EQ(api.Fg_getParameterWithType(&cell, id, &text, 0, 22), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "simulated board");
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, id, text, 0, 22), 0);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), 0);
}

}  // namespace
