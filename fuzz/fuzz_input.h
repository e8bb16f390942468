// Hands a fuzz input to loaders that read a path: the input is written to a
// scratch file of this process in the temporary directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace velk::fuzz {

// One scratch file per process, removed when the process ends.
class InputFile {
public:
    explicit InputFile(const char* name)
        : path_(os::temporaryDirectory() + name + "_" + std::to_string(os::currentThreadId()) + ".txt") {}
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() { std::remove(path_.c_str()); }

    const std::string& path() const { return path_; }

    bool write(const std::uint8_t* data, std::size_t size) const {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr) return false;
        const bool written = std::fwrite(data, 1, size, file) == size;
        return std::fclose(file) == 0 && written;
    }

private:
    std::string path_;
};

}  // namespace velk::fuzz
