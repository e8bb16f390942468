// What the family suites need to know of an applet: one record per applet,
// with one part per family the applet has (null where it lacks the family).
// An applet joins every family suite it has by defining its record in its
// own test directory (a file named *_traits.cpp anywhere under tests/) and
// registering it there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/applet_shape.h"
#include "line_sorter_writes.h"

namespace velk::test {

// An SDK id and the value a test sets it to.
using Setting = std::pair<std::int32_t, std::int32_t>;

// ---- camera simulator ----------------------------------------------------------------
struct SimulatorTraits {
    std::uint32_t pixelsPerClock;  // pixels the simulator sends per 8 ns tick
    std::int32_t startMode;        // the speed mode the defaults leave: 0 pixel frequency, 1 line rate, 2 frame rate
    double maxPixelFrequency;      // in MHz, as the applet reports it: the pixels per clock at 125 MHz
};

// ---- lookup table and processing -------------------------------------------------------
struct LutColour {
    std::int32_t id;          // the SDK id of the table's entries
    const char* contentRest;  // "LookupTable_<...>_LUTcontent", after the process prefix
    const char* section;      // the table's section in a LUT file, "[red]" or "[gray]"
    std::int32_t fileId;      // and the id that section carries
};
struct LookupTableTraits {
    std::uint32_t entries;
    std::uint32_t inBits;
    std::uint32_t outBits;
    std::vector<LutColour> colours;  // in the order a processing set writes them
    const char* enableRest;          // the design's switch of the table (FG_LUT_ENABLE); null without one
    bool startsEnabled;              // whether the defaults leave the processing values writable
};

// ---- debug and injection ---------------------------------------------------------------
struct DebugSource {
    const char* name;        // the design's name of the source
    const char* path;        // its parameters' path, "Debug_<...>"
    bool monitor;            // whether it monitors as well as injects
    std::uint32_t pixelMax;  // the output pixel's maximum while it is selected
};
struct DebugTraits {
    std::vector<DebugSource> sources;  // in the design's order
    bool insertReadsMode;              // whether an insert needs the source's operation mode readable
    // Whether a monitor source whose pixel value the library's tree does not
    // show makes the output pixel's maximum 0 (else the node keeps its own).
    bool missingPixelNodeZeroes = false;
};

// ---- camera port, output format and camera status ---------------------------------------
struct OutputFormat {
    const char* name;   // the design's name of the input, "FG_COL24"
    std::int32_t code;  // the FG_FORMAT value
    std::int64_t bits;  // the component width
    bool trash;         // whether the input has a trash switch
};
struct CameraType {
    std::int32_t code;      // the FG_CAMERA_LINK_CAMTYPE value
    std::int64_t baseMode;  // what it writes to the camera's base mode
};
struct CameraPortTraits {
    std::vector<OutputFormat> formats;       // the design's inputs, in order; the first is the start format
    std::vector<std::int32_t> refusedFormats;  // FG_FORMAT values the applet has no input for
    const char* absentFormat;                // a format name the applet knows but its design offers no input for
    std::int64_t maxBits;                    // the design's widest output component
    std::int64_t pixelDepth;                 // FG_PIXELDEPTH, the right alignment's width
    bool trashOnDmaZero;                     // whether every process switches its converters with DMA index 0
    std::uint32_t memories;                  // the buffer memories whose fuller one is the fill level
    std::vector<CameraType> cameraTypes;     // camera types the port itself writes (none: another family's)
    std::vector<std::int32_t> refusedCameraTypes;
    const char* cameraTypeTarget = "Camera_BaseMode";  // the camera input's parameter that takes the type's code
    // The port's clock (FG_CAMERA_LINK_PIXEL_CLOCK), or one per chip X and Y,
    // or X, Y and Z.
    velk::applets::PixelClocks pixelClocks = velk::applets::PixelClocks::Port;
    // Whether the design has an output stage (converters, alignment shift);
    // without one the format is kept only and alignment and shift are not
    // the applet's.
    bool outputStage = true;
    std::vector<std::int32_t> keptCameraTypes = {};  // camera types taken that reach no design parameter
};

// ---- configuration files --------------------------------------------------------------
struct KeyChange {
    const char* section;  // "[Port A]" or "[Port B]"
    const char* from;     // a key line of the start file, "FG_WIDTH=1024;"
    const char* to;
};
struct ConfigSetting {  // one set through the exports: an integer or a double on a port
    const char* name;
    std::uint32_t port;
    double value;
    bool isDouble = false;
};
struct ConfigTraits {
    const char* startFile;                  // what a save writes after start-up, in tests/data
    std::size_t keys;                       // the keys of each port's section
    std::vector<KeyChange> cameraLines;     // the start lines that differ between port A and B
    std::vector<KeyChange> storedOnLoad;    // file values a load keeps, whether or not a setter takes them
    std::vector<ConfigSetting> awayFromDefaults;  // settings of every family, in an order each setter takes
};

// ---- registry and dispatch ---------------------------------------------------------------
struct DesignRegister {
    const char* name;  // "DRA_<register>"
    std::int32_t id;   // 1,000,000 + the register's index
};
struct DispatchTraits {
    std::int64_t selfDescription;     // the look-ups of the design's texts about itself, per camera
    std::uint32_t events;             // the SDK events, one mask bit each
    std::int32_t parameters;          // the SDK names of the registry
    std::int32_t readOnlyNames;       // of them, those a set refuses as read-only
    std::size_t descriptionTexts;     // the distinct help texts that are not empty
    const char* describedName;        // a name and its help text
    const char* description;
    std::vector<DesignRegister> registers;  // what direct register access appends, in order
    std::vector<std::int32_t> foreignIds;   // ids of families the applet lacks: unknown to it
};

// ---- identity and board status -----------------------------------------------------------
struct IdentityTraits {  // what the getters answer from the applet's design
    std::int32_t version;
    std::int32_t revision;
    const char* appletId;
    const char* buildTime;
    double temperature;
    std::uint64_t dna;
};

// ---- families only one applet has so far ----------------------------------------------
// Their suites take that applet's limits and codes as the family's; the next
// applet with the family adds here, as named fields, what it has otherwise.
// A worked tap geometry of an area camera: the region settings, applied in
// order to the start region, then the geometry, and the buffer's writes.
struct AreaSorterCase {
    const char* name;
    std::vector<Setting> settings;
    std::int32_t tapGeometry;
    std::vector<std::string> expected;
    bool bottomUp = false;  // read from the bottom: a line step of -1 in the design
};
struct AreaGeometryTraits {  // tap geometry, sensor, region of interest, Bayer
    std::int32_t minHeight = 4;  // the lowest sensor and region
    std::int32_t minWidth = 8;   // the narrowest sensor and region
    bool bayerStage = true;      // a Bayer pattern and white balance follow the region
    // The white-balance gains' parameters, "<prefix>RedCoefficient"; null without gains.
    const char* whiteBalance = "Bayer_White_";
    std::int32_t xAlignment = 4;  // the step of the width and X offset (1: none)
    // The step of the widest sensor the buffer holds for a readout from the bottom.
    std::uint32_t sensorWidthStep = 4;
    // The frame in the sorter: the full configuration's ten-entry sorter
    // takes the frame, without a sensor height, line addressing or a
    // readout from the bottom.
    bool frameInTheSorter = false;
    std::int32_t startGeometry = 0x1100110;    // FG_GEOMETRY_1X_1Y
    std::int32_t twoZoneGeometry = 0x2100210;  // a geometry of more than one zone: FG_GEOMETRY_2X_2Y
    std::vector<AreaSorterCase> sorterCases = {};
    std::vector<std::int32_t> singleTapVariants = {};  // geometries configured as the start geometry
    // The frame store: its memories of 2^(A-1) words of D bits (A and D read
    // from the design) hold pixels of `pixelBits`.
    std::uint32_t bufferMemories = 2;
    std::uint32_t pixelBits = 8;
};
struct AreaTriggerTraits {};   // inputs, generators, mode machine, software trigger, outputs
// A worked tap geometry: the region settings, applied in order to the
// start region, then the geometry, and what the sorter takes.
struct LineSorterCase {
    const char* name;
    std::vector<Setting> settings;
    std::int32_t tapGeometry;
    LineSorter expected;
};
struct LineGeometryTraits {  // line-scan tap geometry and region
    std::uint32_t maxLine = 49140;  // the longest line from the left
    std::uint32_t xAlignment = 4;   // the step of the width and X offset (1: none)
    // Camera types with the code each writes to the camera input's mode
    // parameter (the camera port's cameraTypeTarget); none where the types
    // reach no design parameter.
    std::vector<CameraType> typeSwitch = {{120, 8}, {8, 0}};
    LineSorterLayout sorter = LineSorterLayout::SixteenSelects;
    std::vector<LineSorterCase> sorterCases = {};
    std::vector<std::int32_t> refusedGeometries = {};  // known tap geometries the sorter does not take
};
struct LineTriggerTraits {};   // line trigger, ExSync and shaft encoder
struct ImageTriggerTraits {};  // image trigger, flash and software trigger
struct IoMappingTraits {};     // output mapping, signal analyzers and custom signal events

// ---- Info and the names a host looks up ----------------------------------------------------
// A code that answers a number and writes nothing, with its index and third
// argument.
struct InfoNumber {
    std::int32_t code;
    std::uint32_t index;
    std::uint32_t third;
    std::int32_t result;
};
// What Info answers without an instance, as the applet states it; a text
// left null is not stated. The name (4176) is the record's, the process
// count (4608) its cameras; the constants it answers and refuses by name are
// tests/data/<applet>_constants.txt.
struct InfoTraits {
    const char* firstIdentifier = nullptr;   // 1043
    const char* secondIdentifier = nullptr;  // 1044
    const char* description = nullptr;       // 4096
    const char* boardFamily = nullptr;       // 4112
    const char* properties = nullptr;        // 4128
    const char* version = nullptr;           // 4192
    const char* buildVersion = nullptr;      // 4208
    std::vector<InfoNumber> numbers = {};
};
// An event name and its mask, and the name the mask answers where the row
// gives one.
struct EventRow {
    const char* name;
    std::uint64_t mask;
    const char* nameOfMask = nullptr;
};
struct LookupTraits {
    std::vector<const char*> foreignParameters;  // SDK names of other applets: no id, no help text
    std::vector<EventRow> events;                // events of the design at their masks
    std::vector<const char*> foreignEvents;      // names that are no event of the design
};

struct AppletTraits {
    const char* name;
    const char* design;  // its design description, from the top of the source tree
    std::uint32_t cameras;

