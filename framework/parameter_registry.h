// The names an instance answers by position (Fg_getParameterName,
// Fg_getParameterId) and by name (Fg_getParameterIdByName): first the
// applet's SDK parameters, then the instance's own entries (direct register
// access, the CQ parameters opened for direct access). The SDK parameters
// are the same in every instance, so their index by name is made once per
// process; an instance's own names lie in one buffer, not a string each.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velk::framework {

// One SDK parameter: its name, its id (one numbering shared by every
// applet) and its help text, the same for every process.
struct SdkParameterRow {
    const char* name;
    std::int32_t id;
    const char* description;
};

class ParameterRegistry {
public:
    // The applet's SDK parameters, at positions 0 to n-1. The rows must live
    // as long as the library: the index made of them is kept for the process.
    void setSdkParameters(std::span<const SdkParameterRow> rows);

    // `prefix` + `name` under `id` at the next position. Found by name when
    // `findable`, where it hides an SDK parameter or an earlier entry of that
    // name; otherwise named by position only.
    void addOwn(std::string_view prefix, std::string_view name, std::int32_t id, bool findable);

    std::int32_t size() const { return static_cast<std::int32_t>(sdk_.size() + own_.size()); }
    // The name at a position; null outside the registry.
    const char* nameAt(std::int32_t position) const;
    // The id of a name; false when no entry is found by it.
    bool find(const char* name, std::int32_t& id) const;
    // The help text of an SDK parameter's name; null for any other name.
    const char* descriptionOf(const char* name) const;

    struct SdkIndex;

private:
    struct Own {
        std::uint32_t offset;  // of the name in text_
        std::int32_t id;
    };
    const char* ownName(std::uint32_t entry) const { return text_.data() + own_[entry].offset; }

    std::span<const SdkParameterRow> sdk_;
    const SdkIndex* sdkIndex_ = nullptr;
    std::string text_;          // the own names, each ended by a zero
    std::vector<Own> own_;      // by position after the SDK parameters
    std::vector<std::uint32_t> findable_;  // own entries found by name, in name order, a later one after an earlier
};

}  // namespace velk::framework
