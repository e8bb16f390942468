// The files the framework saves and loads, at the platform layer: a save's
// temporary file replaces its target only when it is kept, whatever the
// length of the target's name, keeps the target's permissions, owner and
// group, follows links, and survives other processes saving and loading the
// same file; a load reads only regular files of a bounded size, without
// blocking. The replace, the long names and the concurrent processes run on
// every platform (under wine as well); FIFOs, devices, permissions and owners
// are POSIX's.
#include "file_io.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_files.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifndef _WIN32
// While set, this test program's fchmod refuses every change, as a FAT file
// system mounted without "quiet" refuses a change of the bits its mount
// fixes.
std::atomic<bool> gRefuseModeChanges{false};

// Stands in for the C library's, which the framework's code linked into this
// program calls.
extern "C" int fchmod(int descriptor, mode_t mode) noexcept {
    if (gRefuseModeChanges) {
        errno = EPERM;
        return -1;
    }
    using Change = int (*)(int, mode_t);
    static const auto change = reinterpret_cast<Change>(dlsym(RTLD_NEXT, "fchmod"));
    return change(descriptor, mode);
}
#endif

namespace {

namespace fs = std::filesystem;
using velk::framework::ReplacingFile;
using velk::os::FileRead;
using velk::test::readFile;
using velk::test::scratchDirectory;
using velk::test::scratchPath;
using velk::test::temporariesBeside;
using velk::test::writeScratchFile;

bool save(const std::string& path, const std::string& content, bool keep, bool unnamed = true) {
    ReplacingFile file(unnamed);
    if (!file.open(path)) return false;
    std::fputs(content.c_str(), file.stream());
    return file.finish(keep);
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Whether the system makes files without a name in `directory`.
bool makesUnnamedFiles([[maybe_unused]] const std::string& directory) {
#if defined(O_TMPFILE)
    const int descriptor = open(directory.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (descriptor < 0) return false;
    close(descriptor);
    return access("/proc/self/fd", F_OK) == 0;
#else
    return false;
#endif
}

// Each case runs with the file named from the start and, where the system
// makes them, unnamed until complete.
const bool kNamings[] = {false, true};

TEST(ReplacingFile, TheTargetChangesOnlyWhenTheWholeFileIsKept) {
    const std::string directory = scratchDirectory();
    const std::string path = directory + "target.wqf";
    for (const bool unnamed : kNamings) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        writeFile(path, "old");
        {
            ReplacingFile file(unnamed);
            ASSERT_TRUE(file.open(path));
            std::fputs("new", file.stream());
            std::fflush(file.stream());
            // Written beside the target, which is untouched meanwhile; a file
            // without a name is seen by nobody.
            EXPECT_EQ(temporariesBeside(path).size(), unnamed && makesUnnamedFiles(directory) ? 0u : 1u);
            EXPECT_EQ(readFile(path), "old");
            EXPECT_TRUE(file.finish(true));
        }
        EXPECT_EQ(readFile(path), "new");
        EXPECT_TRUE(temporariesBeside(path).empty());

        // Not kept (a write failed): removed, the target as it was.
        EXPECT_FALSE(save(path, "partial", false, unnamed));
        EXPECT_EQ(readFile(path), "new");
        EXPECT_TRUE(temporariesBeside(path).empty());
        // Left unfinished: the same.
        {
            ReplacingFile file(unnamed);
            ASSERT_TRUE(file.open(path));
            std::fputs("lost", file.stream());
        }
        EXPECT_EQ(readFile(path), "new");
        EXPECT_TRUE(temporariesBeside(path).empty());

        // A new file is created.
        const std::string fresh = directory + "fresh.wqf";
        fs::remove(fresh);
        EXPECT_TRUE(save(fresh, "made", true, unnamed));
        EXPECT_EQ(readFile(fresh), "made");
    }
}

// The temporary name is short and relative to the target's directory: a
// target whose own name or path just fits is saved. On Linux a name of 255
// bytes and a path of 4,095; on Windows a path just under MAX_PATH (260)
// with a short name, in a directory at the longest Windows makes one.
TEST(ReplacingFile, ATargetWhoseOwnNameFitsIsSaved) {
    const std::string base = scratchDirectory();
    std::vector<std::string> targets;
#ifdef _WIN32
    constexpr std::size_t kLongestDirectory = 247;
    constexpr std::size_t kLongestPath = 259;
    std::string deep = fs::absolute(base).string();
    if (deep.size() + 20 > kLongestDirectory) GTEST_SKIP() << "the temporary directory's path is too long";
    deep += std::string(kLongestDirectory - deep.size(), 'd');
    fs::create_directories(deep);
    targets.push_back(deep + "\\" + std::string(kLongestPath - deep.size() - 1 - 4, 'n') + ".wqf");
#else
    targets.push_back(base + std::string(251, 'n') + ".wqf");
    constexpr std::size_t kLongestPath = 4095;
    // Directories of 200 characters, then one that leaves 100 for the name.
    std::string deep = base;
    while (kLongestPath - deep.size() > 100) {
        deep += std::string(std::min<std::size_t>(200, kLongestPath - deep.size() - 101), 'd') + "/";
        ASSERT_EQ(mkdir(deep.c_str(), 0700), 0) << deep.size();
    }
    targets.push_back(deep + std::string(kLongestPath - deep.size() - 4, 'n') + ".wqf");
#endif
    EXPECT_EQ(targets.back().size(), kLongestPath);
    for (const std::string& target : targets) {
        for (const bool unnamed : kNamings) {
            SCOPED_TRACE(std::to_string(target.size()) + (unnamed ? " unnamed" : " named"));
            EXPECT_TRUE(save(target, unnamed ? "unnamed" : "named", true, unnamed));
            EXPECT_EQ(readFile(target), unnamed ? "unnamed" : "named");
        }
    }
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
mode_t modeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The umask for a scope.
class Umask {
public:
    explicit Umask(mode_t mask) : previous_(umask(mask)) {}
    ~Umask() { umask(previous_); }

private:
    mode_t previous_;
};

// The replacement is its saver's alone until complete, whatever the umask:
// then it takes the target's permission bits, or a new file's.
TEST(ReplacingFile, TheReplacementIsPrivateUntilItTakesTheTargetsPermissions) {
    const std::string directory = scratchDirectory();
    const std::string path = directory + "shared.wqf";
    for (const mode_t mask : {mode_t{0}, mode_t{027}}) {
        const Umask scope(mask);
        writeFile(path, "old");
        ASSERT_EQ(chmod(path.c_str(), 0664), 0);
        {
            ReplacingFile file(false);
            ASSERT_TRUE(file.open(path));
            const std::vector<std::string> temporaries = temporariesBeside(path);
            ASSERT_EQ(temporaries.size(), 1u);
            EXPECT_EQ(modeOf(temporaries[0]), 0600u) << std::oct << mask;
            EXPECT_TRUE(file.finish(true));
        }
        for (const bool unnamed : kNamings) {
            EXPECT_TRUE(save(path, "new", true, unnamed));
            EXPECT_EQ(modeOf(path), 0664u);
            const std::string fresh = directory + "fresh.wqf";
            fs::remove(fresh);
            EXPECT_TRUE(save(fresh, "made", true, unnamed));
            EXPECT_EQ(modeOf(fresh), 0666u & ~mask) << std::oct << mask;
        }
    }
}

// A file system that refuses the mode change fails no save: the file keeps
// what that file system gives it, here (where modes are kept) the private
// bits it was made with.
TEST(ReplacingFile, AModeChangeTheFileSystemRefusesFailsNoSave) {
    const std::string directory = scratchDirectory();
    const std::string path = directory + "kept.wqf";
    const std::string fresh = directory + "fresh.wqf";
    const Umask scope(022);
    for (const bool unnamed : kNamings) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        writeFile(path, "old");
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        fs::remove(fresh);
        gRefuseModeChanges = true;
        const bool replaced = save(path, "new", true, unnamed);
        const bool made = save(fresh, "made", true, unnamed);
        gRefuseModeChanges = false;
        EXPECT_TRUE(replaced);
        EXPECT_EQ(readFile(path), "new");
        EXPECT_EQ(modeOf(path), 0600u);
        EXPECT_TRUE(made);
        EXPECT_EQ(readFile(fresh), "made");
        EXPECT_EQ(modeOf(fresh), 0600u);
        EXPECT_TRUE(temporariesBeside(path).empty());
    }
}

// Runs `body` in a forked child with the user id `user`, the group id
// `group` and no other group than `member` (when not 0): whether it
// answered true.
bool asUser(uid_t user, gid_t group, gid_t member, const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        const gid_t groups[] = {member};
        const bool switched = setgroups(member != 0 ? 1 : 0, groups) == 0 && setgid(group) == 0 && setuid(user) == 0;
        _exit(switched && body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The saved file keeps its owner and group where the saver may set them:
// root both, a member of the file's group that group. Where the system lets
// the saver set neither, the save still succeeds, as its own file.
TEST(ReplacingFile, TheSavedFileKeepsItsOwnerAndGroupWhereTheSaverMaySetThem) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make files of other users";
    const std::string directory = scratchDirectory();
    ASSERT_EQ(chmod(directory.c_str(), 0777), 0);
    const std::string path = directory + "users.wqf";
    constexpr uid_t kOwner = 4101;
    constexpr gid_t kGroup = 4102;
    constexpr uid_t kOther = 4103;
    constexpr gid_t kOtherGroup = 4104;
    auto prepare = [&](mode_t mode) {
        writeFile(path, "old");
        ASSERT_EQ(chown(path.c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    };
    auto expectFile = [&](uid_t owner, gid_t group, mode_t mode, const char* content) {
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, owner);
        EXPECT_EQ(status.st_gid, group);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(readFile(path), content);
        EXPECT_TRUE(temporariesBeside(path).empty());
    };
    for (const bool unnamed : kNamings) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        prepare(0600);
        EXPECT_TRUE(save(path, "root", true, unnamed));
        expectFile(kOwner, kGroup, 0600, "root");

        prepare(0660);
        EXPECT_TRUE(asUser(kOther, kOtherGroup, kGroup, [&] { return save(path, "member", true, unnamed); }));
        expectFile(kOther, kGroup, 0660, "member");

        prepare(0666);
        EXPECT_TRUE(asUser(kOther, kOtherGroup, 0, [&] { return save(path, "stranger", true, unnamed); }));
        expectFile(kOther, kOtherGroup, 0666, "stranger");
    }
    // A directory the saver may write but not list: saved all the same,
    // without the directory's flush.
    ASSERT_EQ(chmod(directory.c_str(), 0333), 0);
    prepare(0666);
    EXPECT_TRUE(asUser(kOther, kOtherGroup, 0, [&] { return save(path, "unlisted", true, true); }));
    EXPECT_EQ(readFile(path), "unlisted");
    ASSERT_EQ(chmod(directory.c_str(), 0777), 0);
}

// A link in a sticky directory that every user may write (the temporary
// directory) leads a save on only when the saver or the directory's owner
// made it, whatever the machine's protection of links says: another user's
// link there must not make root replace or create a file of that user's
// choosing. A refused save writes nothing on either side of the link. Links
// elsewhere are followed whoever made them.
TEST(ReplacingFile, ALinkInASharedStickyDirectoryLeadsOnOnlyFromTheSaverOrTheDirectorysOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make links of other users";
    constexpr uid_t kOther = 65534;
    const std::string elsewhere = scratchDirectory("_elsewhere");
    ASSERT_EQ(chmod(elsewhere.c_str(), 0755), 0);
    const std::string secret = elsewhere + "secret.conf";
    const std::string planted = elsewhere + "planted.wqf";
    // The links' directory is in the temporary directory, which the other
    // user can pass through.
    const std::string shared = scratchDirectory("_shared");
    const std::string link = shared + "job.wqf";
    const std::string dangling = shared + "dangling.wqf";
    const std::string throughDirectory = shared + "dir";
    auto expectUntouched = [&] {
        struct stat status {};
        ASSERT_EQ(stat(secret.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, 0u);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_EQ(readFile(secret), "secret");
        EXPECT_FALSE(fs::exists(planted));
        EXPECT_TRUE(temporariesBeside(secret).empty());
        EXPECT_TRUE(temporariesBeside(link).empty());
    };
    const struct {
        const char* name;
        mode_t mode;
        uid_t directoryOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"another user's link in root's sticky shared directory", 01777, 0, kOther, false},
        {"the saver's own link there", 01777, 0, 0, true},
        {"the directory owner's link", 01777, kOther, kOther, true},
        {"another user's link where the directory is not sticky", 0777, 0, kOther, true},
        {"another user's link where not every user may write", 01775, 0, kOther, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& entry : {link, dangling, throughDirectory}) fs::remove(entry);
        fs::remove(planted);
        writeFile(secret, "secret");
        ASSERT_EQ(chmod(secret.c_str(), 0640), 0);
        ASSERT_EQ(chown(shared.c_str(), c.directoryOwner, 0), 0);
        // Made by their owner: root lets another user write the directory
        // for the time it takes.
        ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
        const bool made = asUser(c.linkOwner, c.linkOwner, 0, [&] {
            return symlink(secret.c_str(), link.c_str()) == 0 && symlink(planted.c_str(), dangling.c_str()) == 0 &&
                   symlink(elsewhere.c_str(), throughDirectory.c_str()) == 0;
        });
        ASSERT_TRUE(made);
        ASSERT_EQ(chmod(shared.c_str(), c.mode), 0);
        for (const bool unnamed : kNamings) {
            EXPECT_EQ(save(link, "saved", true, unnamed), c.followed);
            EXPECT_EQ(save(dangling, "saved", true, unnamed), c.followed);
            EXPECT_EQ(save(throughDirectory + "/secret.conf", "saved", true, unnamed), c.followed);
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_symlink(dangling));
        if (c.followed) {
            EXPECT_EQ(readFile(secret), "saved");
            EXPECT_EQ(modeOf(secret), 0640u);
            EXPECT_EQ(readFile(planted), "saved");
        } else {
            expectUntouched();
        }
    }
}

// The kernel's own links (a process's root, an open file or directory under
// /proc/self/fd and /dev/fd) do not name their object in their text: a save
// through them goes where the system's open goes. Their texts are read
// whole, however long: a directory's path of 89 characters and more, where
// the link reports a size of 64.
TEST(ReplacingFile, TheKernelsOwnLinksLeadWhereTheSystemsOpenGoes) {
    if (access("/proc/self/fd", F_OK) != 0) GTEST_SKIP() << "no /proc here";
    const std::string directory = scratchDirectory("_" + std::string(120, 'd'));
    ASSERT_GE(directory.size(), 89u);
    const int opened = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    const std::string file = directory + "through.wqf";
    writeFile(file, "old");
    const std::string gone = directory + "gone.wqf";
    writeFile(gone, "gone");
    const int openGone = open(gone.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(openGone, 0);
    ASSERT_EQ(unlink(gone.c_str()), 0);
    for (const bool unnamed : kNamings) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        for (const std::string into : {"/proc/self/fd/", "/dev/fd/"}) {
            SCOPED_TRACE(into);
            const std::string name = std::string(unnamed ? "unnamed" : "named") + (into[1] == 'p' ? "_proc" : "_dev");
            EXPECT_TRUE(save(into + std::to_string(opened) + "/" + name + ".wqf", name, true, unnamed));
            EXPECT_EQ(readFile(directory + name + ".wqf"), name);
            // The open file itself is replaced where it lies (the descriptor
            // then holds the file replaced, which no name leads to).
            const int openFile = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(openFile, 0);
            EXPECT_TRUE(save(into + std::to_string(openFile), name, true, unnamed));
            EXPECT_EQ(readFile(file), name);
            EXPECT_FALSE(save(into + std::to_string(openFile), "x", true, unnamed));
            EXPECT_EQ(readFile(file), name);
            close(openFile);
            // A deleted file has no name to replace: nothing is made, not
            // even a file named as the link's text.
            EXPECT_FALSE(save(into + std::to_string(openGone), "x", true, unnamed));
            EXPECT_FALSE(fs::exists(gone));
            EXPECT_FALSE(fs::exists(gone + " (deleted)"));
        }
    }
    EXPECT_TRUE(temporariesBeside(file).empty());
    close(openGone);
    close(opened);
}

// Root saving through another process's root, where that process sees a
// file system of its own on the directory: the file goes to that file
// system, as the system's open would put it, and the file of the same path
// in this process's view is untouched.
TEST(ReplacingFile, ASaveThroughAProcesssRootGoesIntoItsMountNamespace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount";
    const std::string directory = scratchDirectory("_mounted");
    const std::string here = directory + "x.wqf";
    writeFile(here, "host");
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    if (child == 0) {
        // A mount namespace of its own with an empty file system on the
        // directory; then, once told, whether the save reached it.
        char answer = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                              mount("velk", directory.c_str(), "tmpfs", 0, nullptr) == 0
                          ? 'y'
                          : 'n';
        if (write(ready[1], &answer, 1) != 1 || answer != 'y' || read(done[0], &answer, 1) != 1) _exit(2);
        char saved[16] = {};
        const int file = open(here.c_str(), O_RDONLY);
        const ssize_t length = file < 0 ? -1 : read(file, saved, sizeof saved - 1);
        _exit(length == 5 && std::memcmp(saved, "saved", 5) == 0 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    close(ready[1]);
    close(done[0]);
    char mounted = 'n';
    const bool started = read(ready[0], &mounted, 1) == 1 && mounted == 'y';
    bool saved = false;
    if (started) {
        for (const bool unnamed : kNamings) {
            saved = save("/proc/" + std::to_string(child) + "/root" + here, "saved", true, unnamed);
            EXPECT_TRUE(saved) << (unnamed ? "unnamed" : "named");
        }
    }
    const char go = 'g';
    EXPECT_EQ(write(done[1], &go, 1), started ? 1 : -1);
    close(done[1]);
    close(ready[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!started) GTEST_SKIP() << "no mount namespace of its own here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the file in the namespace is not the save";
    EXPECT_EQ(readFile(here), "host");
    EXPECT_TRUE(temporariesBeside(here).empty());
}

// A path longer than the system's open takes is refused by a save as a load
// refuses it: a file reported as saved always loads again. The path is long
// for its "./" steps; the directory it names is short.
TEST(ReplacingFile, APathTheSystemCannotOpenIsRefused) {
    const std::string directory = scratchDirectory();
    std::string steps;
    while (directory.size() + steps.size() + 6 < 4537) steps += "./";
    const std::string path = directory + steps + "x.wqf";
    std::string contents;
    EXPECT_EQ(velk::os::readRegularFile(path, 1024, contents), FileRead::cannotOpen);
    for (const bool unnamed : kNamings) EXPECT_FALSE(save(path, "x", true, unnamed));
    EXPECT_FALSE(fs::exists(directory + "x.wqf"));
    EXPECT_TRUE(temporariesBeside(directory + "x.wqf").empty());
    // One step shorter than the limit: both work.
    const std::string fits = directory + steps.substr(0, 4095 - directory.size() - 5) + "x.wqf";
    ASSERT_EQ(fits.size(), 4095u);
    EXPECT_TRUE(save(fits, "fits", true));
    EXPECT_EQ(velk::os::readRegularFile(fits, 1024, contents), FileRead::ok);
    EXPECT_EQ(contents, "fits");
}
#endif

// A save through a symbolic link writes where the link points, and the link
// stays; the file keeps its permissions. On Windows where links can be made.
TEST(ReplacingFile, ASaveThroughALinkReplacesTheFileItNames) {
    const std::string directory = scratchDirectory();
    const std::string target = directory + "target.wqf";
    writeFile(target, "old");
    const std::string link = directory + "link.wqf";
    const std::string chain = directory + "chain.wqf";
    std::error_code error;
    fs::create_symlink(fs::path(target).filename(), link, error);  // relative to the link's directory
    if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
    fs::create_symlink(link, chain);
#ifndef _WIN32
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    EXPECT_TRUE(save(chain, "new", true));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_EQ(readFile(target), "new");
#ifndef _WIN32
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    EXPECT_TRUE(temporariesBeside(target).empty());

#ifndef _WIN32
    // A link to a file not there yet creates that file.
    const std::string missing = directory + "missing_target.wqf";
    const std::string dangling = directory + "dangling.wqf";
    fs::create_symlink(missing, dangling);
    EXPECT_TRUE(save(dangling, "made", true));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(readFile(missing), "made");

    // Links that loop are refused.
    const std::string loop = directory + "loop.wqf";
    fs::create_symlink(loop, loop);
    EXPECT_FALSE(save(loop, "x", true));
#endif
}

#ifdef _WIN32
// The parts `parts` of the security descriptor of the file at `path` in the
// system's text form; empty when they cannot be read.
std::string securityText(const std::string& path, SECURITY_INFORMATION parts) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoA(path.c_str(), SE_FILE_OBJECT, parts, nullptr, nullptr, nullptr, nullptr, &descriptor) !=
        ERROR_SUCCESS) {
        return {};
    }
    char* text = nullptr;
    std::string result;
    if (ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor, SDDL_REVISION_1, parts, &text, nullptr)) {
        result = text;
        LocalFree(text);
    }
    LocalFree(descriptor);
    return result;
}

// The saver's own user in the system's text form.
std::string saverSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    std::string result;
    char* text = nullptr;
    if (size != 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
        ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) {
        result = text;
        LocalFree(text);
    }
    CloseHandle(token);
    return result;
}

// A save leaves the file as others had it on Windows too: the replacement
// keeps the target's hidden, system and not-indexed attributes (archive is
// set: the file has changed since any backup).
TEST(ReplacingFile, ASaveKeepsTheTargetsAttributes) {
    const std::string path = scratchDirectory() + "kept.wqf";
    constexpr DWORD kSeen =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const struct {
        DWORD before;
        DWORD after;
    } cases[] = {
        {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE,
         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE},
        {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
        {FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_ARCHIVE},
        {FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_ARCHIVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        writeFile(path, "old");
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), c.before));
        // Wine sets archive whatever is asked and keeps no not-indexed
        // attribute: a case whose attributes the system does not keep shows
        // nothing.
        constexpr DWORD kSet = kSeen & ~FILE_ATTRIBUTE_ARCHIVE;
        if ((GetFileAttributesA(path.c_str()) & kSet) != (c.before & kSet)) continue;
        EXPECT_TRUE(save(path, "new", true));
        EXPECT_EQ(readFile(path), "new");
        EXPECT_EQ(GetFileAttributesA(path.c_str()) & kSeen, c.after);
        EXPECT_TRUE(temporariesBeside(path).empty());
    }
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The replacement keeps the target's owner and access list, not its
// directory's: here one of the file's own, protected from the directory's,
// that lets its owner write it and the administrators read it. Wine keeps
// no access list of a file's own (it shows one made from the POSIX mode).
TEST(ReplacingFile, ASaveKeepsTheTargetsOwnerAndAccessList) {
    const std::string path = scratchDirectory() + "private.wqf";
    writeFile(path, "old");
    const std::string sid = saverSid();
    ASSERT_FALSE(sid.empty());
    const std::string wanted = "D:P(A;;FA;;;" + sid + ")(A;;FR;;;BA)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(wanted.c_str(), SDDL_REVISION_1, &descriptor,
                                                                     nullptr));
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted));
    const DWORD set = SetNamedSecurityInfoA(const_cast<char*>(path.c_str()), SE_FILE_OBJECT,
                                            DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                            nullptr, list, nullptr);
    LocalFree(descriptor);
    const std::string before = securityText(path, DACL_SECURITY_INFORMATION);
    const std::string owner = securityText(path, OWNER_SECURITY_INFORMATION);
    if (set != ERROR_SUCCESS || before.rfind("D:P", 0) != 0) {
        GTEST_SKIP() << "the system keeps no access list of a file's own (" << set << ", '" << before << "')";
    }
    EXPECT_TRUE(save(path, "newer", true));
    EXPECT_EQ(readFile(path), "newer");
    EXPECT_EQ(securityText(path, DACL_SECURITY_INFORMATION), before);
    EXPECT_EQ(securityText(path, OWNER_SECURITY_INFORMATION), owner);
}
#endif

