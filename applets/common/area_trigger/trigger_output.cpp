/*
 * Translates an output's source constant into the design's select index and invert flag, using a
 * map of rows looked up by value. OutputSelect::set checks the value against the source table,
 * then inside guardedSet writes the index and the invert flag. A board output records its select
 * code in the applet's shared cell, and get answers that cell for every process. A camera's own
 * output answers its shadow.
 */
#include "area_trigger/trigger_output.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk::applets {

namespace {

// Linear search that returns the first row with the value, or null.
const OutputSourceCode* find(OutputSourceMap map, std::int32_t value) {
    for (const OutputSourceCode& row : map) {
        if (row.value == value) return &row;
    }
    return nullptr;
}

std::int32_t& outputCell(AppletBase& applet, std::size_t cell) {
    std::vector<std::int32_t>& codes = applet.outputSelectCodes();
    // A cell past the end of the applet's code vector throws std::logic_error naming the cell.
    if (cell >= codes.size()) throw std::logic_error("no output-code cell " + std::to_string(cell));
    return codes[cell];
}

}  // namespace

std::int32_t sourceToSelectCode(OutputSourceMap map, int process, std::int32_t source) {
    const OutputSourceCode* row = find(map, source);
    return row == nullptr ? source : row->selectCode[process];
}

std::int32_t selectCodeToIndex(OutputSourceMap map, int process, std::int32_t code) {
    const OutputSourceCode* row = find(map, code);
    return row == nullptr ? 0 : row->selectIndex[process];
}

std::int32_t selectCodeToInvert(OutputSourceMap map, std::int32_t code) {
    const OutputSourceCode* row = find(map, code);
    return row == nullptr ? 0 : row->invert;
}

void OutputSelect::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*sources_->table, value.int32)) return refuseValue(throwFlag);
    const OutputSourceMap map = sources_->map;
    const bool board = cell_ != kNoOutputCell;
    guardedSet(shadowInt32(applet, process, id_), value.int32, throwFlag, [&] {
        // For a board output the select code is looked up again as a row value. Example: a generic
        // source that becomes process 1's camera constant gets its index from that constant's own
        // row, and gets 0 if the map lacks that row.
        const std::int32_t code = board ? sourceToSelectCode(map, process, value.int32) : value.int32;
        writeCq32(applet, select_.of(process), process,
                  static_cast<std::uint32_t>(selectCodeToIndex(map, process, code)));
        writeCq32(applet, invert_.of(process), process,
                  static_cast<std::uint32_t>(selectCodeToInvert(map, code)));
        if (board) outputCell(applet, cell_) = code;
    });
}

void OutputSelect::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::int32_t answer = cell_ != kNoOutputCell ? outputCell(applet, cell_) : shadowInt32(applet, process, id_);
    std::memcpy(value, &answer, sizeof answer);
}

}  // namespace velk::applets
