/*
 * Trims and upper-cases text under a given locale and implements SettingsStore. load parses a file
 * line by line into entries_, get and set read and write single entries, and listKeys collects one
 * section's keys through forEachKey. Every public member shown here except listKeys locks the
 * recursive mutex. When the store is case-insensitive, keys are upper-cased both when stored and
 * when looked up, so the two always agree.
 */
#include "settings_store.h"

#include <fstream>

namespace velk::templates::platform {

void trimLeft(std::string& text, const std::locale& locale) {
    std::size_t first = 0;
    while (first < text.size() && std::isspace(text[first], locale)) ++first;
    text.erase(0, first);
}

void trimRight(std::string& text, const std::locale& locale) {
    std::size_t end = text.size();
    while (end > 0 && std::isspace(text[end - 1], locale)) --end;
    text.resize(end);
}

void trim(std::string& text, const std::locale& locale) {
    // Trimming the right end first leaves fewer characters for the left erase to shift; the result
    // is the same in either order.
    trimRight(text, locale);
    trimLeft(text, locale);
}

std::string trimCopy(const std::string& text, const std::locale& locale) {
    std::string copy = text;
    trim(copy, locale);
    return copy;
}

std::string toUpperCopy(const std::string& text, const std::locale& locale) {
    std::string copy = text;
    for (char& c : copy) c = std::toupper(c, locale);
    return copy;
}

// A null other never matches; lengths are compared before any character, and characters are
// compared upper-cased.
bool iequals(const std::string& text, const char* other, const std::locale& locale) {
    if (other == nullptr) return false;
    const std::size_t length = std::char_traits<char>::length(other);
    if (text.size() != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (std::toupper(text[i], locale) != std::toupper(other[i], locale)) return false;
    }
    return true;
}

SettingsStore::SettingsStore(bool sections, bool caseSensitive) : sections_(sections), caseSensitive_(caseSensitive) {}

std::string SettingsStore::normalise(const std::string& key) const {
    return caseSensitive_ ? key : toUpperCopy(key, std::locale());
}

bool SettingsStore::load(const std::string& path, bool keep, bool overwrite) {
    RecursiveMutexGuard guard(&mutex_);
    std::ifstream file(path);
    if (!file.is_open()) return false;
    if (!keep) entries_.clear();
    const std::locale locale;
    std::string section;
    std::string line;
    while (std::getline(file, line)) {
        // A '#' anywhere cuts the rest of the line, values included: "path = a#b" stores "a".
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.resize(comment);
        trimRight(line, locale);
        trimLeft(line, locale);
        if (line.empty()) continue;
        if (sections_ && line.front() == '[') {
            // "[" and "[]" are skipped; "[x]" is the shortest header and names section "x".
            if (line.size() <= 2) continue;
            // A line that starts with '[' but lacks the closing ']' falls through and is read as
            // key = value if it holds an '='.
            if (line.back() == ']') {
                section = trimCopy(line.substr(1, line.size() - 2), locale);
                if (!caseSensitive_) section = toUpperCopy(section, locale);
                continue;
            }
        }
        // With sections, key lines before the first header are dropped, since they would have no
        // section to belong to.
        if (sections_ && section.empty()) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = trimCopy(line.substr(0, equals), locale);
        const std::string value = trimCopy(line.substr(equals + 1), locale);
        // Section "Port A" and key "Gain" give "Port A::Gain", stored as "PORT A::GAIN" when
        // case-insensitive.
        std::string fullKey = sections_ ? section + "::" + key : key;
        if (!caseSensitive_) fullKey = toUpperCopy(fullKey, locale);
        // Without overwrite, the first value wins, whether it came from an earlier load or from
        // earlier in this file.
        if (!overwrite && entries_.count(fullKey) != 0) continue;
        entries_[fullKey] = value;
    }
    // An opened file counts as success even if it yields no entries.
    return true;
}

// The returned reference points into entries_ or at empty_, not at a copy.
const std::string& SettingsStore::get(const std::string& key, bool* found) {
    RecursiveMutexGuard guard(&mutex_);
    lookupKey_ = key;
    if (!caseSensitive_) {
        const std::locale locale;
        for (char& c : lookupKey_) c = std::toupper(c, locale);
    }
    auto entry = entries_.find(lookupKey_);
    if (entry == entries_.end()) {
        if (found != nullptr) *found = false;
        return empty_;
    }
    if (found != nullptr) *found = true;
    return entry->second;
}

bool SettingsStore::set(const std::string& key, const std::string& value) {
    RecursiveMutexGuard guard(&mutex_);
    // An empty key is refused whether or not the store uses sections.
    if (key.empty()) return false;
    if (sections_) {
        const std::size_t separator = key.find("::");
        // With sections the key needs "::" with text before and after it: "A::x" is accepted,
        // "::x" and "A::" are refused. Only the first "::" is checked.
        if (separator == std::string::npos || separator == 0 || separator + 2 == key.size()) return false;
    }
    entries_[normalise(key)] = value;
    return true;
}

// The keys come back sorted and in their stored form, upper-case when the store is
// case-insensitive.
std::set<std::string> SettingsStore::listKeys(const std::string& section) const {
    std::set<std::string> keys;
    forEachKey(section, [&keys](std::string_view key, const std::string&) { keys.emplace(key); });
    return keys;
}

}  // namespace velk::templates::platform
