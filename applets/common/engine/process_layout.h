// How an applet's design lays out its processes, and how a handler family
// finds its CQ parameters in it at compile time.
//
// The cameras are the design processes 0 .. cameras-1, in camera order; the
// board's shared trigger and I/O sit in the process after the last camera
// (process 2 with two cameras, process 1 with one). A family names each of
// its CQ parameters once, as a pattern in which "{cam}" stands for the
// camera's number, "{board}" for the board process and "{n}" for the number
// of a part the design numbers (a pulse-form generator, an output, a
// camera-control line, a multiplexer):
//   "Device1_Process{cam}_Trigger_Trigger_LineTriggerMode"
//   "Device1_Process{board}_Trigger_TriggerCam{cam}_ExsyncEnable"
//   "Device1_Process{board}_Trigger_Inputs_Debounce8_Prescale_Period"
//   "Device1_Process{board}_Trigger_OutputMapping_SelectGPO_Select{n}"
// and the layout turns the pattern into the slot of each camera in the
// applet's table of CQ names. A name the table lacks stops the compilation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/parameter_table.h"

namespace velk::applets {

// The most cameras a design of this family carries; a layout uses as many
// as it has, the rest of a per-camera array holds kNoSlot. kNoSlot also
// marks a parameter a design lacks, whose value is only kept.
inline constexpr std::size_t kMaxCameras = 2;
inline constexpr std::uint16_t kNoSlot = 0xFFFF;
// The number of a pattern without "{n}".
inline constexpr std::size_t kUnnumbered = static_cast<std::size_t>(-1);

struct ProcessLayout {
    // The design's CQ parameters that the applet drives, by slot.
    std::span<const char* const> cqNames;
    // 1 or 2.
    std::uint8_t cameras;

    constexpr int boardProcess() const { return cameras; }
};

// The slot of one CQ parameter for each camera process: the handlers of the
// cameras differ in their slots (and DMA index) only. A parameter that the
// cameras share names the same slot for each.
struct PerCamera {
    std::uint16_t slots[kMaxCameras];
    constexpr std::size_t of(int process) const { return slots[process]; }
};

namespace layout_detail {

inline constexpr std::size_t kMaxName = 192;

struct Name {
    char text[kMaxName] = {};
    std::size_t length = 0;
    constexpr std::string_view view() const { return {text, length}; }

    constexpr void put(char c) {
        if (length == kMaxName) throw "a CQ name pattern longer than the layout expands";
        text[length++] = c;
    }
    constexpr void putNumber(std::size_t number) {
        if (number >= 10) putNumber(number / 10);
        put(static_cast<char>('0' + number % 10));
    }
};

// The pattern, followed by `ending`, with "{cam}", "{board}" and "{n}"
// replaced by the camera's, the board's process and the part's numbers.
// A negative camera is none (a board parameter); kUnnumbered is no part.
constexpr Name expand(std::string_view pattern, int camera, int board, std::size_t number = kUnnumbered,
                      std::string_view ending = {}) {
    constexpr std::string_view kCam = "{cam}";
    constexpr std::string_view kBoard = "{board}";
    constexpr std::string_view kNumber = "{n}";
    Name name;
    for (const std::string_view part : {pattern, ending}) {
        for (std::size_t i = 0; i < part.size();) {
            if (part.substr(i, kCam.size()) == kCam) {
                if (camera < 0) throw "a board parameter's pattern names a camera";
                name.putNumber(static_cast<std::size_t>(camera));
                i += kCam.size();
            } else if (part.substr(i, kBoard.size()) == kBoard) {
                name.putNumber(static_cast<std::size_t>(board));
                i += kBoard.size();
            } else if (part.substr(i, kNumber.size()) == kNumber) {
                if (number == kUnnumbered) throw "a numbered pattern without its number";
                name.putNumber(number);
                i += kNumber.size();
            } else {
                name.put(part[i++]);
            }
        }
    }
    return name;
}

constexpr std::uint16_t find(const ProcessLayout& layout, std::string_view name) {
    const std::size_t position = slotOf(layout.cqNames, name);
    if (position >= layout.cqNames.size()) throw "a CQ parameter missing from the applet's CQ names";
    if (position >= kNoSlot) throw "more CQ parameters than a slot can number";
    return static_cast<std::uint16_t>(position);
}

}  // namespace layout_detail

// The slot of a CQ parameter named in full.
constexpr std::uint16_t slotNamed(const ProcessLayout& layout, std::string_view name) {
    return layout_detail::find(layout, name);
}

// The resolvers below take a pattern with "{n}" for part `number`, and an
// ending appended to it where several parameters of a part share a stem.

// The slot of a parameter of the board process ("{board}" in the pattern).
constexpr std::uint16_t boardSlot(const ProcessLayout& layout, std::string_view pattern,
                                  std::size_t number = kUnnumbered, std::string_view ending = {}) {
    return layout_detail::find(layout,
                               layout_detail::expand(pattern, -1, layout.boardProcess(), number, ending).view());
}

// The slots of a parameter that every camera has ("{cam}" in the pattern).
constexpr PerCamera cameraSlots(const ProcessLayout& layout, std::string_view pattern,
                                std::size_t number = kUnnumbered, std::string_view ending = {}) {
    if (layout.cameras < 1 || layout.cameras > kMaxCameras) throw "a layout of 1 or 2 cameras";
    PerCamera slots{{kNoSlot, kNoSlot}};
    for (int camera = 0; camera < layout.cameras; ++camera) {
        slots.slots[camera] = layout_detail::find(
            layout, layout_detail::expand(pattern, camera, layout.boardProcess(), number, ending).view());
    }
    return slots;
}

// A board parameter that every camera reaches through its own handler (the
// same slot for each camera).
constexpr PerCamera sharedSlots(const ProcessLayout& layout, std::string_view pattern,
                                std::size_t number = kUnnumbered, std::string_view ending = {}) {
    const std::uint16_t slot = boardSlot(layout, pattern, number, ending);
    PerCamera slots{{kNoSlot, kNoSlot}};
    for (int camera = 0; camera < layout.cameras; ++camera) slots.slots[camera] = slot;
    return slots;
}

}  // namespace velk::applets
