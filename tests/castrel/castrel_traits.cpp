// Castrel in the family suites: two line-scan gray cameras and the board's
// shared I/O process.
#include "applet_traits.h"

namespace velk::test {
namespace {

const SimulatorTraits kSimulator{.pixelsPerClock = 3, .startMode = 1, .maxPixelFrequency = 375.0};

const LookupTableTraits kLookupTable{
    .entries = 4096,
    .inBits = 12,
    .outBits = 16,
    .colours = {{300001, "LookupTable_LookupTable_LUTcontent", "[gray]", 3}},
    .enableRest = "LookupTable_EnableLUT_Value",
    .startsEnabled = false,
};

const DebugTraits kDebug{.sources = {{"CameraIn", "Debug_CameraIn", true, 65535},
                                     {"LutOut", "Debug_LutOut", false, 0}},
                         .insertReadsMode = true};

const AppletTraits kCastrel{
    .name = "Castrel",
    .cameras = 2,
    .simulator = &kSimulator,
    .lookupTable = &kLookupTable,
    .debug = &kDebug,
};

const bool kRegistered = registerApplet(kCastrel);

}  // namespace
}  // namespace velk::test
