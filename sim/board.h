// The process-wide simulated board: loaded designs, open sessions, the write
// log, call counters and injected failures. One mutex guards all of it; the
// stand-in libraries reach it only through the functions in backend.h.
#ifndef VELK_SIM_BOARD_H
#define VELK_SIM_BOARD_H

#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hap_image.h"
#include "info_tree.h"
#include "slot.h"
#include "write_log.h"
#include "velk_sim.h"

namespace velk::sim {

// What a delmora handle points at.
struct HapObject {
    std::shared_ptr<const Design> design;
};

// What a library handle from Fg_InitHandle* points at.
struct Session {
    Session(std::shared_ptr<const Design> d, void* boardHandle);

    std::shared_ptr<const Design> design;  // kept alive past Hap_Release
    void* board;
    std::pmr::monotonic_buffer_resource memory;  // the elements of `params`
    std::vector<Slot> params;         // by position in the design
    std::map<int32_t, Slot> ownIds;   // ids the library answers itself, made on first use
    std::vector<uint64_t> registers;  // by position in the design
    int32_t lastError = 0;
    int64_t pictureNumber = 0;
    std::unique_ptr<InfoTree> info;
    Handouts handouts;

    // The slot of a CQ id or of an id the library answers itself; null otherwise.
    Slot* slotById(int32_t id);
    Slot* slotByName(std::string_view name);
};

struct Board {
    std::mutex mutex;

    std::vector<std::unique_ptr<HapObject>> haps;
    std::vector<std::unique_ptr<Session>> sessions;  // in opening order
    int32_t processLastError = 0;
    std::optional<int32_t> lastInitFlags;
    std::string lastInitHapName;
    std::string lastHapError;
    WriteLog writes{WriteLog::defaultCapacity()};
    std::map<std::string, int64_t, std::less<>> calls;

    struct Injection {
        std::string function;
        int32_t id, skip, times, code;
        int32_t seen = 0, failed = 0;
    };
    std::vector<Injection> injections;

    // All of the following expect the mutex held.
    void countCall(std::string_view function);
    // The code an injected failure makes this call fail with (0 too: the
    // call then fails without an error number), else nullopt.
    std::optional<int32_t> injectedFailure(std::string_view function, int32_t id);
    HapObject* findHap(const void* handle);
    Session* findSession(const void* handle);
    Session* currentSession();
    Session* latestSessionForBoard(const void* boardHandle);
    void closeSession(Session* session);
    void reset();
};

// Lives as long as this library: made when it loads, freed when it is
// unloaded (after every library that depends on it).
Board& board();

}  // namespace velk::sim

#endif
