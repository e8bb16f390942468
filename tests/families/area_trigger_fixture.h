// An applet with the area trigger opened with its defaults, for the trigger
// halves' tests: typed set and get by SDK id and port, the CQ writes since the last
// look as "Name=value" lines, and the parameter-info node of a port.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "design_log.h"
#include "family_fixture.h"

namespace velk::test {

class AreaTriggerFixture : public ExportAccess<AppletUnderTest> {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(0), 0);
        for (const std::string& name : designParameterNames(designPath())) names_[velk_sim_cq_id(name.c_str())] = shorten(name);
        velk_sim_write_clear();
    }

    // The CQ writes since the last call, without the trigger module's name
    // prefix and with the code of a refused one; each must carry the port's
    // DMA index.
    std::vector<std::string> writes(std::uint32_t port) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < velk_sim_write_count(); ++i) {
            VelkSimWrite write{};
            velk_sim_write_get(i, &write);
            EXPECT_EQ(write.dmaIndex, port) << names_[write.id];
            EXPECT_EQ(write.valueType, FG_VALUE_TYPE_UINT32) << names_[write.id];
            lines.push_back(names_[write.id] + "=" + std::to_string(write.intValue));
            if (write.result != 0) lines.back() += " refused " + std::to_string(write.result);
        }
        velk_sim_write_clear();
        return lines;
    }

    // Lines written for camera A, made camera B's for port 1.
    static std::vector<std::string> forPort(std::uint32_t port, std::vector<std::string> lines) {
        if (port == 0) return lines;
        for (std::string& line : lines) {
            for (std::size_t at = line.find("Cam0"); at != std::string::npos; at = line.find("Cam0", at)) {
                line.replace(at, 4, "Cam1");
            }
        }
        return lines;
    }

    static std::int64_t cq(const std::string& name) { return design(boardCq("Trigger_" + name)); }
    static void setCq(const std::string& name, std::int64_t value) {
        ASSERT_EQ(velk_sim_cq_set_int(boardCq("Trigger_" + name).c_str(), value), 0) << name;
    }

    // The parameter-info node of an SDK name on a port; null when absent.
    const ParameterInfoNode* node(std::uint32_t port, const char* name) {
        return findInfoNode(api.Fg_getParameterInfo(&cell, static_cast<int>(port)), name);
    }

private:
    static std::string shorten(const std::string& name) {
        const std::string prefix = boardCq("Trigger_");
        return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    }

    std::map<std::int32_t, std::string> names_;
};

}  // namespace velk::test
