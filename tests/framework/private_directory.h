// A directory of the process's own in the temporary directory, for the
// programs that are no GoogleTest tests (the benchmarks and fuzz targets;
// tests use temp_files.h): made under a random name, never a name another
// process could use at the same time, whether another run of the same
// program or one from another clone or build tree.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace velk::test {

// Makes the directory in `parent` (the temporary directory when none is
// given): create_directory fails for a name that exists, so a directory made
// here is no other process's.
inline std::filesystem::path makePrivateDirectory(const std::string& prefix, std::filesystem::path parent = {}) {
    if (parent.empty()) parent = std::filesystem::temp_directory_path();
    std::random_device random;
    std::filesystem::path path;
    do {
        path = parent / (prefix + std::to_string(random()));
    } while (!std::filesystem::create_directory(path));
    return path;
}

// A private directory removed with its contents when the object goes.
class PrivateDirectory {
public:
    explicit PrivateDirectory(const std::string& prefix, const std::filesystem::path& parent = {})
        : path_(makePrivateDirectory(prefix, parent)) {}
    ~PrivateDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    // A file of that name in the directory.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velk::test
