// Routing of typed accesses by id: direct CQ access through the frame-grabber
// library, direct register access through the hardware-access library, and
// the applet's dispatch for everything else; the last error after each.
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "applet_fixture.h"

namespace {

using velk::test::AppletFixture;
using velk::test::ScopedEnv;

// Returns the newest write the simulated library recorded. With an empty log it returns a
// zero-filled VelkSimWrite, whose function and id then also read 0.
VelkSimWrite lastWrite() {
    VelkSimWrite write{};
    const size_t count = velk_sim_write_count();
    if (count > 0) velk_sim_write_get(count - 1, &write);
    return write;
}

class RoutingTest : public AppletFixture {
protected:
    // The variable is only set during the open, yet DraSwitchWords shows the setting still governs
    // later accesses. The write log is cleared so that checks see only the test's own writes.
    void openWithDra(const char* value) {
        ScopedEnv dra("VELK_ENABLE_DRA", value);
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
};

TEST_F(RoutingTest, IdsAboveTwoMillionWriteTheCqIdWhateverDraSays) {
    // Each round opens its own instance into cell and frees it at the end, so the second open
    // starts clean.
    for (const char* dra : {static_cast<const char*>(nullptr), "yes"}) {
        openWithDra(dra);
        const uint32_t width = 640;
        EXPECT_EQ(api.Fg_setParameterWithType(&cell, 2000001, &width, 1, 2), 0);
        const VelkSimWrite write = lastWrite();
        // Function 0 marks a CQ write, while register writes show 1. Id 2000001 becomes CQ id 1,
        // and the dmaIndex argument 1 arrives unchanged.
        EXPECT_EQ(write.function, 0);
        EXPECT_EQ(write.id, 1);
        EXPECT_EQ(write.dmaIndex, 1u);
        EXPECT_EQ(write.valueType, 2);
        EXPECT_EQ(write.intValue, 640);
        uint32_t read = 0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, 2000001, &read, 0, 2), 0);
        EXPECT_EQ(read, 640u);
        api.Fg_FreeGrabber(&cell);
    }
}

TEST_F(RoutingTest, RegisterRangeGoesToTheDispatchWithoutDra) {
    openWithDra("no");
    const uint32_t value = 1;
    // With DRA off, id 1000005 is not treated as a register: the dispatch refuses it and nothing
    // is written.
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 1000005, &value, 0, 2), ErrBadArgument);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrBadArgument);
    EXPECT_EQ(velk_sim_write_count(), 0u);
}

TEST_F(RoutingTest, RegisterWritesTakeTheWidthOfTheRegister) {
    openWithDra("ON");
    // Wider than 32 bits: all 8 bytes at the pointer.
    const uint64_t wide = 0x1122334455667788ull;
    // Id 1000007 addresses register 7; the register number is the id minus 1000000.
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 1000007, &wide, 0, 2), 0);
    uint64_t stored = 0;
    ASSERT_EQ(velk_sim_register_get(7, &stored), 0);
    EXPECT_EQ(stored, wide);
    // justAbove has bit 32 set, so the stored value shows register 6 got the upper half too and
    // was not cut to 0x1234.
    const uint64_t justAbove = 0x1'0000'1234ull;
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 1000006, &justAbove, 0, 2), 0);
    ASSERT_EQ(velk_sim_register_get(6, &stored), 0);
    EXPECT_EQ(stored, justAbove);
    // Up to 32 bits: only the first 4 bytes are read.
    const uint64_t narrow = 0xFFFF'FFFF'0000'1234ull;
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 1000005, &narrow, 0, 4), 0);
    const VelkSimWrite write = lastWrite();
    // The narrow write is reported as a register write (function 1) to register 5, with only
    // 0x1234 kept.
    EXPECT_EQ(write.function, 1);
    EXPECT_EQ(write.id, 5);
    EXPECT_EQ(write.intValue, 0x1234);
}

