// Lookup tables: the gamma curve an applet computes from its processing
// parameters, the LUT files a user loads and saves (version 1.1, one "[gray]"
// section or "[red]", "[green]" and "[blue]"), the KneeLut files of doubles,
// and uniquely named temporary coefficient files.
//
// An applet's LUT handlers use the table-level calls at the end: computeGammaLut
// into each colour table, loadColorLut / loadGrayLut for a custom file and
// saveColorLut / saveGrayLut for the save file. They answer with the codes the
// handlers pass on. The record-level readers and writers below them answer 0
// or -1 like the rest of this family, and -5001 / -6000 where a write failed or
// a file's values do not fit the table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "key_file.h"

namespace velk::framework {

// Fills entry i of the first 2^inBits entries (no more than the table holds)
// with the level of x = (i / (2^inBits - 1) + offset) * gain: 0 for x < 0,
// else pow(x, 1 / gamma) * maxOut + 0.5 truncated, maxOut being 2^outBits - 1
// (at most 2^31 - 1). A level that is not finite or lies above maxOut is
// maxOut, so that gamma 0, a negative gamma, a huge gain or NaN still give a
// table within 0 .. maxOut. invert 1 turns each level into maxOut - level.
void computeGammaLut(std::span<std::int32_t> values, std::uint32_t inBits, std::uint32_t outBits, double gain,
                     double gamma, double offset, std::int32_t invert);

// One table of a LUT file. After a read `values` holds `nrOfElements`
// entries; a writer writes the first `nrOfElements` of `values`.
struct LutData {
    std::vector<std::int32_t> values;
    std::int32_t id = 0;  // 0 red, 1 green, 2 blue in a colour file
    std::uint32_t nrOfElements = 0;
    std::int32_t format = 0;   // kept, not interpreted
    std::uint8_t number = 0;   // kept, not interpreted
};

// What the table a reader fills can take: the reader keeps at most
// maxElements entries and refuses a file with an entry outside 0 .. maxValue.
struct LutLimits {
    std::uint32_t maxElements = 0;
    std::int32_t maxValue = 0;
};

// One curve of a KneeLut file; `number` is the count of values.
struct KneeLutData {
    std::vector<double> values;
    std::uint32_t number = 0;
};

// Reads one section into `table`, all or nothing. The keys id, nrOfElements,
// format and number come from the first line of the whole file that names
// them (id, format and number read as 0 when missing), so in a colour file
// every section gets the first section's keys. The file must hold the
// section, state a count that is a whole decimal integer above 0
// (KeyFile::parseWholeIntKey), and have that many entry lines within the
// section (up to the next line that begins with "["), each a whole decimal
// integer (KeyFile::readTableEntries); entries are found as
// KeyFile::parseIntArray finds them, and the first min(count, maxElements)
// are kept. A file with a NUL byte is refused.
// 0; -1 when the file cannot be opened or read or is refused; -6000 when a
// kept entry lies outside the limits. On failure `values` is empty and
// nrOfElements 0. The file stays open in `file` until the next read or
// file.close().
std::int32_t readLutSection(KeyFile& file, const std::string& path, LutData& table, std::string_view section,
                            const LutLimits& limits);
// "[red]", "[green]" and "[blue]" in turn from one read of the file; the
// first failure is the result, and then no table keeps values.
std::int32_t readColorLutFile(KeyFile& file, const std::string& path, LutData& red, LutData& green, LutData& blue,
                              const LutLimits& limits);

// Reads `number` values (the caller's count, not the file's) of one section;
// values without a line are 0. 0, or -1 when the file cannot be opened or read.
std::int32_t readKneeLutSection(KeyFile& file, const std::string& path, KneeLutData& curve, std::string_view section);
std::int32_t readColorKneeLutFile(KeyFile& file, const std::string& path, KneeLutData& red, KneeLutData& green,
                                  KneeLutData& blue);

// The writers close the file when done. They write a temporary file beside
// the target and put it in place of the target only once every write, the
// flush and the close succeeded (KeyFile::openForWriting), so that a failed
// write leaves the previous file. 0; -1 when the file cannot be created (or
// the path names no regular file) or a record holds fewer values than it
// counts; -5001 when a write, flush, the close or the replace failed.
std::int32_t writeGrayLutFile(KeyFile& file, const std::string& path, const LutData& table);
std::int32_t writeColorLutFile(KeyFile& file, const std::string& path, const LutData& red, const LutData& green,
                               const LutData& blue);
// `text`, "nrOfElements=<count>;" and one "i,value;" line per value.
std::int32_t writeLutValuesFile(KeyFile& file, const std::string& path, std::string_view text,
                                std::span<const std::int32_t> values);
std::int32_t writeKneeLutFile(KeyFile& file, const std::string& path, const KneeLutData& curve, std::string_view text);
std::int32_t writeColorKneeLutFile(KeyFile& file, const std::string& path, const KneeLutData& red,
                                   const KneeLutData& green, const KneeLutData& blue);

// Replaces the "XXXXXX" before the last suffixLength characters of the
// template and creates that file, new, for its owner only: the open descriptor,
// or -1 (the template emptied when no name was free).
int createUniqueFile(std::string& pathTemplate, int suffixLength);
// The path of a new empty "coef-XXXXXX.tiff" in the temporary directory, or
// an empty text.
std::string makeTempCoefficientFile();
// Deletes the file; false when it could not be deleted.
bool removeTempCoefficientFile(const std::string& path);

// What the LUT handlers call. The loads fill the first min(nrOfElements, size)
// entries of each table, and only once the whole file has been read and every
// entry found within 0 .. maxValue; the tables are untouched on failure.
// -2076 when the file cannot be opened (or is a FIFO, a device or a
// directory), -5001 when it cannot be read, is larger than
// KeyFile::kMaxFileSize or is refused by the reader, -6000 when an entry is
// out of range.
std::int32_t loadColorLut(const std::string& path, std::span<std::int32_t> red, std::span<std::int32_t> green,
                          std::span<std::int32_t> blue, std::int32_t maxValue);
std::int32_t loadGrayLut(const std::string& path, std::span<std::int32_t> table, std::int32_t maxValue);
// Writes the tables with ids 0, 1, 2 (colour) or `id` (gray), format 0 and
// number 0. 0, or -5001 when the file cannot be written.
std::int32_t saveColorLut(const std::string& path, std::span<const std::int32_t> red,
                          std::span<const std::int32_t> green, std::span<const std::int32_t> blue);
std::int32_t saveGrayLut(const std::string& path, std::span<const std::int32_t> table, std::int32_t id);

}  // namespace velk::framework
