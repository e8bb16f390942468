#include "platform.h"
#include "platform_internal.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk::os {

ModuleHandle loadLibrary(const std::string& windowsPath) {
    // Beside this library first: what the run path $ORIGIN asks for, made
    // explicit so that it holds however dlopen learns its caller; then the
    // system search.
    static const int kAnchor = 0;
    std::string path = nativeLibraryPath(windowsPath);
    if (std::string beside = detail::besideModule(path, modulePathOf(&kAnchor, false)); !beside.empty()) {
        path = std::move(beside);
    }
    ModuleHandle module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    detail::setLoadError(module == nullptr ? ENOENT : 0);
    return module;
}

int freeLibrary(ModuleHandle module) {
    if (module == nullptr) return -1;
    return dlclose(module) == 0 ? 0 : -1;
}

void* getSymbol(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) return nullptr;
    return dlsym(module, name);
}

std::string modulePathOf(const void* address, bool pinLibrary) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    std::string path = info.dli_fname;
    if (pinLibrary && !path.empty()) {
        // Taking a reference that is never released keeps the library loaded.
        (void)dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return path;
}

namespace {

// The kernel's id of the calling thread, asked once per thread: every lock
// records its holder, and a system call per enter would cost more than the
// work most locked calls do. A forked child's only thread asks again.
// Initial-exec like the load-error cells: no dynamic TLS block to allocate.
__attribute__((tls_model("initial-exec"))) thread_local std::uint32_t tCachedThreadId = 0;

void forgetThreadIdInChild() { tCachedThreadId = 0; }

const int kForkHandlerRegistered = pthread_atfork(nullptr, nullptr, forgetThreadIdInChild);

}  // namespace

std::uint32_t currentThreadId() {
    if (tCachedThreadId == 0) {
        (void)kForkHandlerRegistered;
        tCachedThreadId = static_cast<std::uint32_t>(syscall(SYS_gettid));
    }
    return tCachedThreadId;
}

CriticalSectionPrimitive::CriticalSectionPrimitive() = default;
CriticalSectionPrimitive::~CriticalSectionPrimitive() = default;
void CriticalSectionPrimitive::enter() { mutex_.lock(); }
void CriticalSectionPrimitive::leave() { mutex_.unlock(); }

RecursiveMutexPrimitive::RecursiveMutexPrimitive() = default;
RecursiveMutexPrimitive::~RecursiveMutexPrimitive() = default;
void RecursiveMutexPrimitive::enter() { mutex_.lock(); }
void RecursiveMutexPrimitive::leave() { mutex_.unlock(); }

ManualResetEvent::ManualResetEvent(bool signalled) : signalled_(signalled) {}
ManualResetEvent::~ManualResetEvent() = default;

void ManualResetEvent::set() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_ = true;
    }
    changed_.notify_all();
}

void ManualResetEvent::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = false;
}

void ManualResetEvent::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return signalled_; });
}

std::uint64_t tickCountMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

std::string temporaryDirectory() {
    // As on Windows, the environment names the directory and a fixed one
    // stands in when it does not.
    const char* directory = std::getenv("TMPDIR");
    std::string path = directory != nullptr && directory[0] != '\0' ? directory : "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

int createExclusiveFile(const std::string& path) {
    return open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

int closeFileDescriptor(int descriptor) { return close(descriptor) == 0 ? 0 : -1; }

namespace {

// Opens `path` for reading without blocking (a FIFO without a writer would
// block the open) and keeps the descriptor only for a regular file, made
// blocking again for the reads: the descriptor, or -1 with `result` saying
// why not.
int openRegularFile(const std::string& path, FileRead& result, struct stat& status) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        result = FileRead::cannotOpen;
        return -1;
    }
    result = FileRead::ok;
    if (fstat(descriptor, &status) != 0) {
        result = FileRead::failed;
    } else if (!S_ISREG(status.st_mode)) {
        result = FileRead::notRegular;
    } else {
        const int flags = fcntl(descriptor, F_GETFL);
        if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) result = FileRead::failed;
    }
    if (result == FileRead::ok) return descriptor;
    close(descriptor);
    return -1;
}

}  // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    contents.clear();
    FileRead result = FileRead::ok;
    struct stat status {};
    const int descriptor = openRegularFile(path, result, status);
    if (descriptor < 0) return result;
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        result = FileRead::tooLarge;
    } else {
        try {
            // No more than the size the file system reports: some regular
            // files (kernel logs, other special files) report 0 bytes and
            // block or never end when read; they read as empty. A file that
            // shrinks under the read ends where it ends.
            contents.resize(static_cast<std::size_t>(status.st_size));
            std::size_t got = 0;
            while (got < contents.size()) {
                const ssize_t n = read(descriptor, contents.data() + got, contents.size() - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    result = FileRead::failed;
                    break;
                }
                if (n == 0) break;
                got += static_cast<std::size_t>(n);
            }
            contents.resize(got);
        } catch (...) {
            close(descriptor);
            contents.clear();
            throw;
        }
    }
    close(descriptor);
    if (result != FileRead::ok) contents.clear();
    return result;
}

