// Walks a port's parameter-info tree the way a host does: from the root
// along the top-level categories, each subtree in pre-order; names the
// entries of an enumeration node as "label=value/constant"; tells the SDK
// names the library answers (which have no node); and fetches the GenICam
// XML of a port.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "applet_fixture.h"
#include "applet_host.h"
#include "engine/sdk_ids.h"
#include "velk/fg_types.h"

namespace velk::test {

struct InfoWalk {
    std::vector<const ParameterInfoNode*> tops;        // newest to oldest
    std::vector<const ParameterInfoNode*> categories;  // each subtree in pre-order
    std::vector<std::string> categoryPaths;            // "Top / Sub / ...", as categories
    std::vector<const ParameterInfoNode*> values;
    std::map<std::string, const ParameterInfoNode*> byName;
};

inline void walkBelow(const ParameterInfoNode* node, InfoWalk& walk, const std::string& path = {}) {
    if (node->kind != PNK_CATEGORY) {
        walk.values.push_back(node);
        if (node->parameterName != nullptr) walk.byName[node->parameterName] = node;
        return;
    }
    const std::string own = path.empty() ? std::string(node->displayName) : path + " / " + node->displayName;
    walk.categories.push_back(node);
    walk.categoryPaths.push_back(own);
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) walkBelow(node->u.category.children[i], walk, own);
}

inline InfoWalk walkPort(const ParameterInfoNode* root) {
    InfoWalk walk;
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->nextRoot) {
        walk.tops.push_back(top);
        walkBelow(top, walk);
    }
    return walk;
}

inline std::vector<std::string> entries(const ParameterInfoNode* node) {
    std::vector<std::string> out;
    const auto& e = node->u.enumeration;
    for (std::int32_t k = 0; k < e.entryCount; ++k) {
        out.push_back(std::string(e.entryNames[k]) + "=" + std::to_string(e.entryValues[k]) + "/" +
                      (e.entryDescriptions[k] != nullptr ? e.entryDescriptions[k] : "(null)"));
    }
    return out;
}

// The values of an enumeration node's entries, in table order.
inline std::vector<int> entryValues(const ParameterInfoNode* node) {
    std::vector<int> out;
    const auto& e = node->u.enumeration;
    for (std::int32_t k = 0; k < e.entryCount; ++k) out.push_back(e.entryValues[k]);
    return out;
}

// The node of that name; null, and a failure, where the port has none.
inline const ParameterInfoNode* findNode(const InfoWalk& walk, const char* name) {
    const auto found = walk.byName.find(name);
    if (found == walk.byName.end()) {
        ADD_FAILURE() << "no node " << name;
        return nullptr;
    }
    return found->second;
}

// An applet's tree test: the applet opened with its defaults, without
// direct register or CQ access, and its ports walked.
template <class Fixture>
class AppletTreeTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_EQ(this->open(1), 0);
    }
    InfoWalk port(int number) { return walkPort(this->api.Fg_getParameterInfo(&this->cell, number)); }
    // A node of port 0 by its SDK name; null, and a failure, where it has none.
    const ParameterInfoNode* at(const char* name) {
        if (port0_.values.empty()) port0_ = port(0);
        return findNode(port0_, name);
    }

    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};

private:
    InfoWalk port0_;
};

// The port's enumeration nodes offer `lists` different entry lists of
// `rows` entries in all.
inline void expectEntryLists(const InfoWalk& walk, std::size_t lists, std::size_t rows) {
    std::set<std::vector<std::string>> distinct;
    for (const ParameterInfoNode* node : walk.values) {
        if (node->kind == PNK_ENUM) distinct.insert(entries(node));
    }
    EXPECT_EQ(distinct.size(), lists);
    std::size_t all = 0;
    for (const auto& list : distinct) all += list.size();
    EXPECT_EQ(all, rows);
}

// ---- the registry behind the nodes --------------------------------------------------------
// The SDK names the library answers itself, without a handler: no node
// carries them.
inline bool libraryAnswers(std::int32_t id) {
    namespace sdk = velk::applets::sdk;
    return id == sdk::FG_APC_STOP_TIMEOUT || id == sdk::FG_NR_OF_DMAS || id == sdk::FG_NR_OF_CAMS ||
           id == sdk::FG_NR_OF_PROCESSES || id == sdk::FG_DMA_PORT || id == sdk::FG_CAM_PORT ||
           id == sdk::FG_TRANSFER_LEN;
}

// ---- GenICam XML ----------------------------------------------------------------------------
// A port's XML as a host fetches it: the size first, then the text.
inline void fetchPortXml(host::AppletApi& api, FgHandleCell& cell, int port, std::string& document) {
    std::uint64_t size = 0;
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, port, nullptr, &size), 0);
    ASSERT_GT(size, 0u);
    std::vector<char> buffer(size, 'x');
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, port, buffer.data(), &size), 0);
    document = buffer.data();
}

}  // namespace velk::test
