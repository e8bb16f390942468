// The fixture of every family suite: the applet of the suite's parameter,
// opened by name through its exports on the simulated board, with typed set
// and get, its parameter-info nodes and its configuration files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "applet_traits.h"
#include "design_log.h"
#include "engine/sdk_ids.h"
#include "named_applet.h"

namespace velk::test {

namespace sdk = velk::applets::sdk;

class AppletUnderTest : public NamedAppletFixture, public ::testing::WithParamInterface<const AppletTraits*> {
protected:
    AppletUnderTest() : NamedAppletFixture(GetParam()->name) {}

    static const AppletTraits& applet() { return *GetParam(); }
    // The ports of the applet's cameras, 0 .. cameras-1.
    static std::vector<std::uint32_t> ports() {
        std::vector<std::uint32_t> out;
        for (std::uint32_t port = 0; port < applet().cameras; ++port) out.push_back(port);
        return out;
    }
    // The last camera's port: the second camera's, or the only one's.
    static std::uint32_t lastPort() { return applet().cameras - 1; }
    static bool twoCameras() { return applet().cameras > 1; }
    // A CQ parameter of a camera's process: "Device1_Process<port>_<rest>".
    static std::string cqOf(std::uint32_t port, const std::string& rest) {
        return "Device1_Process" + std::to_string(port) + "_" + rest;
    }
    // The same on the board's shared process (the one after the cameras').
    static std::string boardCq(const std::string& rest) { return cqOf(applet().cameras, rest); }
    static std::string designPath() { return std::string(VELK_SOURCE_DIR) + "/" + applet().design; }
};

// The prefix of the trigger module on the board's shared process of the
// running test's applet.
inline std::string boardTrigger() {
    return "Device1_Process" + std::to_string(::testing::WithParamInterface<const AppletTraits*>::GetParam()->cameras) +
           "_Trigger_";
}

// The test name suffix: the applet's name.
inline std::string appletNameOf(const ::testing::TestParamInfo<const AppletTraits*>& info) {
    return info.param->name;
}

}  // namespace velk::test

// Runs a family suite for every registered applet whose record has `part`.
#define VELK_FAMILY_SUITE(Suite, part)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Applets, Suite,                                                                        \
                             ::testing::ValuesIn(::velk::test::appletsWith(&::velk::test::AppletTraits::part)),     \
                             ::velk::test::appletNameOf);                                                           \
    GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Suite)
