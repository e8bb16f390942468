// The constants of the area trigger that every area applet gives its
// trigger families alike, written once: the enumerations the handlers check
// values against, the limits of the trigger input, the pulse-form
// generators and the software trigger, and what the design makes of each
// output source. The rows, tree section, events and the module of one or two
// cameras that bind them are area_trigger_rows.h's.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "area_trigger/software_trigger.h"
#include "area_trigger/trigger_generators.h"
#include "area_trigger/trigger_input.h"
#include "area_trigger/trigger_mode.h"
#include "area_trigger/trigger_output.h"
#include "engine/info_tree.h"
#include "engine/process_layout.h"
#include "rows/shared_enum_rows.h"

namespace velk::applets::area_trigger {

// ---- enumeration tables ---------------------------------------------------------

// The tables the trigger families take their values from.
inline constexpr EnumTable kPolarityTable{enum_rows::kPolarity};
// The output sources with one camera (without camera B's) and with two.
inline constexpr EnumTable kOutputSourceTables[kMaxCameras] = {enum_rows::kOneCameraOutputSource,
                                                               enum_rows::kOutputSource};
inline constexpr EnumTable kPulseGeneratorTable{enum_rows::kPulseGenerator};
inline constexpr EnumTable kAreaTriggerModeTable{enum_rows::kAreaTriggerMode};
inline constexpr EnumTable kAreaTriggerModeWithSynchronizationTable{enum_rows::kAreaTriggerModeWithSynchronization};
inline constexpr EnumTable kTriggerStateTable{enum_rows::kTriggerState};

// ---- family constants --------------------------------------------------------------

// The trigger input and input statistics: the board's trigger module in the
// process after the cameras', with a half for each camera.
inline constexpr TriggerInputConstants kTriggerInput{
    .sources = &enum_rows::kTriggerInputSource,
    .polarities = &kPolarityTable,
    .apply = &kApplyTable,
    // General-purpose inputs 0 to 7 are select codes 0 to 7; front inputs 16 to 19 follow as 8 to 11.
    .coding = {16, 8},
    // The design counts the debounce in 24 ns steps, 2 to 63 of them.
    .minimumDebounce = 0.048,
    .maximumDebounce = 1.512,
    .debounceStepNanoseconds = 24.0,
    .maximumDownscale = 2147483647,
    .statisticsTickNanoseconds = 8.0,
};

// The pulse-form generators and frame rate, and the software trigger with
// its queue: one trigger half per camera in the board's trigger module,
// TriggerCam0 for port A and TriggerCam1 for port B.
inline constexpr TriggerGeneratorConstants kGenerators{
    .tickNanoseconds = 8.0,
    .periodOverhead = 9,
    .minimumFrameRate = 0.0291038304567337,  // Hz: a period of 2^32 ticks
    .maximumFrameRate = 12'500'000.0,        // Hz: a period of 10 ticks
    .maximumDelay = 34'000'000.0,            // us
    .minimumWidth = 1.0,
    .maximumWidth = 68'000'000.0,
    .maximumDownscale = 7,
    .maximumMultiplyPulses = 65'535,
    .queueCapacity = 2040,
};

inline constexpr SoftwareTriggerConstants kSoftwareTrigger{
    .queueModeTable = &kOnOffTable,
    .unqueuedPeriod = 10,
    .pulsePause = std::chrono::nanoseconds{80},
    .minimumThreshold = 2,
    .maximumThreshold = 2047,
};

// ---- output source codes -----------------------------------------------------------

// What the design makes of each output source constant of two cameras, in
// the order of the source table: select code per process, select index per
// process, invert flag. The generic pulse generators are those of the
// process's own camera: A (select 0 to 3) for process 0, B (4 to 7) for
// process 1.
inline constexpr OutputSourceCode kOutputSourceCodes[] = {
    {5, {5, 5}, {20, 20}, 1},     // VCC
    {4, {4, 4}, {20, 20}, 0},     // GND
    {50, {50, 50}, {0, 0}, 0},    // CAM_A_PULSEGEN0
    {51, {51, 51}, {1, 1}, 0},    // CAM_A_PULSEGEN1
    {52, {52, 52}, {2, 2}, 0},    // CAM_A_PULSEGEN2
    {53, {53, 53}, {3, 3}, 0},    // CAM_A_PULSEGEN3
    {60, {60, 60}, {0, 0}, 1},    // CAM_A_NOT_PULSEGEN0
    {61, {61, 61}, {1, 1}, 1},    // CAM_A_NOT_PULSEGEN1
    {62, {62, 62}, {2, 2}, 1},    // CAM_A_NOT_PULSEGEN2
    {63, {63, 63}, {3, 3}, 1},    // CAM_A_NOT_PULSEGEN3
    {54, {54, 54}, {4, 4}, 0},    // CAM_B_PULSEGEN0
    {55, {55, 55}, {5, 5}, 0},    // CAM_B_PULSEGEN1
    {56, {56, 56}, {6, 6}, 0},    // CAM_B_PULSEGEN2
    {57, {57, 57}, {7, 7}, 0},    // CAM_B_PULSEGEN3
    {64, {64, 64}, {4, 4}, 1},    // CAM_B_NOT_PULSEGEN0
    {65, {65, 65}, {5, 5}, 1},    // CAM_B_NOT_PULSEGEN1
    {66, {66, 66}, {6, 6}, 1},    // CAM_B_NOT_PULSEGEN2
    {67, {67, 67}, {7, 7}, 1},    // CAM_B_NOT_PULSEGEN3
    {10, {10, 10}, {8, 8}, 0},    // BYPASS_GPI_0
    {20, {20, 20}, {8, 8}, 1},    // NOT_BYPASS_GPI_0
    {11, {11, 11}, {9, 9}, 0},    // BYPASS_GPI_1
    {21, {21, 21}, {9, 9}, 1},    // NOT_BYPASS_GPI_1
    {12, {12, 12}, {10, 10}, 0},  // BYPASS_GPI_2
    {22, {22, 22}, {10, 10}, 1},  // NOT_BYPASS_GPI_2
    {13, {13, 13}, {11, 11}, 0},  // BYPASS_GPI_3
    {23, {23, 23}, {11, 11}, 1},  // NOT_BYPASS_GPI_3
    {14, {14, 14}, {12, 12}, 0},  // BYPASS_GPI_4
    {24, {24, 24}, {12, 12}, 1},  // NOT_BYPASS_GPI_4
    {15, {15, 15}, {13, 13}, 0},  // BYPASS_GPI_5
    {25, {25, 25}, {13, 13}, 1},  // NOT_BYPASS_GPI_5
    {16, {16, 16}, {14, 14}, 0},  // BYPASS_GPI_6
    {26, {26, 26}, {14, 14}, 1},  // NOT_BYPASS_GPI_6
    {17, {17, 17}, {15, 15}, 0},  // BYPASS_GPI_7
    {27, {27, 27}, {15, 15}, 1},  // NOT_BYPASS_GPI_7
    {30, {30, 30}, {16, 16}, 0},  // BYPASS_FRONT_GPI_0
    {40, {40, 40}, {16, 16}, 1},  // NOT_BYPASS_FRONT_GPI_0
    {31, {31, 31}, {17, 17}, 0},  // BYPASS_FRONT_GPI_1
    {41, {41, 41}, {17, 17}, 1},  // NOT_BYPASS_FRONT_GPI_1
    {32, {32, 32}, {18, 18}, 0},  // BYPASS_FRONT_GPI_2
    {42, {42, 42}, {18, 18}, 1},  // NOT_BYPASS_FRONT_GPI_2
    {33, {33, 33}, {19, 19}, 0},  // BYPASS_FRONT_GPI_3
    {43, {43, 43}, {19, 19}, 1},  // NOT_BYPASS_FRONT_GPI_3
    {0, {50, 54}, {0, 4}, 0},     // PULSEGEN0
    {1, {51, 55}, {1, 5}, 0},     // PULSEGEN1
    {2, {52, 56}, {2, 6}, 0},     // PULSEGEN2
    {3, {53, 57}, {3, 7}, 0},     // PULSEGEN3
    {6, {60, 64}, {0, 4}, 1},     // NOT_PULSEGEN0
    {7, {61, 65}, {1, 5}, 1},     // NOT_PULSEGEN1
    {8, {62, 66}, {2, 6}, 1},     // NOT_PULSEGEN2
    {9, {63, 67}, {3, 7}, 1},     // NOT_PULSEGEN3
};
static_assert(std::size(kOutputSourceCodes) == 50);

// The codes of the sources in `sources`, in its order.
template <std::size_t N>
constexpr std::array<OutputSourceCode, N> outputSourceCodes(EnumTable sources) {
    if (sources.size() != N) throw "another number of output sources than N";
    std::array<OutputSourceCode, N> codes{};
    for (std::size_t i = 0; i < N; ++i) {
        bool found = false;
        for (const OutputSourceCode& code : kOutputSourceCodes) {
            if (code.value != sources[i].value) continue;
            codes[i] = code;
            found = true;
        }
        if (!found) throw "an output source without its code";
    }
    return codes;
}

}  // namespace velk::applets::area_trigger
