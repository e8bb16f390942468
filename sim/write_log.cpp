/*
 * Keeps WriteLog's ring in a vector that grows in order until it holds capacity_ records, after
 * which each append overwrites the oldest and advances oldest_. at counts positions from oldest_,
 * so readers always see oldest first, and setCapacity rebuilds the vector unwrapped.
 */
#include "write_log.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace velk::sim {

// Trailing text such as "100k" falls back to the default; "0" is accepted and makes append drop
// every write.
size_t WriteLog::defaultCapacity() {
    const char* text = std::getenv("VELK_SIM_WRITE_LOG");
    if (text == nullptr || *text == '\0') return kDefaultCapacity;
    const std::string_view view(text);
    size_t capacity = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), capacity);
    return error == std::errc{} && end == view.data() + view.size() ? capacity : kDefaultCapacity;
}

void WriteLog::append(Record record) {
    if (record.text.size() > kMaxText) record.text.resize(kMaxText);
    if (capacity_ == 0) {
        ++dropped_;
        return;
    }
    if (size_ < capacity_) {  // not wrapped yet: the ring is the vector in order
        // Reserves doubling from 64, capped at capacity_, so a log that never fills never takes
        // its whole capacity.
        if (ring_.size() == ring_.capacity()) ring_.reserve(std::min(capacity_, std::max<size_t>(64, 2 * size_)));
        ring_.push_back(std::move(record));
        ++size_;
        return;
    }
    // With capacity 3, a fourth append overwrites slot 0 and moves oldest_ to 1, so at(0) is the
    // second write.
    ring_[oldest_] = std::move(record);
    oldest_ = (oldest_ + 1) % capacity_;
    ++dropped_;
}

const WriteLog::Record* WriteLog::at(size_t position) const {
    return position < size_ ? &ring_[(oldest_ + position) % capacity_] : nullptr;
}

void WriteLog::clear() {
    ring_.clear();
    oldest_ = 0;
    size_ = 0;
    dropped_ = 0;
}

void WriteLog::setCapacity(size_t capacity) {
    std::vector<Record> kept;
    const size_t keep = std::min(size_, capacity);
    kept.reserve(keep);
    // Takes the newest `keep` records in order: size 5 shrunk to 2 copies positions 3 and 4. With
    // size_ 0 the loop never divides by capacity_.
    for (size_t i = size_ - keep; i < size_; ++i) kept.push_back(std::move(ring_[(oldest_ + i) % capacity_]));
    dropped_ += size_ - keep;
    ring_ = std::move(kept);
    oldest_ = 0;
    size_ = keep;
    capacity_ = capacity;
}

VelkSimWrite toPublic(const WriteLog::Record& record) {
    VelkSimWrite w{};
    w.function = record.function;
    w.id = record.id;
    w.dmaIndex = record.dmaIndex;
    w.valueType = record.valueType;
    w.intValue = record.intValue;
    w.doubleValue = record.doubleValue;
    std::memcpy(w.text, record.text.data(), record.text.size());  // at most kMaxText; the rest stays 0
    w.result = record.result;
    return w;
}

}  // namespace velk::sim
