// KeyFile: the holder of one open text file of "key=value;" and "index,value;"
// lines, as the LUT files use them. A file opened for reading is read whole
// (a regular file of at most kMaxFileSize bytes, never a FIFO or a device)
// and lookups scan that copy from its start, line by line; a line ends at
// LF, CR LF or a lone CR and is read whole up to kLongestLine characters, the
// rest of a longer one passed over. A UTF-8 byte-order mark at the file's
// start is skipped. A section begins at a line that is its header and
// nothing else (blanks and the line end aside). Everything written goes out
// with CR LF line ends, whatever the platform, to a file that replaces its
// target only when it is closed with every write successful.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "file_io.h"

namespace velk::framework {

class KeyFile {
public:
    // The longest line a read takes whole: far above any line the writers
    // write (a LUT file's longest is its header).
    static constexpr std::size_t kLongestLine = 2048;
    // The largest file a read takes. A save writes at most about 150 KB (three
    // tables of 4,096 entries); the bound stands far above that, so that no
    // file a save wrote or a user edited is refused, and low enough that the
    // largest file allowed, of whatever lines, loads well within a second
    // (every lookup scans the file from its start) in little more than its
    // size of memory.
    static constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

    KeyFile() = default;
    KeyFile(const KeyFile&) = delete;
    KeyFile& operator=(const KeyFile&) = delete;
    ~KeyFile() { close(); }

    // Lets go of the file held, if any. A file open for writing is flushed,
    // closed and put in place of its target when every write succeeded;
    // else it is removed and the target stays as it was. False when a write,
    // the flush, the close or the replace failed.
    bool close();
    bool isOpen() const { return writing_.isOpen() || reading_; }

    // Every file name is accepted.
    static bool checkFileType() { return true; }
    // The file is a regular file that can be opened for reading (it is
    // closed again at once).
    static bool exists(const std::string& path);
    // Starts a save to the file (see ReplacingFile); a file held before is
    // closed first. False when the path names no regular file or what it
    // names cannot be replaced.
    bool openForWriting(const std::string& path);
    // Reads an existing file whole. `read` false asked for update; both read
    // the same, and nothing writes through a file opened so.
    bool openForReading(const std::string& path, bool read);
    // Why the last openForReading failed (FileRead::ok after a success).
    os::FileRead openResult() const { return openResult_; }

    // The writers report false when no file is open or a write or the flush
    // that follows it failed. Each "\n" of a text is written as CR LF.
    bool writeText(std::string_view text);
    // name, separator, value, ";\n".
    bool writeKeyLine(std::string_view name, std::string_view value, std::string_view separator);
    bool writeIntKey(std::string_view name, std::int32_t value, std::string_view separator);
    // The value with 12 significant digits.
    bool writeDoubleKey(std::string_view name, double value, std::string_view separator);
    bool writeIndexedInt(std::int32_t index, std::int32_t value, std::string_view separator);
    // The value in fixed point with 12 decimals.
    bool writeIndexedDouble(std::int32_t index, double value, std::string_view separator);

    // The value text of the first line that contains `key` anywhere: the second
    // piece of that line split at any of the delimiter characters (empty when
    // the line has no second piece), or "Error" when no line contains the key.
    void parseKeyFromLine(std::string_view key, std::string& value, std::string_view delimiters);
    // 0, or -1 with value 0 when no line contains the key.
    std::int32_t parseIntKey(std::string_view key, std::int32_t& value, std::string_view delimiters);
    std::int32_t parseDoubleKey(std::string_view key, double& value, std::string_view delimiters);
    // The value of the first line that contains `key` when it is a whole
    // decimal integer as a table entry is (the line from its second piece
    // on: blanks and one sign, then the ';' or the line's end): true; false,
    // and value 0, when no line contains the key or its value is anything
    // else (a fraction, an exponent, hexadecimal, a quoted number...).
    bool parseWholeIntKey(std::string_view key, std::int32_t& value, std::string_view delimiters);

    // Decimal conversion as atoi and atof read: leading blanks and a sign
    // allowed, the text after the number ignored, no number reads as 0.
    // Integers beyond 32 bits saturate; a double out of range reads as 0.
    static std::int32_t getIntValue(std::string_view text, std::int32_t& value);
    static double getDoubleValue(std::string_view text, double& value);

    // Fills values[i] for i from 0 from the lines at and after the first one
    // that is `section` (blanks and the line end aside): each from the next
    // line that contains i in decimal followed by the delimiter anywhere, the
    // value being the second piece of that line split at the delimiter. The
    // scan does not stop at the next section; entries without a line keep
    // their values. The number of entries filled.
    std::size_t parseIntArray(std::span<std::int32_t> values, std::string_view delimiter, std::string_view section);
    std::size_t parseDoubleArray(std::span<double> values, std::string_view delimiter, std::string_view section);

    // The entries of a table as a LUT load takes them: as parseIntArray, but
    // within the section only (up to the next line that begins with "["),
    // for `count` entries of which the first values.size() are stored, and
    // each entry a whole decimal integer right after the delimiter that
    // follows its index: blanks and one sign allowed, then the ';' a save
    // writes or the line's end (hexadecimal, fractions, exponents, a second
    // number, an empty field as in "3,,5;" and a number the end of the file
    // cuts are not). False when the section is missing, has fewer entry
    // lines than `count`, or an entry is no whole integer.
    bool readTableEntries(std::span<std::int32_t> values, std::size_t count, std::string_view delimiter,
                          std::string_view section);
    // Whether the file holds a NUL byte, which no text file does.
    bool holdsNul() const { return contents_.find('\0') != std::string::npos; }

    // True when reading the file failed (rather than ending) since it was
    // opened: always false, as the file is read whole when it is opened.
    bool hasReadError() const { return false; }

private:
    void rewind() { at_ = 0; }
    bool readLine(std::string_view& line);
    // The first line that contains `key` anywhere; false when none does.
    bool findKeyLine(std::string_view key, std::string_view& line);
    template <typename Store>
    std::size_t scanEntries(std::size_t count, std::string_view delimiter, std::string_view section,
                            bool sectionOnly, Store store);

    ReplacingFile writing_;
    bool writeFailed_ = false;
    bool reading_ = false;
    std::string contents_;
    std::size_t at_ = 0;
    os::FileRead openResult_ = os::FileRead::ok;
};

}  // namespace velk::framework
