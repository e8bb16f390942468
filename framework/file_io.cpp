#include "file_io.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace velk::framework {

os::FileRead readTextFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    const os::FileRead result = os::readRegularFile(path, maxBytes, contents);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (result == os::FileRead::ok && contents.starts_with(kByteOrderMark)) contents.erase(0, kByteOrderMark.size());
    return result;
}

bool nextLine(std::string_view text, std::size_t& at, std::string_view& line) {
    if (at >= text.size()) return false;
    // One pass up to the first CR or LF, so that a file of whichever line
    // ends is read in time linear in its size; a CR right before an LF is
    // part of that line end.
    const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                                  [](char c) { return c == '\n' || c == '\r'; });
    std::size_t next = static_cast<std::size_t>(end - text.begin());
    if (end != text.end()) next += *end == '\r' && end + 1 != text.end() && end[1] == '\n' ? 2 : 1;
    line = text.substr(at, next - at);
    at = next;
    return true;
}

namespace {

// Tries the temporary file's names until `make` takes one (answering as
// createUniquelyNamed's `create` does).
template <typename Make>
bool withTemporaryName(Make make) {
    constexpr int kSuffixLength = 4;  // ".tmp"
    std::string name(ReplacingFile::kTemporaryName);
    return createUniquelyNamed(name, kSuffixLength, make) >= 0;
}

}  // namespace

bool ReplacingFile::open(const std::string& path) {
    finish(false);
    if (!file_.begin(path, unnamed_)) return false;
    if (file_.stream() == nullptr &&
        !withTemporaryName([this](const std::string& name) { return file_.create(name); })) {
        file_.discard();
        return false;
    }
    return true;
}

bool ReplacingFile::finish(bool keep) {
    if (file_.stream() == nullptr) return false;
    bool ok = keep && file_.complete();
    if (ok && !file_.isNamed()) ok = withTemporaryName([this](const std::string& name) { return file_.nameAs(name); });
    ok = ok && file_.replace();
    file_.discard();
    return ok;
}

bool writeWholeText(ReplacingFile& file, std::string_view text) {
    std::FILE* const stream = file.stream();
    return stream != nullptr && std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

namespace detail {

namespace {
// Process-wide so that names keep moving on between calls.
std::atomic<std::uint64_t> uniqueNameCounter{0};
constexpr std::string_view kPlaceholder = "XXXXXX";
}  // namespace

std::size_t uniquePlaceholderAt(const std::string& pathTemplate, int suffixLength) {
    if (suffixLength < 0 || pathTemplate.size() < static_cast<std::size_t>(suffixLength) + kPlaceholder.size()) {
        return std::string::npos;
    }
    const std::size_t start = pathTemplate.size() - static_cast<std::size_t>(suffixLength) - kPlaceholder.size();
    return pathTemplate.compare(start, kPlaceholder.size(), kPlaceholder) == 0 ? start : std::string::npos;
}

void nextUniqueName(std::string& pathTemplate, std::size_t at, bool retry) {
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::uint64_t kRetryStep = 7777;
    // The first attempt moves on by the tick count, each retry by a step.
    const std::uint64_t step = retry ? kRetryStep : os::tickCountMilliseconds();
    // Six base-62 digits, the lowest first.
    std::uint64_t digits = uniqueNameCounter.fetch_add(step) + step;
    for (std::size_t k = 0; k < kPlaceholder.size(); ++k) {
        pathTemplate[at + k] = kAlphabet[digits % kAlphabet.size()];
        digits /= kAlphabet.size();
    }
}

}  // namespace detail

}  // namespace velk::framework