// What a saving child process does: saves its text to the path, as often as
// asked, every save answering true. Run by the test below in a process of
// its own, the test program started again (skipped otherwise).
constexpr const char* kSaverVariable = "VELK_FILE_IO_SAVER";
constexpr int kSaves = 100;

bool saveRepeatedly(const std::string& path, const std::string& content) {
    for (int i = 0; i < kSaves; ++i) {
        if (!save(path, content, true)) return false;
    }
    return true;
}

TEST(ReplacingFileSaver, SavesRepeatedly) {
    const char* job = std::getenv(kSaverVariable);
    if (job == nullptr || job[0] == '\0') GTEST_SKIP() << "run by TwoProcessesSavingOnePathWhileOneLoads";
    const std::string text = job;
    const std::size_t separator = text.find('|');
    ASSERT_NE(separator, std::string::npos);
    EXPECT_TRUE(saveRepeatedly(text.substr(separator + 1), text.substr(0, separator)));
}

// A process saving `content` to `path` kSaves times.
class Saver {
public:
    Saver(const std::string& path, const std::string& content) {
#ifdef _WIN32
        // The test program again, running only the saver's case.
        char program[MAX_PATH];
        const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
        std::string command = "\"" + std::string(program, length) + "\" --gtest_filter=ReplacingFileSaver.*";
        const std::string job = content + "|" + path;
        SetEnvironmentVariableA(kSaverVariable, job.c_str());
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            CloseHandle(process.hThread);
            process_ = process.hProcess;
        }
        SetEnvironmentVariableA(kSaverVariable, nullptr);
#else
        process_ = fork();
        if (process_ == 0) _exit(saveRepeatedly(path, content) ? 0 : 1);
#endif
    }

    bool running() {
#ifdef _WIN32
        return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
#else
        return process_ > 0 && !exited_ && !(exited_ = waitpid(process_, &status_, WNOHANG) == process_);
#endif
    }

    // Waits for the process: whether every save succeeded.
    bool succeeded() {
#ifdef _WIN32
        DWORD code = 1;
        if (process_ == nullptr) return false;
        WaitForSingleObject(process_, INFINITE);
        GetExitCodeProcess(process_, &code);
        CloseHandle(process_);
        process_ = nullptr;
        return code == 0;
#else
        if (process_ <= 0) return false;
        if (!exited_) waitpid(process_, &status_, 0);
        exited_ = true;
        return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
#endif
    }

