// Castrel's set and get dispatch through the exports: which ids each process
// takes, refuses as read-only or does not know (with the level-4 lines), the
// process count, texts handed out and released, forwarded ids, the
// parameters whose handlers this build does not have, and the identity and
// board-status getters of both processes.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "castrel_fixture.h"

namespace {

using velk::test::CastrelFixture;

constexpr std::int32_t kInt32 = FG_VALUE_TYPE_INT32;
constexpr std::int32_t kHandout = FG_VALUE_TYPE_STRING_HANDOUT;

class CastrelDispatchTest : public CastrelFixture {
protected:
    void SetUp() override {
        CastrelFixture::SetUp();
        captureLogs();
        ASSERT_EQ(open(1), 0);
    }

    std::int32_t set(std::int32_t id, const void* value, std::uint32_t port, std::int32_t type = kInt32) {
        return api.Fg_setParameterWithType(&cell, id, value, port, type);
    }
    std::int32_t get(std::int32_t id, void* value, std::uint32_t port, std::int32_t type = kInt32) {
        return api.Fg_getParameterWithType(&cell, id, value, port, type);
    }
    // A text read with value type 22: the owned copy's address.
    char* handout(std::int32_t parameter, std::uint32_t port, const char* name = "") {
        char buffer[64] = {};
        std::strcpy(buffer, name);
        EXPECT_EQ(get(parameter, buffer, port, kHandout), 0);
        char* text = nullptr;
        std::memcpy(&text, buffer, sizeof text);
        return text;
    }
};

// Both processes refuse the same 54 registry names and FG_PARAM_DESCR as
// read-only; every writable one reaches its setter on both ports, and every
// id answers a get through its handler.
TEST_F(CastrelDispatchTest, BothProcessesTakeAndRefuseTheSameIds) {
    for (std::uint32_t port : {0u, 1u}) {
        int readOnly = 0;
        for (const auto& row : tables().sdkParameters) {
            alignas(8) unsigned char zeros[64] = {};
            const std::int32_t result = set(row.id, zeros, port);
            readOnly += result == ErrUnavailable ? 1 : 0;
            EXPECT_NE(result, ErrNotSupported) << row.name << " on port " << port;
            EXPECT_NE(result, ErrBadArgument) << row.name << " on port " << port;
            alignas(8) unsigned char answer[4096] = {};
            EXPECT_NE(get(row.id, answer, port), ErrNotSupported) << row.name << " on port " << port;
        }
        const std::int32_t name = 0;
        EXPECT_EQ(set(24114, &name, port), ErrUnavailable);
        EXPECT_EQ(readOnly, 54) << port;
    }
    EXPECT_EQ(logged(4, "unknown SDK parameter"), 0);
    EXPECT_EQ(logged(4, "trying to set read-only SDK parameter"), 2 * 55);
}

TEST_F(CastrelDispatchTest, RefusalsCarryTheirLines) {
    const std::int32_t value = 1;
    EXPECT_EQ(set(4000, &value, 0), ErrUnavailable);
    EXPECT_EQ(lastError(), ErrUnavailable);
    EXPECT_EQ(logged(4, "trying to set read-only SDK parameter 'FG_PIXELDEPTH' on process 0!"), 1);
    EXPECT_EQ(set(24114, &value, 0), ErrUnavailable);
    EXPECT_EQ(logged(4, "trying to set read-only SDK parameter 'FG_PARAM_DESCR' on process 0!"), 1);
    EXPECT_EQ(set(3070, &value, 1), ErrUnavailable);
    EXPECT_EQ(logged(4, "trying to set read-only SDK parameter 'FG_NR_OF_PROCESSES' on process 1!"), 1);

    std::int32_t out = 0;
    EXPECT_EQ(set(24115, &value, 1), ErrBadArgument);
    EXPECT_EQ(logged(4, "trying to set unknown SDK parameter '24115' on process 1!"), 1);
    EXPECT_EQ(get(24115, &out, 0), ErrBadArgument);
    EXPECT_EQ(logged(4, "trying to get unknown SDK parameter '24115' on process 0!"), 1);
    // Area-scan ids are not Castrel's.
    EXPECT_EQ(set(300200, &value, 0), ErrBadArgument);

    // A port without a process is refused without a line.
    const int before = static_cast<int>(velk_sim_log_count());
    EXPECT_EQ(set(96, &value, 2), ErrBadArgument);
    EXPECT_EQ(get(24020, &out, 2), ErrBadArgument);
    EXPECT_EQ(static_cast<int>(velk_sim_log_count()), before);
}

TEST_F(CastrelDispatchTest, ProcessCountAnswersOnAnyPort) {
    for (std::uint32_t port : {0u, 1u, 7u}) {
        std::int32_t count = 0;
        EXPECT_EQ(get(3070, &count, port, FG_VALUE_TYPE_DOUBLE), 0) << port;
        EXPECT_EQ(count, 2) << port;
    }
}

TEST_F(CastrelDispatchTest, TextsHandedOutAreOwnedCopiesReleasedOnce) {
    char* first = handout(24108, 0);
    char* second = handout(24108, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_STREQ(first, "Castrel.hap");
    EXPECT_STREQ(second, "Castrel.hap");
    char* description = handout(24114, 1, "FG_DMA_PORT");
    ASSERT_NE(description, nullptr);
    EXPECT_STREQ(description, "");
    for (char* text : {first, second, description}) {
        EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 24108, text, 0, kHandout), 0);
    }
    EXPECT_NE(api.Fg_freeParameterStringWithType(&cell, 24108, first, 0, kHandout), 0);

