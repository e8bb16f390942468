// The tap-geometry sorter of a camera process's image buffer, as both
// tap-geometry decoders (area and line scan) program it: the width of the
// sorter's line, the tap width and count, the readout direction, the tables
// of tap order and reference-tap mirror flags and the parallel-resort
// multiplexers. Designs differ in the size of the sorter: how many entries
// its tables have, how many multiplexers it has and the granularity of a
// tap's part of the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "engine/cq_access.h"
#include "engine/process_layout.h"

namespace velk::applets {

// The largest sorter of any design: table entries and multiplexers.
inline constexpr std::size_t kMaxTapSlots = 10;
inline constexpr std::size_t kMaxResortSelects = 16;

struct TapSorterShape {
    std::uint8_t tapSlots;       // entries of the tap-order and mirror tables, each written whole
    std::uint8_t resortSelects;  // parallel-resort multiplexers, in groups of four (none: the sorter has none)
    std::uint8_t granularity;    // each tap's part of the sorter's line is a multiple of this many pixels
    // The tap-order table starts as each entry's own index up to this tap;
    // the entries after it repeat it.
    std::uint8_t lastPresetTap = static_cast<std::uint8_t>(kMaxTapSlots - 1);
    // The sorter has the switch of the 4X2E resort, which the decoders keep
    // off (the mirror table does that geometry's work).
    bool resort4X2ESwitch = false;
};

// A shape the decoders can write: tables and multiplexers within the
// largest sorter, whole groups of four multiplexers, a granularity above 0.
constexpr bool isValidShape(const TapSorterShape& shape) {
    return shape.tapSlots >= 1 && shape.tapSlots <= kMaxTapSlots && shape.resortSelects <= kMaxResortSelects &&
           shape.resortSelects % 4 == 0 && shape.granularity >= 1 && shape.lastPresetTap < kMaxTapSlots;
}

// The sorter of the base and medium cameras' designs: four taps, sixteen
// resort multiplexers, each tap's part a multiple of four pixels.
inline constexpr TapSorterShape kBaseAndMediumSorter{.tapSlots = 4, .resortSelects = 16, .granularity = 4};
static_assert(isValidShape(kBaseAndMediumSorter));

// The CQ parameters of the sorter that every design has.
struct TapSorterSlots {
    PerCamera sensorWidth;
    PerCamera translateVantagePoint;
    PerCamera tapWidth;
    PerCamera tapCount;
    PerCamera tapOrder;            // table of tapSlots entries
    PerCamera referenceTapMirror;  // table of tapSlots entries
    PerCamera resortSelects[kMaxResortSelects];  // the first resortSelects of them
    PerCamera resort4X2EEnable;                  // kNoSlot unless the shape has the switch
};

// The sorter's CQ parameter of each camera: `rest` is its name after the
// sorter's prefix, in which "{n}" stands for `number`.
constexpr PerCamera sorterSlots(const ProcessLayout& layout, std::string_view rest,
                                std::size_t number = kUnnumbered) {
    return cameraSlots(layout, "Device1_Process{cam}_Buffer_0_TapGeometrySorter_", number, rest);
}

constexpr TapSorterSlots tapSorterSlots(const ProcessLayout& layout, const TapSorterShape& shape) {
    TapSorterSlots slots{};
    slots.sensorWidth = sorterSlots(layout, "SensorWidth");
    slots.translateVantagePoint = sorterSlots(layout, "TranslateVantagePoint_Value");
    slots.tapWidth = sorterSlots(layout, "TapWidth");
    slots.tapCount = sorterSlots(layout, "TapCount");
    slots.tapOrder = sorterSlots(layout, "TapOrder");
    slots.referenceTapMirror = sorterSlots(layout, "ReferenceTapMirror_Field");
    for (std::size_t i = 0; i < kMaxResortSelects; ++i) {
        slots.resortSelects[i] = i < shape.resortSelects
                                     ? sorterSlots(layout, "ParallelResort_Select{n}_Select_Value", i)
                                     : PerCamera{{kNoSlot, kNoSlot}};
    }
    slots.resort4X2EEnable = shape.resort4X2ESwitch ? sorterSlots(layout, "ParallelResort_4X2E_Enable_Value")
                                                    : PerCamera{{kNoSlot, kNoSlot}};
    return slots;
}

// A value computed wide that a 32-bit design field must hold: one that does
// not fit (only reachable with shadows a configuration load stored unchecked)
// is refused with ErrOutOfRange rather than written cut to its low bits.
constexpr std::uint32_t narrowToField(std::uint64_t value) {
    if (value > std::numeric_limits<std::uint32_t>::max()) throw std::int32_t{ErrOutOfRange};
    return static_cast<std::uint32_t>(value);
}

// The width of the sorter's line: `taps` parts of `tapWidth` pixels, each
// raised to the shape's granularity.
constexpr std::uint32_t sorterLineWidth(const TapSorterShape& shape, std::uint64_t tapWidth, std::uint32_t taps) {
    const std::uint64_t step = shape.granularity;
    const std::uint64_t part = tapWidth % step == 0 ? tapWidth : step * (tapWidth / step) + step;
    return narrowToField(taps * part);
}

// The row of a geometry table for an FG_TAPGEOMETRY value; null for a value
// the table lacks.
template <typename Row>
constexpr const Row* findTapGeometry(std::span<const Row> geometries, std::uint32_t value) {
    for (const Row& row : geometries) {
        if (static_cast<std::uint32_t>(row.value) == value) return &row;
    }
    return nullptr;
}

// The tables before the geometry's taps are placed: each entry its own index
// and the geometry's mirror flag.
constexpr void startTapTables(std::uint32_t (&tapOrder)[kMaxTapSlots], std::uint32_t (&mirror)[kMaxTapSlots],
                              const std::uint8_t (&rowMirror)[kMaxTapSlots],
                              std::uint32_t lastPresetTap = kMaxTapSlots - 1) {
    for (std::size_t k = 0; k < kMaxTapSlots; ++k) {
        tapOrder[k] = k < lastPresetTap ? static_cast<std::uint32_t>(k) : lastPresetTap;
        mirror[k] = rowMirror[k];
    }
}

// The entry of the geometry's resort pattern that multiplexer `select`
// takes: read from the right, each group of four is taken in reverse.
constexpr std::size_t resortSource(std::size_t select, bool fromRight) {
    return fromRight ? (select & ~std::size_t{3}) + 3 - (select & 3) : select;
}

// Writes `count` entries of `elementType` from index 0 of a table parameter.
void writeFieldTable(AppletBase& applet, PerCamera target, int process, std::int32_t elementType, void* entries,
                     std::uint32_t count);

// The tap order and mirror tables, whole.
void writeTapTables(AppletBase& applet, int process, const TapSorterSlots& slots, const TapSorterShape& shape,
                    std::uint32_t (&tapOrder)[kMaxTapSlots], std::uint32_t (&mirror)[kMaxTapSlots]);

// The 4X2E resort switch, off, where the shape has it.
void writeResortSwitchOff(AppletBase& applet, int process, const TapSorterSlots& slots, const TapSorterShape& shape);

// The multiplexers' selects, the first multiplexer first.
void writeResortSelects(AppletBase& applet, int process, const TapSorterSlots& slots, const TapSorterShape& shape,
                        const std::uint32_t (&selects)[kMaxResortSelects]);

}  // namespace velk::applets
