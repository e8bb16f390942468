#include "lut.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

#include "file_io.h"
#include "platform/platform.h"
#include "velk/fg_types.h"

namespace velk::framework {

namespace {

constexpr std::array<std::string_view, 3> kColourSections = {"[red]", "[green]", "[blue]"};
constexpr std::string_view kLutHeader = "# Lut data file v1.1";
constexpr std::string_view kKeyDelimiters = "='";
constexpr std::string_view kEntrySeparator = ",";
constexpr std::string_view kKeySeparator = "=";

// Reads the three colour sections in turn and stops at the first failure.
template <typename Data, typename ReadSection>
std::int32_t readColorSections(Data& red, Data& green, Data& blue, ReadSection readSection) {
    const std::array<Data*, 3> tables = {&red, &green, &blue};
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const std::int32_t result = readSection(*tables[k], kColourSections[k]);
        if (result != 0) return result;
    }
    return 0;
}

// The header, then each colour's section line and body, a blank pair of lines
// between two colours.
template <typename Data, typename WriteBody>
bool writeColorSections(KeyFile& file, std::string_view header, const Data& red, const Data& green, const Data& blue,
                        WriteBody writeBody) {
    const std::array<const Data*, 3> tables = {&red, &green, &blue};
    bool written = file.writeText(header) && file.writeText("\n\n");
    for (std::size_t k = 0; k < tables.size() && written; ++k) {
        if (k > 0) written = file.writeText("\n\n");
        written = written && file.writeText(kColourSections[k]) && file.writeText("\n\n") && writeBody(*tables[k]);
    }
    return written;
}

// Closes what a writer wrote: 0, or -5001 when a write or the close failed.
std::int32_t finishWrite(KeyFile& file, bool written) {
    const bool closed = file.close();
    return written && closed ? 0 : ErrFileIo;
}

bool holdsItsValues(const LutData& table) { return table.values.size() >= table.nrOfElements; }
bool holdsItsValues(const KneeLutData& curve) { return curve.values.size() >= curve.number; }

// The four key lines and the entry lines of one table.
bool writeLutBody(KeyFile& file, const LutData& table) {
    bool written = file.writeIntKey("id", table.id, kKeySeparator) &&
                   file.writeIntKey("nrOfElements", static_cast<std::int32_t>(table.nrOfElements), kKeySeparator) &&
                   file.writeIntKey("format", table.format, kKeySeparator) &&
                   file.writeIntKey("number", table.number, kKeySeparator);
    for (std::uint32_t i = 0; i < table.nrOfElements && written; ++i) {
        written = file.writeIndexedInt(static_cast<std::int32_t>(i), table.values[i], kEntrySeparator);
    }
    return written;
}

bool writeKneeLutValues(KeyFile& file, const KneeLutData& curve) {
    bool written = true;
    for (std::uint32_t i = 0; i < curve.number && written; ++i) {
        written = file.writeIndexedDouble(static_cast<std::int32_t>(i), curve.values[i], kEntrySeparator);
    }
    return written;
}

void dropValues(LutData& table) {
    table.values = {};
    table.nrOfElements = 0;
}

// The reader's result as a LUT handler reports it.
std::int32_t handlerCode(std::int32_t readResult) {
    if (readResult == 0 || readResult == ErrOutOfRange) return readResult;
    return ErrFileIo;
}

void copyInto(const LutData& table, std::span<std::int32_t> target) {
    const std::size_t count = std::min<std::size_t>(table.values.size(), target.size());
    std::copy_n(table.values.begin(), count, target.begin());
}

LutData lutDataOf(std::span<const std::int32_t> values, std::int32_t id) {
    LutData table;
    table.values.assign(values.begin(), values.end());
    table.id = id;
    table.nrOfElements = static_cast<std::uint32_t>(values.size());
    return table;
}

std::uint32_t tableSize(std::span<const std::int32_t> table) {
    return static_cast<std::uint32_t>(std::min<std::size_t>(table.size(), std::numeric_limits<std::uint32_t>::max()));
}

// The curves computed last, the most recent first: every open computes the
// same default curves again, a power per entry.
struct GammaCurve {
    std::size_t count;
    std::uint32_t inBits;
    std::uint32_t outBits;
    std::array<std::uint64_t, 3> gainGammaOffset;  // bit patterns, so that NaN finds itself
    std::int32_t invert;
    std::vector<std::int32_t> values;
};
constexpr std::size_t kGammaCurvesKept = 4;
std::mutex gGammaCurvesMutex;
std::vector<GammaCurve> gGammaCurves;

// The curve of computeGammaLut over every entry of `values`.
void computeGammaCurve(std::span<std::int32_t> values, std::uint32_t inBits, std::uint32_t outBits, double gain,
                       double gamma, double offset, std::int32_t invert) {
    const std::int32_t maxOut =
        outBits >= 31 ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>((1u << outBits) - 1u);
    const std::size_t count = values.size();
    const double last = std::ldexp(1.0, static_cast<int>(std::min(inBits, 2048u))) - 1.0;
    const double exponent = 1.0 / gamma;
    const double scale = static_cast<double>(maxOut);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = (static_cast<double>(i) / last + offset) * gain;
        std::int32_t level = 0;
        if (!(x < 0.0)) {
            // Saturate before converting: the conversion of a level that is not
            // finite or does not fit is undefined. An undefined level (NaN) is 0.
            const double scaled = std::pow(x, exponent) * scale + 0.5;
            if (std::isnan(scaled)) {
                level = 0;
            } else if (!(scaled < scale)) {
                level = maxOut;
            } else if (scaled > 0.0) {
                level = static_cast<std::int32_t>(scaled);
            }
        }
        // Every level lies within 0 .. maxOut, inverted or not.
        values[i] = invert == 1 ? maxOut - level : level;
    }
}

}  // namespace

