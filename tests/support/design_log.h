// What an applet test reads back from the simulated board: the ordered log of
// CQ writes as records, the design's current values, typed set and get through
// the exports, parameter-info nodes found by id or name, and a saved
// configuration with one key changed before it is loaded again.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "applet_fixture.h"
#include "velk/fg_types.h"
#include "velk_sim.h"

namespace velk::test {

// One write of the log: `value` holds integers, `real` doubles (when the log
// is read with doubles; otherwise it stays 0).
struct Write {
    std::int32_t id;
    std::uint32_t dma;
    std::int32_t type;
    std::int64_t value;
    double real = 0.0;
    bool operator==(const Write&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Write& w) {
    out << "{id " << w.id << ", dma " << w.dma << ", type " << w.type << ", value " << w.value;
    if (w.real != 0.0) out << ", real " << w.real;
    return out << "}";
}

// A 32-bit write of a CQ parameter of the design.
inline Write cq(const std::string& name, std::uint32_t dma, std::int64_t value) {
    return {velk_sim_cq_id(name.c_str()), dma, FG_VALUE_TYPE_UINT32, value, 0.0};
}
// A double write of a CQ parameter, for a log read with doubles.
inline Write cqReal(const std::string& name, std::uint32_t dma, double value) {
    return {velk_sim_cq_id(name.c_str()), dma, FG_VALUE_TYPE_DOUBLE, 0, value};
}

// How the log is read: whether the attempts the simulator refused stay in,
// whether a double write is recorded by its double value (in `real`, with
// `value` 0) rather than by its integer field alone, and whether register
// writes stay in beside the CQ writes.
struct LogReading {
    bool refused = true;
    bool reals = false;
    bool registers = true;
};
// The writes the design took; the same without register writes; every
// attempt with the doubles' values.
inline constexpr LogReading kAcceptedWrites{false, false, true};
inline constexpr LogReading kAcceptedCqWrites{false, false, false};
inline constexpr LogReading kWritesWithReals{true, true, true};

// Fails the test when the board's log has dropped writes since it was last
// cleared: what a reader would get is the tail of the writes, not all of them.
inline void expectWholeWriteLog() {
    EXPECT_EQ(velk_sim_write_dropped(), 0u) << "the write log is full (" << velk_sim_write_capacity()
                                            << " writes): clear it sooner or raise velk_sim_write_set_capacity";
}

// The writes since the log was last cleared, in order.
inline std::vector<Write> writes(LogReading reading = {}) {
    expectWholeWriteLog();
    std::vector<Write> out;
    for (std::size_t i = 0; i < velk_sim_write_count(); ++i) {
        VelkSimWrite w{};
        velk_sim_write_get(i, &w);
        if ((!reading.refused && w.result != 0) || (!reading.registers && w.function != 0)) continue;
        const bool real = reading.reals && w.valueType == FG_VALUE_TYPE_DOUBLE;
        out.push_back({w.id, w.dmaIndex, w.valueType, real ? 0 : w.intValue, real ? w.doubleValue : 0.0});
    }
    return out;
}
// The same, and the log starts afresh.
inline std::vector<Write> takeWrites(LogReading reading = {}) {
    std::vector<Write> out = writes(reading);
    velk_sim_write_clear();
    return out;
}

// The writes since the log was last cleared as "<name after the process
// prefix>=<value>", naming ids by the design's CQ `names`: ":<type>" follows
// the name when the type is not 2 or a block, and " dma <n>" or " failed
// <code>" mark what a process's writes should not show.
template <class Names>
std::vector<std::string> writeLines(const Names& names, std::uint32_t port) {
    std::map<std::int32_t, std::string> byId;
    for (const auto& name : names) byId[velk_sim_cq_id(std::string(name).c_str())] = name;
    const std::string prefix = "Device1_Process" + std::to_string(port) + "_";
    expectWholeWriteLog();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < velk_sim_write_count(); ++i) {
        VelkSimWrite w{};
        velk_sim_write_get(i, &w);
        std::string name = byId.count(w.id) != 0 ? byId[w.id] : "#" + std::to_string(w.id);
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

// The log since it was last cleared as the simulator keeps it.
inline std::vector<VelkSimWrite> rawWrites() {
    expectWholeWriteLog();
    std::vector<VelkSimWrite> out(velk_sim_write_count());
    for (std::size_t i = 0; i < out.size(); ++i) velk_sim_write_get(i, &out[i]);
    return out;
}

// The design's current value of a CQ parameter.
inline std::int64_t design(const std::string& name) {
    std::int64_t value = -1;
    EXPECT_EQ(velk_sim_cq_get_int(name.c_str(), &value), 0) << name;
    return value;
}
inline double designReal(const std::string& name) {
    double value = -1.0;
    EXPECT_EQ(velk_sim_cq_get_double(name.c_str(), &value), 0) << name;
    return value;
}

// The value node of an SDK id (or, with a name, of an SDK name) in the trees
// from `first` on; null when there is none.
inline const ParameterInfoNode* findInfoNode(const ParameterInfoNode* first, std::int32_t id,
                                             const char* name = nullptr) {
    std::vector<const ParameterInfoNode*> pending;
    for (const ParameterInfoNode* top = first; top != nullptr; top = top->nextRoot) pending.push_back(top);
    while (!pending.empty()) {
        const ParameterInfoNode* node = pending.back();
        pending.pop_back();
        if (node->kind == PNK_CATEGORY) {
            for (std::int32_t i = 0; i < node->u.category.childCount; ++i) {
                pending.push_back(node->u.category.children[i]);
            }
        } else if (name == nullptr ? node->id == id
                                   : node->parameterName != nullptr && std::strcmp(node->parameterName, name) == 0) {
            return node;
        }
    }
    return nullptr;
}
inline const ParameterInfoNode* findInfoNode(const ParameterInfoNode* first, const char* name) {
    return findInfoNode(first, 0, name);
}

// The value of `key` in `section` of a configuration file (up to its ';');
// "<missing>" when the section has no such key.
inline std::string keyValue(const std::string& file, const std::string& section, const std::string& key) {
    const std::size_t at = file.find("\n" + key + "=", file.find(section));
    if (at == std::string::npos) return "<missing>";
    const std::size_t start = at + key.size() + 2;
    return file.substr(start, file.find(';', start) - start);
}

// `file` with the value of `key` in `section` (up to its ';') set to `value`;
// unchanged, and a failure, when the section has no such key.
inline std::string withKey(std::string file, const std::string& section, const std::string& key,
                           const std::string& value) {
    const std::size_t at = file.find("\n" + key + "=", file.find(section));
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << key << " in " << section;
        return file;
    }
    const std::size_t from = at + key.size() + 2;
    return file.replace(from, file.find(';', from) - from, value);
}

// `text` with the first `from` after `after` (or anywhere) replaced by `to`;
// unchanged, and a failure, when there is none.
inline std::string replaced(std::string text, const std::string& from, const std::string& to,
                            const std::string& after = "") {
    const std::size_t at = text.find(from, text.find(after));
    if (at == std::string::npos) {
        ADD_FAILURE() << "no '" << from << "' after '" << after << "'";
        return text;
    }
    return text.replace(at, from.size(), to);
}

// An applet fixture with typed set and get through the exports, the nodes of
// a port's parameter-info tree and the configuration saved and loaded.
template <class Fixture>
class ExportAccess : public Fixture {
protected:
    using Fixture::api;
    using Fixture::cell;