private:
#ifdef _WIN32
    HANDLE process_ = nullptr;
#else
    pid_t process_ = -1;
    bool exited_ = false;
    int status_ = 0;
#endif
};

// Two processes save to one path while this one loads it: every save and
// every load succeeds (on Windows too, where a replace meets the loads'
// handles), and what is left is one whole save.
TEST(ReplacingFile, TwoProcessesSavingOnePathWhileOneLoads) {
    const std::string path = scratchDirectory() + "shared.wqf";
    const std::string first(3000, 'a');
    const std::string second(5000, 'b');
    writeFile(path, first);
    Saver one(path, first);
    Saver two(path, second);
    int loads = 0;
    int failed = 0;
    std::string contents;
    while (one.running() || two.running()) {
        const bool read = velk::os::readRegularFile(path, 1 << 20, contents) == FileRead::ok;
        failed += !read || (contents != first && contents != second);
        ++loads;
    }
    EXPECT_TRUE(one.succeeded());
    EXPECT_TRUE(two.succeeded());
    EXPECT_EQ(failed, 0) << "of " << loads << " loads";
    const std::string left = readFile(path);
    EXPECT_TRUE(left == first || left == second) << left.size() << " bytes";
    EXPECT_TRUE(temporariesBeside(path).empty());
}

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