void computeGammaLut(std::span<std::int32_t> values, std::uint32_t inBits, std::uint32_t outBits, double gain,
                     double gamma, double offset, std::int32_t invert) {
    const std::size_t count = inBits >= 63 ? values.size()
                                            : static_cast<std::size_t>(std::min<std::uint64_t>(
                                                  values.size(), std::uint64_t{1} << inBits));
    const std::array<std::uint64_t, 3> key{std::bit_cast<std::uint64_t>(gain), std::bit_cast<std::uint64_t>(gamma),
                                           std::bit_cast<std::uint64_t>(offset)};
    const auto same = [&](const GammaCurve& curve) {
        return curve.count == count && curve.inBits == inBits && curve.outBits == outBits &&
               curve.gainGammaOffset == key && curve.invert == invert;
    };
    {
        std::lock_guard lock(gGammaCurvesMutex);
        const auto found = std::find_if(gGammaCurves.begin(), gGammaCurves.end(), same);
        if (found != gGammaCurves.end()) {
            std::copy(found->values.begin(), found->values.end(), values.begin());
            return;
        }
    }
    computeGammaCurve(values.first(count), inBits, outBits, gain, gamma, offset, invert);
    try {
        GammaCurve curve{count, inBits, outBits, key, invert, {values.begin(), values.begin() + count}};
        std::lock_guard lock(gGammaCurvesMutex);
        if (gGammaCurves.size() == kGammaCurvesKept) gGammaCurves.pop_back();
        gGammaCurves.insert(gGammaCurves.begin(), std::move(curve));
    } catch (const std::bad_alloc&) {
        // Without room to keep it the curve is computed again next time.
    }
}

