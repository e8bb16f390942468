// Orvalin's set and get dispatch through the exports: which ids each process
// takes, refuses as read-only or does not know (with the level-4 lines), the
// process count, descriptions, texts handed out and released, forwarded ids,
// and the board-status and identity getters.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "orvalin_fixture.h"

namespace {

using velk::test::OrvalinFixture;

constexpr std::int32_t kInt32 = FG_VALUE_TYPE_INT32;
constexpr std::int32_t kUInt32 = FG_VALUE_TYPE_UINT32;
constexpr std::int32_t kHandout = FG_VALUE_TYPE_STRING_HANDOUT;
constexpr std::int32_t kParamDescr = 24114;
constexpr std::int32_t kNrOfProcesses = 3070;

class OrvalinDispatchTest : public OrvalinFixture {
protected:
    void SetUp() override {
        OrvalinFixture::SetUp();
        captureLogs();
        ASSERT_EQ(open(1), 0);
    }

    std::int32_t set(std::int32_t id, const void* value, std::uint32_t port, std::int32_t type = kInt32) {
        return api.Fg_setParameterWithType(&cell, id, value, port, type);
    }
    std::int32_t get(std::int32_t id, void* value, std::uint32_t port, std::int32_t type = kInt32) {
        return api.Fg_getParameterWithType(&cell, id, value, port, type);
    }
    std::int32_t id(const char* name) { return api.Fg_getParameterIdByName(&cell, name); }

