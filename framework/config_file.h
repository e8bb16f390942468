// Camera configuration files (".wqf"): a header section naming the applet,
// then one section per camera port with one "key=value;" line per SDK
// parameter. Fg_ConfigFileParser writes and reads them for the framework's
// configuration save and load and for each applet's own keys.
//
// Files are written with CR LF line ends and read with CR LF, LF or lone CR
// line ends, after a UTF-8 byte-order mark at the start when there is one.
// A save makes its whole text in memory first, then writes it to a temporary
// file beside the file it replaces and renames that over the file only once
// all of it is written (ReplacingFile): the text can be made while the
// instance is held and the disk work done after it is let go. A load
// reads the whole file once (a regular file of at most kMaxFileSize bytes,
// never a FIFO or a device), and reads each line whole up to kLongestLine
// characters: what a save writes reads back whole, and the rest of a longer
// line is passed over rather than read as a line of its own. A section
// begins at a line that is its header and nothing else (blanks and the line
// end aside), so a text that holds another section's name stays a text.
// Each key lookup starts again at the top of the file: a key missing from its
// own port section is found in a later section, which files written by other
// tools rely on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_io.h"

namespace velk::framework {

class Fg_ConfigFileParser {
public:
    // The longest line a load reads whole, its line end not counted: the
    // longest line a save writes is a key (SDK names are well under 100
    // characters), "='", a text of at most 1,023 characters, and "';".
    static constexpr std::size_t kLongestLine = 2048;
    // The largest file a load reads. A save writes 3 to 7 KB; the bound stands
    // far above that, so that no file a save wrote or a user edited is
    // refused, and low enough that the largest file allowed, of whatever
    // lines, loads in milliseconds under the instance lock and in a few
    // times its size of memory.
    static constexpr std::size_t kMaxFileSize = std::size_t{256} << 10;
    static constexpr const char* kHeaderSection = "[Kamerasektion]";
    // Result of the number readers for a missing key or section.
    static constexpr std::int32_t kNumberKeyMissing = -1;

    // Reads `fileName` whole when its name has ".wqf" in it and it is a
    // regular file that can be read, of at most kMaxFileSize bytes.
    // `read` false asked for update: the file is read the same, and writes
    // go only to a file setSaveFile names. Without a name, or with one that
    // is refused, the parser holds no file.
    Fg_ConfigFileParser(const char* fileName, bool read);
    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;
    ~Fg_ConfigFileParser();

    bool isOpen() const { return haveContents_ || out_.isOpen(); }

    // True when the name is given and contains ".wqf" anywhere (letter case
    // counts).
    static bool checkFileType(const char* fileName);
    // True when the file is a regular file that can be opened for reading.
    static bool checkFileExist(const char* path);

    // ---- writing ----------------------------------------------------------
    // Starts a save to `path` (a temporary file beside the file it names,
    // following symbolic links) with an empty text; false when the name
    // lacks ".wqf", names no regular file (a FIFO, a device, a directory) or
    // a file that may not be written, or the temporary file cannot be
    // created.
    bool setSaveFile(const char* path);
    // Writers add their line to the save's text in memory and touch no file:
    // they answer 0, or ErrFileIo when no save was started or a key or text
    // is missing. A failure is also remembered for close().
    std::int32_t writeConfigFileHeader();
    // "key='text';" with the text as it is: it reads back whole, a text
    // holding ";", "=" or "'" too, up to its first CR or LF, which would end
    // its line.
    std::int32_t writeConfigFile(const char* key, const char* text);
    std::int32_t writeConfigFileValue(const char* key, const char* value);
    // Signed decimal; values of 2^31 and above (as unsigned) read back to the
    // same bits through parseIntKey.
    std::int32_t writeConfigFileIntKey(const char* key, std::int32_t value);
    std::int32_t writeConfigFileUInt64Key(const char* key, std::uint64_t value);
    std::int32_t writeConfigFileUInt64Key(const char* key, std::int64_t value);
    // Twelve significant digits, "." as the decimal point.
    std::int32_t wrtiteConfigFileDoubleKey(const char* key, double value);
    // An empty line and the section line of `port`.
    std::int32_t writePortSection(std::int32_t port);
    // Writes the save's text to the file whole, flushes it to the disk,
    // closes it and, when every writer succeeded, puts it in place of the
    // target: 0 when it was open and every writer, the write, the flush,
    // the close and the replace succeeded, else ErrFileIo, and the target is
    // as it was. A parser that only reads lets go of its copy (0). The
    // destructor lets a save that was not closed go without replacing
    // anything.
    std::int32_t close();

