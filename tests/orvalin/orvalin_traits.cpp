// Orvalin in the family suites: two area-scan colour cameras and the board's
// shared trigger and I/O process.
#include "applet_traits.h"

namespace velk::test {
namespace {

const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 2, .maxPixelFrequency = 499.99999999999994};

const LookupTableTraits kLookupTable{
    .entries = 4096,
    .inBits = 12,
    .outBits = 12,
    .colours = {{300009, "LookupTable_R_LUTcontent", "[red]", 0},
                {300010, "LookupTable_G_LUTcontent", "[green]", 1},
                {300011, "LookupTable_B_LUTcontent", "[blue]", 2}},
    .enableRest = nullptr,
    .startsEnabled = true,
};

const DebugTraits kDebug{.sources = {{"CameraIn", "Debug_CameraIn", true, 4095},
                                     {"BufferOut", "Debug_BufferOut", false, 0},
                                     {"LutOut", "Debug_LutOut", true, 16777215}},
                         .insertReadsMode = false};

const AppletTraits kOrvalin{
    .name = "Orvalin",
    .cameras = 2,
    .simulator = &kSimulator,
    .lookupTable = &kLookupTable,
    .debug = &kDebug,
};

const bool kRegistered = registerApplet(kOrvalin);

}  // namespace
}  // namespace velk::test
