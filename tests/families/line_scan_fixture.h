// A line-scan applet's fixture for the line-scan geometry and image trigger: typed sets
// and gets through the exports, the design's writes as readable lines, the
// parameter-info nodes of a port, and a configuration load with one key of
// port A changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "family_fixture.h"
#include "design_log.h"

namespace velk::test {

class LineScanTest : public ExportAccess<AppletUnderTest> {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }

    static std::int32_t cqId(std::uint32_t port, const std::string& rest) {
        return velk_sim_cq_id(("Device1_Process" + std::to_string(port) + "_" + rest).c_str());
    }

    static std::vector<std::string> writes(std::uint32_t port = 0) {
        return writeLines(designParameterNames(designPath()), port);
    }

    std::int32_t loadWithPortA(const std::string& key, const std::string& value) {
        return loadWithKey("[Port A]", key, value);
    }
};

}  // namespace velk::test
