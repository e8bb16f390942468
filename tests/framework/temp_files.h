// Scratch files for tests that read or write through a path.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "posix_env.h"

namespace velk::test {

// A path in the test temporary directory named after the running test and
// a token of this process, so that tests never share a file, not even the
// same test run from two build trees at once (a parameterised test's "/"
// become "_").
inline std::string scratchPath(const std::string& suffix) {
    static const std::string token = std::to_string(std::random_device{}());
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("velk_") + token + "_" + test->test_suite_name() + "_" + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return ::testing::TempDir() + name + suffix;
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