    // "[Port A]" for port 0, "[Port B]" for port 1, ...
    static std::string portSectionName(std::int32_t port);

    // ---- reading ----------------------------------------------------------
    // The value of the first line of the whole file that contains `key`: the
    // second piece of the line split at "=" and "'", or where the first piece
    // is followed by "='", the quoted text up to the line's last "'" (as
    // parseKey reads it). 0, or ErrKeyNotFound with the value "Error".
    std::int32_t parseKeyFromLine(const char* key, std::string& value);
    // The value of the first line after the first line that is `section`
    // and nothing else (blanks and the line end aside) that starts with
    // "key=" (the search goes on past later section lines). A value that
    // begins with "'" right after the "=" is a quoted text and runs to the
    // last "'" of its line; any other is read up to the next "=", ";" or
    // "'", leading ones skipped. 0, or ErrKeyNotFound with the value "Error".
    std::int32_t parseKey(const char* section, const char* key, std::string& value);
    // parseKey and a decimal conversion: 0, or kNumberKeyMissing when the key
    // is missing (the value is then left unchanged). Text that is no number
    // reads as 0.
    std::int32_t parseIntKey(const char* section, const char* key, std::int32_t& value);
    std::int32_t parseIntKey(const char* section, const char* key, std::uint64_t& value);
    std::int32_t parseIntKey(const char* section, const char* key, std::int64_t& value);
    std::int32_t parseDoubleKey(const char* section, const char* key, double& value);
    std::int32_t parseIntKeyFromHeader(const char* key, std::int32_t& value);
    // Readers of a port's section: a null key gives kNumberKeyMissing.
    std::int32_t parsePortIntKey(std::int32_t port, const char* key, std::int32_t& value);
    std::int32_t parsePortUInt64Key(std::int32_t port, const char* key, std::uint64_t& value);
    std::int32_t parsePortInt64Key(std::int32_t port, const char* key, std::int64_t& value);
    std::int32_t parsePortDoubleKey(std::int32_t port, const char* key, double& value);
    // 0, kNumberKeyMissing for a null key, or ErrKeyNotFound.
    std::int32_t parsePortKey(std::int32_t port, const char* key, std::string& value);

    // Decimal conversions as the readers use them; they always answer 0.
    // The 32-bit form skips leading blanks, stops at the first non-digit and
    // saturates at the int32 limits; the others read the whole 64-bit range.
    static std::int32_t getIntValue(const char* text, std::int32_t& value);
    static std::int32_t getIntValue(const char* text, std::uint64_t& value);
    static std::int32_t getIntValue(const char* text, std::int64_t& value);
    static std::int32_t getDoubleValue(const char* text, double& value);

private:
    std::int32_t writeLine(const std::string& line);
    std::int32_t refuseWrite();
    // The next line, its line end (LF, CR LF or a lone CR) as "\n", in
    // line_; false at the end of the file.
    bool readLine();
    // Makes `line` (a line of the file with its end) the line in line_.
    void setLine(std::string_view line);
    // Back to the start of the file for the next key.
    void restart() { lineAt_ = 0; }

    // Each line's text before its first '=', as where the line starts and
    // how long the key is, sorted by key and then by place: a key is found
    // without reading every line again, in two words per key line.
    struct KeyLine {
        std::uint32_t start;
        std::uint32_t keyLength;
    };
    static_assert(kMaxFileSize <= UINT32_MAX, "a place in the file fits a KeyLine");
    void indexKeys();
    std::string_view keyOf(const KeyLine& line) const { return {contents_.data() + line.start, line.keyLength}; }

    bool haveContents_ = false;
    std::string contents_;     // the file as read
    std::size_t lineAt_ = 0;   // where the next line begins
    std::vector<KeyLine> keyLines_;
    std::vector<std::pair<std::string, std::size_t>> sectionLines_;  // where each section asked for begins
    std::string lineText_;     // the line readLine gave, NUL-terminated
    template <typename T>
    std::int32_t parseNumberKey(const char* section, const char* key, T& value);

    ReplacingFile out_;
    std::string text_;  // what the writers wrote, for close() to write whole
    bool writeFailed_ = false;
    const char* line_ = "";
};

// Numbers in configuration files use "." as the decimal point whatever the
// host's locale: the process locale is set to "English" where the platform
// knows that name, else numbers follow the "C" locale. The change is
// process-wide and stays after the call.

}  // namespace velk::framework
