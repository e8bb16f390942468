#include "key_file.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "section_line.h"

namespace velk::framework {

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kNotFound = "Error";

// The piece `index` of `text` split at any of `delimiters`; runs of delimiters
// count as one and leading ones are skipped.
std::optional<std::string_view> pieceOf(std::string_view text, std::string_view delimiters, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t n = 0;; ++n) {
        start = text.find_first_not_of(delimiters, start);
        if (start == std::string_view::npos) return std::nullopt;
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (n == index) return text.substr(start, end - start);
        start = end;
    }
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// `line` from its piece `index` on (split as pieceOf splits it), or empty.
std::string_view fromPieceOn(std::string_view line, std::string_view delimiters, std::size_t index) {
    const std::optional<std::string_view> piece = pieceOf(line, delimiters, index);
    return piece ? line.substr(static_cast<std::size_t>(piece->data() - line.data())) : std::string_view{};
}

// The field after an entry line's index: the text after the first of the
// delimiters that follows the index, so that an empty field ("3,,5;") reads
// as no number.
std::string_view fieldAfterIndex(std::string_view line, std::string_view delimiters) {
    const std::optional<std::string_view> index = pieceOf(line, delimiters, 0);
    if (!index) return {};
    const auto end = static_cast<std::size_t>(index->data() - line.data()) + index->size();
    return end < line.size() ? line.substr(end + 1) : std::string_view{};
}

// Whether `text`, the rest of a line with its line end if it has one, is one
// whole decimal integer: blanks, one sign, digits and blanks, then the ';' a
// save writes (blanks after it) or the line's end (LF, CR LF or a lone CR).
// Hexadecimal, a fraction, an exponent or a second number is not; nor is a
// number that the end of the file cuts before its ';' or line end, which may
// have lost digits.
bool isWholeInteger(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\v\f";
    std::size_t at = text.find_first_not_of(kSpaces);
    if (at != std::string_view::npos && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == digits || at >= text.size()) return false;
    at = text.find_first_not_of(kSpaces, at);
    if (at != std::string_view::npos && text[at] == ';') {
        at = text.find_first_not_of(kSpaces, at + 1);
        if (at == std::string_view::npos) return true;
    }
    if (at == std::string_view::npos) return false;
    const std::string_view end = text.substr(at);
    return end == "\n" || end == "\r\n" || end == "\r";
}

// name, separator, value, ";\n".
std::string keyLine(std::string_view name, std::string_view value, std::string_view separator) {
    std::string line;
    line.reserve(name.size() + separator.size() + value.size() + 2);
    line.append(name).append(separator).append(value).append(";\n");
    return line;
}

std::string formatDouble(double value, std::chars_format format, int precision) {
    char buffer[400];  // a fixed-point double with 12 decimals needs at most 322
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

}  // namespace

bool KeyFile::close() {
    reading_ = false;
    contents_ = {};
    at_ = 0;
    if (!writing_.isOpen()) return true;
    const bool written = !writeFailed_;
    writeFailed_ = false;
    return writing_.finish(written);
}

bool KeyFile::exists(const std::string& path) { return os::isReadableRegularFile(path); }

bool KeyFile::openForWriting(const std::string& path) {
    close();
    return checkFileType() && writing_.open(path);
}

bool KeyFile::openForReading(const std::string& path, bool /*read*/) {
    if (!checkFileType()) return false;
    close();
    openResult_ = readTextFile(path, kMaxFileSize, contents_);
    if (openResult_ != os::FileRead::ok) return false;
    reading_ = true;
    return true;
}

bool KeyFile::writeText(std::string_view text) {
    std::FILE* const file = writing_.stream();
    if (file == nullptr) return false;
    std::string translated;
    translated.reserve(text.size() + 16);
    for (const char c : text) {
        if (c == '\n') translated += '\r';
        translated += c;
    }
    const bool written = std::fwrite(translated.data(), 1, translated.size(), file) == translated.size();
    // A write that failed leaves the target as it was when the file closes.
    if (std::fflush(file) == 0 && written) return true;
    writeFailed_ = true;
    return false;
}

bool KeyFile::writeKeyLine(std::string_view name, std::string_view value, std::string_view separator) {
    return writeText(keyLine(name, value, separator));
}

bool KeyFile::writeIntKey(std::string_view name, std::int32_t value, std::string_view separator) {
    return writeKeyLine(name, std::to_string(value), separator);
}

bool KeyFile::writeDoubleKey(std::string_view name, double value, std::string_view separator) {
    return writeKeyLine(name, formatDouble(value, std::chars_format::general, 12), separator);
}

bool KeyFile::writeIndexedInt(std::int32_t index, std::int32_t value, std::string_view separator) {
    return writeKeyLine(std::to_string(index), std::to_string(value), separator);
}

bool KeyFile::writeIndexedDouble(std::int32_t index, double value, std::string_view separator) {
    return writeKeyLine(std::to_string(index), formatDouble(value, std::chars_format::fixed, 12), separator);
}

bool KeyFile::readLine(std::string_view& line) {
    if (!reading_ || !nextLine(contents_, at_, line)) return false;
    line = line.substr(0, kLongestLine);
    return true;
}

bool KeyFile::findKeyLine(std::string_view key, std::string_view& line) {
    rewind();
    while (readLine(line)) {
        if (line.find(key) != std::string::npos) return true;
    }
    return false;
}

void KeyFile::parseKeyFromLine(std::string_view key, std::string& value, std::string_view delimiters) {
    std::string_view line;
    value = findKeyLine(key, line) ? pieceOf(line, delimiters, 1).value_or(std::string_view{}) : kNotFound;
}

bool KeyFile::parseWholeIntKey(std::string_view key, std::int32_t& value, std::string_view delimiters) {
    value = 0;
    std::string_view line;
    if (!findKeyLine(key, line)) return false;
    const std::string_view text = fromPieceOn(line, delimiters, 1);
    if (!isWholeInteger(text)) return false;
    getIntValue(text, value);
    return true;
}

std::int32_t KeyFile::parseIntKey(std::string_view key, std::int32_t& value, std::string_view delimiters) {
    std::string text;
    parseKeyFromLine(key, text, delimiters);
    getIntValue(text, value);
    return text == kNotFound ? -1 : 0;
}

std::int32_t KeyFile::parseDoubleKey(std::string_view key, double& value, std::string_view delimiters) {
    std::string text;
    parseKeyFromLine(key, text, delimiters);
    getDoubleValue(text, value);
    return text == kNotFound ? -1 : 0;
}

std::int32_t KeyFile::getIntValue(std::string_view text, std::int32_t& value) {
    text = withoutLeadingBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Saturates at 2^31, the magnitude of the smallest int32.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : std::min(magnitude, kLimit - 1));
    return value;
}

