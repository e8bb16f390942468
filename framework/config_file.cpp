#include "config_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "section_line.h"
#include "velk/fg_types.h"

namespace velk::framework {

namespace {

// Every line end is written as CR LF, on every platform: the files are opened
// in binary mode so that nothing translates them a second time.
constexpr const char* kLineEnd = "\r\n";
// What comes before a value on reading, and what ends it.
constexpr const char* kValueDelimiters = "=;'";
constexpr const char* kValueEnds = "=;'\n";
// What splits a header line.
constexpr const char* kHeaderDelimiters = "='";

// A quoted text, `equals` pointing at the "=" after a key: a value that
// begins with an apostrophe right after the "=" runs to the last apostrophe
// of its line, so that a text holding "'", ";" or "=" (a save writes texts as
// they are) comes back whole. False when the value is no quoted text, or
// its line has no apostrophe after the first.
bool quotedText(const char* equals, std::string& text) {
    if (equals[0] != '=' || equals[1] != '\'') return false;
    const char* const start = equals + 2;
    const char* const end = std::strrchr(start, '\'');
    if (end == nullptr) return false;
    text.assign(start, static_cast<std::size_t>(end - start));
    return true;
}

// The value of a key line, `p` pointing at the "=" after the key: a quoted
// text, or else leading delimiters skipped, then up to the next delimiter
// or the line end.
std::string valueAfterKey(const char* p) {
    if (std::string text; quotedText(p, text)) return text;
    p += std::strspn(p, kValueDelimiters);
    if (*p == '\r' || *p == '\n') return {};
    return {p, std::strcspn(p, kValueEnds)};
}

// The second piece of `line` split at runs of `delimiters`, or the quoted
// text that follows the first piece; false when the line has fewer pieces.
bool secondPiece(const char* line, const char* delimiters, std::string& piece) {
    const char* p = line + std::strspn(line, delimiters);
    if (*p == '\0') return false;
    p += std::strcspn(p, delimiters);
    if (quotedText(p, piece)) return true;
    p += std::strspn(p, delimiters);
    if (*p == '\0') return false;
    piece.assign(p, std::strcspn(p, delimiters));
    return true;
}

// A number as the C library reads it in the "C" locale (leading blanks, a
// sign, decimal or 0x hexadecimal digits, inf and nan; 0 when there is no
// number), whatever locale the host has set: the files always have "." as
// their decimal point.
double readDouble(const char* text) {
    std::string_view rest(text);
    while (!rest.empty() && (rest.front() == ' ' || (rest.front() >= '\t' && rest.front() <= '\r'))) {
        rest.remove_prefix(1);
    }
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
        // from_chars would take a second sign that the C library refuses.
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) return 0.0;
    }
    std::chars_format format = std::chars_format::general;
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        format = std::chars_format::hex;
        rest.remove_prefix(2);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, format);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: the C library's infinity or zero.
        const std::string_view number(rest.data(), static_cast<std::size_t>(end - rest.data()));
        const char exponentMark = format == std::chars_format::hex ? 'p' : 'e';
        const auto exponent = number.find_first_of(exponentMark == 'p' ? "pP" : "eE");
        const bool tiny = exponent != std::string_view::npos
                              ? number.substr(exponent + 1, 1) == "-"
                              : number.find_first_of("123456789abcdefABCDEF") > number.find('.');
        value = tiny ? 0.0 : HUGE_VAL;
    } else if (error != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(const char* fileName, bool /*read*/) {
    // The name is tested before anything touches the file system; a file
    // that opens exists.
    if (!checkFileType(fileName)) return;
    if (readTextFile(fileName, kMaxFileSize, contents_) != os::FileRead::ok) return;
    indexKeys();
    haveContents_ = true;
}

// A save left unclosed (its text not made to the end: an exception went
// through) is let go by its file, which replaces nothing.
Fg_ConfigFileParser::~Fg_ConfigFileParser() = default;

bool Fg_ConfigFileParser::checkFileType(const char* fileName) {
    return fileName != nullptr && std::strstr(fileName, ".wqf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* path) {
    return path != nullptr && os::isReadableRegularFile(path);
}

// ---- writing ----------------------------------------------------------------

bool Fg_ConfigFileParser::setSaveFile(const char* path) {
    if (!checkFileType(path)) return false;
    if (isOpen()) close();
    writeFailed_ = false;
    text_.clear();
    return out_.open(path);
}

std::int32_t Fg_ConfigFileParser::writeLine(const std::string& line) {
    // The lines go to the text in memory; close() writes it to the file whole.
    if (!out_.isOpen()) return refuseWrite();
    text_ += line;
    return 0;
}

// A key that cannot be written leaves a file that would not load back: the
// save as a whole has failed, and its file does not replace the target.
std::int32_t Fg_ConfigFileParser::refuseWrite() {
    writeFailed_ = true;
    return ErrFileIo;
}

std::int32_t Fg_ConfigFileParser::writeConfigFileHeader() {
    return writeLine(std::string("[Kamerasektion]") + kLineEnd + kLineEnd + "ConfigFileVersion=2.0;" + kLineEnd);
}

std::int32_t Fg_ConfigFileParser::writeConfigFile(const char* key, const char* text) {
    if (key == nullptr || text == nullptr) return refuseWrite();
    return writeLine(std::string(key) + "='" + text + "';" + kLineEnd);
}

std::int32_t Fg_ConfigFileParser::writeConfigFileValue(const char* key, const char* value) {
    if (key == nullptr || value == nullptr) return refuseWrite();
    return writeLine(std::string(key) + "=" + value + ";" + kLineEnd);
}

std::int32_t Fg_ConfigFileParser::writeConfigFileIntKey(const char* key, std::int32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    return writeConfigFileValue(key, text);
}

std::int32_t Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
    return writeConfigFileValue(key, text);
}

std::int32_t Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::int64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return writeConfigFileValue(key, text);
}

