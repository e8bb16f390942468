// A thread-safe map from text keys to text values, filled from an INI-like
// file. With sections every key is stored as "<section>::<key>".
#pragma once

#include <locale>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "locks.h"

namespace velk::templates::platform {

void trimLeft(std::string& text, const std::locale& locale);
void trimRight(std::string& text, const std::locale& locale);
void trim(std::string& text, const std::locale& locale);
std::string trimCopy(const std::string& text, const std::locale& locale);
std::string toUpperCopy(const std::string& text, const std::locale& locale);
bool iequals(const std::string& text, const char* other, const std::locale& locale);

class SettingsStore {
public:
    SettingsStore(bool sections, bool caseSensitive);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore() = default;

    // True when the file could be opened. keep false first removes every
    // entry; overwrite false keeps values that are already present.
    bool load(const std::string& path, bool keep, bool overwrite);
    const std::string& get(const std::string& key, bool* found);
    bool set(const std::string& key, const std::string& value);
    std::set<std::string> listKeys(const std::string& section) const;
    // Calls visit(key, value) for every key of `section` (as listKeys names
    // it) with its value, in byte order of the keys, without a copy of either.
    template <class Visit>
    void forEachKey(const std::string& section, Visit&& visit) const {
        if (!sections_) return;
        const std::string wanted = normalise(section);
        for (const auto& entry : entries_) {
            const std::size_t separator = entry.first.find("::");
            if (separator != wanted.size() || entry.first.compare(0, separator, wanted) != 0) continue;
            visit(std::string_view(entry.first).substr(separator + 2), entry.second);
        }
    }

    void setSections(bool sections) { sections_ = sections; }
    void setCaseSensitive(bool caseSensitive) { caseSensitive_ = caseSensitive; }
    std::size_t size() const { return entries_.size(); }

private:
    std::string normalise(const std::string& key) const;

    std::map<std::string, std::string> entries_;
    std::string lookupKey_;  // a get's normalised key, its room kept from one get to the next
    bool sections_;
    bool caseSensitive_;
    RecursiveMutex mutex_;
    const std::string empty_;
};

}  // namespace velk::templates::platform
