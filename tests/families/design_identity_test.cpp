// Every registered applet tells itself apart from the others: a host that
// picks a configuration file by a design's id, name or build time, or by the
// applet's own identifiers, must never take one applet for another.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "applet_fixture.h"
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "named_applet.h"

namespace {

namespace sdk = velk::applets::sdk;

// What an applet says of itself, each value with the kind of value it is.
std::vector<std::pair<std::string, std::string>> identityOf(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> out;
    velk::host::AppletApi& api = velk::test::appletApi(velk::test::appletLibrary(name));
    if (api.Std_entry == nullptr || api.Info == nullptr) {
        ADD_FAILURE() << name << " has no entry or Info";
        return out;
    }
    velk_sim_reset();
    int board = 0;
    int code = 0;
    FgHandleCell cell = api.Std_entry(&board, &code, 1);
    if (cell == nullptr) {
        ADD_FAILURE() << name << " does not open: " << code;
        return out;
    }
    const std::pair<const char*, std::int32_t> designTexts[] = {
        {"identifier", sdk::FG_APPLET_ID},
        {"build time", sdk::FG_APPLET_BUILD_TIME},
        {"design name", sdk::FG_HAP_FILE},
    };
    for (const auto& [kind, id] : designTexts) {
        char text[256] = {};
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, text, 0, FG_VALUE_TYPE_CHAR_PTR), 0) << name << " " << kind;
        out.emplace_back(kind, text);
    }
    api.Fg_FreeGrabber(&cell);
    // The applet's own name and its two identifiers, which share one pool
    // with the design's.
    const std::pair<const char*, std::int32_t> infoTexts[] = {
        {"applet name", 4176},
        {"identifier", 1043},
        {"identifier", 1044},
    };
    for (const auto& [kind, infoCode] : infoTexts) {
        std::uint64_t value = 0;
        const char* text = nullptr;
        EXPECT_EQ(api.Info(infoCode, 0, 0, &value, &text), 0) << name << " " << infoCode;
        out.emplace_back(kind, text != nullptr ? text : "");
    }
    return out;
}

TEST(DesignIdentity, NoTwoAppletsShareAnIdentifierANameOrABuildTime) {
    const std::vector<const velk::test::AppletTraits*> applets = velk::test::allApplets();
    ASSERT_GE(applets.size(), 2u);
    std::map<std::pair<std::string, std::string>, std::string> owner;
    for (const velk::test::AppletTraits* applet : applets) {
        for (const auto& [kind, value] : identityOf(applet->name)) {
            EXPECT_FALSE(value.empty()) << applet->name << " has no " << kind;
            const auto [at, added] = owner.emplace(std::make_pair(kind, value), applet->name);
            EXPECT_TRUE(added) << applet->name << " repeats the " << kind << " \"" << value << "\" of " << at->second;
        }
    }
}

}  // namespace
