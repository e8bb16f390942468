// Opens the built Castrel library through its exports on the simulated
// board, and reads what the applet logged at level 4 and above meanwhile.
#pragma once

#include <cstdint>
#include <string>

#include "applet_fixture.h"
#include "castrel_tables.h"
#include "velk/fg_types.h"  // IWYU pragma: export

namespace velk::test {

class CastrelFixture : public AppletFixture {
protected:
    CastrelFixture() : AppletFixture(std::string(VELK_LIB_DIR) + "/Castrel" + host::kLibrarySuffix) {}

    void TearDown() override {
        AppletFixture::TearDown();
        velk_sim_log_capture(0);
    }

    static const applets::AppletTables& tables() { return castrel::castrelRegistryTables(); }

    // Captures the applet's messages of level 4 and above.
    static void captureLogs() {
        velk_sim_log_set_threshold("velk.wrapper.Castrel", 4);
        velk_sim_log_capture(1);
    }

    // How many captured messages of that level contain the text.
    static int logged(std::uint32_t level, const std::string& text) {
        int count = 0;
        for (std::size_t i = 0; i < velk_sim_log_count(); ++i) {
            std::uint32_t messageLevel = 0;
            const char* message = velk_sim_log_get(i, &messageLevel, nullptr);
            if (message != nullptr && messageLevel == level && std::string(message).find(text) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    int lastError() { return api.Fg_getLastErrorNumber(&cell); }
};

}  // namespace velk::test
