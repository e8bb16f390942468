// The recipe of a line-scan applet: from its shape, layout and parameter
// views, the families every line-scan applet binds alike (identity and board
// status, lookup table, camera simulator, the line and image trigger and the
// I/O mapping of its one or two cameras) and its tables (the ports'
// processes, the events of its cameras, the design's start state). An applet
// names what is its own: its camera port's formats, its camera types and tap
// geometries, its debug interface and any family more.
#pragma once

#include "applet_families.h"
#include "applet_recipe.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "image_trigger.h"
#include "io_mapping.h"
#include "line_geometry.h"
#include "line_scan_constants.h"
#include "line_scan_rows.h"
#include "line_trigger.h"
#include "lookup_table.h"

namespace velk::applets::line_scan {

template <const AppletShape& kShape, const ProcessLayout& kLayout, class Parameters>
struct LineScanApplet {
    static_assert(kShape.scan == ScanType::Line, "the line-scan recipe for an area applet");
    static_assert(kShape.cameras == kLayout.cameras, "a shape and a layout of different cameras");

    // Version 2, revision 1.
    using Identity = IdentityAndBoardStatus<kLayout, 2, 1>;
    static constexpr LookupTableConstants kLookupTable = family_constants::lookupTables(kShape);
    using LookupTable = LookupTableBinding<kLayout, kLookupTable>;
    static constexpr CameraSimulatorConstants kSimulator = family_constants::cameraSimulator(kShape);
    using Simulator = CameraSimulatorBinding<kLayout, kSimulator>;
    using ImageTrigger = ImageTriggerBinding<kLayout, kImageTrigger>;
    using LineTrigger = LineTriggerBinding<kLayout, line_scan::kLineTrigger>;
    // The I/O block offers the signals of the cameras there are.
    using IoMapping = IoMappingBinding<kLayout, kShape.cameras == 2 ? kIoMapping : kOneCameraIoMapping>;

    // Every family's bindings: each dispatch row that needs a handler has
    // exactly one.
    template <const CameraPortConstants& kCameraPort, const DebugInterfaceConstants& kDebug,
              const LineGeometryConstants& kGeometry, class... Others>
    using Families = AppletFamilies<Parameters, LookupTable, Simulator, nullptr, Identity,
                                    CameraPortBinding<kLayout, kCameraPort>, DebugInterfaceBinding<kLayout, kDebug>,
                                    LineGeometryBinding<kLayout, kGeometry>, ImageTrigger, LineTrigger, IoMapping,
                                    Others...>;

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
