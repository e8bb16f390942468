// The logging dispatcher behind logrelay: registered clients, loggers by
// name, thresholds, and where messages go. Clients filter by threshold
// themselves; the dispatcher records or prints whatever it is given.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend.h"
#include "value.h"

namespace velk::sim {

namespace {

// Used only when the logger has no explicit threshold, there is no explicit "*", and the
// environment gives none for it.
constexpr int32_t kDefaultThreshold = 7;

// Returns nullopt when parseNum rejects the text as signed or the value lies outside int32_t, e.g.
// 3000000000, so the caller skips that entry.
std::optional<int32_t> parseLevel(std::string_view text) {
    auto n = parseNum(text, NumKind::Signed);
    if (!n) return std::nullopt;
    const int64_t v = std::get<int64_t>(*n);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
}

// VELK_LOG_THRESHOLD: an integer for every logger, or "name=level,...,*=level".
std::optional<int32_t> environmentThreshold(const std::string& name) {
    // Read again on every lookup that reaches it, so a change to the variable during the run
    // applies to the next such lookup.
    const char* setting = std::getenv("VELK_LOG_THRESHOLD");
    if (setting == nullptr || *setting == '\0') return std::nullopt;
    // A bare integer such as "3" applies to every logger; only text that is not one is split into
    // entries.
    if (auto all = parseLevel(setting)) return all;
    std::optional<int32_t> fallback;
    std::string_view rest = setting;
    // For "cam=2,*=5": name "cam" returns 2 at the first entry; name "io" skips "cam=2", takes 5
    // from "*=5" as fallback and returns it after the loop. An exact name beats "*" in any order,
    // and of several "*" entries the last valid one wins.
    while (!rest.empty()) {
        // find gives npos for the last entry; min clamps it to the size, so substr takes the rest.
        const size_t comma = std::min(rest.find(','), rest.size());
        const std::string_view entry = rest.substr(0, comma);
        // Clamping keeps remove_prefix in bounds on the last entry, which leaves rest empty and
        // ends the loop.
        rest.remove_prefix(std::min(comma + 1, rest.size()));
        const size_t eq = entry.find('=');
        // Entries with no '=' or an unparsable level are skipped, not treated as a failure of the
        // whole setting.
        if (eq == std::string_view::npos) continue;
        const auto level = parseLevel(entry.substr(eq + 1));
        if (!level) continue;
        if (entry.substr(0, eq) == name) return level;
        if (entry.substr(0, eq) == "*") fallback = level;
    }
    return fallback;
}

// Process-wide state behind one mutex. Clients are keyed by their singleton pointer, and loggers
// get ids from 1 in the order their names first arrive.
class Dispatcher {
public:
    struct Client {
        void* singleton;
        LogrelayGoneFn onGone;
        LogrelayLevelChangedFn onLevelChanged;
    };
    // logger points into loggerNames; names are never removed and the deque keeps them in place,
    // so the pointer stays valid.
    struct Message {
        uint32_t level;
        const std::string* logger;
        std::string text;
    };

    std::mutex mutex;
    std::vector<Client> clients;
    // Id n names loggerNames[n - 1]; id 0 is never handed out, so loggerName rejects it.
    std::deque<std::string> loggerNames;  // id - 1; a deque keeps handed-out names in place
    std::unordered_map<std::string, uint64_t> loggerIds;
    std::map<std::string, int32_t> thresholds;  // "*" is the default
    bool capture = false;
    std::deque<Message> messages;

    // All of the following expect the mutex held.
    int32_t thresholdFor(const std::string& name) const {
        // Order: the logger's explicit threshold, then an explicit "*", then the environment
        // (which itself prefers the name over "*"), then kDefaultThreshold.
        if (auto it = thresholds.find(name); it != thresholds.end()) return it->second;
        if (auto it = thresholds.find("*"); it != thresholds.end()) return it->second;
        return environmentThreshold(name).value_or(kDefaultThreshold);
    }