// Every line is read whole and with its line end, LF, CR LF or a lone CR;
// the last may lack one.
TEST(RegularFileRead, LinesComeWholeWithTheirEnds) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a=1;\r\n\nlong line\nlast", {"a=1;\r\n", "\n", "long line\n", "last"}},
        {"w=1;\rh=2;\r\n\r\r\n\n\rlast\r", {"w=1;\r", "h=2;\r\n", "\r", "\r\n", "\n", "\r", "last\r"}},
        {"\r", {"\r"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        for (std::string_view line; velk::framework::nextLine(c.text, at, line);) lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines);
    }
}

// A UTF-8 byte-order mark at a file's start is left out; anywhere else it
// is text.
TEST(RegularFileRead, AByteOrderMarkAtTheStartIsLeftOut) {
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        std::string file;
        std::string read;
    } cases[] = {
        {mark + "[Port A]\r\n", "[Port A]\r\n"},
        {mark, ""},
        {mark + mark + "x", mark + "x"},
        {"x" + mark, "x" + mark},
        {"\xEF\xBB", "\xEF\xBB"},
    };
    for (const auto& c : cases) {
        std::string contents;
        EXPECT_EQ(velk::framework::readTextFile(writeScratchFile(c.file, ".txt"), 1024, contents), FileRead::ok);
        EXPECT_EQ(contents, c.read);
    }
}

}  // namespace