    // A text read with value type 22: the owned copy's address and text.
    char* handout(std::int32_t parameter, std::uint32_t port, const char* name = nullptr) {
        char buffer[64] = {};
        if (name != nullptr) std::strcpy(buffer, name);
        EXPECT_EQ(get(parameter, buffer, port, kHandout), 0);
        char* text = nullptr;
        std::memcpy(&text, buffer, sizeof text);
        return text;
    }
};

// Every registered name is taken or refused alike by both processes; the
// registry's 55 read-only names and FG_PARAM_DESCR are refused with -12 and
// their own line, and no registered id is unknown to the dispatch.
TEST_F(OrvalinDispatchTest, BothProcessesTakeAndRefuseTheSameIds) {
    for (std::uint32_t port : {0u, 1u}) {
        int readOnly = 0;
        for (const auto& row : tables().sdkParameters) {
            alignas(8) unsigned char zeros[64] = {};
            const std::int32_t result = set(row.id, zeros, port);
            if (result == ErrUnavailable) ++readOnly;
            EXPECT_NE(result, ErrBadArgument) << row.name << " on port " << port;
            EXPECT_NE(result, ErrNotSupported) << row.name << " on port " << port;
        }
        EXPECT_EQ(readOnly, 55) << "port " << port;
    }
    EXPECT_EQ(logged(4, "unknown SDK parameter"), 0);
    EXPECT_EQ(logged(4, "trying to set read-only SDK parameter"), 2 * 55);
}

TEST_F(OrvalinDispatchTest, ReadOnlyIdsAreRefusedWithTheirOwnLine) {
    struct Case {
        std::int32_t id;
        std::uint32_t port;
        const char* line;
    };
    const Case cases[] = {
        {4000, 0, "trying to set read-only SDK parameter 'FG_PIXELDEPTH' on process 0!"},
        {kParamDescr, 1, "trying to set read-only SDK parameter 'FG_PARAM_DESCR' on process 1!"},
        {kNrOfProcesses, 0, "trying to set read-only SDK parameter 'FG_NR_OF_PROCESSES' on process 0!"},
        {200381, 1, "trying to set read-only SDK parameter 'FG_ALTERNATIVE_BOARD_DETECTION' on process 1!"},
    };
    for (const Case& c : cases) {
        const std::int32_t value = 1;
        EXPECT_EQ(set(c.id, &value, c.port), ErrUnavailable) << c.line;
        EXPECT_EQ(lastError(), ErrUnavailable);
        EXPECT_EQ(logged(4, c.line), 1) << c.line;
    }
}

TEST_F(OrvalinDispatchTest, UnknownIdsAreRefusedWithTheIdInSignedDecimal) {
    struct Case {
        std::int32_t id;
        std::uint32_t port;
        const char* setLine;
        const char* getLine;
    };
    const Case cases[] = {
        {0, 0, "trying to set unknown SDK parameter '0' on process 0!",
         "trying to get unknown SDK parameter '0' on process 0!"},
        {-5, 1, "trying to set unknown SDK parameter '-5' on process 1!",
         "trying to get unknown SDK parameter '-5' on process 1!"},
        {24115, 0, "trying to set unknown SDK parameter '24115' on process 0!",
         "trying to get unknown SDK parameter '24115' on process 0!"},
        {1000000, 1, "trying to set unknown SDK parameter '1000000' on process 1!",
         "trying to get unknown SDK parameter '1000000' on process 1!"},
    };
    for (const Case& c : cases) {
        std::int32_t value = 0;
        EXPECT_EQ(set(c.id, &value, c.port), ErrBadArgument);
        EXPECT_EQ(get(c.id, &value, c.port), ErrBadArgument);
        EXPECT_EQ(lastError(), ErrBadArgument);
        EXPECT_EQ(logged(4, c.setLine), 1) << c.setLine;
        EXPECT_EQ(logged(4, c.getLine), 1) << c.getLine;
    }
}

TEST_F(OrvalinDispatchTest, APortWithoutAProcessIsRefusedSilently) {
    for (std::int32_t parameter : {100, 4000, 24114, 24115, 200341}) {
        char buffer[64] = "FG_WIDTH";
        EXPECT_EQ(set(parameter, buffer, 2), ErrBadArgument) << parameter;
        EXPECT_EQ(get(parameter, buffer, 2), ErrBadArgument) << parameter;
        EXPECT_EQ(get(parameter, buffer, 0xFFFFFFFFu), ErrBadArgument) << parameter;
    }
    EXPECT_EQ(velk_sim_log_count(), 0u);
}

TEST_F(OrvalinDispatchTest, RefusalsKeepTheirCodesWithTheLoggerQuiet) {
    velk_sim_log_set_threshold("velk.wrapper.Orvalin", 5);
    std::int32_t value = 0;
    EXPECT_EQ(set(4000, &value, 0), ErrUnavailable);
    EXPECT_EQ(set(-1, &value, 1), ErrBadArgument);
    EXPECT_EQ(get(-1, &value, 1), ErrBadArgument);
    EXPECT_EQ(velk_sim_log_count(), 0u);
}

TEST_F(OrvalinDispatchTest, TheProcessCountAnswersForAnyPortAndType) {
    for (std::uint32_t port : {0u, 1u, 2u, 77u}) {
        for (std::int32_t type : {kInt32, kUInt32, std::int32_t{FG_VALUE_TYPE_UINT64}, kHandout}) {
            std::uint64_t value = 0;
            EXPECT_EQ(get(kNrOfProcesses, &value, port, type), 0);
            EXPECT_EQ(value, 2u) << "port " << port << " type " << type;
        }
    }
}

TEST_F(OrvalinDispatchTest, DescriptionsAnswerTheNameInTheBuffer) {
    struct Case {
        const char* name;
        std::string expected;
    };
    std::string widthDescription;
    for (const auto& row : tables().sdkParameters) {
        if (std::string(row.name) == "FG_WIDTH") widthDescription = row.description;
    }
    ASSERT_FALSE(widthDescription.empty());
    const Case cases[] = {
        {"FG_WIDTH", widthDescription},
        {"FG_NR_OF_DMAS", ""},  // registered with an empty description
        {"FG_NO_SUCH_THING", "-"},
        {"", "-"},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            std::vector<char> buffer(4096, '\0');
            std::strcpy(buffer.data(), c.name);
            EXPECT_EQ(get(kParamDescr, buffer.data(), port), 0) << c.name;
            EXPECT_EQ(std::string(buffer.data()), c.expected) << c.name;

            char* copy = handout(kParamDescr, port, c.name);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(std::string(copy), c.expected) << c.name;
            EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, kParamDescr, copy, port, kHandout), 0);
        }
    }
}

TEST_F(OrvalinDispatchTest, HandedOutTextsAreReleasedOnceEach) {
    char* first = handout(24010, 0);
    char* second = handout(24010, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_STREQ(first, "4f7a21c6-0b93-4e58-a1d2-7c35e8b90d14");
    EXPECT_STREQ(second, first);

    // The id plays no part in the release of an owned text.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 100, first, 0, kHandout), 0);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 24010, first, 0, kHandout), ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 24010, second, 2, kHandout), ErrBadArgument);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 24010, second, 1, kHandout), 0);
    // A handed-out text never released is freed with the instance.
    EXPECT_NE(handout(24108, 0), nullptr);
}

TEST_F(OrvalinDispatchTest, ReleasesOfLibraryTextsGoToTheLibrary) {
    const std::int64_t releasesBefore = velk_sim_call_count("Fg_freeParameterStringWithType");
    // A direct CQ id is passed on with the offset removed; its answer is recorded.
    const std::int32_t uid = velk_sim_cq_id("Device1_Process0_AppletProperties_AppletUid");
    ASSERT_GT(uid, 0);
    char* text = nullptr;
    ASSERT_EQ(get(2000000 + uid, &text, 0, kHandout), 0);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 2000000 + uid, text, 0, kHandout), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 2000000 + uid, text, 0, kHandout), ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);

    // A forwarded id's release is the library's answer; the last error stays.
    std::int32_t value = 0;
    EXPECT_EQ(get(100, &value, 5), ErrBadArgument);
    char unknown[8] = {};
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 3050, unknown, 0, kHandout), ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);  // from the refused read above
    EXPECT_EQ(velk_sim_call_count("Fg_freeParameterStringWithType") - releasesBefore, 3);
}

