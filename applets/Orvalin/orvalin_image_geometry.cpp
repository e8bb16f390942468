// Orvalin's handlers of the tap geometry, sensor size, region of interest and Bayer stage.
#include <string_view>

#include "bayer.h"
#include "orvalin_handlers.h"
#include "orvalin_tree.h"
#include "region_of_interest.h"
#include "tap_geometry.h"

namespace velk::orvalin {

namespace {

using applets::Twin;

// A CQ parameter of each camera process: `rest` is its name after the
// process prefix.
consteval std::uint16_t slotAfter(std::string_view prefix, std::string_view rest) {
    for (std::size_t i = 0; i < std::size(kCqParameterNames); ++i) {
        const std::string_view name = kCqParameterNames[i];
        if (name.size() == prefix.size() + rest.size() && name.starts_with(prefix) && name.ends_with(rest)) {
            return static_cast<std::uint16_t>(i);
        }
    }
    throw "not a CQ parameter of Orvalin";
}
consteval Twin perProcess(std::string_view rest) {
    return Twin{{slotAfter("Device1_Process0_", rest), slotAfter("Device1_Process1_", rest)}};
}

constexpr std::int32_t kCameraTypeId = 11011;  // FG_CAMERA_LINK_CAMTYPE

constexpr applets::ImageGeometryIds kGeometryIds{
    .tapGeometry = 300111,   // FG_TAPGEOMETRY
    .sensorWidth = 200220,   // FG_SENSORWIDTH
    .sensorHeight = 200221,  // FG_SENSORHEIGHT
    .vantagePoint = 300112,  // FG_VANTAGEPOINT
    .width = 100,            // FG_WIDTH
    .height = 200,           // FG_HEIGHT
    .xOffset = 300,          // FG_XOFFSET
    .yOffset = 400,          // FG_YOFFSET
};

constexpr applets::AreaTapGeometryConfig kBuffer{
    .slots =
        {
            .sorterSensorWidth = perProcess("Buffer_0_TapGeometrySorter_SensorWidth"),
            .translateVantagePoint = perProcess("Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value"),
            .tapWidth = perProcess("Buffer_0_TapGeometrySorter_TapWidth"),
            .tapCount = perProcess("Buffer_0_TapGeometrySorter_TapCount"),
            .lineTaps = perProcess("Buffer_0_LineAddrGen_Taps"),
            .operationMode = perProcess("Buffer_0_DRAM_A_0_OperationMode"),
            .yLength = perProcess("Buffer_0_DRAM_A_0_YLength"),
            .yOffset = perProcess("Buffer_0_DRAM_A_0_YOffset"),
            .inputFrameHeight = perProcess("Buffer_0_DRAM_A_0_InputFrameHeight"),
            .lineLength = perProcess("Buffer_0_InterleaveLines_LineLength"),
            .tapOrder = perProcess("Buffer_0_TapGeometrySorter_TapOrder"),
            .referenceTapMirror = perProcess("Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field"),
            .startLine = perProcess("Buffer_0_LineAddrGen_StartLine"),
            .stepLine = perProcess("Buffer_0_LineAddrGen_StepLine"),
            .resortSelects =
                {
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value"),
                    perProcess("Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value"),
                },
        },
    .ids = kGeometryIds,
    .geometries = applets::kAreaTapGeometries,
};

constexpr applets::BayerConfig kBayer{
    .whiteBayerInit = perProcess("Bayer_White_BayerInit"),
    .bayerBayerInit = perProcess("Bayer_Bayer_BayerInit"),
    .bayerInitId = 13020,  // FG_BAYERINIT
    .geometry = kGeometryIds,
    .patterns = &kOrvalinEnumTables[enum_table::kBayerPhase],
};

std::uint32_t bitsPerPixel(applets::AppletBase& applet, int process) {
    return bitsPerPixelOfCameraType(static_cast<std::uint32_t>(applets::shadowInt32(applet, process, kCameraTypeId)));
}

constexpr applets::RegionConfig kRegion{
    .buffer = &kBuffer,
    .bayer = &kBayer,
    .vantagePoints = &kOrvalinEnumTables[enum_table::kVantagePoint],
    .limits = {.maxWidth = 16384,
               .maxHeight = 65535,
               .minSensorWidth = 8,
               .minSensorHeight = 4,
               .minWidth = 8,
               .minHeight = 4,
               .xAlignment = 4},
    .xLength = perProcess("Buffer_0_DRAM_A_0_XLength"),
    .xOffset = perProcess("Buffer_0_DRAM_A_0_XOffset"),
    .yLength = perProcess("Buffer_0_DRAM_A_0_YLength"),
    .yOffset = perProcess("Buffer_0_DRAM_A_0_YOffset"),
    .ramAddressWidth = perProcess("Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth"),
    .ramDataWidth = perProcess("Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth"),
    .bitsPerPixel = bitsPerPixel,
};

// The gains reach the design in steps of 1/1024 up to 4095/1024.
constexpr double kMaxGain = 4095.0 / 1024.0;

constexpr applets::TapGeometryParameter kTapGeometry{&kBuffer};
constexpr applets::RegionParameter kSensorWidth{&kRegion, applets::RegionField::SensorWidth};
constexpr applets::RegionParameter kSensorHeight{&kRegion, applets::RegionField::SensorHeight};
constexpr applets::RegionParameter kVantagePoint{&kRegion, applets::RegionField::VantagePoint};
constexpr applets::RegionParameter kWidth{&kRegion, applets::RegionField::Width};
constexpr applets::RegionParameter kHeight{&kRegion, applets::RegionField::Height};
constexpr applets::RegionParameter kXOffset{&kRegion, applets::RegionField::XOffset};
constexpr applets::RegionParameter kYOffset{&kRegion, applets::RegionField::YOffset};
constexpr applets::BayerInitParameter kBayerInit{&kBayer};
constexpr applets::WhiteBalanceGain kRedGain{13000, 0.0, kMaxGain, perProcess("Bayer_White_RedCoefficient")};
constexpr applets::WhiteBalanceGain kGreenGain{13030, 0.0, kMaxGain, perProcess("Bayer_White_GreenCoefficient")};
constexpr applets::WhiteBalanceGain kBlueGain{13010, 0.0, kMaxGain, perProcess("Bayer_White_BlueCoefficient")};

constexpr applets::HandlerBinding kImageGeometryHandlers[] = {
    {kGeometryIds.tapGeometry, &kTapGeometry},
    {kGeometryIds.sensorWidth, &kSensorWidth},
    {kGeometryIds.sensorHeight, &kSensorHeight},
    {kGeometryIds.vantagePoint, &kVantagePoint},
    {kGeometryIds.width, &kWidth},
    {kGeometryIds.height, &kHeight},
    {kGeometryIds.xOffset, &kXOffset},
    {kGeometryIds.yOffset, &kYOffset},
    {kBayer.bayerInitId, &kBayerInit},
    {13000, &kRedGain},    // FG_SCALINGFACTOR_RED
    {13030, &kGreenGain},  // FG_SCALINGFACTOR_GREEN
    {13010, &kBlueGain},   // FG_SCALINGFACTOR_BLUE
};

}  // namespace

applets::HandlerSet imageGeometryHandlers() { return kImageGeometryHandlers; }

// The camera type's setter refreshes the sensor-size maxima, which depend on
// the bits per pixel.
void updateSensorSizeMaxima(applets::AppletBase& applet, int process) {
    applets::updateSensorSizeMaxima(applet, process, kRegion);
}

}  // namespace velk::orvalin