    template <typename T>
    std::int32_t setAs(std::int32_t id, T value, std::uint32_t port, std::int32_t type) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, type);
    }
    // The answer of a get that must succeed; `untouched` when it did not write one.
    template <typename T>
    T getAs(std::int32_t id, std::uint32_t port, std::int32_t type, T untouched) {
        T value = untouched;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, type), 0) << id;
        return value;
    }

    std::int32_t set(std::int32_t id, std::int32_t value, std::uint32_t port = 0) {
        return setAs(id, value, port, FG_VALUE_TYPE_INT32);
    }
    std::int32_t setDouble(std::int32_t id, double value, std::uint32_t port = 0) {
        return setAs(id, value, port, FG_VALUE_TYPE_DOUBLE);
    }
    std::int32_t get(std::int32_t id, std::uint32_t port = 0) {
        return getAs<std::int32_t>(id, port, FG_VALUE_TYPE_INT32, -12345);
    }
    double getDouble(std::int32_t id, std::uint32_t port = 0) {
        return getAs<double>(id, port, FG_VALUE_TYPE_DOUBLE, -1.0);
    }
    std::int32_t setText(std::int32_t id, const std::string& text, std::uint32_t port = 0) {
        return api.Fg_setParameterWithType(&cell, id, text.c_str(), port, FG_VALUE_TYPE_CHAR_PTR);
    }
    std::string getText(std::int32_t id, std::uint32_t port = 0) {
        std::vector<char> buffer(4096, '\0');
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, buffer.data(), port, FG_VALUE_TYPE_CHAR_PTR), 0) << id;
        return buffer.data();
    }

    // The port's value node of an SDK id; null, and a failure, when there is none.
    const ParameterInfoNode* node(std::int32_t id, std::uint32_t port = 0) {
        const ParameterInfoNode* found =
            findInfoNode(api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port)), id);
        if (found == nullptr) ADD_FAILURE() << "no node " << id << " on port " << port;
        return found;
    }
    // The same, never null: a blank node stands in for a missing one.
    const ParameterInfoNode& nodeOrBlank(std::int32_t id, std::uint32_t port = 0) {
        static const ParameterInfoNode blank{};
        const ParameterInfoNode* found = node(id, port);
        return found == nullptr ? blank : *found;
    }
    std::int32_t nodeMaximum(std::int32_t id, std::uint32_t port = 0) {
        const ParameterInfoNode* found = node(id, port);
        return found == nullptr ? -1 : found->u.int32Range.max;
    }
    std::int32_t nodeAccess(std::int32_t id, std::uint32_t port = 0) {
        const ParameterInfoNode* found = node(id, port);
        return found == nullptr ? -1 : found->accessFlags;
    }

    // The configuration a save writes now.
    std::string save() {
        const std::string path = scratchPath(".wqf");
        EXPECT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
        return readFile(path);
    }
    std::int32_t load(const std::string& content) {
        return api.Fg_loadConfig(&cell, writeScratchFile(content, ".wqf").c_str());
    }
    // Saves the configuration and loads it again with `key` of `section` set
    // to `value`; the load calls the setters with the throw flag clear.
    std::int32_t loadWithKey(const std::string& section, const std::string& key, const std::string& value) {
        return load(withKey(save(), section, key, value));
    }
};

}  // namespace velk::test
