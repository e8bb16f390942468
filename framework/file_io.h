// What the configuration and LUT files share on their way to and from the
// disk: a save that replaces its file only once the whole file is written,
// and the lines of a file a load read whole.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace velk::framework {

// Reads a configuration or LUT file whole, as os::readRegularFile does, for
// the readers: a UTF-8 byte-order mark at its start, which some editors
// write, is left out, so that the first line reads as it looks.
os::FileRead readTextFile(const std::string& path, std::size_t maxBytes, std::string& contents);

// The next line of `text` from `at` on, its line end included, and `at`
// moved past it; false at the end. A line ends at LF, CR LF or a lone CR,
// as the editors that touch the files write them. The readers take a line
// whole up to their longest line and pass over the rest of a longer one,
// which so never becomes a line of its own.
bool nextLine(std::string_view text, std::size_t& at, std::string_view& line);

// A save's file: written beside the file it replaces, private to the saver,
// and renamed over it only once every write and the flush to the disk
// succeeded; otherwise it is removed and the file it was to replace is
// as it was. The new file keeps the old one's permissions and, where the
// saver may set them, its owner and group (on Windows its access list and
// attributes too). Of two saves to one name the last
// rename wins, and a reader sees either file whole. Where the system can, the
// file has no name until it is complete; otherwise, and for the instant
// before the rename, it is named kTemporaryName's pattern.
class ReplacingFile {
public:
    // `unnamedWherePossible` false names the file from the start, as on a
    // file system without unnamed files.
    explicit ReplacingFile(bool unnamedWherePossible = true) : unnamed_(unnamedWherePossible) {}
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile() { finish(false); }

    // The temporary file's name in its target's directory: short, so that
    // it fits wherever the target's own name does.
    static constexpr std::string_view kTemporaryName = "~fgsave-XXXXXX.tmp";

    // Creates the temporary file for a save to `path`, beside the file that
    // `path` names when it is a symbolic link. False when `path` names
    // something other than a regular file (a FIFO, a device, a directory),
    // a file that may not be written, or reaches it through a link the
    // system's own open would not follow (another user's link in a shared
    // sticky directory), or the temporary file cannot be made.
    bool open(const std::string& path);
    bool isOpen() const { return file_.stream() != nullptr; }
    std::FILE* stream() const { return file_.stream(); }

    // Completes the temporary file and renames it over the target when
    // `keep` is set and it reached the disk, else removes it. True when the
    // target now holds what was written; false too when nothing was open.
    bool finish(bool keep);

private:
    bool unnamed_;
    os::ReplacementFile file_;
};

// Writes `text` whole into the open file and flushes it out of the C
// library's buffer (finish takes it to the disk): false when nothing is open
// or the write or the flush failed.
bool writeWholeText(ReplacingFile& file, std::string_view text);

// Replaces the "XXXXXX" before the last suffixLength characters of the
// template by a name no file has yet and lets `create` make that file (it
// answers a descriptor; -1 to try another name; below -1 when no name will
// do, which ends the attempts): the descriptor, or -1 with the template
// emptied when no file was made.
template <typename Create>
int createUniquelyNamed(std::string& pathTemplate, int suffixLength, Create create);

namespace detail {
// The placeholder's start in the template, or npos when it has none.
std::size_t uniquePlaceholderAt(const std::string& pathTemplate, int suffixLength);
// Writes the next candidate name into the placeholder; `retry` after a
// failed attempt.
void nextUniqueName(std::string& pathTemplate, std::size_t at, bool retry);
inline constexpr int kUniqueNameAttempts = 0x7fff;
}  // namespace detail

template <typename Create>
int createUniquelyNamed(std::string& pathTemplate, int suffixLength, Create create) {
    const std::size_t at = detail::uniquePlaceholderAt(pathTemplate, suffixLength);
    if (at == std::string::npos) return -1;
    for (int attempt = 0; attempt < detail::kUniqueNameAttempts; ++attempt) {
        detail::nextUniqueName(pathTemplate, at, attempt > 0);
        const int descriptor = create(pathTemplate);
        if (descriptor >= 0) return descriptor;
        if (descriptor < -1) break;
    }
    pathTemplate.clear();
    return -1;
}

}  // namespace velk::framework
