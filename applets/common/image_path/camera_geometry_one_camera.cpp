// The image-geometry bindings over a design of one camera, checked at
// compile time: each parameter is found in process 0 alone and
// the board process is process 1. The area-scan camera is gray (no Bayer
// stage); the line-scan camera's sorter has ten table entries, no resort
// multiplexers and counts in eights.
#include <iterator>

#include "image_trigger.h"
#include "line_geometry.h"
#include "process_layout.h"
#include "region_of_interest.h"

namespace velk::applets {

namespace {

// The design's parameter names for this applet; kOneCamera below is built from them, and every
// slot checked in this file is looked up in it by name.
constexpr const char* kOneCameraNames[] = {
    "Device1_Process0_Camera_BaseMode",
    "Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapCount",
    "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process0_Buffer_0_LineAddrGen_Taps",
    "Device1_Process0_Buffer_0_LineAddrGen_StartLine",
    "Device1_Process0_Buffer_0_LineAddrGen_StepLine",
    "Device1_Process0_Buffer_0_InterleaveLines_LineLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_OperationMode",
    "Device1_Process0_Buffer_0_DRAM_A_0_InputFrameHeight",
    "Device1_Process0_Buffer_0_DRAM_A_0_XLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_XOffset",
    "Device1_Process0_Buffer_0_DRAM_A_0_YLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_YOffset",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
};
constexpr ProcessLayout kOneCamera{kOneCameraNames, 1};

// Runs only at compile time, so each lookup used by the static_asserts below is settled while this
// file compiles.
consteval std::uint16_t at(const char* name) { return slotNamed(kOneCamera, name); }
// True when camera 0's slot is exactly the one the named parameter has in the table and camera 1
// has kNoSlot, i.e. the binding took its slot from this table and found no second camera.
consteval bool onlyCamera0(PerCamera slots, const char* name) {
    return slots.of(0) == at(name) && slots.of(1) == kNoSlot;
}

// Two vantage points, values 0 and 1, shared by the area-scan and line-scan constants below.
constexpr EnumTableRow kVantageRows[] = {{"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
                                         {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"}};
constexpr EnumTable kVantagePoints{kVantageRows};

// The sorter asks for 16 resort selects, matching the sixteen Select0 to Select15 names of the
// table, with 4 tap slots and x-positions in steps of 4.
constexpr AreaGeometryConstants kArea{
    .cameraTypes = &kCameraLinkBaseTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 16, .granularity = 4},
    .geometries = kAreaTapGeometries,
    .vantagePoints = &kVantagePoints,
    .limits = {.maxWidth = 16384,
               .maxHeight = 65535,
               .minSensorWidth = 8,
               .minSensorHeight = 1,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 4},
};
using Area = AreaGeometryBinding<kOneCamera, kArea>;
static_assert(Area::kBindings.size() == 9, "no Bayer stage, no white balance");
static_assert(Area::kRegion.bayer == nullptr);
static_assert(onlyCamera0(Area::kCameraType.baseMode, "Device1_Process0_Camera_BaseMode"));
// Select15 is the last of the sixteen selects; a mismatch between resortSelects and the table's
// names would fail here.
static_assert(onlyCamera0(Area::kBuffer.slots.sorter.resortSelects[15],
                          "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value"));
static_assert(onlyCamera0(Area::kBuffer.slots.stepLine, "Device1_Process0_Buffer_0_LineAddrGen_StepLine"));

// Default window settings, referenced by address from kLine.
constexpr ImageWindowConfig kWindow{};
// The one line-scan tap geometry this applet offers.
constexpr LineTapGeometry kTenZones[] = {{0xA100000, 10, 10, 0, false, {}, 0}};
// Widths step in eights here, both in the sorter's granularity and the x alignment; the line
// maximum 52416 is 6552 eights.
constexpr LineGeometryConstants kLine{
    .cameraTypes = &kCameraLinkBaseTypes,
    .sorter = {.tapSlots = 10, .resortSelects = 0, .granularity = 8},
    .geometries = kTenZones,
    .vantagePoints = &kVantagePoints,
    .limits = {.maxLine = 52416,
               .maxHeight = 0x1000000,
               .minSensorWidth = 8,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 8},
    .window = &kWindow,
};
using Line = LineGeometryBinding<kOneCamera, kLine>;
// One binding fewer than the area-scan camera's nine.
static_assert(std::size(Line::kBindings) == 8);
static_assert(onlyCamera0(Line::kConfig.sorter.dummyTaps, "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps"));
static_assert(onlyCamera0(Line::kConfig.sorter.sorter.tapOrder, "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder"));
// With resortSelects = 0, the first select resolves to kNoSlot for camera 0 even though the table
// lists Select0, so the line sorter writes no multiplexer.
static_assert(Line::kConfig.sorter.sorter.resortSelects[0].of(0) == kNoSlot, "a sorter without multiplexers");

}  // namespace

}  // namespace velk::applets
