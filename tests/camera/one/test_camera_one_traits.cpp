// TestCamera1 in the family suites: one gray area-scan camera (process 0,
// port 0) with a simulator of two pixels per clock, a gray table of 1024
// entries of 10 bits without a switch, the debug interface, identity and
// board status, and a gray output stage of 10 and 8 bits without trash
// switches.
#include "applet_traits.h"
#include "engine/sdk_ids.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 2, .startMode = 1, .maxPixelFrequency = 250.0};

const LookupTableTraits kLookupTable{
    .entries = 1024,
    .inBits = 10,
    .outBits = 10,
    .colours = {{sdk::FG_LUT_VALUE, "LookupTable_LookupTable_LUTcontent", "[gray]", 3}},
    .enableRest = nullptr,
    .startsEnabled = true,
};

const DebugTraits kDebug{.sources = {{"CameraIn", "Debug_CameraIn", true, 1023},
                                     {"LutOut", "Debug_LutOut", false, 0}},
                         .insertReadsMode = false};

const CameraPortTraits kCameraPort{
    .formats = {{"FG_GRAY10", 21, 10, false}, {"FG_GRAY", 3, 8, false}},
    .refusedFormats = {1, 22, 2},
    .absentFormat = "FG_GRAY12",
    .maxBits = 10,
    .pixelDepth = 10,
    .trashOnDmaZero = false,
    .memories = 1,
    .cameraTypes = {},
    .refusedCameraTypes = {},
};

const IdentityTraits kIdentity{
    .version = 1,
    .revision = 7,
    .appletId = "0b7e4c21-9d3a-4f68-a512-6c8e1f0d2b97",
    .buildTime = "2027-02-03 09:41:26",
    .temperature = 47.25,
    .dna = 0x00a3f1c95e207b64u,
};

const AppletTraits kTestCamera1{
    .name = "TestCamera1",
    .design = "tests/camera/one/TestCamera1.hap",
    .cameras = 1,
    .simulator = &kSimulator,
    .lookupTable = &kLookupTable,
    .debug = &kDebug,
    .identity = &kIdentity,
    .cameraPort = &kCameraPort,
};

const bool kRegistered = registerApplet(kTestCamera1);

}  // namespace
}  // namespace velk::test
