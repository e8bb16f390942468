// An applet's registry and events as a host reads them through the exports:
// names the applet lacks, help texts, and event masks and names (the names
// and ids at their indexes are the applet's registry file, which the
// anchor-file suite checks). An applet's registry test derives its
// fixture from RegistryChecks and gives its own rows to each check; the
// events of the two-camera and of the one-camera medium area-scan designs,
// which list them alike, are rows here.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

#include "engine/sdk_ids.h"
#include "velk/fg_types.h"

namespace velk::test {

inline constexpr std::uint64_t eventBit(int bit) { return std::uint64_t{1} << bit; }

// An event name and its mask, and the name the mask answers where the row
// gives one.
struct EventRow {
    const char* name;
    std::uint64_t mask;
    const char* nameOfMask = nullptr;
};

// A two-camera area-scan design lists the trigger inputs first, then camera
// 0's events, then camera 1's; the overflows and period-limit monitors are
// of kind 1. A camera-0 row of kind 1 ends with the design's own name (the
// second design pass runs after camera 0's rows); a camera-1 row keeps its
// name. Kind-1 design events are also known under their own names.
inline constexpr EventRow kTwoCameraAreaScanEvents[] = {
    {"FG_TRIGGER_INPUT0_RISING", 1, "FG_TRIGGER_INPUT0_RISING"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23), "FG_TRIGGER_FRONT_GPI3_FALLING"},
    {"FG_OVERFLOW_CAM0", eventBit(24), "Device1_Process0_Overflow_Overflow"},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", eventBit(27),
     "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
    {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25), "FG_START_OF_FRAME_CAM_PORT_0"},
    {"FG_OVERFLOW_CAM1", eventBit(32), "FG_OVERFLOW_CAM1"},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", eventBit(35), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1"},
    {"FG_TRIGGER_OUTPUT_CAM1", eventBit(39), "FG_TRIGGER_OUTPUT_CAM1"},
    {"Device1_Process1_Overflow_Overflow", eventBit(32), "FG_OVERFLOW_CAM1"},
};
// Names such a design does not know: one in the wrong case, a design event
// of kind 0, and none.
inline constexpr const char* kNotTwoCameraAreaScanEvents[] = {
    "fg_overflow_cam0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", ""};

// A one-camera area-scan design with its trigger module in process 1 lists
// camera 0's overflow (kind 1) first, its frame events, the trigger inputs
// and front inputs, then the monitors (the period-limit one of kind 1). The
// SDK names replace the design's own name of a kind-1 event.
inline constexpr EventRow kOneCameraAreaScanEvents[] = {
    {"FG_OVERFLOW_CAM0", eventBit(0), "FG_OVERFLOW_CAM0"},
    {"Device1_Process0_Overflow_Overflow", eventBit(0)},
    {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(1)},
    {"FG_TRIGGER_INPUT0_RISING", eventBit(3)},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(26)},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", eventBit(27), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"},
    {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override", eventBit(27)},
    {"FG_TRIGGER_OUTPUT_CAM0", eventBit(31)},
};

// A line-scan design lists the trigger inputs first, then camera 0's
// overflow (kind 1, whose SDK name replaces the design's own) and its frame
// and line events.
inline constexpr EventRow kLineScanFirstCameraEvents[] = {
    {"FG_TRIGGER_INPUT0_RISING", 1},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23)},
    {"FG_OVERFLOW_CAM0", eventBit(24), "FG_OVERFLOW_CAM0"},
    {"Device1_Process0_Overflow_Overflow", eventBit(24)},
    {"FG_END_OF_LINE_CAM_PORT_0", eventBit(28)},
};

template <class Fixture>
class RegistryChecks : public Fixture {
protected:
    using EventRow = velk::test::EventRow;
    static constexpr std::uint64_t eventBit(int bit) { return velk::test::eventBit(bit); }

    // ---- names and ids --------------------------------------------------------------------
    // The names are not the applet's: looking one up answers ErrBadArgument.
    void expectNamesUnknown(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            EXPECT_EQ(this->api.Fg_getParameterIdByName(&this->cell, name), ErrBadArgument) << name;
        }
    }

    // ---- help texts -----------------------------------------------------------------------
    // A parameter's help text as a host reads it: the name goes in, the text
    // comes back in its place.
    std::string helpText(const char* name, std::uint32_t port = 0) {
        char buffer[2048] = {};
        std::snprintf(buffer, sizeof buffer, "%s", name);
        EXPECT_EQ(this->api.Fg_getParameterWithType(&this->cell, applets::sdk::FG_PARAM_DESCR, buffer, port,
                                                    FG_VALUE_TYPE_CHAR_PTR),
                  0)
            << name;
        return buffer;
    }

    // ---- events ---------------------------------------------------------------------------
    void expectEvents(std::span<const EventRow> rows) {
        for (const EventRow& row : rows) {
            EXPECT_EQ(this->api.Fg_getEventMask(&this->cell, row.name), row.mask) << row.name;
            if (row.nameOfMask != nullptr) {
                EXPECT_STREQ(this->api.Fg_getEventName(&this->cell, row.mask), row.nameOfMask) << row.name;
            }
        }
    }
    void expectEvents(std::initializer_list<EventRow> rows) {
        expectEvents(std::span<const EventRow>(rows.begin(), rows.size()));
    }

    // The names are not events of the design: the mask is 0 and the error
    // ErrBadArgument.
    void expectEventsUnknown(std::span<const char* const> names) {
        for (const char* name : names) {
            EXPECT_EQ(this->api.Fg_getEventMask(&this->cell, name), 0u) << name;
            EXPECT_EQ(this->api.Fg_getLastErrorNumber(&this->cell), ErrBadArgument) << name;
        }
    }
    void expectEventsUnknown(std::initializer_list<const char*> names) {
        expectEventsUnknown(std::span<const char* const>(names.begin(), names.size()));
    }

    // A one-camera design's event list ends at bit 31: a second camera's
    // event and a name in the wrong case are unknown, and bit 32 has no name.
    void expectNothingPastOneCameraEvents() {
        expectEventsUnknown({"FG_OVERFLOW_CAM1", "fg_overflow_cam0"});
        EXPECT_EQ(this->api.Fg_getEventName(&this->cell, eventBit(32)), nullptr);
        EXPECT_EQ(this->api.Fg_getLastErrorNumber(&this->cell), ErrBadArgument);
    }

    // A two-camera area-scan design's event list: its rows, the names it does
    // not know, and no name for the bit after its forty events.
    void expectTwoCameraAreaScanEventList() {
        expectEvents(kTwoCameraAreaScanEvents);
        expectEventsUnknown(kNotTwoCameraAreaScanEvents);
        EXPECT_EQ(this->api.Fg_getEventName(&this->cell, eventBit(40)), nullptr);
    }

    // A one-camera area-scan design's event list: its rows and nothing past them.
    void expectOneCameraAreaScanEventList() {
        expectEvents(kOneCameraAreaScanEvents);
        expectNothingPastOneCameraEvents();
    }
};

}  // namespace velk::test
