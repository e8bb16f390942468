// Opens the test camera from an installation of its own: a temporary
// directory holding a copy of the applet beside the libraries it loads, so
// that each test can write the settings file "inspect.conf" that the applet
// reads from its own directory when an instance opens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "../framework/temp_files.h"
#include "applet_fixture.h"

namespace velk::test {

class CameraInstallation {
public:
    // A scratch directory of the first test that opens the camera: lib/
    // with the applet and the simulated platform, bin/ with the logging
    // dispatcher.
    CameraInstallation() : root_(scratchDirectory("_camera")) {
        std::filesystem::create_directories(root_ / "lib");
        std::filesystem::create_directories(root_ / "bin");
        const std::filesystem::path built = VELK_LIB_DIR;
        std::filesystem::copy_file(built / library("TestCamera"), applet());
        for (const char* name : {"delmora", "velk_hw", "velk_sim", "pentaro"}) {
            place(built / library(name), root_ / "lib" / library(name));
        }
        place(std::filesystem::path(VELK_BUILD_DIR) / "bin" / library("logrelay"), root_ / "bin" / library("logrelay"));
    }
    ~CameraInstallation() {
        std::error_code ignored;  // a library still loaded may not go on every platform
        std::filesystem::remove_all(root_, ignored);
    }
    CameraInstallation(const CameraInstallation&) = delete;
    CameraInstallation& operator=(const CameraInstallation&) = delete;

    std::filesystem::path applet() const { return root_ / "lib" / library("TestCamera"); }
    std::filesystem::path settingsFile() const { return root_ / "lib" / "inspect.conf"; }

private:
    static std::string library(const char* name) { return std::string(name) + host::kLibrarySuffix; }

    // A link where the platform allows one, a copy elsewhere.
    static void place(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code error;
        std::filesystem::create_symlink(from, to, error);
        if (error) std::filesystem::copy_file(from, to);
    }

    std::filesystem::path root_;
};

inline const CameraInstallation& cameraInstallation() {
    static const CameraInstallation installation;
    return installation;
}

class CameraFixture : public AppletFixture {
protected:
    CameraFixture() : AppletFixture(cameraInstallation().applet().string()) {}

    void SetUp() override {
        AppletFixture::SetUp();
        std::error_code ignored;
        std::filesystem::remove(cameraInstallation().settingsFile(), ignored);
    }

    void writeSettings(const std::string& text) {
        std::ofstream file(cameraInstallation().settingsFile(), std::ios::binary);
        file << text;
        ASSERT_TRUE(file.good());
    }

    // Captures the applet's messages of level 4 and above.
    void captureLogs() {
        velk_sim_log_set_threshold("velk.wrapper.TestCamera", 4);
        velk_sim_log_capture(1);
    }

    // How many captured messages of that level end in "|<message>".
    int logged(std::uint32_t level, const std::string& message) {
        const std::string tail = "|" + message;
        int count = 0;
        for (std::size_t i = 0; i < velk_sim_log_count(); ++i) {
            std::uint32_t messageLevel = 0;
            const char* text = velk_sim_log_get(i, &messageLevel, nullptr);
            if (text == nullptr || messageLevel != level) continue;
            const std::string line = text;
            if (line.rfind("thread-id=", 0) == 0 && line.size() >= tail.size() &&
                line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
                ++count;
            }
        }
        return count;
    }

    int lastError() { return api.Fg_getLastErrorNumber(&cell); }
};

}  // namespace velk::test
