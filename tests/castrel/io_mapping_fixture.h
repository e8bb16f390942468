// Castrel opened for the tests of its I/O block: 32-bit set and get through
// the exports, the ordered writes that reached the design, and failures of
// chosen CQ writes.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "castrel_fixture.h"

namespace velk::test {

inline constexpr std::int32_t kLibraryCode = -77;

struct Write {
    std::int32_t id;
    std::uint32_t dma;
    std::int32_t type;
    std::int64_t value;
    bool operator==(const Write&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Write& w) {
    return out << "{id " << w.id << ", dma " << w.dma << ", type " << w.type << ", value " << w.value << "}";
}

// The I/O block's CQ parameters all start with this.
inline std::string ioCq(const std::string& rest) { return "Device1_Process2_Trigger_" + rest; }

// A 32-bit write of one of the I/O block's CQ parameters.
inline Write cq(const std::string& rest, std::uint32_t dma, std::int64_t value) {
    return {velk_sim_cq_id(ioCq(rest).c_str()), dma, FG_VALUE_TYPE_UINT32, value};
}

class IoMappingFixture : public CastrelFixture {
protected:
    // Opened without the defaults: the shadows hold their start values and
    // the write log holds only what the test does.
    void SetUp() override {
        CastrelFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }

    std::int32_t set(std::int32_t id, std::int32_t value, std::uint32_t port) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32);
    }
    std::int32_t get(std::int32_t id, std::uint32_t port) {
        std::int32_t value = -12345;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32), 0) << id;
        return value;
    }

    // The writes the design took, in order (a refused attempt is left out).
    static std::vector<Write> writes() {
        std::vector<Write> out;
        for (std::size_t i = 0; i < velk_sim_write_count(); ++i) {
            VelkSimWrite w{};
            velk_sim_write_get(i, &w);
            if (w.result == 0) out.push_back({w.id, w.dmaIndex, w.valueType, w.intValue});
        }
        return out;
    }
    // What the writes since the last look were; the log starts afresh.
    static std::vector<Write> takeWrites() {
        std::vector<Write> out = writes();
        velk_sim_write_clear();
        return out;
    }

    // The `skip`+1-th write of the CQ parameter fails, once or (times -1) always.
    static void failWriteOf(const std::string& rest, std::int32_t skip = 0, std::int32_t times = 1) {
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(ioCq(rest).c_str()), skip, times,
                                kLibraryCode);
    }
};

}  // namespace velk::test
