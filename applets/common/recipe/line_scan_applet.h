// The recipe of a line-scan applet: from its shape, layout and parameter
// views, the families every line-scan applet binds alike (identity and board
// status, lookup table, camera simulator, the line and image trigger and the
// I/O mapping of its one or two cameras) and its tables (the ports'
// processes, the events of its cameras, the design's start state). An applet
// names what is its own: its camera port's formats, its camera types and tap
// geometries, its debug interface and any family more.
#pragma once

#include "image_path/camera_port.h"
#include "image_path/debug_interface.h"
#include "image_path/line_geometry.h"
#include "image_path/lookup_table.h"
#include "image_path/white_balance.h"
#include "line_scan/image_trigger.h"
#include "line_scan/io_mapping.h"
#include "line_scan/line_scan_constants.h"
#include "line_scan/line_scan_rows.h"
#include "line_scan/line_trigger.h"
#include "recipe/applet_families.h"
#include "recipe/applet_recipe.h"
#include "recipe/family_constants.h"
#include "rows/shared_tree_rows.h"

namespace velk::applets::line_scan {

// The positions of a line-scan applet's enumeration tables, for its
// enum_table namespace (namespace enum_table = applets::line_scan::enum_table).
namespace enum_table {
using Position = LineScanEnumTable::Position;
using enum LineScanEnumTable::Position;
}  // namespace enum_table

// The white balance of an RGB camera's own stage: the board's gains, passed
// to the design as they are.
inline constexpr WhiteBalanceConstants kWhiteBalance{.maxGain = board_rows::kWhiteBalanceMaxGain};

template <const AppletShape& kShape, const ProcessLayout& kLayout, class Parameters>
struct LineScanApplet : ShapeFamilies<kShape, kLayout, Parameters> {
    static_assert(kShape.scan == ScanType::Line, "the line-scan recipe for an area applet");
    using Base = ShapeFamilies<kShape, kLayout, Parameters>;

    using ImageTrigger = ImageTriggerBinding<kLayout, kImageTrigger>;
    using LineTrigger = LineTriggerBinding<kLayout, line_scan::kLineTrigger>;
    // The I/O block offers the signals of the cameras there are.
    using IoMapping = IoMappingBinding<kLayout, kShape.cameras == 2 ? kIoMapping : kOneCameraIoMapping>;
    // The white balance, for the applets whose cameras have a stage for it.
    using WhiteBalance = WhiteBalanceBinding<kLayout, kWhiteBalance>;

    // Every family's bindings: each dispatch row that needs a handler has
    // exactly one.
    template <const CameraPortConstants& kCameraPort, const DebugInterfaceConstants& kDebug,
              const LineGeometryConstants& kGeometry, class... Others>
    using Families = AppletFamilies<Parameters, typename Base::LookupTables, typename Base::Simulator, nullptr,
                                    typename Base::Identity, CameraPortBinding<kLayout, kCameraPort>,
                                    DebugInterfaceBinding<kLayout, kDebug>,
                                    LineGeometryBinding<kShape, kLayout, kGeometry>, ImageTrigger, LineTrigger,
                                    IoMapping, Others...>;

    // The catalogue: the camera's port and image, the digital I/O to the image
    // selector (the exposure node first up to `exposureMax`, 1048 unless the
    // applet says otherwise), the applet's own sections, the image path,
    // "Miscellaneous" and the legacy CC mapping. (The limit is an argument,
    // not a template argument: clang takes no double as one.)
    template <class... Own>
    static constexpr auto infoTree(const Own&... own) {
        return infoTreeUpTo(1048.0, own...);
    }
    template <class... Own>
    static constexpr auto infoTreeUpTo(double exposureMax, const Own&... own) {
        using namespace enum_table;
        return placeSections(lineCameraTreeRows<kShape>(cameraEnumTablesOf<Position>()),
                             triggerAndIoTreeRows(triggerAndIoEnumTablesOf<Position>(), exposureMax), own...,
                             imagePathRowsOf<kShape>(imagePathEnumTablesOf<Position>()),
                             miscellaneousRowsOf<kShape>(sharedEnumTablesOf<Position>()),
                             legacyCcTreeRows(kLegacyCCSelect));
    }

    // The applet's tables: its own (CQ names, enumerations, tree) with a port
    // per camera, the views of its parameter rows, the events of its cameras
    // and the design start of its shape.
    static constexpr AppletTables tables(AppletTables own) {
        own.processOfPort = processOfPorts(kShape);
        own.designStart = family_constants::designStart(kShape);
        return appletTables<Parameters, kShape.cameras>(own);
    }
};

}  // namespace velk::applets::line_scan