std::int32_t Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* key, double value) {
    // Twelve significant digits in the form of "%.12g" in the "C" locale,
    // whatever locale the host has set.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, 12);
    *result.ptr = '\0';
    return writeConfigFileValue(key, text);
}

std::int32_t Fg_ConfigFileParser::writePortSection(std::int32_t port) {
    return writeLine(kLineEnd + portSectionName(port) + kLineEnd);
}

std::int32_t Fg_ConfigFileParser::close() {
    if (haveContents_) {
        haveContents_ = false;
        contents_ = {};
        keyLines_ = {};
        sectionLines_ = {};
        lineText_ = {};
        lineAt_ = 0;
        if (!out_.isOpen()) return 0;
    }
    if (!out_.isOpen()) return ErrFileIo;
    const bool written = !writeFailed_ && writeWholeText(out_, text_);
    writeFailed_ = false;
    text_ = {};
    return out_.finish(written) ? 0 : ErrFileIo;
}

std::string Fg_ConfigFileParser::portSectionName(std::int32_t port) {
    return std::string("[Port ") + static_cast<char>('A' + port) + "]";
}

// ---- reading ----------------------------------------------------------------

namespace {

// The text of a line as the readers see it: without its line end (LF, CR LF
// or a lone CR) and cut at the longest line read whole. `ended` tells
// whether the line had an end.
std::string_view lineContent(std::string_view line, bool& ended) {
    ended = line.ends_with('\n') || line.ends_with('\r');
    if (ended) line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    return line.substr(0, Fg_ConfigFileParser::kLongestLine);
}

}  // namespace

void Fg_ConfigFileParser::setLine(std::string_view line) {
    bool ended = false;
    lineText_.assign(lineContent(line, ended));
    if (ended) lineText_ += '\n';
    line_ = lineText_.c_str();
}

void Fg_ConfigFileParser::indexKeys() {
    keyLines_.clear();
    sectionLines_.clear();
    lineAt_ = 0;
    // The key of a line: its text (up to a NUL, which ends the text as the
    // readers see it) before its first '='. Lines of an empty key are looked
    // for line by line instead, so that a file of "=" lines costs no index.
    const auto keyLength = [](std::string_view line) {
        bool ended = false;
        std::string_view text = lineContent(line, ended);
        text = text.substr(0, text.find('\0'));
        const std::size_t equals = text.find('=');
        return equals == std::string_view::npos ? std::size_t{0} : equals;
    };
    // Counted first, so that the index takes no more than it needs.
    std::size_t keys = 0;
    std::size_t at = 0;
    for (std::string_view line; nextLine(contents_, at, line);) keys += keyLength(line) > 0;
    keyLines_.reserve(keys);
    at = 0;
    for (std::string_view line; nextLine(contents_, at, line);) {
        const std::size_t length = keyLength(line);
        const auto start = static_cast<std::uint32_t>(line.data() - contents_.data());
        if (length > 0) keyLines_.push_back({start, static_cast<std::uint32_t>(length)});
    }
    std::sort(keyLines_.begin(), keyLines_.end(), [this](const KeyLine& a, const KeyLine& b) {
        const std::string_view keyA = keyOf(a);
        const std::string_view keyB = keyOf(b);
        return keyA != keyB ? keyA < keyB : a.start < b.start;
    });
}

bool Fg_ConfigFileParser::readLine() {
    std::string_view line;
    if (!haveContents_ || !nextLine(contents_, lineAt_, line)) {
        line_ = "";
        return false;
    }
    setLine(line);
    return true;
}

std::int32_t Fg_ConfigFileParser::parseKeyFromLine(const char* key, std::string& value) {
    if (haveContents_ && key != nullptr) {
        restart();
        while (readLine()) {
            if (std::strstr(line_, key) == nullptr) continue;
            if (secondPiece(line_, kHeaderDelimiters, value)) return 0;
            break;
        }
    }
    value = "Error";
    return ErrKeyNotFound;
}

