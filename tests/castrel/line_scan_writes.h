// A Castrel fixture for the line-scan geometry and image trigger: typed sets
// and gets through the exports, the design's writes as readable lines, the
// parameter-info nodes of a port, and a configuration load with one key of
// port A changed.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "castrel_cq_names.h"
#include "castrel_fixture.h"

namespace velk::test {

class LineScanTest : public CastrelFixture {
protected:
    void SetUp() override {
        CastrelFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }

    std::int32_t set(std::int32_t id, std::int32_t value, std::uint32_t port = 0) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32);
    }
    std::int32_t setDouble(std::int32_t id, double value, std::uint32_t port = 0) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE);
    }
    std::int32_t get(std::int32_t id, std::uint32_t port = 0) {
        std::int32_t value = -12345;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32), 0) << id;
        return value;
    }
    double getDouble(std::int32_t id, std::uint32_t port = 0) {
        double value = -1.0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE), 0) << id;
        return value;
    }

    static std::int32_t cqId(std::uint32_t port, const std::string& rest) {
        return velk_sim_cq_id(("Device1_Process" + std::to_string(port) + "_" + rest).c_str());
    }

    // The writes since the log was last cleared, as "<name after the process
    // prefix>=<value>": ":<type>" follows the name when the type is not 2 or a
    // block, and " dma <n>" or " failed <code>" mark what a process's writes
    // should not show.
    static std::vector<std::string> writes(std::uint32_t port = 0) {
        std::map<std::int32_t, std::string> names;
        for (const char* name : velk::castrel::kCqParameterNames) names[velk_sim_cq_id(name)] = name;
        const std::string prefix = "Device1_Process" + std::to_string(port) + "_";
        std::vector<std::string> out;
        for (std::size_t i = 0; i < velk_sim_write_count(); ++i) {
            VelkSimWrite w{};
            velk_sim_write_get(i, &w);
            std::string name = names.count(w.id) != 0 ? names[w.id] : "#" + std::to_string(w.id);
            if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
            if (w.valueType != FG_VALUE_TYPE_UINT32 && w.valueType != FG_VALUE_TYPE_FIELD_BLOCK) {
                name += ":" + std::to_string(w.valueType);
            }
            std::ostringstream line;
            line << name;
            if (w.valueType == FG_VALUE_TYPE_FIELD_BLOCK) {
                line << w.text;
            } else if (w.valueType == FG_VALUE_TYPE_DOUBLE) {
                line.precision(17);
                line << "=" << w.doubleValue;
            } else {
                line << "=" << w.intValue;
            }
            if (w.dmaIndex != port) line << " dma " << w.dmaIndex;
            if (w.result != 0) line << " failed " << w.result;
            out.push_back(line.str());
        }
        return out;
    }

    // The port's parameter-info node of an SDK id; null (and a failure) when there is none.
    const ParameterInfoNode* node(std::int32_t id, std::uint32_t port = 0) {
        std::vector<const ParameterInfoNode*> pending;
        for (const ParameterInfoNode* n = api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port)); n != nullptr;
             n = n->nextRoot) {
            pending.push_back(n);
        }
        while (!pending.empty()) {
            const ParameterInfoNode* n = pending.back();
            pending.pop_back();
            if (n->kind == PNK_CATEGORY) {
                for (std::int32_t i = 0; i < n->u.category.childCount; ++i) pending.push_back(n->u.category.children[i]);
            } else if (n->id == id) {
                return n;
            }
        }
        ADD_FAILURE() << "no node " << id << " on port " << port;
        return nullptr;
    }
    std::int32_t nodeMaximum(std::int32_t id, std::uint32_t port = 0) {
        const ParameterInfoNode* n = node(id, port);
        return n == nullptr ? -1 : n->u.int32Range.max;
    }
    std::int32_t nodeAccess(std::int32_t id, std::uint32_t port = 0) {
        const ParameterInfoNode* n = node(id, port);
        return n == nullptr ? -1 : n->accessFlags;
    }

    // Saves the configuration and loads it again with `key` of port A set to
    // `value`; the load calls the setters with the throw flag clear.
    std::int32_t loadWithPortA(const std::string& key, const std::string& value) {
        const std::string path = scratchPath(".wqf");
        EXPECT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
        std::string file = readFile(path);
        const std::size_t at = file.find("\n" + key + "=", file.find("[Port A]"));
        if (at == std::string::npos) {
            ADD_FAILURE() << "no " << key << " in port A";
            return -1;
        }
        const std::size_t from = at + key.size() + 2;
        file.replace(from, file.find(';', from) - from, value);
        return api.Fg_loadConfig(&cell, writeScratchFile(file, ".wqf").c_str());
    }
};

}  // namespace velk::test
