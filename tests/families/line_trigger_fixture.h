// An applet with the line trigger opened with its defaults, for the line trigger and
// shaft encoder tests: typed set and get by SDK id and port, the design
// writes since the last look (id, DMA index, value type, value, and a
// double's value), the design's current values and the parameter-info node
// of an SDK id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "family_fixture.h"
#include "design_log.h"

namespace velk::test {

// A trigger CQ parameter of a camera: "Device1_Process<n>_Trigger_<rest>".
inline std::string trigger(std::uint32_t process, const std::string& rest) {
    return "Device1_Process" + std::to_string(process) + "_Trigger_" + rest;
}

class LineTriggerFixture : public ExportAccess<AppletUnderTest> {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }

    // The writes since the last call, failed ones included.
    static std::vector<Write> writes() { return takeWrites(kWritesWithReals); }

    std::int32_t access(std::int32_t id, std::uint32_t port) { return nodeOrBlank(id, port).accessFlags; }
    double maximum(std::int32_t id, std::uint32_t port) { return nodeOrBlank(id, port).u.doubleRange.max; }
};

}  // namespace velk::test