std::int32_t Fg_ConfigFileParser::parseKey(const char* section, const char* key, std::string& value) {
    if (haveContents_ && section != nullptr && key != nullptr) {
        restart();
        if (*key != '\0' && std::strchr(key, '=') == nullptr) {
            // The first line after the first one that is the section's
            // header that begins with the key and '='.
            auto known = std::find_if(sectionLines_.begin(), sectionLines_.end(),
                                      [&](const auto& entry) { return entry.first == section; });
            if (known == sectionLines_.end()) {
                std::size_t start = lineAt_;
                while (readLine() && !isSectionLine(line_, section)) start = lineAt_;
                known = sectionLines_.emplace(sectionLines_.end(), section, start);
            }
            // The first line of the key after the section's line.
            const std::string_view wanted(key);
            const std::size_t sectionStart = known->second;
            const auto after = std::upper_bound(
                keyLines_.begin(), keyLines_.end(), wanted, [&](std::string_view k, const KeyLine& line) {
                    const std::string_view lineKey = keyOf(line);
                    return k != lineKey ? k < lineKey : sectionStart < line.start;
                });
            if (sectionStart < contents_.size() && after != keyLines_.end() && keyOf(*after) == wanted) {
                std::size_t at = after->start;
                std::string_view line;
                nextLine(contents_, at, line);
                setLine(line);
                value = valueAfterKey(line_ + wanted.size());
                return 0;
            }
            value = "Error";
            return ErrKeyNotFound;
        }
        const std::size_t keyLength = std::strlen(key);
        bool inSection = false;
        while (readLine()) {
            if (!inSection) {
                inSection = isSectionLine(line_, section);
            } else if (std::strncmp(line_, key, keyLength) == 0 && line_[keyLength] == '=') {
                value = valueAfterKey(line_ + keyLength);
                return 0;
            }
        }
    }
    value = "Error";
    return ErrKeyNotFound;
}

template <typename T>
std::int32_t Fg_ConfigFileParser::parseNumberKey(const char* section, const char* key, T& value) {
    std::string text;
    parseKey(section, key, text);
    if (text.find("Error") != std::string::npos) return kNumberKeyMissing;
    if constexpr (std::is_floating_point_v<T>) {
        return getDoubleValue(text.c_str(), value);
    } else {
        return getIntValue(text.c_str(), value);
    }
}

std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, std::int32_t& value) {
    return parseNumberKey(section, key, value);
}

std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, std::uint64_t& value) {
    return parseNumberKey(section, key, value);
}

std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, std::int64_t& value) {
    return parseNumberKey(section, key, value);
}

std::int32_t Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double& value) {
    return parseNumberKey(section, key, value);
}

std::int32_t Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, std::int32_t& value) {
    return parseIntKey(kHeaderSection, key, value);
}

std::int32_t Fg_ConfigFileParser::parsePortIntKey(std::int32_t port, const char* key, std::int32_t& value) {
    if (key == nullptr) return kNumberKeyMissing;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

std::int32_t Fg_ConfigFileParser::parsePortUInt64Key(std::int32_t port, const char* key, std::uint64_t& value) {
    if (key == nullptr) return kNumberKeyMissing;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

std::int32_t Fg_ConfigFileParser::parsePortInt64Key(std::int32_t port, const char* key, std::int64_t& value) {
    if (key == nullptr) return kNumberKeyMissing;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

std::int32_t Fg_ConfigFileParser::parsePortDoubleKey(std::int32_t port, const char* key, double& value) {
    if (key == nullptr) return kNumberKeyMissing;
    return parseDoubleKey(portSectionName(port).c_str(), key, value);
}

std::int32_t Fg_ConfigFileParser::parsePortKey(std::int32_t port, const char* key, std::string& value) {
    if (key == nullptr) return kNumberKeyMissing;
    return parseKey(portSectionName(port).c_str(), key, value);
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::int32_t& value) {
    // Out-of-range text saturates instead of wrapping.
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    const long long wide = text != nullptr ? std::strtoll(text, nullptr, 10) : 0;
    value = static_cast<std::int32_t>(wide < kMin ? kMin : wide > kMax ? kMax : wide);
    return 0;
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::uint64_t& value) {
    value = text != nullptr ? std::strtoull(text, nullptr, 10) : 0;
    return 0;
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::int64_t& value) {
    value = text != nullptr ? std::strtoll(text, nullptr, 10) : 0;
    return 0;
}

std::int32_t Fg_ConfigFileParser::getDoubleValue(const char* text, double& value) {
    value = text != nullptr ? readDouble(text) : 0.0;
    return 0;
}

}  // namespace velk::framework
