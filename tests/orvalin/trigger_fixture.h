// An Orvalin instance opened with its defaults, for the trigger halves'
// tests: typed set and get by SDK id and port, the CQ writes since the last
// look as "Name=value" lines, and the parameter-info node of a port.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "orvalin_cq_names.h"
#include "orvalin_fixture.h"

namespace velk::test {

class TriggerFixture : public OrvalinFixture {
protected:
    void SetUp() override {
        OrvalinFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        for (const char* name : orvalin::kCqParameterNames) names_[velk_sim_cq_id(name)] = shorten(name);
        velk_sim_write_clear();
    }

    std::int32_t set(std::int32_t id, std::int32_t value, std::uint32_t port) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32);
    }
    std::int32_t setReal(std::int32_t id, double value, std::uint32_t port) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE);
    }
    std::int32_t getInt(std::int32_t id, std::uint32_t port) {
        std::int32_t value = -1;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32), 0) << id;
        return value;
    }
    double getReal(std::int32_t id, std::uint32_t port) {
        double value = -1.0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE), 0) << id;
        return value;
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

    static std::int64_t cq(const std::string& name) {
        std::int64_t value = -1;
        EXPECT_EQ(velk_sim_cq_get_int(("Device1_Process2_Trigger_" + name).c_str(), &value), 0) << name;
        return value;
    }
    static void setCq(const std::string& name, std::int64_t value) {
        ASSERT_EQ(velk_sim_cq_set_int(("Device1_Process2_Trigger_" + name).c_str(), value), 0) << name;
    }

    // The parameter-info node of an SDK name on a port; null when absent.
    const ParameterInfoNode* node(std::uint32_t port, const char* name) {
        return find(api.Fg_getParameterInfo(&cell, static_cast<int>(port)), name);
    }

private:
    static std::string shorten(const std::string& name) {
        const std::string prefix = "Device1_Process2_Trigger_";
        return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    }

    static const ParameterInfoNode* find(const ParameterInfoNode* node, const char* name) {
        for (; node != nullptr; node = node->nextRoot) {
            if (const ParameterInfoNode* found = findBelow(node, name)) return found;
        }
        return nullptr;
    }
    static const ParameterInfoNode* findBelow(const ParameterInfoNode* node, const char* name) {
        if (node->kind != PNK_CATEGORY) {
            return node->parameterName != nullptr && std::strcmp(node->parameterName, name) == 0 ? node : nullptr;
        }
        for (std::int32_t i = 0; i < node->u.category.childCount; ++i) {
            if (const ParameterInfoNode* found = findBelow(node->u.category.children[i], name)) return found;
        }
        return nullptr;
    }

    std::map<std::int32_t, std::string> names_;
};

}  // namespace velk::test