    const std::string* loggerName(uint64_t id) const {
        return id >= 1 && id <= loggerNames.size() ? &loggerNames[id - 1] : nullptr;
    }
};

// Lives as long as this library, as the board does (board.cpp).
Dispatcher& dispatcher() {
    static Dispatcher instance;
    return instance;
}
// Calling dispatcher() during static initialization builds the instance when the library loads,
// before any client calls in.
[[maybe_unused]] Dispatcher& gDispatcherMadeAtLoad = dispatcher();

int32_t getLogger(const char* name, uint64_t* id, int32_t* threshold) {
    if (name == nullptr) return ErrBadArgument;
    Dispatcher& d = dispatcher();
    std::lock_guard lock(d.mutex);
    // emplace leaves an existing name untouched, so a repeated name keeps its first id. The new id
    // is computed before the name is appended: the third new name gets 3 and is stored at index 2.
    auto [it, added] = d.loggerIds.emplace(name, d.loggerNames.size() + 1);
    if (added) d.loggerNames.emplace_back(name);
    if (id != nullptr) *id = it->second;
    // Reports the current effective threshold; the dispatcher itself never filters by it.
    if (threshold != nullptr) *threshold = d.thresholdFor(name);
    return FG_OK;
}

// Opens and closes the file for each message in append mode, so each line goes to whatever
// VELK_LOG_FILE names now. It falls back to stderr when that is unset, empty or cannot be opened.
void emit(uint32_t level, const std::string& logger, const char* text) {
    const char* path = std::getenv("VELK_LOG_FILE");
    std::FILE* file = path != nullptr && *path != '\0' ? std::fopen(path, "a") : nullptr;
    std::fprintf(file != nullptr ? file : stderr, "[%u] %s: %s\n", level, logger.c_str(), text);
    if (file != nullptr) std::fclose(file);
}

int32_t logMessage(uint64_t id, uint32_t level, const char* text, int32_t, void*) {
    Dispatcher& d = dispatcher();
    std::lock_guard lock(d.mutex);
    const std::string* logger = d.loggerName(id);
    // Unknown ids, 0 among them, are refused before anything is recorded.
    if (logger == nullptr) return ErrBadArgument;
    if (text == nullptr) text = "";
    // While capture is on, messages are kept for velk_sim_log_get and nothing is printed.
    if (d.capture) d.messages.push_back({level, logger, text});
    else emit(level, *logger, text);
    return FG_OK;
}

int32_t registerLogging(void* singleton, LogrelayGoneFn onGone, LogrelayLevelChangedFn onLevelChanged,
                        LogrelayGetLoggerFn* getLoggerSlot, LogrelayLogFn* logSlot) {
    if (singleton == nullptr) return ErrBadArgument;
    Dispatcher& d = dispatcher();
    std::lock_guard lock(d.mutex);
    // Registering the same singleton again replaces its callbacks, so each singleton holds at most
    // one entry and hears each notification once.
    std::erase_if(d.clients, [&](const auto& c) { return c.singleton == singleton; });
    d.clients.push_back({singleton, onGone, onLevelChanged});
    if (getLoggerSlot != nullptr) *getLoggerSlot = getLogger;
    if (logSlot != nullptr) *logSlot = logMessage;
    return FG_OK;
}

int32_t unregisterLogging(void* singleton) {
    Dispatcher& d = dispatcher();
    std::lock_guard lock(d.mutex);
    // ErrKeyNotFound when the singleton was never registered or has already been removed.
    return std::erase_if(d.clients, [&](const auto& c) { return c.singleton == singleton; }) != 0 ? FG_OK
                                                                                                  : ErrKeyNotFound;
}

constexpr LoggingDispatcherDescriptor kDescriptor = {registerLogging, unregisterLogging};

}  // namespace

}  // namespace velk::sim

using velk::sim::dispatcher;

extern "C" {

const LoggingDispatcherDescriptor* velk_sim_logrelay_backend(void) {
    return &velk::sim::kDescriptor;
}

void velk_sim_log_set_threshold(const char* loggerName, int32_t threshold) {
    if (loggerName == nullptr) return;
    auto& d = dispatcher();
    std::vector<std::pair<uint64_t, int32_t>> changed;
    std::vector<LogrelayLevelChangedFn> callbacks;
    {
        std::lock_guard lock(d.mutex);
        const std::string name = loggerName;
        std::map<uint64_t, int32_t> before;
        // Records each logger's effective threshold before the change, so that after it only the
        // loggers whose value moved are reported.
        for (const auto& [logger, id] : d.loggerIds) before[id] = d.thresholdFor(logger);
        d.thresholds[name] = threshold;
        // The named logger always hears of it; others when "*" moved theirs.
        for (const auto& [logger, id] : d.loggerIds) {
            const int32_t now = d.thresholdFor(logger);
            // E.g. logger a has explicit 2 and b has none: setting "*" to 4 changes b's effective
            // value but not a's, so only b is reported.
            if (logger == name || now != before[id]) changed.emplace_back(id, now);
        }
        // Function pointers are copied under the lock, and each client then gets every change in
        // logger-id order.
        for (const auto& c : d.clients)
            if (c.onLevelChanged != nullptr) callbacks.push_back(c.onLevelChanged);
    }
    // Outside the lock: a client may ask for loggers from its callback.
    for (auto callback : callbacks)
        for (const auto& [id, value] : changed) callback(id, value);
}

void velk_sim_log_capture(int32_t on) {
    auto& d = dispatcher();
    std::lock_guard lock(d.mutex);
    // Turning capture off keeps the messages already captured; only velk_sim_log_clear drops them.
    d.capture = on != 0;
}

size_t velk_sim_log_count(void) {
    auto& d = dispatcher();
    std::lock_guard lock(d.mutex);
    return d.messages.size();
}

// The text pointer stays valid until that message is cleared; the logger name lives as long as the
// dispatcher.
const char* velk_sim_log_get(size_t position, uint32_t* level, const char** loggerName) {
    auto& d = dispatcher();
    std::lock_guard lock(d.mutex);
    if (position >= d.messages.size()) return nullptr;
    const auto& m = d.messages[position];
    if (level != nullptr) *level = m.level;
    if (loggerName != nullptr) *loggerName = m.logger->c_str();
    return m.text.c_str();
}

void velk_sim_log_clear(void) {
    auto& d = dispatcher();
    std::lock_guard lock(d.mutex);
    d.messages.clear();
}

// Drops explicit thresholds only, "*" included, without notifying clients; lookups then fall back
// to the environment and kDefaultThreshold.
void velk_sim_log_reset_thresholds(void) {
    auto& d = dispatcher();
    std::lock_guard lock(d.mutex);
    d.thresholds.clear();
}

void velk_sim_log_dispatcher_gone(void) {
    auto& d = dispatcher();
    std::vector<velk::sim::Dispatcher::Client> gone;
    {
        std::lock_guard lock(d.mutex);
        // Swapping empties the list under the lock, so onGone runs unlocked and a client that
        // registers again from it lands in the fresh list.
        gone.swap(d.clients);
    }
    for (const auto& c : gone)
        if (c.onGone != nullptr) c.onGone();
}

int32_t velk_sim_log_client_count(void) {
    auto& d = dispatcher();
    std::lock_guard lock(d.mutex);
    return static_cast<int32_t>(d.clients.size());
}

}  // extern "C"
