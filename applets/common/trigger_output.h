// The output side of the area trigger: the source of each board output
// (general-purpose and front outputs, which both processes share) and of
// each camera-control line of a camera, picked by name from one table of
// source constants and written to the design as a select index and an
// invert flag. The output statistics, event select, missing-frame flag and
// the clears are simple parameters and the classes of trigger_input.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "cq_access.h"
#include "info_tree.h"
#include "parameter_table.h"

namespace velk::applets {

// What the design makes of one source constant, for each process. A board
// output records the select code, which names the source the same way on
// both processes: generic constants (a pulse generator of "this" camera)
// become the constants of the process's own camera.
struct OutputSourceCode {
    std::int32_t value;
    std::int32_t selectCode[2];
    std::int32_t selectIndex[2];
    std::int32_t invert;
};
using OutputSourceMap = std::span<const OutputSourceCode>;

// The translations of a source constant or select code (the invert flag is
// the same for both processes); a value that the map does not have keeps its
// value as code and gets select index and invert flag 0.
std::int32_t sourceToSelectCode(OutputSourceMap map, int process, std::int32_t source);
std::int32_t selectCodeToIndex(OutputSourceMap map, int process, std::int32_t code);
std::int32_t selectCodeToInvert(OutputSourceMap map, std::int32_t code);

// The sources an output accepts and how they translate.
struct OutputSources {
    const EnumTable* table;
    OutputSourceMap map;
};

// No output-code cell: a camera's own output, answered from the shadow.
inline constexpr std::size_t kNoOutputCell = std::numeric_limits<std::size_t>::max();

// The source of one output: the select index and then the invert flag are
// written. A board output (one with a cell of the applet's shared output
// codes) keeps its select code there once both writes have succeeded, and
// both processes answer that code; so the code never names a selection the
// design did not take.
class OutputSelect final : public ParameterHandler {
public:
    constexpr OutputSelect(std::int32_t id, const OutputSources* sources, Twin select, Twin invert,
                           std::size_t cell = kNoOutputCell)
        : id_(id), sources_(sources), select_(select), invert_(invert), cell_(cell) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    const OutputSources* sources_;
    Twin select_;
    Twin invert_;
    std::size_t cell_;
};

}  // namespace velk::applets