TEST_F(OrvalinDispatchTest, ForwardedIdsReachTheLibraryWithTheCallersPortAndType) {
    std::uint64_t value = 0;
    EXPECT_EQ(get(3050, &value, 1, FG_VALUE_TYPE_UINT64), 0);
    velk_sim_inject_failure("Fg_getParameterWithType", 3050, 0, 1, -77);
    EXPECT_EQ(get(3050, &value, 1, FG_VALUE_TYPE_UINT64), -77);
    EXPECT_EQ(lastError(), -77);
    EXPECT_EQ(get(3050, &value, 2), ErrBadArgument);
}

TEST_F(OrvalinDispatchTest, IdentityAndBoardStatusReadTheSameOnBothPorts) {
    for (std::uint32_t port : {0u, 1u}) {
        std::int32_t number = 0;
        EXPECT_EQ(get(24020, &number, port), 0);
        EXPECT_EQ(number, 2);
        EXPECT_EQ(get(24030, &number, port), 0);
        EXPECT_EQ(number, 1);

        char text[128] = {};
        EXPECT_EQ(get(24108, text, port, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_STREQ(text, "Orvalin.hap");
        EXPECT_EQ(get(24011, text, port, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_STREQ(text, "2026-11-27 14:05:31");

        double real = 0.0;
        EXPECT_EQ(get(200341, &real, port), 0);
        EXPECT_DOUBLE_EQ(real, 47.25);
        EXPECT_EQ(get(200374, &real, port), 0);
        EXPECT_DOUBLE_EQ(real, 2.0);

        std::uint64_t dna = 0;
        EXPECT_EQ(get(200349, &dna, port, kInt32), 0);
        EXPECT_EQ(dna, 0x0047a3c19e2b5d18u);

        // A 32-bit status fills 4 bytes, whatever the caller names.
        std::uint64_t wide = ~std::uint64_t{0};
        EXPECT_EQ(get(200373, &wide, port, kInt32), 0);
        EXPECT_EQ(wide, 0xFFFFFFFF00000004u);
        EXPECT_EQ(get(200379, &wide, port, kInt32), 0);
        EXPECT_EQ(wide & 0xFFFFFFFFu, 2u);
    }
}

TEST_F(OrvalinDispatchTest, AlternativeBoardDetectionIsTheDesignValueInverted) {
    const char* source = "Device1_Process0_BoardStatus_AlternativeBoardDetection";
    struct Case {
        std::int64_t design;
        std::int32_t result;
        std::int32_t value;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{2, ErrFailure, 0}}) {
        ASSERT_EQ(velk_sim_cq_set_int(source, c.design), 0);
        for (std::uint32_t port : {0u, 1u}) {
            std::int32_t value = 55;
            EXPECT_EQ(get(200381, &value, port), c.result) << c.design;
            EXPECT_EQ(value, c.value) << c.design;
        }
    }
    // A failed read leaves the caller's value alone.
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(source), 0, 1, -33);
    std::int32_t value = 55;
    EXPECT_EQ(get(200381, &value, 1), -33);
    EXPECT_EQ(value, 55);
}

TEST_F(OrvalinDispatchTest, ALibraryRefusalOfABoardStatusReadIsTheResult) {
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id("Device1_Process0_BoardStatus_FpgaVccAux"), 0,
                            -1, -9);
    double real = 0.0;
    EXPECT_EQ(get(200343, &real, 0), -9);
    EXPECT_EQ(get(200343, &real, 1), -9);
    char* text = nullptr;
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id("Device1_Process0_AppletProperties_BuildTime"),
                            0, -1, -8);
    EXPECT_EQ(get(24011, &text, 0, kHandout), -8);
    velk_sim_clear_failures();
    // Nothing was handed out by the failed read: the next release finds nothing.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 24011, text, 0, kHandout), ErrBadArgument);
}

// Every parameter of both processes has its handler: none answers that it
// is not supported, on either side.
TEST_F(OrvalinDispatchTest, EveryParameterHasItsHandler) {
    for (std::uint32_t port : {0u, 1u}) {
        for (const auto& row : tables().sdkParameters) {
            alignas(8) unsigned char buffer[4096] = {};
            EXPECT_NE(get(row.id, buffer, port), ErrNotSupported) << row.name << " on port " << port;
        }
    }
}

}  // namespace
