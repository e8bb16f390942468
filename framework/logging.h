// Diagnostics through the logging dispatcher. On first use a process-wide
// singleton locates the installation directory, loads the dispatcher from its
// bin directory and registers with it; without a dispatcher every request
// yields one default logger whose messages go nowhere.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "locks.h"
#include "velk/platform_abi.h"

// Base of lazily created process-wide singletons.
struct GuardedSingletonBase {
    virtual ~GuardedSingletonBase() = default;
};

template <typename T>
class GuardedSingleton : public GuardedSingletonBase {
public:
    // Called once, right after the instance was created and stored.
    virtual void initialize() {}

protected:
    static inline T* instancePointer = nullptr;
};

namespace velk::tools::logging {

class Logging;

class Logger {
public:
    Logger(std::uint64_t id, std::int32_t threshold);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
    virtual ~Logger();

    bool isEnabled(std::uint32_t level);
    std::int32_t log(std::uint32_t level, const char* text, std::int32_t value, void* pointer);
    void setLevel(std::int32_t threshold);
    bool setEnabledForCurrentThread(bool enable);
    std::uint64_t id() const { return id_; }
    std::uint32_t threshold() const { return threshold_.load(std::memory_order_relaxed); }

private:
    std::uint64_t id_;
    templates::platform::RecursiveMutex mutex_;
    std::set<std::uint32_t> mutedThreads_;
    std::atomic<std::uint32_t> threshold_;
};

Logger* createLogger(std::uint64_t id, std::int32_t threshold);
void deleteLogger(Logger* logger);

class DynamicLibrary {
public:
    DynamicLibrary(std::string path, bool freeOnDestruction, bool loadNow);
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary();
    void load();
    void* getSymbol(const char* name) const;
    void* module() const { return module_; }
    int errorCode() const { return errorCode_; }

private:
    void* module_ = nullptr;
    bool freeOnDestruction_;
    std::string path_;
    int errorCode_ = 0;
};

class Logging : public GuardedSingleton<Logging> {
public:
    static Logging* instance();
    Logger* getLogger(const char* name);
    std::int32_t log(std::uint64_t id, std::uint32_t level, const char* text, std::int32_t value, void* pointer);
    void initialize() override;
    ~Logging() override;

    bool hasDispatcher() const;
    Logger* defaultLogger() const { return defaultLogger_; }

private:
    friend void onDispatcherGone();
    friend void onLoggerLevelChanged(std::uint64_t id, std::int32_t threshold);
    Logging();

    Logger* defaultLogger_;
    LogrelayGetLoggerFn getLoggerFunction_ = nullptr;
    LogrelayLogFn logFunction_ = nullptr;
    std::atomic<const LoggingDispatcherDescriptor*> descriptor_{nullptr};
    std::map<std::uint64_t, Logger*> loggers_;
    DynamicLibrary* dispatcherLibrary_ = nullptr;
    templates::platform::ReadWriteLock loggersLock_;
};

void onDispatcherGone();
void onLoggerLevelChanged(std::uint64_t id, std::int32_t threshold);

// The installation directory: the parent of the nearest "bin", "dll",
// "Hardware Applets", "lib" or "lib64" directory above this library, else the
// environment's VELKDIR5_64 or VELKDIR5. Cached after the first success.
const char* findInstallDirectory();
// The directory walk on its own, for a given library path; empty when no
// marker directory is found.
std::string installDirectoryFromModulePath(const std::string& modulePath);
// The environment fallback on its own; false when neither variable is set.
bool installDirectoryFromEnvironment(std::string& directory);
DynamicLibrary* loadDispatcherLibrary(const char* libraryName, const char* installDirectory);

// Writes "thread-id=<id>|<message>" at `level` when the logger enables it.
// The message is composed only when the level is enabled.
template <typename Compose>
void logAt(Logger* logger, std::uint32_t level, Compose&& compose) {
    if (logger == nullptr || !logger->isEnabled(level)) return;
    std::string text = "thread-id=" + std::to_string(os::currentThreadId()) + "|";
    text += compose();
    logger->log(level, text.c_str(), 0, nullptr);
}

}  // namespace velk::tools::logging
