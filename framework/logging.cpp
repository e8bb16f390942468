/*
 * Implements the logging front end. A lazily created Logging singleton finds the installation
 * directory, loads the dispatcher library from its bin directory and registers callbacks with it.
 * getLogger asks the dispatcher for an id and threshold and caches one Logger per id. Each Logger
 * filters by threshold and by muted threads, and forwards messages through the singleton to the
 * dispatcher's log function. Without a dispatcher, getLogger returns the default logger and log
 * returns 0.
 */
#include "logging.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace velk::tools::logging {

using templates::platform::ReadWriteLockGuard;
using templates::platform::RecursiveMutexGuard;
using templates::platform::SpinLockVariableGuard;

namespace {

// Spin-lock cell and owner thread id for singleton creation. The owner cell makes the lock
// re-entrant, so a call to Logging::instance() on the creating thread during initialize does not
// deadlock.
std::int32_t gSingletonLock = 0;
std::int32_t gSingletonOwner = 0;

constexpr std::size_t kInstallDirectoryCapacity = 1024;
// Filled once by findInstallDirectory under gInstallDirectoryLock. The capacity also bounds the
// module path and the environment value.
char gInstallDirectory[kInstallDirectoryCapacity] = {};
bool gInstallDirectoryFound = false;
std::int32_t gInstallDirectoryLock = 0;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isMarkerDirectory(const std::string& component) {
    static const char* const kMarkers[] = {"bin", "dll", "Hardware Applets", "lib", "lib64"};
    for (const char* marker : kMarkers) {
        if (strcasecmp(component.c_str(), marker) == 0) return true;
    }
    return false;
}

// Removes a final run of separators, but never the first character.
void trimTrailingSeparators(std::string& text) {
    while (text.size() > 1 && isSeparator(text.back())) text.pop_back();
}

// A missing function yields 0 and leaves id and threshold untouched, so they keep the caller's
// initial values.
std::int32_t forwardGetLogger(LogrelayGetLoggerFn function, const char* name, std::uint64_t* id,
                              std::int32_t* threshold) {
    return function != nullptr ? function(name, id, threshold) : 0;
}

}  // namespace

// ---- Logger ---------------------------------------------------------------

Logger::Logger(std::uint64_t id, std::int32_t threshold) : id_(id), threshold_(static_cast<std::uint32_t>(threshold)) {}

Logger::~Logger() = default;

bool Logger::isEnabled(std::uint32_t level) {
    // The threshold is checked first without the mutex, so only levels at or above it pay for the
    // muted-thread lookup.
    if (level < threshold_.load(std::memory_order_relaxed)) return false;
    RecursiveMutexGuard guard(&mutex_);
    return mutedThreads_.find(os::currentThreadId()) == mutedThreads_.end();
}

std::int32_t Logger::log(std::uint32_t level, const char* text, std::int32_t value, void* pointer) {
    return Logging::instance()->log(id_, level, text, value, pointer);
}

void Logger::setLevel(std::int32_t threshold) {
    threshold_.store(static_cast<std::uint32_t>(threshold), std::memory_order_relaxed);
}

// Returns the previous state so a caller can restore it. Example: muting an enabled thread returns
// true, and muting it again returns false.
bool Logger::setEnabledForCurrentThread(bool enable) {
    RecursiveMutexGuard guard(&mutex_);
    const std::uint32_t self = os::currentThreadId();
    const bool wasEnabled = mutedThreads_.find(self) == mutedThreads_.end();
    if (enable) {
        mutedThreads_.erase(self);
    } else {
        mutedThreads_.insert(self);
    }
    return wasEnabled;
}

Logger* createLogger(std::uint64_t id, std::int32_t threshold) { return new Logger(id, threshold); }

void deleteLogger(Logger* logger) { delete logger; }

// ---- DynamicLibrary -------------------------------------------------------

DynamicLibrary::DynamicLibrary(std::string path, bool freeOnDestruction, bool loadNow)
    : freeOnDestruction_(freeOnDestruction), path_(std::move(path)) {
    if (loadNow) load();
}

DynamicLibrary::~DynamicLibrary() {
    if (freeOnDestruction_ && module_ != nullptr && os::freeLibrary(module_) == 0) module_ = nullptr;
}

void DynamicLibrary::load() {
    if (module_ != nullptr) return;
    module_ = os::loadLibrary(path_);
    errorCode_ = module_ != nullptr ? 0 : os::lastLoadErrorCode();
}

void* DynamicLibrary::getSymbol(const char* name) const {
    return module_ == nullptr ? nullptr : os::getSymbol(module_, name);
}

// ---- installation directory ----------------------------------------------

std::string installDirectoryFromModulePath(const std::string& modulePath) {
    std::string text = modulePath;
    // Example: "C:\Velk\bin\x.dll" is cut to "C:\Velk\bin", the last component "bin" matches, and
    // the trailing separators are trimmed to give "C:\Velk". A path with no separator, or only a
    // leading one, yields empty.
    std::size_t p = text.find_last_of("\\/");
    if (p == std::string::npos || p == 0) return {};
    for (;;) {
        // Step back over the separators p stands on and cut the text after p.
        while (p > 0 && isSeparator(text[p])) --p;
        text.resize(p + 1);
        // Back to the previous separator: the text after it is the last component.
        while (p > 0 && !isSeparator(text[p])) --p;
        if (!isSeparator(text[p])) return {};  // a relative path ran out of components
        if (isMarkerDirectory(text.substr(p + 1))) {
            while (p > 0 && isSeparator(text[p])) --p;
            text.resize(p + 1);
            return text;
        }
        if (p == 0) return {};
    }
}