    char* id = handout(24010, 1);
    ASSERT_NE(id, nullptr);
    EXPECT_STREQ(id, "6d2e90b4-31c7-4f0a-9e85-2b7c14a3f960");
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 24010, id, 1, kHandout), 0);
}

// The identity and board-status parameters answer alike on both processes,
// each reading the design with its own DMA index.
TEST_F(CastrelDispatchTest, IdentityAndBoardStatusAnswerOnBothProcesses) {
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        std::uint32_t number = 0;
        EXPECT_EQ(get(24020, &number, port), 0);
        EXPECT_EQ(number, 2u);
        EXPECT_EQ(get(24030, &number, port), 0);
        EXPECT_EQ(number, 1u);
        double temperature = 0.0;
        EXPECT_EQ(get(200341, &temperature, port, kInt32), 0);
        EXPECT_EQ(temperature, 51.5);
        std::uint64_t dna = 0;
        EXPECT_EQ(get(200349, &dna, port), 0);
        EXPECT_EQ(dna, 0x0051c4e7a90b3f26u);
        EXPECT_EQ(get(200380, &number, port), 0);
        EXPECT_EQ(number, 7u);
        char text[64] = {};
        EXPECT_EQ(get(24011, text, port, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_STREQ(text, "2026-11-27 15:12:08");
        EXPECT_EQ(get(200341, nullptr, port), ErrBadArgument);
    }
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id("Device1_Process0_BoardStatus_FpgaVccInt"), 0,
                            1, -7);
    double volts = 0.0;
    EXPECT_EQ(get(200342, &volts, 1), -7);
}

// The design reports 0 for "on" and 1 for "off"; anything else is refused
// with the answer left at 0.
TEST_F(CastrelDispatchTest, AlternativeBoardDetectionIsInverted) {
    struct Case {
        std::int64_t design;
        std::int32_t result;
        std::int32_t answer;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{2, ErrFailure, 0}}) {
        ASSERT_EQ(velk_sim_cq_set_int("Device1_Process0_BoardStatus_AlternativeBoardDetection", c.design), 0);
        for (std::uint32_t port : {0u, 1u}) {
            std::int32_t answer = 99;
            EXPECT_EQ(get(200381, &answer, port), c.result) << c.design;
            EXPECT_EQ(answer, c.answer) << c.design;
        }
    }
}

}  // namespace