namespace {

// Reads one table of the file `file` holds, all or nothing: the file must
// hold the section, state a count that is a whole decimal integer above 0
// (the first line of the whole file that names the key gives it, for every
// section), and have that many entry lines within the section, each a whole
// integer; of them the first min(count, maxElements) are kept. A file with a
// NUL byte is no text file.
std::int32_t readHeldLutSection(KeyFile& file, LutData& table, std::string_view section, const LutLimits& limits) {
    dropValues(table);
    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t format = 0;
    std::int32_t number = 0;
    file.parseIntKey("id", id, kKeyDelimiters);
    // The count is a whole decimal integer like every entry: one read by its
    // leading digits ("4.096e+03" as 4) would load part of the table.
    const bool counted = file.parseWholeIntKey("nrOfElements", count, kKeyDelimiters);
    file.parseIntKey("format", format, kKeyDelimiters);
    file.parseIntKey("number", number, kKeyDelimiters);
    if (file.holdsNul() || !counted || count <= 0) return -1;
    table.id = id;
    table.format = format;
    table.number = static_cast<std::uint8_t>(number);
    // The count is the file's, so the table bounds the allocation.
    table.values.assign(std::min(static_cast<std::uint32_t>(count), limits.maxElements), 0);
    if (!file.readTableEntries(table.values, static_cast<std::size_t>(count), kEntrySeparator, section)) {
        dropValues(table);
        return -1;
    }
    const bool inRange = std::all_of(table.values.begin(), table.values.end(),
                                     [&limits](std::int32_t value) { return value >= 0 && value <= limits.maxValue; });
    if (!inRange) {
        dropValues(table);
        return ErrOutOfRange;
    }
    table.nrOfElements = static_cast<std::uint32_t>(table.values.size());
    return 0;
}

}  // namespace

std::int32_t readLutSection(KeyFile& file, const std::string& path, LutData& table, std::string_view section,
                            const LutLimits& limits) {
    dropValues(table);
    if (!file.openForReading(path, true)) return -1;
    return readHeldLutSection(file, table, section, limits);
}

std::int32_t readColorLutFile(KeyFile& file, const std::string& path, LutData& red, LutData& green, LutData& blue,
                              const LutLimits& limits) {
    // One read of the file for all three tables: they come from one version
    // of it, whatever a save does meanwhile.
    const std::array<LutData*, 3> tables = {&red, &green, &blue};
    for (LutData* table : tables) dropValues(*table);
    if (!file.openForReading(path, true)) return -1;
    const std::int32_t result = readColorSections(red, green, blue, [&](LutData& table, std::string_view section) {
        return readHeldLutSection(file, table, section, limits);
    });
    // All or nothing: no table of a file refused is kept.
    if (result != 0) {
        for (LutData* table : tables) dropValues(*table);
    }
    return result;
}

std::int32_t readKneeLutSection(KeyFile& file, const std::string& path, KneeLutData& curve, std::string_view section) {
    curve.values = {};
    if (!file.openForReading(path, true)) return -1;
    curve.values.assign(curve.number, 0.0);
    file.parseDoubleArray(curve.values, kEntrySeparator, section);
    return 0;
}

std::int32_t readColorKneeLutFile(KeyFile& file, const std::string& path, KneeLutData& red, KneeLutData& green,
                                  KneeLutData& blue) {
    return readColorSections(red, green, blue, [&](KneeLutData& curve, std::string_view section) {
        return readKneeLutSection(file, path, curve, section);
    });
}

std::int32_t writeGrayLutFile(KeyFile& file, const std::string& path, const LutData& table) {
    if (!holdsItsValues(table) || !file.openForWriting(path)) return -1;
    const bool written = file.writeText(kLutHeader) && file.writeText("\n\n\n\n[gray]\n\n") && writeLutBody(file, table);
    return finishWrite(file, written);
}

std::int32_t writeColorLutFile(KeyFile& file, const std::string& path, const LutData& red, const LutData& green,
                               const LutData& blue) {
    if (!holdsItsValues(red) || !holdsItsValues(green) || !holdsItsValues(blue)) return -1;
    if (!file.openForWriting(path)) return -1;
    const bool written = writeColorSections(file, kLutHeader, red, green, blue,
                                            [&file](const LutData& table) { return writeLutBody(file, table); });
    return finishWrite(file, written);
}

std::int32_t writeLutValuesFile(KeyFile& file, const std::string& path, std::string_view text,
                                std::span<const std::int32_t> values) {
    if (!file.openForWriting(path)) return -1;
    bool written = file.writeText(text) &&
                   file.writeIntKey("nrOfElements", static_cast<std::int32_t>(values.size()), kKeySeparator);
    for (std::size_t i = 0; i < values.size() && written; ++i) {
        written = file.writeIndexedInt(static_cast<std::int32_t>(i), values[i], kEntrySeparator);
    }
    return finishWrite(file, written);
}

