// An applet with the I/O block opened for its tests: 32-bit set and get through
// the exports, the ordered writes that reached the design, and failures of
// chosen CQ writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "family_fixture.h"
#include "design_log.h"

namespace velk::test {

inline constexpr std::int32_t kLibraryCode = -77;

// The I/O block's CQ parameters all start with this.
inline std::string ioCq(const std::string& rest) { return boardTrigger() + rest; }

// A 32-bit write of one of the I/O block's CQ parameters.
inline Write ioWrite(const std::string& rest, std::uint32_t dma, std::int64_t value) {
    return cq(ioCq(rest), dma, value);
}

class IoMappingFixture : public ExportAccess<AppletUnderTest> {
protected:
    // Opened without the defaults: the shadows hold their start values and
    // the write log holds only what the test does.
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }

    // The writes the design took, in order (a refused attempt is left out).
    static std::vector<Write> writes() { return velk::test::writes(kAcceptedWrites); }
    // What the writes since the last look were; the log starts afresh.
    static std::vector<Write> takeWrites() { return velk::test::takeWrites(kAcceptedWrites); }

    // The `skip`+1-th write of the CQ parameter fails, once or (times -1) always.
    static void failWriteOf(const std::string& rest, std::int32_t skip = 0, std::int32_t times = 1) {
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(ioCq(rest).c_str()), skip, times,
                                kLibraryCode);
    }
};

}  // namespace velk::test
