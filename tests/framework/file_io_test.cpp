// The files the framework saves and loads, at the platform layer: a save's
// temporary file replaces its target only when it is kept, and a load reads
// only regular files of a bounded size, without blocking. The replace runs on
// every platform (under wine through MoveFileEx); links, FIFOs, devices and
// permissions are POSIX's.
#include "file_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_files.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using velk::framework::ReplacingFile;
using velk::os::FileRead;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::temporariesBeside;
using velk::test::writeScratchFile;

bool save(const std::string& path, const std::string& content, bool keep) {
    ReplacingFile file;
    if (!file.open(path)) return false;
    std::fputs(content.c_str(), file.stream());
    return file.finish(keep);
}

TEST(ReplacingFile, TheTargetChangesOnlyWhenTheWholeFileIsKept) {
    const std::string path = writeScratchFile("old", ".wqf");
    {
        ReplacingFile file;
        ASSERT_TRUE(file.open(path));
        std::fputs("new", file.stream());
        std::fflush(file.stream());
        // Written beside the target, which is untouched meanwhile.
        EXPECT_EQ(temporariesBeside(path).size(), 1u);
        EXPECT_EQ(readFile(path), "old");
        EXPECT_TRUE(file.finish(true));
    }
    EXPECT_EQ(readFile(path), "new");
    EXPECT_TRUE(temporariesBeside(path).empty());

    // Not kept (a write failed): removed, the target as it was.
    EXPECT_FALSE(save(path, "partial", false));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_TRUE(temporariesBeside(path).empty());
    // Left unfinished: the same.
    {
        ReplacingFile file;
        ASSERT_TRUE(file.open(path));
        std::fputs("lost", file.stream());
    }
    EXPECT_EQ(readFile(path), "new");
    EXPECT_TRUE(temporariesBeside(path).empty());

    // A new file is created.
    const std::string fresh = scratchPath("_fresh.wqf");
    fs::remove(fresh);
    EXPECT_TRUE(save(fresh, "made", true));
    EXPECT_EQ(readFile(fresh), "made");
}

TEST(ReplacingFile, WhatIsNoRegularFileIsRefused) {
    const std::string directory = scratchPath("_dir.wqf");
    fs::create_directories(directory);
    EXPECT_FALSE(save(directory, "x", true));
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_FALSE(save(scratchPath("_no_such_dir") + "/x.wqf", "x", true));
#ifndef _WIN32
    EXPECT_FALSE(save("/dev/null", "x", true));
    const std::string fifo = scratchPath("_fifo.wqf");
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(save(fifo, "x", true));  // at once: nothing waits for a reader
    EXPECT_TRUE(fs::is_fifo(fifo));
    fs::remove(fifo);
    // A file the caller may not write is not replaced either.
    if (geteuid() != 0) {
        const std::string readOnly = writeScratchFile("kept", "_ro.wqf");
        fs::permissions(readOnly, fs::perms::owner_read);
        EXPECT_FALSE(save(readOnly, "x", true));
        EXPECT_EQ(readFile(readOnly), "kept");
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_write);
    }
#endif
}

#ifndef _WIN32
// A save through a symbolic link writes where the link points, and the link
// stays; the file keeps its permissions.
TEST(ReplacingFile, ASaveThroughALinkReplacesTheFileItNames) {
    const std::string target = writeScratchFile("old", "_target.wqf");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = scratchPath("_link.wqf");
    const std::string chain = scratchPath("_chain.wqf");
    fs::remove(link);
    fs::remove(chain);
    fs::create_symlink(fs::path(target).filename(), link);  // relative to the link's directory
    fs::create_symlink(link, chain);
    EXPECT_TRUE(save(chain, "new", true));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(temporariesBeside(target).empty());

    // A link to a file not there yet creates that file.
    const std::string missing = scratchPath("_missing_target.wqf");
    const std::string dangling = scratchPath("_dangling.wqf");
    fs::remove(missing);
    fs::remove(dangling);
    fs::create_symlink(missing, dangling);
    EXPECT_TRUE(save(dangling, "made", true));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(readFile(missing), "made");

    // Links that loop are refused.
    const std::string loop = scratchPath("_loop.wqf");
    fs::remove(loop);
    fs::create_symlink(loop, loop);
    EXPECT_FALSE(save(loop, "x", true));
}
#endif

TEST(RegularFileRead, OnlyARegularFileWithinTheBoundIsRead) {
    std::string contents = "left over";
    const std::string path = writeScratchFile("0123456789", ".lut");
    EXPECT_EQ(velk::os::readRegularFile(path, 10, contents), FileRead::ok);
    EXPECT_EQ(contents, "0123456789");
    EXPECT_EQ(velk::os::readRegularFile(path, 9, contents), FileRead::tooLarge);
    EXPECT_TRUE(contents.empty());
    EXPECT_EQ(velk::os::readRegularFile(scratchPath("_missing.lut"), 10, contents), FileRead::cannotOpen);
    EXPECT_NE(velk::os::readRegularFile(::testing::TempDir(), 10, contents), FileRead::ok);
    EXPECT_TRUE(velk::os::isReadableRegularFile(path));
    EXPECT_FALSE(velk::os::isReadableRegularFile(::testing::TempDir()));
#ifndef _WIN32
    // Refused at once, whether anything writes to them or not.
    const std::string fifo = scratchPath("_fifo.lut");
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(velk::os::readRegularFile(fifo, 10, contents), FileRead::notRegular);
    EXPECT_FALSE(velk::os::isReadableRegularFile(fifo));
    fs::remove(fifo);
    EXPECT_EQ(velk::os::readRegularFile("/dev/zero", 10, contents), FileRead::notRegular);
    // No more than the size the file system reports: a regular file that
    // reports 0 bytes reads as empty whatever it holds (the kernel's log
    // would block the read).
    if (fs::exists("/proc/self/status")) {
        contents = "left over";
        EXPECT_EQ(velk::os::readRegularFile("/proc/self/status", 10, contents), FileRead::ok);
        EXPECT_TRUE(contents.empty());
    }
#endif
}

// Every line is read whole and with its line end; the last may lack one.
TEST(RegularFileRead, LinesComeWholeWithTheirEnds) {
    const std::string text = "a=1;\r\n\nlong line\nlast";
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::string_view line; velk::framework::nextLine(text, at, line);) lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a=1;\r\n", "\n", "long line\n", "last"}));
}

}  // namespace
