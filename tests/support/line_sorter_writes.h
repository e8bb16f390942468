// What a line-scan camera's tap sorter takes when its tap geometry is
// decoded, field by field, as the lines of the design's write log (after the
// process prefix). Sorters come in four layouts: four taps with sixteen
// parallel-resort selects that follow the readout direction, the same
// without a count of dummy taps (and so without 3X), four taps with four
// fixed selects and no dummy taps, and a ten-entry table with the 4X2E
// resort switch kept off and no selects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velk::test {

enum class LineSorterLayout { SixteenSelects, SixteenSelectsWithoutDummyTaps, FourFixedSelects, TenEntries };

inline bool countsDummyTaps(LineSorterLayout layout) {
    return layout == LineSorterLayout::SixteenSelects || layout == LineSorterLayout::TenEntries;
}

struct LineSorter {
    std::uint32_t sorterWidth;
    std::uint32_t translate;
    std::uint32_t tapWidth;
    std::uint32_t taps;
    std::uint32_t dummyTaps;  // written only by a layout that counts them
    const char* order;
    const char* mirror;
    std::vector<int> selects;  // none for the ten-entry table
};

inline std::vector<std::string> lineSorterWrites(LineSorterLayout layout, const LineSorter& s) {
    const std::string prefix = "Buffer_0_TapGeometrySorter_";
    const auto line = [&](const std::string& name, std::uint32_t value) {
        return prefix + name + "=" + std::to_string(value);
    };
    const std::string entries = layout == LineSorterLayout::TenEntries ? "[0+10]=" : "[0+4]=";
    std::vector<std::string> out = {
        line("SensorWidth", s.sorterWidth),
        line("TranslateVantagePoint_Value", s.translate),
        line("TapWidth", s.tapWidth),
        line("TapCount", s.taps),
    };
    if (countsDummyTaps(layout)) out.push_back(line("DummyTaps", s.dummyTaps));
    if (layout == LineSorterLayout::TenEntries) out.push_back(line("ParallelResort_4X2E_Enable_Value", 0));
    out.push_back(prefix + "TapOrder" + entries + s.order);
    out.push_back(prefix + "ReferenceTapMirror_Field" + entries + s.mirror);
    for (std::size_t i = 0; i < s.selects.size(); ++i) {
        out.push_back(line("ParallelResort_Select" + std::to_string(i) + "_Select_Value",
                           static_cast<std::uint32_t>(s.selects[i])));
    }
    return out;
}

// One zone of `width` pixels read from the left or the right: a single tap,
// mirrored from the right.
inline LineSorter oneZoneLineSorter(LineSorterLayout layout, std::uint32_t width, bool fromRight) {
    const std::uint32_t translate = fromRight ? 1 : 0;
    switch (layout) {
        case LineSorterLayout::SixteenSelects:
        case LineSorterLayout::SixteenSelectsWithoutDummyTaps:
            return {width, translate, width, 1, 0, "0 1 2 3", fromRight ? "1 0 0 0" : "0 0 0 0",
                    fromRight ? std::vector<int>{3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12}
                              : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
        case LineSorterLayout::FourFixedSelects:
            return {width, translate, width, 1, 0, "0 1 2 3", fromRight ? "1 0 0 0" : "0 0 0 0", {0, 1, 2, 3}};
        case LineSorterLayout::TenEntries:
            break;
    }
    return {width, translate, width, 1, 0, "0 1 2 3 4 5 6 7 8 8",
            fromRight ? "1 0 0 0 0 0 0 0 0 0" : "0 0 0 0 0 0 0 0 0 0", {}};
}

}  // namespace velk::test
