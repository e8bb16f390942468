// KeyFile: the holder of one open text file of "key=value;" and "index,value;"
// lines, as the LUT files use them. Lookups rewind and scan the file from its
// start, line by line; lines are read in pieces of at most 255 characters.
// Everything written goes out with CR LF line ends, whatever the platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace velk::framework {

class KeyFile {
public:
    KeyFile() = default;
    KeyFile(const KeyFile&) = delete;
    KeyFile& operator=(const KeyFile&) = delete;
    ~KeyFile() { close(); }

    // Flushes and closes the file held, if any. False when that failed.
    bool close();
    bool isOpen() const { return file_ != nullptr; }

    // Every file name is accepted.
    static bool checkFileType() { return true; }
    // The file can be opened for reading (it is closed again at once).
    static bool exists(const std::string& path);
    // Creates or truncates the file; a file held before is closed first.
    bool openForWriting(const std::string& path);
    // Opens an existing file for reading, or with read false for update.
    bool openForReading(const std::string& path, bool read);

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

    // Decimal conversion as atoi and atof read: leading blanks and a sign
    // allowed, the text after the number ignored, no number reads as 0.
    // Integers beyond 32 bits saturate; a double out of range reads as 0.
    static std::int32_t getIntValue(std::string_view text, std::int32_t& value);
    static double getDoubleValue(std::string_view text, double& value);

    // Fills values[i] for i from 0 from the lines at and after the first one
    // that contains `section`: each from the next line that contains i in
    // decimal followed by the delimiter anywhere, the value being the second
    // piece of that line split at the delimiter. The scan does not stop at the
    // next section; entries without a line keep their values.
    void parseIntArray(std::span<std::int32_t> values, std::string_view delimiter, std::string_view section);
    void parseDoubleArray(std::span<double> values, std::string_view delimiter, std::string_view section);

    // True when reading the file failed (rather than ending) since it was opened.
    bool hasReadError() const { return readError_; }

private:
    bool open(const std::string& path, const char* mode);
    void rewind();
    bool readLine(std::string& line);
    template <typename Store>
    void scanEntries(std::size_t count, std::string_view delimiter, std::string_view section, Store store);

    std::FILE* file_ = nullptr;
    bool readError_ = false;
};

}  // namespace velk::framework
