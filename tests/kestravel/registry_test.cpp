// Kestravel's registry and events as named rows: names and ids at their
// indexes, help texts, and the event masks in the design's order. The
// family suites test the registry, the binding and the dispatch.
#include <cstdint>
#include <cstring>
#include <string>

#include "kestravel_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::KestravelFixture;
namespace sdk = velk::applets::sdk;

class KestravelRegistryTest : public KestravelFixture {
protected:
    std::string description(const char* name) {
        char buffer[1024] = {};
        std::strncpy(buffer, name, sizeof buffer - 1);
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_PARAM_DESCR, buffer, 0, FG_VALUE_TYPE_CHAR_PTR), 0);
        return buffer;
    }
};

// Positions and ids as documented: the medium configuration's two pixel
// clocks, the one gray table, the last name.
TEST_F(KestravelRegistryTest, KnownNamesSitAtTheirIndexes) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(api.Fg_getNrOfParameter(&cell), 154);
    struct Entry {
        int index;
        const char* name;
        int id;
    };
    for (const Entry& e : {Entry{0, "FG_TIMEOUT", 600}, Entry{30, "FG_CAMERA_LINK_CAMTYPE", 11011},
                           Entry{33, "FG_CAMERA_LINK_PIXEL_CLOCK_X", 11014},
                           Entry{34, "FG_CAMERA_LINK_PIXEL_CLOCK_Y", 11015}, Entry{83, "FG_LUT_VALUE", 300001},
                           Entry{90, "FG_AREATRIGGERMODE", 300200}, Entry{102, "FG_SENDSOFTWARETRIGGER", 8800},
                           Entry{153, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242}}) {
        EXPECT_STREQ(api.Fg_getParameterName(&cell, e.index), e.name) << e.index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, e.index), e.id) << e.index;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, e.name), e.id) << e.name;
    }
    // Names of the two-camera and colour applets are not Kestravel's.
    for (const char* name : {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_VALUE_RED", "FG_BAYERINIT"}) {
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, name), ErrBadArgument) << name;
    }
}

// The texts are kept character for character; the library-answered names
// have the empty text, a name the applet lacks "-".
TEST_F(KestravelRegistryTest, HelpTextsAreTheApplets) {
    ASSERT_EQ(open(1), 0);
    struct Text {
        const char* name;
        const char* text;
    };
    const Text texts[] = {
        {"FG_CAMSTATUS_EXTENDED",
         "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = "
         "CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = "
         "BufferStatus-LSB, 7 = BufferStatus-MSB"},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_Y", "Returns the currently measured pixel clock for Camera Link chip Y."},
        {"FG_TAPGEOMETRY", "Select the tap geometry according to the GenICam SFNC."},
        {"FG_LUT_VALUE", "Field with LUT Values."},
        {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", "Signal Output Width."},
        {"FG_DEBUGREADY", "Debug-Interface, Internal Use ONLY."},
        {"FG_TRANSFER_LEN", ""},
        {"FG_LUT_VALUE_RED", "-"},
    };
    for (const Text& t : texts) EXPECT_EQ(description(t.name), t.text) << t.name;
}

// The design lists camera 0's overflow (kind 1), its frame events, the
// trigger inputs and front inputs, then the monitors (the period-limit one
// of kind 1). The SDK names replace the design's own name of a kind-1 event.
TEST_F(KestravelRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    const std::uint64_t one = 1;
    struct Mask {
        const char* name;
        int bit;
    };
    for (const Mask& m : {Mask{"FG_OVERFLOW_CAM0", 0}, Mask{"Device1_Process0_Overflow_Overflow", 0},
                          Mask{"FG_START_OF_FRAME_CAM_PORT_0", 1}, Mask{"FG_TRIGGER_INPUT0_RISING", 3},
                          Mask{"FG_TRIGGER_FRONT_GPI3_FALLING", 26}, Mask{"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", 27},
                          Mask{"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override", 27},
                          Mask{"FG_TRIGGER_OUTPUT_CAM0", 31}}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, m.name), one << m.bit) << m.name;
    }
    EXPECT_STREQ(api.Fg_getEventName(&cell, one), "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(api.Fg_getEventName(&cell, one << 27), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0");
    // No second camera.
    for (const char* name : {"FG_OVERFLOW_CAM1", "FG_TRIGGER_OUTPUT_CAM1"}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, name), 0u) << name;
        EXPECT_EQ(lastError(), ErrBadArgument);
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, one << 32), nullptr);
}

}  // namespace
