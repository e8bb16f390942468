// A Castrel instance opened with its defaults, for the line trigger and
// shaft encoder tests: typed set and get by SDK id and port, the design
// writes since the last look (id, DMA index, value type, value), the
// design's current values and the parameter-info node of an SDK id.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "castrel_fixture.h"

namespace velk::test {

// One write that reached the design; `value` holds integers, `real` doubles.
struct LineWrite {
    std::int32_t id;
    std::uint32_t dma;
    std::int32_t type;
    std::int64_t value;
    double real;
    bool operator==(const LineWrite&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LineWrite& w) {
    return out << "{id " << w.id << ", dma " << w.dma << ", type " << w.type << ", value " << w.value << ", real "
               << w.real << "}";
}

// A trigger CQ parameter of a camera: "Device1_Process<n>_Trigger_<rest>".
inline std::string trigger(std::uint32_t process, const std::string& rest) {
    return "Device1_Process" + std::to_string(process) + "_Trigger_" + rest;
}

inline LineWrite cq32(const std::string& name, std::uint32_t dma, std::int64_t value) {
    return {velk_sim_cq_id(name.c_str()), dma, FG_VALUE_TYPE_UINT32, value, 0.0};
}
inline LineWrite cqReal(const std::string& name, std::uint32_t dma, double value) {
    return {velk_sim_cq_id(name.c_str()), dma, FG_VALUE_TYPE_DOUBLE, 0, value};
}

class LineTriggerFixture : public CastrelFixture {
protected:
    void SetUp() override {
        CastrelFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }

    std::int32_t set(std::int32_t id, std::int32_t value, std::uint32_t port) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32);
    }
    std::int32_t setReal(std::int32_t id, double value, std::uint32_t port) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE);
    }
    std::int32_t getInt(std::int32_t id, std::uint32_t port) {
        std::int32_t value = -12345;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32), 0) << id;
        return value;
    }
    double getReal(std::int32_t id, std::uint32_t port) {
        double value = -12345.0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE), 0) << id;
        return value;
    }

    // The writes since the last call, failed ones included.
    static std::vector<LineWrite> writes() {
        std::vector<LineWrite> out;
        for (std::size_t i = 0; i < velk_sim_write_count(); ++i) {
            VelkSimWrite w{};
            velk_sim_write_get(i, &w);
            const bool real = w.valueType == FG_VALUE_TYPE_DOUBLE;
            out.push_back({w.id, w.dmaIndex, w.valueType, real ? 0 : w.intValue, real ? w.doubleValue : 0.0});
        }
        velk_sim_write_clear();
        return out;
    }

    static std::int64_t design(const std::string& name) {
        std::int64_t value = -1;
        EXPECT_EQ(velk_sim_cq_get_int(name.c_str(), &value), 0) << name;
        return value;
    }
    static double designReal(const std::string& name) {
        double value = -1.0;
        EXPECT_EQ(velk_sim_cq_get_double(name.c_str(), &value), 0) << name;
        return value;
    }

    // The value node of an SDK id in a port's parameter-info tree.
    const ParameterInfoNode& node(std::int32_t id, std::uint32_t port) {
        std::vector<const ParameterInfoNode*> pending;
        for (auto* top = api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port)); top != nullptr;
             top = top->nextRoot) {
            pending.push_back(top);
        }
        while (!pending.empty()) {
            const ParameterInfoNode* current = pending.back();
            pending.pop_back();
            if (current->kind == PNK_CATEGORY) {
                for (std::int32_t i = 0; i < current->u.category.childCount; ++i) {
                    pending.push_back(current->u.category.children[i]);
                }
            } else if (current->id == id) {
                return *current;
            }
        }
        ADD_FAILURE() << "no node " << id << " on port " << port;
        static const ParameterInfoNode none{};
        return none;
    }
    std::int32_t access(std::int32_t id, std::uint32_t port) { return node(id, port).accessFlags; }
    double maximum(std::int32_t id, std::uint32_t port) { return node(id, port).u.doubleRange.max; }
};

}  // namespace velk::test
