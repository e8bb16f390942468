// The board's log of parameter and register writes: a ring of the most recent
// writes, so that a long-running host holds a bounded amount of it however
// many calls it makes. What no longer fits is dropped oldest first and
// counted, so that a reader can tell a whole log from the tail of one.
#ifndef VELK_SIM_WRITE_LOG_H
#define VELK_SIM_WRITE_LOG_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "velk_sim.h"

namespace velk::sim {

class WriteLog {
public:
    // What one write leaves behind. `text` is empty unless the value was
    // handed over as a text (or an array access, which the log records as
    // its index and values), and never longer than a VelkSimWrite holds.
    struct Record {
        int32_t function = 0;
        int32_t id = 0;
        uint32_t dmaIndex = 0;
        int32_t valueType = 0;
        int64_t intValue = 0;
        double doubleValue = 0.0;
        int32_t result = 0;
        std::string text;
    };
    static constexpr size_t kMaxText = sizeof(VelkSimWrite::text) - 1;

    // The capacity the board starts with: VELK_SIM_WRITE_LOG when it holds a
    // number, else kDefaultCapacity.
    static constexpr size_t kDefaultCapacity = 16384;
    static size_t defaultCapacity();

    explicit WriteLog(size_t capacity) : capacity_(capacity) {}

    // Keeps `record` as the newest write, dropping the oldest when full.
    void append(Record record);
    // Writes held, oldest first; null past the end.
    const Record* at(size_t position) const;
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    uint64_t dropped() const { return dropped_; }
    // Forgets every write and the dropped count; the capacity stays.
    void clear();
    // Keeps the newest writes that fit the new capacity (the others count as
    // dropped) and gives back the memory above it.
    void setCapacity(size_t capacity);

private:
    std::vector<Record> ring_;  // grows up to capacity_, then wraps
    size_t oldest_ = 0;         // position in ring_ of the oldest write held
    size_t size_ = 0;
    size_t capacity_;
    uint64_t dropped_ = 0;
};

// The public form of a record.
VelkSimWrite toPublic(const WriteLog::Record& record);

}  // namespace velk::sim

#endif
