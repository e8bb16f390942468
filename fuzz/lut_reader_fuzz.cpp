// The LUT and KneeLut file readers on arbitrary files: never a crash, never
// more entries than the tables hold, never an entry out of range accepted.
#include <cstdlib>
#include <vector>

#include "fuzz_input.h"
#include "lut.h"

using namespace velk::framework;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool withinLimits(const LutData& table, const LutLimits& limits) {
    if (table.values.size() != table.nrOfElements || table.nrOfElements > limits.maxElements) return false;
    for (const std::int32_t value : table.values) {
        if (value < 0 || value > limits.maxValue) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const velk::fuzz::InputFile input("lut_reader_fuzz");
    if (!input.write(data, size)) return 0;
    const std::string& path = input.path();

    KeyFile file;
    const LutLimits colourLimits{4096, 4095};
    LutData red, green, blue;
    if (readColorLutFile(file, path, red, green, blue, colourLimits) == 0) {
        check(withinLimits(red, colourLimits) && withinLimits(green, colourLimits) && withinLimits(blue, colourLimits));
    }
    const LutLimits grayLimits{256, 65535};
    LutData gray;
    const std::int32_t grayResult = readLutSection(file, path, gray, "[gray]", grayLimits);
    check(grayResult == 0 ? withinLimits(gray, grayLimits) : gray.values.empty());

    KneeLutData kneeRed{{}, 8}, kneeGreen{{}, 8}, kneeBlue{{}, 8};
    readColorKneeLutFile(file, path, kneeRed, kneeGreen, kneeBlue);
    double gain = 0.0;
    file.parseDoubleKey("gain", gain, "='");
    file.close();

    // The handler call with tables smaller than the file may declare.
    std::vector<std::int32_t> r(16, -1), g(16, -1), b(16, -1);
    const std::int32_t result = loadColorLut(path, r, g, b, 255);
    check(result == 0 || result == -6000 || result == -5001);
    return 0;
}