bool isReadableRegularFile(const std::string& path) {
    FileRead result = FileRead::ok;
    struct stat status {};
    const int descriptor = openRegularFile(path, result, status);
    if (descriptor < 0) return false;
    close(descriptor);
    return true;
}

namespace {

// A descriptor that is closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }
    void reset(int descriptor = -1) {
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = descriptor;
    }

private:
    int descriptor_;
};

// Whether a link found in `directory` may be followed: the rule the kernel
// applies when links are protected, applied here whatever the machine's
// setting. In a sticky directory that every user may write (the temporary
// directory) a link leads on only when the follower or the directory's owner
// made it, so that no other user's link there sends a save (root's above
// all) to a file of that user's choosing.
bool mayFollow(const struct stat& link, int directory) {
    struct stat status {};
    if (fstat(directory, &status) != 0) return false;
    const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == status.st_uid;
}

// The whole text of the link open at `link` (opened without following it),
// empty when it cannot be read. The size a link reports is only a first
// guess: the links of /proc report 64 whatever their text.
std::string linkText(int link, const struct stat& status) {
    std::size_t room = static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 0) + 1;
    if (room < 256) room = 256;
    for (;;) {
        std::string text(room, '\0');
        const ssize_t length = readlinkat(link, "", text.data(), text.size());
        if (length <= 0) return {};
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        // Cut short: no text a path can use is longer than the longest path.
        if (room > PATH_MAX) return {};
        room *= 2;
    }
}

// Whether the links in `directory` are the kernel's own (those of /proc:
// a process's root, working directory and open files). Their text does not
// name their object: a file of another mount namespace reads as a path of
// this one, a deleted file gets " (deleted)" appended. They are followed by
// the kernel, never by their text.
bool holdsKernelLinks(int directory) {
    struct statfs system {};
    return fstatfs(directory, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// A file as the kernel knows it, whatever its names.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// Puts the names of `path` on `names`, the first name last (where the next
// is taken from). A path that ends in a separator names a directory: its
// last name is followed by ".".
void pushNames(const std::string& path, std::vector<std::string>& names) {
    if (!path.empty() && path.back() == '/') names.emplace_back(".");
    std::size_t end = path.size();
    while (end > 0) {
        const std::size_t slash = path.find_last_of('/', end - 1);
        const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
        if (end > start) names.push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        end = slash;
    }
}

// Where a save to `path` goes. The path is resolved one name at a time from
// open directories, as the system resolves it, every link checked by
// mayFollow before it is followed: the link a check passed is the link read,
// and the directory found is the one the save then works in, however its
// names change meanwhile. The kernel's own links lead on as the kernel
// leads: on the way, the directory is opened through the link; as the last
// name, the file it opens is found by the link's text and must be that very
// file, since a save replaces a file in its directory and such a link
// names none. True with the open directory (for its path only), the file's
// name there and, when the file exists, its status; false when the path is
// longer than the system's open takes (a load could not read the file),
// when a link may not be followed or the links loop, when a name on the way
// is no directory, or when the file is something other than a regular file
// the caller may write.
bool resolveSaveTarget(const std::string& path, Descriptor& directory, std::string& name, bool& exists,
                       struct stat& status) {
    // As many links as the system itself follows in one path.
    constexpr int kMostLinks = 40;
    constexpr int kDirectoryPath = O_PATH | O_DIRECTORY | O_CLOEXEC;
    if (path.size() >= PATH_MAX) return false;
    std::vector<std::string> names;
    pushNames(path, names);
    directory.reset(open(!path.empty() && path.front() == '/' ? "/" : ".", kDirectoryPath));
    // The file a kernel link as the last name opened, which the link's text
    // must lead to.
    std::optional<FileIdentity> opened;
    int links = 0;
    while (directory.get() >= 0 && !names.empty()) {
        name = std::move(names.back());
        names.pop_back();
        const bool last = names.empty();
        Descriptor entry(openat(directory.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0) {
            // Nothing there yet: the save creates it (a dangling link's file
            // too), unless a kernel link opened a file that is not here.
            exists = false;
            return last && errno == ENOENT && !opened;
        }
        if (fstat(entry.get(), &status) != 0) return false;
        if (S_ISLNK(status.st_mode)) {
            if (++links > kMostLinks || !mayFollow(status, directory.get())) return false;
            if (holdsKernelLinks(directory.get())) {
                const int how = last ? O_PATH | O_CLOEXEC : kDirectoryPath;
                Descriptor followed(openat(directory.get(), name.c_str(), how));
                if (followed.get() < 0) return false;
                if (!last) {
                    directory = std::move(followed);
                    continue;
                }
                struct stat file {};
                if (fstat(followed.get(), &file) != 0 || !S_ISREG(file.st_mode)) return false;
                if (!opened) opened = FileIdentity{file.st_dev, file.st_ino};
            }
            const std::string text = linkText(entry.get(), status);
            if (text.empty()) return false;
            // A relative link names its file from the link's own directory.
            if (text.front() == '/') directory.reset(open("/", kDirectoryPath));
            pushNames(text, names);
        } else if (!last) {
            if (!S_ISDIR(status.st_mode)) return false;
            directory = std::move(entry);
        } else {
            // A file the caller could not overwrite in place is not replaced
            // either.
            exists = true;
            if (opened && *opened != FileIdentity{status.st_dev, status.st_ino}) return false;
            return S_ISREG(status.st_mode) && faccessat(directory.get(), name.c_str(), W_OK, 0) == 0;
        }
    }
    return false;
}

// The permission bits of a new file: 0666 less the process's umask, read
// without changing it (another thread's file made meanwhile would get a
// wrong mask); private when the system does not tell it.
unsigned newFileMode() {
    unsigned mask = 077;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
        }
        std::fclose(status);
    }
    return 0666u & ~mask;
}

// Whether a failed mode change was refused (by a file system that fixes the
// bits itself) rather than failed.
bool refusedByFileSystem(int error) {
    return error == EPERM || error == EACCES || error == ENOTSUP;
}

// The path under which this process opens the file behind a descriptor.
std::string descriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

}  // namespace

