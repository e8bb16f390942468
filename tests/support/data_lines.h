// The rows of an anchor file in tests/data: every line but the empty ones
// and the comments (a leading '#'), in file order.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace velk::test {

inline std::vector<std::string> dataLines(const std::string& fileName) {
    std::ifstream file(std::string(VELK_SOURCE_DIR) + "/tests/data/" + fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

}  // namespace velk::test