    const SimulatorTraits* simulator = nullptr;
    const LookupTableTraits* lookupTable = nullptr;
    const DebugTraits* debug = nullptr;
    const ConfigTraits* config = nullptr;
    const DispatchTraits* dispatch = nullptr;
    const IdentityTraits* identity = nullptr;
    const CameraPortTraits* cameraPort = nullptr;
    const AreaGeometryTraits* areaGeometry = nullptr;
    const AreaTriggerTraits* areaTrigger = nullptr;
    const LineGeometryTraits* lineGeometry = nullptr;
    const LineTriggerTraits* lineTrigger = nullptr;
    const ImageTriggerTraits* imageTrigger = nullptr;
    const IoMappingTraits* ioMapping = nullptr;
    const InfoTraits* info = nullptr;
    const LookupTraits* lookup = nullptr;
};

// Adds an applet to the family suites; its record must outlive the tests.
bool registerApplet(const AppletTraits& applet);

// The registered applets, by name.
std::vector<const AppletTraits*> allApplets();

// Those of them that have a family.
template <class Part>
std::vector<const AppletTraits*> appletsWith(const Part* AppletTraits::*part) {
    std::vector<const AppletTraits*> out;
    for (const AppletTraits* applet : allApplets()) {
        if (applet->*part != nullptr) out.push_back(applet);
    }
    return out;
}

}  // namespace velk::test