bool ReplacementFile::begin(const std::string& path, bool unnamed) {
    discard();
    Descriptor directory;
    struct stat status {};
    if (!resolveSaveTarget(path, directory, targetName_, targetExists_, status)) return false;
    // Read access is needed only for the directory's flush, which a directory
    // the saver may write but not list goes without.
    directory_ = openat(directory.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_ < 0) directory_ = directory.release();
    targetMode_ = targetExists_ ? status.st_mode & 0777 : newFileMode();
    targetOwner_ = status.st_uid;
    targetGroup_ = status.st_gid;
    if (!unnamed) return true;
    // A file system without unnamed files refuses them (EOPNOTSUPP, EISDIR,
    // EINVAL), and one is named through /proc: without either, the file is
    // named from the start.
    descriptor_ = openat(directory_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) return true;
    struct stat byPath {};
    struct stat byDescriptor {};
    if (stat(descriptorPath(descriptor_).c_str(), &byPath) != 0 || fstat(descriptor_, &byDescriptor) != 0 ||
        byPath.st_ino != byDescriptor.st_ino || (stream_ = fdopen(descriptor_, "wb")) == nullptr) {
        close(descriptor_);
        descriptor_ = -1;
    }
    return true;
}

int ReplacementFile::create(const std::string& name) {
    if (directory_ < 0 || descriptor_ >= 0) return -2;
    descriptor_ =
        openat(directory_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) return errno == EEXIST ? -1 : -2;
    temporaryName_ = name;
    stream_ = fdopen(descriptor_, "wb");
    if (stream_ == nullptr) {
        discard();
        return -2;
    }
    return 0;
}

bool ReplacementFile::complete() {
    if (stream_ == nullptr || std::fflush(stream_) != 0) return false;
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) return false;
    if (targetExists_ && (status.st_uid != targetOwner_ || status.st_gid != targetGroup_)) {
        // Root may set both; a member of the target's group its group; what
        // the system refuses the file goes without.
        if (fchown(descriptor_, targetOwner_, targetGroup_) != 0) {
            (void)fchown(descriptor_, static_cast<uid_t>(-1), targetGroup_);
        }
    }
    // After the owner, whose change may clear bits. A file system that fixes
    // the bits itself (FAT mounted without "quiet") refuses the change as it
    // refuses an owner's: the file keeps the bits that file system gives it,
    // and one that keeps modes the private ones it was made with.
    if (fchmod(descriptor_, targetMode_) != 0 && !refusedByFileSystem(errno)) return false;
    return fsync(descriptor_) == 0;
}

int ReplacementFile::nameAs(const std::string& name) {
    if (stream_ == nullptr || isNamed()) return -2;
    if (linkat(AT_FDCWD, descriptorPath(descriptor_).c_str(), directory_, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        return errno == EEXIST ? -1 : -2;
    }
    temporaryName_ = name;
    return 0;
}

bool ReplacementFile::replace() {
    if (stream_ == nullptr || !isNamed()) return false;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    descriptor_ = -1;
    if (!closed || renameat(directory_, temporaryName_.c_str(), directory_, targetName_.c_str()) != 0) return false;
    temporaryName_.clear();
    // The rename reaches the disk with the directory. The target holds the
    // file whether or not the directory flushes (some file systems do not).
    (void)fsync(directory_);
    return true;
}

void ReplacementFile::discard() {
    if (stream_ != nullptr) std::fclose(stream_);
    stream_ = nullptr;
    descriptor_ = -1;
    if (isNamed()) unlinkat(directory_, temporaryName_.c_str(), 0);
    temporaryName_.clear();
    if (directory_ >= 0) close(directory_);
    directory_ = -1;
}

}  // namespace velk::os
