// Scratch files for tests that read or write through a path.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "posix_env.h"
#include "private_directory.h"

namespace velk::test {

namespace detail {

// The run's own directory in the test temporary directory: made on first use
// under a name no other process has (a directory is created only where no
// file of that name exists), and removed with everything in it once the last
// test has run, so that runs beside each other share no file and a run
// leaves nothing behind. A forked child never removes it: only the run's
// own process tears its environment down.
class RunDirectory : public ::testing::Environment {
public:
    const std::string& path() {
        std::call_once(made_, [this] {
            namespace fs = std::filesystem;
            const fs::path directory = makePrivateDirectory("velk_", ::testing::TempDir());
            // Passable by every user whatever umask the first test had set,
            // as the temporary directory itself is: a test's other users
            // reach their scratch directories through it.
            std::error_code ignored;
            fs::permissions(directory,
                            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec,
                            ignored);
            path_ = (directory / "").string();
        });
        return path_;
    }
    void TearDown() override {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::once_flag made_;
    std::string path_;
};

// GoogleTest owns the environment and tears it down after the last test.
inline RunDirectory* const runDirectory = [] {
    auto* directory = new RunDirectory;
    ::testing::AddGlobalTestEnvironment(directory);
    return directory;
}();

}  // namespace detail

// A path in the run's own directory (detail::RunDirectory) named after the
// running test, so that tests never share a file, not even the same test run
// from two build trees at once (a parameterised test's "/" become "_").
inline std::string scratchPath(const std::string& suffix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return detail::runDirectory->path() + name + suffix;
}

inline std::string writeScratchFile(const std::string& content, const std::string& suffix = ".txt") {
    const std::string path = scratchPath(suffix);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

inline std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A file written in text mode, with the platform's line ends read as '\n'.
inline std::string readTextFile(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A directory of the running test's own (made empty), with a trailing
// separator: the files a test saves there share it with no other process's
// temporary files.
inline std::string scratchDirectory(const std::string& suffix = "_dir") {
    namespace fs = std::filesystem;
    const std::string directory = scratchPath(suffix);
    fs::remove_all(directory);
    fs::create_directories(directory);
    return (fs::path(directory) / "").string();
}

// The temporary files of saves beside `path` (in its directory, named
// "~fgsave-XXXXXX.tmp"); in a scratchDirectory, those of saves to it.
inline std::vector<std::string> temporariesBeside(const std::string& path) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("~fgsave-", 0) == 0 && name.size() == 18) found.push_back(entry.path().string());
    }
    return found;
}

}  // namespace velk::test
