// Opens a built applet library by its name through its exports on the
// simulated board, and reads what the applet logged at level 4 and above
// meanwhile.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "applet_fixture.h"
#include "velk/fg_types.h"  // IWYU pragma: export

namespace velk::test {

// Where the applet `name` is built, and where its design description lies.
inline std::string appletLibrary(const std::string& name) {
    return std::string(VELK_LIB_DIR) + "/" + name + host::kLibrarySuffix;
}
inline std::string appletDesign(const std::string& name) {
    return std::string(VELK_APPLET_SOURCE_DIR) + "/" + name + "/" + name + ".hap";
}

// The CQ parameters a design description lists, in its order: those the
// applet binds come first, in slot order.
inline std::vector<std::string> designParameterNames(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string keyword, parameter;
        if (words >> keyword >> parameter && keyword == "param") out.push_back(parameter);
    }
    return out;
}

// The CQ parameters the applet binds, by slot: those its design lists before
// its self-description, which opens with process 0's debug entry count (the
// build generates the applet's CQ names by the same rule).
inline std::vector<std::string> designBoundNames(const std::string& path) {
    std::vector<std::string> names = designParameterNames(path);
    names.erase(std::find(names.begin(), names.end(), "Device1_Process0_Debug_Entries"), names.end());
    return names;
}

class NamedAppletFixture : public AppletFixture {
protected:
    explicit NamedAppletFixture(std::string name) : AppletFixture(appletLibrary(name)), name_(std::move(name)) {}

    void TearDown() override {
        AppletFixture::TearDown();
        velk_sim_log_capture(0);
    }

    const std::string& appletName() const { return name_; }

    // Captures the applet's messages of level 4 and above.
    void captureLogs() const {
        velk_sim_log_set_threshold(("velk.wrapper." + name_).c_str(), 4);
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

private:
    std::string name_;
};

}  // namespace velk::test
