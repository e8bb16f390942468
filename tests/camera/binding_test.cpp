// What start-up binds to the loaded design: the event masks of the SDK event
// names and of the design's own events, and the CQ id of every slot.
#include <string>
#include <vector>

#include "camera_fixture.h"

namespace {

using velk::test::CameraFixture;

class EventBindingTest : public CameraFixture {};

TEST_F(EventBindingTest, MasksFollowTheDesignsEventPositions) {
    ASSERT_EQ(open(1), 0);
    struct Case {
        const char* name;
        uint64_t mask;
    };
    const Case cases[] = {
        {"FG_OVERFLOW_CAM0", 1},
        {"FG_START_OF_FRAME_CAM_PORT_0", 2},
        {"FG_TRIGGER_INPUT0_RISING", 4},
        {"FG_OVERFLOW_CAM1", 8},
        // Design events of kind 1 under their internal names, named by a row or not.
        {"Device1_Process0_Overflow", 1},
        {"Device1_Process1_Overflow", 8},
        {"Device1_Spare_Alarm", 16},
        // Unknown: rows whose event the design lacks, kind-0 internal names,
        // another letter case, the empty name.
        {"FG_TRIGGER_INPUT0_FALLING", 0},
        {"FG_START_OF_FRAME_CAM_PORT_1", 0},
        {"Device1_Process0_FrameStart", 0},
        {"fg_overflow_cam0", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, c.name), c.mask) << c.name;
        EXPECT_EQ(lastError(), c.mask != 0 ? 0 : ErrBadArgument) << c.name;
    }
    EXPECT_EQ(api.Fg_getEventMask(&cell, nullptr), 0u);
    EXPECT_EQ(lastError(), ErrBadArgument);
}

// A mask names what the last binding step wrote for it: the design's
// internal name for a camera-0 row whose event is of kind 1 (the second
// design-event pass runs after the camera-0 rows), the row's name otherwise.
TEST_F(EventBindingTest, NamesComeFromTheLastStepThatBoundTheMask) {
    ASSERT_EQ(open(1), 0);
    struct Case {
        uint64_t mask;
        const char* name;  // null: no event
    };
    const Case cases[] = {
        {1, "Device1_Process0_Overflow"},
        {2, "FG_START_OF_FRAME_CAM_PORT_0"},
        {4, "FG_TRIGGER_INPUT0_RISING"},
        {8, "FG_OVERFLOW_CAM1"},
        {16, "Device1_Spare_Alarm"},
        {0, nullptr},
        {3, nullptr},                      // two bits
        {32, nullptr},                     // at the event count
        {uint64_t{1} << 63, nullptr},
    };
    for (const Case& c : cases) {
        api.Fg_getEventMask(&cell, "FG_OVERFLOW_CAM0");  // records 0 before each case
        const char* name = api.Fg_getEventName(&cell, c.mask);
        if (c.name == nullptr) {
            EXPECT_EQ(name, nullptr) << c.mask;
            EXPECT_EQ(lastError(), ErrBadArgument) << c.mask;
        } else {
            EXPECT_STREQ(name, c.name) << c.mask;
            EXPECT_EQ(lastError(), 0) << c.mask;
        }
    }
}

TEST_F(EventBindingTest, EachPassThatMissesAnEventLogsIt) {
    captureLogs();
    ASSERT_EQ(open(1), 0);
    // Shared by both cameras: missed twice.
    EXPECT_EQ(logged(4, "cannot retrieve event id for internal event: 'Device1_Trigger_NotPin0'"), 2);
    EXPECT_EQ(logged(4, "cannot retrieve event id for internal event: 'Device1_Process1_FrameStart'"), 1);
    EXPECT_EQ(logged(4, "cannot retrieve event id for internal event: 'Device1_Trigger_Pin0'"), 0);
}

class CqBindingTest : public CameraFixture {
protected:
    // The ids the defaults wrote each slot's number to, in slot order.
    std::vector<int32_t> idsBySlot() {
        std::vector<int32_t> ids;
        for (size_t i = 0; i < velk_sim_write_count(); ++i) {
            VelkSimWrite write{};
            velk_sim_write_get(i, &write);
            if (write.function == 0 && write.intValue == static_cast<int64_t>(ids.size() + 1)) ids.push_back(write.id);
        }
        return ids;
    }
};

TEST_F(CqBindingTest, SlotsHoldTheDesignsIdsAndAMissingNameKeepsZero) {
    captureLogs();
    ASSERT_EQ(open(0), 0);
    const std::vector<int32_t> expected{velk_sim_cq_id("Device1_Process0_Format_Width"),
                                        velk_sim_cq_id("Device1_Process1_Format_Width"), 0,
                                        velk_sim_cq_id("Device1_Process0_Format_Height")};
    EXPECT_EQ(idsBySlot(), expected);
    EXPECT_EQ(logged(4, "cannot retrieve CQ id for CQ parameter: 'Device1_Process0_Format_Missing'"), 1);
    EXPECT_EQ(logged(4, "cannot retrieve CQ id for CQ parameter: 'Device1_Process0_Format_Width'"), 0);
}

TEST_F(CqBindingTest, ANegativeAnswerIsStoredAndLoggedLikeZero) {
    captureLogs();
    // Slot 1 is pentaro's second name look-up without settings entries.
    velk_sim_inject_failure("Fg_getParameterIdByName", 0, 1, 1, -12);
    ASSERT_EQ(open(0), 0);
    const std::vector<int32_t> ids = idsBySlot();
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[1], -12);
    EXPECT_EQ(logged(4, "cannot retrieve CQ id for CQ parameter: 'Device1_Process1_Format_Width'"), 1);
}

TEST_F(CqBindingTest, NothingIsLoggedBelowTheLoggersThreshold) {
    captureLogs();
    velk_sim_log_set_threshold("velk.wrapper.TestCamera", 5);
    ASSERT_EQ(open(0), 0);
    EXPECT_EQ(velk_sim_log_count(), 0u);
}

}  // namespace
