// Castrel's handlers of the camera format, tap geometry and region of interest.
#include <cstdint>
#include <string_view>

#include "camera_port.h"
#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "image_trigger.h"
#include "line_geometry.h"

namespace velk::castrel {

// Defined with the image trigger, which owns the window.
extern const applets::ImageWindowConfig kImageWindow;

namespace {

using applets::Twin;

// A sorter parameter of each camera process: `rest` is its name after the
// sorter prefix.
consteval Twin sorter(std::string_view rest) {
    constexpr std::string_view kPrefix0 = "Device1_Process0_Buffer_0_TapGeometrySorter_";
    constexpr std::string_view kPrefix1 = "Device1_Process1_Buffer_0_TapGeometrySorter_";
    const auto find = [&](std::string_view prefix) -> std::uint16_t {
        for (std::size_t i = 0; i < std::size(kCqParameterNames); ++i) {
            const std::string_view name = kCqParameterNames[i];
            if (name.size() == prefix.size() + rest.size() && name.starts_with(prefix) && name.ends_with(rest)) {
                return static_cast<std::uint16_t>(i);
            }
        }
        throw "not a sorter parameter of Castrel";
    };
    return Twin{{find(kPrefix0), find(kPrefix1)}};
}

// A Camera Link base camera of one, two or three taps; the camera input takes
// the position of the type in this table as its mode.
constexpr applets::CameraTypeRow kCameraTypes[] = {
    {8, 0, 8},   {10, 1, 10},  {12, 2, 12},  {14, 3, 14}, {16, 4, 16},
    {108, 5, 8}, {110, 6, 10}, {112, 7, 12}, {120, 8, 8},
};

constexpr applets::LineGeometryConfig kGeometry{
    .sorter =
        {
            .sorterSensorWidth = sorter("SensorWidth"),
            .translateVantagePoint = sorter("TranslateVantagePoint_Value"),
            .tapWidth = sorter("TapWidth"),
            .tapCount = sorter("TapCount"),
            .dummyTaps = sorter("DummyTaps"),
            .tapOrder = sorter("TapOrder"),
            .referenceTapMirror = sorter("ReferenceTapMirror_Field"),
            .resortSelects =
                {
                    sorter("ParallelResort_Select0_Select_Value"),  sorter("ParallelResort_Select1_Select_Value"),
                    sorter("ParallelResort_Select2_Select_Value"),  sorter("ParallelResort_Select3_Select_Value"),
                    sorter("ParallelResort_Select4_Select_Value"),  sorter("ParallelResort_Select5_Select_Value"),
                    sorter("ParallelResort_Select6_Select_Value"),  sorter("ParallelResort_Select7_Select_Value"),
                    sorter("ParallelResort_Select8_Select_Value"),  sorter("ParallelResort_Select9_Select_Value"),
                    sorter("ParallelResort_Select10_Select_Value"), sorter("ParallelResort_Select11_Select_Value"),
                    sorter("ParallelResort_Select12_Select_Value"), sorter("ParallelResort_Select13_Select_Value"),
                    sorter("ParallelResort_Select14_Select_Value"), sorter("ParallelResort_Select15_Select_Value"),
                },
        },
    .ids =
        {
            .tapGeometry = 300111,   // FG_TAPGEOMETRY
            .sensorWidth = 200220,   // FG_SENSORWIDTH
            .vantagePoint = 300112,  // FG_VANTAGEPOINT
            .width = 100,            // FG_WIDTH
            .height = 200,           // FG_HEIGHT
            .xOffset = 300,          // FG_XOFFSET
            .yOffset = 400,          // FG_YOFFSET
        },
    .geometries = applets::kLineTapGeometries,
    .vantagePoints = &kCastrelEnumTables[enum_table::kVantagePoint],
    .limits = {.maxLine = 49140,
               .maxHeight = 0x1000000,
               .minSensorWidth = 8,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 4},
    .xLength = twin("Device1_Process0_Buffer_0_DRAM_A_0_XLength", "Device1_Process1_Buffer_0_DRAM_A_0_XLength"),
    .yLength = twin("Device1_Process0_Buffer_0_DRAM_A_0_YLength", "Device1_Process1_Buffer_0_DRAM_A_0_YLength"),
    .xOffset = twin("Device1_Process0_Buffer_0_DRAM_A_0_XOffset", "Device1_Process1_Buffer_0_DRAM_A_0_XOffset"),
    .window = &kImageWindow,
};

// A new camera type leaves the geometry as it is; only the sensor width's
// maximum is offered again.
void afterCameraType(applets::AppletBase& applet, int process) {
    applets::updateSensorWidthMaximum(applet, process, kGeometry);
}

constexpr applets::CameraTypeConfig kCameraTypeConfig{
    11011,  // FG_CAMERA_LINK_CAMTYPE
    kCameraTypes,
    twin("Device1_Process0_Camera_BaseMode", "Device1_Process1_Camera_BaseMode"),
    &afterCameraType,
};

using Field = applets::LineGeometryField;

constexpr applets::CameraLinkCameraType kCameraType{kCameraTypeConfig};
constexpr applets::LineGeometryParameter kTapGeometry{&kGeometry, Field::TapGeometry};
constexpr applets::LineGeometryParameter kSensorWidth{&kGeometry, Field::SensorWidth};
constexpr applets::LineGeometryParameter kVantagePoint{&kGeometry, Field::VantagePoint};
constexpr applets::LineGeometryParameter kWidth{&kGeometry, Field::Width};
constexpr applets::LineGeometryParameter kHeight{&kGeometry, Field::Height};
constexpr applets::LineGeometryParameter kXOffset{&kGeometry, Field::XOffset};
constexpr applets::LineGeometryParameter kYOffset{&kGeometry, Field::YOffset};

constexpr applets::HandlerBinding kGeometryHandlers[] = {
    {kCameraTypeConfig.sdkId, &kCameraType},
    {kGeometry.ids.tapGeometry, &kTapGeometry},
    {kGeometry.ids.sensorWidth, &kSensorWidth},
    {kGeometry.ids.vantagePoint, &kVantagePoint},
    {kGeometry.ids.width, &kWidth},
    {kGeometry.ids.height, &kHeight},
    {kGeometry.ids.xOffset, &kXOffset},
    {kGeometry.ids.yOffset, &kYOffset},
};

}  // namespace

applets::HandlerSet geometryHandlers() { return kGeometryHandlers; }

}  // namespace velk::castrel
