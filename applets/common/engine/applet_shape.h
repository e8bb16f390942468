// An applet's shape: the facts about its design that more than one of its
// tables or families depend on, said once. The family constants, the
// parameter row-sets, the tree sections and the design's start state are
// derived from it (family_constants.h, board_rows.h, shared_tree_rows.h), so
// that two places of one applet cannot disagree about, say, its LUT size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velk::applets {

// Whether the applet's cameras deliver frames or lines.
enum class ScanType : std::uint8_t { Area, Line };

// The Camera Link configuration of each camera: one chip (base), two
// (medium) or three (full).
enum class CameraConfiguration : std::uint8_t { Base, Medium, Full };

// What a pixel carries: one gray value, three components from an RGB camera,
// or one value of a Bayer colour filter that the design demosaics.
enum class PixelFormat : std::uint8_t { Gray, Rgb, Bayer };

// The pixel clocks a camera port measures: one for the port, or one per
// Camera Link chip (X and Y, or X, Y and Z); as many as the configuration
// has chips.
enum class PixelClocks : std::size_t { Port = 1, ChipsXY = 2, ChipsXYZ = 3 };

// How the simulator's pixel clock relates to its pixels per 8 ns tick: just
// below the product (the largest double under it) or the product itself.
enum class SimulatorClock : std::uint8_t { JustBelowTick, AtTick };

struct AppletShape {
    // The library's name ("<name>.hap" is its design).
    const char* name;
    int cameras;
    ScanType scan;
    CameraConfiguration configuration;
    PixelFormat pixels;
    // Pixels the camera simulator sends per 8 ns tick.
    std::uint32_t pixelsPerClock;
    // The lookup table maps `lutInBits`-bit pixels to `lutOutBits`-bit values;
    // the output's widest component (FG_PIXELDEPTH, and what right alignment
    // keeps) is the table's output.
    std::uint32_t lutInBits;
    std::uint32_t lutOutBits;
    // Whether the design can switch the table out of the pixel path.
    bool lutSwitchable = false;
    // The longest line in pixels, the most lines of an image, the fewest lines
    // of a sensor and region, the step of widths and x offsets, and the
    // fewest pixels of a sensor's and a region's line.
    std::uint32_t maxLine;
    std::uint32_t maxLines;
    std::uint32_t minLines = 1;
    std::uint32_t xAlignment;
    // The widest sensor an area camera's image buffer holds for a readout from
    // the bottom is rounded down to a multiple of this step.
    std::uint32_t sensorWidthStep = 4;
    std::uint32_t minWidth = 8;
    // The memories of each camera's image buffer (the fill level is the
    // fullest one's).
    std::uint32_t bufferMemories = 1;
    // Whether the design has an output stage (formats, alignment, shift).
    bool outputStage = true;
    // Whether every camera's converters are switched with DMA index 0.
    bool trashOnDmaZero = false;
    // An area design that reads its camera through the line sorter and
    // gathers the frame in the buffer: no sensor height.
    bool framesInSorter = false;
    // The Bayer pattern the design starts from.
    std::int32_t bayerInit = 0;
    SimulatorClock simulatorClock = SimulatorClock::JustBelowTick;

    constexpr PixelClocks pixelClocks() const {
        switch (configuration) {
            case CameraConfiguration::Base: return PixelClocks::Port;
            case CameraConfiguration::Medium: return PixelClocks::ChipsXY;
            case CameraConfiguration::Full: return PixelClocks::ChipsXYZ;
        }
        return PixelClocks::Port;
    }
    constexpr std::uint32_t lutEntries() const { return 1u << lutInBits; }
    constexpr std::uint32_t lutMaxValue() const { return (1u << lutOutBits) - 1u; }
    constexpr bool colourLut() const { return pixels != PixelFormat::Gray; }
};

// A shape the families can serve; the first fault found is the compile
// error's text.
constexpr bool shapeIsSound(const AppletShape& shape) {
    if (shape.cameras != 1 && shape.cameras != 2) throw "an applet shape of other than one or two cameras";
    if (shape.pixelsPerClock == 0) throw "an applet shape whose simulator sends no pixels";
    if (shape.lutInBits == 0 || shape.lutInBits > 16 || shape.lutOutBits == 0 || shape.lutOutBits > 16) {
        throw "an applet shape with a lookup table of other than 1 to 16 bits";
    }
    if (shape.bufferMemories != 1 && shape.bufferMemories != 2 && shape.bufferMemories != 4) {
        throw "an applet shape with other than one, two or four buffer memories";
    }
    if (shape.xAlignment == 0 || shape.maxLine % shape.xAlignment != 0) {
        throw "an applet shape whose longest line is not a whole number of steps";
    }
    if (shape.sensorWidthStep == 0) throw "an applet shape whose widest sensor has a step of 0";
    if (shape.minLines == 0 || shape.minLines > shape.maxLines) throw "an applet shape with no room for an image";
    if (shape.minWidth == 0 || shape.minWidth > shape.maxLine) throw "an applet shape with no room for a line";
    if (shape.framesInSorter && shape.scan != ScanType::Area) throw "frames in the sorter are an area applet's";
    return true;
}

}  // namespace velk::applets
