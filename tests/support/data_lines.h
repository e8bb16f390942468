// The rows of an anchor file in tests/data: every line but the empty ones
// and the comments (a leading '#'), in file order; a file that cannot be
// read is a failure.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace velk::test {

inline std::vector<std::string> dataLines(const std::string& name) {
    std::ifstream file(std::string(VELK_SOURCE_DIR) + "/tests/data/" + name);
    EXPECT_TRUE(file) << name;
    std::vector<std::string> out;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

}  // namespace velk::test
