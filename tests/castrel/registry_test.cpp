// What an open of Castrel builds from its tables and the design: the SDK
// parameter index, the direct register entries, the description texts, the
// 36 SDK events bound in two camera runs, and the 256 CQ look-ups in slot
// order.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "castrel_cq_names.h"
#include "castrel_fixture.h"

namespace {

using velk::test::CastrelFixture;
using velk::test::ScopedEnv;

class CastrelRegistryTest : public CastrelFixture {
protected:
    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

TEST_F(CastrelRegistryTest, ListsTheSdkParametersInIndexOrder) {
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(api.Fg_getNrOfParameter(&cell), 171);
    const auto& rows = tables().sdkParameters;
    for (int index = 0; index < 171; ++index) {
        const auto& row = rows[static_cast<std::size_t>(index)];
        EXPECT_STREQ(api.Fg_getParameterName(&cell, index), row.name) << index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), row.id) << index;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, row.name), row.id) << row.name;
    }
    // Positions and ids as documented, independent of the tables.
    EXPECT_STREQ(api.Fg_getParameterName(&cell, 0), "FG_TIMEOUT");
    EXPECT_EQ(api.Fg_getParameterId(&cell, 0), 600);
    EXPECT_STREQ(api.Fg_getParameterName(&cell, 102), "FG_LINEPERIODE");
    EXPECT_EQ(api.Fg_getParameterId(&cell, 102), 96);
    EXPECT_STREQ(api.Fg_getParameterName(&cell, 170), "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY");
    EXPECT_EQ(api.Fg_getParameterId(&cell, 170), 200443);
    EXPECT_EQ(lastError(), 0);
}

TEST_F(CastrelRegistryTest, RefusesNamesAndIndexesItDoesNotHave) {
    ASSERT_EQ(open(1), 0);
    for (const char* name : {"", "FG_PARAM_DESCR", "fg_timeout", "FG_TRIGGERIN_POLARITY", "FG_WIDTH "}) {
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, name), ErrBadArgument) << name;
        EXPECT_EQ(lastError(), ErrBadArgument) << name;
    }
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, nullptr), ErrBadArgument);
    for (int index : {171, -1}) {
        EXPECT_EQ(api.Fg_getParameterName(&cell, index), nullptr) << index;
        EXPECT_EQ(lastError(), ErrBadArgument) << index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), ErrBadArgument) << index;
    }
    // The line-scan name of id 8116.
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "FG_IMGTRIGGERINPOLARITY"), 8116);
    EXPECT_EQ(lastError(), 0);
}

TEST_F(CastrelRegistryTest, DirectRegisterAccessAppendsTheDesignsRegisters) {
    const ScopedEnv dra("VELK_ENABLE_DRA", "On");
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(api.Fg_getNrOfParameter(&cell), 175);
    const std::vector<std::pair<const char*, int>> registers = {
        {"DRA_LineControl", 1000008}, {"DRA_DesignRevision", 1000024},
        {"DRA_LineCounter", 1000040}, {"DRA_Heartbeat", 1000056}};
    for (std::size_t r = 0; r < registers.size(); ++r) {
        const int index = 171 + static_cast<int>(r);
        EXPECT_STREQ(api.Fg_getParameterName(&cell, index), registers[r].first);
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), registers[r].second);
    }
}

