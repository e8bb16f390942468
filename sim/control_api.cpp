// The control interface of velk_sim.h over the simulated board.
#include <algorithm>
#include <cstring>

#include "board.h"
#include "velk_sim.h"

using velk::sim::board;
using velk::sim::Num;
using velk::sim::Slot;

namespace {

// Runs f on the slot of `name` in the current session with the board locked;
// -1 when there is no such slot, else 0 or -1 as f says.
template <class F>
int32_t onCurrentSlot(const char* name, F f) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    // The current session is the most recently opened one still open; with none open or a null
    // name, every accessor here reports -1.
    velk::sim::Session* session = b.currentSession();
    Slot* slot = session != nullptr && name != nullptr ? session->slotByName(name) : nullptr;
    // The bool that f returns decides the result, so a slot that is found but refused by f still
    // gives -1.
    return slot != nullptr && f(*slot) ? 0 : -1;
}

template <class T>
int32_t getNumber(const char* name, T* value) {
    return onCurrentSlot(name, [&](Slot& s) {
        // Reads element index 0 and converts it to T with castNum; a null output pointer makes the
        // call fail.
        if (value != nullptr) *value = velk::sim::castNum<T>(velk::sim::loadNumber(s, 0));
        return value != nullptr;
    });
}

template <class T>
int32_t setNumber(const char* name, T value) {
    // The value is wrapped as a Num and stored at index 0; anything other than FG_OK from
    // storeNumber, such as a value storeNumber rejects, gives -1.
    return onCurrentSlot(name, [&](Slot& s) { return velk::sim::storeNumber(s, 0, Num{value}) == FG_OK; });
}

// Runs f on the current session's register value with that index attribute.
template <class F>
int32_t onCurrentRegister(uint32_t index, F f) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    velk::sim::Session* session = b.currentSession();
    // Registers are found by their index attribute, not by position: index 7 declared third maps
    // to position 2 of session->registers.
    auto position = session != nullptr ? session->design->registerByIndex(index) : std::nullopt;
    if (!position) return -1;
    // f receives both the stored value and the register's definition, so a setter can mask the
    // value to the declared width.
    f(session->registers[*position], session->design->registers()[*position]);
    return 0;
}

}  // namespace

extern "C" {

void velk_sim_reset(void) {
    {
        auto& b = board();
        std::lock_guard lock(b.mutex);
        b.reset();
    }
    // Called after the board lock is released, so the log is never cleared while that lock is
    // held.
    velk_sim_log_clear();
    velk_sim_log_reset_thresholds();
}

const char* velk_sim_last_hap_error(void) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    // Returns the board's own buffer rather than a copy; the next load that records an error text,
    // or a reset, overwrites it.
    return b.lastHapError.c_str();
}

int32_t velk_sim_cq_id(const char* name) {
    // A result of 0 means no such parameter, since the design parser gives every parameter an id
    // of at least 1.
    int32_t id = 0;
    onCurrentSlot(name, [&](Slot& s) {
        id = s.param->id;
        return true;
    });
    return id;
}

int32_t velk_sim_cq_get_int(const char* name, int64_t* value) {
    return getNumber(name, value);
}

int32_t velk_sim_cq_set_int(const char* name, int64_t value) {
    return setNumber(name, value);
}

int32_t velk_sim_cq_get_double(const char* name, double* value) {
    return getNumber(name, value);
}

int32_t velk_sim_cq_set_double(const char* name, double value) {
    return setNumber(name, value);
}

int32_t velk_sim_cq_get_text(const char* name, char* buffer, size_t capacity) {
    std::string text;
    const int32_t rc = onCurrentSlot(name, [&](Slot& s) {
        text = velk::sim::slotText(s);
        return true;
    });
    if (rc != 0) return -1;
    if (buffer != nullptr && capacity != 0) {
        // Returns the full text length rather than the copied count: for the text abcdef with
        // capacity 4, abc and a terminating NUL are copied and 6 is returned. A null buffer or
        // zero capacity only asks for the length.
        const size_t n = std::min(text.size(), capacity - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
}

int32_t velk_sim_cq_set_text(const char* name, const char* value) {
    // A null value is refused, with the same -1 as a missing slot.
    return onCurrentSlot(name, [&](Slot& s) { return value != nullptr && velk::sim::storeText(s, value) == FG_OK; });
}

int32_t velk_sim_register_get(uint32_t index, uint64_t* value) {
    // A null output pointer is rejected before the lock is taken.
    if (value == nullptr) return -1;
    return onCurrentRegister(index, [&](uint64_t& stored, const velk::sim::RegisterDef&) { *value = stored; });
}

int32_t velk_sim_register_set(uint32_t index, uint64_t value) {
    return onCurrentRegister(index, [&](uint64_t& stored, const velk::sim::RegisterDef& def) {
        // Bits above the register's width are dropped, so with width 8, setting 0x1ff stores 0xff.
        stored = value & velk::sim::registerMask(def.width);
    });
}

size_t velk_sim_write_count(void) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    return b.writes.size();
}

int32_t velk_sim_write_get(size_t position, VelkSimWrite* out) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    const velk::sim::WriteLog::Record* record = b.writes.at(position);
    // at gives null for a position past the end; that case and a null out pointer both return -1.
    if (out == nullptr || record == nullptr) return -1;
    *out = velk::sim::toPublic(*record);
    return 0;
}

void velk_sim_write_clear(void) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    b.writes.clear();
}

uint64_t velk_sim_write_dropped(void) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    return b.writes.dropped();
}

size_t velk_sim_write_capacity(void) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    return b.writes.capacity();
}

void velk_sim_write_set_capacity(size_t capacity) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    b.writes.setCapacity(capacity);
}

int64_t velk_sim_call_count(const char* function) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    // A null name and a function that was never called both read as 0, since countCall creates an
    // entry only on a function's first call.
    auto it = function != nullptr ? b.calls.find(std::string_view(function)) : b.calls.end();
    return it != b.calls.end() ? it->second : 0;
}

int32_t velk_sim_last_init_flags(void) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    // Reads 0 both before any init and when the last init passed flags of 0.
    return b.lastInitFlags.value_or(0);
}

const char* velk_sim_last_init_hap_name(void) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    return b.lastInitHapName.c_str();
}

void velk_sim_inject_failure(const char* function, int32_t id, int32_t skip, int32_t times, int32_t code) {
    if (function == nullptr) return;
    auto& b = board();
    std::lock_guard lock(b.mutex);
    // Appended in order; injectedFailure scans them and the first entry matching the function and
    // id (id 0 matches any) decides. It lets `skip` matching calls through, then fails with
    // `code`, at most `times` calls when times is non-negative.
    b.injections.push_back({function, id, skip, times, code});
}

void velk_sim_clear_failures(void) {
    auto& b = board();
    std::lock_guard lock(b.mutex);
    b.injections.clear();
}

}  // extern "C"