double KeyFile::getDoubleValue(std::string_view text, double& value) {
    text = withoutLeadingBlanks(text);
    value = 0.0;
    // from_chars takes a minus sign but not a plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return value;
    }
    double parsed = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), parsed).ec == std::errc()) value = parsed;
    return value;
}

template <typename Store>
std::size_t KeyFile::scanEntries(std::size_t count, std::string_view delimiter, std::string_view section,
                                 bool sectionOnly, Store store) {
    rewind();
    bool inside = false;
    std::size_t i = 0;
    std::string_view line;
    // The count is tested after each read, so a full table still reads a line.
    while (readLine(line) && i < count) {
        if (!inside) {
            if (!isSectionLine(line, section)) continue;
            inside = true;
        } else if (sectionOnly && withoutLeadingBlanks(line).starts_with('[')) {
            break;
        }
        std::string tag = std::to_string(i);
        tag.append(delimiter);
        if (line.find(tag) == std::string_view::npos) continue;
        if (!store(i, line)) break;
        ++i;
    }
    return i;
}

std::size_t KeyFile::parseIntArray(std::span<std::int32_t> values, std::string_view delimiter,
                                   std::string_view section) {
    return scanEntries(values.size(), delimiter, section, false, [&](std::size_t i, std::string_view line) {
        getIntValue(fromPieceOn(line, delimiter, 1), values[i]);
        return true;
    });
}

std::size_t KeyFile::parseDoubleArray(std::span<double> values, std::string_view delimiter,
                                      std::string_view section) {
    return scanEntries(values.size(), delimiter, section, false, [&](std::size_t i, std::string_view line) {
        getDoubleValue(fromPieceOn(line, delimiter, 1), values[i]);
        return true;
    });
}

bool KeyFile::readTableEntries(std::span<std::int32_t> values, std::size_t count, std::string_view delimiter,
                               std::string_view section) {
    bool numbers = true;
    const std::size_t found =
        scanEntries(count, delimiter, section, true, [&](std::size_t i, std::string_view line) {
            const std::string_view field = fieldAfterIndex(line, delimiter);
            numbers = isWholeInteger(field);
            if (numbers && i < values.size()) getIntValue(field, values[i]);
            return numbers;
        });
    return numbers && found == count;
}

}  // namespace velk::framework
