/*
 * Answers an instance's parameter names and ids, with the applet's SDK rows first by position and
 * then the instance's own entries. Own names share one text buffer, each ending in a zero. A
 * process-wide cache builds, once per rows table, a stably sorted index of row positions by name.
 * Look-ups by name take the last equal entry, so a later row or entry of a name wins. find checks
 * the findable own entries before the SDK index, so they hide SDK names of the same spelling.
 */
#include "parameter_registry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace velk::framework {

// The positions of an applet's SDK parameters in byte order of their names,
// equal names in table order.
struct ParameterRegistry::SdkIndex {
    const SdkParameterRow* rows;
    std::size_t count;
    // Row positions in name order; the stable sort keeps equal names in table order, so the last
    // of a run is the latest row.
    std::vector<std::uint32_t> byName;
};

namespace {

bool less(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

// The index of `rows`, made on first use and kept for the process: rows
// live as long as the library, and every instance of an applet has the same.
const ParameterRegistry::SdkIndex* sdkIndexOf(std::span<const SdkParameterRow> rows) {
    static std::mutex mutex;
    static std::vector<std::unique_ptr<ParameterRegistry::SdkIndex>> made;
    // The cache lives for the process and only grows, so the pointers it hands out stay valid.
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& index : made) {
        // Matched by the table's address and length, not its contents.
        if (index->rows == rows.data() && index->count == rows.size()) return index.get();
    }
    auto index = std::make_unique<ParameterRegistry::SdkIndex>();
    index->rows = rows.data();
    index->count = rows.size();
    index->byName.resize(rows.size());
    for (std::uint32_t i = 0; i < rows.size(); ++i) index->byName[i] = i;
    std::stable_sort(index->byName.begin(), index->byName.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return less(rows[a].name, rows[b].name); });
    made.push_back(std::move(index));
    return made.back().get();
}

// The last of the positions in `sorted` whose name is `name`, or null.
template <class NameOf>
const std::uint32_t* findLast(const std::vector<std::uint32_t>& sorted, const char* name, NameOf nameOf) {
    const auto end = std::upper_bound(sorted.begin(), sorted.end(), name,
                                      [&](const char* wanted, std::uint32_t at) { return less(wanted, nameOf(at)); });
    // upper_bound returns the first name greater than `name`, so the entry before it is the last
    // equal one, if any. With names a, b, b, c and `name` b, end points at c and end - 1 is the
    // second b.
    if (end == sorted.begin() || std::strcmp(nameOf(*(end - 1)), name) != 0) return nullptr;
    return &*(end - 1);
}

}  // namespace

void ParameterRegistry::setSdkParameters(std::span<const SdkParameterRow> rows) {
    sdk_ = rows;
    sdkIndex_ = sdkIndexOf(rows);
}

void ParameterRegistry::addOwn(std::string_view prefix, std::string_view name, std::int32_t id, bool findable) {
    const auto entry = static_cast<std::uint32_t>(own_.size());
    // The offset is taken before appending, so it marks the start of prefix plus name; offsets
    // rather than pointers survive text_ growing.
    own_.push_back({static_cast<std::uint32_t>(text_.size()), id});
    text_.append(prefix).append(name).push_back('\0');
    if (!findable) return;
    const char* added = ownName(entry);
    // Inserting at upper_bound places a new entry after any of equal name, which is the one
    // findLast then returns.
    const auto at = std::upper_bound(findable_.begin(), findable_.end(), added,
                                     [&](const char* wanted, std::uint32_t e) { return less(wanted, ownName(e)); });
    findable_.insert(at, entry);
}

const char* ParameterRegistry::nameAt(std::int32_t position) const {
    if (position < 0) return nullptr;
    const auto at = static_cast<std::size_t>(position);
    if (at < sdk_.size()) return sdk_[at].name;
    // With 10 SDK rows, position 12 is own entry 2.
    if (at - sdk_.size() < own_.size()) return ownName(static_cast<std::uint32_t>(at - sdk_.size()));
    return nullptr;
}

bool ParameterRegistry::find(const char* name, std::int32_t& id) const {
    if (name == nullptr) return false;
    if (const std::uint32_t* own = findLast(findable_, name, [&](std::uint32_t e) { return ownName(e); })) {
        id = own_[*own].id;
        return true;
    }
    if (sdkIndex_ == nullptr) return false;
    const std::uint32_t* row = findLast(sdkIndex_->byName, name, [&](std::uint32_t r) { return sdk_[r].name; });
    if (row == nullptr) return false;
    id = sdk_[*row].id;
    return true;
}

const char* ParameterRegistry::descriptionOf(const char* name) const {
    if (name == nullptr || sdkIndex_ == nullptr) return nullptr;
    const std::uint32_t* row = findLast(sdkIndex_->byName, name, [&](std::uint32_t r) { return sdk_[r].name; });
    return row != nullptr ? sdk_[*row].description : nullptr;
}

}  // namespace velk::framework
