// Opens an applet library through its exports on the simulated board, with
// the simulated platform's state reset for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "applet_host.h"
#include "posix_env.h"
#include "velk_sim.h"

namespace velk::test {

// An applet library's exports, loaded once per process and path: one test
// process may open several applets.
inline host::AppletApi& appletApi(const std::string& path) {
    static std::map<std::string, host::AppletApi> apis;
    const auto [entry, added] = apis.try_emplace(path);
    if (added && !entry->second.load(path)) ADD_FAILURE() << entry->second.error;
    return entry->second;
}

// Sets an environment variable for a scope and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* previous = std::getenv(name);
        hadPrevious_ = previous != nullptr;
        if (hadPrevious_) previous_ = previous;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (hadPrevious_) {
            setenv(name_.c_str(), previous_.c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string previous_;
    bool hadPrevious_ = false;
};

class AppletFixture : public ::testing::Test {
protected:
    explicit AppletFixture(std::string path = std::string(VELK_LIB_DIR) + "/TestApplet" + host::kLibrarySuffix)
        : api(appletApi(path)) {}

    void SetUp() override {
        velk_sim_reset();
        ASSERT_NE(api.Std_entry, nullptr);
    }

    void TearDown() override {
        if (cell != nullptr) api.Fg_FreeGrabber(&cell);
    }

    // Opens the instance; the error code written by Std_entry is returned.
    int open(int flags = 0) {
        int code = 12345;
        cell = api.Std_entry(&board, &code, flags);
        return code;
    }

    host::AppletApi& api;
    FgHandleCell cell = nullptr;
    int board = 0;
};

}  // namespace velk::test
