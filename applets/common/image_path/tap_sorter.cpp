/*
 * Writes one process's sorter tables and multiplexer selects. Each table goes as a field block
 * starting at index 0, and the other writers loop or guard on the shape, so a smaller sorter is
 * sent fewer parameters.
 */
#include "image_path/tap_sorter.h"

namespace velk::applets {

void writeFieldTable(AppletBase& applet, PerCamera target, int process, std::int32_t elementType, void* entries,
                     std::uint32_t count) {
    // The block lives on the stack and points at the caller's entries, which must stay valid for
    // the call.
    FieldAccessBlock block{};
    block.valueType = elementType;
    block.firstIndex = 0;
    block.count = count;
    block.values = entries;
    writeCq(applet, target.of(process), process, &block, FG_VALUE_TYPE_FIELD_BLOCK);
}

void writeTapTables(AppletBase& applet, int process, const TapSorterSlots& slots, const TapSorterShape& shape,
                    std::uint32_t (&tapOrder)[kMaxTapSlots], std::uint32_t (&mirror)[kMaxTapSlots]) {
    // Only the first tapSlots of the prepared entries are sent, so a sorter never receives entries
    // beyond its tables.
    writeFieldTable(applet, slots.tapOrder, process, FG_VALUE_TYPE_UINT32, tapOrder, shape.tapSlots);
    writeFieldTable(applet, slots.referenceTapMirror, process, FG_VALUE_TYPE_UINT32, mirror, shape.tapSlots);
}

void writeResortSwitchOff(AppletBase& applet, int process, const TapSorterSlots& slots, const TapSorterShape& shape) {
    // Without the switch the slot is kNoSlot, so no write is made.
    if (shape.resort4X2ESwitch) writeCq32(applet, slots.resort4X2EEnable.of(process), process, 0);
}

void writeResortSelects(AppletBase& applet, int process, const TapSorterSlots& slots, const TapSorterShape& shape,
                        const std::uint32_t (&selects)[kMaxResortSelects]) {
    for (std::size_t i = 0; i < shape.resortSelects; ++i) {
        writeCq32(applet, slots.resortSelects[i].of(process), process, selects[i]);
    }
}

}  // namespace velk::applets