// Every name's help text is the same on both ports; the library-answered
// names have an empty one, and a name outside the registry is answered "-".
TEST_F(CastrelRegistryTest, DescriptionsComeFromTheRegistryOnBothPorts) {
    ASSERT_EQ(open(1), 0);
    const std::set<std::string> empty{"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                                      "FG_DMA_PORT",     "FG_CAM_PORT",        "FG_APC_STOP_TIMEOUT"};
    std::set<std::string> texts;
    for (const auto& row : tables().sdkParameters) {
        for (std::uint32_t port : {0u, 1u}) {
            char buffer[1024] = {};
            std::snprintf(buffer, sizeof buffer, "%s", row.name);
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, 24114, buffer, port, FG_VALUE_TYPE_CHAR_PTR), 0) << row.name;
            EXPECT_STREQ(buffer, row.description) << row.name;
        }
        EXPECT_EQ(std::string(row.description).empty(), empty.count(row.name) == 1) << row.name;
        texts.insert(row.description);
    }
    EXPECT_EQ(tables().sdkParameters.size(), 171u);
    EXPECT_EQ(texts.size(), 147u);  // the empty text and 146 others; the debug names share one
    char buffer[1024] = "FG_TIMEOUT";
    ASSERT_EQ(api.Fg_getParameterWithType(&cell, 24114, buffer, 1, FG_VALUE_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(buffer, "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
    std::snprintf(buffer, sizeof buffer, "%s", "FG_TRIGGERIN_POLARITY");
    ASSERT_EQ(api.Fg_getParameterWithType(&cell, 24114, buffer, 0, FG_VALUE_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(buffer, "-");
}

class CastrelBindingTest : public CastrelFixture {};

TEST_F(CastrelBindingTest, OpensWithoutAMissingEventOrCqParameter) {
    captureLogs();
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(logged(4, "cannot retrieve"), 0);
    for (const char* name : velk::castrel::kCqParameterNames) EXPECT_GT(velk_sim_cq_id(name), 0) << name;
    // The 256 CQ parameters, then per process the design's self-description:
    // the debug source count and two sources of three texts, the format count,
    // the maximum bits, four inputs of two texts and three trash switches.
    EXPECT_EQ(velk_sim_call_count("Fg_getParameterIdByName"), 256 + 2 * 20);
}

// With every look-up refused, each slot is asked for once, in slot order,
// and start-up goes on.
TEST_F(CastrelBindingTest, LooksTheCqNamesUpInSlotOrder) {
    captureLogs();
    velk_sim_inject_failure("Fg_getParameterIdByName", 0, 0, 256, 0);
    ASSERT_EQ(open(1), 0);
    std::vector<std::string> missing;
    const std::string prefix = "cannot retrieve CQ id for CQ parameter: '";
    for (std::size_t i = 0; i < velk_sim_log_count(); ++i) {
        std::uint32_t level = 0;
        const std::string message = velk_sim_log_get(i, &level, nullptr);
        const std::size_t at = message.find(prefix);
        if (at == std::string::npos) continue;
        EXPECT_EQ(level, 4u);
        EXPECT_EQ(message.compare(0, 10, "thread-id="), 0) << message;
        missing.push_back(message.substr(at + prefix.size(), message.size() - at - prefix.size() - 1));
    }
    ASSERT_EQ(missing.size(), 256u);
    for (std::size_t slot = 0; slot < 256; ++slot) EXPECT_EQ(missing[slot], velk::castrel::kCqParameterNames[slot]);
}

TEST_F(CastrelBindingTest, TheThirtySixEventsHaveOneBitEach) {
    ASSERT_EQ(open(1), 0);
    std::set<std::uint64_t> masks;
    for (const auto& row : tables().eventRows) {
        const std::uint64_t mask = api.Fg_getEventMask(&cell, row.eventName);
        EXPECT_NE(mask, 0u) << row.eventName;
        EXPECT_EQ(mask & (mask - 1), 0u) << row.eventName;
        EXPECT_STREQ(api.Fg_getEventName(&cell, mask), row.eventName);
        masks.insert(mask);
    }
    EXPECT_EQ(masks.size(), 36u);
}

// The design lists the trigger inputs first, then camera 0's overflow (kind
// 1) and frame and line events, camera 1's likewise, then the custom events.
// The SDK names replace the design's own name of a kind-1 event.
TEST_F(CastrelBindingTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    const std::uint64_t one = 1;
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_INPUT0_RISING"), one);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_FRONT_GPI3_FALLING"), one << 23);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_OVERFLOW_CAM0"), one << 24);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "Device1_Process0_Overflow_Overflow"), one << 24);
    EXPECT_STREQ(api.Fg_getEventName(&cell, one << 24), "FG_OVERFLOW_CAM0");
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_END_OF_LINE_CAM_PORT_0"), one << 28);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_OVERFLOW_CAM1"), one << 29);
    EXPECT_STREQ(api.Fg_getEventName(&cell, one << 29), "FG_OVERFLOW_CAM1");
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_START_OF_LINE_CAM_PORT_1"), one << 32);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_CUSTOM_SIGNAL_EVENT_1"), one << 35);
    // Not a design event, and a name in the wrong case.
    for (const char* name : {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart", "fg_overflow_cam0"}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, name), 0u) << name;
        EXPECT_EQ(lastError(), ErrBadArgument);
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, one << 36), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
}

}  // namespace
