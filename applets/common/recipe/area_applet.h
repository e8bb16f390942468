// The recipe of an area applet: from its shape, layout and parameter views,
// the families every area applet binds alike (identity and board status,
// lookup tables, camera simulator, the board's area trigger with a half per
// camera) and its tables (one order of enumeration tables, the ports'
// processes, the trigger module's events, the design's start state). An
// applet names what is its own: its camera port's formats, its image
// geometry (a region in the image buffer, or a frame gathered from lines in
// the sorter) and its debug interface.
#pragma once

#include <array>
#include <cstdint>

#include "area_trigger/area_trigger_rows.h"
#include "image_path/camera_port.h"
#include "image_path/debug_interface.h"
#include "recipe/applet_families.h"
#include "recipe/applet_recipe.h"
#include "recipe/family_constants.h"
#include "rows/shared_enum_rows.h"
#include "rows/shared_tree_rows.h"

namespace velk::applets::area_trigger {

// The positions of the tables in an area applet's list, one order for all;
// a table the applet has no use for stays empty. An applet names them as its
// own enum_table::Position, from which the shared rows read the positions
// they use by name.
struct AreaEnumTable {
    enum Position : std::uint16_t {
        kCameraLinkCameraType,
        kYesNo,
        kTapGeometry,
        kVantagePoint,
        kTriggerInputSource,
        kPolarity,
        kBusyFlag,
        kApply,
        kOnOff,
        kOutputSource,
        kPulseGenerator,
        kAreaTriggerMode,
        kAreaTriggerModeWithSynchronization,
        kTriggerState,
        kBayerPhase,
        kLUTImplementation,
        kLUTType,
        kOutputFormat,
        kBitAlignment,
        kImageSource,
        kSimulatorPattern,
        kSimulatorSpeedMode,
        kSimulatorTriggerMode,
        kDebugWriteFlag,
        kPoCLState,
        kCount,
    };
};

// The tables whose rows are the applet's own choice: its camera types, tap
// geometries and vantage points, the Bayer patterns of a Bayer camera, and
// its output stage's formats and alignments (none without an output stage).
struct OwnEnumTables {
    EnumTable cameraTypes;
    EnumTable tapGeometries;
    EnumTable vantagePoints = enum_rows::kVantagePoint;
    EnumTable bayerPhases = {};
    EnumTable outputFormats;
    EnumTable bitAlignments = enum_rows::kBitAlignment;
};

// An area applet's enumeration tables, in the order of AreaEnumTable; the
// trigger's output sources and modes are those of `cameras` cameras.
constexpr std::array<EnumTable, AreaEnumTable::kCount> areaEnumTables(int cameras, OwnEnumTables own) {
    return {{
        own.cameraTypes,
        enum_rows::kYesNo,
        own.tapGeometries,
        own.vantagePoints,
        enum_rows::kTriggerInputSource,
        enum_rows::kPolarity,
        enum_rows::kBusyFlag,
        enum_rows::kApply,
        enum_rows::kOnOff,
        cameras == 2 ? EnumTable{enum_rows::kOutputSource} : EnumTable{enum_rows::kOneCameraOutputSource},
        enum_rows::kPulseGenerator,
        enum_rows::kAreaTriggerMode,
        cameras == 2 ? EnumTable{enum_rows::kAreaTriggerModeWithSynchronization} : EnumTable{},
        enum_rows::kTriggerState,
        own.bayerPhases,
        enum_rows::kLUTImplementation,
        enum_rows::kLUTType,
        outputFormatTable(own.outputFormats),
        own.bitAlignments,
        enum_rows::kImageSource,
        enum_rows::kSimulatorPattern,
        enum_rows::kSimulatorSpeedMode,
        enum_rows::kSimulatorTriggerMode,
        enum_rows::kDebugWriteFlag,
        enum_rows::kPoCLState,
    }};
}

// The positions of an area applet's enumeration tables, for its enum_table
// namespace (namespace enum_table = applets::area_trigger::enum_table).
namespace enum_table {
using Position = AreaEnumTable::Position;
using enum AreaEnumTable::Position;
}  // namespace enum_table

template <const AppletShape& kShape, const ProcessLayout& kLayout, class Parameters>
struct AreaApplet : ShapeFamilies<kShape, kLayout, Parameters> {
    static_assert(kShape.scan == ScanType::Area, "the area recipe for a line-scan applet");
    using Base = ShapeFamilies<kShape, kLayout, Parameters>;

    // The board's trigger module in the process after the cameras', with a
    // half for each camera.
    using AreaTrigger = area_trigger::Families<kLayout>;

    // Every family's bindings: each dispatch row that needs a handler has
    // exactly one. `Own` are the families of the applet's own stages (a white
    // balance of its own, where the image geometry has none).
    template <const CameraPortConstants& kCameraPort, class ImageGeometry,
              const DebugInterfaceConstants& kDebug = family_constants::kDebugInterface, class... Own>
    using Families = AppletFamilies<Parameters, typename Base::LookupTables, typename Base::Simulator,
                                    &AreaTrigger::Control::Generators::idle, typename Base::Identity,
                                    CameraPortBinding<kLayout, kCameraPort>, ImageGeometry,
                                    typename AreaTrigger::InputOutput, typename AreaTrigger::Control,
                                    DebugInterfaceBinding<kLayout, kDebug>, Own...>;

    // The catalogue: each camera's port and image, the area trigger, the
    // buffer and image selector, the applet's own sections, the image path
    // (the simulator's frequency of at least `kSimulatorParts` active and
    // passive parts) and "Miscellaneous".
    template <std::uint32_t kSimulatorParts = 1, class... Own>
    static constexpr auto infoTree(const Own&... own) {
        using namespace enum_table;
        return placeSections(cameraTreeRowsOf<kShape>(cameraEnumTablesOf<Position>()),
                             treeRows<kShape.cameras>(treeTablesOf<Position>()), imageSelectorRows(), own...,
                             imagePathRowsOf<kShape>(imagePathEnumTablesOf<Position>(), kSimulatorParts),
                             miscellaneousRowsOf<kShape>(sharedEnumTablesOf<Position>()));
    }

    // The applet's tables: its own (CQ names, enumerations, tree) with a port
    // per camera, the views of its parameter rows, the trigger module's events
    // and output start codes and the design start of its shape.
    static constexpr AppletTables tables(AppletTables own) {
        own.processOfPort = processOfPorts(kShape);
        own.designStart = family_constants::designStart(kShape);
        return Module<kShape.cameras>::template appletTables<Parameters>(own);
    }
};

}  // namespace velk::applets::area_trigger
