// An applet's design description with some texts replaced, written to a
// scratch directory and loaded in place of the built-in design while the
// object lives (the simulated runtime reads `<Applet>.hap` from the
// directories of VELK_HAP_PATH when __VELK_FORCE_EXTERNAL_HAP is set).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../framework/temp_files.h"
#include "applet_fixture.h"

namespace velk::test {

class ChangedDesign {
public:
    using Changes = std::vector<std::pair<std::string, std::string>>;
    enum class Replace { First, Every };

    ChangedDesign() = default;
    ~ChangedDesign() { reset(); }
    ChangedDesign(const ChangedDesign&) = delete;
    ChangedDesign& operator=(const ChangedDesign&) = delete;

    // Writes the design at `source` with each change made at the first
    // occurrence of its text, or at every one, as `<applet>.hap`; the next
    // open loads it. False, with a test failure, when a text is not there.
    bool use(const std::string& source, const std::string& applet, const Changes& changes,
             Replace replace = Replace::First) {
        std::string text = readFile(source);
        for (const auto& [from, to] : changes) {
            std::size_t at = text.find(from);
            if (at == std::string::npos) {
                ADD_FAILURE() << "no '" << from << "' in the design";
                return false;
            }
            do {
                text.replace(at, from.size(), to);
                at = replace == Replace::Every ? text.find(from, at + to.size()) : std::string::npos;
            } while (at != std::string::npos);
        }
        reset();
        directory_ = std::filesystem::path(scratchPath(""));
        std::filesystem::create_directories(directory_);
        std::ofstream(directory_ / (applet + ".hap"), std::ios::binary) << text;
        path_.emplace("VELK_HAP_PATH", directory_.string().c_str());
        force_.emplace("__VELK_FORCE_EXTERNAL_HAP", "1");
        return true;
    }

    // The built-in design again; the scratch directory is removed.
    void reset() {
        force_.reset();
        path_.reset();
        if (!directory_.empty()) std::filesystem::remove_all(directory_);
        directory_.clear();
    }

private:
    std::filesystem::path directory_;
    std::optional<ScopedEnv> path_;
    std::optional<ScopedEnv> force_;
};

}  // namespace velk::test