bool installDirectoryFromEnvironment(std::string& directory) {
    const char* value = std::getenv("VELKDIR5_64");
    if (value == nullptr) value = std::getenv("VELKDIR5");
    if (value == nullptr) return false;
    // The value is cut to capacity minus one characters, so the copy in findInstallDirectory,
    // terminator included, fits the buffer.
    directory.assign(value, strnlen(value, kInstallDirectoryCapacity - 1));
    trimTrailingSeparators(directory);
    return true;
}

const char* findInstallDirectory() {
    SpinLockVariableGuard guard(&gInstallDirectoryLock, nullptr);
    // Only a success is cached; after a failed search nullptr is returned and the search runs
    // again on the next call.
    if (gInstallDirectoryFound) return gInstallDirectory;
    static const int kAnchor = 0;
    const std::string modulePath = os::modulePathOf(&kAnchor, true);
    std::string directory;
    if (!modulePath.empty() && modulePath.size() < kInstallDirectoryCapacity) {
        directory = installDirectoryFromModulePath(modulePath);
    }
    if (directory.empty() && !installDirectoryFromEnvironment(directory)) return nullptr;
    std::memcpy(gInstallDirectory, directory.c_str(), directory.size() + 1);
    gInstallDirectoryFound = true;
    return gInstallDirectory;
}

DynamicLibrary* loadDispatcherLibrary(const char* libraryName, const char* installDirectory) {
    if (installDirectory == nullptr) installDirectory = findInstallDirectory();
    if (installDirectory == nullptr || libraryName == nullptr) return nullptr;
    char path[1024];
    const int length = std::snprintf(path, sizeof path, "%s\\bin\\%s.dll", installDirectory, libraryName);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof path) return nullptr;  // would not fit
    // The caller owns the returned object. It is made with freeOnDestruction false, so deleting it
    // does not unload the module.
    auto* library = new DynamicLibrary(path, false, false);
    library->load();
    if (library->module() != nullptr) return library;
    delete library;
    return nullptr;
}

// ---- Logging singleton ----------------------------------------------------

Logging::Logging() : defaultLogger_(createLogger(0, 7)) {}

Logging::~Logging() {
    for (auto& entry : loggers_) deleteLogger(entry.second);
    const LoggingDispatcherDescriptor* descriptor = descriptor_.load();
    // Unregistering and deleting the library wrapper happen only while the dispatcher is still
    // present and provides unregisterLogging. The default logger is deleted last either way.
    if (descriptor != nullptr && descriptor->unregisterLogging != nullptr) {
        descriptor->unregisterLogging(this);
        delete dispatcherLibrary_;
    }
    deleteLogger(defaultLogger_);
}

Logging* Logging::instance() {
    SpinLockVariableGuard guard(&gSingletonLock, &gSingletonOwner);
    if (instancePointer == nullptr) {
        instancePointer = new Logging();
        // Stored before the binding runs, so that callbacks arriving on this
        // thread during registration find the instance.
        instancePointer->initialize();
    }
    return instancePointer;
}

void Logging::initialize() {
    dispatcherLibrary_ = loadDispatcherLibrary("logrelay", nullptr);
    if (dispatcherLibrary_ == nullptr) return;
    // The descriptor is an exported data symbol read in place. registerLogging receives the
    // addresses of getLoggerFunction_ and logFunction_, which getLogger and log later call.
    auto* descriptor =
        static_cast<const LoggingDispatcherDescriptor*>(dispatcherLibrary_->getSymbol("logging_dispatcher_descriptor"));
    descriptor_.store(descriptor);
    if (descriptor != nullptr) {
        if (descriptor->registerLogging != nullptr) {
            descriptor->registerLogging(this, &onDispatcherGone, &onLoggerLevelChanged, &getLoggerFunction_,
                                        &logFunction_);
        }
    } else {
        // Without the descriptor the library is dropped, so hasDispatcher stays false and every
        // request gets the default logger.
        delete dispatcherLibrary_;
        dispatcherLibrary_ = nullptr;
    }
}

bool Logging::hasDispatcher() const {
    return descriptor_.load() != nullptr;
}

Logger* Logging::getLogger(const char* name) {
    if (!hasDispatcher() || getLoggerFunction_ == nullptr) return defaultLogger_;
    std::uint64_t id = 0;
    std::int32_t threshold = 0;
    forwardGetLogger(getLoggerFunction_, name, &id, &threshold);
    // A write lock is taken even for a lookup because a miss inserts. Two names that resolve to
    // the same id share one Logger.
    ReadWriteLockGuard guard(&loggersLock_, ReadWriteLockGuard::kWrite);
    auto found = loggers_.find(id);
    // An existing logger keeps its threshold; the threshold the dispatcher just returned is not
    // applied to it.
    if (found != loggers_.end()) return found->second;
    Logger* logger = createLogger(id, threshold);
    loggers_.emplace(id, logger);
    return logger;
}

std::int32_t Logging::log(std::uint64_t id, std::uint32_t level, const char* text, std::int32_t value,
                          void* pointer) {
    if (!hasDispatcher() || logFunction_ == nullptr) return 0;
    return logFunction_(id, level, text, value, pointer);
}

void onDispatcherGone() {
    Logging* logging = Logging::instance();
    // Only the descriptor is cleared. After that, log and getLogger short-circuit and the
    // destructor skips unregistering.
    logging->descriptor_.store(nullptr);
}

void onLoggerLevelChanged(std::uint64_t id, std::int32_t threshold) {
    Logging* logging = Logging::instance();
    // A read lock is enough because only an existing Logger's atomic threshold changes. Ids not
    // yet cached are ignored.
    ReadWriteLockGuard guard(&logging->loggersLock_, ReadWriteLockGuard::kRead);
    auto found = logging->loggers_.find(id);
    if (found != logging->loggers_.end()) found->second->setLevel(threshold);
}

}  // namespace velk::tools::logging