std::int32_t writeKneeLutFile(KeyFile& file, const std::string& path, const KneeLutData& curve, std::string_view text) {
    if (!holdsItsValues(curve) || !file.openForWriting(path)) return -1;
    const bool written = file.writeText("# KneeLut data file v1.0\n\n") && file.writeText(text) &&
                         file.writeText("\n\n") && writeKneeLutValues(file, curve);
    return finishWrite(file, written);
}

std::int32_t writeColorKneeLutFile(KeyFile& file, const std::string& path, const KneeLutData& red,
                                   const KneeLutData& green, const KneeLutData& blue) {
    if (!holdsItsValues(red) || !holdsItsValues(green) || !holdsItsValues(blue)) return -1;
    if (!file.openForWriting(path)) return -1;
    const bool written = writeColorSections(file, "# KneeLut data file v1.1", red, green, blue,
                                            [&file](const KneeLutData& curve) { return writeKneeLutValues(file, curve); });
    return finishWrite(file, written);
}

int createUniqueFile(std::string& pathTemplate, int suffixLength) {
    return createUniquelyNamed(pathTemplate, suffixLength,
                               [](const std::string& name) { return os::createExclusiveFile(name); });
}

std::string makeTempCoefficientFile() {
    // Leaves room for the name within the 260 characters of a Windows path.
    constexpr std::size_t kMaxDirectoryLength = 242;
    std::string path = os::temporaryDirectory();
    if (path.empty() || path.size() > kMaxDirectoryLength) return {};
    path += "coef-XXXXXX.tiff";
    const int descriptor = createUniqueFile(path, 5);
    if (descriptor < 0) return {};
    if (os::closeFileDescriptor(descriptor) != 0) {
        std::remove(path.c_str());
        return {};
    }
    return path;
}

bool removeTempCoefficientFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

namespace {

// The code of a LUT load whose file did not open: one that is not there, or
// is no regular file, cannot be opened (-2076); one too large or that failed
// to read cannot be read (-5001).
std::int32_t openFailureCode(const KeyFile& file) {
    const os::FileRead why = file.openResult();
    return why == os::FileRead::cannotOpen || why == os::FileRead::notRegular ? ErrFileNotFound : ErrFileIo;
}

}  // namespace

std::int32_t loadColorLut(const std::string& path, std::span<std::int32_t> red, std::span<std::int32_t> green,
                          std::span<std::int32_t> blue, std::int32_t maxValue) {
    KeyFile file;
    LutData read[3];
    const LutLimits limits{std::max({tableSize(red), tableSize(green), tableSize(blue)}), maxValue};
    const std::int32_t readResult = readColorLutFile(file, path, read[0], read[1], read[2], limits);
    if (readResult == -1 && !file.isOpen()) return openFailureCode(file);
    const std::int32_t result = handlerCode(readResult);
    if (result != 0) return result;
    copyInto(read[0], red);
    copyInto(read[1], green);
    copyInto(read[2], blue);
    return 0;
}

std::int32_t loadGrayLut(const std::string& path, std::span<std::int32_t> table, std::int32_t maxValue) {
    KeyFile file;
    LutData read;
    const std::int32_t readResult = readLutSection(file, path, read, "[gray]", {tableSize(table), maxValue});
    if (readResult == -1 && !file.isOpen()) return openFailureCode(file);
    const std::int32_t result = handlerCode(readResult);
    if (result == 0) copyInto(read, table);
    return result;
}

std::int32_t saveColorLut(const std::string& path, std::span<const std::int32_t> red,
                          std::span<const std::int32_t> green, std::span<const std::int32_t> blue) {
    KeyFile file;
    const std::int32_t result =
        writeColorLutFile(file, path, lutDataOf(red, 0), lutDataOf(green, 1), lutDataOf(blue, 2));
    return result == 0 ? 0 : ErrFileIo;
}

std::int32_t saveGrayLut(const std::string& path, std::span<const std::int32_t> table, std::int32_t id) {
    KeyFile file;
    return writeGrayLutFile(file, path, lutDataOf(table, id)) == 0 ? 0 : ErrFileIo;
}

}  // namespace velk::framework
