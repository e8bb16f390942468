// The simulated platform loaded, used and unloaded in a loop, as a host that
// opens and closes applets does: each time the library is gone afterwards,
// and (under LeakSanitizer) the board, its write log and the log dispatcher
// go with it. This executable does not link the platform, so that unloading
// it really unloads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "velk_sim.h"

namespace {

template <class Function>
Function symbol(void* library, const char* name) {
    auto* found = reinterpret_cast<Function>(dlsym(library, name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(PlatformUnload, ALoadAndUnloadLoopKeepsNothing) {
    const std::string pentaro = std::string(VELK_LIB_DIR) + "/pentaro.so";
    const std::string sim = std::string(VELK_LIB_DIR) + "/velk_sim.so";
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        void* frameGrabber = dlopen(pentaro.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(frameGrabber, nullptr) << dlerror();
        void* platform = dlopen(sim.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        ASSERT_NE(platform, nullptr) << "the frame-grabber library does not bring the platform";
        // Something in every part of the board and the dispatcher.
        symbol<decltype(&velk_sim_reset)>(platform, "velk_sim_reset")();
        symbol<decltype(&velk_sim_write_set_capacity)>(platform, "velk_sim_write_set_capacity")(64);
        symbol<decltype(&velk_sim_inject_failure)>(platform, "velk_sim_inject_failure")("Fg_AcquireEx", 0, 0, 1, -1);
        EXPECT_EQ(symbol<decltype(&velk_sim_call_count)>(platform, "velk_sim_call_count")("Fg_AcquireEx"), 0);
        symbol<decltype(&velk_sim_log_set_threshold)>(platform, "velk_sim_log_set_threshold")("velk.test", 3);
        symbol<decltype(&velk_sim_log_capture)>(platform, "velk_sim_log_capture")(1);
        dlclose(platform);
        dlclose(frameGrabber);
        void* left = dlopen(sim.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        EXPECT_EQ(left, nullptr) << "the platform stayed loaded";
        if (left != nullptr) dlclose(left);
    }
}

}  // namespace
