// The signal analyzers of a line-scan I/O block: the difference of two
// analyzers' pulse counts, which the design delivers as a 33-bit two's-complement
// value. The analyzers' source and polarity are outputs of io_mapping.h (a
// board output each); periods and pulse counts are plain design readings.
#pragma once

#include <cstdint>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"

namespace velk::applets {

// The 64-bit value of a 33-bit two's-complement difference: bit 32 set
// makes bits 32 to 63 one; otherwise the value stays as read.
constexpr std::int64_t extendAnalyzerDifference(std::uint64_t raw) {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 32;
    return static_cast<std::int64_t>((raw & kSign) != 0 ? raw | ~(kSign - 1) : raw);
}

// The signed difference of the pulse counts, read as a 64-bit value and
// sign-extended from bit 32.
class AnalyzerDifference final : public ParameterHandler {
public:
    explicit constexpr AnalyzerDifference(PerCamera difference) : difference_(difference) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    PerCamera difference_;
};

}  // namespace velk::applets
