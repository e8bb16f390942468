// What an area-scan applet's image buffer takes when its tap geometry is
// decoded, field by field, as the lines of the design's write log (after
// the process prefix): the sorter, the region rows, the tables and the
// parallel-resort selects, as many as the applet's sorter has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velk::test {

struct AreaBuffer {
    std::uint32_t sorterWidth;
    std::uint32_t translate;
    std::uint32_t tapWidth;
    std::uint32_t taps;
    std::uint32_t lines;
    std::uint32_t yLength;
    std::uint32_t yOffset;
    std::uint32_t frameHeight;
    std::uint32_t mode;
    std::uint32_t lineLength;
    const char* order;
    const char* mirror;
    const char* start;
    const char* step;
    std::vector<int> resort;
};

inline std::vector<std::string> areaBufferWrites(const AreaBuffer& b) {
    const auto line = [](const std::string& name, std::uint32_t value) {
        return "Buffer_0_" + name + "=" + std::to_string(value);
    };
    std::vector<std::string> out = {
        line("TapGeometrySorter_SensorWidth", b.sorterWidth),
        line("TapGeometrySorter_TranslateVantagePoint_Value", b.translate),
        line("TapGeometrySorter_TapWidth", b.tapWidth),
        line("TapGeometrySorter_TapCount", b.taps),
        line("LineAddrGen_Taps", b.lines),
        line("DRAM_A_0_OperationMode", 1),
        line("DRAM_A_0_YLength", b.yLength),
        line("DRAM_A_0_YOffset", b.yOffset),
        line("DRAM_A_0_InputFrameHeight", b.frameHeight),
        line("DRAM_A_0_OperationMode", b.mode),
        line("InterleaveLines_LineLength", b.lineLength),
        std::string("Buffer_0_TapGeometrySorter_TapOrder[0+4]=") + b.order,
        std::string("Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field[0+4]=") + b.mirror,
        std::string("Buffer_0_LineAddrGen_StartLine[0+2]=") + b.start,
        std::string("Buffer_0_LineAddrGen_StepLine[0+2]=") + b.step,
    };
    for (std::size_t i = 0; i < b.resort.size(); ++i) {
        out.push_back(line("TapGeometrySorter_ParallelResort_Select" + std::to_string(i) + "_Select_Value",
                           static_cast<std::uint32_t>(b.resort[i])));
    }
    return out;
}

}  // namespace velk::test