TEST_F(RoutingTest, RegisterReadsStoreTheWidthOfTheRegister) {
    openWithDra("1");
    uint64_t value = ~uint64_t{0};
    // A 32-bit register with the 32-bit type leaves the upper half alone...
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, 1000009, &value, 0, 2), 0);
    EXPECT_EQ(value, 0xFFFF'FFFF'DEAD'BEEFull);
    // ...while the 64-bit types clear all 8 bytes before the read.
    for (int type : {3, 4}) {
        value = ~uint64_t{0};
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, 1000009, &value, 0, type), 0);
        EXPECT_EQ(value, 0xDEADBEEFull);
    }
    // Register 7 is set in the simulation directly. Its top bit then shows that a type-2 read
    // still stores all 8 bytes of a wide register.
    ASSERT_EQ(velk_sim_register_set(7, 0x8000'0000'0000'0001ull), 0);
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, 1000007, &value, 0, 2), 0);
    EXPECT_EQ(value, 0x8000'0000'0000'0001ull);
}

TEST_F(RoutingTest, FailedRegisterReadLeavesTheValueAndRecordsTheCode) {
    openWithDra("true");
    velk_sim_inject_failure("Hw_ReadRegister", 9, 0, 1, -77);
    uint32_t value = 42;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, 1000009, &value, 0, 2), -77);
    // The failed read leaves value at its old 42, and the library's -77 becomes both the answer
    // and the last error.
    EXPECT_EQ(value, 42u);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), -77);
}

TEST_F(RoutingTest, LastErrorFollowsEveryCall) {
    openWithDra(nullptr);
    const uint32_t tooSmall = 1;  // the design refuses widths below 8
    // Whatever code the refusal carries, the last error equals it.
    const int refused = api.Fg_setParameterWithType(&cell, 2000001, &tooSmall, 0, 2);
    EXPECT_NE(refused, 0);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), refused);
    const uint32_t good = 1024;
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 2000001, &good, 0, 2), 0);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), 0);
    // A null value pointer is refused before anything is routed.
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, 2000001, nullptr, 0, 4), ErrBadArgument);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&cell), ErrBadArgument);
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, 2000001, nullptr, 0, 2), ErrBadArgument);
}

// Only the exact words yes, true, on and 1 enable DRA, and their case does not matter. A trailing
// space, an empty value, another digit, a prefix, an extra letter or an unset variable leaves it
// off, so the register read fails.
TEST_F(RoutingTest, DraSwitchWords) {
    struct Case {
        const char* value;
        bool enabled;
    };
    const Case cases[] = {{"yes", true}, {"TRUE", true}, {"On", true}, {"1", true},   {"yes ", false},
                          {"", false},   {"2", false},   {"y", false},  {"onn", false}, {nullptr, false}};
    for (const Case& c : cases) {
        openWithDra(c.value);
        uint32_t value = 0;
        const int result = api.Fg_getParameterWithType(&cell, 1000009, &value, 0, 2);
        EXPECT_EQ(result == 0, c.enabled) << (c.value ? c.value : "(unset)");
        api.Fg_FreeGrabber(&cell);
    }
}

// Several host threads on one instance: every access is serialised by the
// instance lock (run under ThreadSanitizer in CI).
TEST_F(RoutingTest, ConcurrentHostsOnOneInstance) {
    openWithDra("yes");
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (uint32_t i = 0; i < 200; ++i) {
                // The widths run from 8 (i = 0, t = 0) to 210 (i = 199, t = 3), never below the
                // design's minimum. The value read back is not compared, because another thread
                // may have set it in between.
                const uint32_t width = 8 + (i + static_cast<uint32_t>(t)) % 1000;
                uint32_t read = 0;
                uint64_t reg = 0;
                if (api.Fg_setParameterWithType(&cell, 2000001, &width, 0, 2) != 0) ++failures;
                if (api.Fg_getParameterWithType(&cell, 2000001, &read, 0, 2) != 0) ++failures;
                if (api.Fg_getParameterWithType(&cell, 1000007, &reg, 0, 4) != 0) ++failures;
                (void)api.Fg_getLastErrorNumber(&cell);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
