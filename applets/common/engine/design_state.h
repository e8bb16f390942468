// What the loaded design says about itself that an applet cannot know in
// advance (its debug and injection sources, the pixel formats of its output
// stage), read at start-up, and where its camera simulator and Bayer stage
// start. What a family keeps in step with the design while it runs is the
// family's own (engine/family_state.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace velk::applets {

inline constexpr std::size_t kDesignTableSize = 16;
inline constexpr std::size_t kDesignTextSize = 128;

// A debug source of the design: kind 0 is an "Inject" point, kind 1 an
// "InjectMonitor" point. `path` is the middle part of the CQ names the debug
// handlers build ("Device1_Process0_" + path + suffix).
struct DebugSourceEntry {
    std::int32_t kind;
    char name[kDesignTextSize];
    char path[kDesignTextSize];
};
static_assert(sizeof(DebugSourceEntry) == 260);

// One input of the output-format stage.
struct OutputFormatInput {
    std::int32_t formatCode;       // an FG_FORMAT value
    std::int32_t bitsPerComponent;
    bool trashEnabled;
    std::int32_t trashEnableCqId;  // 0 when trashEnabled is false
};

// The start state of a process's camera simulator and Bayer stage, and the
// highest pixel frequency the parameter-info tree offers.
struct DesignStart {
    std::int32_t camSimWidth = 1024;
    std::int32_t camSimLineGap = 0;
    std::int32_t camSimHeight = 1024;
    std::int32_t camSimFrameGap = 0;
    double camSimPixelClockHz = 0.0;
    double camSimRequestedRate = 0.0;
    std::int32_t bayerInit = 0;
    std::int32_t pixelFrequencyId = 0;  // SDK id of the pixel frequency; 0: no limit to set
    double pixelFrequencyMax = 0.0;
    // Whether the design describes an output stage (its formats) that
    // start-up reads; a design without one has no such texts.
    bool outputStage = true;
};

// Everything starts empty, so that a set-up that stops early leaves nothing
// undefined.
struct ProcessDesignState {
    std::int32_t debugSourceCount = 0;
    DebugSourceEntry DebugSourceTable[kDesignTableSize] = {};
    std::int32_t outputFormatInputCount = 0;
    std::int32_t outputFormatMaxBits = 0;
    OutputFormatInput outputFormatInputs[kDesignTableSize] = {};
};

// The format code and bits per component of an output-format name of the
// design; false for a name the applets do not know.
bool outputFormatOfName(const char* name, std::int32_t& code, std::int32_t& bits);

}  // namespace velk::applets
